// The keyboard, the mouse driver and pauses on the window. Every query takes SDL's events;
// one that finds nothing new since the same query last ran sleeps in SDL's event wait, so a
// reader that waits for the user costs next to nothing.
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pause.h"
#include "platform/process.h"
#include "platform/sdl/window.h"

#include <algorithm>

using sdl_backend::state;

namespace {

// The longest sleep of one query, so a caller that polls in a loop soon gets its turn again.
constexpr uint32_t idle_wait_ms = 30;

enum query_kind { query_key, query_state, query_release, query_kinds };
// Each kind remembers its own generation, so a key query does not use up news that a mouse query
// has yet to see. The all-ones start matches no ordinary count, so the first query of a kind does
// not sleep.
uint64_t seen_generation[query_kinds] = {~0ull, ~0ull, ~0ull};

// Takes the events; sleeps briefly when this kind of query has seen nothing new since its
// last call and has no answer yet.
void query(query_kind kind, bool answered) {
    auto& s = state();
    sdl_backend::throw_if_closing();
    sdl_backend::pump_events();
    sdl_backend::apply_pending(false);
    sdl_backend::present_if_due();
    uint64_t before = s.generation;
    if (!answered && before == seen_generation[kind]) {
        sdl_backend::wait_for_events(idle_wait_ms);
        sdl_backend::apply_pending(false);
    }
    // The value from before the sleep is kept on purpose: if the generation moves from 7 to 8
    // during the wait, 7 is stored and the next query of this kind returns without sleeping.
    seen_generation[kind] = before;
    sdl_backend::throw_if_closing();
}

int16_t limited(int16_t v, int16_t lo, int16_t hi) {
    return std::clamp(v, lo, hi);
}

} // namespace

bool key_waiting() {
    auto& s = state();
    // Without a window the keys come from the terminal, and a byte read there is queued, so
    // key_read finds it later.
    if (!s.window) {
        sdl_backend::pump_events();
        sdl_backend::throw_if_closing();
        if (s.keys.empty()) {
            int key = sdl_backend::terminal_key(idle_wait_ms);
            if (key >= 0) s.keys.push_back(static_cast<uint8_t>(key));
        }
        return !s.keys.empty();
    }
    query(query_key, !s.keys.empty());
    return !s.keys.empty();
}

uint8_t key_read() {
    auto& s = state();
    // A key already queued is returned at once; otherwise each pass checks for closing first, so a
    // close request ends the wait.
    while (s.keys.empty()) {
        sdl_backend::throw_if_closing();
        if (!s.window) {
            sdl_backend::pump_events();
            int key = sdl_backend::terminal_key(100);
            if (key >= 0) s.keys.push_back(static_cast<uint8_t>(key));
            continue;
        }
        sdl_backend::pump_events();
        sdl_backend::apply_pending(true);
        sdl_backend::present_if_due();
        if (s.keys.empty()) {
            sdl_backend::wait_for_events(idle_wait_ms);
            sdl_backend::apply_pending(true);
        }
    }
    uint8_t code = s.keys.front();
    s.keys.pop_front();
    return code;
}

int16_t mouse_reset(int16_t* buttons) {
    auto& s = state();
    if (buttons) *buttons = 2;
    // The ranges include both ends and cover the whole 640x480 screen.
    s.x_min = 0, s.x_max = 639, s.y_min = 0, s.y_max = 479;
    s.releases[0] = s.releases[1] = 0;
    s.press_unsampled = false;
    return -1;
}

void mouse_get_state(int16_t* x, int16_t* y, int16_t* buttons) {
    auto& s = state();
    // The state never counts as an answer, so a loop that polls an idle mouse sleeps in each call.
    if (s.window) query(query_state, false);
    *x = limited(s.raw_x, s.x_min, s.x_max);
    *y = limited(s.raw_y, s.y_min, s.y_max);
    *buttons = s.buttons;
    s.press_unsampled = false;
}

int16_t mouse_release_count(int16_t button) {
    auto& s = state();
    if (button < 0 || button > 1) return 0;
    // Releases already counted skip the sleep.
    if (s.window) query(query_release, s.releases[button] != 0);
    int16_t count = s.releases[button];
    // Reading clears the count: after three releases the first call returns 3 and the next 0.
    s.releases[button] = 0;
    return count;
}

void mouse_set_x_range(int16_t min, int16_t max) {
    // The ends may come in either order, 300 and 100 giving 100 to 300, because std::clamp needs
    // its lower bound first.
    state().x_min = std::min(min, max);
    state().x_max = std::max(min, max);
}

void mouse_set_y_range(int16_t min, int16_t max) {
    state().y_min = std::min(min, max);
    state().y_max = std::max(min, max);
}

void pause_ms(uint16_t ms) {
    auto& s = state();
    sdl_backend::throw_if_closing();
    // The end is fixed once and the rest worked out anew on each pass, because an event can end a
    // wait early: in a pause of 500 ms, an event after 200 leaves 300 to wait. A pause of 0 still
    // takes the events once.
    uint64_t end = sdl_backend::now_ms() + ms;
    for (;;) {
        sdl_backend::pump_events();
        sdl_backend::present_if_due();
        sdl_backend::throw_if_closing();
        uint64_t now = sdl_backend::now_ms();
        if (now >= end) break;
        if (!s.video_up) {
            SDL_Delay(static_cast<uint32_t>(end - now));
            break;
        }
        sdl_backend::wait_for_events(static_cast<uint32_t>(end - now));
    }
    sdl_backend::apply_pending(false);
}
