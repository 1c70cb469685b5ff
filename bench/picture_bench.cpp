// show_picture on each of the sample issue's eleven pictures, where and as the reader draws them,
// beside two expansions of the same bytes into a 640x480 byte buffer: a bare one (codes from
// memory, every pixel clipped) and a tight one (codes from memory, rows stored through a row
// pointer, runs filled eight bytes a store: the limit); and SDL2_image reading the same PCX bytes
// (a peer). Run with --benchmark_repetitions and random interleaving; bench/ratios.py gives the
// medians' ratios (BM_show_picture against BM_tight_rle).
#include "content/content_file.h"
#include "content/pcx_header.h"
#include "content/picture_decoder.h"
#include "platform/headless/headless.h"
#include "platform/run_state.h"
#include "platform/screen_geometry.h"
#include "sample_data.h"
#include "screen/graphics_kit.h"

#include <benchmark/benchmark.h>

#ifdef QRX09_HAVE_SDL2_IMAGE
#include <SDL2/SDL_image.h>
#endif

#include <algorithm>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

// Where and with which flags the reader draws each picture: the frame, the menu picture, and
// pictures in texts at the pen of a page's first line.
struct reader_flags {
    int16_t left, top, threshold, remap;
};
reader_flags flags_of(int n) {
    if (n == frame_picture) return {0, 0, 0, skip_protected};
    if (n == menu_picture) return {350, 50, 4, skip_protected};
    return {15, 40, 6, remap_protected};
}

void BM_show_picture(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (sample_issue_bytes().size() != content_file_size || chdir(QRX09_SAMPLE_DIR) != 0) {
        state.SkipWithError("the sample issue is missing");
        return;
    }
    reset_run_state();
    set_mode_640x480();
    reader_flags f = flags_of(n);
    for (auto _ : state) {
        show_picture(content_file_name, picture_area_base + picture_table.offset[n], f.left, f.top,
                     with_palette, f.threshold, f.remap, static_cast<int16_t>(n), at_position);
        benchmark::DoNotOptimize(headless::frame()[0]);
    }
}

// The essential work alone: codes from memory, runs and singles stored row by row, clipped to
// the buffer, nothing else.
void bare_expand(const uint8_t* p, const uint8_t* end, int width, int height, uint8_t* frame) {
    int x = 0, y = 0;
    while (y < height) {
        uint8_t code = p < end ? *p++ : 255;
        if (!pcx_is_run(code)) {
            if (y < screen_height && x < screen_width) frame[y * screen_width + x] = code;
            if (++x == width) x = 0, ++y;
            continue;
        }
        int count = pcx_run_length(code);
        uint8_t value = p < end ? *p++ : 255;
        while (count > 0 && y < height) {
            int part = std::min(count, width - x);
            if (y < screen_height && x < screen_width)
                std::memset(frame + y * screen_width + x, value, std::min(part, screen_width - x));
            x += part;
            count -= part;
            if (x == width) x = 0, ++y;
        }
    }
}

void BM_bare_rle(benchmark::State& state) {
    const std::string pcx = sample_picture(static_cast<int>(state.range(0)));
    std::vector<uint8_t> frame(screen_pixels);
    auto* bytes = reinterpret_cast<const uint8_t*>(pcx.data());
    const pcx_header header = read_pcx_header(bytes);
    int width = header.bytes_per_line;
    int height = header.height();
    for (auto _ : state) {
        bare_expand(bytes + pcx_header_size, bytes + pcx.size() - pcx_palette_size, width, height,
                    frame.data());
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}

// The tight expansion: what any decoder of these bytes has to do, done as directly as it can be
// for a picture that lies on the screen. The codes come from memory; a row is written through
// its own pointer; runs are filled eight bytes a store; no clipping, no protected colours.
void fill_run(uint8_t* p, uint32_t count, uint8_t value) {
    const uint64_t eight = 0x0101010101010101ull * value;
    for (; count >= 8; count -= 8, p += 8) std::memcpy(p, &eight, 8);
    for (; count > 0; --count) *p++ = value;
}

void tight_expand(const uint8_t* p, const uint8_t* end, uint32_t width, uint32_t height,
                  uint8_t* origin) {
    uint8_t* row = origin;
    uint32_t x = 0, y = 0;
    while (y < height) {
        while (x < width) {
            uint8_t code = p != end ? *p++ : 255;
            if (!pcx_is_run(code)) {
                row[x++] = code;
                continue;
            }
            uint32_t count = pcx_run_length(code);
            uint8_t value = p != end ? *p++ : 255;
            while (count > 0) {
                if (x == width) {
                    if (++y == height) return;
                    x = 0, row += screen_width;
                }
                uint32_t part = std::min(count, width - x);
                fill_run(row + x, part, value);
                x += part;
                count -= part;
            }
        }
        x = 0, ++y, row += screen_width;
    }
}

void BM_tight_rle(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string pcx = sample_picture(n);
    std::vector<uint8_t> frame(screen_pixels);
    auto* bytes = reinterpret_cast<const uint8_t*>(pcx.data());
    const pcx_header header = read_pcx_header(bytes);
    uint32_t width = header.bytes_per_line;
    uint32_t height = header.height();
    reader_flags f = flags_of(n);
    if (f.left + width > screen_width || f.top + height > screen_height) {
        state.SkipWithError("the picture does not fit where the reader draws it");
        return;
    }
    for (auto _ : state) {
        tight_expand(bytes + pcx_header_size, bytes + pcx.size() - pcx_palette_size, width, height,
                     frame.data() + f.top * screen_width + f.left);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}

#ifdef QRX09_HAVE_SDL2_IMAGE
void BM_IMG_Load(benchmark::State& state) {
    const std::string pcx = sample_picture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SDL_Surface* surface =
            IMG_Load_RW(SDL_RWFromConstMem(pcx.data(), static_cast<int>(pcx.size())), 1);
        if (!surface) {
            state.SkipWithError(IMG_GetError());
            return;
        }
        benchmark::DoNotOptimize(surface->pixels);
        SDL_FreeSurface(surface);
    }
}
BENCHMARK(BM_IMG_Load)->DenseRange(0, picture_count - 1)->Unit(benchmark::kMicrosecond);
#endif

BENCHMARK(BM_show_picture)->DenseRange(0, picture_count - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_bare_rle)->DenseRange(0, picture_count - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_tight_rle)->DenseRange(0, picture_count - 1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
