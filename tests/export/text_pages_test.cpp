// The export's layout of a text: pages of cells with their highlights and picture places.
#include "export/text_pages.h"

#include <gtest/gtest.h>

namespace {

TEST(text_pages, pages_and_picture_places_follow_the_viewer) {
    // A picture after two blanks on the second line; a break as the last byte adds a page.
    std::vector<text_page> pages = lay_out_text("one\r\n  \xF9"
                                                "06two\r\n\xEF"
                                                "three\xEF");
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages[0].pictures.size(), 1u);
    EXPECT_EQ(pages[0].pictures[0].number, 6);
    EXPECT_EQ(pages[0].pictures[0].column, 2);
    EXPECT_EQ(pages[0].pictures[0].line, 1);
    EXPECT_EQ(line_utf8(pages[0].lines[1]), "  two");
    EXPECT_EQ(line_utf8(pages[1].lines[0]), "three");
    EXPECT_TRUE(pages[2].pictures.empty());
}

TEST(text_pages, highlight_runs_over_lines_and_stays_per_cell) {
    std::vector<text_page> pages = lay_out_text("a\xF4"
                                                "b\r\nc\xF5"
                                                "dx");
    const auto& l = pages[0].lines;
    EXPECT_FALSE(l[0][0].highlight);
    EXPECT_TRUE(l[0][1].highlight);
    EXPECT_TRUE(l[1][0].highlight);
    EXPECT_FALSE(l[1][1].highlight);
}

} // namespace
