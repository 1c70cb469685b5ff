// The keyboard as the DOS console gives it.
#pragma once
#include <cstdint>

// Whether a key is waiting to be read.
bool key_waiting();
// Reads one key without echo, waiting for one if none is there. An extended key is read as
// 0 and then, on the next call, its scan code.
uint8_t key_read();
