#include "screen/help_page.h"

#include "content/text_walk.h"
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
    // Its labels are highlighted, in yellow; every byte is drawn.
    text_walk walk(help_text.data(), help_text_size, help_text_size);
    text_step step{};
    while (walk.next(&step))
        if (step.kind == text_step_kind::glyph)
            draw_glyph(step.byte, step.pen_x(help_left), step.pen_y(help_top),
                       step.highlight ? colour_yellow : colour_grey_blue, transparent);
    // Any key or click ends the page. Without a mouse the poller answers 0 at once while no key
    // is waiting, so wait for a real answer rather than let the page vanish unread.
    while (poll_input() == 0) {
    }
}
