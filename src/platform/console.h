// The text console. The system writes bytes of its code page; by default the host shows them as
// UTF-8, in raw mode unchanged with every line feed written as CR LF.
#pragma once
#include <cstdint>

void console_put_byte(uint8_t byte);
// Writes a zero-terminated string and flushes, so the text is visible at once.
void console_write(const char* text);
void console_flush();
void console_set_raw(bool raw);
// The screen is back in text mode: in UTF-8 mode the next text starts on a line of its own, as
// it would on the cleared text screen; raw output stays byte for byte.
void console_text_screen();
// The console's text since it was last said, as one utterance: the reader calls it where that
// text stands complete (before graphics mode, at a key wait in text mode, at the end).
void console_say();
// Back to the start: UTF-8 mode, at a line's start, nothing unsaid; what waits is written out
// first.
void console_reset();
