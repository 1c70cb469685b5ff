#include "export/text_pages.h"

#include "content/content_file.h"
#include "content/text_walk.h"
#include "platform/code_page.h"

std::vector<text_page> lay_out_text(std::string_view bytes) {
    std::vector<text_page> pages(1);
    pages.back().lines.emplace_back();
    text_walk walk = text_walk::of_text(bytes);
    text_step step;
    while (walk.next(&step)) {
        text_page& page = pages.back();
        std::vector<text_cell>& line = page.lines.back();
        switch (step.kind) {
        case text_step_kind::page_end:
            pages.emplace_back();
            pages.back().lines.emplace_back();
            break;
        case text_step_kind::line_end: {
            // A text's lines are much alike: the next takes the room this one took at once
            // rather than growing cell by cell (in all never more than three times the cells).
            const size_t room = line.size();
            page.lines.emplace_back().reserve(room);
            break;
        }
        case text_step_kind::tab:
            line.insert(line.end(), 3, text_cell{U' ', step.highlight});
            break;
        case text_step_kind::glyph:
            // The glyph of 0x00 is empty: a blank cell.
            line.push_back({step.byte == 0 ? U' ' : code_page_to_unicode(step.byte), step.highlight,
                            step.byte});
            break;
        case text_step_kind::picture:
            if (step.number < picture_count)
                page.pictures.push_back({step.number, step.column, step.line});
            break;
        default: // highlight changes (kept per cell), bytes that draw nothing
            break;
        }
    }
    while (static_cast<int32_t>(pages.size()) < walk.page_total()) {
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
