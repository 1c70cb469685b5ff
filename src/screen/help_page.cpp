#include "screen/help_page.h"

#include "content/markup_bytes.h"
#include "screen/input_poller.h"
#include "screen/palette.h"
#include "screen/text_renderer.h"

void show_help() {
    clear_work_area();
    int16_t x = 15, y = 43;
    int16_t colour = colour_grey_blue;
    for (uint8_t byte : help_text) {
        if (byte == byte_highlight_on) {
            colour = colour_yellow;
        } else if (byte == byte_highlight_off) {
            colour = colour_grey_blue;
        } else if (byte == byte_line_feed) {
            x = 15;
            y = static_cast<int16_t>(y + 16);
        } else {
            draw_glyph(byte, x, y, colour, -1);
            x = static_cast<int16_t>(x + 8);
        }
    }
    // Any key or click ends the page. Without a mouse the poller answers 0 at once while no key
    // is waiting, so wait for a real answer rather than let the page vanish unread.
    while (poll_input() == 0) {
    }
}
