// A text as UTF-8: the characters the viewer draws, as the export writes them and as
// `qrx09-tool text` shows a saved file.
#include "content/text_utf8.h"

#include <gtest/gtest.h>

namespace {

// One conversion with the default options. The label also becomes part of the test's name, so it
// must stay unique after its punctuation is replaced.
struct text_case {
    const char* what;
    // Literals are split after an escape such as \xEF when a hex digit like B follows, since the
    // escape would otherwise swallow it. Text with a zero byte inside needs an explicit length, as
    // in the tab case, where it is 6.
    std::string bytes;
    // The expected output ends with a line feed even when the input is empty.
    std::string utf8;
};

class text_utf8_cases : public testing::TestWithParam<text_case> {};

TEST_P(text_utf8_cases, as_the_viewer_draws_it) {
    // The default options leave out the last byte and show neither highlights nor picture
    // references.
    EXPECT_EQ(text_to_utf8(GetParam().bytes), GetParam().utf8);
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
        text_case{"reference without digits before a page break",
                  "a\xF9\r\n\xEF"
                  "b\r\nx",
                  "a\n\fb\n"},
        text_case{"page break as the last byte", "a\r\n\xEF", "a\n\f\n"},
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
        // GoogleTest accepts only letters, digits and underscores here, so "line ends" becomes
        // line_ends. The cast keeps isalnum defined for negative char values.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
        return name;
    });

// The saved option decides whether the last byte counts as text: the bytes a, 0xF9, 0 give "a" by
// default but "a0" for a saved file. The marked option puts asterisks around highlights and names
// pictures, so 0xF9 followed by 06 becomes [picture 6], while number 42, which is no picture,
// leaves nothing.
TEST(text_to_utf8, saved_files_and_the_marked_form) {
    const struct {
        const char* what;
        std::string bytes;
        bool saved, marked;
        std::string utf8;
    } cases[] = {
        {"a saved file's last byte is drawn", "Bek\x94sz\x94nt\x93\r\n\x96r", true, false,
         "Beköszöntő\nűr\n"},
        {"a saved file's reference whose digit was left out shows what follows",
         "a\xF9"
         "0",
         true, false, "a0\n"},
        {"a saved file's page break at its end", "a\r\n\xEF", true, false, "a\n\f\n"},
        {"highlights and pictures marked",
         "\xF4ki\xF5 \xF9"
         "06x\r\n.",
         false, true, "*ki* [picture 6]x\n"},
        {"a highlight over a page break, one that is already on, no picture 42",
         "\xF4"
         "a\xF4\xEF"
         "b\xF5\xF9"
         "42c.",
         false, true, "*a\fb*c\n"},
        {"a highlight still on at the end is closed",
         "\xF4"
         "a\r\n.",
         false, true, "*a\n*\n"},
        {"a reference without digits is no picture", "\xF9Zx", true, true, "Zx\n"},
    };
    for (const auto& c : cases) {
        // Fresh options for each case keep one case's flags from reaching the next.
        text_utf8_options options;
        options.saved = c.saved;
        options.marked = c.marked;
        // EXPECT rather than ASSERT lets the remaining cases run after a mismatch, and the label
        // tells which one failed.
        EXPECT_EQ(text_to_utf8(c.bytes, options), c.utf8) << c.what;
    }
}

} // namespace
