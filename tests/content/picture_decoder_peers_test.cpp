// The decoder against two independent PCX readers: files that ImageMagick and Pillow write from
// one picture decode to the indices and colours that those tools read back from them.
#include "content/pcx_draw.h"
#include "platform/headless/headless.h"
#include "platform/run_state.h"
#include "screen/graphics_kit.h"
#include "support/files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

namespace {

using bytes = std::vector<uint8_t>;
// The 3473 pixels are enough to use all 256 indices: row 1 alone covers 151 to 255 and 0 to 45,
// and rows 4 and 7 fill in 92 to 242 and 33 to 183.
constexpr int width = 151, height = 23; // odd, so Pillow pads its rows
constexpr uint8_t background = 9;

// Every colour distinct, also in 6 bits, and each one used; long runs, short runs and values
// of 192 and more as single pixels.
struct test_picture {
    bytes pixels = bytes(width * height);
    bytes palette = bytes(768);
    test_picture() {
        for (int i = 0; i < 256; ++i) {
            // Red holds the low six bits of the index and green the top two, both placed so that a
            // shift right by 2 loses nothing. Index 200 gives red 32 and green 208, which become 8
            // and 52 in 6 bits.
            palette[i * 3] = static_cast<uint8_t>((i & 63) << 2);
            palette[i * 3 + 1] = static_cast<uint8_t>((i >> 6) << 6 | 16);
            palette[i * 3 + 2] = static_cast<uint8_t>(255 - i);
        }
        // Rows cycle through three kinds: one colour throughout (row 3 is all 21), a value that
        // changes at every pixel, and runs of ten from 200 to 215. Values of 192 and more need a
        // run code even for one pixel.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[y * width + x] = static_cast<uint8_t>(y % 3 == 0   ? y * 7
                                                             : y % 3 == 1 ? (y * width + x) % 256
                                                                          : 200 + x / 10);
    }
};

// A failed assertion in this helper leaves only the helper, so the calling test still goes on to
// its next check.
void run(const std::string& command) {
    int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << command;
}

// Decodes the file at (0,0) with nothing protected.
void decode(const std::string& path) {
    reset_run_state();
    set_mode_640x480();
    // The known fill makes any pixel the decoder leaves alone, or paints outside the picture, show
    // up in the comparison.
    fill_box(1, background, 0, 0, screen_width - 1, screen_height - 1);
    std::string file = read_file(path);
    // A 128-byte header and a 768-byte palette make 896 bytes, so a longer file has something
    // between them.
    ASSERT_GT(file.size(), 896u);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Threshold -1 lies below every code, so even single pixels of index 0 are drawn. The 1 before
    // it turns on loading of the palette that expect_decoded checks.
    draw_pcx(f, 0, static_cast<uint32_t>(file.size()), 0, 0, 1, -1, 0, 0);
    std::fclose(f);
}

// The row length is stored low byte first at offset 66, so 0x98 0x00 is 152. The file must hold at
// least 68 bytes.
uint16_t bytes_per_line(const std::string& path) {
    std::string file = read_file(path);
    return static_cast<uint16_t>(static_cast<uint8_t>(file[66]) | static_cast<uint8_t>(file[67])
                                                                      << 8);
}

// Compares the decoded screen with a reader's indices and 8-bit palette.
void expect_decoded(const bytes& indices, const bytes& palette, int drawn_width) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(headless::pixel(x, y), indices[y * width + x]) << "at " << x << "," << y;
    // One column to the right and one row below must still be background. drawn_width counts a pad
    // column if there is one, so the check starts after it.
    for (int y = 0; y <= height; ++y) EXPECT_EQ(headless::pixel(drawn_width, y), background);
    for (int x = 0; x < drawn_width; ++x) EXPECT_EQ(headless::pixel(x, height), background);
    // The decoder leaves entries 0 to 5 alone, so the comparison starts at byte 18. The screen's
    // palette has 6 bits a channel: 255 is expected as 63.
    for (int i = 6 * 3; i < 768; ++i) ASSERT_EQ(headless::palette()[i], palette[i] >> 2) << i;
}

