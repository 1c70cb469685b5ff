/*
 * Checks that the encoder writes an image as a PCX file of exactly the size asked for, or refuses.
 * Small images are encoded at a given size and read back by a separate test decoder, and the
 * pixels must come back unchanged. The smallest and largest sizes follow from the run-length
 * rules, so they hold for these pixel values alone. A file has 128 header bytes, the data and a
 * 769-byte palette tail, which makes 897 bytes beside the data.
 */
#include "sample/pcx_encoder.h"

#include "support/pcx_test_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

pcx_image make_image(uint16_t pixel_width, uint16_t bytes_per_line, uint16_t height,
                     std::vector<uint8_t> pixels) {
    pcx_image image{pixel_width, bytes_per_line, height, std::move(pixels), {}};
    for (int i = 0; i < 768; ++i) image.palette[i] = static_cast<uint8_t>(i * 7 + 3);
    return image;
}

// Singles, a pair, values that need runs, a run reaching the end of a row and equal values
// going on in the next row, which start a new group: 7 x 3 with rows of 8 bytes.
pcx_image small_image() {
    // 191 is the highest value that can stand as a plain byte. From 192 on both top bits are set,
    // which marks a run code, so 192, 200, 250 and 255 take two bytes even when alone.
    return make_image(7, 8, 3, {9,  9,   200, 13,  13,  13,  13,  13, //
                                13, 255, 255, 255, 191, 192, 7,   7,  //
                                7,  7,   7,   7,   7,   7,   250, 20});
}

// Encodes, checks the file's frame and returns the decoded data.
decoded_pcx encode_and_decode(const pcx_image& image, uint32_t size, uint32_t short_pixels) {
    std::vector<uint8_t> file;
    std::string error;
    EXPECT_TRUE(encode_pcx_exact(image, size, short_pixels, &file, &error)) << size << error;
    EXPECT_EQ(file.size(), size);
    // An ASSERT cannot be used in a function that returns a value, so a wrong size ends the check
    // here. The offsets below count back from size and would read outside a shorter file.
    if (file.size() != size) return {};
    const uint8_t fixed[] = {10, 5, 1, 8};
    EXPECT_EQ(std::memcmp(file.data(), fixed, 4), 0);
    EXPECT_EQ(pcx_word(file, 4), 0);
    EXPECT_EQ(pcx_word(file, 6), 0);
    EXPECT_EQ(file[65], 1);
    EXPECT_EQ(pcx_word(file, 68), 1);
    EXPECT_EQ(file[size - 769], 0x0C);
    EXPECT_EQ(std::memcmp(file.data() + size - 768, image.palette, 768), 0);
    auto d = decode_test_pcx(file, image.pixels.size(), size - 769);
    EXPECT_EQ(d.data_end, size - 769) << "data must end right before the palette tail";
    EXPECT_FALSE(d.run_across_row);
    EXPECT_EQ(d.pixel_width, image.pixel_width);
    EXPECT_EQ(d.bytes_per_line, image.bytes_per_line);
    EXPECT_EQ(d.height, image.height);
    return d;
}

TEST(PcxEncoder, EveryReachableSizeDecodesToThePixels) {
    auto image = small_image();
    // Shortest: 2 (9 9), 2 (200), 2 (13 x5), 1 (13), 2 (255 x3), 1, 2 (192), 2 (7 7),
    // 2 (7 x6), 2 (250), 1; longest: two bytes a pixel.
    const uint32_t overhead = 128 + 769, least = 19, most = 48;
    // Sizes 916 to 945 must all work: a lone value below 192 may take one byte or two, which
    // allows steps of one.
    for (uint32_t size = overhead + least; size <= overhead + most; ++size) {
        auto d = encode_and_decode(image, size, 0);
        EXPECT_EQ(d.pixels, image.pixels) << size;
    }
    std::vector<uint8_t> file;
    std::string error;
    // One byte too few, one too many, and a size below the overhead, where an unsigned subtraction
    // would wrap.
    for (uint32_t size : {overhead + least - 1, overhead + most + 1, 0u}) {
        EXPECT_FALSE(encode_pcx_exact(image, size, 0, &file, &error)) << size;
        EXPECT_FALSE(error.empty());
    }
}

