// The layout rules a text must keep to show right in the reader, which neither wraps nor clips.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct layout_problem {
    int page; // from 1; 0 when the problem concerns the whole text
    int line; // from 1 on its page; 0 when the problem is not on one line
    std::string what;
};

// Checks a text's bytes as the viewer shows them: pages split at page breaks, the last byte
// never drawn, 76 cells and 24 lines a page, page breaks at line starts, highlights paired
// within a page, at most one picture a page with room left for it, and 1 to 50 pages.
std::vector<layout_problem> check_text_layout(std::string_view text);
