#pragma once
#include <cstdint>

// Waits the given number of milliseconds.
void pause_ms(uint16_t ms);
