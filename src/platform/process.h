// Ending the program. The reader's main is a function that a program calls, so an end is an
// exception that the caller (the program's own main, a test) catches.
#pragma once
#include <cstdint>

struct program_end {
    int status;
};

// Thrown by a backend from an input or pause call when the user closes the window, or when a
// scripted run has no more input; the reader answers it with its orderly farewell.
struct close_requested {};

[[noreturn]] void end_program(int status);
