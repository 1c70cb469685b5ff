/*
 * Compares the help page on a simulated screen, pixel by pixel, with tables of the text it should
 * show. The fixture resets the shared run state, fills the screen with one colour and resets the
 * mouse. Input has to be in place before show_help is called, since the page waits until a key or
 * click ends it. The expected text is laid out in 22 lines of 75 cells and turned into pixels
 * through font_8x16.
 */
#include "content/markup_bytes.h"
#include "driver/startup.h"
#include "platform/headless/headless.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "screen/font_8x16.h"
#include "screen/graphics_kit.h"
#include "screen/help_page.h"
#include "support/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Differs from 0, 1 and 2, the colours expected on the page, so an untouched pixel cannot be taken
// for a drawn or cleared one.
constexpr int backdrop = 9;

struct HelpPage : ::testing::Test {
    void SetUp() override {
        reset_run_state();
        set_mode_640x480();
        fill_box(1, backdrop, 0, 0, screen_width - 1, screen_height - 1);
        mouse_present = mouse_reset(nullptr);
    }
    void TearDown() override { reset_run_state(); }
};

TEST_F(HelpPage, TextIsTwentyOneLinesOfSeventyFiveCellsThenZeroAndSpace) {
    int line = 0, cells = 0;
    // The last two bytes are not part of the lines, and the highlight bytes take no cell, so
    // neither are counted.
    for (int i = 0; i < help_text_size - 2; ++i) {
        uint8_t b = help_text[i];
        if (b == byte_line_feed) {
            EXPECT_EQ(cells, 75) << "line " << line;
            ++line, cells = 0;
        } else if (b != byte_highlight_on && b != byte_highlight_off) {
            ++cells;
        }
    }
    EXPECT_EQ(line, 21);
    EXPECT_EQ(help_text[help_text_size - 2], 0);
    EXPECT_EQ(help_text[help_text_size - 1], ' ');
}

TEST_F(HelpPage, LabelsInYellowTextInGreyBlueInsideItsBox) {
    struct piece {
        int line, column;
        const char* utf8;
    };
    const piece labels[] = {
        {1, 29, "Az újság kezelése:"},
        {3, 0, "Menüben:"},
        {4, 3, "->:"},
        {5, 3, "<-:"},
        {6, 3, "NYÍL FEL:"},
        {7, 3, "NYÍL LE:"},
        {8, 3, "Page up/Page down:"},
        {9, 3, "Home/End:"},
        {10, 3, "ESC:"},
        {11, 3, "ENTER:"},
        {13, 0, "Cikkben:"},
        {14, 3, "->, NYÍL UP:"},
        {15, 3, "<-, NYÍL DOWN:"},
        {16, 3, "Home/End:"},
        {17, 3, "ESC:"},
    };
    const piece texts[] = {
        {4, 22, "ugrás a két hasáb között, és lapozás jobbra"},
        {5, 22, "ugrás a két hasáb között, és lapozás balra"},
        {6, 22, "A kijelölés eggyel följebb"},
        {7, 22, "A kijelölés eggyel lejjebb"},
        {8, 22, "Lapozás a menüben"},
        {9, 22, "Ugrás a menü elejére/végére"},
        {10, 22, "Kilépés a menüből (a főmenüben pedig a programból)"},
        {11, 22, "Az aktuális menüpont kiválasztása"},
        {14, 18, "Cikkben: lapozás jobbra"},
        {15, 18, "Cikkben: lapozás balra"},
        {16, 18, "Ugrás a cikk elejére/végére ugrás"},
        {17, 18, "Kilépés a cikkből"},
    };
    // What each cell of the 22 lines should show, and in which colour.
    std::string cell_text[22];
    std::vector<int> cell_colour[22];
    for (int l = 0; l < 22; ++l) {
        cell_text[l] = std::string(75, ' ');
        cell_colour[l] = std::vector<int>(75, 1);
    }
    // The converted text has one byte per cell, so an accented letter, two bytes or more in UTF-8,
    // fills one cell and the line stays 75 long.
    auto place = [&](const piece& p, int colour) {
        std::string bytes;
        ASSERT_TRUE(code_page_from_utf8(p.utf8, &bytes));
        cell_text[p.line].replace(p.column, bytes.size(), bytes);
        for (size_t i = 0; i < bytes.size(); ++i) cell_colour[p.line][p.column + i] = colour;
    };
    for (const piece& p : labels) place(p, 2);
    for (const piece& p : texts) place(p, 1);

    load("key Esc\n");
    show_help();
    EXPECT_TRUE(headless::script_used_up());

    for (int l = 0; l < 22; ++l)
        for (int c = 0; c < 75; ++c) {
            // Unsigned, because the code is an index into the font and accented letters may lie
            // above 127.
            auto code = static_cast<uint8_t>(cell_text[l][c]);
            int x = 15 + 8 * c, y = 43 + 16 * l;
            for (int r = 0; r < 16; ++r)
                for (int k = 0; k < 8; ++k) {
                    // A glyph is 16 bytes, one per pixel row, with the leftmost pixel in the top
                    // bit.
                    bool ink = font_8x16[code * 16 + r] & (0x80 >> k);
                    ASSERT_EQ(headless::pixel(x + k, y + r), ink ? cell_colour[l][c] : 0)
                        << "line " << l << " column " << c;
                }
        }
    // The rest of the work area is cleared, and nothing outside it is touched.
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
            // 75 cells of 8 pixels from x = 15 end at 614, and 22 lines of 16 from y = 43 end at
            // 394.
            bool in_text = x >= 15 && x <= 614 && y >= 43 && y <= 394;
            bool in_work_area = x >= 15 && x <= 623 && y >= 40 && y <= 438;
            if (!in_text) {
                ASSERT_EQ(headless::pixel(x, y), in_work_area ? 0 : backdrop) << x << "," << y;
            }
        }
}

TEST_F(HelpPage, AnyInputOnlyEndsThePage) {
    for (const char* input :
         {"key Esc\n", "key F10\n", "key F1\n", "click 570 455\n", "click 300 200 right\n"}) {
        // The framework calls SetUp once per test. Calling it again gives each input a fresh
        // screen, so ink left by the round before cannot satisfy the check below.
        SetUp();
        load(input);
        show_help();
        EXPECT_TRUE(headless::script_used_up()) << input;
        // The page stays on the screen: ink of the heading's "A".
        EXPECT_EQ(headless::pixel(15 + 8 * 29, 59 + 8), 2) << input;
    }
}

TEST_F(HelpPage, WithoutAMouseItWaitsForAKey) {
    // Set after the fixture's mouse reset, which would otherwise overwrite it.
    mouse_present = 0;
    headless::push_key('x');
    show_help();
    EXPECT_TRUE(headless::script_used_up());
    EXPECT_EQ(headless::pixel(15 + 8 * 29, 59 + 8), 2);
    // With nothing to read, the page waits: the end of input is the only way out.
    EXPECT_THROW(show_help(), close_requested);
}

} // namespace
