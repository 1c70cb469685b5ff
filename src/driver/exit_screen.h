/*
 * Declares the fixed-size text that farewell_exit writes byte by byte.
 */
#pragma once
#include <cstdint>

constexpr int exit_screen_size = 1595;
extern const uint8_t exit_screen[exit_screen_size];
