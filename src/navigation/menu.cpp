// The paged menu: one column of titles in the work area, a marked row, keys and clicks.
#include "navigation/menu.h"

#include "content/menu_titles.h"
#include "navigation/click_zones.h"
#include "navigation/page_counter.h"
#include "navigation/screen_words.h"
#include "platform/key_names.h"
#include "platform/process.h"
#include "platform/screen_geometry.h"
#include "screen/input_poller.h"
#include "screen/palette.h"
#include "screen/text_renderer.h"

#include <algorithm>

namespace {

// The entry that ends the list is itself a row: its index is returned and set_up_page draws it.
// The list must contain such an entry, since nothing else stops the loop.
int16_t last_index(const char* const* entries) {
    int16_t i = 0;
    while (!title_ends_list(entries[i])) ++i;
    return i;
}

// In the menu Back pages forward and Next back; the Index button only where it escapes.
const click_zone menu_zones[] = {
    {code_left_button, right_edge_zone, key_page_down},
    {code_left_button, left_edge_zone, key_page_up},
    {code_left_button, menu_back_zone, key_page_down},
    {code_right_button, menu_back_zone, key_end},
    {code_left_button, menu_next_zone, key_page_up},
    {code_right_button, menu_next_zone, key_home},
};
// Kept apart from menu_zones because run_menu applies it only when index_escapes is 1.
const click_zone index_zones[] = {index_click};
const click_zone quit_zones[] = {quit_click};

// A row on the screen is entry page * rows + row of the list. Once set_up_page has run, row lies
// in 0..last_row and is selectable, which Enter relies on when it returns the row unchecked.
struct menu_state {
    const char* const* entries;
    int16_t rows, left, top, fill_spaces;
    int16_t page, row, last_row; // last_row: the page's last screen row
};

void draw_row(const menu_state& m, int16_t row, int16_t colour) {
    draw_text(m.entries[m.page * m.rows + row], m.left,
              static_cast<int16_t>(m.top + cell_height * row), colour, colour_black, m.fill_spaces);
}

bool row_selectable(const menu_state& m, int16_t row) {
    return title_selectable(m.entries[m.page * m.rows + row]);
}

// Shows the page of start with every row, and marks start's row or the nearest selectable one.
void set_up_page(menu_state& m, int16_t start, int32_t pages) {
    int16_t last = last_index(m.entries);
    // With 12 rows a page, start 15 and last index 20, this gives page 1, row 3 and last_row 8,
    // the smaller of 11 and 20 - 12.
    m.page = static_cast<int16_t>(start / m.rows);
    m.row = static_cast<int16_t>(start - m.page * m.rows);
    m.last_row = static_cast<int16_t>(std::min<int32_t>(m.rows - 1, last - m.page * m.rows));
    draw_page_number(m.page + 1, pages, 0);
    for (int16_t j = 0; j <= m.last_row; ++j) draw_row(m, j, colour_grey_blue);
    bool any = false;
    for (int16_t j = 0; j <= m.last_row; ++j) any = any || row_selectable(m, j);
    // A page with nothing to select could not hold a mark, so the program ends with status -1;
    // past this point the search below must find a row.
    if (!any) end_program(-1);
    // Rows below are tried first, then those above. A row kept from a longer page may lie past
    // last_row: row 10 with last_row 8 finds nothing below and searches upward from 8.
    if (m.row > m.last_row || !row_selectable(m, m.row)) {
        int16_t found = -1;
        for (int16_t j = static_cast<int16_t>(m.row + 1); j <= m.last_row && found < 0; ++j)
            if (row_selectable(m, j)) found = j;
        for (int16_t j = std::min<int16_t>(m.row, m.last_row); j >= 0 && found < 0; --j)
            if (row_selectable(m, j)) found = j;
        m.row = found;
    }
    draw_row(m, m.row, colour_yellow);
}

// Moves the mark by step (-1 up, 1 down) to the nearest selectable row, if there is one.
void move_mark(menu_state& m, int16_t step) {
    // The old row loses its mark first; if no selectable row lies that way, m.row is unchanged and
    // the last line marks it again.
    draw_row(m, m.row, colour_grey_blue);
    for (int16_t j = static_cast<int16_t>(m.row + step); j >= 0 && j <= m.last_row; j += step)
        if (row_selectable(m, j)) {
            m.row = j;
            break;
        }
    draw_row(m, m.row, colour_yellow);
}

} // namespace