TEST(PcxEncoder, ShortestEncodingOfLongRuns) {
    // A row of one value: runs of at most 63, and a single code for a lone remainder.
    struct row {
        uint16_t length;
        uint8_t value;
        // Data bytes for one row. 64 nines are a run of 63 and a plain 9, 2 + 1 = 3; 64 times 200
        // needs a second run code, 2 + 2 = 4; 200 nines are three full runs and one of 11, 8
        // bytes.
        uint32_t least;
    } rows[] = {{63, 9, 2},  {64, 9, 3},    {64, 200, 4}, {65, 9, 4}, {126, 9, 4},
                {127, 9, 5}, {127, 250, 6}, {200, 9, 8},  {1, 9, 1},  {1, 192, 2}};
    for (auto r : rows) {
        auto image = make_image(r.length, r.length, 2, std::vector<uint8_t>(2 * r.length, r.value));
        std::vector<uint8_t> file;
        std::string error;
        uint32_t shortest = 897 + 2 * r.least;
        // The two equal rows also show that runs stop at a row's end: 130 nines in one stretch
        // would fit in 6 bytes, not the 8 of two rows of 65.
        EXPECT_FALSE(encode_pcx_exact(image, shortest - 1, 0, &file, &error)) << r.length;
        auto d = encode_and_decode(image, shortest, 0);
        EXPECT_EQ(d.pixels, image.pixels) << r.length;
        d = encode_and_decode(image, 897 + 4 * r.length, 0); // one-pixel runs throughout
        EXPECT_EQ(d.pixels, image.pixels) << r.length;
    }
}

TEST(PcxEncoder, OnlyRunValuesGrowInStepsOfTwo) {
    auto image = make_image(4, 4, 2, {200, 200, 201, 202, 255, 255, 255, 255});
    std::vector<uint8_t> file;
    std::string error;
    // The two 200s, 201, 202 and the four 255s take one two-byte code each, 8 in all. Splitting a
    // run adds another two bytes, up to 16 for eight pixels, so an odd number cannot be met.
    const uint32_t least = 897 + 8;
    for (uint32_t size = least; size <= 897 + 16; ++size) {
        bool even = (size - least) % 2 == 0;
        EXPECT_EQ(encode_pcx_exact(image, size, 0, &file, &error), even) << size;
        if (even) {
            EXPECT_EQ(encode_and_decode(image, size, 0).pixels, image.pixels);
        }
    }
}

TEST(PcxEncoder, ShortDataLeavesOffTheLastPixels) {
    std::vector<uint8_t> pixels(10 * 6);
    std::iota(pixels.begin(), pixels.end(), uint8_t{100});
    std::fill(pixels.begin() + 40, pixels.end(), uint8_t{220}); // two rows of runs at the end
    auto image = make_image(9, 10, 6, pixels);
    for (uint32_t short_pixels : {1u, 13u, 20u}) {
        std::vector<uint8_t> kept(pixels.begin(), pixels.end() - short_pixels);
        for (uint32_t data : {46u, 60u, 70u}) {
            auto d = encode_and_decode(image, 897 + data, short_pixels);
            EXPECT_EQ(d.pixels, kept) << short_pixels << " " << data;
        }
    }
    std::vector<uint8_t> file;
    std::string error;
    // The kept 40 singles and 20 run pixels: at most 2 x 60 - 2 x 13 bytes.
    EXPECT_FALSE(encode_pcx_exact(image, 897 + 120 - 26 + 1, 13, &file, &error));
    EXPECT_FALSE(encode_pcx_exact(image, 2000, 60, &file, &error));
}

TEST(PcxEncoder, RefusesInconsistentImages) {
    std::vector<uint8_t> file;
    std::string error;
    // Size 910 leaves 13 data bytes, which eight nines in two rows could fill (4 to 16), so the
    // refusals come from the image and not from the size.
    auto wrong_count = make_image(4, 4, 2, std::vector<uint8_t>(7, 9));
    EXPECT_FALSE(encode_pcx_exact(wrong_count, 910, 0, &file, &error));
    auto narrow_rows = make_image(5, 4, 2, std::vector<uint8_t>(8, 9));
    EXPECT_FALSE(encode_pcx_exact(narrow_rows, 910, 0, &file, &error));
}

} // namespace
