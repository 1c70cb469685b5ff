// The article viewer: a text page by page, drawn while its colours are black and then shown.
#include "navigation/article_viewer.h"

#include "content/content_file.h"
#include "content/markup_bytes.h"
#include "content/picture_decoder.h"
#include "navigation/click_zones.h"
#include "navigation/page_counter.h"
#include "navigation/page_scan.h"
#include "navigation/save_text.h"
#include "navigation/screen_words.h"
#include "platform/host_check.h"
#include "platform/process.h"
#include "screen/graphics_kit.h"
#include "screen/help_page.h"
#include "screen/input_poller.h"
#include "screen/key_codes.h"
#include "screen/palette.h"
#include "screen/text_renderer.h"

namespace {

struct colour_tables {
    uint8_t hiding[768] = {};
    uint8_t showing[768] = {};
    colour_tables() {
        for (int c = 0; c < 3; ++c) {
            showing[3 * colour_text + c] = ui_palette[colour_text][c];
            showing[3 * colour_highlight + c] = ui_palette[colour_highlight][c];
        }
    }
};
const colour_tables text_colours;

// In the viewer Back turns back and Next forward; the right button goes to the first or last.
const click_zone viewer_zones[] = {
    {code_left_button, right_edge_zone, key_right},
    {code_left_button, left_edge_zone, key_up},
    index_click,
    {code_left_button, viewer_back_zone, key_up},
    {code_right_button, viewer_back_zone, key_home},
    {code_left_button, viewer_next_zone, key_right},
    {code_right_button, viewer_next_zone, key_end},
    quit_click,
    {code_left_button, help_figure_zone, key_f1},
    {code_left_button, viewer_save_zone, key_save},
};

bool ends_wait(int16_t code) {
    switch (code) {
    case key_esc:
    case key_f1:
    case key_f10:
    case key_home:
    case key_up:
    case key_left:
    case key_right:
    case key_end:
    case key_down:
    case key_save_upper:
    case key_i:
    case key_save:
        return true;
    default:
        return false;
    }
}

int16_t wait_for_code() {
    for (;;) {
        int16_t code = poll_input();
        if (click_x != 0 || click_y != 0)
            code = apply_click_zones(viewer_zones, code, click_x, click_y);
        if (ends_wait(code)) return code;
    }
}

// A picture in a page protects colours 0..6: the interface's and the text's colours stay as
// they are, and its pixels of those values become colour 7, or repeat their left neighbour.
constexpr int16_t text_picture_threshold = 6;

bool is_digit(uint8_t b) {
    return b >= '0' && b <= '9';
}

struct pen_state {
    int16_t x, y, colour;
};

// The picture reference drawn last on the page, while nothing else has been drawn since.
struct last_picture {
    bool valid = false;
    int16_t number = 0, x = 0, y = 0;
};

// A picture reference is 0xF9 and two digits naming a row of the picture table. One whose
// digits are missing or name no picture draws nothing; only digits are ever stepped over, so
// a page break after a broken reference still ends its page. Returns the bytes consumed.
// Drawing a picture again at the same place over what it drew itself changes no pixel and no
// colour, so a reference that repeats the last one with nothing drawn between is not drawn again.
// Before each picture that is drawn the host may answer a close request.
uint32_t draw_picture_reference(const uint8_t* text, uint16_t length, uint32_t position,
                                const pen_state& pen, last_picture& last) {
    if (position + 2 > static_cast<uint32_t>(length) - 1) return 0;
    uint8_t d1 = text[position + 1], d2 = text[position + 2];
    if (!is_digit(d1) || !is_digit(d2)) return 0;
    int16_t number = static_cast<int16_t>(10 * (d1 - '0') + (d2 - '0'));
    if (number < picture_count) {
        if (last.valid && last.number == number && last.x == pen.x && last.y == pen.y) return 2;
        check_in_with_host();
        show_picture(content_file_name, picture_area_base + picture_table.offset[number], pen.x,
                     pen.y, with_palette, text_picture_threshold, remap_protected, number,
                     at_position);
        last = {true, number, pen.x, pen.y};
    }
    return 2;
}

// Draws one page from position up to its break or the text's last byte, which is never drawn.
// Returns the position of the byte that ended it.
uint32_t draw_page_text(const uint8_t* text, uint16_t length, uint32_t position, pen_state& pen,
                        int16_t left) {
    last_picture last;
    while (static_cast<int32_t>(position) < length - 1 && text[position] != byte_page_break) {
        uint8_t b = text[position];
        switch (b) {
        case byte_line_feed:
            pen.x = left;
            pen.y = static_cast<int16_t>(pen.y + 16);
            break;
        case byte_tab:
            pen.x = static_cast<int16_t>(pen.x + 24);
            break;
        case byte_carriage_return:
        case byte_end_of_file:
            break;
        case byte_highlight_on:
            pen.colour = colour_highlight;
            break;
        case byte_highlight_off:
            pen.colour = colour_text;
            break;
        case byte_picture_reference:
            position += draw_picture_reference(text, length, position, pen, last);
            break;
        default:
            draw_glyph(b, pen.x, pen.y, pen.colour, -1);
            last.valid = false;
            pen.x = static_cast<int16_t>(pen.x + 8);
            break;
        }
        ++position;
    }
    return position;
}

} // namespace

void view_article(uint8_t* text, uint16_t length, int16_t left, int16_t top) {
    pen_state pen{left, top, colour_text};
    // The work area is cleared with each page below; clearing it here as well would change
    // nothing that is ever shown, since nothing waits in between.
    const int32_t pages = static_cast<int32_t>(page_count(text, length));
    draw_page_total(pages, 1);
    int32_t page = 0;
    bool redraw = true;
    text[length] = 0;
    uint32_t position = 0;
    for (;;) {
        if (redraw) {
            set_palette(text_colours.hiding, colour_text, colour_highlight);
            draw_page_number(page + 1, pages, 1);
            clear_work_area();
            position = draw_page_text(text, length, position, pen, left);
            set_palette(text_colours.showing, colour_text, colour_highlight);
            ++position; // over the break, onto the next page's first byte
        }
        int16_t code = wait_for_code();
        pen.x = left;
        pen.y = top;
        redraw = false;
        switch (code) {
        case key_esc:
            clear_page_counter(pages);
            return;
        case key_up:
        case key_left:
            if (page > 0) {
                position = previous_page_start(text, length, position);
                --page;
                redraw = true;
            }
            break;
        case key_right:
        case key_down:
            if (page < pages - 1) {
                ++page;
                redraw = true;
            }
            break;
        case key_home:
            if (page > 0) {
                position = 0;
                page = 0;
                redraw = true;
            }
            break;
        case key_end:
            if (page != pages - 1) {
                position = last_page_start(text, length);
                page = pages - 1;
                redraw = true;
            }
            break;
        case key_f1:
            say_help();
            show_help();
            position = shown_page_start(text, length, position);
            redraw = true;
            break;
        case key_f10:
            throw farewell_requested{};
        case key_save_upper:
        case key_save:
            save_text(text, length);
            break;
        default: // key_i ends the wait and leaves everything as shown
            break;
        }
    }
}
