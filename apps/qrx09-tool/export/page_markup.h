// The markup of a text's pages, shared by the web site and the e-book: each page a section
// (id "page-P") of monospace lines with highlighted runs as <mark>, and its picture either laid
// into the cells that the text leaves blank for it or standing between the lines.
#pragma once
#include "export/text_pages.h"

#include <string>
#include <string_view>

// What a page needs to know about the pictures: where a picture's file is (relative to the
// page), its size and its alternative text; an empty file when the picture was not written.
struct picture_ref {
    std::string file;
    int width = 0, height = 0;
    std::string alt;
};
using picture_lookup = picture_ref (*)(const void* context, int number);

enum class picture_layout {
    in_place, // at the reference's cell, over the blank cells left for it (the web pages)
    between,  // on its own between the lines, before the line that holds it (the e-book)
};

// Escapes text for an element's content or an attribute value.
std::string escape_markup(std::string_view text);

// One page as a <section>; `screen` is the page's screen image (empty when there is none).
std::string page_section(const text_page& page, int number, picture_layout layout,
                         picture_lookup lookup, const void* context, const std::string& screen);

// The style sheet both use; the web pages fix the reader's grid, the e-book lets lines wrap.
std::string style_sheet(picture_layout layout);
