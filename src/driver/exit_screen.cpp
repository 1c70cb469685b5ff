// Placeholder until the exit screen is drawn.
#include "driver/exit_screen.h"

const uint8_t exit_screen[exit_screen_size] = {};
