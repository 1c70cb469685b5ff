// Keys as the DOS console gives them, for every host whose keys come as USB usage codes (SDL's
// scancodes, the browser's KeyboardEvent.code through the page's table): the bytes of the named
// keys, and typed text as bytes of the code page.
#pragma once
#include "platform/code_page.h"
#include "platform/key_names.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pc_keys {

// The bytes a key press puts into the keyboard buffer when it is no typed character: Enter 13,
// Esc 27, Backspace 8, Tab 9, an extended key 0 and its scan code. Returns how many (0..2).
constexpr int key_bytes(int usb, bool num_lock, uint8_t out[2]) {
    for (const key_name& k : key_names) {
        bool extended = k.character == 0;
        if (usb == 0 || (usb != k.usb && (usb != k.keypad_usb || (extended && num_lock)))) continue;
        return console_bytes(k, out);
    }
    return 0;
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
