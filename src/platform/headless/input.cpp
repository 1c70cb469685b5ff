// Keys, the mouse and pauses of the headless machine, fed by a script.
#include "platform/headless/headless.h"
#include "platform/headless/machine.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pause.h"
#include "platform/process.h"

#include <algorithm>
#include <deque>

namespace headless {
namespace {

struct input_state {
    std::deque<uint8_t> keys;
    int16_t x = 320, y = 240;
    int16_t x_min = 0, x_max = 639, y_min = 0, y_max = 479;
    int16_t buttons = 0;
    int16_t releases[2] = {0, 0};
    bool press_unsampled = false; // a press must be seen by function 3 before its release
    bool just_released = false;   // the poller answers a release before the next line comes
    std::vector<script_line> lines;
    size_t next = 0;
    int idle_requests = 0;  // requests since the last event line
    int quiet_requests = 0; // of those, how many in a row came with nothing drawn between
    std::vector<std::string> shot_errors;
};

input_state& input() {
    static input_state state;
    return state;
}

void clamp_position() {
    auto& in = input();
    in.x = std::clamp(in.x, in.x_min, in.x_max);
    in.y = std::clamp(in.y, in.y_min, in.y_max);
}

void apply(const script_line& line) {
    auto& in = input();
    switch (line.kind) {
    case script_line::key:
        for (int i = 0; i < line.key_length; ++i) in.keys.push_back(line.key_bytes[i]);
        break;
    case script_line::move:
        in.x = line.x;
        in.y = line.y;
        clamp_position();
        break;
    case script_line::down:
        in.buttons |= static_cast<int16_t>(1 << line.button);
        in.press_unsampled = true;
        break;
    case script_line::up:
        if (in.buttons & (1 << line.button)) ++in.releases[line.button];
        in.just_released = true;
        in.buttons &= static_cast<int16_t>(~(1 << line.button));
        break;
    case script_line::shot:
    case script_line::dump: {
        std::string error;
        bool ok = line.kind == script_line::shot ? write_png(line.path, &error)
                                                 : write_raw(line.path, &error);
        if (!ok)
            in.shot_errors.push_back("line " + std::to_string(line.line_number) + ": " + error);
        break;
    }
    }
}

// The reader asks for input: give it the next event of the script, if it is time for one.
// A blocking key read takes lines even past an unsampled press, since nothing else will.
void input_request(bool blocking_read = false) {
    auto& in = input();
    auto& screen_changed = detail::machine().drawn_since_request;
    // A key still waiting means the reader has work to do, as has anything it just drew.
    if (screen_changed || !in.keys.empty()) in.quiet_requests = 0;
    screen_changed = false;
    if (in.press_unsampled && !blocking_read && detail::machine().mouse_installed) return;
    // Right after a release the poller looks at the keyboard once more; a key that came then
    // would win over the click, which no user who clicks and then types would expect.
    bool release_pending = in.just_released;
    in.just_released = false;
    if (release_pending && !blocking_read && detail::machine().mouse_installed) {
        ++in.idle_requests;
        return;
    }
    while (in.next < in.lines.size()) {
        const script_line& line = in.lines[in.next];
        bool record = line.kind == script_line::shot || line.kind == script_line::dump;
        if (record) {
            // The reader waits once it has asked three times with nothing drawn in between:
            // by then the poller has drawn its pointer, if it has one.
            if (in.quiet_requests < 3) break;
            apply(line);
            ++in.next;
            continue;
        }
        apply(line);
        ++in.next;
        in.idle_requests = in.quiet_requests = 0;
        return;
    }
    // The reader gets two more requests to finish what the last line started (a press is
    // only answered after the poller has looked at the keyboard once more).
    if (in.next >= in.lines.size() && in.keys.empty() && in.idle_requests >= 2)
        throw close_requested{};
    ++in.idle_requests;
    if (in.keys.empty()) ++in.quiet_requests;
}

} // namespace

namespace detail {
void reset_input() {
    input() = input_state{};
}
} // namespace detail

void load_script(std::vector<script_line> lines) {
    input().lines = std::move(lines);
    input().next = 0;
    input().idle_requests = 0;
    input().quiet_requests = 0;
}

bool script_used_up() {
    return input().next >= input().lines.size();
}

void push_key(uint8_t code) {
    input().keys.push_back(code);
}

const std::vector<std::string>& shot_errors() {
    return input().shot_errors;
}

} // namespace headless

using headless::clamp_position;
using headless::input;

bool key_waiting() {
    headless::input_request();
    return !input().keys.empty();
}

uint8_t key_read() {
    while (input().keys.empty()) headless::input_request(true);
    uint8_t code = input().keys.front();
    input().keys.pop_front();
    return code;
}

int16_t mouse_reset(int16_t* buttons) {
    auto& in = input();
    bool present = headless::detail::machine().mouse_installed;
    if (buttons) *buttons = present ? 2 : 0;
    if (!present) return 0;
    in.x = 320;
    in.y = 240;
    in.x_min = 0, in.x_max = 639, in.y_min = 0, in.y_max = 479;
    in.buttons = 0;
    in.releases[0] = in.releases[1] = 0;
    return -1;
}

void mouse_get_state(int16_t* x, int16_t* y, int16_t* buttons) {
    auto& in = input();
    headless::input_request();
    *x = in.x;
    *y = in.y;
    *buttons = in.buttons;
    in.press_unsampled = false;
}

int16_t mouse_release_count(int16_t button) {
    auto& in = input();
    headless::input_request();
    if (button < 0 || button > 1) return 0;
    int16_t count = in.releases[button];
    in.releases[button] = 0;
    return count;
}

void mouse_set_x_range(int16_t min, int16_t max) {
    auto& in = input();
    in.x_min = std::min(min, max);
    in.x_max = std::max(min, max);
    clamp_position();
}

void mouse_set_y_range(int16_t min, int16_t max) {
    auto& in = input();
    in.y_min = std::min(min, max);
    in.y_max = std::max(min, max);
    clamp_position();
}

void pause_ms(uint16_t ms) {
    headless::detail::machine().clock_ms += ms;
}
