// qrx09: the reader in a window of its own.
#include "command_line.h"
#include "content/content_file.h"
#include "content_notes.h"
#include "driver/reader.h"
#include "file_chooser.h"
#include "messages.h"
#include "owl_icon.h"
#include "platform/ending_at_once.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "platform/run_state.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/shut_down.h"
#include "platform/sdl/speech.h"
#include "platform/user_message.h"
#include "start_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libintl.h>

namespace {

constexpr int window_icon_size = 64;

// Falls back to "." so that messages and choosers have a folder to name even when the current one
// cannot be found out.
std::string shown_current() {
    std::string path = current_folder();
    return path.empty() ? "." : path;
}

// Changes the folder of the whole process, on which the later lookup by bare file name depends. On
// failure the reason is already on stderr, so callers only decide how to go on.
bool enter(const std::string& folder) {
    if (change_folder(folder)) return true;
    std::fprintf(stderr, "qrx09: %s\n",
                 fill_in(gettext("cannot read the issue in %s: %s"), {folder, std::strerror(errno)})
                     .c_str());
    return false;
}

void tell(const std::string& title, const std::string& text) {
    ending_at_once close_request_ends;
    sdl_backend::ask_in_message_box(title, text, {gettext("OK")});
}

// Started from the desktop with no issue to read: the user chooses a content file, the
// installed sample or quitting. False to quit (or when no box can be shown: the run goes on
// as from a terminal, with its missing-file lines).
bool choose_issue() {
    std::string installed = installed_sample_folder(own_program_file());
    std::vector<std::string> buttons{gettext("Open a content file")};
    if (!installed.empty()) buttons.push_back(gettext("Read the sample issue"));
    buttons.push_back(gettext("Quit"));
    // Quit is the last button, and its index depends on the sample: 1 with {open, quit}, 2 with
    // {open, sample, quit}. That is why it is computed and not written as a number.
    const int quit = static_cast<int>(buttons.size()) - 1;
    const std::string title = gettext("Valtorin #09: which issue?");
    std::string text =
        fill_in(gettext("There is no content file %s in %s."),
                {content_file_name, shown_current()}) +
        "\n" +
        (installed.empty() ? gettext("Open your copy of the issue.")
                           : gettext("Open your copy of the issue, or read the sample issue that "
                                     "came with qrx09."));
    for (;;) {
        int pressed;
        {
            // The block limits the guard to the time the box is up; the signal handlers are
            // restored before the chooser or the next box sets up a guard of its own.
            ending_at_once close_request_ends;
            pressed = sdl_backend::ask_in_message_box(title, text, buttons);
        }
        if (pressed < 0) return true;
        if (pressed == quit) return false;
        if (pressed == 0) {
            chooser_answer answer = choose_content_file(
                gettext("Valtorin #09: the issue's content file"), shown_current());
            if (answer.kind == chooser_answer::no_chooser) {
                tell(gettext("Valtorin #09: no file chooser"),
                     fill_in(gettext("No file chooser was found (zenity or kdialog). Install one, "
                                     "or start qrx09 from a terminal with the folder that holds "
                                     "%s: qrx09 DIR"),
                             {content_file_name}));
                continue;
            }
            // A cancelled chooser leads back to the question, not out of the program.
            if (answer.kind != chooser_answer::chosen) continue;
            // The choosers also offer a filter for all files, so the name has to be tested here.
            if (!names_content_file(answer.path)) {
                tell(gettext("Valtorin #09: not a content file"),
                     fill_in(gettext("%s is not the issue's content file %s (in any letter case)."),
                             {answer.path, content_file_name}));
                continue;
            }
            // The reader works on a folder, so the file only tells which one to enter. If that
            // fails, the question comes again.
            if (enter(folder_of_argument(answer.path))) return true;
            continue;
        }
        // Quit and button 0 are dealt with above, so this can only be the sample button, which
        // exists only when `installed` is not empty.
        std::string error;
        std::string sample = user_sample_folder(installed, &error);
        // Both steps must succeed: a sample folder to read in, and entering it. Otherwise the loop
        // asks again, after a box if user_sample_folder gave a reason.
        if (!sample.empty() && enter(sample)) return true;
        if (!error.empty()) tell(gettext("Valtorin #09: no sample issue"), error + ".");
    }
}

} // namespace

