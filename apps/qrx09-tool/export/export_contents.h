// Everything the web site, the e-book and the manifest are made from.
#pragma once
#include "content/content_file.h"
#include "export/issue_content.h"
#include "export/text_pages.h"

#include <set>
#include <string>
#include <vector>

struct export_contents {
    std::vector<text_entry> texts;             // in reading order
    std::vector<std::vector<text_page>> pages; // each text's pages
    std::vector<picture_entry> pictures;       // 0..10
    std::set<std::string> files;               // written so far, relative to the folder

    bool has(const std::string& file) const { return files.count(file) > 0; }
    static std::string screen_name(const text_entry& t, size_t page) {
        return "screens/" + t.name() + "-" + std::to_string(page + 1) + ".png";
    }
};

constexpr const char* issue_title = "Valtorin #09";
constexpr const char* issue_headline = "NEVELÉSÜGY AZ ANEKDOTÁK TÜKRÉBEN";

// "07. kép: Fűzfavessző, nevelési módszer", for alternative texts.
std::string picture_alt(int number, const std::string& belongs_to);
