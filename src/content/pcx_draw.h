// The body of the picture decoder: draws one PCX picture that lies in an open file.
#pragma once
#include <cstdint>
#include <cstdio>

// Draws the picture of `size` bytes that starts at `position` in `file`, by the rules of
// show_picture (picture_decoder.h), and loads its palette entries 6..255 when palette_flag is 1.
// The file stays open. Nothing is drawn and no palette entry changes when its last 768 bytes
// (the palette) cannot be read whole.
void draw_pcx(std::FILE* file, uint32_t position, uint32_t size, int16_t left, int16_t top,
              int16_t palette_flag, int16_t threshold, int16_t remap, int16_t centre);
