// qrx09-tool sample: writes the sample issue into a folder.
#include "commands.h"
#include "content/content_file.h"
#include "platform/utf8_path.h"
#include "sample/issue_builder.h"
#include "sample/sample_texts.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

int tool_sample(int argc, char** argv) {
    const char* folder = nullptr;
    const char* texts = nullptr; // sources read from here instead of the built-in ones
    // An argument that fits neither case clears the folder and sets argc to 0, which ends the loop
    // and leads to the usage text, even if a folder came earlier.
    for (int i = 0; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--texts") && i + 1 < argc)
            texts = argv[++i];
        else if (!folder && argv[i][0] != '-')
            folder = argv[i];
        else
            folder = nullptr, argc = 0;
    }
    if (!folder) {
        std::fprintf(stderr, "usage: qrx09-tool sample DIR [--texts SOURCE_DIR]\n");
        return 2;
    }
    // Declared outside the if because the lookup returns views into these strings, which must
    // outlive the build_sample_issue call.
    std::map<std::string, std::string> read_sources;
    text_source_lookup sources = embedded_text_source;
    if (texts) {
        for (const sample_text& t : sample_texts) {
            std::ifstream in(utf8_path(texts) / t.file_name, std::ios::binary);
            std::stringstream all;
            if (in) all << in.rdbuf();
            read_sources[t.file_name] = all.str();
        }
        // An unknown name adds an empty entry; std::map does not move its strings when it grows,
        // so earlier views stay valid.
        sources = [&](std::string_view name) -> std::string_view {
            return read_sources[std::string(name)];
        };
    }
    std::vector<uint8_t> file;
    std::vector<std::string> notes;
    std::string error;
    if (!build_sample_issue(sources, &file, &notes, &error)) {
        std::fprintf(stderr, "qrx09-tool sample: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& note : notes)
        std::fprintf(stderr, "qrx09-tool sample: %s\n", note.c_str());

    std::error_code ignored;
    // The error can be dropped: if the folder is missing after this, opening the file fails and is
    // reported below.
    std::filesystem::create_directories(utf8_path(folder), ignored);
    std::filesystem::path path = utf8_path(folder) / content_file_name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    // Closing flushes the buffer, so it comes before the test: a full disk may show only now. A
    // failed open is caught by the same test.
    out.close();
    if (!out) {
        std::fprintf(stderr, "qrx09-tool sample: cannot write %s\n", path.string().c_str());
        return 1;
    }
    return 0;
}
