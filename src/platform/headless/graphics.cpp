// The graphics kit on the in-memory screen.
#include "platform/console.h"
#include "platform/headless/headless.h"
#include "platform/headless/machine.h"
#include "screen/graphics_kit.h"

#include <algorithm>
#include <cstring>

namespace headless {
namespace detail {
// The state is built, all zero, on the first call, so the adapter is 0 until reset_machine makes
// it 16.
machine_state& machine() {
    static machine_state state{};
    return state;
}
} // namespace detail

using detail::machine;

void reset_machine() {
    auto& m = machine();
    std::memset(m.frame, 0, sizeof m.frame);
    std::memset(m.palette, 0, sizeof m.palette);
    m.graphics_mode = false;
    m.mode_switches = 0;
    m.adapter = 16;
    m.mouse_installed = true;
    m.clock_ms = 0;
    // The key queue and the script live in input_state, which this replaces whole, so a script
    // loaded before the reset is lost.
    detail::reset_input();
}

void set_adapter(int16_t code) {
    machine().adapter = code;
}
void set_mouse_installed(bool installed) {
    machine().mouse_installed = installed;
}
bool in_graphics_mode() {
    return machine().graphics_mode;
}
int mode_switches() {
    return machine().mode_switches;
}
const uint8_t* frame() {
    return machine().frame;
}
const uint8_t* palette() {
    return machine().palette;
}
// Nothing is checked here, unlike get_pixel: x must be 0 to 639 and y 0 to 479. pixel(10, 2) reads
// index 1290.
uint8_t pixel(int x, int y) {
    return machine().frame[y * 640 + x];
}
uint64_t clock_ms() {
    return machine().clock_ms;
}

} // namespace headless

using headless::detail::machine;

int16_t identify_adapter() {
    return machine().adapter;
}

int16_t set_mode_640x480() {
    auto& m = machine();
    m.graphics_mode = true;
    ++m.mode_switches;
    // Only the frame is blanked; the palette keeps its entries across a mode switch.
    std::memset(m.frame, 0, sizeof m.frame);
    return 1;
}

void restore_text_mode() {
    machine().graphics_mode = false;
    console_text_screen();
}

void put_pixel(int16_t mode, int16_t colour, int16_t x, int16_t y) {
    if (mode != 1 || x < 0 || y < 0 || x >= screen_width || y >= screen_height) return;
    machine().frame[y * screen_width + x] = static_cast<uint8_t>(colour);
    // input_request clears its quiet count when it sees this flag, which holds back a shot while
    // the reader is still drawing. A pixel turned down above leaves it alone.
    machine().drawn_since_request = true;
}

int16_t get_pixel(int16_t x, int16_t y) {
    if (x < 0 || y < 0 || x >= screen_width || y >= screen_height) return 0;
    return machine().frame[y * screen_width + x];
}

void fill_box(int16_t mode, int16_t colour, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (mode != 1) return;
    machine().drawn_since_request = true;
    // The corners may come in either order and are clipped to the screen: x1 = 700, x2 = 600 fills
    // 600 to 639. A box wholly outside, say 700 to 800, gives left 700 and right 639, so the loop
    // does not run.
    int left = std::max<int>(0, std::min(x1, x2)), right = std::min<int>(639, std::max(x1, x2));
    int top = std::max<int>(0, std::min(y1, y2)), bottom = std::min<int>(479, std::max(y1, y2));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            machine().frame[y * screen_width + x] = static_cast<uint8_t>(colour);
}

int16_t set_palette(const uint8_t* entries, int16_t first, int16_t last) {
    if (first < 0 || first > last || last > 255) return 0;
    auto& m = machine();
    m.drawn_since_request = true;
    // The index counts from entry 0 in both tables, so `entries` must point at the start of a
    // whole palette even when `first` is not 0: first 2, last 3 copies bytes 6 to 11.
    for (int i = first * 3; i < (last + 1) * 3; ++i) m.palette[i] = entries[i] & 63;
    return 1;
}
