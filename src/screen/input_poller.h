// The mouse pointer and the one wait for the user.
#pragma once
#include <cstdint>

// The click position of the last press, (0, 0) after a key; written only by poll_input.
extern int16_t click_x;
extern int16_t click_y;

// Pointer shapes: 10 rows of 16 cells, 1 for ink (drawn in colour 2), 0 for transparent.
extern const uint16_t shape_arrow[10][16];
extern const uint16_t shape_pressed[10][16];
extern const uint16_t shape_right[10][16];
extern const uint16_t shape_left[10][16];

// Waits for a key or a mouse press and returns its code: a character code, an extended key's
// scan code, a button state (1 left, 2 right, 3 both), or 0 without a mouse when no key came
// (it then returns once the user has done something).
int16_t poll_input();
