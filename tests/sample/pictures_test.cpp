/*
 * Checks that the ten sample pictures are drawn in the size the content tables give and can be
 * encoded to exactly the number of bytes listed for them. The encoded file is decoded again and
 * compared with the drawing; picture 5 lacks its last 57 pixels there. Drawing must also give the
 * same pixels and palette when repeated, and must refuse the numbers 0 and 11.
 */
#include "sample/pictures.h"

#include "content/content_file.h"
#include "support/pcx_test_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

uint32_t short_pixels_of(int n) {
    return n == 5 ? 57 : 0;
}

TEST(SamplePictures, SizesColoursAndExactEncodings) {
    // Pictures whose rows carry one byte beyond their pixel width.
    const bool padded[11] = {false, true, true, true, true, true, false, true, true, false, false};
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        pcx_image image = draw_sample_picture(n);
        EXPECT_EQ(image.bytes_per_line, picture_drawn_size[n].width);
        EXPECT_EQ(image.height, picture_drawn_size[n].height);
        EXPECT_EQ(image.pixel_width, image.bytes_per_line - (padded[n] ? 1 : 0));
        ASSERT_EQ(image.pixels.size(), size_t(image.bytes_per_line) * image.height);
        // The reader keeps colours 0..6 for itself and protects them in pictures.
        EXPECT_GE(*std::min_element(image.pixels.begin(), image.pixels.end()), 7);

        std::vector<uint8_t> file;
        std::string error;
        uint32_t size = picture_table.size[n];
        ASSERT_TRUE(encode_pcx_exact(image, size, short_pixels_of(n), &file, &error)) << error;
        ASSERT_EQ(file.size(), size);
        size_t kept = image.pixels.size() - short_pixels_of(n);
        // The decoder is asked for the kept pixels alone; picture 5's drawing holds 57 more, so
        // the comparison covers its beginning.
        auto d = decode_test_pcx(file, kept, size - 769);
        EXPECT_EQ(d.data_end, size - 769);
        EXPECT_TRUE(std::equal(d.pixels.begin(), d.pixels.end(), image.pixels.begin()));
        EXPECT_EQ(d.pixels.size(), kept);
    }
}

TEST(SamplePictures, DrawingIsRepeatable) {
    // The sample issue must come out the same on every build.
    pcx_image a = draw_sample_picture(7), b = draw_sample_picture(7);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_TRUE(std::equal(a.palette, a.palette + 768, b.palette));
    EXPECT_THROW(draw_sample_picture(0), std::out_of_range);
    EXPECT_THROW(draw_sample_picture(11), std::out_of_range);
}

} // namespace
