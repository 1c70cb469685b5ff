// qrx09-tool icon: the program's icon as a PNG of a given size, for the desktop's icon theme.
#include "commands.h"
#include "owl_icon.h"

#include "platform/png/png_writer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The icon's pixels (0xAARRGGBB) as an RGBA PNG at `path`, replacing what was there: the build
// writes the icons anew each time.
bool write_rgba_png(const char* path, const std::vector<uint32_t>& argb, int size) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_writer::picture image;
    image.type = png_writer::picture::kind::rgba;
    image.width = image.height = static_cast<uint32_t>(size);
    image.row = [&](uint32_t y, uint8_t* out) -> const uint8_t* {
        for (int x = 0; x < size; ++x) {
            uint32_t p = argb[static_cast<size_t>(y) * size + x];
            uint8_t* px = out + static_cast<size_t>(x) * 4;
            px[0] = static_cast<uint8_t>(p >> 16);
            px[1] = static_cast<uint8_t>(p >> 8);
            px[2] = static_cast<uint8_t>(p);
            px[3] = static_cast<uint8_t>(p >> 24);
        }
        return out;
    };
    png_writer::failure why;
    bool ok = png_writer::write(file, image, {}, &why);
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
