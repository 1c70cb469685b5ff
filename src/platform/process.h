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

// Thrown by the menu and the viewer when the user asks to leave (F10, the Quit button); the
// reader answers it with its farewell.
struct farewell_requested {};

[[noreturn]] void end_program(int status);
