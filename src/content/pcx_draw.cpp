#include "content/pcx_draw.h"

#include "platform/machine.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t header_size = 128;
constexpr uint32_t palette_size = 768;
constexpr uint8_t code_end_of_file = 255;

uint16_t word_at(const uint8_t* header, int at) {
    return static_cast<uint16_t>(header[at] | header[at + 1] << 8);
}

// The picture's own bytes, read in one go and kept for the next picture.
std::vector<uint8_t>& picture_bytes() {
    static std::vector<uint8_t> bytes;
    return bytes;
}

// The codes of a picture: its bytes in memory, then, should the data run past the picture's
// end, the file that follows it. Past the end of the file every code reads 255.
struct code_source {
    const uint8_t* at;
    const uint8_t* end;
    std::FILE* file;
    bool ended = false; // a code was asked for past the end of the file

    uint8_t next() {
        if (at != end) return *at++;
        return from_file();
    }
    uint8_t from_file() {
        int c = ended ? EOF : getc_unlocked(file);
        if (c != EOF) return static_cast<uint8_t>(c);
        ended = true;
        return code_end_of_file;
    }
};

// Screen positions are worked out in 32 bits, so a picture wider or taller than the screen never
// wraps round onto the other side of it.
struct picture_decoding {
    code_source& codes;
    int32_t left, top;
    uint32_t width, height;
    int16_t threshold;
    bool remap;
    uint32_t row = 0, column = 0;
    uint8_t* line = nullptr; // the current row of the frame, null while it is off the screen

    // Rows only go down, so once one lies below the screen nothing more can be seen.
    bool below_screen() const { return top + static_cast<int64_t>(row) >= screen_height; }
    void next_row() {
        ++row;
        column = 0;
        int32_t y = top + static_cast<int32_t>(row);
        line = y >= 0 && y < screen_height ? &machine.frame[y * screen_width] : nullptr;
    }

    // The visible part of a run's stretch on the current row, stored as one line of pixels.
    void draw_run(uint8_t value, uint32_t count) const {
        if (!line) return;
        int32_t first = std::max<int32_t>(0, left + static_cast<int32_t>(column));
        int32_t end = std::min<int32_t>(screen_width, left + static_cast<int32_t>(column + count));
        if (first < end) store_run(first, top + static_cast<int32_t>(row), end - first, value);
    }

    void draw_single(uint8_t value) const {
        int32_t x = left + static_cast<int32_t>(column);
        if (!line || static_cast<uint32_t>(x) >= static_cast<uint32_t>(screen_width)) return;
        if (value > threshold) {
            store_pixel(x, top + static_cast<int32_t>(row), value);
        } else if (remap) {
            // A protected single pixel repeats the screen pixel to its left as it is now.
            store_pixel(x, top + static_cast<int32_t>(row), x > 0 ? line[x - 1] : 0);
        }
        // Otherwise it is transparent: the screen keeps its pixel.
    }

    // Below the picture, once the end of the file is reached, decoding stops: the end-of-file
    // fill's endless runs would paint on down the screen, or never end. Real data that runs on
    // past the last row is drawn as the loops draw it.
    bool overrun_at_end() const { return row >= height && codes.ended; }

    // Rows top to bottom, left to right; a run that passes the end of a row goes on at column 0
    // of the next one, even past the last row.
    void decode() {
        row = static_cast<uint32_t>(-1);
        next_row();
        while (row < height) {
            if (below_screen()) return;
            while (column < width) {
                uint8_t code = codes.next();
                if (overrun_at_end()) return;
                if (code < 192) {
                    draw_single(code);
                    ++column;
                    continue;
                }
                uint32_t count = code & 63;
                uint8_t value = codes.next();
                if (overrun_at_end()) return;
                // A protected run value becomes threshold + 1 for the whole run.
                if (remap && value <= threshold) value = static_cast<uint8_t>(threshold + 1);
                while (count > 0) {
                    if (column == width) {
                        next_row();
                        if (below_screen() || overrun_at_end()) return;
                    }
                    uint32_t part = std::min(count, width - column);
                    draw_run(value, part);
                    column += part;
                    count -= part;
                }
            }
            next_row();
        }
    }
};

} // namespace

void draw_pcx(std::FILE* file, uint32_t position, uint32_t size, int16_t left, int16_t top,
              int16_t palette_flag, int16_t threshold, int16_t remap, int16_t centre) {
    if (size < palette_size) return;
    std::vector<uint8_t>& bytes = picture_bytes();
    bytes.resize(size);
    if (std::fseek(file, static_cast<long>(position), SEEK_SET) != 0) return;
    if (std::fread(bytes.data(), 1, size, file) != size) return; // its palette is not all there
    const uint8_t* header = bytes.data();

    uint8_t palette[palette_size];
    for (uint32_t i = 0; i < palette_size; ++i)
        palette[i] = static_cast<uint8_t>(bytes[size - palette_size + i] >> 2);

    uint16_t width = word_at(header, 66);
    auto height = static_cast<uint16_t>(word_at(header, 10) - word_at(header, 6) + 1);
    if (centre == 1) {
        left = static_cast<int16_t>(screen_width / 2 - width / 2);
        top = static_cast<int16_t>(screen_height / 2 - height / 2);
    }

    // The picture is drawn while its colours are black.
    const uint8_t black[palette_size] = {};
    set_palette(black, 6, 255);
    code_source codes{bytes.data() + header_size, bytes.data() + size, file};
    picture_decoding{codes, left, top, width, height, threshold, remap == 1}.decode();
    if (palette_flag == 1) set_palette(palette, 6, 255);
}
