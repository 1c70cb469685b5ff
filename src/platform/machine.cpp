// The frame, the palette and the screen modes of the stand-in machine.
#include "platform/machine.h"

#include "platform/console.h"
#include "platform/host.h"
#include "platform/process.h"

machine_frame_state machine{};

void machine_colours_argb(uint32_t colours[256]) {
    for (int i = 0; i < 256; ++i) {
        const uint8_t* p = &machine.palette[i * 3];
        // Full brightness stays full: 63 becomes 252 | 3 = 255.
        colours[i] = 0xFF000000u | uint32_t{colour_8bit(p[0])} << 16 |
                     uint32_t{colour_8bit(p[1])} << 8 | colour_8bit(p[2]);
    }
}

int16_t identify_adapter() {
    return host_identify_adapter();
}

int16_t set_mode_640x480() {
    console_say();
    std::memset(machine.frame, 0, sizeof machine.frame);
    // Marked without comparing, so machine_take_changed reports the cleared frame even if it was
    // black already.
    machine.changed = true;
    machine.graphics_mode = true;
    if (!host_open_screen()) {
        // Taken back before the program ends, since key_read chooses between host events and the
        // text console by this flag.
        machine.graphics_mode = false;
        end_program(1);
    }
    return 1;
}

void restore_text_mode() {
    host_close_screen();
    machine.graphics_mode = false;
    console_text_screen();
}

int16_t set_palette(const uint8_t* entries, int16_t first, int16_t last) {
    if (first < 0 || first > last || last > 255) return 0;
    // Counts bytes, not registers: first 1 and last 2 cover bytes 3 to 8, read from the same
    // offsets in entries.
    for (int i = first * 3; i < (last + 1) * 3; ++i) {
        auto v = static_cast<uint8_t>(entries[i] & 63);
        if (!machine.changed && machine.palette[i] != v) machine.changed = true;
        machine.palette[i] = v;
    }
    return 1;
}
