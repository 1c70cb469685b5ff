// The stand-in machine, once for every host: the screen's frame of colour indices and the 6-bit
// palette, the graphics kit's drawing operations on them, the keyboard buffer, the mouse driver
// and the queue of input events that a host feeds. The drawing operations are inline, so the
// reader's own code draws straight into the frame; a host only reads it (platform/host.h).
#pragma once
#include "platform/screen_geometry.h"

#include <cstdint>
#include <cstring>

// What the user did, as a host hands it over.
struct input_event {
    enum kind_type : uint8_t { key, motion, button_down, button_up } kind;
    uint8_t key_byte; // key: one byte of the keyboard buffer (an extended key is two events)
    int16_t x, y;     // motion and buttons: the pointer in screen coordinates
    int16_t button;   // buttons: 0 left, 1 right
};

struct machine_frame_state {
    uint8_t frame[screen_pixels];
    uint8_t palette[palette_bytes];
    // The frame or palette differ from what the host last presented. Set only by a real change:
    // while it is clear, drawing compares before it stores.
    bool changed;
    bool graphics_mode;
};
extern machine_frame_state machine;

// A fresh machine: text mode, black frame and palette, empty keyboard and event queue, the mouse
// centred with nothing pressed.
void machine_reset();

// For hosts.
inline const uint8_t* machine_frame() {
    return machine.frame;
}
inline const uint8_t* machine_palette() {
    return machine.palette;
}
// Whether the frame or palette changed since the last call; clears the mark.
inline bool machine_take_changed() {
    bool was = machine.changed;
    machine.changed = false;
    return was;
}
void machine_push_event(const input_event& event);
// Whether a mouse driver is installed: so after a reset; a host without a mouse says otherwise.
void machine_set_mouse_installed(bool installed);
// A key's bytes into the keyboard buffer at once, behind everything queued before.
void machine_push_key(uint8_t byte);

// The one rule for showing a 6-bit palette value with 8 bits.
constexpr uint8_t colour_8bit(uint8_t value) {
    return static_cast<uint8_t>((value << 2) | (value >> 4));
}
// The palette as 0xAARRGGBB colours, alpha opaque.
void machine_colours_argb(uint32_t colours[256]);

// The graphics kit's operations. Modes: draw_mode stores the colour index, any other draws
// nothing.
// Points off the screen are ignored; get_pixel gives 0 for them.
int16_t identify_adapter();
int16_t set_mode_640x480();
void restore_text_mode();

inline bool on_screen(int x, int y) {
    return static_cast<unsigned>(x) < static_cast<unsigned>(screen_width) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(screen_height);
}

// Stores a pixel known to be on the screen.
inline void store_pixel(int x, int y, uint8_t colour) {
    uint8_t& p = machine.frame[y * screen_width + x];
    if (!machine.changed && p != colour) machine.changed = true;
    p = colour;
}

// Fills count bytes with one value. Long runs (clearing) go to memset; short ones (63 at most in
// a picture) eight bytes a store, where an inlined memset's string instruction costs more than
// the run itself.
inline void fill_bytes(uint8_t* p, int count, uint8_t value) {
    if (count >= 128) {
        std::memset(p, value, static_cast<size_t>(count));
        return;
    }
    const uint64_t eight = 0x0101010101010101ull * value;
    for (; count >= 8; count -= 8, p += 8) std::memcpy(p, &eight, 8);
    for (; count > 0; --count) *p++ = value;
}

// Whether storing value over count bytes would change any of them.
inline bool would_change(const uint8_t* p, int count, uint8_t value) {
    for (int i = 0; i < count; ++i)
        if (p[i] != value) return true;
    return false;
}

// Stores a run of pixels of one row known to be on the screen.
inline void store_run(int x, int y, int count, uint8_t colour) {
    uint8_t* p = &machine.frame[y * screen_width + x];
    if (!machine.changed) machine.changed = would_change(p, count, colour);
    fill_bytes(p, count, colour);
}

inline void put_pixel(int16_t mode, int16_t colour, int16_t x, int16_t y) {
    if (mode == draw_mode && on_screen(x, y)) store_pixel(x, y, static_cast<uint8_t>(colour));
}

inline int16_t get_pixel(int16_t x, int16_t y) {
    return on_screen(x, y) ? machine.frame[y * screen_width + x] : 0;
}

// Fills a rectangle, both corners included, in either order.
inline void fill_box(int16_t mode, int16_t colour, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (mode != draw_mode) return;
    int left = x1 < x2 ? x1 : x2, right = x1 < x2 ? x2 : x1;
    int top = y1 < y2 ? y1 : y2, bottom = y1 < y2 ? y2 : y1;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (right > screen_width - 1) right = screen_width - 1;
    if (bottom > screen_height - 1) bottom = screen_height - 1;
    for (int y = top; y <= bottom; ++y)
        if (left <= right) store_run(left, y, right - left + 1, static_cast<uint8_t>(colour));
}

// Loads colour registers first..last from entries[3*i .. 3*i+2], keeping the low 6 bits.
// Returns 1, or 0 without any change unless 0 <= first <= last <= 255.
int16_t set_palette(const uint8_t* entries, int16_t first, int16_t last);
