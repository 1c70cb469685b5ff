// Waiting: the reader's pauses, and the one place where it waits for the user.
#pragma once
#include <cstdint>

// A wait with no time limit: it ends when input comes.
constexpr uint32_t wait_forever = UINT32_MAX;

// Waits the given number of milliseconds; input that comes meanwhile is kept for later.
void pause_ms(uint16_t ms);
// The reader has nothing to do until the user does something or `ms` milliseconds pass
// (wait_forever: until input). The host presents the screen here.
void wait_for_input(uint32_t ms);
