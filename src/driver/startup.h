#pragma once
#include <cstdint>
#include <string>

// The number of the next saved text file, as decimal digits without leading zeros: it grows
// past any integer, so it never wraps round.
extern std::string save_counter;
// The mouse driver's reset status: 0 without a mouse.
extern int16_t mouse_present;
// Whether the screen is in graphics mode (between set_mode_640x480 and the way back).
extern bool graphics_mode_on;

// Scans the current directory for saved texts and returns the number for the next one.
std::string scan_save_files();
// The start-up up to the main loop: save-file scan, adapter report, mode, frame, mouse.
void start_up();
// Back to text mode, the exit screen, exit status 0.
[[noreturn]] void farewell_exit();
