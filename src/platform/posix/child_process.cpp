// Other programs on a POSIX system.
#include "platform/child_process.h"

#include "platform/posix/child_watch.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

std::string program_on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    // An empty entry means the current folder: "/a::/b" tries /a, then ".", then /b. The <= lets
    // an empty last entry count too.
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string candidate = folders.substr(start, end - start);
        candidate = (candidate.empty() ? "." : candidate) + "/" + name;
        // Folders usually pass the X_OK test as well, so only regular files are accepted.
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return "";
}

// args[0] must be a path, as posix_spawn does not search PATH. Output is appended to what the
// string holds. Returns the exit status, or -1 when the program could not be started or was ended
// by a signal.
int run_for_output(const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& defaults,
                   std::string* output, bool quiet) {
    if (args.empty()) return -1;
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The final 0 leaves variables that already have a value alone. The new ones stay set in this
    // process after the call.
    for (const auto& [name, value] : defaults) setenv(name.c_str(), value.c_str(), 0);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds the writing end, read would never report the end of the output.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    end_child_with_process(child);
    char block[4096];
    for (ssize_t n; (n = read(out[0], block, sizeof block)) != 0;) {
        if (n > 0)
            output->append(block, static_cast<size_t>(n));
        else if (errno != EINTR)
            break;
    }
    // Closed before the wait, so that after a read error a child still writing cannot block on a
    // full pipe.
    close(out[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Once waited for, the child's number may be given to another process, so it must no longer be
    // signalled.
    end_child_with_process(0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
