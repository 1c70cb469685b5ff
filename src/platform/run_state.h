// The reader's run-wide state: set at start-up, read wherever the reader needs it.
#pragma once
#include <cstdint>
#include <string>

// The number of the next saved text file, as decimal digits without leading zeros: it grows
// past any integer, so it never wraps round.
extern std::string save_counter;
// The mouse driver's reset status: 0 without a mouse.
extern int16_t mouse_present;
