// The mouse driver: the five functions the reader uses.
#pragma once
#include <cstdint>

// Function 0: reset. Returns 0 when no driver answers, nonzero when one does; the number of
// buttons goes to *buttons when it is not null.
int16_t mouse_reset(int16_t* buttons);
// Function 3: position and button state (bit 0 left, bit 1 right).
void mouse_get_state(int16_t* x, int16_t* y, int16_t* buttons);
// Function 6: releases of one button (0 left, 1 right) since the previous query of it.
int16_t mouse_release_count(int16_t button);
// Functions 7 and 8: the pointer's horizontal and vertical range.
void mouse_set_x_range(int16_t min, int16_t max);
void mouse_set_y_range(int16_t min, int16_t max);
