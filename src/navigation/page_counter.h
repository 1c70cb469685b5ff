// The page counter in the page-number box of the bottom bar: current page "/" total.
#pragma once
#include <cstdint>

// Draws the "/" and the total page count; fill_spaces as draw_text takes it.
void draw_page_total(int32_t total, int16_t fill_spaces);
// Clears the current page's place (wide enough for as many digits as the total has) and draws
// the page number so that it ends just left of the "/".
void draw_page_number(int32_t page_number, int32_t total, int16_t fill_spaces);
// Clears the whole counter, the box (300,453)-(340,467) or wider for a long total.
void clear_page_counter(int32_t total);
