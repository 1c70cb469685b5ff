// The encoded sample pictures read back correctly in ImageMagick, an independent PCX reader.
#include "sample/pictures.h"

#include "content/content_file.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

std::string convert_program() {
    const char* chosen = std::getenv("QRX09_CONVERT");
    return chosen ? chosen : "/usr/bin/convert";
}

TEST(SamplePicturesInImageMagick, DecodedColoursMatchTheDrawing) {
    scoped_directory dir;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        pcx_image image = draw_sample_picture(n);
        uint32_t short_pixels = n == 5 ? 57 : 0;
        std::vector<uint8_t> file;
        std::string error;
        ASSERT_TRUE(encode_pcx_exact(image, picture_table.size[n], short_pixels, &file, &error));
        write_file("in.pcx", std::string(file.begin(), file.end()));
        std::remove("out.rgb");
        int status = std::system((convert_program() + " in.pcx rgb:out.rgb 2>/dev/null").c_str());
        // Picture 5's short data makes ImageMagick read codes from the palette tail and then
        // report the end of the file; it still writes the picture.
        if (n != 5) {
            EXPECT_EQ(status, 0) << "is ImageMagick installed?";
        }
        std::string rgb = read_file("out.rgb");
        ASSERT_EQ(rgb.size(), size_t(image.pixel_width) * image.height * 3)
            << "ImageMagick wrote no picture";

        // Every pixel must come out in its palette colour. Picture 5's decoding ends inside the
        // palette tail, so ImageMagick reads its palette from a later place and short; there
        // each index must come out as one colour wherever it stands.
        std::map<uint8_t, std::string> colour_of;
        size_t kept = image.pixels.size() - short_pixels, wrong = 0;
        for (size_t i = 0; i < kept; ++i) {
            size_t x = i % image.bytes_per_line, y = i / image.bytes_per_line;
            if (x >= image.pixel_width) continue;
            uint8_t index = image.pixels[i];
            std::string got = rgb.substr((y * image.pixel_width + x) * 3, 3);
            std::string drawn(reinterpret_cast<const char*>(image.palette + 3 * index), 3);
            auto c = colour_of.emplace(index, got).first;
            bool consistent = c->second == got;
            if (!consistent || (n != 5 && got != drawn)) ++wrong;
        }
        EXPECT_EQ(wrong, 0u);
    }
}

} // namespace
