#include "platform/png/png_writer.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <png.h>
#include <set>
#include <sys/resource.h>
#include <vector>

namespace fs = std::filesystem;
using png_writer::picture;

namespace {

struct read_back {
    bool indexed = false;
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;     // every pixel's colour
    std::vector<uint8_t> indices; // indexed files only
    std::vector<uint8_t> palette; // indexed files only
};

bool read_png(const std::string& path, read_back* out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    out->indexed = image.format & PNG_FORMAT_FLAG_COLORMAP;
    out->width = image.width;
    out->height = image.height;
    if (!out->indexed) {
        image.format = image.format & PNG_FORMAT_FLAG_ALPHA ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
        out->rgb.resize(PNG_IMAGE_SIZE(image));
        return png_image_finish_read(&image, nullptr, out->rgb.data(), 0, nullptr);
    }
    image.format = PNG_FORMAT_RGB_COLORMAP;
    out->indices.resize(PNG_IMAGE_SIZE(image));
    out->palette.resize(PNG_IMAGE_COLORMAP_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out->indices.data(), 0, out->palette.data()))
        return false;
    for (uint8_t i : out->indices)
        out->rgb.insert(out->rgb.end(), &out->palette[3 * i], &out->palette[3 * i + 3]);
    return true;
}

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
    return names;
}

// A 6-bit screen palette and what the display shows of it: 0, 1, 32, 62, 63 as 0, 4, 130, 251,
// 255. Entry i is (v[i % 5], v[(i + 1) % 5], v[(i + 2) % 5]).
const uint8_t six_bit[5] = {0, 1, 32, 62, 63};
const uint8_t shown[5] = {0, 4, 130, 251, 255};

} // namespace

// Indexed, RGB and RGBA pictures, with and without filters and run-length matching, and the
// machine's screen both ways: each reads back as the pixels it was given.
TEST(PngWriter, PicturesReadBackAsGiven) {
    scoped_directory dir;
    const uint8_t indices[6] = {0, 1, 2, 255, 1, 0};
    std::vector<uint8_t> palette(768, 0);
    for (int c = 0; c < 3; ++c)
        palette[3 + c] = 10 + c, palette[6 + c] = 100, palette[765 + c] = 255;
    const uint8_t rgb_pixels[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    picture rgb;
    rgb.width = 3, rgb.height = 2;
    rgb.row = [&](uint32_t y, uint8_t* buffer) {
        std::copy(rgb_pixels + 9 * y, rgb_pixels + 9 * y + 9, buffer);
        return static_cast<const uint8_t*>(buffer);
    };
    picture rgba = rgb;
    rgba.type = picture::kind::rgba;
    rgba.width = 2, rgba.height = 2;
    rgba.row = [&](uint32_t y, uint8_t*) { return rgb_pixels + 8 * y; };
    std::vector<uint8_t> frame(640 * 480), screen_palette(768);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i % 7);
    for (size_t i = 0; i < 768; ++i) screen_palette[i] = six_bit[(i / 3 + i % 3) % 5];
    std::vector<uint8_t> screen_rgb;
    for (uint8_t p : frame)
        for (int c = 0; c < 3; ++c) screen_rgb.push_back(shown[(p + c) % 5]);

    std::vector<uint8_t> indexed_rgb;
    for (uint8_t i : indices)
        indexed_rgb.insert(indexed_rgb.end(), &palette[3 * i], &palette[3 * i + 3]);
    struct written {
        const char* name;
        picture image;
        png_writer::options how;
        bool indexed;
        uint32_t width;
        std::vector<uint8_t> rgb;
    } cases[] = {
        {"indexed", png_writer::indexed(3, 2, indices, palette.data()), {}, true, 3, indexed_rgb},
        {"flat indexed",
         png_writer::indexed(3, 2, indices, palette.data()),
         {false, true},
         true,
         3,
         indexed_rgb},
        {"rgb", rgb, {}, false, 3, {rgb_pixels, rgb_pixels + 18}},
        {"rgba", rgba, {}, false, 2, {rgb_pixels, rgb_pixels + 16}},
        {"screen",
         png_writer::screen(frame.data(), screen_palette.data(), picture::kind::indexed),
         {false, true},
         true,
         640,
         screen_rgb},
        {"screen rgb",
         png_writer::screen(frame.data(), screen_palette.data(), picture::kind::rgb),
         {},
         false,
         640,
         screen_rgb},
    };
    for (const written& c : cases) {
        std::string path = std::string(c.name) + ".png";
        png_writer::failure why;
        ASSERT_TRUE(png_writer::save(path, c.image, c.how, &why)) << c.name << ": " << why.what;
        read_back back;
        ASSERT_TRUE(read_png(path, &back)) << c.name;
        EXPECT_EQ(back.indexed, c.indexed) << c.name;
        EXPECT_EQ(back.width, c.width) << c.name;
        EXPECT_EQ(back.rgb, c.rgb) << c.name;
        if (c.indexed) {
            EXPECT_EQ(back.indices,
                      c.width == 3 ? std::vector<uint8_t>(indices, indices + 6) : frame)
                << c.name;
        }
    }
    EXPECT_EQ(names_in(dir.path()).size(), std::size(cases)) << "a hidden file is left";
}

