// A menu on an arbitrary table of titles with fuzzed keys and clicks: it returns a row of the
// table that can be chosen, or -1, and never reads past the table's end marker.
#include "content/markup_bytes.h"
#include "driver/startup.h"
#include "fuzz_support.h"
#include "navigation/menu.h"
#include "platform/mouse.h"
#include "platform/run_state.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"

#include <cstring>

// The input: the event count, the events, a byte of layout, then the titles separated by zero
// bytes; the last title always carries the end-of-list marker, as every table's last row does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    size_t events = std::min<size_t>(data[0], size - 2);
    uint8_t layout = data[1 + events];
    const uint8_t* table = data + 2 + events;
    size_t table_size = size - 2 - events;

    std::vector<std::string> titles;
    std::string current;
    for (size_t i = 0; i < table_size; ++i) {
        if (table[i] == 0) {
            titles.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(table[i]);
        }
    }
    titles.push_back(current + static_cast<char>(byte_end_of_list));
    // The table ends at its first row with the marker.
    for (size_t i = 0; i < titles.size(); ++i)
        if (titles[i].find(static_cast<char>(byte_end_of_list)) != std::string::npos) {
            titles.resize(i + 1);
            break;
        }
    if (titles.size() > 400) return 0;
    // Rows a page: 1 to 16; the start row is within the table.
    int16_t rows = static_cast<int16_t>(1 + (layout & 15));
    auto start = static_cast<int16_t>((layout >> 4) % titles.size());
    std::vector<const char*> entries;
    for (const std::string& t : titles) entries.push_back(t.c_str());
    auto last_page = static_cast<int16_t>((titles.size() - 1) / rows);

    reset_run_state();
    headless::set_mouse_installed(layout & 1);
    set_mode_640x480();
    set_ui_palette();
    mouse_present = mouse_reset(nullptr);
    mouse_set_x_range(0, 630);
    mouse_set_y_range(0, 460);
    fuzz::load(fuzz::events_from(data + 1, events, false));
    int16_t chosen = -2;
    fuzz::run_to_end([&] {
        chosen = run_menu(entries.data(), start, rows, rows, 52, 150, last_page, 0, layout >> 7);
    });
    if (chosen != -2) {
        FUZZ_CHECK(chosen >= -1 && chosen < static_cast<int16_t>(titles.size()));
        if (chosen >= 0)
            FUZZ_CHECK(std::strchr(entries[chosen], static_cast<char>(byte_hidden_marker)) ==
                       nullptr);
    }
    return 0;
}
