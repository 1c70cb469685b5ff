// The text export: bytes of a text as the viewer draws them, turned into UTF-8.
#include "export/text_pages.h"

#include <gtest/gtest.h>

namespace {

struct text_case {
    const char* what;
    std::string bytes;
    std::string utf8;
};

class text_utf8_cases : public testing::TestWithParam<text_case> {};

TEST_P(text_utf8_cases, as_the_viewer_draws_it) {
    EXPECT_EQ(text_utf8(lay_out_text(GetParam().bytes)), GetParam().utf8);
}

// Each text ends with one byte the viewer never draws ("x" here).
INSTANTIATE_TEST_SUITE_P(
    texts, text_utf8_cases,
    testing::Values(
        text_case{"line ends", "A\r\nB\nC\rD\r\nx", "A\nB\nCD\n"},
        text_case{"code page", "Bek\x94sz\x94nt\x93 \x8F\xA7\x9D\xC9\xCDx", "Beköszöntő ÁŐ§╔═\n"},
        text_case{"page break where it stood",
                  "A\r\n\xEF"
                  "B\r\nx",
                  "A\n\fB\n"},
        text_case{"page break mid-line",
                  "A\xEF"
                  "Bx",
                  "A\fB\n"},
        text_case{"highlight and 0x1A dropped", "a\xF4hi\xF5 b\x1Ax", "ahi b\n"},
        text_case{"picture reference",
                  "ab\xF9"
                  "07cd\r\nx",
                  "abcd\n"},
        text_case{"reference to no picture stepped over",
                  "a\xF9"
                  "42bx",
                  "ab\n"},
        text_case{"reference without digits", "a\xF9Zbx", "aZb\n"},
        text_case{"reference cut by the end",
                  "a\xF9"
                  "0",
                  "a\n"},
        text_case{"reference whose second digit is the last byte",
                  "a\xF9"
                  "07",
                  "a\n"},
        text_case{"trailing blanks and empty lines", "a  \r\n  b \r\n\r\n\r\nx", "a\n  b\n"},
        text_case{"blanks before a page break", "a \xEF b x", "a\f b\n"},
        text_case{"tab as three cells, zero as a blank", std::string("a\tb\0cx", 6), "a   b c\n"},
        text_case{"control bytes as their symbols", "\x01\x7F\xEEx", "☺⌂ε\n"},
        text_case{"one byte: nothing drawn", "x", "\n"}, text_case{"empty", "", "\n"}),
    [](const testing::TestParamInfo<text_case>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
        return name;
    });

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
