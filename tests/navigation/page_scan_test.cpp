#include "navigation/page_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A text on the heap with exactly the room for the zero byte the viewer stores behind it, so
// the address sanitizer sees any read outside.
struct text_bytes {
    std::vector<uint8_t> bytes;
    explicit text_bytes(const std::string& b) : bytes(b.begin(), b.end()) { bytes.push_back(0); }
    const uint8_t* data() const { return bytes.data(); }
    uint16_t length() const { return static_cast<uint16_t>(bytes.size() - 1); }
};

TEST(PageScan, CountsEveryBreakOfTheTextIncludingTheLastByte) {
    struct {
        std::string text;
        uint32_t pages;
    } cases[] = {{"", 1},
                 {"abc", 1},
                 {"a\xEF"
                  "b",
                  2},
                 {"a\xEF", 2},
                 {"\xEF\xEF\xEF", 4}};
    for (const auto& c : cases) {
        text_bytes t(c.text);
        EXPECT_EQ(page_count(t.data(), t.length()), c.pages) << c.text;
    }
    // 50793 bytes (the longest text) with 200 breaks: no 16-bit counter overflows.
    std::string long_text(50793, 'x');
    for (int i = 0; i < 200; ++i) long_text[100 + 250 * i] = '\xEF';
    text_bytes t(long_text);
    EXPECT_EQ(page_count(t.data(), t.length()), 201u);
}

TEST(PageScan, FindsThePageStartsFromTheTextPosition) {
    // Pages start at 0, 6 and 12; the last byte '!' belongs to the last page.
    text_bytes t("page0\xEFpage1\xEFpage2!");
    // After page 1 is drawn the position is 12, after page 2 it is the length (18).
    EXPECT_EQ(previous_page_start(t.data(), t.length(), 12), 0u);
    EXPECT_EQ(previous_page_start(t.data(), t.length(), 18), 6u);
    EXPECT_EQ(last_page_start(t.data(), t.length()), 12u);
    EXPECT_EQ(shown_page_start(t.data(), t.length(), 6), 0u);
    EXPECT_EQ(shown_page_start(t.data(), t.length(), 12), 6u);
    EXPECT_EQ(shown_page_start(t.data(), t.length(), 18), 12u);
}

TEST(PageScan, ShortPagesAndPositionsNearTheStartStayInsideTheText) {
    // The shown-page scan starts five bytes back, so a page shorter than that is found as the
    // page before it; every scan stops at index 0.
    text_bytes t("ab\xEF"
                 "cd\xEF"
                 "efgh");
    EXPECT_EQ(shown_page_start(t.data(), t.length(), 6), 0u);
    EXPECT_EQ(shown_page_start(t.data(), t.length(), 3), 0u);
    EXPECT_EQ(previous_page_start(t.data(), t.length(), 1), 0u);
    EXPECT_EQ(previous_page_start(t.data(), t.length(), 0), 0u);
    // A position past the length (a break as the last byte) is clamped into the text.
    text_bytes b("ab\xEF");
    EXPECT_EQ(previous_page_start(b.data(), b.length(), 4), 0u);
    EXPECT_EQ(shown_page_start(b.data(), b.length(), 40), 3u);
    text_bytes empty("");
    EXPECT_EQ(last_page_start(empty.data(), empty.length()), 0u);
}

} // namespace
