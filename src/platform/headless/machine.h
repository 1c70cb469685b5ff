// State shared by the headless backend's files.
#pragma once
#include <cstdint>
#include <deque>

namespace headless::detail {

struct machine_state {
    uint8_t frame[640 * 480];
    uint8_t palette[768];
    bool graphics_mode;
    int mode_switches;
    int16_t adapter;
    bool mouse_installed;
    uint64_t clock_ms;
    bool drawn_since_request; // any pixel or palette change since the last input request
};

machine_state& machine();
void reset_input();

} // namespace headless::detail
