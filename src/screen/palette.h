// The interface colours (entries 0..5) and the operations that clear the work area and set or
// blank palette entries.
#pragma once
#include <cstdint>

// 6-bit values of entries 0..5: black, grey blue, yellow, teal, article text, highlighted text.
extern const uint8_t ui_palette[6][3];

constexpr int16_t colour_black = 0;
constexpr int16_t colour_grey_blue = 1;
constexpr int16_t colour_yellow = 2;
constexpr int16_t colour_teal = 3;
constexpr int16_t colour_text = 4;
constexpr int16_t colour_highlight = 5;

void clear_work_area();
void blank_palette();
void blank_picture_colours();
void set_ui_palette();
