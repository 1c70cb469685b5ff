// The markup of a text's pages, shared by the web site and the e-book: each page a section
// (id "page-P") of lines, each line its own element (id from export_contents::line_id) in a
// block that wraps long lines, highlighted runs as <strong>, drawings hidden from assistive
// technology behind the word "rajz" (a block of drawing lines unwrapped and scrolling sideways),
// and the page's pictures either laid into the cells that the text leaves blank for them or
// standing between the lines.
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
using picture_lookup = picture_ref (*)(const void* context, int number, int page);

enum class picture_layout {
    // at the reference's cell, over the blank cells left for it, and between the lines where
    // it stands on a narrow screen (the web pages)
    in_place,
    between, // on its own between the lines, before the line that holds it (the e-book)
};

// Escapes text for an element's content or an attribute value.
std::string escape_markup(std::string_view text);

// One page as a <section>; `screen` is the page's screen image (empty when there is none). The
// e-book's pages (`between`) also mark where the reader's page begins, for its page list.
std::string page_section(const text_page& page, int number, picture_layout layout,
                         picture_lookup lookup, const void* context, const std::string& screen);

// The style sheet both use.
std::string style_sheet(picture_layout layout);

// Whether a line holds anything to read: a cell that is neither blank nor drawing.
bool line_has_words(const std::vector<text_cell>& line);
// A line's words as they are read aloud: drawings left out, blanks run together.
std::string line_words(const std::vector<text_cell>& line);
