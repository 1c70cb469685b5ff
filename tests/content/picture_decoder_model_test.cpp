// The decoder against a model of its own rules written pixel by pixel: generated code streams of
// every kind (long and short single-pixel stretches, short and long runs, runs across rows,
// protected values, data that ends early or runs on), drawn at places that clip the picture on
// every side, with each kind of protected-colour rule. Every pixel of the screen must match, and
// the machine's change mark must say exactly whether the frame changed.
#include "content/pcx_draw.h"
#include "platform/headless/headless.h"
#include "platform/machine.h"
#include "platform/run_state.h"
#include "screen/graphics_kit.h"
#include "support/picture_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using screen = std::vector<uint8_t>;

struct drawing {
    int16_t left, top, threshold, remap, centre;
};

// The decoding loops one pixel at a time through an on-screen test, as the rules state them:
// reads past the end of the file give 255; decoding stops below the picture once the file has
// ended, and where nothing more could reach the screen.
void model_draw(screen& s, const std::string& file, const drawing& d) {
    auto word = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<uint8_t>(file[at]) |
                                     static_cast<uint8_t>(file[at + 1]) << 8);
    };
    const int64_t width = word(66);
    const int64_t height = static_cast<uint16_t>(word(10) - word(6) + 1);
    int64_t left = d.left, top = d.top;
    if (d.centre == 1) {
        left = static_cast<int16_t>(320 - width / 2);
        top = static_cast<int16_t>(240 - height / 2);
    }
    size_t at = 128;
    bool ended = false;
    auto read = [&]() -> uint8_t {
        if (at < file.size()) return static_cast<uint8_t>(file[at++]);
        ended = true;
        return 255;
    };
    auto on = [](int64_t x, int64_t y) { return x >= 0 && x < 640 && y >= 0 && y < 480; };
    auto put = [&](int64_t x, int64_t y, uint8_t v) {
        if (on(x, y)) s[y * 640 + x] = v;
    };
    auto get = [&](int64_t x, int64_t y) -> uint8_t { return on(x, y) ? s[y * 640 + x] : 0; };
    int64_t row = 0, column = 0;
    while (row < height) {
        if (top + row >= 480) return;
        while (column < width) {
            uint8_t code = read();
            if (ended && row >= height) return;
            if (code >= 192) {
                uint8_t value = read();
                if (ended && row >= height) return;
                if (d.remap == 1 && value <= d.threshold)
                    value = static_cast<uint8_t>(d.threshold + 1);
                for (int i = 0; i < (code & 63); ++i) {
                    if (column == width) {
                        column = 0, ++row;
                        if (top + row >= 480 || (ended && row >= height)) return;
                    }
                    put(left + column, top + row, value);
                    ++column;
                }
            } else {
                int64_t x = left + column, y = top + row;
                if (code > d.threshold)
                    put(x, y, code);
                else if (d.remap == 1)
                    put(x, y, get(x - 1, y));
                ++column;
            }
        }
        ++row, column = 0;
    }
}

// Generated codes for a picture of width x height, in stretches of one style.
std::vector<uint8_t> codes(std::mt19937& random, uint32_t pixels, int style, int protect) {
    auto below = [&](uint32_t n) { return static_cast<uint32_t>(random() % n); };
    auto value = [&](bool single) -> uint8_t {
        if (below(100) < static_cast<uint32_t>(protect)) return static_cast<uint8_t>(below(8));
        return static_cast<uint8_t>(single ? 7 + below(185) : below(256));
    };
    std::vector<uint8_t> out;
    uint32_t drawn = 0;
    while (drawn < pixels) {
        // 0: long stretches of singles, 1: short runs, 2: the two alternating, 3: long runs
        bool singles = style == 0 ? below(8) != 0 : style == 1 ? below(8) == 0 : below(2) == 0;
        if (singles) {
            uint32_t n = 1 + below(style == 0 ? 80 : 4);
            for (uint32_t i = 0; i < n; ++i) out.push_back(value(true));
            drawn += n;
        } else {
            uint32_t n = style == 3 ? below(64) : below(10);
            out.push_back(static_cast<uint8_t>(0xC0 | n));
            out.push_back(value(false));
            drawn += n;
        }
    }
    return out;
}

