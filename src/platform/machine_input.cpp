// The keyboard buffer, the mouse driver, the queue of input events a host feeds, and the waits.
// Events are handed on in order when the reader asks for input. A press holds back what comes
// behind it until the reader has asked the mouse driver anything, so a quick click is never
// lost between two looks; a blocking key read, or a machine without a mouse, is not held.
#include "platform/console.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/wait.h"

#include <algorithm>
#include <deque>

namespace {

struct mouse_driver {
    int16_t x = screen_width / 2, y = screen_height / 2;
    int16_t x_min = 0, x_max = screen_width - 1, y_min = 0, y_max = screen_height - 1;
    int16_t buttons = 0;
    int16_t releases[2] = {0, 0};
    bool press_unsampled = false;
};

struct input_state {
    std::deque<uint8_t> keys;
    std::deque<input_event> queue;
    mouse_driver mouse;
    bool mouse_installed = true;
};

input_state input;

// The driver keeps its position inside the range the reader set.
void move_to(int16_t x, int16_t y) {
    auto& m = input.mouse;
    m.x = std::clamp(x, m.x_min, m.x_max);
    m.y = std::clamp(y, m.y_min, m.y_max);
}

void apply(const input_event& e) {
    auto& m = input.mouse;
    auto bit = static_cast<int16_t>(1 << (e.button & 1));
    switch (e.kind) {
    case input_event::key:
        input.keys.push_back(e.key_byte);
        break;
    case input_event::motion:
        move_to(e.x, e.y);
        break;
    case input_event::button_down:
        move_to(e.x, e.y);
        m.buttons = static_cast<int16_t>(m.buttons | bit);
        m.press_unsampled = true;
        break;
    case input_event::button_up:
        move_to(e.x, e.y);
        if (m.buttons & bit) ++m.releases[e.button & 1];
        m.buttons = static_cast<int16_t>(m.buttons & ~bit);
        break;
    }
}

bool held_back(bool past_press) {
    return input.mouse.press_unsampled && !past_press && input.mouse_installed;
}

void take_events(bool past_press = false) {
    while (!input.queue.empty() && !held_back(past_press)) {
        input_event e = input.queue.front();
        input.queue.pop_front();
        apply(e);
    }
}

} // namespace

void machine_reset() {
    std::memset(machine.frame, 0, sizeof machine.frame);
    std::memset(machine.palette, 0, sizeof machine.palette);
    machine.changed = false;
    machine.graphics_mode = false;
    input = input_state{};
}

void machine_push_event(const input_event& event) {
    input.queue.push_back(event);
}

void machine_set_mouse_installed(bool installed) {
    input.mouse_installed = installed;
}

void machine_push_key(uint8_t byte) {
    machine_push_event({input_event::key, byte, 0, 0, 0});
}

bool key_waiting() {
    take_events();
    return !input.keys.empty();
}

uint8_t key_read() {
    for (;;) {
        take_events(true);
        if (!input.keys.empty()) break;
        if (machine.graphics_mode)
            host_wait_for_input(wait_forever);
        else {
            console_say(); // what the console asks the key for is said before the wait
            input.keys.push_back(host_text_mode_key());
        }
    }
    uint8_t code = input.keys.front();
    input.keys.pop_front();
    return code;
}

// A DOS driver's reset centres the pointer, opens the range to the whole screen and forgets
// the releases it counted; a button the user holds stays held.
int16_t mouse_reset(int16_t* buttons) {
    bool present = input.mouse_installed;
    if (buttons) *buttons = present ? 2 : 0;
    if (!present) return 0;
    auto& m = input.mouse;
    int16_t held = m.buttons;
    m = mouse_driver{};
    m.buttons = held;
    return -1;
}

void mouse_get_state(int16_t* x, int16_t* y, int16_t* buttons) {
    take_events();
    auto& m = input.mouse;
    m.press_unsampled = false;
    *x = m.x;
    *y = m.y;
    *buttons = m.buttons;
}

int16_t mouse_release_count(int16_t button) {
    take_events();
    auto& m = input.mouse;
    m.press_unsampled = false;
    if (button < 0 || button > 1) return 0;
    int16_t count = m.releases[button];
    m.releases[button] = 0;
    return count;
}

void mouse_set_x_range(int16_t min, int16_t max) {
    auto& m = input.mouse;
    m.x_min = std::min(min, max);
    m.x_max = std::max(min, max);
    move_to(m.x, m.y);
}

void mouse_set_y_range(int16_t min, int16_t max) {
    auto& m = input.mouse;
    m.y_min = std::min(min, max);
    m.y_max = std::max(min, max);
    move_to(m.x, m.y);
}

void wait_for_input(uint32_t ms) {
    // Input that is already here is for the reader to look at first.
    if (!input.queue.empty() && !held_back(false)) return;
    host_wait_for_input(ms);
}

void pause_ms(uint16_t ms) {
    const uint64_t end = host_now_ms() + ms;
    for (uint64_t now = host_now_ms(); now < end; now = host_now_ms())
        host_wait_for_input(static_cast<uint32_t>(end - now));
}
