// The article viewer: a text page by page, drawn while its colours are black and then shown.
#include "navigation/article_viewer.h"

#include "content/content_file.h"
#include "content/markup_bytes.h"
#include "content/picture_decoder.h"
#include "content/text_walk.h"
#include "navigation/click_zones.h"
#include "navigation/page_counter.h"
#include "navigation/page_scan.h"
#include "navigation/save_text.h"
#include "navigation/screen_words.h"
#include "platform/host_check.h"
#include "platform/key_names.h"
#include "platform/process.h"
#include "screen/graphics_kit.h"
#include "screen/help_page.h"
#include "screen/input_poller.h"
#include "screen/palette.h"
#include "screen/text_renderer.h"

namespace {

struct colour_tables {
    uint8_t hiding[palette_bytes] = {};
    uint8_t showing[palette_bytes] = {};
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

// The picture reference drawn last on the page, while nothing else has been drawn since.
struct last_picture {
    bool valid = false;
    int16_t number = 0, x = 0, y = 0;
};

// A picture reference names a row of the picture table; one that names no picture draws
// nothing. Drawing a picture again at the same place over what it drew itself changes no pixel
// and no colour, so a reference that repeats the last one with nothing drawn between is not
// drawn again. Before each picture that is drawn the host may answer a close request.
void draw_picture_reference(int16_t number, int16_t x, int16_t y, last_picture& last) {
    if (number >= picture_count) return;
    if (last.valid && last.number == number && last.x == x && last.y == y) return;
    check_in_with_host();
    show_picture(content_file_name, picture_area_base + picture_table.offset[number], x, y,
                 with_palette, text_picture_threshold, remap_protected, number, at_position);
    last = {true, number, x, y};
}

// Draws one page from position up to its break or the text's last byte, which is never drawn,
// with the pen starting at (left, top) in the colour the page before ended in. Returns the
// position of the byte that ended it.
uint32_t draw_page_text(const uint8_t* text, uint16_t length, uint32_t position, int16_t& colour,
                        int16_t left, int16_t top) {
    last_picture last;
    text_walk walk = text_walk::of_text(text, length, position, colour == colour_highlight);
    text_step step{};
    while (walk.next(&step) && step.kind != text_step_kind::page_end) {
        switch (step.kind) {
        case text_step_kind::glyph:
            draw_glyph(step.byte, step.pen_x(left), step.pen_y(top),
                       step.highlight ? colour_highlight : colour_text, transparent);
            last.valid = false;
            break;
        case text_step_kind::picture:
            draw_picture_reference(step.number, step.pen_x(left), step.pen_y(top), last);
            break;
        default: // pen moves, colour changes and bytes that draw nothing
            break;
        }
    }
    colour = walk.highlight() ? colour_highlight : colour_text;
    return step.kind == text_step_kind::page_end ? step.at : walk.position();
}

} // namespace

void view_article(uint8_t* text, uint16_t length, int16_t left, int16_t top) {
    // The colour goes on from page to page; the pen starts every page at (left, top).
    int16_t colour = colour_text;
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
            const uint32_t page_start = position;
            position = draw_page_text(text, length, position, colour, left, top);
            set_palette(text_colours.showing, colour_text, colour_highlight);
            say_page(text, length, page_start, page, pages);
            ++position; // over the break, onto the next page's first byte
        }
        int16_t code = wait_for_code();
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
