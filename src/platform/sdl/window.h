// State shared by the window backend's files: the SDL window, the screen in memory, the mouse
// driver's and the keyboard's state, and the waiting that every input and pause call does.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <deque>

namespace sdl_backend {

// An input event taken from SDL and not yet handed to the keyboard or the mouse driver.
struct input_event {
    enum kind_type { key, motion, button_down, button_up } kind;
    uint8_t key_byte;
    int16_t x, y; // screen coordinates
    int button;   // 0 left, 1 right
};

struct backend_state {
    bool video_up = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    uint8_t frame[640 * 480] = {};
    uint8_t palette[768] = {};
    bool dirty = false; // the window does not show the frame and palette as they are
    uint64_t last_present_ms = 0;
    uint32_t frame_interval_ms = 16;
    bool closing = false; // the user closed the window; the next input or pause call throws
    uint64_t mapped_ms = 0;
    bool report_first_frame = false;

    std::deque<input_event> pending;
    std::deque<uint8_t> keys;
    int16_t raw_x = 320, raw_y = 240; // where the mouse is, before the range limits it
    int16_t x_min = 0, x_max = 639, y_min = 0, y_max = 479;
    int16_t buttons = 0;
    int16_t releases[2] = {0, 0};
    bool press_unsampled = false; // a press that function 3 has not yet reported
    uint64_t press_ms = 0;
    uint64_t generation = 0; // counts the events handed on, so a query sees whether any came
};

backend_state& state();
uint64_t now_ms();

// Takes everything SDL has queued: window matters are handled at once, input joins `pending`.
void pump_events();
// Hands pending input to the keyboard and the mouse, in order. Later events wait behind a
// press until function 3 has seen it (so a quick click is never missed), unless `past_press`.
void apply_pending(bool past_press);
// Shows the frame if it changed and a display frame has passed since the last showing.
void present_if_due();
// Sleeps in SDL's event wait for at most `ms` (less when a frame is due), then takes the events.
void wait_for_events(uint32_t ms);
// Throws close_requested once the window has been closed.
void throw_if_closing();

// The window's life: opened by set_mode_640x480, closed by restore_text_mode.
bool open_window();
void close_window();

// Text mode: a key from the terminal, without echo; -1 when none is there after `wait_ms`.
int terminal_key(int wait_ms);

} // namespace sdl_backend
