#include "export/png_indexed.h"

#include "export/output_dir.h"
#include "platform/machine.h"

#include <png.h>
#include <zlib.h>

namespace {

// What libpng reports goes here rather than to standard error; the output's own failure is
// recorded by the file.
struct png_sink {
    output_file* file;
    std::string message;
};

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
    auto* sink = static_cast<png_sink*>(png_get_error_ptr(png));
    if (sink->message.empty()) sink->message = message;
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void on_write(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<png_sink*>(png_get_io_ptr(png));
    if (!sink->file->put({reinterpret_cast<const char*>(data), length}))
        png_error(png, "the file cannot be written");
}

void on_flush(png_structp) {}

} // namespace

bool write_indexed_png(output_file* file, uint16_t width, uint16_t height, const uint8_t* pixels,
                       const std::array<uint8_t, 768>& palette, std::string* error, bool flat) {
    png_sink sink{file, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, on_error, on_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        *error =
            "the PNG encoder failed: " + (sink.message.empty() ? "out of memory" : sink.message);
        return false;
    }
    png_set_write_fn(png, &sink, on_write, on_flush);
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
    return true;
}

bool write_screen_png(output_file* file, const uint8_t* frame, const uint8_t* palette,
                      std::string* error) {
    std::array<uint8_t, 768> shown;
    for (size_t i = 0; i < shown.size(); ++i) shown[i] = colour_8bit(palette[i] & 63);
    return write_indexed_png(file, screen_width, screen_height, frame, shown, error, true);
}
