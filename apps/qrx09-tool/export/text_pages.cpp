#include "export/text_pages.h"

#include "content/content_file.h"
#include "content/text_utf8.h"
#include "content/text_walk.h"
#include "platform/code_page.h"

// A line's cells gather in one buffer and go into the line, which takes exactly their room, when
// the line ends; a new page takes room for as many lines as the page before.
std::vector<text_page> lay_out_text(std::string_view bytes) {
    std::vector<text_page> pages(1);
    std::vector<text_cell> cells;
    auto end_line = [&] {
        pages.back().lines.emplace_back(cells.begin(), cells.end());
        cells.clear();
    };
    text_walk walk = text_walk::of_text(bytes);
    text_step step;
    while (walk.next(&step)) {
        switch (step.kind) {
        case text_step_kind::page_end: {
            end_line();
            const size_t lines = pages.back().lines.size();
            pages.emplace_back().lines.reserve(lines);
            break;
        }
        case text_step_kind::line_end:
            end_line();
            break;
        case text_step_kind::tab:
            cells.insert(cells.end(), 3, text_cell{U' ', step.highlight});
            break;
        case text_step_kind::glyph:
            cells.push_back({text_glyph_character(step.byte), step.highlight, step.byte});
            break;
        case text_step_kind::picture:
            if (step.number < picture_count)
                pages.back().pictures.push_back({step.number, step.column, step.line});
            break;
        default: // highlight changes (kept per cell), bytes that draw nothing
            break;
        }
    }
    end_line();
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
