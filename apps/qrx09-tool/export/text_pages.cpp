#include "export/text_pages.h"

#include "content/markup_bytes.h"
#include "content/content_file.h"

namespace {

bool is_digit(uint8_t b) {
    return b >= '0' && b <= '9';
}

} // namespace

std::vector<text_page> lay_out_text(std::string_view bytes) {
    std::vector<text_page> pages(1);
    pages.back().lines.emplace_back();
    const size_t drawn = bytes.empty() ? 0 : bytes.size() - 1;
    bool highlight = false;
    for (size_t i = 0; i < drawn; ++i) {
        auto b = static_cast<uint8_t>(bytes[i]);
        text_page& page = pages.back();
        std::vector<text_cell>& line = page.lines.back();
        switch (b) {
        case byte_page_break:
            pages.emplace_back();
            pages.back().lines.emplace_back();
            break;
        case byte_line_feed:
            page.lines.emplace_back();
            break;
        case byte_carriage_return:
        case byte_end_of_file:
            break;
        case byte_tab:
            line.insert(line.end(), 3, text_cell{U' ', highlight});
            break;
        case byte_highlight_on:
            highlight = true;
            break;
        case byte_highlight_off:
            highlight = false;
            break;
        case byte_picture_reference:
            // Two digits follow (the second may be the last, undrawn byte): the viewer steps over
            // them. Anything else leaves them to be drawn.
            if (i + 2 <= drawn && is_digit(static_cast<uint8_t>(bytes[i + 1])) &&
                is_digit(static_cast<uint8_t>(bytes[i + 2]))) {
                int number = 10 * (bytes[i + 1] - '0') + (bytes[i + 2] - '0');
                if (number < picture_count)
                    page.pictures.push_back({number, static_cast<int>(line.size()),
                                             static_cast<int>(page.lines.size()) - 1});
                i += 2;
            }
            break;
        default:
            // The glyph of 0x00 is empty: a blank cell.
            line.push_back({b == 0 ? U' ' : code_page_to_unicode(b), highlight});
        }
    }
    // A page break as the very last byte is never drawn but still counts as a page.
    if (!bytes.empty() && static_cast<uint8_t>(bytes.back()) == byte_page_break) {
        pages.emplace_back();
        pages.back().lines.emplace_back();
    }
    return pages;
}

std::string line_utf8(const std::vector<text_cell>& line) {
    size_t end = line.size();
    while (end > 0 && line[end - 1].character == U' ') --end;
    std::string out;
    for (size_t i = 0; i < end; ++i) append_utf8(&out, line[i].character);
    return out;
}

std::string text_utf8(const std::vector<text_page>& pages) {
    std::string out;
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) out.push_back('\f');
        const auto& lines = pages[p].lines;
        for (size_t l = 0; l < lines.size(); ++l) {
            if (l > 0) out.push_back('\n');
            out += line_utf8(lines[l]);
        }
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    out.push_back('\n');
    return out;
}
