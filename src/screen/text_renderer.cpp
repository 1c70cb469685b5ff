#include "screen/text_renderer.h"

#include "content/menu_titles.h"
#include "screen/font_8x16.h"
#include "screen/graphics_kit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

bool cell_on_screen(int16_t x, int16_t y) {
    return on_screen(x, y) && on_screen(x + cell_width - 1, y + cell_height - 1);
}

static_assert(std::endian::native == std::endian::little, "a glyph row's bytes in memory order");

// A glyph row's eight bits as eight bytes of a 64-bit word, 0xFF where the ink is: the leftmost
// pixel (bit 7) is the word's first byte in memory.
constexpr std::array<uint64_t, 256> row_masks = [] {
    std::array<uint64_t, 256> masks{};
    for (int bits = 0; bits < 256; ++bits)
        for (int k = 0; k < cell_width; ++k)
            if (bits & (0x80 >> k)) masks[bits] |= uint64_t{0xFF} << (8 * k);
    return masks;
}();

// A cell wholly on the screen, drawn a row of eight pixels at a time straight into the frame.
void draw_cell(const uint8_t* rows, int16_t x, int16_t y, uint8_t colour, int background) {
    const uint64_t ink = 0x0101010101010101ull * colour;
    const bool opaque = background != transparent;
    const uint64_t paper = 0x0101010101010101ull * static_cast<uint8_t>(background);
    uint8_t* p = &machine.frame[y * screen_width + x];
    // The mark is kept in a local: the frame's stores could otherwise reach it, for all the
    // compiler knows, and it would be read again after each one.
    bool changed = machine.changed;
    for (int r = 0; r < cell_height; ++r, p += screen_width) {
        const uint64_t mask = row_masks[rows[r]];
        if (mask == 0 && !opaque) continue;
        uint64_t was;
        std::memcpy(&was, p, 8);
        const uint64_t now = (ink & mask) | ((opaque ? paper : was) & ~mask);
        changed |= now != was;
        std::memcpy(p, &now, 8);
    }
    machine.changed = changed;
}

// The part of the cell at (x, y) that lies on the screen: its columns [first_k, end_k) and rows
// [first_r, end_r), empty for a cell wholly off the screen. Worked out in int, so a pen near the
// ends of int16_t stays off the screen as its wrapped pixels would.
struct cell_part {
    int first_k, end_k, first_r, end_r;
};
cell_part part_on_screen(int16_t x, int16_t y) {
    return {std::max(0, -x), std::min<int>(cell_width, screen_width - x), std::max(0, -y),
            std::min<int>(cell_height, screen_height - y)};
}

// A cell that reaches off the screen: its part on the screen, pixel by pixel.
void draw_clipped_cell(const uint8_t* rows, int16_t x, int16_t y, int16_t colour,
                       int16_t background) {
    const cell_part part = part_on_screen(x, y);
    for (int r = part.first_r; r < part.end_r; ++r)
        for (int k = part.first_k; k < part.end_k; ++k) {
            if (rows[r] & (0x80 >> k))
                store_pixel(x + k, y + r, static_cast<uint8_t>(colour));
            else if (background != transparent)
                store_pixel(x + k, y + r, static_cast<uint8_t>(background));
        }
}

// A space's cell painted in one colour, a row at a time, as much of it as is on the screen.
void fill_cell(int16_t x, int16_t y, int16_t colour) {
    const cell_part part = part_on_screen(x, y);
    if (part.first_k >= part.end_k) return;
    for (int r = part.first_r; r < part.end_r; ++r)
        store_run(x + part.first_k, y + r, part.end_k - part.first_k, static_cast<uint8_t>(colour));
}

} // namespace

void draw_glyph(int16_t code, int16_t x, int16_t y, int16_t colour, int16_t background) {
    const uint8_t* rows = &font_8x16[(code & 0xFF) * cell_height];
    if (cell_on_screen(x, y))
        draw_cell(rows, x, y, static_cast<uint8_t>(colour), background);
    else
        draw_clipped_cell(rows, x, y, colour, background);
}

// Glyphs are drawn on a transparent background whatever fill_colour is: only spaces are
// painted, and only when fill_spaces is 1.
int16_t draw_text(const char* text, int16_t x, int16_t y, int16_t colour, int16_t fill_colour,
                  int16_t fill_spaces) {
    int16_t pen = x;
    int16_t length = 0;
    for (; text[length] != 0; ++length) {
        auto byte = static_cast<uint8_t>(text[length]);
        if (!title_byte_shown(byte)) continue;
        if (byte == ' ') {
            if (fill_spaces == 1) fill_cell(pen, y, fill_colour);
        } else {
            draw_glyph(byte, pen, y, colour, transparent);
        }
        pen = static_cast<int16_t>(pen + cell_width);
    }
    return length;
}
