// The search box of the exported site. Its engine, qrx09-search.js, is the search module built
// for browsers, which only the web build makes; with it come the box's own script and style
// (search.js, search.css), which the web build and the install put beside it. The export
// copies the three and writes the site's index (search-index.js) with the same module.
#pragma once
#include "content/issue_texts.h"
#include "export/output_dir.h"

#include <filesystem>
#include <string>
#include <vector>

constexpr const char* search_engine_name = "qrx09-search.js";
constexpr const char* search_index_name = "search-index.js";
// The files of the search box that the export copies from beside the engine.
constexpr const char* search_box_files[] = {search_engine_name, "search.js", "search.css"};

struct search_script {
    std::filesystem::path folder; // holds the box's files; empty when none was found
    std::string absent;           // why the site has no search, in words, when none was found
};

// Looks for the engine in this order: the file `named` names (QRX09_SEARCH_SCRIPT), the
// installed data folder `installed`, the folder of the program. Nothing is ever fetched.
search_script find_search_script(const char* named, const std::filesystem::path& installed,
                                 const std::filesystem::path& program_folder);

// Streams a file's bytes into one of the export's; false with *why when it cannot be read.
bool copy_file_into(const std::filesystem::path& from, output_file* file, std::string* why);
// Streams the site's index of these texts, written by the search module, into the file.
bool put_search_index(const std::vector<text_entry>& texts, output_file* file);
