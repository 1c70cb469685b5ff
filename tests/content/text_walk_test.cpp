// The text walk: each step as the reader reads it, written out by hand for each case.
#include "content/text_walk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The steps as words: a glyph as its byte (a blank as _, * in front when highlighted) with the
// pen's column and line, a picture with its number and pen, the rest by name.
std::string steps_of(text_walk walk) {
    std::string out;
    text_step s;
    // The walk is taken by value, so these calls advance a copy and the caller's own walk stays
    // where it was. An empty text gives no step and so an empty string.
    while (walk.next(&s)) {
        if (!out.empty()) out += ' ';
        // The pen is the one reported with the step, so a glyph or picture shows where it is
        // drawn, not where the pen goes next.
        const std::string pen = "@" + std::to_string(s.column) + "," + std::to_string(s.line);
        switch (s.kind) {
        case text_step_kind::glyph:
            out +=
                (s.highlight ? "*" : "") + std::string(1, s.byte == ' ' ? '_' : char(s.byte)) + pen;
            break;
        case text_step_kind::picture:
            out += "pic" + std::to_string(s.number) + pen;
            break;
        case text_step_kind::tab:
            out += "tab";
            break;
        case text_step_kind::line_end:
            out += "lf";
            break;
        case text_step_kind::page_end:
            out += "page";
            break;
        case text_step_kind::picture_no_digits:
            out += "pic?";
            break;
        case text_step_kind::picture_cut_off:
            out += "pic|";
            break;
        case text_step_kind::highlight_on:
            out += "hi+";
            break;
        case text_step_kind::highlight_off:
            out += "hi-";
            break;
        case text_step_kind::skipped:
            out += "skip";
            break;
        }
    }
    return out;
}

TEST(TextWalk, StepsInTheReadersOrder) {
    // Literals are split after a byte such as \xF9 when a hex digit follows, since the compiler
    // would otherwise read that digit as part of the escape. In the first case both CR LF and a
    // bare LF move down one line, CR alone is a skip, and the tab takes the pen from column 1 to
    // column 4. The closing full stop in most texts is the last byte, which of_text does not draw.
    const struct {
        const char* what;
        std::string text;
        const char* steps;
    } cases[] = {
        {"CR LF, bare LF, a tab; the last byte undrawn", "A\r\nB\nC\tD.",
         "A@0,0 skip lf B@0,1 lf C@0,2 tab D@4,2"},
        {"a picture takes no room",
         "  \xF9"
         "06x.",
         "_@0,0 _@1,0 pic6@2,0 x@2,0"},
        {"a number the table lacks is still stepped over",
         "\xF9"
         "42x.",
         "pic42@0,0 x@0,0"},
        {"no digits: only 0xF9 is stepped over, a break after it ends the page",
         "a\xF9\xEF"
         "b.",
         "a@0,0 pic? page b@0,0"},
        {"no digits: the bytes after it are glyphs", "\xF9Z1\r\n.", "pic? Z@0,0 1@1,0 skip lf"},
        {"the second digit may be the undrawn last byte",
         "a\xF9"
         "07",
         "a@0,0 pic7@1,0"},
        {"digits cut off by the end of the text",
         "a\xF9"
         "0",
         "a@0,0 pic|"},
        {"0xF9 as the last byte is never read", "ab\xF9", "a@0,0 b@1,0"},
        {"a highlight runs over a page break",
         "\xF4"
         "a\xEF"
         "b\xF5"
         "c.",
         "hi+ *a@0,0 page *b@0,0 hi- c@1,0"},
        {"0x1A skipped, 0xEE and control bytes are glyphs", "\x1A\xEE\x01.",
         "skip \xEE@0,0 \x01@1,0"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(steps_of(text_walk::of_text(c.text)), c.steps) << c.what;
    // Bytes that are all drawn (a saved file): the last one too, and digits must be there.
    EXPECT_EQ(steps_of(text_walk::of_drawn("a\xF9"
                                           "0")),
              "a@0,0 pic| 0@1,0");
}

TEST(TextWalk, StartsAtAPageWithItsColourAndSaysWhereItStopped) {
    const std::string text = "one\r\n\xEF"
                             "t\xF9"
                             "05";
    // Offset 6 is just behind the page break: three letters, CR, LF and 0xEF fill bytes 0 to 5.
    // The last argument starts the walk highlighted, so the t gets its star although no 0xF4 comes
    // before it.
    text_walk walk = text_walk::of_text(reinterpret_cast<const uint8_t*>(text.data()),
                                        static_cast<uint32_t>(text.size()), 6, true);
    EXPECT_EQ(steps_of(walk), "*t@0,0 pic5@1,0");
    // steps_of used up only its copy, so this walk still stands at offset 6 and has to be run to
    // the end itself.
    walk.walk_to_end();
    EXPECT_EQ(walk.position(), text.size()); // past the digits, the last one undrawn
    EXPECT_TRUE(walk.highlight());
    // The break at byte 5 lies before the starting point and is not counted.
    EXPECT_EQ(walk.page_total(), 1);
}

// The total is one more than the breaks, so an empty text still has one page and three breaks in a
// row make four. A break in the last byte counts too, although a glyph there would not be drawn.
TEST(TextWalk, CountsThePagesAsTheReaderDoes) {
    const struct {
        std::string text;
        uint32_t pages;
    } cases[] = {
        {"", 1},
        {"abc", 1},
        {"a\xEF"
         "b",
         2},
        {"a\xEF", 2},
        {"\xEF\xEF\xEF", 4},
        {"\xF9\xEF"
         "a.",
         2}, // the break after a reference without digits
    };
    for (const auto& c : cases)
        EXPECT_EQ(text_page_total(reinterpret_cast<const uint8_t*>(c.text.data()),
                                  static_cast<uint32_t>(c.text.size())),
                  c.pages)
            << c.text;
    std::string fifty;
    // 49 breaks with text after the last one make 50 pages.
    for (int i = 0; i < 49; ++i) fifty += "lap\r\n\xEF";
    fifty += "utolsó.";
    EXPECT_EQ(text_page_total(reinterpret_cast<const uint8_t*>(fifty.data()),
                              static_cast<uint32_t>(fifty.size())),
              50u);
}

} // namespace
