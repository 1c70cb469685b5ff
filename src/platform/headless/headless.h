// The headless machine: the screen and palette in memory, keys and the mouse from a script,
// a clock that pauses advance. Programs and tests drive and inspect it through these calls.
#pragma once
#include "platform/headless/script.h"

#include <cstdint>
#include <string>
#include <vector>

namespace headless {

// A fresh machine: text mode, black screen and palette, adapter 16, a mouse driver at (320,240),
// empty keyboard, no script, clock 0.
void reset_machine();

void set_adapter(int16_t code);
void set_mouse_installed(bool installed);

bool in_graphics_mode();
int mode_switches(); // how many times set_mode_640x480 ran since the reset

const uint8_t* frame();   // 640 x 480 colour indices, row by row
const uint8_t* palette(); // 256 x (red, green, blue), 6-bit values
uint8_t pixel(int x, int y);
uint64_t clock_ms();

// The screen as shown: every index through the palette, 6-bit v as (v << 2) | (v >> 4).
std::vector<uint8_t> shown_rgb();
bool write_png(const std::string& path, std::string* error);
// 307200 indices row by row, then the 768 palette bytes.
bool write_raw(const std::string& path, std::string* error);

// Input. Script lines are taken one event at a time as the reader asks for input (right after
// a release the poller's one more look at the keyboard gets nothing, so the click is answered
// first). A shot or dump waits until the reader has asked three times in a row with nothing
// drawn in between, so it records the screen the reader shows while it waits, pointer included.
// When no line is left and the keyboard is empty, the third request after the last line throws
// close_requested, so that the reader still answers a click on the script's last line.
void load_script(std::vector<script_line> lines);
bool script_used_up();
// Puts a key into the keyboard buffer directly (an extended key as 0 and then its code).
void push_key(uint8_t code);
// Output files a shot or dump failed to write; the runner reports them.
const std::vector<std::string>& shot_errors();

} // namespace headless
