// The graphics kit on the window: the screen lives in memory and is shown by the waits.
#include "platform/process.h"
#include "platform/sdl/window.h"
#include "screen/graphics_kit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using sdl_backend::state;

namespace {
void shut_down() {
    sdl_backend::close_window();
    SDL_Quit();
}
} // namespace

int16_t identify_adapter() {
    auto& s = state();
    if (s.video_up) return 16;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "qrx09: no display: %s\n", SDL_GetError());
        return 0;
    }
    if (SDL_GetNumVideoDisplays() < 1) {
        std::fprintf(stderr, "qrx09: no display: %s\n", SDL_GetError());
        SDL_Quit();
        return 0;
    }
    s.video_up = true;
    std::atexit(shut_down);
    return 16;
}

int16_t set_mode_640x480() {
    auto& s = state();
    std::memset(s.frame, 0, sizeof s.frame);
    s.dirty = true;
    if (s.window) return 1;
    if (!s.video_up && identify_adapter() == 0) end_program(1);
    if (!sdl_backend::open_window()) end_program(1);
    return 1;
}

void restore_text_mode() {
    sdl_backend::close_window();
}

void put_pixel(int16_t mode, int16_t colour, int16_t x, int16_t y) {
    if (mode != 1 || x < 0 || y < 0 || x >= screen_width || y >= screen_height) return;
    auto& s = state();
    uint8_t& p = s.frame[y * screen_width + x];
    auto c = static_cast<uint8_t>(colour);
    if (p != c) {
        p = c;
        s.dirty = true;
    }
}

int16_t get_pixel(int16_t x, int16_t y) {
    if (x < 0 || y < 0 || x >= screen_width || y >= screen_height) return 0;
    return state().frame[y * screen_width + x];
}

void fill_box(int16_t mode, int16_t colour, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (mode != 1) return;
    int left = std::max<int>(0, std::min(x1, x2)), right = std::min<int>(639, std::max(x1, x2));
    int top = std::max<int>(0, std::min(y1, y2)), bottom = std::min<int>(479, std::max(y1, y2));
    auto& s = state();
    auto c = static_cast<uint8_t>(colour);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            uint8_t& p = s.frame[y * screen_width + x];
            if (p != c) {
                p = c;
                s.dirty = true;
            }
        }
}

int16_t set_palette(const uint8_t* entries, int16_t first, int16_t last) {
    if (first < 0 || first > last || last > 255) return 0;
    auto& s = state();
    for (int i = first * 3; i < (last + 1) * 3; ++i) {
        auto v = static_cast<uint8_t>(entries[i] & 63);
        if (s.palette[i] != v) {
            s.palette[i] = v;
            s.dirty = true;
        }
    }
    return 1;
}
