// The whole export of one content file into a folder: texts, pictures, screens, the web
// site, the e-book and the manifest.
#pragma once
#include "export/site_search.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct export_options {
    std::string generator;  // "qrx09-tool export" and the version, for the manifest
    bool all_pages = false; // every page's screen, not only each text's first ones
    bool bag = false;       // laid out as a BagIt bag: the export under data/, tag files beside
    bool narrate = false;   // every text read aloud: MP3 files, media overlays in the book
    // The export's date (SOURCE_DATE_EPOCH), so that two exports of one file are the same bytes;
    // without it the manifest takes the time of the export, the book the content file's.
    std::optional<std::time_t> date;
    // Where the site's search box comes from (find_search_script); without it the site has none.
    search_script search;
};

// Screens written of each text unless every page is asked for.
constexpr size_t screens_per_text = 50;

struct export_result {
    // 0 all written; 1 the content file is damaged (what could be read was written); 2 the
    // folder is refused or another export is writing it; 3 the output could not be written
    int status = 0;
    std::string failure;               // why (status 2 and 3), one sentence
    int signal = 0;                    // the export was cut short by this signal
    std::vector<std::string> problems; // of the content file, in plain words, one a line
    // What the export left out for want of something on this machine, not for a fault of the
    // content file: in the manifest's problems too, but no change to the status
    std::vector<std::string> absent;
    std::vector<std::string> kept;  // files of the folder not written over, one a line
    std::vector<std::string> files; // relative to the folder, in the order written
};

export_result export_issue(const std::filesystem::path& content_file,
                           const std::filesystem::path& folder, const export_options& options);
