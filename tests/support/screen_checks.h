// Running the reader's screens in-process on the headless machine and checking what they drew.
#pragma once
#include "driver/startup.h"
#include "platform/headless/headless.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "screen/font_8x16.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"
#include "support/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// A fresh machine in graphics mode with the interface colours, with or without a mouse. The
// save counter goes on from one screen to the next, as within one run of the reader.
inline void fresh_screen(bool mouse) {
    std::string counter = save_counter;
    reset_run_state();
    save_counter = counter;
    headless::set_mouse_installed(mouse);
    set_mode_640x480();
    set_ui_palette();
    mouse_present = mouse_reset(nullptr);
    mouse_set_x_range(0, 630);
    mouse_set_y_range(0, 460);
}

// Script lines for key names separated by blanks.
inline std::string keys(const std::string& names) {
    std::istringstream in(names);
    std::string out;
    for (std::string k; in >> k;) out += "key " + k + "\n";
    return out;
}

// A click whose position, as the poller reports it, is (x, y): the mouse stands where the
// pointer's tip for that x lies there.
inline std::string click_at(int x, int y, const char* button = "left") {
    int mx = x <= 19 ? x - 1 : x <= 623 ? x - 2 : std::max(622, x - 14);
    int my = x <= 19 || x > 623 ? y - 4 : y - 1;
    return "click " + std::to_string(mx) + " " + std::to_string(my) + " " + button + "\n" +
           "move 630 0\n"; // then the pointer waits in the top bar, away from what is checked
}

// How a run of a screen ended: it returned, the input ran out, the user asked for the
// farewell, or the program ended.
struct run_end {
    enum { returned, input_ended, farewell_asked, program_ended } how;
    int status; // the exit status when the program ended
};

template <class F> run_end run_screen(F f) {
    try {
        f();
        return {run_end::returned, 0};
    } catch (const close_requested&) {
        return {run_end::input_ended, 0};
    } catch (const farewell_requested&) {
        return {run_end::farewell_asked, 0};
    } catch (const program_end& end) {
        return {run_end::program_ended, end.status};
    }
}

// A pixel of a frame of the screen's indices (the headless screen when frame is null); 0 off it.
inline uint8_t pixel_of(const uint8_t* frame, int x, int y) {
    if (x < 0 || y < 0 || x >= screen_width || y >= screen_height) return 0;
    return frame ? frame[y * screen_width + x] : headless::pixel(x, y);
}

// Whether the glyph's ink pixels at (x, y) all show the colour (a glyph without ink never does).
inline bool glyph_shown(uint8_t code, int x, int y, int colour, const uint8_t* frame = nullptr) {
    int ink = 0;
    for (int r = 0; r < 16; ++r)
        for (int k = 0; k < 8; ++k)
            if (font_8x16[16 * code + r] & (0x80 >> k)) {
                ++ink;
                if (pixel_of(frame, x + k, y + r) != colour) return false;
            }
    return ink > 0;
}

// Whether every visible character of a string drawn at (x, y) shows the colour; markers 0xEE
// and 0xEF take no room.
inline bool text_shown(const std::string& text, int x, int y, int colour,
                       const uint8_t* frame = nullptr) {
    for (unsigned char c : text) {
        if (c == 0xEE || c == 0xEF) continue;
        if (c != ' ' && !glyph_shown(c, x, y, colour, frame)) return false;
        x += 8;
    }
    return true;
}

// The "/" of the page counter; its leftmost column lies under the page number's clearing.
inline bool slash_shown(const uint8_t* frame = nullptr) {
    int ink = 0;
    for (int r = 0; r < 16; ++r)
        for (int k = 1; k < 8; ++k)
            if (font_8x16[16 * '/' + r] & (0x80 >> k)) {
                ++ink;
                if (pixel_of(frame, 316 + k, 453 + r) != 3) return false;
            }
    return ink > 0;
}

inline int count_colour(int x1, int y1, int x2, int y2, int colour,
                        const uint8_t* frame = nullptr) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += pixel_of(frame, x, y) == colour;
    return n;
}

inline int count_not_colour(int x1, int y1, int x2, int y2, int colour,
                            const uint8_t* frame = nullptr) {
    return (x2 - x1 + 1) * (y2 - y1 + 1) - count_colour(x1, y1, x2, y2, colour, frame);
}

inline std::vector<uint8_t> frame_copy() {
    return std::vector<uint8_t>(headless::frame(), headless::frame() + screen_pixels);
}
