// Keys as the DOS console gives them, for every host whose keys come as USB usage codes (SDL's
// scancodes, the browser's KeyboardEvent.code through the page's table): the PC scan codes of the
// extended keys, and typed text as bytes of the code page.
#pragma once
#include "platform/code_page.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pc_keys {

struct extended_key {
    uint16_t usb; // USB HID usage code of the key
    uint8_t pc;   // PC scan code, read after a 0
    bool keypad;  // a keypad key: extended only while Num Lock is off
};

inline constexpr extended_key extended_keys[] = {
    {58, 59, false},  {59, 60, false},  {60, 61, false}, {61, 62, false}, {62, 63, false},
    {63, 64, false},  {64, 65, false},  {65, 66, false}, {66, 67, false}, {67, 68, false},
    {68, 133, false}, {69, 134, false}, // F1 .. F12
    {73, 82, false},  {74, 71, false},  {75, 73, false}, {76, 83, false}, {77, 79, false},
    {78, 81, false}, // Ins Home PgUp Del End PgDn
    {79, 77, false},  {80, 75, false},  {81, 80, false}, {82, 72, false}, // Right Left Down Up
    {89, 79, true},   {90, 80, true},   {91, 81, true},  {92, 75, true},  {94, 77, true},
    {95, 71, true},   {96, 72, true},   {97, 73, true},  {98, 82, true},  {99, 83, true},
};

// The PC scan code of an extended key, or 0 for a key the console does not read as 0 and a code.
constexpr uint8_t pc_scan_code(int usb, bool num_lock) {
    for (const extended_key& k : extended_keys)
        if (k.usb == usb) return k.keypad && num_lock ? 0 : k.pc;
    return 0;
}

// Keys that belong to the window and never reach the reader: Alt+Enter full screen, Alt+F11
// whole-multiple or 4:3-filling scaling, Ctrl+F5 (as in DOSBox) and Print Screen a screenshot.
enum class window_key { none, full_screen, scaling, screenshot };

constexpr window_key window_key_of(int usb, bool alt, bool ctrl) {
    if ((usb == 40 || usb == 88) && alt) return window_key::full_screen;
    if (usb == 68 && alt) return window_key::scaling;
    if ((usb == 62 && ctrl) || usb == 70) return window_key::screenshot;
    return window_key::none;
}

// The bytes a key press puts into the keyboard buffer when it is no typed character: Enter 13,
// Esc 27, Backspace 8, Tab 9, an extended key 0 and its scan code. Returns how many (0..2).
constexpr int key_bytes(int usb, bool num_lock, uint8_t out[2]) {
    switch (usb) {
    case 40:  // Return
    case 88:  // keypad Enter
    case 158: // Return2
        out[0] = 13;
        return 1;
    case 41:
        out[0] = 27;
        return 1;
    case 42:
        out[0] = 8;
        return 1;
    case 43:
        out[0] = 9;
        return 1;
    default:
        break;
    }
    uint8_t pc = pc_scan_code(usb, num_lock);
    if (pc == 0) return 0;
    out[0] = 0;
    out[1] = pc;
    return 2;
}

// Typed text (UTF-8) as the code page bytes the console gives for it. Characters the code page
// lacks, and malformed bytes, give nothing; no byte is 0, which would start an extended key.
inline std::string text_bytes(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        if (!decode_utf8(utf8, &i, &c)) continue;
        int byte = code_page_from_unicode(c);
        if (byte > 0) out.push_back(static_cast<char>(byte));
    }
    return out;
}

} // namespace pc_keys
