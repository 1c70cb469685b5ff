#include "check/text_layout.h"

#include "content/markup_bytes.h"
#include "content/content_file.h"

#include <cstdint>

namespace {

constexpr int cell_width = 8, line_height = 16;
constexpr int left = 15, top = 40;                   // the viewer's pen at the start of a page
constexpr int right_limit = 623, bottom_limit = 438; // the work area's last column and row
constexpr int line_cells = 76, page_lines = 24, max_pages = 50;

struct cell {
    int x, line;
};

struct picture_place {
    int number, x, line;
};

class page_checker {
  public:
    explicit page_checker(std::vector<layout_problem>* out) : out_(out) {}

    void feed(std::string_view text, size_t* i) {
        auto b = static_cast<uint8_t>(text[*i]);
        switch (b) {
        case byte_line_feed:
            ++line_;
            x_ = 0;
            if (line_ == page_lines + 1) report(0, "more than 24 line feeds on the page");
            break;
        case byte_carriage_return:
        case byte_end_of_file:
            break;
        case byte_tab:
            x_ += 3 * cell_width;
            break;
        case byte_highlight_on:
            if (highlight_) report(line_ + 1, "highlight on while the highlight is already on");
            highlight_ = true;
            break;
        case byte_highlight_off:
            if (!highlight_) report(line_ + 1, "highlight off without a highlight on");
            highlight_ = false;
            break;
        case byte_picture_reference:
            picture(text, i);
            break;
        default:
            glyph(b);
        }
    }

    // The page break that ends this page (at_break) or the end of the text.
    void finish(bool at_break) {
        if (at_break && x_ != 0) report(line_ + 1, "page break in the middle of a line");
        if (highlight_)
            report(0, at_break ? "highlight still on at the page break"
                               : "highlight still on at the end of the text");
        highlight_ = false;
        check_pictures();
        ++page_;
        line_ = 0;
        x_ = 0;
        long_line_reported_ = -1;
        cells_.clear();
        pictures_.clear();
    }

    int pages() const { return page_; }

  private:
    void report(int line, std::string what) { out_->push_back({page_ + 1, line, std::move(what)}); }

    void glyph(uint8_t b) {
        if (x_ + cell_width > line_cells * cell_width && long_line_reported_ != line_) {
            report(line_ + 1, "the line is longer than 76 cells");
            long_line_reported_ = line_;
        }
        if (b != ' ') {
            if (line_ >= page_lines && below_reported_ != page_) {
                report(line_ + 1, "text below the page's 24th line");
                below_reported_ = page_;
            }
            cells_.push_back({x_, line_});
        }
        x_ += cell_width;
    }

    void picture(std::string_view text, size_t* i) {
        // The reader takes the next two bytes as digits whatever they are.
        if (*i + 2 >= text.size()) {
            report(line_ + 1, "a picture reference is cut off by the end of the text");
            *i = text.size();
            return;
        }
        char d1 = text[*i + 1], d2 = text[*i + 2];
        *i += 2;
        if (d1 < '0' || d1 > '9' || d2 < '0' || d2 > '9') {
            report(line_ + 1, "a picture reference without two digits");
            return;
        }
        int number = (d1 - '0') * 10 + (d2 - '0');
        if (number >= picture_count) {
            report(line_ + 1, "a reference to picture " + std::to_string(number) +
                                  ", which the issue does not have");
            return;
        }
        if (!pictures_.empty()) report(line_ + 1, "a second picture on the page");
        pictures_.push_back({number, x_, line_});
    }

    void check_pictures() {
        for (const picture_place& p : pictures_) {
            const picture_extent size = picture_drawn_size[p.number];
            int x1 = left + p.x, y1 = top + p.line * line_height;
            int x2 = x1 + size.width - 1, y2 = y1 + size.height - 1;
            std::string name = "picture " + std::to_string(p.number);
            if (x2 > right_limit || y2 > bottom_limit) {
                report(p.line + 1, name + " (" + std::to_string(size.width) + " x " +
                                       std::to_string(size.height) +
                                       ") does not fit in the work area from here");
            }
            for (const cell& c : cells_) {
                int cx1 = left + c.x, cy1 = top + c.line * line_height;
                if (cx1 + cell_width - 1 < x1 || cx1 > x2 || cy1 + line_height - 1 < y1 || cy1 > y2)
                    continue;
                out_->push_back(
                    {page_ + 1, c.line + 1, "text over " + name + ", which needs blanks here"});
                break;
            }
        }
    }

    std::vector<layout_problem>* out_;
    int page_ = 0, line_ = 0, x_ = 0;
    bool highlight_ = false;
    int long_line_reported_ = -1, below_reported_ = -1;
    std::vector<cell> cells_;
    std::vector<picture_place> pictures_;
};

} // namespace

std::vector<layout_problem> check_text_layout(std::string_view text) {
    std::vector<layout_problem> problems;
    if (text.empty()) {
        problems.push_back({0, 0, "the text is empty"});
        return problems;
    }
    page_checker pages(&problems);
    // The viewer stops before the last byte, but counts a page break there as a page.
    const size_t drawn = text.size() - 1;
    for (size_t i = 0; i < drawn; ++i) {
        if (static_cast<uint8_t>(text[i]) == byte_page_break) {
            pages.finish(true);
            continue;
        }
        pages.feed(text, &i);
    }
    pages.finish(false);
    int count = pages.pages();
    if (static_cast<uint8_t>(text[drawn]) == byte_page_break) ++count;
    if (count > max_pages)
        problems.push_back(
            {0, 0,
             "the text has " + std::to_string(count) + " pages; the reader counts at most 50"});
    return problems;
}
