// Interim: the stand-in machine for the web host until the shared one (platform/machine.cpp)
// exists. It gives the reader the graphics kit, keyboard, mouse driver and pause on top of
// host.h, as the window backend does today. Deleted when the web host joins the shared machine.
#define put_pixel machine_put_pixel
// While machine.h is read, its three drawing names turn into machine_ names, so the plain names
// stay free for the functions defined below, which call the renamed ones.
#define get_pixel machine_get_pixel
#define fill_box machine_fill_box
#include "platform/machine.h"
#undef put_pixel
#undef get_pixel
#undef fill_box

#include "platform/console.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pause.h"
#include "platform/process.h"

#include <algorithm>
#include <deque>

machine_frame_state machine;

namespace {

// How long a press holds back later events when nothing asks the mouse driver for it.
constexpr uint64_t press_hold_ms = 250;
// The longest a poll with nothing new to report sleeps in query, and the step in which key_read
// waits.
constexpr uint32_t idle_wait_ms = 30;

// Input on its way to the reader: events wait in `pending` until apply_pending moves them into the
// state below. The raw position is not held to the ranges; only mouse_get_state clamps it.
struct input_state {
    std::deque<input_event> pending;
    std::deque<uint8_t> keys;
    int16_t raw_x = 320, raw_y = 240;
    int16_t x_min = 0, x_max = 639, y_min = 0, y_max = 479;
    int16_t buttons = 0;
    int16_t releases[2] = {0, 0};
    // Set by a press and cleared when mouse_get_state or mouse_reset runs; while it is set,
    // apply_pending may hold back what follows.
    bool press_unsampled = false;
    uint64_t press_ms = 0;
    // Counts applied events, so that query can tell whether anything happened since an earlier
    // poll.
    uint64_t generation = 0;
};
input_state in;

void apply(const input_event& e) {
    switch (e.kind) {
    case input_event::key:
        in.keys.push_back(e.key_byte);
        break;
    case input_event::motion:
        in.raw_x = e.x, in.raw_y = e.y;
        break;
    case input_event::button_down:
        in.raw_x = e.x, in.raw_y = e.y;
        in.buttons |= static_cast<int16_t>(1 << e.button);
        in.press_unsampled = true;
        in.press_ms = host_now_ms();
        break;
    case input_event::button_up:
        in.raw_x = e.x, in.raw_y = e.y;
        // A release counts only for a button known to be down, so a stray one leaves the count
        // alone.
        if (in.buttons & (1 << e.button)) ++in.releases[e.button];
        in.buttons &= static_cast<int16_t>(~(1 << e.button));
        break;
    }
    ++in.generation;
}

// Applies events in order, but stops after a press nobody has sampled yet, so that a quick click
// is not over before the reader polls. With a press applied at 1000 ms, a release queued behind it
// waits until mouse_get_state has run or the clock reaches 1250 ms. `past_press` lifts the hold.
void apply_pending(bool past_press) {
    while (!in.pending.empty()) {
        if (in.press_unsampled && !past_press && host_now_ms() - in.press_ms < press_hold_ms)
            return;
        input_event e = in.pending.front();
        in.pending.pop_front();
        apply(e);
    }
}

enum query_kind { query_key, query_state, query_release, query_kinds };
// The start values match no early generation, so the first poll of each kind returns without
// sleeping.
uint64_t seen_generation[query_kinds] = {~0ull, ~0ull, ~0ull};

// Keeps a polling loop from spinning: an unanswered poll that finds the same generation as the
// last one of its kind sleeps up to idle_wait_ms.
void query(query_kind kind, bool answered) {
    host_wait_for_input(0);
    apply_pending(false);
    // Read before the sleep and stored after it: if generation 5 becomes 6 during the sleep, 5 is
    // stored, and the next poll returns at once to look at the news.
    uint64_t before = in.generation;
    if (!answered && before == seen_generation[kind]) {
        host_wait_for_input(idle_wait_ms);
        apply_pending(false);
    }
    seen_generation[kind] = before;
}

} // namespace

void machine_reset() {
    machine = {};
    in = {};
}

void machine_push_event(const input_event& event) {
    in.pending.push_back(event);
}

// Goes straight to the key buffer, ahead of keys still in `pending`, and does not raise the
// generation.
void machine_push_key(uint8_t byte) {
    in.keys.push_back(byte);
}

