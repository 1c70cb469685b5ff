// The web site: index.html with the title, the headline, both menus and the menu picture, and
// one page per text with its pages laid out as the reader shows them.
#pragma once
#include "export/export_contents.h"

#include <cstddef>
#include <string>

class output_file;

// The site's style sheet, style.css.
std::string web_style_sheet();
// The page of text `index` of contents (each text gets one, NAME.html), its pages put into the
// file one by one as each is made.
bool put_web_page(const export_contents& contents, size_t index, output_file* file);
// index.html, made last: it links only the files that were written.
std::string web_index(const export_contents& contents);
