#pragma once
#include <cstdint>

// 256 glyphs of 8x16 pixels, 16 row bytes each from the top; bit 7 is the leftmost pixel.
extern const uint8_t font_8x16[4096];
