/*
 * Places the page counter around a fixed slash: the current page grows leftwards from it, the
 * total rightwards. Both clearing edges follow from the total's digit count, so drawing and
 * clearing need the same total. The page number is drawn apart from the slash and total, so
 * turning a page repaints only that number.
 */
#include "navigation/page_counter.h"

#include "navigation/decimal_digits.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"
#include "screen/screen_layout.h"
#include "screen/text_renderer.h"

#include <algorithm>

namespace {

// Totals of one or two digits use the fixed box; longer ones widen it by their extra digits.
int16_t counter_left(int32_t total) {
    return std::min<int16_t>(page_counter_clearing.x1,
                             counter_current_end_x - cell_width * to_decimal(total).count);
}

// Digits take cell_width pixels each from counter_total_x on, so the last pixel is at the sum
// minus 1.
int16_t counter_right(int32_t total) {
    return std::max<int16_t>(page_counter_clearing.x2,
                             counter_total_x + cell_width * to_decimal(total).count - 1);
}

} // namespace

void draw_page_total(int32_t total, int16_t fill_spaces) {
    draw_glyph('/', counter_slash_x, counter_slash_y, colour_teal, colour_black);
    draw_text(to_decimal(total).text, counter_total_x, counter_digits_y, colour_teal, colour_black,
              fill_spaces);
}

void draw_page_number(int32_t page_number, int32_t total, int16_t fill_spaces) {
    // The width follows the total, not the new number: going from page 100 to 99 of 120 leaves no
    // stray digit.
    fill_box(draw_mode, colour_black, counter_left(total), page_number_clearing.y1,
             page_number_clearing.x2, page_number_clearing.y2);
    decimal_digits digits = to_decimal(page_number);
    draw_text(digits.text, static_cast<int16_t>(counter_current_end_x - cell_width * digits.count),
              counter_digits_y, colour_teal, colour_black, fill_spaces);
}

void clear_page_counter(int32_t total) {
    fill_box(draw_mode, colour_black, counter_left(total), page_counter_clearing.y1,
             counter_right(total), page_counter_clearing.y2);
}
