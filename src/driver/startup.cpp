/*
 * Takes the reader from text mode to the framed graphics screen, and back at the end. start_up
 * stores the next save number in save_counter and reports the adapter while text can still be
 * written, then changes mode, draws the frame and limits the mouse. An adapter code outside the
 * table ends the run before the mode change. farewell_exit is the way back, used by main_loop and
 * by the handlers in reader_main.
 */
#include "driver/startup.h"

#include "content/content_file.h"
#include "content/picture_decoder.h"
#include "content/save_names.h"
#include "driver/exit_screen.h"
#include "navigation/decimal_digits.h"
#include "platform/console.h"
#include "platform/dir_search.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/wait.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"
#include "screen/screen_layout.h"

#include <cstdint>

namespace {

// The supported adapters, by the code identify_adapter gives them (1 for the first).
constexpr int16_t adapter_count = 20;
// The order is fixed by the adapter codes: code n finds its name at index n - 1.
constexpr const char* adapter_names[adapter_count] = {
    "Acumos AVGA2/3 SuperVGA",
    "ATI Technologies 18/28/38/68800 SuperVGA",
    "Ahead V5000 Ver A SuperVGA",
    "Ahead V5000 Ver B SuperVGA",
    "Chips and Technologies 82C450/1/2/3/5/6/7 SuperVGA",
    "Cirrus Logic CL-GD 5xx,6xx,28xx,54xx,62xx SuperVGA",
    "Everex EV236/6xx Micro Enhancer SuperVGA",
    "Genoa 61/62/63/64/6600 SuperVGA",
    "NCR 77C21/22/22E/22E+ SuperVGA",
    "Oak Technologies OTI-037/67/77/87C SuperVGA",
    "Paradise/Western Digital PVGA1A,WD90C00/1x/2x/3x SuperVGA",
    "Realtek RT3106 SuperVGA",
    "Trident 8800CS,8900B/C/CL/CX,90x0 SuperVGA",
    "Tseng Labs ET3000-AX/BX/BP SuperVGA",
    "Tseng Labs ET4000/W32/W32I SuperVGA",
    "VESA compatible SuperVGA",
    "Video 7 HT-208/16 SuperVGA",
    "Avance Logic AL2101 SuperVGA",
    "MXIC MX68000/10 SuperVGA",
    "Primus P2000 SuperVGA",
};

// How long the adapter report stands before the screen changes mode.
constexpr uint16_t report_pause_ms = 300;
// Colour 0 is protected: the frame's black pixels leave the cleared screen as it is.
constexpr int16_t frame_picture_threshold = 0;

// No super-VGA adapter: say so in English and Hungarian, wait for a key, end in text mode.
[[noreturn]] void no_adapter_exit() {
    console_write("Sorry, unable to identify video card or it's not a SuperVGA video adapter.\n");
    console_write("press a key...\n\n");
    // The literal is split after \xA0 because a hex escape takes in all hex digits that follow,
    // and the next letter, d, is one.
    console_write("Magyarul: Boccs, de a vide\xA2k\xA0rty\xA0"
                  "d nem t\xA0mogatja az SVGA "
                  "szabv\xA0nyt, ez\x82rt az\n\xA3js\xA0g nem fog elindulni rajta!\n");
    console_write("Nyomj meg egy gombot...");
    key_read();
    end_program(0);
}

} // namespace

// Starting from "0" makes the first number "1" when nothing is found. Numbers stay digit strings,
// so long ones cannot overflow: with 9 and 10 present, 10 is the highest and 11 comes back.
std::string scan_save_files() {
    std::string highest = "0";
    dir_search_record record;
    const std::string pattern = saved_text_pattern();
    for (bool more =
             dir_find_first(pattern.c_str(), attribute_directory | attribute_archive, &record);
         more; more = dir_find_next(&record)) {
        std::string number = saved_text_number(record.name);
        if (decimal_greater(number, highest)) highest = number;
    }
    return decimal_successor(highest);
}

void start_up() {
    save_counter = scan_save_files();

    int16_t adapter = identify_adapter();
    // Must come before the table lookup, which would otherwise read outside adapter_names.
    if (adapter < 1 || adapter > adapter_count) no_adapter_exit();
    console_write(adapter_names[adapter - 1]);
    console_write(" card founded!");
    pause_ms(report_pause_ms);

    set_mode_640x480();
    blank_palette();
    show_picture(content_file_name, picture_area_base + picture_table.offset[frame_picture], 0, 0,
                 with_palette, frame_picture_threshold, skip_protected, frame_picture, at_position);
    // Follows show_picture, which is called with_palette, so that the interface colours are the
    // ones left in force.
    set_ui_palette();

    mouse_present = mouse_reset(nullptr);
    mouse_set_x_range(pointer_range.x1, pointer_range.x2);
    mouse_set_y_range(pointer_range.y1, pointer_range.y2);
}

void farewell_exit() {
    restore_text_mode();
    // Writes the whole array by its size, zero bytes at the end included; the flush must precede
    // end_program, which does not return here.
    for (uint8_t byte : exit_screen) console_put_byte(byte);
    console_flush();
    end_program(0);
}
