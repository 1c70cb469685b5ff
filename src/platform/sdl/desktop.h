// What the window program hands its host besides the reader: the window's icon, and messages
// for a person who started it without a terminal. Free of SDL types.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sdl_backend {

// The window's icon, size x size pixels as 0xAARRGGBB; used when the window opens.
void set_window_icon(std::vector<uint32_t> argb, int size);

// Whether standard error reaches a terminal (it does not when the program was started from
// the desktop).
bool stderr_is_terminal();
// Shows the text in a message box when standard error reaches no terminal, so a person who
// started the program from the desktop sees it; does nothing otherwise.
void show_message_without_terminal(const std::string& title, const std::string& text);

} // namespace sdl_backend
