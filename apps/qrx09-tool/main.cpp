// qrx09-tool: the reader without a display, and tools for the content file.
#include "commands.h"
#include "platform/headless/script.h"

#include <cstdio>
#include <cstring>

namespace {

// Prints the whole help. The caller picks the stream: stdout when help was asked for, stderr when
// the command line was wrong, so that an error's help stays out of redirected output.
void usage(std::FILE* out) {
    // The text is itself the printf format. Its one conversion is the closing %s, which takes
    // headless::script_help, so a percent sign added to the text must be doubled. The options and
    // exit statuses are described by hand: a change in a command's parsing or results needs the
    // same change here.
    std::fprintf(out,
                 "usage: qrx09-tool COMMAND ... | --help | --version\n"
                 "  play SCRIPT [--raw-console] [--no-mouse] [--adapter N] [--speech FILE]\n"
                 "      runs the reader in the current directory on a screen in memory, with\n"
                 "      keys and the mouse from SCRIPT; its exit status and console output are\n"
                 "      the reader's; --speech writes every utterance to FILE as JSON Lines\n"
                 "  read [DIR]\n"
                 "      runs the reader on the issue in DIR (or the current directory) in the\n"
                 "      terminal, without graphics: keys as the terminal sends them (arrows,\n"
                 "      PgUp/PgDn, Home/End, Enter, Esc, F1, F10, S; Ctrl+C closes it), and what\n"
                 "      each screen says printed as UTF-8 text, each utterance followed by a\n"
                 "      blank line, for a braille display or a screen reader, over ssh too.\n"
                 "      With standard input not a terminal it reads one key a line by the\n"
                 "      names of the script's key command (Down, F1, s; or key Down); a line of\n"
                 "      no key is said on standard error and skipped. Exit status: the\n"
                 "      reader's; 2 for a DIR that cannot be entered\n"
                 "  sample DIR [--texts SOURCE_DIR]\n"
                 "      writes DIR/qrx#09.exe, a complete sample issue; with --texts, the\n"
                 "      text sources are read from SOURCE_DIR instead of the built-in ones\n"
                 "  check FILE\n"
                 "      checks a content file's layout, pictures and texts\n"
                 "  export [FILE] DIR [--all-pages] [--narrate] [--bag]\n"
                 "      writes the issue into DIR (missing, empty or an earlier export): UTF-8\n"
                 "      texts, each alone and all in valtorin-09.txt, PNG pictures, screens (50\n"
                 "      a text unless --all-pages), a web site, an accessible EPUB, README.txt\n"
                 "      and manifest.json with every file's SHA-256; FILE is the content file of\n"
                 "      the current directory by default. --narrate reads every text aloud in\n"
                 "      Hungarian (espeak-ng, MP3) for the site and as the book's media\n"
                 "      overlays; --bag lays DIR out as a BagIt bag with the export in data/.\n"
                 "      The site's search box needs qrx09-search.js of the web build (with\n"
                 "      search.js, search.css): from QRX09_SEARCH_SCRIPT, the installed data\n"
                 "      folder or beside the tool; without it the site has no search box.\n"
                 "      SOURCE_DATE_EPOCH sets the export's date, so that two exports of one\n"
                 "      file are the same bytes. Exit status: 0 done; 1 the content file\n"
                 "      is damaged (what could be read was exported); 2 a wrong command line,\n"
                 "      or DIR refused or being written by another export; 3 the output could\n"
                 "      not be written\n"
                 "  text [--marked] [--force] FILE\n"
                 "      writes a saved text (QRX#9_<n>.txt, which the reader writes in the\n"
                 "      issue's code page, code page 437 with the Hungarian letters, and with its\n"
                 "      markup bytes) as UTF-8 to standard output: the characters the reader\n"
                 "      draws, a form feed where a page ends; with --marked, highlights as *...*\n"
                 "      and pictures as [picture N]; a file larger than the reader's text buffer\n"
                 "      (58000 bytes) or holding NUL bytes is refused unless --force is given\n"
                 "  icon SIZE FILE.png\n"
                 "      draws the program's icon, SIZE x SIZE pixels\n\n%s",
                 headless::script_help);
}

} // namespace

// Picks the command by argv[1] and returns its result as the exit status. A command gets only what
// follows its name: for "qrx09-tool icon 48 a.png" argc is 4, so tool_icon sees argc 2, with 48 in
// argv[0] and a.png in argv[1].
int main(int argc, char** argv) {
    // The count is tested first, because without a command there is no argument for strcmp to
    // read. Only the first argument is compared: "play --help" goes to tool_play, which refuses
    // --help as unexpected.
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        // A call without a command is a wrong command line, with the help on stderr and status 2;
        // a request for help is a success with status 0.
        usage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    if (!std::strcmp(argv[1], "--version") || !std::strcmp(argv[1], "-V")) {
        // QRX09_VERSION is joined to the literal before it at compile time, so it must be defined
        // as a quoted string.
        std::puts("qrx09-tool " QRX09_VERSION);
        return 0;
    }
    // At least two arguments are present here, so argc - 2 is never negative; it is 0 for a
    // command without arguments. A new command needs a line in this row and an entry in the usage
    // text.
    if (!std::strcmp(argv[1], "play")) return tool_play(argc - 2, argv + 2);
    if (!std::strcmp(argv[1], "read")) return tool_read(argc - 2, argv + 2);
    if (!std::strcmp(argv[1], "sample")) return tool_sample(argc - 2, argv + 2);
    if (!std::strcmp(argv[1], "check")) return tool_check(argc - 2, argv + 2);
    if (!std::strcmp(argv[1], "export")) return tool_export(argc - 2, argv + 2);
    if (!std::strcmp(argv[1], "icon")) return tool_icon(argc - 2, argv + 2);
    if (!std::strcmp(argv[1], "text")) return tool_text(argc - 2, argv + 2);
    // Names are compared whole and by case, so "Play" ends here too. The word at fault is named
    // before the long help, and the status is the same 2 as for no command.
    std::fprintf(stderr, "qrx09-tool: unknown command '%s'\n", argv[1]);
    usage(stderr);
    return 2;
}
