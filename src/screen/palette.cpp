/*
 * Clears the work area and loads or blanks palette entries. Each palette function builds a zeroed
 * table, three bytes per entry, and hands it to set_palette with the first and last entry to load.
 */
#include "screen/palette.h"

#include "screen/graphics_kit.h"
#include "screen/screen_layout.h"

// Designed as 8-bit colours and loaded as 6-bit values, each component divided by 4.
const uint8_t ui_palette[6][3] = {
    {0, 0, 0},
    {125 / 4, 155 / 4, 170 / 4},
    {250 / 4, 235 / 4, 25 / 4},
    {16 / 4, 128 / 4, 128 / 4},
    {125 / 4, 155 / 4, 170 / 4},
    {250 / 4, 235 / 4, 25 / 4},
};

void clear_work_area() {
    fill_box(draw_mode, colour_black, work_area.x1, work_area.y1, work_area.x2, work_area.y2);
}

void blank_palette() {
    uint8_t table[palette_bytes] = {};
    set_palette(table, 0, 255);
}

// Starts at entry 6, so the interface colours in 0 to 5 stay.
void blank_picture_colours() {
    uint8_t table[palette_bytes] = {};
    set_palette(table, 6, 255);
}

void set_ui_palette() {
    uint8_t table[palette_bytes] = {};
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c) table[i * 3 + c] = ui_palette[i][c];
    set_palette(table, 0, 5);
}
