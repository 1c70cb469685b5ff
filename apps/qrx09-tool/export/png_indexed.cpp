#include "export/png_indexed.h"

#include <cstdio>
#include <png.h>

bool write_indexed_png(const std::filesystem::path& path, uint16_t width, uint16_t height,
                       const std::vector<uint8_t>& pixels, const std::array<uint8_t, 768>& palette,
                       std::string* error) {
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
    png_color colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]};
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    for (uint16_t y = 0; y < height; ++y) png_write_row(png, pixels.data() + size_t{y} * width);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(f) != 0) {
        *error = "cannot write " + path.string() + " (is the disk full?)";
        return false;
    }
    return true;
}
