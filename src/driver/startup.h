#pragma once
#include "platform/run_state.h"

#include <cstdint>

// Scans the current directory for saved texts and returns the number for the next one.
int16_t scan_save_files();
// The start-up up to the main loop: save-file scan, adapter report, mode, frame, mouse.
void start_up();
// Back to text mode, the exit screen, exit status 0.
[[noreturn]] void farewell_exit();
