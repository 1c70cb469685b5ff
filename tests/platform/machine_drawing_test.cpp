/*
 * Draws through the graphics kit and reads the result back from the headless host's frame and
 * palette, which hold one byte per pixel and three six-bit values per colour. The fixture resets
 * that shared state before each test, so pixels and palette start at zero and a whole-frame count
 * shows strays as well as hits. The cases go from pixels and boxes through the changed mark and
 * palette ranges to a PNG decoded again with libpng.
 */
#include "platform/headless/headless.h"
#include "platform/run_state.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <png.h>
#include <vector>

namespace {

// The screen as shown: every index through the palette by colour_8bit.
std::vector<uint8_t> shown_rgb() {
    std::vector<uint8_t> rgb(screen_pixels * 3);
    const uint8_t* pal = headless::palette();
    const uint8_t* pix = headless::frame();
    for (int i = 0; i < screen_pixels; ++i)
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = colour_8bit(pal[pix[i] * 3 + c]);
    return rgb;
}

struct GraphicsKit : ::testing::Test {
    void SetUp() override {
        // The reset comes first because it also leaves graphics mode; the mode set before it would
        // be lost.
        reset_run_state();
        set_mode_640x480();
    }
    static int count(int colour) {
        int n = 0;
        for (int i = 0; i < screen_pixels; ++i) n += headless::frame()[i] == colour;
        return n;
    }
};

TEST_F(GraphicsKit, PutPixelStoresInModeOneAndIgnoresModeZeroAndOffScreenPoints) {
    put_pixel(1, 7, 10, 20);
    put_pixel(0, 9, 11, 20);
    // The count of 9 below covers the whole frame, so a point that wrapped is caught too: (640, 0)
    // stored without a bounds check would land on (0, 1).
    for (auto [x, y] :
         {std::pair<int, int>{screen_width, 0}, {-1, 0}, {0, screen_height}, {0, -1}, {700, 500}})
        put_pixel(1, 9, static_cast<int16_t>(x), static_cast<int16_t>(y));
    EXPECT_EQ(get_pixel(10, 20), 7);
    EXPECT_EQ(count(7), 1);
    EXPECT_EQ(count(9), 0);
}

TEST_F(GraphicsKit, GetPixelOffScreenReadsZero) {
    // With 5 everywhere, a zero can only come from the bounds check: (640, 10) taken as a plain
    // offset would read the 5 at (0, 11).
    fill_box(1, 5, 0, 0, screen_width - 1, screen_height - 1);
    EXPECT_EQ(get_pixel(screen_width, 10), 0);
    EXPECT_EQ(get_pixel(screen_width + 5, screen_height - 1), 0);
    EXPECT_EQ(get_pixel(-1, 0), 0);
    EXPECT_EQ(get_pixel(screen_width - 1, screen_height - 1), 5);
}

TEST_F(GraphicsKit, FillBoxCoversTheSamePixelsInEitherCornerOrderAndClips) {
    fill_box(1, 3, 300, 454, 316, 467);
    // Both corners belong to the box: 300 to 316 is 17 columns and 454 to 467 is 14 rows.
    EXPECT_EQ(count(3), 17 * 14);
    // A copy, since the reset below clears the frame before the second box is drawn.
    std::vector<uint8_t> first(headless::frame(), headless::frame() + screen_pixels);
    reset_run_state();
    set_mode_640x480();
    fill_box(1, 3, 316, 467, 300, 454);
    EXPECT_EQ(std::vector<uint8_t>(headless::frame(), headless::frame() + screen_pixels), first);
    fill_box(0, 4, 0, 0, screen_width - 1, screen_height - 1);
    EXPECT_EQ(count(4), 0);
    // Only columns 630 to 639 and rows 470 to 479 are on the screen, which leaves 10 by 10 pixels.
    fill_box(1, 6, 630, 470, 700, 600);
    EXPECT_EQ(count(6), 10 * 10);
}

// A host presents only when the frame or palette really changed: storing what is there already
// leaves the mark clear.
TEST_F(GraphicsKit, TheChangedMarkIsSetOnlyByARealChange) {
    struct {
        const char* what;
        void (*draw)();
        bool changed;
    } cases[] = {
        {"nothing", [] {}, false},
        {"pixel, same", [] { put_pixel(1, 0, 5, 5); }, false},
        {"pixel, other", [] { put_pixel(1, 9, 5, 5); }, true},
        {"pixel, mode 0", [] { put_pixel(0, 9, 5, 5); }, false},
        {"pixel, off the screen", [] { put_pixel(1, 9, screen_width, 5); }, false},
        {"box, same", [] { fill_box(1, 0, 0, 0, screen_width - 1, screen_height - 1); }, false},
        {"box, last pixel other",
         [] {
             // The box stores the zeros already there, so the mark must come from the very last
             // pixel of the frame alone.
             fill_box(1, 0, 0, 0, screen_width - 1, screen_height - 1);
             put_pixel(1, 1, screen_width - 1, screen_height - 1);
         },
         true},
        {"palette, same",
         [] {
             uint8_t zero[768] = {};
             set_palette(zero, 0, 255);
         },
         false},
        {"palette, other",
         [] {
             uint8_t p[768] = {};
             // Byte 767 is the blue of entry 255, the one entry loaded by the next call.
             p[767] = 1;
             set_palette(p, 255, 255);
         },
         true},
    };
    for (const auto& c : cases) {
        reset_run_state();
        set_mode_640x480();
        // Takes whatever mark the reset and the mode set left, so that the answer below is about
        // the drawing alone.
        machine_take_changed();
        c.draw();
        EXPECT_EQ(machine_take_changed(), c.changed) << c.what;
        // Taking the mark also clears it, so a second look finds nothing even after a real change.
        EXPECT_FALSE(machine_take_changed()) << c.what;
    }
}

TEST_F(GraphicsKit, SetPaletteLoadsOnlyItsRangeFromTheSameEntriesAndKeepsSixBits) {
    uint8_t table[768];
    for (int i = 0; i < 768; ++i) table[i] = static_cast<uint8_t>(i);
    // Entry 6 starts at byte 18, so byte 17 stays zero. Byte 18 must become 18, from the same
    // place in the table; reading from the table's start would give 0.
    EXPECT_EQ(set_palette(table, 6, 255), 1);
    EXPECT_EQ(headless::palette()[0], 0);
    EXPECT_EQ(headless::palette()[17], 0);
    EXPECT_EQ(headless::palette()[18], 18 & 63);
    EXPECT_EQ(headless::palette()[767], 767 & 63);
}

TEST_F(GraphicsKit, SetPaletteRefusesBadRanges) {
    uint8_t table[768];
    std::fill(std::begin(table), std::end(table), 33);
    // A negative start, a reversed range, an end one past entry 255, and a range wholly past it.
    for (auto [first, last] : {std::pair{-1, 5}, {5, 4}, {0, 256}, {256, 256}})
        EXPECT_EQ(set_palette(table, static_cast<int16_t>(first), static_cast<int16_t>(last)), 0);
    for (int i = 0; i < 768; ++i) ASSERT_EQ(headless::palette()[i], 0);
    // First and last are both included, so equal ends load a single entry, here bytes 765 to 767.
    EXPECT_EQ(set_palette(table, 255, 255), 1);
    EXPECT_EQ(headless::palette()[765], 33);
}

TEST_F(GraphicsKit, PaletteOperationsTouchOnlyTheirEntries) {
    uint8_t table[768];
    std::fill(std::begin(table), std::end(table), 40);
    set_palette(table, 0, 255);
    set_ui_palette();
    EXPECT_EQ(headless::palette()[6 * 3], 40);
    EXPECT_EQ(headless::palette()[1 * 3 + 0], 31);
    EXPECT_EQ(headless::palette()[2 * 3 + 1], 58);
    EXPECT_EQ(headless::palette()[3 * 3 + 2], 32);
    // Entry 6 goes black while entry 5 keeps the 62 that the UI palette gave it.
    blank_picture_colours();
    EXPECT_EQ(headless::palette()[6 * 3], 0);
    EXPECT_EQ(headless::palette()[5 * 3], 62);
    blank_palette();
    for (int i = 0; i < 768; ++i) ASSERT_EQ(headless::palette()[i], 0);
}

TEST_F(GraphicsKit, ClearWorkAreaLeavesTheInteriorStripsAndFrame) {
    fill_box(1, 9, 0, 0, screen_width - 1, screen_height - 1);
    clear_work_area();
    // The cleared area runs from column 15 to 623 and from row 40 to 438, both ends included: 609
    // by 399. The first four points below lie one pixel outside each side.
    EXPECT_EQ(count(0), 609 * 399);
    for (auto [x, y] : {std::pair{14, 200}, {624, 200}, {300, 39}, {300, 439}, {7, 36}})
        EXPECT_EQ(get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y)), 9);
    EXPECT_EQ(get_pixel(15, 40), 0);
    EXPECT_EQ(get_pixel(623, 438), 0);
}

TEST_F(GraphicsKit, PngShowsEachIndexThroughThePalette) {
    uint8_t table[768] = {};
    table[7 * 3 + 0] = 63, table[7 * 3 + 1] = 32, table[7 * 3 + 2] = 1;
    set_palette(table, 0, 255);
    put_pixel(1, 7, 5, 6);
    scoped_directory dir;
    std::string path = "shot.png", error;
    ASSERT_TRUE(headless::write_png(path, &error)) << error;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 480u);
    // The format is chosen after the header is read, which fills in the file's own, and before the
    // buffer is sized, since PNG_IMAGE_SIZE depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(rgb, shown_rgb());
    size_t at = (6 * screen_width + 5) * 3;
    EXPECT_EQ(rgb[at], 255);
    // Six bits widen to eight by repeating the top two below: 32 gives 128 + 2 = 130, 63 gives the
    // full 255, and 1 gives 4.
    EXPECT_EQ(rgb[at + 1], (32 << 2) | (32 >> 4));
    EXPECT_EQ(rgb[at + 2], 4);
}

} // namespace
