// Keys that belong to the window and never reach the reader, with the words the help gives them.
#pragma once
#include "platform/key_names.h"

#include <cstdint>

enum class window_key { none, full_screen, scaling, screenshot, reading_aloud };

struct window_key_binding {
    uint16_t usb;    // USB usage code of the key
    bool alt, ctrl;  // modifiers it needs held (others may be held too)
    window_key does; // what the window does
};

inline constexpr window_key_binding window_key_bindings[] = {
    {named_key("Enter").usb, true, false, window_key::full_screen},
    {named_key("Enter").keypad_usb, true, false, window_key::full_screen},
    {named_key("F11").usb, true, false, window_key::scaling},
    {named_key("F5").usb, false, true, window_key::screenshot}, // as in DOSBox
    {usb_print_screen, false, false, window_key::screenshot},
    {named_key("F12").usb, true, false, window_key::reading_aloud},
};

// The lines of --help, in the order given there.
struct window_key_help {
    const char* keys;
    const char* does;
};
inline constexpr window_key_help window_keys_help[] = {
    {"Alt+Enter", "full screen on and off"},
    {"Alt+F11", "sharp whole-multiple scaling, or filling 4:3"},
    {"Ctrl+F5, Print Screen", "a screenshot of the 640x480 screen"},
    {"Alt+F12", "reading aloud on and off (speech-dispatcher)"},
};

constexpr window_key window_key_of(int usb, bool alt, bool ctrl) {
    for (const window_key_binding& b : window_key_bindings)
        if (b.usb == usb && (alt || !b.alt) && (ctrl || !b.ctrl)) return b.does;
    return window_key::none;
}
