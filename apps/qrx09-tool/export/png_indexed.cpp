#include "export/png_indexed.h"

#include <cstdio>
#include <fstream>
#include <png.h>
#include <zlib.h>

bool write_indexed_png(const std::filesystem::path& path, uint16_t width, uint16_t height,
                       const uint8_t* pixels, const std::array<uint8_t, 768>& palette,
                       std::string* error, bool flat) {
    std::FILE* f = std::fopen(path.c_str(), "wbx");
    if (!f) {
        *error = "cannot write " + path.string();
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        *error = "cannot write the picture " + path.string();
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Rows of indices rarely gain from filters; without them the encoding is much faster.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    // Screens are mostly long runs of one colour, which run-length matching packs quickly.
    if (flat) png_set_compression_strategy(png, Z_RLE);
    png_color colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]};
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    for (uint16_t y = 0; y < height; ++y) png_write_row(png, pixels + size_t{y} * width);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(f) != 0) {
        *error = "cannot write " + path.string() + " (is the disk full?)";
        return false;
    }
    return true;
}

bool screen_dump_to_png(const std::filesystem::path& dump, const std::filesystem::path& png,
                        std::string* error) {
    constexpr size_t frame_size = 640 * 480;
    std::vector<uint8_t> bytes(frame_size + 768);
    std::ifstream in(dump, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<size_t>(in.gcount()) != bytes.size()) {
        *error = "the screen dump " + dump.string() + " is incomplete";
        return false;
    }
    std::array<uint8_t, 768> palette;
    for (size_t i = 0; i < 768; ++i) {
        uint8_t v = bytes[frame_size + i] & 63;
        palette[i] = static_cast<uint8_t>(v << 2 | v >> 4);
    }
    return write_indexed_png(png, 640, 480, bytes.data(), palette, error, true);
}
