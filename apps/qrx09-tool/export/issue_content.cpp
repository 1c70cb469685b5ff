#include "export/issue_content.h"

#include "content/content_file.h"
#include "content/markup_bytes.h"
#include "content/pcx_header.h"
#include "platform/screen_geometry.h"

#include <cstdio>

namespace {

void add_texts(std::string_view file, const menu_table& table, const char* menu, const char* kind,
               std::vector<text_entry>* out) {
    for (int16_t row = 0; row < table.rows; ++row) {
        const char* title = table.title[row];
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
        if (t.offset < file.size())
            t.bytes_in_file =
                static_cast<uint32_t>(std::min<uint64_t>(t.length, file.size() - t.offset));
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
        auto c = static_cast<uint8_t>(*p);
        if (c != byte_hidden_marker && c != byte_end_of_list) plain.push_back(*p);
    }
    return code_page_to_utf8(plain);
}

bool title_selectable(const char* title) {
    for (const char* p = title; *p; ++p)
        if (static_cast<uint8_t>(*p) == byte_hidden_marker) return false;
    return true;
}

std::vector<text_entry> read_texts(std::string_view file) {
    std::vector<text_entry> texts;
    add_texts(file, info_table, "information", "info", &texts);
    add_texts(file, article_table, "main", "article", &texts);
    return texts;
}

std::string picture_entry::file_name() const {
    char name[32];
    std::snprintf(name, sizeof name, "pictures/%02d.png", number);
    return name;
}

std::vector<picture_entry> read_pictures(std::string_view file) {
    std::vector<picture_entry> pictures;
    for (int n = 0; n < picture_count; ++n) {
        picture_entry p;
        p.number = n;
        p.offset = picture_area_base + uint64_t{picture_table.offset[n]};
        p.size = picture_table.size[n];
        const uint64_t end = p.offset + p.size;
        if (end > file.size()) {
            p.problem = "it reaches to byte " + std::to_string(end - 1) + " but the file ends " +
                        (file.size() > p.offset ? "at byte " + std::to_string(file.size() - 1)
                                                : "before it begins") +
                        ", so its palette is missing and the reader draws nothing of it";
        } else if (p.size < pcx_header_size + pcx_palette_size) {
            p.problem = "it is too small to hold a header and a palette";
        } else {
            const pcx_header h = read_pcx_header(file.data() + p.offset);
            p.width = h.pixel_width();
            p.height = h.height();
            p.drawn_width = h.bytes_per_line;
            if (p.width == 0 || p.height == 0 || p.width > screen_width ||
                p.height > screen_height || p.drawn_width > screen_width ||
                p.width > p.drawn_width) {
                p.problem = "its header gives a size of " + std::to_string(p.width) + " x " +
                            std::to_string(p.height) + " (" + std::to_string(p.drawn_width) +
                            " bytes a line), which no picture of the issue has";
            } else {
                p.readable = true;
                for (size_t i = 0; i < pcx_palette_size; ++i)
                    p.palette[i] = static_cast<uint8_t>(file[end - pcx_palette_size + i]);
            }
        }
        pictures.push_back(std::move(p));
    }
    return pictures;
}