void machine_colours_argb(uint32_t colours[256]) {
    for (int i = 0; i < 256; ++i) {
        const uint8_t* p = &machine.palette[i * 3];
        colours[i] = 0xFF000000u | uint32_t{colour_8bit(p[0])} << 16 |
                     uint32_t{colour_8bit(p[1])} << 8 | colour_8bit(p[2]);
    }
}

int16_t identify_adapter() {
    return host_identify_adapter();
}

int16_t set_mode_640x480() {
    std::memset(machine.frame, 0, sizeof machine.frame);
    machine.changed = true;
    machine.graphics_mode = true;
    if (!host_open_screen()) end_program(1);
    return 1;
}

// Input left over from the graphics screen is dropped, both queued events and keys already
// applied.
void restore_text_mode() {
    machine.graphics_mode = false;
    host_close_screen();
    in.pending.clear();
    in.keys.clear();
    console_text_screen();
}

void put_pixel(int16_t mode, int16_t colour, int16_t x, int16_t y) {
    machine_put_pixel(mode, colour, x, y);
}

int16_t get_pixel(int16_t x, int16_t y) {
    return machine_get_pixel(x, y);
}

void fill_box(int16_t mode, int16_t colour, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    machine_fill_box(mode, colour, x1, y1, x2, y2);
}

// `entries` is indexed by colour number, not from `first`: colour 16 alone reads bytes 48 to 50.
// Only the low six bits count, and the frame is marked changed only if a value differs. A bad
// range changes nothing and returns 0.
int16_t set_palette(const uint8_t* entries, int16_t first, int16_t last) {
    if (first < 0 || first > last || last > 255) return 0;
    for (int i = first * 3; i < (last + 1) * 3; ++i) {
        auto v = static_cast<uint8_t>(entries[i] & 63);
        if (machine.palette[i] != v) machine.changed = true;
        machine.palette[i] = v;
    }
    return 1;
}

bool key_waiting() {
    if (!machine.graphics_mode) return false;
    query(query_key, !in.keys.empty());
    return !in.keys.empty();
}

uint8_t key_read() {
    if (!machine.graphics_mode) return host_text_mode_key();
    // Passes the press hold, since nothing samples the mouse while this loop blocks and a key
    // queued behind a press would be delayed.
    while (in.keys.empty()) {
        host_wait_for_input(0);
        apply_pending(true);
        if (in.keys.empty()) {
            host_wait_for_input(idle_wait_ms);
            apply_pending(true);
        }
    }
    uint8_t code = in.keys.front();
    in.keys.pop_front();
    return code;
}

// Resets the ranges, release counts and press hold; the position and the buttons held down stay as
// they are.
int16_t mouse_reset(int16_t* buttons) {
    if (buttons) *buttons = 2;
    in.x_min = 0, in.x_max = 639, in.y_min = 0, in.y_max = 479;
    in.releases[0] = in.releases[1] = 0;
    in.press_unsampled = false;
    return host_has_mouse() ? -1 : 0;
}

void mouse_get_state(int16_t* x, int16_t* y, int16_t* buttons) {
    query(query_state, false);
    *x = std::clamp(in.raw_x, in.x_min, in.x_max);
    *y = std::clamp(in.raw_y, in.y_min, in.y_max);
    *buttons = in.buttons;
    // The press has now been seen, so the next apply_pending may go on to its release.
    in.press_unsampled = false;
}

// Reading the count clears it. A count already there answers the poll without a sleep.
int16_t mouse_release_count(int16_t button) {
    if (button < 0 || button > 1) return 0;
    query(query_release, in.releases[button] != 0);
    int16_t count = in.releases[button];
    in.releases[button] = 0;
    return count;
}

// Bounds given in reverse are put in order, as std::clamp needs the lower one first.
void mouse_set_x_range(int16_t min, int16_t max) {
    in.x_min = std::min(min, max);
    in.x_max = std::max(min, max);
}

void mouse_set_y_range(int16_t min, int16_t max) {
    in.y_min = std::min(min, max);
    in.y_max = std::max(min, max);
}

// Input can end a wait early, so the loop waits again for whatever time remains. Events are
// applied only once the pause is over.
void pause_ms(uint16_t ms) {
    uint64_t end = host_now_ms() + ms;
    for (uint64_t now = host_now_ms(); now < end; now = host_now_ms())
        host_wait_for_input(static_cast<uint32_t>(end - now));
    apply_pending(false);
}
