// qrx09: the reader in a window of its own.
#include "command_line.h"
#include "content/content_file.h"
#include "content_notes.h"
#include "driver/reader.h"
#include "owl_icon.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/shut_down.h"
#include "platform/sdl/speech.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int window_icon_size = 64;

std::string current_folder() {
    char path[PATH_MAX];
    return getcwd(path, sizeof path) ? path : ".";
}

// The lines of a message without the program's name in front, for a message box.
std::string without_name(const std::string& lines) {
    std::string text;
    for (size_t start = 0; start < lines.size();) {
        size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        std::string line = lines.substr(start, end - start);
        if (line.rfind("qrx09: ", 0) == 0) line.erase(0, 7);
        text += line + "\n";
        start = end + 1;
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    // The character set of the user's locale lets the window's title carry more than ASCII (a
    // dash, a folder named in any language). The reader's own text does not depend on it.
    std::setlocale(LC_CTYPE, "");
    command_line options = parse_command_line(argc, argv);
    switch (options.action) {
    case command_line::show_help:
        print_help(stdout);
        return 0;
    case command_line::show_version:
        print_version(stdout);
        return 0;
    case command_line::usage_error:
        std::fprintf(stderr, "qrx09: %s\n", options.error.c_str());
        print_usage(stderr);
        std::fputs("Try 'qrx09 --help' for more.\n", stderr);
        return 2;
    case command_line::read_issue:
        break;
    }
    // The reader works in the issue's folder, as it did on DOS: its saves go there too.
    if (!options.folder.empty() && chdir(options.folder.c_str()) != 0) {
        std::fprintf(stderr, "qrx09: cannot read the issue in %s: %s\n", options.folder.c_str(),
                     std::strerror(errno));
        return 2;
    }

    content_file_status content = look_for_content_file();
    if (content.found && content.open_error != 0)
        std::fputs(unreadable_message(content).c_str(), stderr);
    else if (content.found && content.size != content_file_size)
        std::fputs(wrong_size_message(content).c_str(), stderr);
    sdl_backend::set_window_icon(draw_owl_icon(window_icon_size), window_icon_size);
    if (options.speak) sdl_backend::set_reading_aloud(true, false);
    int status = reader_main();
    // Said after the reader's own lines, so the explanation is what a terminal shows last.
    if (!content.found) {
        std::string message =
            missing_content_message(current_folder(), installed_sample_folder(own_program_path()));
        std::fputs(message.c_str(), stderr);
        sdl_backend::show_message_without_terminal("Valtorin #09: no content file",
                                                   without_name(message));
    }
    sdl_backend::shut_down();
    return status;
}
