// The whole export of one content file into a folder: texts, pictures, screens, the web
// site, the e-book and the manifest.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct export_result {
    int status = 0;                    // 0 all written, 1 something could not be, 2 refused
    std::string refusal;               // why the folder was refused (status 2)
    std::vector<std::string> problems; // in plain words, one a line
    std::vector<std::string> files;    // relative to the folder, in the order written
};

export_result export_issue(const std::filesystem::path& content_file,
                           const std::filesystem::path& folder);
