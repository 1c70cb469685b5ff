/*
 * Checks the exit screen's bytes against its layout: 1575 bytes of text in 22 lines, each ended by
 * a line feed, then 20 zero bytes. The text is first cut into lines, and the later checks look up
 * words in them by line number, counted from 1.
 */
#include "driver/exit_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(ExitScreen, HasItsMeasuresCharactersAndWords) {
    const std::string all(exit_screen, exit_screen + exit_screen_size);
    ASSERT_EQ(all.substr(1575), std::string(20, '\0'));
    std::vector<std::string> lines;
    for (size_t at = 0; at < 1575;) {
        size_t end = all.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 22u);
    for (const std::string& line : lines) {
        EXPECT_GE(line.size(), 67u) << line;
        EXPECT_LE(line.size(), 75u) << line;
        for (unsigned char c : line)
            EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == 0xCD || c == 0xA0 || c == 0x82) << line;
    }
    EXPECT_EQ(std::count(all.begin(), all.end(), '\xCD'), 11);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\xA0'), 2);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\x82'), 1);

    const std::pair<int, const char*> words[] = {
        {2, "VALTORIN"},
        {3, "was"},
        {3, "The BEST Diskmagazine"},
        {4, "presented"},
        {5, "by  the"},
        {7, "TAVERO"},
        {15, "Viszontl\xA0t\xA0sra!"},
        {17, "1996."},
        {17, "Good bye!"},
        {18, "augusztus 26."},
        {20, "I. \x82vfolyam"},
        {22, "TAVERO"},
    };
    for (auto [line, word] : words)
        EXPECT_NE(lines[line - 1].find(word), std::string::npos) << line << ": " << word;
    // Words at the left stand before the figure; those on the right after it.
    EXPECT_LT(lines[1].find("VALTORIN"), 3u);
    EXPECT_GT(lines[2].find("The BEST"), lines[2].find('|', 5));
    // The last bar marks the figure's right edge. Without a bar rfind gives npos, the largest
    // value, which fails this check even though the next one would pass.
    EXPECT_GT(lines[16].find("Good bye!"), lines[16].rfind('|'));
    EXPECT_LT(lines[16].find("1996."), lines[16].rfind('|'));
}
