#include "screen/input_poller.h"

#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/run_state.h"
#include "platform/wait.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"
#include "screen/screen_layout.h"

int16_t click_x = 0;
int16_t click_y = 0;

namespace {

constexpr int16_t shape_rows = 10;
constexpr int16_t shape_columns = 16;

// The tip of each shape in its cell: where a click lands.
struct shape_tip {
    int16_t dx, dy;
};
constexpr shape_tip left_tip{1, 4}, arrow_tip{2, 1}, right_tip{14, 4};
// Which tip a press takes goes by x alone: the left arrow's up to x 18, the plain arrow's up to
// x 621, the right arrow's beyond.
constexpr int16_t left_tip_last_x = 18;
constexpr int16_t arrow_tip_last_x = 621;
// The question mark shows while a button is held at 3 < x < 624; nearer the edges nothing does.
constexpr int16_t pressed_shape_after_x = 3;

// The pixels under the pointer's cell and where they were taken from.
struct pointer_background {
    uint8_t pixels[shape_rows][shape_columns];
    int16_t x, y;
};

void save_background(pointer_background& saved, int16_t x, int16_t y) {
    for (int16_t r = 0; r < shape_rows; ++r)
        for (int16_t k = 0; k < shape_columns; ++k)
            saved.pixels[r][k] = static_cast<uint8_t>(
                get_pixel(static_cast<int16_t>(x + k), static_cast<int16_t>(y + r)));
    saved.x = x;
    saved.y = y;
}

void restore_background(const pointer_background& saved) {
    for (int16_t r = 0; r < shape_rows; ++r)
        for (int16_t k = 0; k < shape_columns; ++k)
            put_pixel(draw_mode, saved.pixels[r][k], static_cast<int16_t>(saved.x + k),
                      static_cast<int16_t>(saved.y + r));
}

void draw_shape(const uint16_t (&shape)[shape_rows][shape_columns], int16_t x, int16_t y) {
    for (int16_t r = 0; r < shape_rows; ++r)
        for (int16_t k = 0; k < shape_columns; ++k)
            if (shape[r][k])
                put_pixel(draw_mode, colour_yellow, static_cast<int16_t>(x + k),
                          static_cast<int16_t>(y + r));
}

// The edge arrows cover the row y = 30 too: a press there lands in the page-turn zones.
const uint16_t (&shape_at(int16_t x, int16_t y))[shape_rows][shape_columns] {
    bool beside_work_area = y >= top_bar_bottom && y < bottom_bar_top;
    if (beside_work_area && x >= right_edge_left) return shape_right;
    if (beside_work_area && x <= left_edge_right) return shape_left;
    return shape_arrow;
}

// Waits until the held buttons are released. With both buttons down both releases are
// awaited, so that no release is left counted for a later press.
void wait_for_release(int16_t buttons) {
    bool left = buttons & 1, right = buttons & 2;
    while (left || right) {
        if (left && mouse_release_count(0) != 0) left = false;
        if (right && mouse_release_count(1) != 0) right = false;
        if (left || right) wait_for_input(wait_forever);
    }
}

} // namespace

int16_t poll_input() {
    pointer_background saved{};
    bool drawn = false;
    int16_t x = 0, y = 0, buttons = 0;
    bool key = false;
    while (!(key = key_waiting()) && buttons == 0 && mouse_present != 0) {
        mouse_get_state(&x, &y, &buttons);
        if (buttons != 0) {
            if (drawn) restore_background(saved);
            drawn = false;
            save_background(saved, x, y);
            if (x > pressed_shape_after_x && x < right_edge_left) {
                draw_shape(shape_pressed, x, y);
                drawn = true;
            }
            wait_for_release(buttons);
        } else if (!drawn || x != saved.x || y != saved.y) {
            if (!key_waiting()) {
                if (drawn) restore_background(saved);
                save_background(saved, x, y);
                draw_shape(shape_at(x, y), x, y);
                drawn = true;
            }
        } else {
            // Everything is shown as it stands: nothing to do until the user does something.
            wait_for_input(wait_forever);
        }
    }
    if (drawn) restore_background(saved);
    // Without a mouse the answer is a key, or 0 once the user has done something else; the
    // caller then asks again.
    if (!key && buttons == 0) {
        wait_for_input(wait_forever);
        key = key_waiting();
    }

    if (key) {
        uint8_t code = key_read();
        if (code == 0) code = key_read();
        click_x = click_y = 0;
        return code;
    }
    if (buttons != 0) {
        // The click lands on the tip of the shape that x alone selects.
        const shape_tip tip = x <= left_tip_last_x    ? left_tip
                              : x <= arrow_tip_last_x ? arrow_tip
                                                      : right_tip;
        click_x = static_cast<int16_t>(x + tip.dx);
        click_y = static_cast<int16_t>(y + tip.dy);
        return buttons;
    }
    return 0;
}
