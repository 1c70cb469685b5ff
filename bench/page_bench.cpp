// Drawing one page as the viewer draws it, from its first byte to its break with the page
// counter: the sample's page with its largest picture, and its densest page of text beside a
// bare 8x16 glyph blitter drawing the same cells (the limit). Run with --benchmark_repetitions
// and random interleaving; bench/ratios.py gives the medians' ratios.
#include "content/content_file.h"
#include "content/markup_bytes.h"
#include "content/menu_tables.h"
#include "navigation/article_viewer.h"
#include "page_text.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "sample_data.h"
#include "screen/font_8x16.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"
#include "view_page.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> sample_pages() {
    return pages_of(sample_issue_bytes());
}

std::string page_with_picture(int picture) {
    return page_showing_picture(sample_issue_bytes(), picture);
}

// A glyph cell as the viewer draws it: code, position, colour.
struct cell {
    uint8_t code;
    int16_t x, y;
    uint8_t colour;
};

// The cells of a page without pictures, by the viewer's markup rules.
std::vector<cell> cells_of(const std::string& page) {
    std::vector<cell> cells;
    int16_t x = 15, y = 40;
    uint8_t colour = colour_text;
    for (size_t i = 0; i + 1 < page.size(); ++i) {
        auto b = static_cast<uint8_t>(page[i]);
        if (b == byte_line_feed)
            x = 15, y = static_cast<int16_t>(y + 16);
        else if (b == byte_tab)
            x = static_cast<int16_t>(x + 24);
        else if (b == byte_highlight_on)
            colour = colour_highlight;
        else if (b == byte_highlight_off)
            colour = colour_text;
        else if (b != byte_carriage_return && b != byte_end_of_file)
            cells.push_back({b, x, y, colour}), x = static_cast<int16_t>(x + 8);
    }
    return cells;
}

std::string densest_text_page() {
    std::string best;
    size_t most = 0;
    for (const std::string& page : sample_pages()) {
        if (page.find('\xF9') != std::string::npos) continue;
        size_t ink = 0;
        for (const cell& c : cells_of(page))
            for (int r = 0; r < 16; ++r) ink += c.code != ' ' && font_8x16[c.code * 16 + r] != 0;
        if (ink > most) most = ink, best = page;
    }
    return best;
}

bool ready(benchmark::State& state) {
    if (sample_issue_bytes().size() != content_file_size || chdir(QRX09_SAMPLE_DIR) != 0) {
        state.SkipWithError("the sample issue is missing");
        return false;
    }
    fresh_page_screen();
    return true;
}

void view_labelled(benchmark::State& state, const std::string& page) {
    view_page(state, page);
    state.SetLabel(std::to_string(page.size()) + " bytes");
}

void BM_page_with_picture(benchmark::State& state) {
    if (ready(state)) view_labelled(state, page_with_picture(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_page_with_picture)->Arg(8)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_text_page(benchmark::State& state) {
    if (ready(state)) view_labelled(state, densest_text_page());
}
BENCHMARK(BM_text_page)->Unit(benchmark::kMicrosecond);

// The essential work of a text page alone: the work area cleared, then each cell's ink stored
// straight into a buffer of the screen's size, eight pixels a row at a time through a table of
// row masks.
void BM_bare_glyphs(benchmark::State& state) {
    const std::vector<cell> cells = cells_of(densest_text_page());
    std::vector<uint8_t> frame(screen_pixels);
    uint64_t masks[256] = {};
    for (int bits = 0; bits < 256; ++bits)
        for (int k = 0; k < cell_width; ++k)
            if (bits & (0x80 >> k)) masks[bits] |= uint64_t{0xFF} << (8 * k);
    const int area_width = work_area.x2 - work_area.x1 + 1;
    for (auto _ : state) {
        for (int y = work_area.y1; y <= work_area.y2; ++y)
            std::memset(&frame[y * screen_width + work_area.x1], 0, area_width);
        for (const cell& c : cells) {
            const uint8_t* rows = &font_8x16[c.code * cell_height];
            uint8_t* p = &frame[c.y * screen_width + c.x];
            const uint64_t ink = 0x0101010101010101ull * c.colour;
            for (int r = 0; r < cell_height; ++r, p += screen_width) {
                uint64_t m = masks[rows[r]], v;
                std::memcpy(&v, p, 8);
                v = (v & ~m) | (ink & m);
                std::memcpy(p, &v, 8);
            }
        }
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(cells.size()) + " cells");
}
BENCHMARK(BM_bare_glyphs)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
