// Drawing characters: the shades, box-drawing lines and blocks of the code page, bytes 0xB0 to
// 0xDF (none of the Hungarian letters lies there). What is said or read aloud of a page leaves
// them out, and the export hides them from assistive technology.
#pragma once
#include <cstdint>
#include <string_view>

constexpr bool is_drawing_byte(uint8_t byte) {
    return byte >= 0xB0 && byte <= 0xDF;
}

// Whether a line's bytes are drawing and blanks only, with at least one drawing byte.
constexpr bool is_drawing_only(std::string_view bytes) {
    bool drawing = false;
    for (char c : bytes) {
        auto b = static_cast<uint8_t>(c);
        if (is_drawing_byte(b))
            drawing = true;
        else if (b != ' ')
            return false;
    }
    return drawing;
}
