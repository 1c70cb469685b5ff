// Where the 640x480 screen sits in the window: the opening scale, the screen between black bars
// at a whole multiple or filling 4:3, and window positions back to screen coordinates. Free of SDL,
// so it can be tested alone.
#pragma once
#include "platform/screen_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sdl_backend {

struct view_rect {
    int x, y, w, h;
};

// The largest whole multiple of 640x480 within 90% of the desktop, at least 1.
constexpr int opening_scale(int desktop_w, int desktop_h) {
    int k = std::min(desktop_w * 9 / 10 / screen_width, desktop_h * 9 / 10 / screen_height);
    return std::max(k, 1);
}

// The largest 4:3 rectangle in an output of out_w x out_h pixels, centred.
constexpr view_rect fit_screen(int out_w, int out_h) {
    out_w = std::max(out_w, 4);
    out_h = std::max(out_h, 3);
    int w = out_w, h = out_h;
    if (out_w * 3 > out_h * 4)
        w = out_h * 4 / 3;
    else
        h = out_w * 3 / 4;
    return {(out_w - w) / 2, (out_h - h) / 2, w, h};
}

// How the screen is scaled: whole multiples (every screen pixel the same size, sharp), or
// filling the largest 4:3 area with nearest pixels (for small screens).
enum class scaling { whole, fill };

// Where the screen goes: centred between black bars, at the largest whole multiple of 640x480
// that fits, or filling 4:3. An output smaller than 640x480 is always filled.
constexpr view_rect place_screen(int out_w, int out_h, scaling mode) {
    int k = std::min(out_w / screen_width, out_h / screen_height);
    if (mode == scaling::fill || k < 1) return fit_screen(out_w, out_h);
    return {(out_w - screen_width * k) / 2, (out_h - screen_height * k) / 2, screen_width * k,
            screen_height * k};
}

// A window position (in window units, win_w x win_h, which may differ from the output's
// pixels on HiDPI displays) as screen coordinates 0..639, 0..479.
inline void window_to_screen(int wx, int wy, int win_w, int win_h, int out_w, int out_h,
                             scaling mode, int16_t* sx, int16_t* sy) {
    view_rect v = place_screen(out_w, out_h, mode);
    double px = (wx + 0.5) * out_w / std::max(win_w, 1) - v.x;
    double py = (wy + 0.5) * out_h / std::max(win_h, 1) - v.y;
    double x = std::floor(px * screen_width / v.w), y = std::floor(py * screen_height / v.h);
    *sx = static_cast<int16_t>(std::clamp(x, 0.0, screen_width - 1.0));
    *sy = static_cast<int16_t>(std::clamp(y, 0.0, screen_height - 1.0));
}

} // namespace sdl_backend
