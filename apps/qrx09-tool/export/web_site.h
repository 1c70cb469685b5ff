// The web site: index.html with the title, the headline, both menus and the menu picture, and
// one page per text with its pages laid out as the reader shows them.
#pragma once
#include "export/export_contents.h"

#include <string>
#include <utility>
#include <vector>

// (file name, contents) of the style sheet and of every text's page; each text of contents
// gets one.
std::vector<std::pair<std::string, std::string>> web_site(const export_contents& contents);
// index.html, made last: it links only the files that were written.
std::string web_index(const export_contents& contents);
