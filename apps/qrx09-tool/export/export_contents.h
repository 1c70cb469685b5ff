// Everything the web site, the e-book and the manifest are made from.
#pragma once
#include "content/content_file.h"
#include "export/issue_content.h"
#include "export/line_clip.h"
#include "export/text_pages.h"

#include <ctime>
#include <map>
#include <string>
#include <vector>

struct export_contents {
    std::vector<text_entry> texts;             // in reading order
    std::vector<std::vector<text_page>> pages; // each text's pages
    std::vector<picture_entry> pictures;       // 0..10
    // The folder's files written so far, each with its checksum (output_dir::checksums), and
    // where the export lies in the folder ("data/" in a bag): files are named relative to it.
    const std::map<std::string, std::string>* written = nullptr;
    std::string base;
    std::vector<std::vector<line_clip>> clips; // each text's spoken lines (when narrated)

    bool has(const std::string& file) const { return written && written->count(base + file) > 0; }
    static std::string screen_name(const text_entry& t, size_t page) {
        return "screens/" + t.name() + "-" + std::to_string(page + 1) + ".png";
    }
    static std::string audio_name(const text_entry& t) { return "audio/" + t.name() + ".mp3"; }
    // Where a line of a text stands in the web page and the book, for the spoken clips. (Built
    // up in place: GCC 12 warns falsely about the same as one sum of strings.)
    static std::string line_id(size_t page, size_t line) {
        std::string id = "l";
        id += std::to_string(page + 1);
        id += '-';
        id += std::to_string(line + 1);
        return id;
    }
};

constexpr const char* issue_title = "Valtorin #09";
constexpr const char* issue_headline = "NEVELÉSÜGY AZ ANEKDOTÁK TÜKRÉBEN";

// A picture's alternative text: its number, the text and page it stands on (or what it belongs
// to), and what is known of it.
std::string picture_alt(const picture_entry& picture, const std::string& belongs_to, int page = 0);

// A time as the manifest and the book write it: 1996-08-26T00:00:00Z.
std::string utc_timestamp(std::time_t t);
