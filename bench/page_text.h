// The pages of a content file as the viewer draws them, for the page benchmarks here and in
// the browser (bench/web/).
#pragma once
#include "content/content_file.h"
#include "content/menu_tables.h"

#include <string>
#include <vector>

// Every page of every text of the issue, each with one byte behind it as every text has.
inline std::vector<std::string> pages_of(const std::string& file) {
    std::vector<std::string> pages;
    for (const menu_table* table : {&info_table, &article_table})
        for (int row = 0; row < table->rows; ++row) {
            if (table->length[row] == 0) continue;
            std::string text = file.substr(text_area_base + table->offset[row], table->length[row]);
            text.pop_back(); // the last byte is never drawn
            size_t start = 0;
            for (size_t at; (at = text.find('\xEF', start)) != std::string::npos; start = at + 1)
                pages.push_back(text.substr(start, at - start) + "\n");
            pages.push_back(text.substr(start) + "\n");
        }
    return pages;
}

// The page that shows picture n; empty when no page does.
inline std::string page_showing_picture(const std::string& file, int picture) {
    const std::string reference =
        std::string("\xF9") + char('0' + picture / 10) + char('0' + picture % 10);
    for (const std::string& page : pages_of(file))
        if (page.find(reference) != std::string::npos) return page;
    return {};
}
