#include "screen/text_renderer.h"

#include "content/code_page.h"
#include "screen/font_8x16.h"
#include "screen/graphics_kit.h"

void draw_glyph(int16_t code, int16_t x, int16_t y, int16_t colour, int16_t background) {
    const uint8_t* rows = &font_8x16[(code & 0xFF) * 16];
    for (int16_t r = 0; r < 16; ++r) {
        for (int16_t k = 0; k < 8; ++k) {
            auto px = static_cast<int16_t>(x + k);
            auto py = static_cast<int16_t>(y + r);
            if (rows[r] & (0x80 >> k))
                put_pixel(1, colour, px, py);
            else if (background != -1)
                put_pixel(1, background, px, py);
        }
    }
}

// Glyphs are drawn on a transparent background whatever fill_colour is: only spaces are
// painted, and only when fill_spaces is 1.
int16_t draw_text(const char* text, int16_t x, int16_t y, int16_t colour, int16_t fill_colour,
                  int16_t fill_spaces) {
    int16_t pen = x;
    int16_t length = 0;
    for (; text[length] != 0; ++length) {
        auto byte = static_cast<uint8_t>(text[length]);
        if (byte == byte_hidden_marker || byte == byte_end_of_list) continue;
        if (byte == ' ') {
            if (fill_spaces == 1)
                for (int16_t r = 0; r < 16; ++r)
                    for (int16_t k = 0; k < 8; ++k)
                        put_pixel(1, fill_colour, static_cast<int16_t>(pen + k),
                                  static_cast<int16_t>(y + r));
        } else {
            draw_glyph(byte, pen, y, colour, -1);
        }
        pen = static_cast<int16_t>(pen + 8);
    }
    return length;
}
