// qrx09-tool export: the issue as UTF-8 texts, PNG pictures, screens, a web site, an e-book
// and a manifest.
#include "commands.h"
#include "content/content_file.h"
#include "export/issue_export.h"
#include "platform/file_lookup.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The content file of the current folder, found as the reader finds it.
fs::path content_in_current_folder() {
    std::string found = find_any_case(content_file_name);
    return found.empty() ? fs::path(content_file_name) : fs::path(found);
}

} // namespace

int tool_export(int argc, char** argv) {
    if (argc < 1 || argc > 2 || argv[0][0] == '-') {
        std::fprintf(stderr, "usage: qrx09-tool export [FILE] DIR\n");
        return 2;
    }
    fs::path content = argc == 2 ? fs::path(argv[0]) : content_in_current_folder();
    fs::path folder = argv[argc - 1];
    export_result r = export_issue(content, folder);
    if (r.status == 2) {
        std::fprintf(stderr, "qrx09-tool export: %s\n", r.refusal.c_str());
        return 2;
    }
    for (const std::string& p : r.problems)
        std::fprintf(stderr, "qrx09-tool export: %s: %s\n", content.c_str(), p.c_str());
    std::printf("%s: %zu files written from %s%s\n", folder.c_str(), r.files.size(),
                content.c_str(),
                r.problems.empty() ? "" : "; some of the issue could not be read (see above)");
    return r.status;
}
