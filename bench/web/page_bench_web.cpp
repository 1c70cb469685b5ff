// The page benchmark in the browser: one page with its picture drawn by view_article, as
// bench/page_bench.cpp does natively, on a host that ends the call at the viewer's first wait.
#include "bench/page_text.h"
#include "content/content_file.h"
#include "navigation/article_viewer.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "screen/palette.h"

#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int16_t host_identify_adapter() {
    return 16;
}
bool host_open_screen() {
    return true;
}
void host_close_screen() {}
// A sleep that never runs, so that ASYNCIFY instruments the same functions as on the page.
volatile bool sleeps = false;
void host_wait_for_input(uint32_t) {
    if (sleeps) emscripten_sleep(1);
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

// Milliseconds per drawing of the page that shows `picture`, over `rounds` drawings; -1 when
// the content file is not in the current directory or no page shows the picture.
extern "C" EMSCRIPTEN_KEEPALIVE double bench_page(int picture, int rounds) {
    std::ifstream in(content_file_name, std::ios::binary);
    std::string file(std::istreambuf_iterator<char>(in), {});
    if (file.size() < content_file_size) return -1;
    std::string page = page_showing_picture(file, picture);
    if (page.empty()) return -1;
    std::vector<uint8_t> text(page.begin(), page.end());
    text.push_back(0);
    reset_run_state();
    machine_set_mouse_installed(false);
    set_mode_640x480();
    set_ui_palette();
    double start = emscripten_get_now();
    for (int i = 0; i < rounds; ++i) {
        try {
            view_article(text.data(), static_cast<uint16_t>(text.size() - 1), 15, 40);
        } catch (const close_requested&) {
            // The page is drawn; the viewer's first wait ends the call.
        }
    }
    return (emscripten_get_now() - start) / rounds;
}

int main() {
    return 0;
}