// A name that is taken stays as it is, whatever holds it, and nothing hidden is left beside it.
TEST(PngWriter, SaveNeverReplacesAnything) {
    scoped_directory dir;
    const uint8_t pixel = 0;
    std::vector<uint8_t> palette(768, 7);
    picture image = png_writer::indexed(1, 1, &pixel, palette.data());
    write_file("file.png", "mine");
    fs::create_symlink("elsewhere.png", "link.png");
    fs::create_directory("folder.png");
    const std::set<std::string> before = names_in(dir.path());
    for (const char* name : {"file.png", "link.png", "folder.png"}) {
        png_writer::failure why;
        EXPECT_FALSE(png_writer::save(name, image, {}, &why)) << name;
        EXPECT_EQ(why.error_number, EEXIST) << name;
    }
    EXPECT_EQ(read_file("file.png"), "mine");
    EXPECT_FALSE(fs::exists("elsewhere.png"));
    EXPECT_EQ(names_in(dir.path()), before);

    png_writer::failure why;
    EXPECT_FALSE(png_writer::write_to_new_path("file.png", image, {}, &why));
    EXPECT_EQ(why.error_number, EEXIST);
    EXPECT_EQ(read_file("file.png"), "mine");
}

// Whatever fails, libpng prints nothing; a failed write keeps its errno, and what was begun is
// removed.
TEST(PngWriter, FailuresAreReportedNotPrinted) {
    scoped_directory dir;
    const uint8_t pixels[4096] = {};
    std::vector<uint8_t> palette(768, 0);
    picture big = png_writer::indexed(64, 64, pixels, palette.data());
    testing::internal::CaptureStderr();

    png_writer::failure why;
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(png_writer::write(full, big, {}, &why));
    EXPECT_EQ(why.error_number, ENOSPC);
    EXPECT_TRUE(why.in_output);
    EXPECT_EQ(why.message(), std::strerror(ENOSPC));
    std::fclose(full);

    // A sink that takes 100 bytes: the failure is the output's, and its errno the sink's to say.
    size_t taken = 0;
    png_writer::byte_sink sink = [&](const uint8_t*, size_t length) {
        return (taken += length) <= 100;
    };
    EXPECT_FALSE(png_writer::write(sink, big, {}, &why));
    EXPECT_TRUE(why.in_output);
    EXPECT_EQ(why.error_number, 0);

    EXPECT_FALSE(png_writer::save("missing/x.png", big, {}, &why));
    EXPECT_EQ(why.error_number, ENOENT);

    picture empty = png_writer::indexed(0, 1, pixels, palette.data());
    EXPECT_FALSE(png_writer::save("empty.png", empty, {}, &why));
    EXPECT_EQ(why.error_number, 0);
    EXPECT_FALSE(why.in_output);
    EXPECT_FALSE(why.message().empty());

    // A file may grow to 100 bytes only: the write fails part way (EFBIG).
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    auto handler_before = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    bool saved = png_writer::save("big.png", big, {}, &why);
    int save_error = why.error_number;
    bool written = png_writer::write_to_new_path("big-at-path.png", big, {}, &why);
    int path_error = why.error_number;
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler_before);
    EXPECT_FALSE(saved);
    EXPECT_EQ(save_error, EFBIG);
    EXPECT_FALSE(written);
    EXPECT_EQ(path_error, EFBIG);

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(names_in(dir.path()).empty());
}