TEST(PictureDecoderModel, EveryPixelAndTheChangeMarkAgreeWithAPixelByPixelModel) {
    const int16_t widths[] = {1, 2, 7, 8, 9, 15, 16, 17, 24, 25, 104, 246, 639, 640, 700};
    const int16_t heights[] = {1, 2, 3, 17, 50};
    const drawing rules[] = {{0, 0, 0, 0, 0},  {0, 0, 4, 0, 0},   {0, 0, 6, 1, 0},
                             {0, 0, -1, 0, 0}, {0, 0, 127, 0, 0}, {0, 0, 128, 1, 0},
                             {0, 0, 200, 0, 0}};
    std::mt19937 random(20260924);
    auto below = [&](uint32_t n) { return static_cast<uint32_t>(random() % n); };
    for (int n = 0; n < 1000; ++n) {
        const bool big = n % 50 == 0; // a file longer than the decoder's block of codes
        const int16_t width = big ? 640 : widths[below(std::size(widths))];
        const int16_t height = big ? 120 : heights[below(std::size(heights))];
        drawing d = rules[below(std::size(rules))];
        // Places: inside, at each edge and corner, clipped on each side, off the screen.
        const int16_t places[][2] = {{15, 40},
                                     {0, 0},
                                     {0, 20},
                                     {1, 5},
                                     {int16_t(-1 - below(40)), 30},
                                     {int16_t(600 + below(60)), 100},
                                     {100, int16_t(-1 - below(30))},
                                     {100, int16_t(470 + below(10))},
                                     {int16_t(640 - width), int16_t(480 - height)},
                                     {int16_t(640 - width - 1), int16_t(479 - height)},
                                     {-700, -200},
                                     {800, 10}};
        const auto& place = places[below(std::size(places))];
        d.left = place[0], d.top = place[1];
        d.centre = below(10) == 0;
        const int style = static_cast<int>(below(4));
        const int protect = below(3) == 0 ? 20 : 0;
        const uint32_t pixels = uint32_t(width) * uint32_t(height);
        std::vector<uint8_t> data = codes(random, pixels, style, protect);
        // Data that ends early (the rest is the marker and the palette, then the end of the
        // file), as it is, or with codes after it.
        const uint32_t length = below(4);
        if (length == 0) data.resize(data.size() * below(100) / 100);
        if (length == 1)
            for (uint32_t i = below(200); i > 0; --i)
                data.push_back(static_cast<uint8_t>(random()));
        const std::string palette = below(2) ? std::string() : std::string(768, '\xFF');
        std::string file =
            pcx_file(static_cast<uint16_t>(width), static_cast<uint16_t>(height), data, palette);
        SCOPED_TRACE("case " + std::to_string(n) + ": " + std::to_string(width) + "x" +
                     std::to_string(height) + " at " + std::to_string(d.left) + "," +
                     std::to_string(d.top) + (d.centre ? " centred" : "") + ", threshold " +
                     std::to_string(d.threshold) + (d.remap ? " remapped" : "") + ", style " +
                     std::to_string(style) + ", " + std::to_string(data.size()) + " code bytes");

        reset_run_state();
        set_mode_640x480();
        for (int i = 0; i < screen_pixels; ++i)
            machine.frame[i] = static_cast<uint8_t>(i * 7 % 251);
        screen model(machine.frame, machine.frame + screen_pixels);
        // Twice: the second time over the first, when often nothing changes.
        for (int pass = 0; pass < 2; ++pass) {
            screen before(machine.frame, machine.frame + screen_pixels);
            machine_take_changed();
            std::FILE* f = fmemopen(file.data(), file.size(), "rb");
            ASSERT_NE(f, nullptr);
            draw_pcx(f, 0, static_cast<uint32_t>(file.size()), d.left, d.top, 0, d.threshold,
                     d.remap, d.centre);
            std::fclose(f);
            model_draw(model, file, d);
            ASSERT_EQ(std::memcmp(machine.frame, model.data(), screen_pixels), 0) << [&] {
                for (int i = 0; i < screen_pixels; ++i)
                    if (machine.frame[i] != model[i])
                        return "first difference at " + std::to_string(i % 640) + "," +
                               std::to_string(i / 640) + ": " + std::to_string(machine.frame[i]) +
                               " instead of " + std::to_string(model[i]) + " (pass " +
                               std::to_string(pass) + ")";
                return std::string();
            }();
            bool differs = std::memcmp(machine.frame, before.data(), screen_pixels) != 0;
            ASSERT_EQ(machine_take_changed(), differs) << "pass " << pass;
        }
    }
}

} // namespace
