#include "owl_icon.h"

#include "sample/frame_picture.h"

#include <algorithm>

std::vector<uint32_t> draw_owl_icon(int size) {
    size = std::max(size, 12);
    // The frame's own colours, so the owl looks as it does on the screen.
    const pcx_image frame = draw_frame_picture();
    auto colour = [&](int index) {
        const uint8_t* rgb = frame.palette + 3 * index;
        return 0xFF000000u | uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
    };
    const uint32_t tile = colour(3), edge = colour(0);

    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, 0);
    // A tile with rounded corners and a dark edge one pixel in every 32 wide.
    int radius = size / 6, border = std::max(1, size / 32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int dx = std::max({radius - x, x - (size - 1 - radius), 0});
            int dy = std::max({radius - y, y - (size - 1 - radius), 0});
            int outside = dx * dx + dy * dy - radius * radius;
            if (outside > 0) continue;
            int inner = radius - border;
            bool on_edge = x < border || y < border || x >= size - border || y >= size - border ||
                           (dx > 0 && dy > 0 && dx * dx + dy * dy > inner * inner);
            pixels[static_cast<size_t>(y) * size + x] = on_edge ? edge : tile;
        }

    // The owl in whole pixels, as large as fits three quarters of the tile, centred.
    int scale = std::max(1, size * 3 / 4 / frame_owl_bird_columns);
    int left = (size - scale * frame_owl_bird_columns) / 2;
    int top = (size - scale * frame_owl_rows) / 2;
    for (int r = 0; r < frame_owl_rows; ++r)
        for (int c = 0; c < frame_owl_bird_columns; ++c) {
            char m = frame_owl[r][c];
            if (m < '0' || m > '9') continue;
            uint32_t argb = colour(m - '0');
            for (int y = 0; y < scale; ++y)
                for (int x = 0; x < scale; ++x)
                    pixels[static_cast<size_t>(top + r * scale + y) * size + left + c * scale + x] =
                        argb;
        }
    return pixels;
}
