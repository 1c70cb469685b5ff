/*
 * Turns the argument vector into one command_line value and holds the texts the program prints
 * about itself. parse_command_line reads the arguments once from left to right and returns at the
 * first one that settles the run, so it reports through its result and prints nothing. The usage
 * line has a single source, shared by the error path and the help text. The translated texts are
 * looked up at each call, so the language has to be bound before any of these functions runs.
 */
#include "command_line.h"

#include "platform/notices.h"
#include "platform/window_keys.h"

#include <cstring>
#include <libintl.h>

// The first deciding argument wins: `--help --bogus` shows the help, `--bogus --help` is a usage
// error. With nothing to settle it, the defaults stand: read_issue, no folder, no speech.
command_line parse_command_line(int argc, const char* const* argv) {
    command_line result;
    bool options_over = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // A lone "-" is no option and falls through to the folder test. After "--" every argument
        // does, so `-- -x` names the folder "-x".
        if (!options_over && arg[0] == '-' && arg[1] != '\0') {
            if (!std::strcmp(arg, "--")) {
                options_over = true;
                continue;
            }
            if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
                result.action = command_line::show_help;
                return result;
            }
            if (!std::strcmp(arg, "--version") || !std::strcmp(arg, "-V")) {
                result.action = command_line::show_version;
                return result;
            }
            if (!std::strcmp(arg, "--speak")) {
                result.speak = true;
                continue;
            }
            result.action = command_line::usage_error;
            result.error = fill_in(gettext("unknown option '%s'"), {arg});
            return result;
        }
        // An empty folder in the result means that none was given, so an empty argument has to be
        // refused here: stored, it would pass for the current folder, and a second folder after it
        // would go unnoticed.
        if (*arg == '\0' || !result.folder.empty()) {
            result.action = command_line::usage_error;
            result.error = *arg == '\0' ? gettext("an empty folder name")
                                        : fill_in(gettext("one folder only, not also '%s'"), {arg});
            return result;
        }
        result.folder = arg;
    }
    return result;
}

namespace {

const char* usage_line() {
    return gettext("usage: qrx09 [--help] [--version] [--speak] [DIR | FILE]\n");
}

} // namespace

void print_usage(std::FILE* out) {
    std::fputs(usage_line(), out);
}

std::string help_text() {
    std::string text = usage_line();
    text += gettext(
        "\n"
        "Reads the disk magazine issue Valtorin #09 (1996) in a window, from its content file\n"
        "qrx#09.exe (any letter case) in DIR, in FILE's folder, or in the current folder.\n"
        "Started from the desktop (no terminal) with neither, it reads the folder read last,\n"
        "or asks: a content file to open, the sample issue, or quitting. A content file\n"
        "dropped onto the window is read at once.\n"
        "\n"
        "  -h, --help     this help\n"
        "  -V, --version  the version number\n"
        "  --speak        read every screen aloud from the start (Alt+F12 turns it on and\n"
        "                 off), through speech-dispatcher in Hungarian\n"
        "\n"
        "Keys of the reader:\n"
        "  arrows, PgUp, PgDn, Home, End  move in a menu; in a text, turn its pages\n"
        "  Enter                          open the marked entry\n"
        "  Esc                            back to the menu\n"
        "  F1                             the help page\n"
        "  S                              save the shown text\n"
        "  F10                            end the reader\n"
        "  the mouse                      the frame's buttons and the screen's side edges\n"
        "Keys of the window (they never reach the reader):\n");
    // The window's keys as the window knows them; what each does in the user's language.
    for (const window_key_help& k : window_keys_help) {
        std::string keys = k.keys;
        // 31 columns match the widest entry of the list above with its two spaces, so both lists
        // line up. Only shorter texts are resized, because resize would cut a longer one.
        if (keys.size() < 31) keys.resize(31, ' ');
        text += "  " + keys + gettext(k.does) + "\n";
    }
    text += gettext(
        "\n"
        "Saving a text writes QRX#9_<n>.txt into the folder the issue is read in (DIR, or the\n"
        "current folder), never over a file that is there already. A screenshot is\n"
        "qrx09-YYYYMMDD-HHMMSS.png in the pictures folder (xdg-user-dir PICTURES), else in "
        "the\n"
        "home folder. For a few seconds the window's title says where each went, or why not.\n"
        "\n"
        "Exit status: 0 when the reader ends (its own keys, closing the window, or no content\n"
        "file), 1 when no window can be opened (no display), 2 for a wrong command line or a\n"
        "DIR that cannot be entered.\n"
        "\n"
        "The sample issue: `qrx09-tool sample DIR` writes one into DIR; `qrx09-tool check "
        "FILE`\n"
        "says what is wrong with a content file.\n");
    return text;
}

void print_version(std::FILE* out) {
    // The version is joined to the text by the preprocessor's literal concatenation, so
    // QRX09_VERSION has to be defined as a quoted string.
    std::fputs("qrx09 " QRX09_VERSION "\n", out);
}
