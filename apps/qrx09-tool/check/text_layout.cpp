/*
 * Replays a text step by step through text_walk and reports where its layout does not fit the
 * reader's page. The steps go to page_checker, which keeps the state of the current page: the
 * highlight, the cells that hold text and the pictures placed so far. A page break, and at last
 * the end of the text, calls finish, which judges what only the whole page can show and then
 * clears the page's state, while the highlight carries over. Pages and lines count from 0 inside
 * the checker and from 1 in the problems.
 */
#include "check/text_layout.h"

#include "content/content_file.h"
#include "content/text_walk.h"
#include "platform/screen_geometry.h"

#include <cstdint>

namespace {

// The viewer's pen at the start of a page, and the work area's last column and row.
constexpr int left = work_area.x1, top = work_area.y1;
constexpr int right_limit = work_area.x2, bottom_limit = work_area.y2;
constexpr int max_pages = 50;

// x is in pixels from the left edge of the work area and line in text lines from 0; check_pictures
// turns both into screen coordinates. The same holds for picture_place.
struct cell {
    int x, line;
};

struct picture_place {
    int number, x, line;
};

class page_checker {
  public:
    explicit page_checker(std::vector<layout_problem>* out) : out_(out) {}

    void feed(const text_step& step) {
        line_ = step.line;
        switch (step.kind) {
        case text_step_kind::line_end:
            // Tested for equality, so line feeds further down the page do not repeat the report.
            if (step.line + 1 == page_lines + 1) report(0, "more than 24 line feeds on the page");
            break;
        case text_step_kind::highlight_on:
            if (highlight_) report(line_ + 1, "highlight on while the highlight is already on");
            highlight_ = true;
            break;
        case text_step_kind::highlight_off:
            if (!highlight_) report(line_ + 1, "highlight off without a highlight on");
            // Switching off also forgets that an open highlight was reported, so the next stretch
            // left open is reported anew.
            highlight_ = open_reported_ = false;
            break;
        case text_step_kind::picture:
            picture(step);
            break;
        case text_step_kind::picture_no_digits:
            report(line_ + 1, "a picture reference without two digits: no picture is drawn and "
                              "the bytes after it show as text");
            break;
        case text_step_kind::picture_cut_off:
            report(line_ + 1, "a picture reference is cut off by the end of the text");
            break;
        case text_step_kind::glyph:
            glyph(step);
            break;
        case text_step_kind::tab:
        case text_step_kind::page_end:
        case text_step_kind::skipped:
            break;
        }
    }

    // The page break that ends this page (at_break, with the pen where it stands) or the end
    // of the text.
    void finish(bool at_break, int32_t line, int32_t column) {
        if (at_break && column != 0) report(line + 1, "page break in the middle of a line");
        // The reader goes on in the highlight over the break, so a stretch left open is
        // reported once, where it first runs over.
        if (highlight_ && !open_reported_)
            report(0, at_break ? "highlight still on at the page break"
                               : "highlight still on at the end of the text");
        // A highlight that stays on is marked as reported, so one stretch running over three page
        // breaks gives one problem, not three.
        open_reported_ = highlight_;
        // The pictures are judged before page_ moves on, because the problems take their page
        // number from it.
        check_pictures();
        ++page_;
        line_ = 0;
        // This holds a line number, which comes round again on the next page, so it is reset.
        // below_reported_ holds a page number and needs no reset.
        long_line_reported_ = -1;
        cells_.clear();
        pictures_.clear();
    }

  private:
    // page_ counts from 0 and is raised by 1 here; callers pass the line already counted from 1,
    // or 0 for the page as a whole.
    void report(int line, std::string what) { out_->push_back({page_ + 1, line, std::move(what)}); }

    void glyph(const text_step& step) {
        const int x = step.column * cell_width;
        // Blanks count towards the line's length too. Below the page and under pictures only other
        // bytes count, as the next test shows.
        if (x + cell_width > page_columns * cell_width && long_line_reported_ != line_) {
            report(line_ + 1, "the line is longer than 76 cells");
            long_line_reported_ = line_;
        }
        if (step.byte != ' ') {
            if (line_ >= page_lines && below_reported_ != page_) {
                report(line_ + 1, "text below the page's 24th line");
                below_reported_ = page_;
            }
            cells_.push_back({x, line_});
        }
    }

    void picture(const text_step& step) {
        // Numbers outside the issue are turned away here, since check_pictures uses the stored
        // ones as an index into picture_drawn_size.
        if (step.number >= picture_count) {
            report(line_ + 1, "a reference to picture " + std::to_string(step.number) +
                                  ", which the issue does not have");
            return;
        }
        if (!pictures_.empty()) report(line_ + 1, "a second picture on the page");
        // The picture is kept until the page ends, because text that comes later on the page can
        // still run over it.
        pictures_.push_back({step.number, step.column * cell_width, line_});
    }

    void check_pictures() {
        for (const picture_place& p : pictures_) {
            const picture_extent size = picture_drawn_size[p.number];
            // Both corners are inclusive: a picture 50 pixels wide at x1 = 100 has x2 = 149, and
            // x2 may equal the limit.
            int x1 = left + p.x, y1 = top + p.line * cell_height;
            int x2 = x1 + size.width - 1, y2 = y1 + size.height - 1;
            std::string name = "picture " + std::to_string(p.number);
            if (x2 > right_limit || y2 > bottom_limit) {
                report(p.line + 1, name + " (" + std::to_string(size.width) + " x " +
                                       std::to_string(size.height) +
                                       ") does not fit in the work area from here");
            }
            for (const cell& c : cells_) {
                int cx1 = left + c.x, cy1 = top + c.line * cell_height;
                // Two rectangles are apart when one ends before the other begins, across or down.
                // With x2 = 149 a cell starting at 150 is clear of the picture, one starting at
                // 149 is not.
                if (cx1 + cell_width - 1 < x1 || cx1 > x2 || cy1 + cell_height - 1 < y1 || cy1 > y2)
                    continue;
                out_->push_back(
                    {page_ + 1, c.line + 1, "text over " + name + ", which needs blanks here"});
                // The first cell that overlaps, in text order, stands for the rest, so a picture
                // gives at most one such problem.
                break;
            }
        }
    }

    std::vector<layout_problem>* out_;
    int page_ = 0, line_ = 0;
    bool highlight_ = false, open_reported_ = false;
    // -1 equals no line and no page, so the first case is reported.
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
    text_walk walk = text_walk::of_text(text);
    text_step step;
    while (walk.next(&step)) {
        if (step.kind == text_step_kind::page_end)
            pages.finish(true, step.line, step.column);
        else
            pages.feed(step);
    }
    // The end of the text closes the last page. Without a break there, the pen may stand in the
    // middle of a line.
    pages.finish(false, walk.line(), walk.column());
    const int32_t count = walk.page_total();
    // 50 pages pass and 51 are reported. The message spells the limit out, so it has to change
    // together with max_pages.
    if (count > max_pages)
        problems.push_back(
            {0, 0,
             "the text has " + std::to_string(count) + " pages; the reader counts at most 50"});
    return problems;
}
