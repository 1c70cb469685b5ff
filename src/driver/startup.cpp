// Placeholder start-up: sets the mode and resets the mouse.
#include "driver/startup.h"

#include "platform/mouse.h"
#include "platform/process.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"

int16_t save_counter = 0;
int16_t mouse_present = 0;
bool graphics_mode_on = false;

int16_t scan_save_files() {
    return 1;
}

void start_up() {
    save_counter = scan_save_files();
    identify_adapter();
    set_mode_640x480();
    graphics_mode_on = true;
    blank_palette();
    set_ui_palette();
    mouse_present = mouse_reset(nullptr);
    mouse_set_x_range(0, 630);
    mouse_set_y_range(0, 460);
}

void farewell_exit() {
    restore_text_mode();
    graphics_mode_on = false;
    end_program(0);
}
