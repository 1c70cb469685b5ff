// qrx09-tool text: a saved text (or any text in the code page) as UTF-8 on standard
// output, exactly the characters the reader draws.
#include "commands.h"
#include "content/text_utf8.h"
#include "driver/main_loop.h"
#include "platform/utf8_path.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char text_usage[] = "usage: qrx09-tool text [--marked] [--force] FILE\n";

} // namespace

int tool_text(int argc, char** argv) {
    const char* path = nullptr;
    bool marked = false, force = false, wrong = false;
    for (int i = 0; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--marked"))
            marked = true;
        else if (!std::strcmp(argv[i], "--force"))
            force = true;
        else if (!path && (argv[i][0] != '-' || !argv[i][1]))
            path = argv[i];
        else
            wrong = true;
    }
    if (!path || wrong) {
        std::fputs(text_usage, stderr);
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(utf8_path(path), ec)) {
        std::fprintf(stderr, "qrx09-tool text: %s is not a file that can be read\n", path);
        return 1;
    }
    const uint64_t size = std::filesystem::file_size(utf8_path(path), ec);
    std::ifstream in(utf8_path(path), std::ios::binary);
    if (ec || !in) {
        std::fprintf(stderr, "qrx09-tool text: cannot read %s\n", path);
        return 1;
    }
    // Every byte of a saved text is a character of the code page, and the reader never holds
    // more than its text buffer: anything else is most likely not a text at all.
    if (size > text_buffer_size && !force) {
        std::fprintf(stderr,
                     "qrx09-tool text: %s is %llu bytes, more than the reader's text buffer of "
                     "%u bytes holds, so it is no saved text (--force converts it anyway)\n",
                     path, static_cast<unsigned long long>(size), text_buffer_size);
        return 1;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    const size_t nul = bytes.find('\0');
    if (nul != std::string::npos && !force) {
        std::fprintf(stderr,
                     "qrx09-tool text: %s holds a NUL byte (at byte %zu), which no saved text "
                     "holds (--force converts it anyway)\n",
                     path, nul);
        return 1;
    }
    text_utf8_options options;
    options.saved = true;
    options.marked = marked;
    const std::string utf8 = text_to_utf8(bytes, options);
    if (std::fwrite(utf8.data(), 1, utf8.size(), stdout) != utf8.size() || std::fflush(stdout)) {
        std::fprintf(stderr, "qrx09-tool text: cannot write the text: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
