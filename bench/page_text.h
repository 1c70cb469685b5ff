// The page of the sample issue that shows a given picture, as view_article reads it: from the
// page's first byte to its break, with one byte behind it as every text has. A full page of
// text with the reference at its top when no text refers to the picture.
#pragma once
#include "content/content_file.h"
#include "content/menu_tables.h"

#include <string>

inline std::string page_with_picture(const std::string& file, int picture) {
    const std::string reference =
        std::string("\xF9") + char('0' + picture / 10) + char('0' + picture % 10);
    for (const menu_table* table : {&info_table, &article_table})
        for (int row = 0; row < table->rows; ++row) {
            if (table->length[row] == 0) continue;
            std::string text = file.substr(text_area_base + table->offset[row], table->length[row]);
            size_t at = text.find(reference);
            if (at == std::string::npos) continue;
            size_t start = text.rfind('\xEF', at);
            start = start == std::string::npos ? 0 : start + 1;
            size_t end = text.find('\xEF', at);
            if (end == std::string::npos) end = text.size() - 1;
            return text.substr(start, end - start) + "\n";
        }
    std::string page = reference;
    for (int line = 0; line < 24; ++line) page += std::string(76, line % 2 ? 'a' : 'W') + "\r\n";
    return page + "\n";
}
