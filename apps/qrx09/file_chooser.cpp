/*
 * Asks the user for a file, first through the desktop portal and then, only if that reports
 * no_chooser, through zenity or kdialog as a child process. The call blocks until the user is
 * done, and a close request in that time ends the whole program.
 */
#include "file_chooser.h"

#include "platform/child_process.h"
#include "platform/ending_at_once.h"
#include "portal_chooser.h"

#include <vector>

chooser_answer choose_content_file(const std::string& title, const std::string& start_folder) {
    ending_at_once close_request_ends;
    chooser_answer answer = choose_through_portal(title);
    // A cancel in the portal is an answer too: going on would open a second chooser on a user who
    // has just closed one.
    if (answer.kind != chooser_answer::no_chooser) return answer;
    answer.kind = chooser_answer::cancelled;
    std::vector<std::string> args;
    if (std::string zenity = program_on_path("zenity"); !zenity.empty()) {
        args = {zenity,
                "--file-selection",
                "--title=" + title,
                "--filename=" + start_folder + "/",
                std::string("--file-filter=qrx#09.exe | ") + content_file_glob,
                "--file-filter=* | *"};
    } else if (std::string kdialog = program_on_path("kdialog"); !kdialog.empty()) {
        args = {kdialog,      "--title",
                title,        "--getopenfilename",
                start_folder, "qrx#09.exe QRX#09.EXE|qrx#09.exe"};
    } else {
        answer.kind = chooser_answer::no_chooser;
        return answer;
    }
    std::string output;
    // GTK takes its chooser from the desktop portal when asked to.
    int status = run_for_output(args, {{"GTK_USE_PORTAL", "1"}}, &output);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    // Only a single line with status 0 counts as a path; other output leaves the answer at
    // cancelled, set above.
    if (status == 0 && !output.empty() && output.find('\n') == std::string::npos) {
        answer.kind = chooser_answer::chosen;
        answer.path = output;
    } else if (status < 0) {
        answer.kind = chooser_answer::no_chooser;
    }
    return answer;
}
