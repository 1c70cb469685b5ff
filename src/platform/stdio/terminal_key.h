// The console's keyboard for the hosts that run in a terminal.
#pragma once
#include <cstdint>
#include <functional>

// One key from standard input in text mode, without echo: its byte (Enter as 13, Backspace as
// 8), or -1 when none came within `wait_ms` milliseconds. Throws close_requested when no more
// input can come.
int terminal_key(int wait_ms);

// A key as the DOS console gives it: a character, or 0 and an extended key's scan code. Length
// 0 for what the console has no key for.
struct console_key {
    uint8_t bytes[2];
    uint8_t length;
};

// A key as a terminal sends it, from its first byte on: a byte of its own, or Esc and a
// sequence of xterm's or the VT terminals' (CSI and SS3 forms of the cursor keys, Home, End,
// PgUp, PgDn, Ins, Del, F1 to F12 and the keypad; Shift, Ctrl and Alt with them are let go, the
// key stays). `next(wait_ms)` gives the next byte sent, or -1 when none came in that time: Esc
// with nothing after it is the Esc key. A byte after Esc that starts no sequence (Alt and a key)
// is not taken: it is left in *left_over (else -1) as the next key's first byte.
console_key read_terminal_key(int first, const std::function<int(int wait_ms)>& next,
                              int* left_over);

// How long the rest of a sequence may take to come after its Esc (longer: Esc was a key).
constexpr int terminal_sequence_ms = 100;
