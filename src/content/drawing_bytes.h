// Lines of drawing: what is said or read aloud of a page leaves them out, and the export hides
// them from assistive technology. The drawing characters themselves are the code page's
// (is_drawing_byte).
#pragma once
#include "platform/code_page.h"

#include <cstdint>
#include <string_view>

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
