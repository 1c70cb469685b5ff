#include "platform/sdl/view.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using sdl_backend::fit_screen;
using sdl_backend::opening_scale;

TEST(SdlView, OpensAtTheLargestWholeMultipleWithinNinetyPercent) {
    struct case_type {
        int w, h, scale;
    };
    const case_type cases[] = {{640, 480, 1},   {800, 600, 1},   {1280, 720, 1},  {1424, 1067, 2},
                               {1920, 1080, 2}, {2560, 1440, 2}, {3840, 2160, 4}, {100, 100, 1}};
    for (const auto& c : cases) EXPECT_EQ(opening_scale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(SdlView, KeepsFourToThreeBetweenBars) {
    struct case_type {
        int w, h, x, y, fw, fh;
    };
    const case_type cases[] = {{640, 480, 0, 0, 640, 480},
                               {1280, 960, 0, 0, 1280, 960},
                               {1920, 1080, 240, 0, 1440, 1080},
                               {1000, 1000, 0, 125, 1000, 750},
                               {0, 0, 0, 0, 4, 3}};
    for (const auto& c : cases) {
        auto v = fit_screen(c.w, c.h);
        EXPECT_EQ((std::array{v.x, v.y, v.w, v.h}), (std::array{c.x, c.y, c.fw, c.fh}))
            << c.w << "x" << c.h;
    }
}

TEST(SdlView, PlacesTheScreenAtTheLargestWholeMultipleUnlessAskedToFill) {
    using sdl_backend::place_screen;
    using sdl_backend::scaling;
    struct case_type {
        int w, h;
        scaling mode;
        int x, y, fw, fh;
    };
    const case_type cases[] = {
        {640, 480, scaling::whole, 0, 0, 640, 480},
        {1920, 1080, scaling::whole, 320, 60, 1280, 960}, // full screen on 1080p: 2x
        {1920, 1080, scaling::fill, 240, 0, 1440, 1080},
        {1279, 959, scaling::whole, 319, 239, 640, 480}, // just short of 2x
        {1300, 1000, scaling::whole, 10, 20, 1280, 960},
        {3840, 2160, scaling::whole, 640, 120, 2560, 1920}, // 4K: 4x, as the height allows
        {2000, 480, scaling::whole, 680, 0, 640, 480},
        {400, 300, scaling::whole, 0, 0, 400, 300}, // smaller than 1x: filled
        {320, 240, scaling::fill, 0, 0, 320, 240},
    };
    for (const auto& c : cases) {
        auto v = place_screen(c.w, c.h, c.mode);
        EXPECT_EQ((std::array{v.x, v.y, v.w, v.h}), (std::array{c.x, c.y, c.fw, c.fh}))
            << c.w << "x" << c.h << (c.mode == scaling::fill ? " fill" : " whole");
    }
}

TEST(SdlView, MapsWindowPositionsThroughScaleAndBarsToTheScreen) {
    using sdl_backend::scaling;
    struct case_type {
        int wx, wy, win_w, win_h, out_w, out_h;
        int16_t sx, sy;
        scaling mode = scaling::fill;
    };
    const case_type cases[] = {
        {0, 0, 640, 480, 640, 480, 0, 0},
        {639, 479, 640, 480, 640, 480, 639, 479},
        {301, 202, 640, 480, 640, 480, 301, 202},
        {603, 405, 1280, 960, 1280, 960, 301, 202},
        {301, 202, 640, 480, 1280, 960, 301, 202}, // HiDPI: window units are two pixels
        {240, 0, 1920, 1080, 1920, 1080, 0, 0},
        {1679, 1079, 1920, 1080, 1920, 1080, 639, 479},
        {100, 500, 1920, 1080, 1920, 1080, 0, 222}, // in the left bar
        {1900, -5, 1920, 1080, 1920, 1080, 639, 0}, // right bar, above the window
        // Whole multiples: 2x at 320,60 in a 1920x1080 full screen.
        {320, 60, 1920, 1080, 1920, 1080, 0, 0, scaling::whole},
        {1599, 1019, 1920, 1080, 1920, 1080, 639, 479, scaling::whole},
        {961, 541, 1920, 1080, 1920, 1080, 320, 240, scaling::whole},
        {10, 10, 1920, 1080, 1920, 1080, 0, 0, scaling::whole},         // on the bars: clamped
        {1900, 1070, 1920, 1080, 1920, 1080, 639, 479, scaling::whole}, //
        {200, 150, 1000, 700, 1000, 700, 20, 40, scaling::whole},       // 1x at 180,110
    };
    for (const auto& c : cases) {
        int16_t x = -1, y = -1;
        sdl_backend::window_to_screen(c.wx, c.wy, c.win_w, c.win_h, c.out_w, c.out_h, c.mode, &x,
                                      &y);
        EXPECT_EQ(x, c.sx) << c.wx << "," << c.wy << " in " << c.win_w << "x" << c.win_h;
        EXPECT_EQ(y, c.sy) << c.wx << "," << c.wy << " in " << c.win_w << "x" << c.win_h;
    }
}

} // namespace
