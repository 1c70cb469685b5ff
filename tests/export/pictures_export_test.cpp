// The pictures an export writes: each at its own size in its own palette, with the pixels that
// a plain PCX decoder finds in the sample issue (picture 5's short data included).
#include "content/content_file.h"
#include "support/sample_issue.h"
#include "support/pcx_test_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <png.h>

namespace {

// Runs the export command once for the whole suite, writing into a temporary folder, then reads
// each PNG back as raw palette indices and compares it with the same picture decoded from the
// issue's bytes. The suite's set-up leaves the folder and the command's exit status in static
// members, the test checks that status before it opens a picture, and the tear-down removes the
// folder. Indices and palette are compared separately, so a reordered palette fails even if the
// visible colours come out the same.
struct indexed_png {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> palette, pixels;
};

bool read_indexed_png(const std::string& path, indexed_png* out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // With exactly 256 entries the palette read below is 3 * 256 = 768 bytes, the length the test
    // compares with the stored one.
    if (!(image.format & PNG_FORMAT_FLAG_COLORMAP) || image.colormap_entries != 256) {
        png_image_free(&image);
        return false;
    }
    // Set before the sizes are taken, because both size macros work from this format: one byte per
    // pixel, three per palette entry.
    image.format = PNG_FORMAT_RGB_COLORMAP;
    out->width = image.width;
    out->height = image.height;
    out->pixels.resize(PNG_IMAGE_SIZE(image));
    out->palette.resize(PNG_IMAGE_COLORMAP_SIZE(image));
    return png_image_finish_read(&image, nullptr, out->pixels.data(), 0, out->palette.data());
}

class exported_pictures : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new std::string(std::filesystem::temp_directory_path() /
                                  ("qrx09-pictures-" + std::to_string(getpid())));
        std::string command = std::string("\"") + QRX09_TOOL + "\" export \"" + sample_path() +
                              "\" \"" + *folder_ + "\" > /dev/null";
        status_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*folder_);
        delete folder_;
    }
    static std::string* folder_;
    static int status_;
};
std::string* exported_pictures::folder_ = nullptr;
// Starts as a failure, so only a command that ran and returned 0 lets the test go on.
int exported_pictures::status_ = -1;

TEST_F(exported_pictures, match_the_decoded_data_and_the_stored_palette) {
    ASSERT_EQ(status_, 0);
    const std::string& file = sample_bytes();
    for (int n = 0; n < picture_count; ++n) {
        SCOPED_TRACE("picture " + std::to_string(n));
        const size_t start = picture_area_base + picture_table.offset[n];
        std::vector<uint8_t> pcx(file.begin() + start,
                                 file.begin() + start + picture_table.size[n]);
        // As the reader does, the codes run on into the palette tail until the rows are full.
        decoded_pcx d = decode_test_pcx(
            pcx, size_t{picture_drawn_size[n].width} * picture_drawn_size[n].height, pcx.size());
        char name[32];
        std::snprintf(name, sizeof name, "/pictures/%02d.png", n);
        indexed_png png;
        ASSERT_TRUE(read_indexed_png(*folder_ + name, &png));
        ASSERT_EQ(png.width, d.pixel_width);
        ASSERT_EQ(png.height, d.height);
        EXPECT_TRUE(std::equal(png.palette.begin(), png.palette.end(), pcx.end() - 768));
        ASSERT_GE(d.pixels.size(), size_t{d.bytes_per_line} * d.height);
        size_t wrong = 0;
        // The two row strides can differ: with a width of 5 and 6 bytes per line, the second row
        // starts at index 5 in the PNG and 6 in the decoded data.
        for (uint32_t y = 0; y < png.height; ++y)
            for (uint32_t x = 0; x < png.width; ++x)
                wrong += png.pixels[y * png.width + x] != d.pixels[y * d.bytes_per_line + x];
        EXPECT_EQ(wrong, 0u);
    }
}

} // namespace