TEST(PictureTools, ImageMagicksPcxDecodesAsImageMagickReadsIt) {
    scoped_directory dir;
    test_picture picture;
    std::string ppm = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    for (uint8_t index : picture.pixels)
        for (int c = 0; c < 3; ++c) ppm += static_cast<char>(picture.palette[index * 3 + c]);
    write_file("in.ppm", ppm);
    run("/usr/bin/convert in.ppm -type Palette magick.pcx");
    run("/usr/bin/convert magick.pcx -depth 8 rgb:magick.rgb");
    run("/usr/bin/identify -verbose magick.pcx > magick.txt");
    // Rows without padding are what lets the picture's own width serve as the drawn width below.
    ASSERT_EQ(bytes_per_line("magick.pcx"), width);

    // ImageMagick's colour map, and each pixel's index in it by its colour.
    std::istringstream text(read_file("magick.txt"));
    bytes palette;
    bool in_map = false;
    for (std::string line; std::getline(text, line);) {
        int index, r, g, b;
        if (line.find("Colormap:") != std::string::npos)
            in_map = true;
        else if (in_map && std::sscanf(line.c_str(), " %d: (%d,%d,%d)", &index, &r, &g, &b) == 4) {
            // Entries must come in order without gaps: entry 5 is accepted only when 15 bytes have
            // been collected.
            ASSERT_EQ(index * 3, static_cast<int>(palette.size()));
            palette.insert(palette.end(), {uint8_t(r), uint8_t(g), uint8_t(b)});
        } else if (in_map)
            break;
    }
    ASSERT_EQ(palette.size(), 768u);
    std::string rgb = read_file("magick.rgb");
    ASSERT_EQ(rgb.size(), size_t(width * height * 3));
    bytes indices;
    std::set<int> used;
    for (size_t p = 0; p < rgb.size(); p += 3) {
        int found = -1;
        const auto* colour = reinterpret_cast<const uint8_t*>(rgb.data() + p);
        // ImageMagick may number the colours differently from the source picture, so the index
        // comes from its own map. Counting down leaves the lowest match.
        for (int i = 255; i >= 0; --i)
            if (std::equal(colour, colour + 3, palette.begin() + i * 3)) found = i;
        ASSERT_GE(found, 0);
        indices.push_back(static_cast<uint8_t>(found));
        used.insert(found);
    }
    // If two entries shared a colour, the higher one would never be found and the count would fall
    // short of 256. A full count therefore proves the lookup by colour unambiguous.
    EXPECT_EQ(used.size(), 256u);

    decode("magick.pcx");
    expect_decoded(indices, palette, width);
}

TEST(PictureTools, PillowsPaddedPcxDecodesAsPillowReadsItWithThePadDrawn) {
    scoped_directory dir;
    test_picture picture;
    write_file("pixels.bin", std::string(picture.pixels.begin(), picture.pixels.end()));
    write_file("palette.bin", std::string(picture.palette.begin(), picture.palette.end()));
    write_file("pil.py", R"(import sys
from PIL import Image
w, h = int(sys.argv[1]), int(sys.argv[2])
image = Image.frombytes("P", (w, h), open("pixels.bin", "rb").read())
image.putpalette(open("palette.bin", "rb").read())
image.save("pil.pcx")
back = Image.open("pil.pcx")
assert back.mode == "P" and back.size == (w, h)
open("pil_pixels.bin", "wb").write(back.tobytes())
open("pil_palette.bin", "wb").write(bytes(back.getpalette()[:768]))
)");
    // A failed assert in the script ends Python with a nonzero status, which run reports as a
    // failure.
    run("/usr/bin/python3 pil.py " + std::to_string(width) + " " + std::to_string(height));
    ASSERT_EQ(bytes_per_line("pil.pcx"), width + 1);
    std::string pixels = read_file("pil_pixels.bin"), palette = read_file("pil_palette.bin");
    ASSERT_EQ(pixels.size(), size_t(width * height));
    ASSERT_EQ(palette.size(), 768u);
    // Pillow keeps the indices as given, so they can be compared directly, without a search by
    // colour.
    EXPECT_EQ(pixels, std::string(picture.pixels.begin(), picture.pixels.end()));

    decode("pil.pcx");
    // The row's pad byte is drawn as one more column.
    expect_decoded(bytes(pixels.begin(), pixels.end()), bytes(palette.begin(), palette.end()),
                   width + 1);
    // expect_decoded looks at columns 0 to 150 and at column 152, so the pad column 151 needs this
    // check of its own.
    for (int y = 0; y < height; ++y) EXPECT_NE(headless::pixel(width, y), background);
}

} // namespace
