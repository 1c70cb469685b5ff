// The main loop: the main menu, the information submenu, and a chosen text in the viewer.
#include "driver/main_loop.h"

#include "content/content_file.h"
#include "content/menu_tables.h"
#include "content/picture_decoder.h"
#include "driver/startup.h"
#include "navigation/article_viewer.h"
#include "navigation/content_text.h"
#include "navigation/menu.h"
#include "navigation/screen_words.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"
#include "screen/screen_layout.h"
#include "screen/text_renderer.h"

#include <cstring>

uint8_t text_buffer[text_buffer_size];

namespace {

constexpr const char* program_title = "Valtorin #09";
// "NEVELÉSÜGY AZ ANEKDOTÁK TÜKRÉBEN": É 0x90, Ü 0x9A, Á 0x8F.
constexpr const char* issue_headline = "NEVEL\x90S\x9AGY AZ ANEKDOT\x8FK T\x9AKR\x90"
                                       "BEN";

struct screen_point {
    int16_t x, y;
};

// Where the fixed things of the menus stand: every title centred in the title field, the
// headline and the menu picture of the main menu, and each menu's first row.
constexpr int16_t title_centre_x = (title_field.x1 + title_field.x2 + 1) / 2;
constexpr screen_point headline_at{51, 70};
constexpr screen_point menu_picture_at{350, 50};
constexpr screen_point main_menu_at{52, 150};
constexpr screen_point info_menu_at{232, 176};
// A text's first line starts in the work area's corner.
constexpr screen_point article_at{work_area.x1, work_area.y1};

// What the rows of the main menu are: the information submenu, a separator, then the chapters.
constexpr int16_t info_row = 0;
constexpr int16_t first_chapter_row = 2;

// The two menus: rows a page (all on one page), and whether the Index button leaves.
constexpr int16_t main_menu_rows = 12;
constexpr int16_t info_menu_rows = 9;
constexpr int16_t only_page = 0;    // last_page: the whole list on one page
constexpr int16_t no_fill = 0;      // fill_spaces: titles drawn on the screen as it is
constexpr int16_t index_stays = 0;  // the Index button does nothing in the main menu
constexpr int16_t index_leaves = 1; // and leaves the submenu as Esc does
// The menu picture's colours 0..4 are protected: its pixels of them leave the screen as is.
constexpr int16_t menu_picture_threshold = 4;

void clear_title_field() {
    fill_box(draw_mode, colour_black, title_field.x1, title_field.y1, title_field.x2,
             title_field.y2);
}

// Centred by its length in bytes, marker bytes included: "Valtorin #09" starts at x 286.
void draw_title(const char* title) {
    int16_t length = static_cast<int16_t>(std::strlen(title));
    words_title_shown(title);
    draw_text(title, static_cast<int16_t>(title_centre_x - cell_width / 2 * length), title_field.y1,
              colour_grey_blue, colour_black, no_fill);
}

void show_entry(const menu_table& table, int16_t row) {
    draw_title(table.title[row]);
    uint16_t length =
        read_content_text(text_buffer, text_buffer_size, table.offset[row], table.length[row]);
    view_article(text_buffer, length, article_at.x, article_at.y);
    clear_title_field();
}

void run_info_menu() {
    int16_t row = 0;
    for (;;) {
        clear_work_area();
        draw_title(article_table.title[info_row]);
        row = run_menu(info_table.title, row, info_menu_rows, info_menu_rows, info_menu_at.x,
                       info_menu_at.y, only_page, no_fill, index_leaves);
        clear_title_field();
        if (row == menu_left) return;
        show_entry(info_table, row);
    }
}

} // namespace

void main_loop() {
    int16_t row = 0;
    for (;;) {
        clear_work_area();
        draw_title(program_title);
        draw_text(issue_headline, headline_at.x, headline_at.y, colour_yellow, colour_black,
                  no_fill);
        show_picture(content_file_name, picture_area_base + picture_table.offset[menu_picture],
                     menu_picture_at.x, menu_picture_at.y, with_palette, menu_picture_threshold,
                     skip_protected, menu_picture, at_position);
        row = run_menu(article_table.title, row, main_menu_rows, main_menu_rows, main_menu_at.x,
                       main_menu_at.y, only_page, no_fill, index_stays);
        clear_title_field();
        if (row == menu_left) farewell_exit();
        if (row >= first_chapter_row) show_entry(article_table, row);
        if (row == info_row) run_info_menu();
    }
}
