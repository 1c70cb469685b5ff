// The seven operations of the graphics kit. Each backend (headless, sdl) implements them;
// a program picks its backend when it is linked.
#pragma once
#include <cstdint>

constexpr int16_t screen_width = 640;
constexpr int16_t screen_height = 480;

// Adapter code 1..20 for a supported super-VGA adapter, anything else for none.
int16_t identify_adapter();
// 640x480, 256 colours, one byte per pixel; the whole screen becomes the drawing area.
int16_t set_mode_640x480();
// 80x25 text mode on a cleared screen.
void restore_text_mode();
// Mode 1 stores the colour index, mode 0 draws nothing; points off the screen are ignored.
void put_pixel(int16_t mode, int16_t colour, int16_t x, int16_t y);
// The colour index of a pixel; 0 for points off the screen.
int16_t get_pixel(int16_t x, int16_t y);
// Fills a rectangle, both corners included, in either order. Mode as for put_pixel.
void fill_box(int16_t mode, int16_t colour, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Loads colour registers first..last from entries[3*i .. 3*i+2], keeping the low 6 bits.
// Returns 1, or 0 without any change unless 0 <= first <= last <= 255.
int16_t set_palette(const uint8_t* entries, int16_t first, int16_t last);
