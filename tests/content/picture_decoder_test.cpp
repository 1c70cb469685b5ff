#include "content/content_file.h"
#include "content/pcx_draw.h"
#include "content/picture_decoder.h"
#include "platform/console.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "screen/graphics_kit.h"
#include "support/files.h"
#include "support/picture_fixture.h"

#include <cstdio>
#include <vector>

namespace {

using bytes = std::vector<uint8_t>;
constexpr uint8_t background = 9;

struct PictureDecoder : ::testing::Test {
    void SetUp() override {
        reset_run_state();
        set_mode_640x480();
        fill_box(1, background, 0, 0, screen_width - 1, screen_height - 1);
    }
    // Draws a picture that lies alone in a file of its own size.
    static void draw(std::string file, int16_t left, int16_t top, int16_t palette_flag,
                     int16_t threshold, int16_t remap, int16_t centre = 0) {
        std::FILE* f = fmemopen(file.data(), file.size(), "rb");
        ASSERT_NE(f, nullptr);
        draw_pcx(f, 0, static_cast<uint32_t>(file.size()), left, top, palette_flag, threshold,
                 remap, centre);
        std::fclose(f);
    }
    static bytes row(int x, int y, int n) {
        bytes r;
        for (int i = 0; i < n; ++i) r.push_back(headless::pixel(x + i, y));
        return r;
    }
};

TEST_F(PictureDecoder, ProtectedColoursFollowTheRunAndSinglePixelRules) {
    struct rule_case {
        const char* what;
        int16_t threshold, remap;
        bytes codes; // one row of 4 at (10, 5); the screen around it is 9, (9,5) is 20
        bytes shown; // x 9..14
    };
    const rule_case cases[] = {
        {"remapped run, then a single repeats its left neighbour",
         6,
         1,
         {0xC3, 0x02, 0x02},
         {20, 7, 7, 7, 7, 9}},
        {"protected run drawn as stored, protected single transparent",
         4,
         0,
         {0xC2, 0x03, 0x03, 0x05},
         {20, 3, 3, 9, 5, 9}},
        {"a remapped single in column 0 takes the pixel left of the picture",
         6,
         1,
         {0x01, 0x06, 0x30, 0x00},
         {20, 20, 20, 0x30, 0x30, 9}},
        {"values above the threshold are drawn as they are",
         6,
         1,
         {0x07, 0xC1, 0xC8, 0xC2, 0x07},
         {20, 7, 0xC8, 7, 7, 9}},
        {"a run of 0 takes its value and draws nothing",
         0,
         0,
         {0xC0, 0x55, 0xC4, 0x11},
         {20, 0x11, 0x11, 0x11, 0x11, 9}},
        {"threshold 0 without remap: runs of 0 paint, singles of 0 do not",
         0,
         0,
         {0xC2, 0x00, 0x00, 0x01},
         {20, 0, 0, 9, 1, 9}},
    };
    for (const rule_case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_box(1, background, 0, 0, screen_width - 1, screen_height - 1);
        put_pixel(1, 20, 9, 5);
        draw(pcx_file(4, 1, c.codes), 10, 5, 1, c.threshold, c.remap);
        EXPECT_EQ(row(9, 5, 6), c.shown);
        EXPECT_EQ(row(9, 6, 6), bytes(6, background)); // nothing below the one row
    }
}

TEST_F(PictureDecoder, RunsGoOnAtColumnZeroOfTheNextRow) {
    // Row 0 ends exactly with a run; row 1's run of 4 passes into row 2.
    draw(pcx_file(3, 3, {0xC3, 0x01, 0x02, 0xC4, 0x03, 0x04}), 100, 200, 1, 0, 0);
    EXPECT_EQ(row(100, 200, 4), (bytes{1, 1, 1, background}));
    EXPECT_EQ(row(100, 201, 4), (bytes{2, 3, 3, background}));
    EXPECT_EQ(row(100, 202, 4), (bytes{3, 3, 4, background}));
    // The marker 0x0C after the data is not drawn.
    EXPECT_EQ(row(100, 203, 4), bytes(4, background));
}

TEST_F(PictureDecoder, ARunPastTheLastRowGoesOnBelowThePictureToTheEndOfThatRow) {
    draw(pcx_file(2, 1, {0xC5, 0x06, 0x0A, 0x0B}), 50, 60, 1, 0, 0);
    EXPECT_EQ(row(50, 60, 2), (bytes{6, 6}));
    EXPECT_EQ(row(50, 61, 2), (bytes{6, 6}));
    EXPECT_EQ(row(50, 62, 3), (bytes{6, 10, background}));
    EXPECT_EQ(row(50, 63, 2), bytes(2, background));
}

TEST_F(PictureDecoder, DataEndingEarlyFillsTheRestWithColour255) {
    // The palette is all run codes of length 0, so after 1 and the marker 12 the end of the
    // file is reached inside the picture.
    draw(pcx_file(4, 2, {0x01}, std::string(768, '\xC0')), 0, 0, 1, 0, 0);
    EXPECT_EQ(row(0, 0, 4), (bytes{1, 12, 255, 255}));
    EXPECT_EQ(row(0, 1, 4), bytes(4, 255));
    EXPECT_EQ(headless::palette()[6 * 3], 0xC0 >> 2);
}

TEST_F(PictureDecoder, TheEndOfFileFillStopsBelowThePicture) {
    // 63-pixel runs from column 2 of a 9-wide picture never end a row exactly, so the fill
    // would run on down the screen; it fills the picture and stops there.
    draw(pcx_file(9, 2, {0x01}, std::string(768, '\xC0')), 0, 0, 1, 0, 0);
    EXPECT_EQ(row(0, 0, 9), (bytes{1, 12, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(row(0, 1, 9), bytes(9, 255));
    EXPECT_EQ(row(0, 2, 9), bytes(9, background));
    EXPECT_EQ(row(0, screen_height - 1, 9), bytes(9, background));
}

TEST_F(PictureDecoder, NoEndOfFileFillBelowThePictureAfterRealDataThatRanPastIt) {
    // The stream goes on through the marker (12) and the palette: zero-length runs, then a run
    // of five 7s from column 1 that ends on column 1 of the row below. The file ends there, so
    // the fill that would follow on that row is not drawn.
    std::string palette;
    for (int i = 0; i < 383; ++i) palette += "\xC0\xC0";
    palette += "\xC5\x07";
    draw(pcx_file(4, 1, {}, palette), 0, 0, 1, 0, 0);
    EXPECT_EQ(row(0, 0, 4), (bytes{12, 7, 7, 7}));
    EXPECT_EQ(row(0, 1, 4), (bytes{7, 7, background, background}));
}

TEST_F(PictureDecoder, LoadsEntries6To255ScaledOnlyWithPaletteFlagOne) {
    uint8_t before[768] = {11};
    before[17] = 12, before[18] = 13, before[767] = 14;
    std::string file = pcx_file(1, 1, {0x20});
    for (int16_t flag : {0, 2, 1}) {
        SCOPED_TRACE(flag);
        set_palette(before, 0, 255);
        draw(file, 0, 0, flag, 0, 0);
        const uint8_t* p = headless::palette();
        EXPECT_EQ(p[0], 11);  // entries 0..5 are never touched
        EXPECT_EQ(p[17], 12); // entry 5, blue
        for (int i = 6; i < 256; ++i) {
            uint8_t want[3] = {uint8_t(i >> 2), uint8_t((255 - i) >> 2),
                               uint8_t((4 * i & 255) >> 2)};
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(p[i * 3 + c], flag == 1 ? want[c] : 0) << "entry " << i;
        }
        EXPECT_EQ(headless::pixel(0, 0), 0x20);
    }
}

TEST_F(PictureDecoder, CentresByHalfTheUnsignedSize) {
    // 104 x 3: x 320 - 52 = 268, y 240 - 1 = 239.
    bytes one_row = {0xFF, 0x21, 0xE9, 0x21}; // 63 + 41 pixels
    bytes data;
    for (int r = 0; r < 3; ++r) data.insert(data.end(), one_row.begin(), one_row.end());
    draw(pcx_file(104, 3, data), 5, 5, 1, 0, 0, 1);
    EXPECT_EQ(headless::pixel(5, 5), background);
    EXPECT_EQ(row(267, 239, 106), [] {
        bytes r(106, 0x21);
        r.front() = r.back() = background;
        return r;
    }());
    EXPECT_EQ(headless::pixel(268, 238), background);
    EXPECT_EQ(headless::pixel(268, 241), 0x21);
    EXPECT_EQ(headless::pixel(268, 242), background);
}

TEST_F(PictureDecoder, AFileShorterThanItsRecordedEndDrawsNothingAndKeepsThePalette) {
    uint8_t before[768] = {};
    before[6 * 3] = 33;
    set_palette(before, 0, 255);
    std::string file = pcx_file(4, 1, {0xC4, 0x07});
    std::FILE* f = fmemopen(file.data(), file.size(), "rb");
    draw_pcx(f, 0, static_cast<uint32_t>(file.size() + 1), 0, 0, 1, 0, 0, 0);
    std::fclose(f);
    EXPECT_EQ(headless::pixel(0, 0), background);
    EXPECT_EQ(headless::palette()[6 * 3], 33);
}

TEST_F(PictureDecoder, AHugeHeaderStopsAtTheBottomOfTheScreenWithTheScreenFilled) {
    // 65535 x 65535 with no data: the marker 12, then the end of the file's colour 255.
    draw(pcx_file(65535, 65535, {}, std::string(768, '\xC0')), 0, 0, 1, 0, 0);
    bytes first(screen_width, 255);
    first[0] = 12;
    EXPECT_EQ(row(0, 0, screen_width), first);
    for (int y = 1; y < screen_height; ++y)
        ASSERT_EQ(row(0, y, screen_width), bytes(screen_width, 255)) << "row " << y;
}

// show_picture itself: the content file by name, the palette found by the table's size.
struct ShowPicture : PictureDecoder {
    scoped_directory dir;
    // Picture 4 of the table is 10749 bytes long: the fixture is padded to that size.
    static std::string table_sized(const std::string& pcx) {
        return pcx_padded(pcx, picture_table.size[4]);
    }
};

TEST_F(ShowPicture, ReadsThePictureAtItsPositionWithThePaletteAtTheTablesSize) {
    write_file("QRX#09.EXE", "lead" + table_sized(pcx_file(2, 1, {0x30, 0x31})));
    show_picture(content_file_name, 4, 7, 8, 1, 0, 0, 4, 0);
    EXPECT_EQ(row(7, 8, 3), (bytes{0x30, 0x31, background}));
    EXPECT_EQ(headless::palette()[255 * 3], 255 >> 2);
}

TEST_F(ShowPicture, APictureNumberOutsideTheTableDrawsNothing) {
    write_file("qrx#09.exe", table_sized(pcx_file(2, 1, {0x30, 0x31})));
    uint8_t before[768] = {};
    before[6 * 3] = 33;
    for (int16_t number : {-1, 11, 300}) {
        set_palette(before, 0, 255);
        show_picture(content_file_name, 0, 7, 8, 1, 0, 0, number, 0);
        EXPECT_EQ(headless::pixel(7, 8), background);
        EXPECT_EQ(headless::palette()[6 * 3], 33);
    }
}

TEST_F(ShowPicture, WithoutTheContentFileGoesBackToTextModeAndEndsWithStatusZero) {
    console_set_raw(true);
    testing::internal::CaptureStdout();
    int status = -1;
    try {
        show_picture(content_file_name, 0, 0, 0, 1, 0, 0, 0, 0);
    } catch (const program_end& end) {
        status = end.status;
    }
    console_set_raw(false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Nem tudom a kepeket kiolvasni a filebol!!!\r\n"
              "     Vagy nincs meg a QRX#09.EXE, vagy nem ilyen neven van!\r\n");
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(headless::in_graphics_mode());
}

} // namespace
