// Drawing one article page with its picture: the page of the sample issue that shows a
// picture, drawn by view_article from its first byte to its break, with the page counter.
#include "content/content_file.h"
#include "driver/startup.h"
#include "navigation/article_viewer.h"
#include "page_text.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string sample_file() {
    std::ifstream in(std::string(QRX09_SAMPLE_DIR) + "/" + content_file_name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_DrawPageWithPicture(benchmark::State& state) {
    int picture = static_cast<int>(state.range(0));
    std::string file = sample_file();
    if (file.size() < content_file_size) {
        state.SkipWithError("the sample issue is missing");
        return;
    }
    if (chdir(QRX09_SAMPLE_DIR) != 0) {
        state.SkipWithError("cannot enter the sample folder");
        return;
    }
    std::string page = page_with_picture(file, picture);
    std::vector<uint8_t> text(page.begin(), page.end());
    text.push_back(0);
    headless::reset_machine();
    headless::set_mouse_installed(false);
    set_mode_640x480();
    set_ui_palette();
    mouse_present = 0;
    for (auto _ : state) {
        headless::load_script({});
        try {
            view_article(text.data(), static_cast<uint16_t>(text.size() - 1), 15, 40);
        } catch (const close_requested&) {
            // The page is drawn; the viewer's first wait for input ends the call.
        }
        benchmark::DoNotOptimize(headless::frame());
    }
    state.SetLabel("picture " + std::to_string(picture) + ", " + std::to_string(page.size()) +
                   " bytes");
}
BENCHMARK(BM_DrawPageWithPicture)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
