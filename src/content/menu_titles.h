// What the markers of a menu title mean: a title holding the hidden marker can never be
// chosen, and the first title holding the end-of-list marker is the list's last. Neither marker
// is drawn, said or written out with the title.
#pragma once
#include "content/markup_bytes.h"

#include <cstdint>

// Whether a byte of a title is shown: the markers draw nothing and take no room.
constexpr bool title_byte_shown(uint8_t byte) {
    return byte != byte_hidden_marker && byte != byte_end_of_list;
}

constexpr bool title_holds(const char* title, uint8_t marker) {
    for (; *title; ++title)
        if (static_cast<uint8_t>(*title) == marker) return true;
    return false;
}

constexpr bool title_selectable(const char* title) {
    return !title_holds(title, byte_hidden_marker);
}

constexpr bool title_ends_list(const char* title) {
    return title_holds(title, byte_end_of_list);
}
