// The reader's run-wide state: set at start-up, read wherever the reader needs it.
#pragma once
#include <cstdint>

// The number of the next saved text file.
extern int16_t save_counter;
// The mouse driver's reset status: 0 without a mouse.
extern int16_t mouse_present;
