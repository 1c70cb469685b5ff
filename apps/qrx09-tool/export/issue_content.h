// What an export reads from a content file: each text of the menus and each picture, with what
// could not be read of them.
#pragma once
#include "content/menu_tables.h"

#include <array>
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

struct picture_entry {
    int number;
    uint64_t offset; // in the content file
    uint32_t size;
    uint16_t width = 0, height = 0;     // its own, from xmin..xmax and ymin..ymax
    uint16_t drawn_width = 0;           // bytes per line, the width the reader draws
    bool readable = false;              // header and palette lie in the file and make sense
    std::string problem;                // why not, in plain words
    std::array<uint8_t, 768> palette{}; // 8-bit (red, green, blue) as stored
    std::vector<uint8_t> pixels;        // width x height, filled by the decoder
    std::string file_name() const;      // "pictures/NN.png"
};

std::vector<picture_entry> read_pictures(std::string_view file);

// A title in UTF-8 without the markers that only the menu sees.
std::string title_utf8(const char* title);
bool title_selectable(const char* title);
