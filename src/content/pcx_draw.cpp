#include "content/pcx_draw.h"

#include "screen/graphics_kit.h"
#include "screen/palette.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int header_size = 128;
constexpr int palette_size = 768;
constexpr uint8_t code_end_of_file = 255;

uint16_t word_at(const uint8_t* header, int at) {
    return static_cast<uint16_t>(header[at] | header[at + 1] << 8);
}

// One code byte from the file's own buffer; the end of the file (or a read error) reads 255.
inline uint8_t next_code(std::FILE* file) {
    int c = getc_unlocked(file);
    return c == EOF ? code_end_of_file : static_cast<uint8_t>(c);
}

// Screen positions are worked out in 32 bits, so a picture wider or taller than the screen never
// wraps round onto the other side of it.
struct picture_decoding {
    std::FILE* file;
    int32_t left, top;
    uint32_t width, height;
    int16_t threshold;
    bool remap;

    bool row_visible(uint32_t row) const {
        int32_t y = top + static_cast<int32_t>(row);
        return y >= 0 && y < screen_height;
    }
    // Rows only go down, so once one lies below the screen nothing more can be seen.
    bool below_screen(uint32_t row) const {
        return top + static_cast<int64_t>(row) >= screen_height;
    }

    // The visible part of a run's stretch on one row, as one line of pixels: the pixels that a
    // put_pixel for each would set, in a fraction of the calls.
    void draw_run(uint8_t value, uint32_t column, uint32_t row, uint32_t count) const {
        if (!row_visible(row)) return;
        int32_t first = std::max<int32_t>(0, left + static_cast<int32_t>(column));
        int32_t end = std::min<int32_t>(screen_width, left + static_cast<int32_t>(column + count));
        auto y = static_cast<int16_t>(top + static_cast<int32_t>(row));
        if (first < end)
            fill_box(1, value, static_cast<int16_t>(first), y, static_cast<int16_t>(end - 1), y);
    }

    void draw_single(uint8_t value, uint32_t column, uint32_t row) const {
        int32_t x = left + static_cast<int32_t>(column);
        if (!row_visible(row) || x < 0 || x >= screen_width) return;
        auto y = static_cast<int16_t>(top + static_cast<int32_t>(row));
        if (value > threshold) {
            put_pixel(1, value, static_cast<int16_t>(x), y);
        } else if (remap) {
            // A protected single pixel repeats the screen pixel to its left as it is now.
            put_pixel(1, get_pixel(static_cast<int16_t>(x - 1), y), static_cast<int16_t>(x), y);
        }
        // Otherwise it is transparent: the screen keeps its pixel.
    }

    // Rows top to bottom, left to right; a run that passes the end of a row goes on at column 0
    // of the next one, even past the last row. Below the picture the end-of-file fill stops:
    // its endless runs would paint on down the screen, or never end.
    bool overrun_at_end(uint32_t row) const { return row >= height && std::feof(file); }
    void decode() const {
        uint32_t column = 0, row = 0;
        while (row < height) {
            if (below_screen(row)) return;
            while (column < width) {
                if (overrun_at_end(row)) return;
                uint8_t code = next_code(file);
                if (code < 192) {
                    draw_single(code, column, row);
                    ++column;
                    continue;
                }
                uint32_t count = code & 63;
                uint8_t value = next_code(file);
                // A protected run value becomes threshold + 1 for the whole run.
                if (remap && value <= threshold) value = static_cast<uint8_t>(threshold + 1);
                while (count > 0) {
                    if (column == width) {
                        ++row;
                        column = 0;
                        if (below_screen(row) || overrun_at_end(row)) return;
                    }
                    uint32_t part = std::min(count, width - column);
                    draw_run(value, column, row, part);
                    column += part;
                    count -= part;
                }
            }
            ++row;
            column = 0;
        }
    }
};

} // namespace

void draw_pcx(std::FILE* file, uint32_t position, uint32_t size, int16_t left, int16_t top,
              int16_t palette_flag, int16_t threshold, int16_t remap, int16_t centre) {
    uint8_t header[header_size] = {};
    uint8_t palette[palette_size] = {};
    if (size < palette_size) return;
    if (std::fseek(file, static_cast<long>(position), SEEK_SET) == 0)
        (void)std::fread(header, 1, header_size, file);
    long palette_at = static_cast<long>(position) + static_cast<long>(size) - palette_size;
    if (std::fseek(file, palette_at, SEEK_SET) != 0) return;
    if (std::fread(palette, 1, palette_size, file) != palette_size) return;
    if (std::fseek(file, static_cast<long>(position) + header_size, SEEK_SET) != 0) return;

    uint16_t width = word_at(header, 66);
    auto height = static_cast<uint16_t>(word_at(header, 10) - word_at(header, 6) + 1);
    if (centre == 1) {
        left = static_cast<int16_t>(screen_width / 2 - width / 2);
        top = static_cast<int16_t>(screen_height / 2 - height / 2);
    }
    for (uint8_t& component : palette) component = static_cast<uint8_t>(component >> 2);

    blank_picture_colours();
    picture_decoding{file, left, top, width, height, threshold, remap == 1}.decode();
    if (palette_flag == 1) set_palette(palette, 6, 255);
}
