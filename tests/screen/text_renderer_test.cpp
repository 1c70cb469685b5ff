/*
 * Checks the pixels that draw_text and draw_glyph leave in the headless frame. SetUp resets the
 * run state, sets the mode and floods the screen with one colour, so that drawn pixels stand out.
 * The tests then read the frame back by column extent, by glyph cell against font_8x16, or as a
 * whole copy compared with one built pixel by pixel. Loops over cases call SetUp themselves,
 * because gtest runs it once per test and not per case.
 */
#include "content/markup_bytes.h"
#include "platform/headless/headless.h"
#include "platform/run_state.h"
#include "screen/font_8x16.h"
#include "screen/graphics_kit.h"
#include "screen/text_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Differs from each ink, fill and pattern colour the tests draw with (0 to 6 and 9), so it cannot
// be mistaken for a drawn pixel.
constexpr int backdrop = 7;

struct TextRenderer : ::testing::Test {
    void SetUp() override {
        reset_run_state();
        set_mode_640x480();
        fill_box(1, backdrop, 0, 0, screen_width - 1, screen_height - 1);
    }
    // A copy, not a view: later drawing leaves it as it was, so it can stand for the state before
    // a call.
    static std::vector<uint8_t> screen() {
        return {headless::frame(), headless::frame() + screen_pixels};
    }
    // The leftmost and rightmost columns holding a pixel that is not the backdrop (-1 for none).
    static std::pair<int, int> drawn_columns() {
        int first = -1, last = -1;
        for (int y = 0; y < screen_height; ++y)
            for (int x = 0; x < screen_width; ++x)
                if (headless::pixel(x, y) != backdrop) {
                    if (first < 0 || x < first) first = x;
                    if (x > last) last = x;
                }
        return {first, last};
    }
    // Whether the cell at (x, y) shows the glyph of code: ink in colour, the rest in background.
    static ::testing::AssertionResult shows_glyph(uint8_t code, int x, int y, int colour,
                                                  int background) {
        for (int r = 0; r < 16; ++r)
            for (int k = 0; k < 8; ++k) {
                // A glyph is 16 bytes, one per row, with the top bit as the leftmost pixel: 'A'
                // (65) starts at byte 1040, and k = 7 tests bit 0x01.
                bool ink = font_8x16[code * 16 + r] & (0x80 >> k);
                int want = ink ? colour : background;
                int got = headless::pixel(x + k, y + r);
                if (got != want)
                    return ::testing::AssertionFailure()
                           << "glyph 0x" << std::hex << int(code) << std::dec << " at (" << x << ","
                           << y << "): pixel (" << x + k << "," << y + r << ") is " << got
                           << ", not " << want;
            }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(TextRenderer, WidthsCountSpacesButNotMarkers) {
    // Full blocks at the ends make a cell's extent visible; spaces are filled to show theirs.
    struct width_case {
        std::string text;
        int first, last;
    } cases[] = {
        {"\xDB", 100, 107},     {"\xDB \xDB", 100, 123},
        {"  ", 100, 115},       {"\xEE\xDB", 100, 107},
        {"\xDB\xEF", 100, 107}, {"\xDB\xEE\xEF\xDB", 100, 115},
        {"\xEE", -1, -1},       {"", -1, -1},
    };
    for (const auto& c : cases) {
        SetUp();
        // Filling spaces with 0 sets them off from the backdrop, so two spaces from 100 show as
        // 100 to 115. The returned length counts bytes, markers included: \xDB\xEE\xEF\xDB returns
        // 4 but covers two cells of 8 pixels.
        int16_t length = draw_text(c.text.c_str(), 100, 50, 1, 0, 1);
        EXPECT_EQ(length, static_cast<int16_t>(c.text.size())) << c.text;
        EXPECT_EQ(drawn_columns(), std::pair(c.first, c.last)) << c.text;
    }
}

TEST_F(TextRenderer, SpacesArePaintedOnlyWhenAskedAndGlyphBackgroundsNever) {
    draw_text("A B", 200, 100, 1, 0, 0);
    EXPECT_TRUE(shows_glyph('A', 200, 100, 1, backdrop));
    EXPECT_TRUE(shows_glyph(' ', 208, 100, 1, backdrop));
    EXPECT_TRUE(shows_glyph('B', 216, 100, 1, backdrop));

    // Only fill_spaces 1 paints; a nonzero fill colour leaves glyph backgrounds alone too.
    draw_text(" ", 300, 100, 1, 0, 2);
    EXPECT_TRUE(shows_glyph(' ', 300, 100, 1, backdrop));
    draw_text("A B", 200, 200, 1, 9, 1);
    EXPECT_TRUE(shows_glyph('A', 200, 200, 1, backdrop));
    EXPECT_TRUE(shows_glyph(' ', 208, 200, 1, 9));
    EXPECT_TRUE(shows_glyph('B', 216, 200, 1, backdrop));
}

TEST_F(TextRenderer, RedrawingOverOldText) {
    draw_text("AB", 40, 40, 1, 0, 0);
    draw_text("AB", 40, 40, 2, 0, 0);
    EXPECT_TRUE(shows_glyph('A', 40, 40, 2, backdrop));
    EXPECT_TRUE(shows_glyph('B', 48, 40, 2, backdrop));

    // Without a clear the older ink stays: "I" over "O" keeps the O's sides.
    draw_text("O", 80, 40, 1, 0, 0);
    draw_text("I", 80, 40, 2, 0, 0);
    int old_ink = 0;
    for (int r = 0; r < 16; ++r)
        for (int k = 0; k < 8; ++k) old_ink += headless::pixel(80 + k, 40 + r) == 1;
    EXPECT_GT(old_ink, 0);
}

TEST_F(TextRenderer, GlyphBackgroundPaintsTheWholeCellOrNothing) {
    fill_box(1, 5, 0, 0, 7, 15);
    draw_glyph('g', 0, 0, 3, 0);
    EXPECT_TRUE(shows_glyph('g', 0, 0, 3, 0));
    // The first glyph overwrote the whole cell, so the 5s are laid again for the transparent case
    // to show.
    fill_box(1, 5, 0, 0, 7, 15);
    draw_glyph('g', 0, 0, 3, -1);
    EXPECT_TRUE(shows_glyph('g', 0, 0, 3, 5));
}

TEST_F(TextRenderer, OnlyTheLowEightBitsOfTheCodeCount) {
    // The expected glyph is the code modulo 256: -126 + 256 = 130 = 0x82, and -191 is 0xFF41 in 16
    // bits, whose low byte 0x41 is 65.
    struct code_case {
        int16_t code;
        uint8_t glyph;
    } cases[] = {{-126, 0x82}, {-191, 65}, {0x7F41, 65}, {-1, 0xFF}, {-37, 0xDB}};
    for (const auto& c : cases) {
        // Two neighbouring cases expect glyph 65 in the same cell; without a fresh screen the
        // second would pass even if it drew nothing.
        SetUp();
        draw_glyph(c.code, 300, 300, 4, 0);
        EXPECT_TRUE(shows_glyph(c.glyph, 300, 300, 4, 0)) << c.code;
    }
}

TEST_F(TextRenderer, CellsAtTheEdgesDrawOnlyTheirPixelsOnTheScreen) {
    // Each cell against a pixel-by-pixel drawing of it, clipped at every edge, wholly off, and
    // at the ends of int16_t, where the pen's sums wrap.
    const std::pair<int16_t, int16_t> places[] = {
        {-3, 100},  {636, 100}, {100, -5},  {100, 470}, {-7, -15},      {635, 475},
        {-8, 100},  {640, 100}, {100, -16}, {100, 480}, {32767, 32767}, {-32768, -32768},
        {32761, 0}, {0, 32760}, {-1, 464},  {632, 465},
    };
    // At (-7, -15) only the cell's bottom right pixel is on the screen, at (0, 0); at (635, 475) a
    // 5 by 5 corner is; at (-8, 100) the last column falls on -1 and nothing is.
    for (const auto& [x, y] : places)
        for (int16_t background : {transparent, int16_t{0}}) {
            SetUp();
            // A pattern under the cell shows what a transparent background leaves.
            for (int py = 0; py < screen_height; py += 3)
                for (int px = 0; px < screen_width; px += 5) put_pixel(1, 6, px, py);
            const std::vector<uint8_t> before = screen();
            std::vector<uint8_t> want = before;
            for (int r = 0; r < 16; ++r)
                for (int k = 0; k < 8; ++k) {
                    // The cast wraps as the pen does: 32761 + 7 = 32768 becomes -32768, which is
                    // off the screen like the columns before it.
                    const auto px = static_cast<int16_t>(x + k), py = static_cast<int16_t>(y + r);
                    if (!on_screen(px, py)) continue;
                    const bool ink = font_8x16['g' * 16 + r] & (0x80 >> k);
                    if (ink || background != transparent)
                        want[py * screen_width + px] = ink ? 3 : background;
                }
            // Drops the change mark left by SetUp and the pattern, so the next call reports on
            // draw_glyph alone.
            machine_take_changed();
            draw_glyph('g', x, y, 3, background);
            // A change must be reported just when a pixel differs, so a cell clipped away entirely
            // must report none.
            EXPECT_EQ(machine_take_changed(), want != before) << x << "," << y;
            EXPECT_EQ(screen(), want) << x << "," << y << " background " << background;
        }
    // A filled space clips the same way.
    for (const auto& [x, y] : places) {
        SetUp();
        const std::vector<uint8_t> before = screen();
        std::vector<uint8_t> want = before;
        for (int r = 0; r < 16; ++r)
            for (int k = 0; k < 8; ++k) {
                const auto px = static_cast<int16_t>(x + k), py = static_cast<int16_t>(y + r);
                if (on_screen(px, py)) want[py * screen_width + px] = 9;
            }
        machine_take_changed();
        draw_text(" ", x, y, 1, 9, 1);
        EXPECT_EQ(machine_take_changed(), want != before) << x << "," << y;
        EXPECT_EQ(screen(), want) << x << "," << y << " filled space";
    }
}

TEST_F(TextRenderer, TitleAndHeadlineOfTheMainMenu) {
    std::string headline;
    ASSERT_TRUE(code_page_from_utf8("NEVELÉSÜGY AZ ANEKDOTÁK TÜKRÉBEN", &headline));
    // One code page byte per character: the five accented capitals take two bytes each in UTF-8,
    // so 37 bytes go in and 32 come out.
    ASSERT_EQ(headline.size(), 32u);
    auto before = screen();
    draw_text("Valtorin #09", 286, 10, 1, 0, 0);
    draw_text(headline.c_str(), 51, 70, 2, 0, 0);

    std::string title = "Valtorin #09";
    for (size_t i = 0; i < title.size(); ++i)
        EXPECT_TRUE(shows_glyph(title[i], 286 + 8 * int(i), 10, 1, backdrop));
    // shows_glyph takes a uint8_t, so a byte such as 0x90, negative where char is signed, still
    // picks glyph 0x90.
    for (size_t i = 0; i < headline.size(); ++i)
        EXPECT_TRUE(shows_glyph(headline[i], 51 + 8 * int(i), 70, 2, backdrop));
    // The accented capitals are drawn from their own code page bytes.
    EXPECT_EQ(headline[5], '\x90');
    EXPECT_EQ(headline[7], '\x9A');
    EXPECT_EQ(headline[21], '\x8F');

    // Nothing changed outside the two lines.
    auto after = screen();
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
            // The boxes are the text lengths times 8: 12 characters give 96 columns, 32 give 256.
            bool in_title = x >= 286 && x < 286 + 96 && y >= 10 && y < 26;
            bool in_headline = x >= 51 && x < 51 + 256 && y >= 70 && y < 86;
            if (!in_title && !in_headline) {
                // ASSERT ends the test at the first stray pixel, where EXPECT could print a
                // failure for nearly the whole screen.
                ASSERT_EQ(after[y * screen_width + x], before[y * screen_width + x])
                    << x << "," << y;
            }
        }
}

} // namespace
