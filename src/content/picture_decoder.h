#pragma once
#include <cstdint>

// show_picture's flags, named for its call sites.
constexpr int16_t with_palette = 1;    // load the picture's colours into entries 6..255 after it
constexpr int16_t without_palette = 0; // leave the palette as it is
constexpr int16_t remap_protected = 1; // protected values become visible ones
constexpr int16_t skip_protected = 0;  // protected values draw nothing
constexpr int16_t centred = 1;         // centred on the screen, left and top ignored
constexpr int16_t at_position = 0;

// Reads one PCX picture from the content file and draws it at (left, top), or centred when
// centre is 1. Values at or below threshold are protected: see the decoder for the rules.
// With palette_flag 1 the picture's colours are loaded into entries 6..255 after drawing.
void show_picture(const char* file_name, uint32_t position, int16_t left, int16_t top,
                  int16_t palette_flag, int16_t threshold, int16_t remap, int16_t number,
                  int16_t centre);

// The way out when the content file cannot be opened: back to text mode, the two messages,
// exit status 0.
[[noreturn]] void content_file_missing();
