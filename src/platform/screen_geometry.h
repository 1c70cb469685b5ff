// The screen's geometry, once: its size, the cells and the page grid of the texts, the
// rectangles the frame picture draws and the reader's own regions inside them, and the mode
// the graphics kit draws in. Rectangles include both corners.
#pragma once
#include <cstdint>

constexpr int16_t screen_width = 640;
constexpr int16_t screen_height = 480;
constexpr int screen_pixels = screen_width * screen_height;
constexpr int palette_bytes = 256 * 3; // a red, a green and a blue value for each colour

// The graphics kit's mode that stores the colour; any other mode draws nothing.
constexpr int16_t draw_mode = 1;

// A character cell of the font, and the grid the texts are laid out for: a line feed
// moves the pen one cell down, a tab three cells right.
constexpr int16_t cell_width = 8;
constexpr int16_t cell_height = 16;
constexpr int16_t tab_width = 3 * cell_width;
constexpr int16_t page_columns = 76; // glyph cells a line holds, blanks included
constexpr int16_t page_lines = 24;   // lines a page writes on, and line feeds it holds at most

struct screen_rect {
    int16_t x1, y1, x2, y2;
};

// What the frame picture draws: the two bars across the whole width, the black title box in
// the top bar with the help figure beside it, the black interior inside the border lines, and
// in the bottom bar the five button icons and the sunken page-number box.
constexpr screen_rect top_bar{0, 0, screen_width - 1, 30};
constexpr screen_rect bottom_bar{0, 444, screen_width - 1, screen_height - 1};
constexpr screen_rect title_box{199, 9, 466, 24};
constexpr screen_rect help_figure{193, 2, 196, 9};
constexpr screen_rect frame_interior{7, 36, 631, 438};
constexpr screen_rect back_button{12, 447, 31, 466};
constexpr screen_rect next_button{80, 447, 99, 466};
constexpr screen_rect index_button{151, 446, 171, 467};
constexpr screen_rect save_button{462, 447, 482, 467};
constexpr screen_rect quit_button{560, 445, 580, 466};
constexpr screen_rect page_number_box{298, 453, 340, 468};

// The reader's own regions in the frame: the title of the screen in the title box, and the
// work area of menus, pages, pictures and the help page, where a text's first line starts.
constexpr screen_rect title_field{202, 10, 465, 24};
constexpr screen_rect work_area{15, 40, 623, 438};
