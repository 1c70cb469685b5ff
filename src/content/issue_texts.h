// The texts of the issue as the menus offer them: each row that opens a text, with its title
// and the bytes the reader holds of it. The export, the search index and the tests read the
// texts of a content file held in memory from here.
#pragma once
#include "content/menu_tables.h"
#include "content/menu_titles.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct text_entry {
    const menu_table* table;
    const char* menu; // "information" or "main", as the manifest names it
    const char* kind; // "info" or "article", the first part of its file names
    int16_t row;
    std::string title;      // UTF-8, without the menu markers
    uint64_t offset;        // in the content file
    uint32_t length;        // from the table
    uint32_t bytes_in_file; // how many of them the file holds
    std::string bytes;      // the text as the reader holds it: missing bytes are zero
    std::string name() const { return std::string(kind) + "-" + std::to_string(row); }
};

// The rows that open a text, in reading order: the information submenu's, then the main menu's.
std::vector<text_entry> read_texts(std::string_view file);

// A title in UTF-8 without the markers that only the menu sees.
std::string title_utf8(const char* title);
