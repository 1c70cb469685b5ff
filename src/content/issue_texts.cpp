/*
 * Walks the two menu tables and cuts each row's text out of the file image. A short file yields
 * the same entries, since the rows come from the tables and missing bytes become zeros.
 */
#include "content/issue_texts.h"

#include "content/content_file.h"

#include <algorithm>

namespace {

void add_texts(std::string_view file, const menu_table& table, const char* menu, const char* kind,
               std::vector<text_entry>* out) {
    for (int16_t row = 0; row < table.rows; ++row) {
        const char* title = table.title[row];
        // Row 0 of the main menu can be chosen but has length 0, so it drops out here.
        if (table.length[row] == 0 || !title_selectable(title)) continue;
        text_entry t{&table,
                     menu,
                     kind,
                     row,
                     title_utf8(title),
                     text_area_base + uint64_t{table.offset[row]},
                     table.length[row],
                     0,
                     {}};
        // Without this test the unsigned subtraction would wrap when the file ends before the
        // text.
        if (t.offset < file.size())
            t.bytes_in_file =
                static_cast<uint32_t>(std::min<uint64_t>(t.length, file.size() - t.offset));
        // With 1000 of 1446 bytes present, the last 446 stay zero.
        t.bytes.assign(t.length, '\0');
        if (t.bytes_in_file > 0)
            t.bytes.replace(0, t.bytes_in_file, file.substr(t.offset, t.bytes_in_file));
        out->push_back(std::move(t));
    }
}

} // namespace

std::string title_utf8(const char* title) {
    std::string plain;
    for (const char* p = title; *p; ++p) {
        if (title_byte_shown(static_cast<uint8_t>(*p))) plain.push_back(*p);
    }
    return code_page_to_utf8(plain);
}

std::vector<text_entry> read_texts(std::string_view file) {
    std::vector<text_entry> texts;
    add_texts(file, info_table, "information", "info", &texts);
    add_texts(file, article_table, "main", "article", &texts);
    return texts;
}
