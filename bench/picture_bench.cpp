// show_picture on the headless screen against SDL2_image's IMG_Load of the same PCX file:
// a full-screen frame of long runs, and a 432 x 240 engraving of mostly single pixels.
#include "content/content_file.h"
#include "content/picture_decoder.h"
#include "platform/headless/headless.h"
#include "screen/graphics_kit.h"

#include <benchmark/benchmark.h>

#ifdef QRX09_HAVE_SDL2_IMAGE
#include <SDL2/SDL_image.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bytes = std::vector<uint8_t>;

// Run-length encodes one row the way paint programs do: runs of up to 63, and single values
// of 192 and more as runs of one.
void encode_row(const uint8_t* row, int width, bytes* out) {
    for (int x = 0; x < width;) {
        int n = 1;
        while (x + n < width && n < 63 && row[x + n] == row[x]) ++n;
        if (n > 1 || row[x] >= 192) out->push_back(static_cast<uint8_t>(0xC0 | n));
        out->push_back(row[x]);
        x += n;
    }
}

// A PCX file of exactly `size` bytes (the picture's size in the table).
bytes pcx_file(int width, int height, const bytes& pixels, uint32_t size) {
    bytes file(128, 0);
    file[0] = 10, file[1] = 5, file[2] = 1, file[3] = 8, file[65] = 1;
    file[8] = static_cast<uint8_t>((width - 1) & 255),
    file[9] = static_cast<uint8_t>((width - 1) >> 8);
    file[10] = static_cast<uint8_t>((height - 1) & 255),
    file[11] = static_cast<uint8_t>((height - 1) >> 8);
    file[66] = static_cast<uint8_t>(width & 255), file[67] = static_cast<uint8_t>(width >> 8);
    for (int y = 0; y < height; ++y) encode_row(&pixels[y * width], width, &file);
    if (file.size() + 769 > size) {
        std::fprintf(stderr, "picture does not fit its size\n");
        std::exit(1);
    }
    file.resize(size - 769, 0xC0);
    file.push_back(0x0C);
    for (int i = 0; i < 768; ++i) file.push_back(static_cast<uint8_t>(i * 7));
    return file;
}

bytes frame_pixels() {
    bytes p(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            bool border = y < 36 || y > 442 || x < 12 || x > 626;
            bool line = y == 38 || y == 440 || x == 14 || x == 624;
            p[y * 640 + x] = border ? 3 : line ? 1 : 0;
        }
    return p;
}

bytes engraving_pixels() {
    bytes p(432 * 240);
    uint32_t seed = 12345;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 432; ++x) {
            seed = seed * 1103515245 + 12345;
            uint8_t shade = static_cast<uint8_t>(6 + (x + y) % 180);
            p[y * 432 + x] = (seed >> 16) % 4 == 0 ? shade : 6 + (x / 8 % 2) * 200;
        }
    return p;
}

void write(const std::string& name, const bytes& data) {
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
}

// The two pictures as table entries 0 and 10 of a content file, and each as a file of its own.
struct bench_files {
    bench_files() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qrx09-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) std::exit(1);
        folder = pattern;
        bytes frame = pcx_file(640, 480, frame_pixels(), picture_table.size[0]);
        bytes engraving = pcx_file(432, 240, engraving_pixels(), picture_table.size[10]);
        bytes content(picture_area_base + picture_table.offset[10], 0);
        std::copy(frame.begin(), frame.end(), content.begin() + picture_area_base);
        content.insert(content.end(), engraving.begin(), engraving.end());
        write(content_file_name, content);
        write("frame.pcx", frame);
        write("engraving.pcx", engraving);
    }
    ~bench_files() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

bench_files& files() {
    static bench_files f;
    return f;
}

void show(benchmark::State& state, int16_t number, int16_t left, int16_t top) {
    files();
    headless::reset_machine();
    set_mode_640x480();
    for (auto _ : state) {
        show_picture(content_file_name, picture_area_base + picture_table.offset[number], left, top,
                     1, 0, 0, number, 0);
        benchmark::DoNotOptimize(headless::frame()[0]);
    }
    state.SetItemsProcessed(state.iterations() * picture_drawn_size[number].width *
                            picture_drawn_size[number].height);
}

void BM_show_picture_640x480(benchmark::State& state) {
    show(state, 0, 0, 0);
}
void BM_show_picture_432x240(benchmark::State& state) {
    show(state, 10, 100, 100);
}
BENCHMARK(BM_show_picture_640x480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_show_picture_432x240)->Unit(benchmark::kMicrosecond);

#ifdef QRX09_HAVE_SDL2_IMAGE
void load(benchmark::State& state, const char* name, int pixels) {
    files();
    for (auto _ : state) {
        SDL_Surface* surface = IMG_Load(name);
        if (!surface) {
            state.SkipWithError(IMG_GetError());
            return;
        }
        benchmark::DoNotOptimize(surface->pixels);
        SDL_FreeSurface(surface);
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}
void BM_IMG_Load_640x480(benchmark::State& state) {
    load(state, "frame.pcx", 640 * 480);
}
void BM_IMG_Load_432x240(benchmark::State& state) {
    load(state, "engraving.pcx", 432 * 240);
}
BENCHMARK(BM_IMG_Load_640x480)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IMG_Load_432x240)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

BENCHMARK_MAIN();
