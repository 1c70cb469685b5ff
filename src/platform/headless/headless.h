// The headless host: the machine's screen in memory, keys and the mouse from a script, a clock
// that only pauses advance, shots as PNG or raw dumps. Programs and tests drive and inspect it
// through these calls.
#pragma once
#include "platform/headless/script.h"
#include "platform/machine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace headless {

// reset_run_state (platform/run_state.h) makes a fresh machine and host: text mode, black
// screen and palette, adapter 16, a mouse driver, empty keyboard, no script, clock 0.

void set_adapter(int16_t code);
void set_mouse_installed(bool installed);

inline bool in_graphics_mode() {
    return machine.graphics_mode;
}
int mode_switches(); // how many times the screen was opened since the reset

inline const uint8_t* frame() { // the screen's colour indices, row by row
    return machine_frame();
}
inline const uint8_t* palette() { // 256 x (red, green, blue), 6-bit values
    return machine_palette();
}
inline uint8_t pixel(int x, int y) {
    return machine.frame[y * screen_width + x];
}
uint64_t clock_ms();

// The screen as shown into a PNG, and raw: the frame's indices row by row, then the palette
// bytes (raw_size bytes). Each file appears whole or not at all, and never in place of another:
// a name that is taken is an error.
bool write_png(const std::string& path, std::string* error);
constexpr size_t raw_size = size_t{screen_pixels} + palette_bytes;
bool write_raw(const std::string& path, std::string* error);

// Input. The reader takes the script's lines one at a time whenever it waits for the user; a
// shot or dump is written at the first such wait after the lines before it were taken, so it
// shows what the reader shows while it waits, pointer included. A timed wait (a pause) takes
// no line: the clock moves on. When the reader waits and no line is left, the run ends as a
// closed window ends it (close_requested).
void load_script(std::vector<script_line> lines);
bool script_used_up();
// Puts a key into the keyboard buffer directly (an extended key as 0 and then its code).
void push_key(uint8_t code);
// A program that takes the screens itself: each dump line's screen goes to `take` (with the
// line's name) instead of a file. When it returns false the rest of the script is dropped, so
// the reader leaves as when the script is used up. Cleared by reset_run_state.
void take_dumps(std::function<bool(const std::string& name)> take);
// Lines that come while the reader runs, as a terminal's keys do: once the loaded lines are
// used up, each wait asks `next` for one more (a key or the mouse; no shot or dump); when it
// returns false the run ends as a used-up script ends it. Cleared by reset_run_state.
void take_lines_from(std::function<bool(script_line* line)> next);
// Output files a shot or dump failed to write; the runner reports them.
const std::vector<std::string>& shot_errors();

// The words file: from open to close every utterance goes to it as a line of JSON. False, with
// what went wrong, when it cannot be written.
bool open_words_file(const std::string& path, std::string* error);
bool close_words_file(std::string* error);

} // namespace headless
