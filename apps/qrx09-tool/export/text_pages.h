// A text as the viewer lays it out: pages of lines of character cells, highlights and the
// places of its pictures. The web pages and the e-book are written from this.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct text_cell {
    char32_t character; // what the glyph shows; U+0020 for a blank cell
    bool highlight;
    uint8_t byte = ' '; // the text's byte, for telling drawing from words
};

struct picture_place {
    int number; // row of the picture table
    int column; // cell of the pen when the reference was met, from 0
    int line;   // line of the page, from 0
};

struct text_page {
    std::vector<std::vector<text_cell>> lines; // at least one, the last after the last line feed
    std::vector<picture_place> pictures;
};

// Lays out a text's bytes as the viewer draws them: the last byte is never drawn, a page
// break starts the next page, a line feed the next line; carriage returns and 0x1A take no
// room, a tab three blank cells; a picture reference takes no room and is stepped over as the
// viewer steps over it. There are as many pages as the viewer counts. (The plain text is
// text_to_utf8 of content/text_utf8.h.)
std::vector<text_page> lay_out_text(std::string_view bytes);

// One line as UTF-8 without its trailing blanks.
std::string line_utf8(const std::vector<text_cell>& line);
