// `check` and the export against the reader: for each text, the pages the viewer shows on the
// headless machine (its counter, and which lines carry ink in which colour) are the pages and
// lines that the export lays out and writes and that the check reports on; the expected pages
// and problems are written out by hand.
#include "check/text_layout.h"
#include "content/text_utf8.h"
#include "export/text_pages.h"
#include "navigation/article_viewer.h"
#include "screen/screen_layout.h"
#include "support/files.h"
#include "support/screen_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every line that starts on the screen, below the work area too.
constexpr int lines_on_screen = (screen_height - work_area.y1 + cell_height - 1) / cell_height;
constexpr int right = screen_width - 1, bottom = screen_height - 1;

struct shown_page {
    std::vector<bool> ink, highlighted; // per line: text pixels, and of the highlight colour
    bool ink_right_of_work_area = false;
};

struct shown_text {
    int total = 0; // as the page counter shows it
    std::vector<shown_page> pages;
};

int counter_total(const uint8_t* frame) {
    for (int n = 99; n >= 1; --n)
        if (text_shown(std::to_string(n), counter_total_x, counter_digits_y, 3, frame)) return n;
    return 0;
}

// Views the text, dumping every page while turning forward once more than it has pages.
shown_text view_on_headless(const std::string& text, int expected_pages) {
    scoped_directory dir;
    std::string script = "dump 1.raw\n";
    for (int k = 2; k <= expected_pages + 1; ++k)
        script += "key Right\ndump " + std::to_string(k) + ".raw\n";
    std::vector<uint8_t> buffer(text.begin(), text.end());
    buffer.push_back(0);
    fresh_screen(false);
    load(script);
    run_screen([&] {
        view_article(buffer.data(), static_cast<uint16_t>(text.size()), work_area.x1, work_area.y1);
    });
    shown_text shown;
    std::string previous;
    for (int k = 1; k <= expected_pages + 1; ++k) {
        std::string dump = read_file(std::to_string(k) + ".raw");
        if (dump.size() < screen_pixels) break;
        auto frame = reinterpret_cast<const uint8_t*>(dump.data());
        if (k == 1) shown.total = counter_total(frame);
        if (dump == previous) break; // Right on the last page changes nothing
        previous = dump;
        shown_page page;
        for (int l = 0; l < lines_on_screen; ++l) {
            const int y = work_area.y1 + cell_height * l, y2 = y + cell_height - 1;
            const int highlighted = count_colour(0, y, right, y2, colour_highlight, frame);
            page.ink.push_back(count_colour(0, y, right, y2, colour_text, frame) + highlighted > 0);
            page.highlighted.push_back(highlighted > 0);
        }
        // The 77th cell of a line starts on the work area's last column.
        page.ink_right_of_work_area =
            count_colour(work_area.x2, work_area.y1, right, bottom, colour_text, frame) > 0;
        shown.pages.push_back(page);
    }
    return shown;
}

bool has_problem(const std::vector<layout_problem>& problems, int page, const char* words) {
    return std::any_of(problems.begin(), problems.end(), [&](const layout_problem& p) {
        return p.page == page && p.what.find(words) != std::string::npos;
    });
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct expected_problem {
    int page, line;
    const char* words;
};

TEST(TextToolsAgreeWithTheReader, PagesLinesAndProblems) {
    const struct {
        const char* what;
        std::string text;
        int pages;
        std::vector<expected_problem> problems;
    } cases[] = {
        {"CR LF and bare LF", "egy\r\nkett\x93\nh\xA0rom\r\n.", 1, {}},
        {"0xF9 and a non-digit before a page break",
         repeat("sor\r\n", 20) + "\xF9\xEF" + repeat("lap\r\n", 10) + ".",
         2,
         {{1, 21, "without two digits"}}},
        {"non-digits after 0xF9 show as text", "ab\xF9XY\r\n.", 1, {{1, 1, "without two digits"}}},
        {"0xF9 as the last byte", "abc\r\n\xF9", 1, {}},
        {"0xF9 with one digit at the end",
         "abc\r\n\xF9"
         "0",
         1,
         {{1, 2, "cut off by the end"}}},
        {"a highlight across a page break",
         "\xF4"
         "a\r\n\xEF"
         "b\xF5\r\n.",
         2,
         {{1, 0, "highlight still on at the page break"}}},
        {"a 25th line",
         repeat("x\r\n", 24) + "y\r\n.",
         1,
         {{1, 25, "below the page's 24th line"}, {1, 0, "more than 24 line feeds"}}},
        {"a line of 77 cells", std::string(77, 'x') + "\r\n.", 1, {{1, 1, "longer than 76"}}},
        {"50 pages", repeat("lap\r\n\xEF", 49) + "v\x82ge\r\n.", 50, {}},
        {"51 pages", repeat("lap\r\n\xEF", 50) + "v\x82ge\r\n.", 51, {{0, 0, "51 pages"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const shown_text shown = view_on_headless(c.text, c.pages);
        const std::vector<text_page> laid_out = lay_out_text(c.text);
        const std::string utf8 = text_to_utf8(c.text);
        const std::vector<layout_problem> problems = check_text_layout(c.text);

        // Pages: the counter, the pages Right reaches, the export's pages and form feeds.
        EXPECT_EQ(shown.total, c.pages);
        ASSERT_EQ(static_cast<int>(shown.pages.size()), c.pages);
        ASSERT_EQ(static_cast<int>(laid_out.size()), c.pages);
        EXPECT_EQ(std::count(utf8.begin(), utf8.end(), '\f') + 1, c.pages);
        EXPECT_EQ(has_problem(problems, 0, "pages;"), shown.total > 50);

        // Problems: exactly the expected ones.
        ASSERT_EQ(problems.size(), c.problems.size());
        for (size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].page, c.problems[i].page) << problems[i].what;
            EXPECT_EQ(problems[i].line, c.problems[i].line) << problems[i].what;
            EXPECT_NE(problems[i].what.find(c.problems[i].words), std::string::npos)
                << problems[i].what;
        }

        // Lines: where the reader draws ink (and in which colour) the export has the cells,
        // and what the check calls too low or too long is what the reader draws there.
        for (int p = 0; p < c.pages; ++p) {
            const shown_page& page = shown.pages[p];
            bool ink_below = false;
            for (int l = 0; l < lines_on_screen; ++l) {
                bool cells = false, highlighted = false;
                if (l < static_cast<int>(laid_out[p].lines.size()))
                    for (const text_cell& cell : laid_out[p].lines[l])
                        if (cell.character != U' ') {
                            cells = true;
                            highlighted = highlighted || cell.highlight;
                        }
                EXPECT_EQ(page.ink[l], cells) << "page " << p + 1 << " line " << l + 1;
                EXPECT_EQ(page.highlighted[l], highlighted)
                    << "page " << p + 1 << " line " << l + 1;
                ink_below = ink_below || (l >= 24 && page.ink[l]);
            }
            EXPECT_EQ(has_problem(problems, p + 1, "below the page's 24th line"), ink_below);
            EXPECT_EQ(has_problem(problems, p + 1, "longer than 76"), page.ink_right_of_work_area);
        }
    }
}

} // namespace
