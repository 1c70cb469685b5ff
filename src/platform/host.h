// The contract of a host: what each place the reader runs in (a window, a script, a browser tab)
// gives the stand-in machine. A host implements every function here and nothing else of the
// reader; a program links exactly one host. The machine (platform/machine.h) does the rest: the
// frame and palette, the drawing operations, the keyboard buffer, the mouse driver, the console.
#pragma once
#include "platform/wait.h"

#include <cstddef>
#include <cstdint>

// The host's own run state back to its start (reset_run_state calls it, after the machine's).
void host_reset();

// The screen.
// Whether a 640x480 screen with 256 colours can be shown: 16 (a VESA adapter) when it can,
// 0 when it cannot (the host may say why on stderr). Called once, before any other screen call.
int16_t host_identify_adapter();
// Graphics mode begins: from now on the host shows machine_frame() through machine_palette().
// False when it cannot; the reader then ends with status 1.
bool host_open_screen();
// Back to text mode: the frame is no longer shown. The machine then starts the console's new
// text screen (console_text_screen), as the cleared DOS text screen would.
void host_close_screen();

// Waiting, input and time.
// The reader has nothing to do until the user does something or `ms` milliseconds pass
// (wait_forever: until input). This is the one place where a host presents the frame (when
// machine_take_changed() says it changed), sleeps or yields, and hands what the user did to the
// machine with machine_push_event. It may return early. It throws close_requested (only from
// here) once the user asks to close: the window is closed, the script is used up. With ms 0 it
// only takes what is already there: the reader calls it so between long pieces of drawing.
void host_wait_for_input(uint32_t ms);
// A clock in milliseconds; pauses run on it.
uint64_t host_now_ms();
// In text mode: waits for one key typed at the console and returns its byte (an extended key's
// bytes may come one a call). Throws close_requested when no more input can come.
uint8_t host_text_mode_key();

// The console: bytes as the console shows them, already encoded (UTF-8, or raw bytes).
void host_console_write(const char* bytes, size_t count);
