// The reader's run-wide state: set at start-up, read wherever the reader needs it.
#pragma once
#include <cstdint>
#include <string>

// The number of the next saved text file, as decimal digits without leading zeros: it grows
// past any integer, so it never wraps round.
extern std::string save_counter;
// The mouse driver's reset status: 0 without a mouse.
extern int16_t mouse_present;

// Returns all run state to its start, as before a program's first run: save_counter and
// mouse_present, the machine (text mode, black frame and palette, empty keyboard and queue, a
// mouse driver), the console (UTF-8 mode, at a line's start, nothing waiting) and the host's
// own (host_reset). Tests and fuzz targets call it before each run; so do the programs that
// run the reader more than once.
void reset_run_state();