// Returns the index of the chosen entry in the whole list, or menu_left on Esc. Input is turned
// step by step into one key code: clicks become keys, the side arrows become page keys, and the
// switch acts on what remains.
int16_t run_menu(const char* const* entries, int16_t start, int16_t rows, int16_t click_rows,
                 int16_t left, int16_t top, int16_t last_page, int16_t fill_spaces,
                 int16_t index_escapes) {
    const int32_t pages = last_page + 1;
    menu_state m{entries, rows, left, top, fill_spaces, 0, 0, 0};
    draw_page_total(pages, 0);
    set_up_page(m, start, pages);
    // Returns go through here so that the page counter is cleared; F10 leaves by exception and
    // skips it.
    auto leave = [&](int16_t result) {
        clear_page_counter(pages);
        return result;
    };
    for (;;) {
        say_menu(entries, static_cast<int16_t>(m.page * rows + m.row));
        int16_t code = poll_input();
        if (click_x != 0 || click_y != 0) {
            // The row band: a left click on a selectable row of the first column chooses it.
            if (code == code_left_button && click_x > 30 && click_x < 624 && click_y > top &&
                click_y < top + cell_height * click_rows) {
                // The band spans click_rows rows, but a short page has fewer, hence the check of k
                // against last_row before the entry is looked up.
                int16_t k = static_cast<int16_t>((click_y - top) / cell_height);
                if (click_x > left && click_x < left + 300 && k <= m.last_row &&
                    row_selectable(m, k))
                    return leave(static_cast<int16_t>(m.page * rows + k));
            }
            code = apply_click_zones(menu_zones, code, click_x, click_y);
            if (index_escapes == 1) code = apply_click_zones(index_zones, code, click_x, click_y);
            code = apply_click_zones(quit_zones, code, click_x, click_y);
        }
        // Done after the click zones and before the limit checks, so arrows, clicks and page keys
        // meet the same limits.
        if (code == key_right) code = key_page_down;
        if (code == key_left) code = key_page_up;
        // At the last page, paging on is ignored without a redraw, as is paging back at the first.
        // With last_page 0, as main_loop passes it, both apply and the list never pages.
        if ((code == key_page_down || code == key_end) && m.page >= last_page) continue;
        if ((code == key_page_up || code == key_home) && m.page <= 0) continue;
        switch (code) {
        case key_enter:
            return leave(static_cast<int16_t>(m.page * rows + m.row));
        case key_esc:
            return leave(menu_left);
        case key_up:
            if (m.row >= 1) move_mark(m, -1);
            break;
        case key_down:
            if (m.row < m.last_row) move_mark(m, 1);
            break;
        case key_page_up:
        case key_page_down:
        case key_home:
        case key_end: {
            // Paging keeps the row: with 12 rows, page down from page 0, row 5 starts at 17. Home
            // starts at the first entry and End at the top of the last page.
            int16_t next_start =
                code == key_page_up     ? static_cast<int16_t>((m.page - 1) * rows + m.row)
                : code == key_page_down ? static_cast<int16_t>((m.page + 1) * rows + m.row)
                : code == key_home      ? int16_t{0}
                                        : static_cast<int16_t>(last_page * rows);
            // set_up_page draws just the rows the new page has, so rows of a longer page would
            // otherwise stay visible.
            clear_work_area();
            set_up_page(m, next_start, pages);
            break;
        }
        case key_f10:
            // Caught in reader_main, which then calls farewell_exit, so F10 ends the program from
            // a submenu too.
            throw farewell_requested{};
        default:
            break;
        }
    }
}
