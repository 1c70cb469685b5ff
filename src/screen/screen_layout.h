// The reader's zones on the frame: where clicks count, what the page counter clears and where it
// stands, where the pointer changes its shape, and how far the mouse may go. The frame's drawn
// rectangles and the work area are the screen's geometry.
#pragma once
#include "platform/screen_geometry.h"

#include <cstdint>

// Where clicks count. The hot zones are the original's own rectangles, a little apart from the
// drawn buttons; the side-edge zones have no outer limit.
constexpr int16_t zone_far = 32767;
constexpr screen_rect right_edge_zone{624, 31, zone_far, 439};
constexpr screen_rect left_edge_zone{-zone_far, 31, 5, 439};
constexpr screen_rect index_zone{151, 446, 171, 467};
constexpr screen_rect quit_zone{559, 445, 581, 479};
constexpr screen_rect menu_back_zone{12, 448, 31, 466};
constexpr screen_rect menu_next_zone{80, 447, 99, 467};
constexpr screen_rect viewer_back_zone{12, 447, 31, 479};
constexpr screen_rect viewer_next_zone{80, 448, 99, 479};
constexpr screen_rect viewer_save_zone{462, 447, 482, 479};
constexpr screen_rect help_figure_zone{193, 0, 196, 30}; // the figure in the top bar

// What the page counter clears: the page number before it is drawn anew, and the whole counter
// when a menu or text is left (both widen to the left for totals of three digits or more).
constexpr screen_rect page_number_clearing{300, 454, 316, 467};
constexpr screen_rect page_counter_clearing{300, 453, 340, 467};

// Where the page counter stands: "/" at (316,453), the total from x 324, the current page
// ending at x 315, digits on y 454.
constexpr int16_t counter_slash_x = 316;
constexpr int16_t counter_slash_y = 453;
constexpr int16_t counter_total_x = 324;
constexpr int16_t counter_current_end_x = 316; // the current page's digits end just left of it
constexpr int16_t counter_digits_y = 454;

// Pointer regions: the bars always show the plain arrow, the side edges the page-turn arrows.
constexpr int16_t top_bar_bottom = 30;   // y < 30 is the top bar region
constexpr int16_t bottom_bar_top = 440;  // y >= 440 is the bottom bar region
constexpr int16_t left_edge_right = 5;   // x <= 5 is the left edge
constexpr int16_t right_edge_left = 624; // x >= 624 is the right edge

// The mouse's range, set at start-up.
constexpr screen_rect pointer_range{0, 0, 630, 460};
