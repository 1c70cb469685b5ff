#pragma once
#include <cstdint>

// What run_menu returns when the menu is left (Esc, or the Index button where it escapes).
constexpr int16_t menu_left = -1;

// Shows a paged list of titles and returns the chosen index, or menu_left.
int16_t run_menu(const char* const* entries, int16_t start, int16_t rows, int16_t click_rows,
                 int16_t left, int16_t top, int16_t last_page, int16_t fill_spaces,
                 int16_t index_escapes);
