// What the window program hands its host besides the reader: the display, the window's icon,
// message boxes for a person who started it without a terminal, and a file dropped onto the
// window. Free of SDL types.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sdl_backend {

// Opens SDL's video, without SDL's own complaints on standard error: false, and the reason in
// `why`, when there is no display to show a window on.
bool open_display(std::string* why);

// The window's icon, size x size pixels as 0xAARRGGBB; used when the window opens.
void set_window_icon(std::vector<uint32_t> argb, int size);

// Whether standard error reaches a terminal (it does not when the program was started from
// the desktop).
bool stderr_is_terminal();
// Shows the text in a message box when standard error reaches no terminal, so a person who
// started the program from the desktop sees it; does nothing otherwise.
void show_message_without_terminal(const std::string& title, const std::string& text);

// Shows a message box with `buttons`, left to right (Enter is the first, Esc the last), and
// waits: the index of the button pressed, the last one when the box is closed, or -1 when no
// box can be shown.
int ask_in_message_box(const std::string& title, const std::string& text,
                       const std::vector<std::string>& buttons);

// A file dropped onto the window that `wanted` accepts asks the reader to close, so the program
// can read it instead; other files get a note in the title. Without `wanted` drops are ignored.
void accept_dropped_files(bool (*wanted)(const std::string& path));
// The path of the file dropped and accepted, taken ("" when none was).
std::string take_dropped_file();
// Called by the window for each file dropped onto it.
void file_dropped(const char* path);

} // namespace sdl_backend
