#include "content/pcx_draw.h"

#include "platform/machine.h"

#include <algorithm>

namespace {

constexpr uint32_t header_size = 128;
constexpr uint32_t palette_size = 768;
constexpr uint8_t code_end_of_file = 255;

uint16_t word_at(const uint8_t* header, int at) {
    return static_cast<uint16_t>(header[at] | header[at + 1] << 8);
}

// The codes are read from the file a block at a time into a buffer of the decoder's own.
constexpr size_t block_size = 32768;
uint8_t block[block_size];

// The next block of codes: *at and *end span it. Past the end of the file every code reads 255.
uint8_t code_after(std::FILE* file, bool* ended, const uint8_t** at, const uint8_t** end) {
    size_t got = *ended ? 0 : std::fread(block, 1, block_size, file);
    if (got == 0) {
        *ended = true;
        return code_end_of_file;
    }
    *at = block + 1;
    *end = block + got;
    return block[0];
}

// Draws the codes of a picture as they follow its header in the file (and, should the data run
// past the picture's end, what follows it there). Rows go top to bottom, left to right; a run that
// passes the end of a row goes on at column 0 of the next one, even past the last row. Below
// the picture, once the end of the file is reached, decoding stops: the end-of-file fill's
// endless runs would paint on down the screen, or never end; real data that runs on past the
// last row is drawn as the loops draw it. Positions are worked out in 32 bits, so a picture
// wider or taller than the screen never wraps round onto the other side of it.
//
// What the loop changes is kept in locals: a store into the frame could reach anything else in
// memory, for all the compiler knows, and would make it read it all again after each pixel.
void decode(const uint8_t* at, const uint8_t* end, std::FILE* file, int32_t left, int32_t top,
            uint32_t width, uint32_t height, int16_t threshold, bool remap) {
    bool ended = false;             // a code was asked for past the end of the file
    bool changed = machine.changed; // handed back when decoding stops
    uint32_t row = 0, column = 0;
    uint8_t* line = nullptr; // the current row of the frame, null while it is off the screen
    // The picture's columns that lie on the screen, first and how many, on the current row.
    const int64_t first_seen = std::max<int64_t>(0, -int64_t{left});
    const int64_t past_seen = std::max<int64_t>(first_seen, int64_t{screen_width} - left);
    uint32_t seen_from = 0, seen_count = 0;
    auto enter_row = [&] {
        int32_t y = top + static_cast<int32_t>(row);
        line = y >= 0 && y < screen_height ? &machine.frame[y * screen_width] : nullptr;
        seen_from = static_cast<uint32_t>(std::min<int64_t>(first_seen, UINT32_MAX));
        seen_count =
            line ? static_cast<uint32_t>(std::min<int64_t>(past_seen - first_seen, screen_width))
                 : 0;
    };
    // Rows only go down, so once one lies below the screen nothing more can be seen.
    auto below_screen = [&] { return top + static_cast<int64_t>(row) >= screen_height; };
    auto overrun_at_end = [&] { return row >= height && ended; };
    // The end of the file can only be met when a block is read.
    auto next = [&] { return at != end ? *at++ : code_after(file, &ended, &at, &end); };
    auto store = [&](int32_t x, uint8_t value) {
        if (!changed) changed = line[x] != value;
        line[x] = value;
    };
    // The visible part of a run's stretch on the current row.
    auto draw_run = [&](uint8_t value, uint32_t count) {
        if (!line) return;
        int32_t first = std::max<int32_t>(0, left + static_cast<int32_t>(column));
        int32_t stop = std::min<int32_t>(screen_width, left + static_cast<int32_t>(column + count));
        if (first >= stop) return;
        if (!changed) changed = would_change(line + first, stop - first, value);
        fill_bytes(line + first, stop - first, value);
    };
    auto draw_single = [&](uint8_t value) {
        if (column - seen_from >= seen_count) return;
        int32_t x = left + static_cast<int32_t>(column);
        if (value > threshold)
            store(x, value);
        else if (remap) // a protected single repeats the screen pixel to its left as it is now
            store(x, x > 0 ? line[x - 1] : 0);
        // Otherwise it is transparent: the screen keeps its pixel.
    };

    enter_row();
    [&] {
        while (row < height) {
            if (below_screen()) return;
            while (column < width) {
                uint8_t code;
                if (at != end) {
                    code = *at++;
                } else {
                    code = code_after(file, &ended, &at, &end);
                    if (overrun_at_end()) return;
                }
                if (code < 192) {
                    draw_single(code);
                    ++column;
                    continue;
                }
                uint32_t count = code & 63;
                uint8_t value = next();
                if (overrun_at_end()) return;
                // A protected run value becomes threshold + 1 for the whole run.
                if (remap && value <= threshold) value = static_cast<uint8_t>(threshold + 1);
                while (count > 0) {
                    if (column == width) {
                        ++row, column = 0;
                        enter_row();
                        if (below_screen() || overrun_at_end()) return;
                    }
                    uint32_t part = std::min(count, width - column);
                    draw_run(value, part);
                    column += part;
                    count -= part;
                }
            }
            ++row, column = 0;
            enter_row();
        }
    }();
    machine.changed = changed;
}

} // namespace

void draw_pcx(std::FILE* file, uint32_t position, uint32_t size, int16_t left, int16_t top,
              int16_t palette_flag, int16_t threshold, int16_t remap, int16_t centre) {
    uint8_t palette[palette_size];
    if (size < palette_size) return;
    long palette_at = static_cast<long>(position) + static_cast<long>(size) - palette_size;
    if (std::fseek(file, palette_at, SEEK_SET) != 0) return;
    if (std::fread(palette, 1, palette_size, file) != palette_size) return;
    for (uint8_t& component : palette) component = static_cast<uint8_t>(component >> 2);
    // The header and the first codes in one read, the whole picture when it fits (the palette
    // was there, so the header is).
    if (std::fseek(file, static_cast<long>(position), SEEK_SET) != 0) return;
    size_t got = std::fread(block, 1, std::min<size_t>(size, block_size), file);
    if (got < header_size) return;
    const uint8_t* header = block;

    uint16_t width = word_at(header, 66);
    auto height = static_cast<uint16_t>(word_at(header, 10) - word_at(header, 6) + 1);
    if (centre == 1) {
        left = static_cast<int16_t>(screen_width / 2 - width / 2);
        top = static_cast<int16_t>(screen_height / 2 - height / 2);
    }

    // The picture is drawn while its colours are black.
    const uint8_t black[palette_size] = {};
    set_palette(black, 6, 255);
    decode(block + header_size, block + got, file, left, top, width, height, threshold, remap == 1);
    if (palette_flag == 1) set_palette(palette, 6, 255);
}
