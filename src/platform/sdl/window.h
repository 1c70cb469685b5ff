// The window host's own state and its parts: the SDL window and how it shows the machine's
// frame, and SDL's events turned into the machine's input.
#pragma once
#include <SDL.h>

#include "platform/sdl/view.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sdl_backend {

constexpr const char* window_title = "Valtorin #09";
// How long a note stays in the window's title.
constexpr uint64_t note_shown_ms = 4000;

struct window_state {
    bool video_up = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool dirty = false; // the window does not show the frame and palette as they are
    uint64_t last_present_ms = 0;
    uint32_t frame_interval_ms = 16;
    bool closing = false;    // the user asked to close; the next wait throws
    bool input_came = false; // an input event went to the machine since the wait began
    uint64_t mapped_ms = 0;
    bool report_first_frame = false;
    scaling view_scaling = scaling::whole; // Alt+F11 switches it for the rest of the run
    uint64_t note_until_ms = 0;            // the title shows a note until then (0: none)
    std::vector<uint32_t> icon;            // the window's icon, icon_size square, 0xAARRGGBB
    int icon_size = 0;
};

window_state& state();
uint64_t now_ms();

// Takes everything SDL has queued: window matters at once, input to the machine.
void pump_events();
// Handles one event.
void handle(const SDL_Event& e);
// Shows the frame if it changed and a display frame has passed since the last showing.
void present_if_due();
// Milliseconds until the next showing may happen.
uint32_t until_present_due();

// The window's life: opened when graphics mode begins, closed on the way back to text mode.
bool open_window();
void close_window();

// The window taken away without a request to close counts as one: caught from before SDL's
// video starts, each window watched from its opening (again whenever SDL makes it anew) and
// forgotten once it is closed.
void catch_window_loss();
void watch_for_window_loss(SDL_Window* window);
void window_gone();

// A note in the window's title for a few seconds; and back to the plain title once it is due.
void show_note(const std::string& note);
void clear_note_if_due();
// The same, or when there is no window yet, waiting for one: each wait shows it once there is.
void show_note_once_shown(const std::string& note);
void show_waiting_note();

// Writes the screen as shown, 640x480, as a PNG into the user's pictures folder; returns the
// note that says where, or why not.
std::string take_screenshot();

} // namespace sdl_backend
