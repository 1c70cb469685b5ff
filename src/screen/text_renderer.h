#pragma once
#include <cstdint>

// The background that leaves a cell's other pixels as they are.
constexpr int16_t transparent = -1;

// Draws one character cell. Only the low 8 bits of code count; a background of transparent
// leaves the pixels around the ink alone.
void draw_glyph(int16_t code, int16_t x, int16_t y, int16_t colour, int16_t background);
// Draws a zero-terminated string on one line. 0xEE and 0xEF draw nothing and take no room;
// spaces draw nothing, and paint their cell with fill_colour when fill_spaces is 1.
// Returns the string's length in bytes.
int16_t draw_text(const char* text, int16_t x, int16_t y, int16_t colour, int16_t fill_colour,
                  int16_t fill_spaces);
