// qrx09-tool sample: writes the sample issue into a folder.
#include "commands.h"
#include "content/content_file.h"
#include "sample/issue_builder.h"
#include "sample/sample_texts.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int tool_sample(int argc, char** argv) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: qrx09-tool sample DIR\n");
        return 2;
    }
    std::vector<uint8_t> file;
    std::vector<std::string> notes;
    std::string error;
    if (!build_sample_issue(embedded_text_source, &file, &notes, &error)) {
        std::fprintf(stderr, "qrx09-tool sample: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& note : notes)
        std::fprintf(stderr, "qrx09-tool sample: %s\n", note.c_str());

    std::error_code ignored;
    std::filesystem::create_directories(argv[0], ignored);
    std::filesystem::path path = std::filesystem::path(argv[0]) / content_file_name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "qrx09-tool sample: cannot write %s\n", path.string().c_str());
        return 1;
    }
    return 0;
}
