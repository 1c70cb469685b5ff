#include "platform/headless/script.h"

#include <gtest/gtest.h>

using headless::parse_script;
using headless::script_line;

TEST(Script, KeysAsTheConsoleDeliversThem) {
    std::vector<script_line> lines;
    std::string error;
    ASSERT_TRUE(parse_script("# keys\n\nkey s\nkey S\nkey ;\nkey Enter\nkey F1\nkey F12\n"
                             "key Right\nkey Space\n",
                             &lines, &error))
        << error;
    ASSERT_EQ(lines.size(), 8u);
    struct expected {
        int length, first, second;
    } want[] = {{1, 's', 0}, {1, 'S', 0}, {1, ';', 0}, {1, 13, 0},
                {2, 0, 59},  {2, 0, 134}, {2, 0, 77},  {1, 32, 0}};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(lines[i].key_length, want[i].length) << i;
        EXPECT_EQ(lines[i].key_bytes[0], want[i].first) << i;
        if (want[i].length == 2) {
            EXPECT_EQ(lines[i].key_bytes[1], want[i].second) << i;
        }
    }
    EXPECT_EQ(lines[0].line_number, 3);
}

TEST(Script, ClickBecomesMoveDownUp) {
    std::vector<script_line> lines;
    std::string error;
    ASSERT_TRUE(
        parse_script("click 100 200\nclick 5 6 right\r\nshot a.png\ndump b.raw\n", &lines, &error));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].kind, script_line::move);
    EXPECT_EQ(lines[1].kind, script_line::down);
    EXPECT_EQ(lines[2].kind, script_line::up);
    EXPECT_EQ(lines[1].button, 0);
    EXPECT_EQ(lines[4].button, 1);
    EXPECT_EQ(lines[3].x, 5);
    EXPECT_EQ(lines[6].path, "a.png");
    EXPECT_EQ(lines[7].kind, script_line::dump);
}

TEST(Script, BadLinesNameTheirNumber) {
    const char* bad[] = {"key",          "key Foo",     "key ab",      "move 1", "move a 2",
                         "click 1 2 up", "down middle", "up",          "shot",   "jump 1 2",
                         "move 1 2 3",   "key s t",     "move 99999 1"};
    for (const char* line : bad) {
        std::vector<script_line> lines;
        std::string error;
        std::string text = std::string("key s\n# fine\n") + line + "\n";
        EXPECT_FALSE(parse_script(text, &lines, &error)) << line;
        EXPECT_EQ(error.rfind("line 3:", 0), 0u) << error;
    }
}

// A byte that belongs on no line makes the line bad wherever it stands, so a NUL never ends a
// number or a word early.
TEST(Script, AControlByteAnywhereMakesTheLineBad) {
    const std::string bad[] = {
        std::string("click 12\0zz 630", 16),
        std::string("move 1\0 2", 10),
        std::string("key s\0", 7),
        std::string("shot a\0b.png", 13),
        std::string("# note \0", 9),
        "key\x01s",
        "move 1 2\x7F",
        "down\vleft",
        "up\fright",
        "key\x1B",
    };
    for (const std::string& line : bad) {
        std::vector<script_line> lines;
        std::string error;
        std::string text = "key s\n\n" + line + "\nkey t\n";
        EXPECT_FALSE(parse_script(text, &lines, &error)) << testing::PrintToString(line);
        EXPECT_EQ(error.rfind("line 3: control byte", 0), 0u) << error;
        EXPECT_EQ(error.find('\0'), std::string::npos);
    }
    // A tab between words and a CR before the line feed still belong there.
    std::vector<script_line> lines;
    std::string error;
    EXPECT_TRUE(parse_script("click\t12 630\r\nkey s\r\n", &lines, &error)) << error;
    EXPECT_EQ(lines.size(), 4u);
}
