// Click zones of the bottom bar and the screen edges, which stand for keys.
#pragma once
#include <cstdint>

struct click_zone {
    int16_t button;         // the code of the press: 1 left, 2 right
    int16_t x1, x2, y1, y2; // both ends included
    int16_t code;           // the key the click stands for
};

// Applies the zones in their order, each to the code as the zones before it left it.
template <int N>
int16_t apply_click_zones(const click_zone (&zones)[N], int16_t code, int16_t x, int16_t y) {
    for (const click_zone& z : zones)
        if (code == z.button && x >= z.x1 && x <= z.x2 && y >= z.y1 && y <= z.y2) code = z.code;
    return code;
}

// The edge zones have no outer limit: "x 624 and above", "x 5 and below".
constexpr int16_t zone_far = 32767;
