// qrx09-tool icon: the program's icon as a PNG of a given size, for the desktop's icon theme.
#include "commands.h"
#include "owl_icon.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool write_rgba_png(const char* path, const std::vector<uint32_t>& argb, int size) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<png_byte> row(static_cast<size_t>(size) * 4);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                uint32_t p = argb[static_cast<size_t>(y) * size + x];
                png_byte* out = &row[static_cast<size_t>(x) * 4];
                out[0] = static_cast<png_byte>(p >> 16);
                out[1] = static_cast<png_byte>(p >> 8);
                out[2] = static_cast<png_byte>(p);
                out[3] = static_cast<png_byte>(p >> 24);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && ok;
}

} // namespace

int tool_icon(int argc, char** argv) {
    char* end = nullptr;
    long size = argc == 2 ? std::strtol(argv[0], &end, 10) : 0;
    if (argc != 2 || *end != '\0' || size < 12 || size > 1024) {
        std::fprintf(stderr, "usage: qrx09-tool icon SIZE FILE.png   (SIZE 12 .. 1024)\n");
        return 2;
    }
    int n = static_cast<int>(size);
    if (!write_rgba_png(argv[1], draw_owl_icon(n), n)) {
        std::fprintf(stderr, "qrx09-tool icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
