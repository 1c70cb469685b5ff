// The native page benchmarks' common part: a machine ready to show a page without a mouse, and
// the viewer drawing one page again and again.
#pragma once
#include "navigation/article_viewer.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

inline void fresh_page_screen() {
    reset_run_state();
    headless::set_mouse_installed(false);
    set_mode_640x480();
    set_ui_palette();
}

// Draws the page (one byte behind it, as every text has) once an iteration.
inline void view_page(benchmark::State& state, const std::string& page) {
    std::vector<uint8_t> text(page.begin(), page.end());
    text.push_back(0);
    for (auto _ : state) {
        headless::load_script({});
        try {
            view_article(text.data(), static_cast<uint16_t>(text.size() - 1), 15, 40);
        } catch (const close_requested&) {
            // The page is drawn; the viewer's first wait for input ends the call.
        }
        benchmark::DoNotOptimize(headless::frame());
    }
}
