#include "file_chooser.h"

#include "ending_at_once.h"
#include "portal_chooser.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The program's path when `name` is an executable file on PATH, else "".
std::string on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string candidate = folders.substr(start, end - start);
        candidate = (candidate.empty() ? "." : candidate) + "/" + name;
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return "";
}

// Runs the program with `args`, its standard output read whole; its exit status or -1.
int run_for_output(const std::vector<std::string>& args, std::string* output) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // GTK takes its chooser from the desktop portal when asked to.
    setenv("GTK_USE_PORTAL", "1", 0);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    ending_at_once::watch_child(child);
    char block[4096];
    for (ssize_t n; (n = read(out[0], block, sizeof block)) != 0;) {
        if (n > 0)
            output->append(block, static_cast<size_t>(n));
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ending_at_once::watch_child(0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

chooser_answer choose_content_file(const std::string& title, const std::string& start_folder) {
    ending_at_once close_request_ends;
    chooser_answer answer = choose_through_portal(title);
    if (answer.kind != chooser_answer::no_chooser) return answer;
    answer.kind = chooser_answer::cancelled;
    std::vector<std::string> args;
    if (std::string zenity = on_path("zenity"); !zenity.empty()) {
        args = {zenity,
                "--file-selection",
                "--title=" + title,
                "--filename=" + start_folder + "/",
                "--file-filter=qrx#09.exe | [qQ][rR][xX]#09.[eE][xX][eE]",
                "--file-filter=* | *"};
    } else if (std::string kdialog = on_path("kdialog"); !kdialog.empty()) {
        args = {kdialog,      "--title",
                title,        "--getopenfilename",
                start_folder, "qrx#09.exe QRX#09.EXE|qrx#09.exe"};
    } else {
        answer.kind = chooser_answer::no_chooser;
        return answer;
    }
    std::string output;
    int status = run_for_output(args, &output);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    if (status == 0 && !output.empty() && output.find('\n') == std::string::npos) {
        answer.kind = chooser_answer::chosen;
        answer.path = output;
    } else if (status < 0) {
        answer.kind = chooser_answer::no_chooser;
    }
    return answer;
}
