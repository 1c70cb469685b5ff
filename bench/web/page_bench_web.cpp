// The page benchmark in the browser: one page with its picture drawn by view_article, as
// bench/page_bench.cpp does natively on the headless host. Like that host, this one lets the
// viewer's check-ins between pieces of drawing (waits of no time) go on, and ends the call at
// the viewer's first wait for input, once the page is drawn.
#include "bench/page_text.h"
#include "content/content_file.h"
#include "navigation/article_viewer.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "screen/palette.h"

#include <emscripten.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
// The waits for input the viewer reached: one a drawing.
int waits_for_input = 0;
} // namespace

int16_t host_identify_adapter() {
    return 16;
}
bool host_open_screen() {
    return true;
}
void host_close_screen() {}
// A sleep that never runs, so that ASYNCIFY instruments the same functions as on the page.
volatile bool sleeps = false;
void host_wait_for_input(uint32_t ms) {
    if (sleeps) emscripten_sleep(1);
    if (ms != wait_forever) return;
    ++waits_for_input;
    throw close_requested{};
}
uint64_t host_now_ms() {
    return static_cast<uint64_t>(emscripten_get_now());
}
uint8_t host_text_mode_key() {
    throw close_requested{};
}
void host_console_write(const char*, size_t) {}
void host_reset() {}

namespace {

// A picture in a page is drawn in colours above the text's protected ones (0..6): the pixels
// of the work area in those colours, counted on a frame whose work area was black before.
int picture_pixels() {
    int count = 0;
    for (int y = work_area.y1; y <= work_area.y2; ++y)
        for (int x = work_area.x1; x <= work_area.x2; ++x)
            count += machine.frame[y * screen_width + x] > 6;
    return count;
}

} // namespace

// Milliseconds per drawing of the page that shows `picture`, drawn again and again for at least
// `least_ms` and at least 10 times; -1 when the content file is not in the current directory or
// no page shows the picture, -2 when a drawing did not end at the viewer's wait or the frame
// does not hold the picture afterwards.
extern "C" EMSCRIPTEN_KEEPALIVE double bench_page(int picture, double least_ms) {
    std::ifstream in(content_file_name, std::ios::binary);
    std::string file(std::istreambuf_iterator<char>(in), {});
    if (file.size() < content_file_size || picture < 0 || picture >= picture_count) return -1;
    std::string page = page_showing_picture(file, picture);
    if (page.empty()) return -1;
    std::vector<uint8_t> text(page.begin(), page.end());
    text.push_back(0);
    reset_run_state();
    machine_set_mouse_installed(false);
    set_mode_640x480();
    set_ui_palette();
    std::memset(machine.frame, 0, sizeof machine.frame);
    waits_for_input = 0;
    int rounds = 0;
    const double start = emscripten_get_now();
    double now = start;
    while (rounds < 10 || now - start < least_ms) {
        try {
            view_article(text.data(), static_cast<uint16_t>(text.size() - 1), 15, 40);
        } catch (const close_requested&) {
            // The page is drawn; the viewer's first wait ends the call.
        }
        ++rounds;
        now = emscripten_get_now();
    }
    const picture_extent size = picture_drawn_size[picture];
    if (waits_for_input != rounds || picture_pixels() < size.width * size.height * 9 / 10)
        return -2;
    return (now - start) / rounds;
}

int main() {
    return 0;
}
