// The screen as shown, to PNG through libpng and raw.
#include "platform/headless/headless.h"

#include <cstdio>
#include <png.h>

namespace headless {

std::vector<uint8_t> shown_rgb() {
    std::vector<uint8_t> rgb(screen_pixels * 3);
    const uint8_t* pal = palette();
    const uint8_t* pix = frame();
    for (int i = 0; i < screen_pixels; ++i)
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = colour_8bit(pal[pix[i] * 3 + c]);
    return rgb;
}

bool write_png(const std::string& path, std::string* error) {
    std::vector<uint8_t> rgb = shown_rgb();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = screen_width;
    image.height = screen_height;
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), screen_width * 3, nullptr)) {
        if (error) *error = "cannot write " + path + ": " + image.message;
        return false;
    }
    return true;
}

bool write_raw(const std::string& path, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(frame(), 1, screen_pixels, f) == screen_pixels &&
              std::fwrite(palette(), 1, 768, f) == 768;
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok && error) *error = "cannot write " + path;
    return ok;
}

} // namespace headless