// The order matters: the language is bound before the first translated text, and help, version and
// usage errors are answered before a display is needed. Then come the folder, the display, the
// choice of an issue and the reader. The status is 2 for a bad command line or folder, 1 for no
// display, 0 for quitting at the question, and otherwise what the reader returned.
int main(int argc, char** argv) {
    // The user's language for the program's own messages; its character set lets the window's
    // title carry more than ASCII (a dash, a folder named in any language).
    use_the_users_language(own_program_file());
    command_line options = parse_command_line(argc, argv);
    switch (options.action) {
    case command_line::show_help:
        tell_user(stdout, gettext("Valtorin #09: qrx09 --help"), help_text());
        return 0;
    case command_line::show_version:
        print_version(stdout);
        return 0;
    case command_line::usage_error:
        std::fprintf(stderr, "qrx09: %s\n", options.error.c_str());
        print_usage(stderr);
        std::fputs(gettext("Try 'qrx09 --help' for more.\n"), stderr);
        return 2;
    case command_line::read_issue:
        break;
    }
    // The reader works in the issue's folder, as it did on DOS: its saves go there too.
    if (!options.folder.empty() && !enter(folder_of_argument(options.folder))) return 2;

    std::string why;
    // Comes before the choice of an issue, which may have to ask in a message box. Once this has
    // succeeded, each way out of main passes through shut_down.
    if (!sdl_backend::open_display(&why)) {
        tell_user(stderr, gettext("Valtorin #09: no display"),
                  "qrx09: " +
                      fill_in(gettext("no display: %s; the reader needs a graphical session (X11 "
                                      "or Wayland)"),
                              {why}) +
                      "\n");
        return 1;
    }

    // Gathered after a given folder has been entered, so content_here speaks of that folder and
    // not of the one the program was started in.
    start_facts facts;
    facts.folder_given = !options.folder.empty();
    facts.content_here = look_for_content_file().found;
    facts.terminal = started_from_terminal();
    std::string remembered = remembered_folder();
    // A remembered folder counts only while it still holds a content file; one that has been
    // emptied since is treated as if none were remembered.
    facts.remembered = !remembered.empty() && holds_content_file(remembered);
    start_way way = choose_start(facts);
    // A remembered folder that cannot be entered any more leaves the choice to the user.
    if (way == start_way::read_remembered && !enter(remembered)) way = start_way::ask;
    if (way == start_way::ask && !choose_issue()) {
        sdl_backend::shut_down();
        return 0;
    }

    sdl_backend::set_window_icon(draw_owl_icon(window_icon_size), window_icon_size);
    if (options.speak) sdl_backend::set_reading_aloud(true, false);
    // Dropped files are judged by the same name test as a file from the chooser.
    sdl_backend::accept_dropped_files(names_content_file);
    int status = 0;
    // One round for each issue read. A dropped file changes the folder and starts another round;
    // without one the loop ends after the first.
    for (;;) {
        // Looked up anew each round, because a drop may have changed the current folder.
        content_file_status content = look_for_content_file();
        // At most one line is printed, and failing to open comes first, as the size matters little
        // in a file that cannot be read. Neither case keeps the reader from starting.
        if (content.found && content.open_error != 0)
            std::fputs(unreadable_message(content).c_str(), stderr);
        else if (content.found && content.size != content_file_size)
            std::fputs(wrong_size_message(content).c_str(), stderr);
        // Only a folder whose content file opens is remembered, so a later start is not sent to
        // one that failed. A wrong size does not prevent it.
        if (content.found && content.open_error == 0) remember_folder(shown_current());
        // Has to come before each reader_main, since one process may run the reader several times.
        reset_run_state();
        status = reader_main();
        std::string dropped = sdl_backend::take_dropped_file();
        if (!dropped.empty()) {
            // When the dropped file's folder cannot be entered, enter has already said why, and
            // the run ends with the status of the reader that has just finished.
            if (enter(folder_of_argument(dropped))) continue;
            break;
        }
        // Said after the reader's own lines, so the explanation is what a terminal shows last.
        if (!content.found) {
            std::string message = missing_content_message(
                shown_current(), installed_sample_folder(own_program_file()));
            std::fputs(message.c_str(), stderr);
            // Lives to the end of this block, so a close request also gets through while the box
            // below waits.
            ending_at_once close_request_ends;
            sdl_backend::show_message_without_terminal(gettext("Valtorin #09: no content file"),
                                                       without_program_name(message));
        }
        break;
    }
    sdl_backend::shut_down();
    return status;
}
