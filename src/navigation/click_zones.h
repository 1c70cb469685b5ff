// Click zones of the bottom bar and the screen edges, which stand for keys.
#pragma once
#include "platform/key_names.h"
#include "screen/screen_layout.h"

#include <cstdint>

struct click_zone {
    int16_t button; // the code of the press: code_left_button or code_right_button
    screen_rect area;
    int16_t code; // the key the click stands for
};

// Applies the zones in their order, each to the code as the zones before it left it.
template <int N>
int16_t apply_click_zones(const click_zone (&zones)[N], int16_t code, int16_t x, int16_t y) {
    for (const click_zone& z : zones)
        if (code == z.button && x >= z.area.x1 && x <= z.area.x2 && y >= z.area.y1 &&
            y <= z.area.y2)
            code = z.code;
    return code;
}

// The two buttons that mean the same in the menu and the viewer.
constexpr click_zone index_click{code_left_button, index_zone, key_esc};
constexpr click_zone quit_click{code_left_button, quit_zone, key_f10};
