// The graphics kit on the window: the screen lives in memory and is shown by the waits.
#include "platform/console.h"
#include "platform/process.h"
#include "platform/sdl/window.h"
#include "screen/graphics_kit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using sdl_backend::state;

namespace {
// SDL falls back to drivers that show nothing when no display is there; those count only
// when asked for by name (tests run on the dummy driver).
bool shows_nothing(const char* driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool asked_for = asked && driver && std::strstr(asked, driver);
    return driver && !asked_for &&
           (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
}
} // namespace

int16_t identify_adapter() {
    auto& s = state();
    if (s.video_up) return 16;
    // A reader left open on a page is an idle desktop: the screen saver may come.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "qrx09: no display: %s\n", SDL_GetError());
        return 0;
    }
    const char* reason = nullptr;
    if (shows_nothing(SDL_GetCurrentVideoDriver()))
        reason = "none found (is DISPLAY or WAYLAND_DISPLAY set?)";
    else if (SDL_GetNumVideoDisplays() < 1)
        reason = SDL_GetError();
    if (reason) {
        std::fprintf(stderr, "qrx09: no display: %s\n", reason);
        SDL_Quit();
        return 0;
    }
    s.video_up = true;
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
    console_text_screen();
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
