// The keyboard buffer, the mouse driver, the queue of input events a host feeds, and the waits.
// Events are handed on in order when the reader asks for input, and never faster than the
// reader can answer them, however many come at once:
// - a press holds back what comes behind it until the reader has asked the mouse driver
//   anything, so that a quick click is seen as a press before its release counts;
// - with no button held, a key in the buffer holds back the mouse behind it until the key is
//   read, so that a key and a click right after it are answered as the key, then the click;
// - with no button held, a counted release holds back a key behind it until the reader has
//   asked the driver again, so that a click and a key right after it are answered as the click,
//   then the key.
// A key typed while a button is held is not held back: it wins over the press when the button
// is released, as on DOS. A blocking key read passes the mouse's holds to reach a key, and a
// machine without a mouse holds nothing back.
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
    // A release counted: not yet answered, then answered by the query that saw it.
    enum { none, unanswered, answered } release_hold = none;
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
        if (m.buttons & bit) {
            ++m.releases[e.button & 1];
            m.release_hold = mouse_driver::unanswered;
        }
        m.buttons = static_cast<int16_t>(m.buttons & ~bit);
        break;
    }
}

// Whether the next queued event waits for the reader. `past_mouse`: a blocking key read, which
// goes past the mouse's holds until a key is in the buffer.
bool held_back(bool past_mouse) {
    const auto& m = input.mouse;
    if (!input.mouse_installed) return false;
    if (past_mouse) return !input.keys.empty();
    if (m.press_unsampled) return true;
    if (m.buttons != 0) return false;
    bool next_is_key = input.queue.front().kind == input_event::key;
    if (!input.keys.empty() && !next_is_key) return true;
    return m.release_hold != mouse_driver::none && next_is_key;
}

void take_events(bool past_mouse = false) {
    while (!input.queue.empty() && !held_back(past_mouse)) {
        input_event e = input.queue.front();
        input.queue.pop_front();
        apply(e);
    }
}

// A question to the mouse driver: it answers with what came before the holds it lifts.
void driver_query_begins() {
    auto& m = input.mouse;
    if (m.release_hold == mouse_driver::answered) m.release_hold = mouse_driver::none;
    take_events();
}

void driver_query_ends() {
    auto& m = input.mouse;
    m.press_unsampled = false;
    if (m.release_hold == mouse_driver::unanswered) m.release_hold = mouse_driver::answered;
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
        if (input.keys.empty()) take_events();
        if (input.keys.empty()) take_events(true);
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
    driver_query_begins();
    const auto& m = input.mouse;
    *x = m.x;
    *y = m.y;
    *buttons = m.buttons;
    driver_query_ends();
}

int16_t mouse_release_count(int16_t button) {
    driver_query_begins();
    auto& m = input.mouse;
    int16_t count = 0;
    if (button >= 0 && button <= 1) {
        count = m.releases[button];
        m.releases[button] = 0;
    }
    driver_query_ends();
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
