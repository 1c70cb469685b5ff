// qrx09-tool export: the issue as UTF-8 texts, PNG pictures, screens, a web site, an e-book
// and a manifest.
#include "commands.h"
#include "content/content_file.h"
#include "export/issue_export.h"
#include "export/site_search.h"
#include "platform/file_lookup.h"
#include "platform/files.h"
#include "platform/interruption.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The content file of the current folder, found as the reader finds it.
fs::path content_in_current_folder() {
    // When nothing is found the plain name is returned, so the export still has a path to try and
    // to name in its messages.
    std::string found = find_any_case(content_file_name);
    return found.empty() ? fs::path(content_file_name) : fs::path(found);
}

// The site's search box: the one QRX09_SEARCH_SCRIPT names, else the installed one, else one
// beside the program.
search_script search_in_reach() {
    // Without a known program file the folder stays empty and the data path is used as it stands.
    // Otherwise it is joined to the program's folder and tidied as text: /a/bin with ../share
    // gives /a/share, without a look at the disk.
    const std::string program = own_program_file();
    fs::path folder = program.empty() ? fs::path() : fs::path(program).parent_path();
    fs::path installed = folder.empty() ? fs::path(QRX09_DATA_FROM_BIN)
                                        : (folder / QRX09_DATA_FROM_BIN).lexically_normal();
    return find_search_script(std::getenv("QRX09_SEARCH_SCRIPT"), installed, folder);
}

} // namespace

int tool_export(int argc, char** argv) {
    export_options options;
    options.generator = "qrx09-tool export " QRX09_VERSION;
    std::vector<const char*> names;
    bool wrong = false;
    // Options and names may be mixed in any order. An unknown option is only noted here, so the
    // usage is printed once, after the loop. A folder whose name starts with a dash has to be
    // given as ./-name.
    for (int i = 0; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--all-pages"))
            options.all_pages = true;
        else if (!std::strcmp(argv[i], "--bag"))
            options.bag = true;
        else if (!std::strcmp(argv[i], "--narrate"))
            options.narrate = true;
        else if (argv[i][0] == '-')
            wrong = true;
        else
            names.push_back(argv[i]);
    }
    if (wrong || names.empty() || names.size() > 2) {
        std::fprintf(stderr,
                     "usage: qrx09-tool export [FILE] DIR [--all-pages] [--narrate] [--bag]\n");
        return 2;
    }
    // The export's date, for exports that are the same bytes each time.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        // strtoll sets errno only on failure, so it is cleared first.
        errno = 0;
        long long seconds = std::strtoll(epoch, &end, 10);
        // Refuses, in this order, a number out of range, a value without digits, one with
        // something after the number such as "12x", and a negative one. A variable that is set but
        // empty has no digits and is refused too, not taken as unset.
        if (errno != 0 || end == epoch || *end != '\0' || seconds < 0) {
            std::fprintf(stderr, "qrx09-tool export: SOURCE_DATE_EPOCH is not a number of "
                                 "seconds since 1970\n");
            return 2;
        }
        options.date = static_cast<std::time_t>(seconds);
    }
    options.search = search_in_reach();
    // With two names the first is the content file; with one, that name is the folder. The last
    // name is the folder either way.
    fs::path content = names.size() == 2 ? fs::path(names[0]) : content_in_current_folder();
    fs::path folder = names.back();
    export_result r = export_issue(content, folder, options);
    if (r.signal) {
        std::fprintf(stderr,
                     "qrx09-tool export: stopped by a signal; what %s holds of the export is "
                     "replaced by the next export into it\n",
                     folder.c_str());
        end_by_signal(r.signal);
    }
    // A failure ends the run with the export's own status. Problems in the content file are not a
    // failure: they are listed below and the count of files still follows.
    if (!r.failure.empty()) {
        std::fprintf(stderr, "qrx09-tool export: %s\n", r.failure.c_str());
        return r.status;
    }
    // The notes go to the error output and the closing count to the standard output, so a script
    // can keep them apart.
    for (const std::string& p : r.problems)
        std::fprintf(stderr, "qrx09-tool export: %s: %s\n", content.c_str(), p.c_str());
    for (const std::string& a : r.absent)
        std::fprintf(stderr, "qrx09-tool export: %s\n", a.c_str());
    for (const std::string& k : r.kept) std::fprintf(stderr, "qrx09-tool export: %s\n", k.c_str());
    std::printf("%s: %zu files written from %s%s%s\n", folder.c_str(), r.files.size(),
                content.c_str(),
                r.problems.empty() ? ""
                                   : "; the content file is damaged: what could be read of it "
                                     "was exported (see above)",
                r.kept.empty() ? "" : "; files that are not the export's were left as they are");
    return r.status;
}
