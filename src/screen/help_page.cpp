#include "screen/help_page.h"

#include "content/markup_bytes.h"
#include "screen/input_poller.h"
#include "screen/palette.h"
#include "screen/screen_layout.h"
#include "screen/text_renderer.h"

namespace {

// The page's first line stands three pixels lower than a text's.
constexpr int16_t help_left = work_area.x1;
constexpr int16_t help_top = work_area.y1 + 3;

} // namespace

void show_help() {
    clear_work_area();
    int16_t x = help_left, y = help_top;
    int16_t colour = colour_grey_blue;
    for (uint8_t byte : help_text) {
        if (byte == byte_highlight_on) {
            colour = colour_yellow;
        } else if (byte == byte_highlight_off) {
            colour = colour_grey_blue;
        } else if (byte == byte_line_feed) {
            x = help_left;
            y = static_cast<int16_t>(y + cell_height);
        } else {
            draw_glyph(byte, x, y, colour, transparent);
            x = static_cast<int16_t>(x + cell_width);
        }
    }
    // Any key or click ends the page. Without a mouse the poller answers 0 at once while no key
    // is waiting, so wait for a real answer rather than let the page vanish unread.
    while (poll_input() == 0) {
    }
}
