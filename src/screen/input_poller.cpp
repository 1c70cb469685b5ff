// Placeholder until the input poller is built: keys only.
#include "screen/input_poller.h"

#include "platform/keyboard.h"

int16_t click_x = 0;
int16_t click_y = 0;
const uint16_t shape_arrow[10][16] = {};
const uint16_t shape_pressed[10][16] = {};
const uint16_t shape_right[10][16] = {};
const uint16_t shape_left[10][16] = {};

int16_t poll_input() {
    if (!key_waiting()) return 0;
    uint8_t code = key_read();
    if (code == 0) code = key_read();
    click_x = click_y = 0;
    return code;
}
