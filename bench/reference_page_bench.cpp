// A page made of picture references (0xF9 "08" again and again, as a damaged bibliography text
// holds them), drawn by view_article: one reference beside thousands at the same place.
#include "content/content_file.h"
#include "navigation/article_viewer.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

void BM_PageOfReferences(benchmark::State& state) {
    const auto references = static_cast<int>(state.range(0));
    if (chdir(QRX09_SAMPLE_DIR) != 0) {
        state.SkipWithError("cannot enter the sample folder");
        return;
    }
    std::string page;
    for (int i = 0; i < references; ++i)
        page += "\xF9"
                "08";
    page += "\n";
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
    state.SetLabel(std::to_string(references) + " references to picture 8");
}
BENCHMARK(BM_PageOfReferences)->Arg(1)->Arg(16931)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
