// qrx09-tool check: verifies a content file and says in plain words what is wrong with it.
#include "check/content_check.h"
#include "commands.h"
#include "content/content_file.h"
#include "platform/utf8_path.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int tool_check(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: qrx09-tool check FILE\n");
        return 2;
    }
    const char* path = argv[0];
    std::error_code ec;
    if (!std::filesystem::is_regular_file(utf8_path(path), ec)) {
        std::fprintf(stderr, "qrx09-tool check: %s is not a file that can be read\n", path);
        return 1;
    }
    uint64_t file_size = std::filesystem::file_size(utf8_path(path), ec);
    std::ifstream in(utf8_path(path), std::ios::binary);
    if (ec || !in) {
        std::fprintf(stderr, "qrx09-tool check: cannot read %s\n", path);
        return 1;
    }
    // Only the content file's length is ever looked at, whatever the file's own length.
    std::string bytes(content_file_size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));

    std::vector<std::string> problems = check_content_file(bytes, file_size);
    for (const std::string& p : problems) std::printf("%s: %s\n", path, p.c_str());
    if (!problems.empty()) {
        std::printf("%s: %zu problem%s found\n", path, problems.size(),
                    problems.size() == 1 ? "" : "s");
        return 1;
    }
    std::printf("%s: a sound content file: size, 11 pictures and 17 texts check out\n", path);
    return 0;
}
