#include "sample/frame_picture.h"

#include "sample/pixel_font.h"

#include <cstring>

namespace {

constexpr int width = 640, height = 480;

// Colours of the frame; they are shown in the reader's own entries 0..3.
constexpr uint8_t black = 0, grey_blue = 1, yellow = 2, teal = 3;
constexpr uint8_t accent = 9; // a handful of warm pixels, shown in the picture's entry 9

struct canvas {
    pcx_image* image;

    void put(int x, int y, uint8_t colour) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            image->pixels[static_cast<size_t>(y) * width + x] = colour;
    }
    void box(int x1, int y1, int x2, int y2, uint8_t colour) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) put(x, y, colour);
    }
    void outline(int x1, int y1, int x2, int y2, uint8_t colour) {
        box(x1, y1, x2, y1, colour);
        box(x1, y2, x2, y2, colour);
        box(x1, y1, x1, y2, colour);
        box(x2, y1, x2, y2, colour);
    }
    // A bitmap of digit characters; other characters leave the pixel as it is.
    void bitmap(int x, int y, const char* const* rows, int count, bool mirror = false) {
        for (int r = 0; r < count; ++r) {
            int n = static_cast<int>(std::strlen(rows[r]));
            for (int c = 0; c < n; ++c) {
                char m = rows[r][mirror ? n - 1 - c : c];
                if (m >= '0' && m <= '9') put(x + c, y + r, static_cast<uint8_t>(m - '0'));
            }
        }
    }
    // Lettering in the 5 x 7 font, each font pixel scale x scale, one font pixel apart.
    int text(int x, int y, const char* s, int scale, uint8_t colour) {
        for (; *s; ++s, x += 6 * scale) {
            const char* const* rows = pixel_font_glyph(*s);
            if (!rows) continue;
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 5; ++c)
                    if (rows[r][c] == '#')
                        box(x + c * scale, y + r * scale, x + c * scale + scale - 1,
                            y + r * scale + scale - 1, colour);
        }
        return x;
    }
    // Lettering in two tones: the top rows in one colour, from font row split on in another.
    void two_tone_text(int x, int y, const char* s, int scale, uint8_t upper, uint8_t lower,
                       int split) {
        text(x, y, s, scale, upper);
        for (int yy = y + split * scale; yy < y + 7 * scale; ++yy)
            for (int xx = x; xx < x + static_cast<int>(std::strlen(s)) * 6 * scale; ++xx)
                if (image->pixels[static_cast<size_t>(yy) * width + xx] == upper)
                    put(xx, yy, lower);
    }
    // Lettering with a shadow one pixel down and right.
    void raised_text(int x, int y, const char* s, int scale, uint8_t colour, uint8_t shadow) {
        text(x + 1, y + 1, s, scale, shadow);
        text(x, y, s, scale, colour);
    }
};

int text_width(const char* s, int scale) {
    return static_cast<int>(std::strlen(s)) * 6 * scale - scale;
}

// The help figure: a question mark four pixels wide, its dot in the accent colour.
const char* const help_mark[8] = {
    ".22.", "2..2", "...2", "..2.", ".2..", ".2..", "....", ".9..",
};

void draw_top_bar(canvas& c) {
    c.box(0, 0, width - 1, 30, teal);
    c.box(0, 0, width - 1, 0, grey_blue);
    c.text(15, 9, "VALTORIN #09", 2, black);
    c.two_tone_text(14, 8, "VALTORIN", 2, yellow, grey_blue, 4);
    c.text(122, 8, "#09", 2, grey_blue);
    c.box(14, 26, 157, 26, yellow);
    c.box(15, 27, 158, 27, black);
    c.bitmap(193, 2, help_mark, 8);
    c.box(199, 9, 466, 24, black);
    c.bitmap(188, 12, frame_owl, frame_owl_rows);
    c.bitmap(466, 12, frame_owl, frame_owl_rows, true);
    c.raised_text(520, 8, "TAVERO", 2, grey_blue, black);
    c.text(520 + text_width("TAVERO", 2) + 6, 15, "1996", 1, black);
}

void draw_border(canvas& c) {
    c.box(0, 31, 1, 443, teal);
    c.box(637, 31, 639, 443, teal);
    c.box(2, 31, 636, 443, black);
    c.outline(5, 34, 633, 440, teal);
    c.outline(6, 35, 632, 439, teal);
}

// A bottom-bar button: outline, face, bevel along the top and left, and the caption below.
void draw_button(canvas& c, int x1, int y1, int x2, int y2, const char* caption) {
    c.outline(x1, y1, x2, y2, black);
    c.box(x1 + 1, y1 + 1, x2 - 1, y2 - 1, grey_blue);
    c.box(x1 + 1, y1 + 1, x2 - 1, y1 + 1, yellow);
    c.box(x1 + 1, y1 + 1, x1 + 1, y2 - 1, yellow);
    int centre = (x1 + x2 + 1) / 2;
    c.text(centre - text_width(caption, 1) / 2, 470, caption, 1, black);
}

// An arrow pointing left (dir -1) or right (dir 1) with its tip at (tip_x, mid_y).
void draw_arrow(canvas& c, int tip_x, int mid_y, int dir, uint8_t colour) {
    for (int k = 0; k <= 5; ++k)
        c.box(tip_x + dir * k, mid_y - k, tip_x + dir * k, mid_y + k, colour);
    int shaft_from = tip_x + dir * 6, shaft_to = tip_x + dir * 11;
    int lo = shaft_from < shaft_to ? shaft_from : shaft_to;
    int hi = shaft_from < shaft_to ? shaft_to : shaft_from;
    c.box(lo, mid_y - 2, hi, mid_y + 2, colour);
}

// The bold letters on the Index, Save and Quit buttons, 10 x 12.
const char* const symbol_m[12] = {
    "00......00", "000....000", "0000..0000", "00.0000.00", "00..00..00", "00......00",
    "00......00", "00......00", "00......00", "00......00", "00......00", "00......00",
};
const char* const symbol_i[12] = {
    "....00....", "....00....", "..........", "...000....", "....00....", "....00....",
    "....00....", "....00....", "....00....", "....00....", "....00....", "...0000...",
};
const char* const symbol_q[12] = {
    "..000000..", ".00....00.", "00......00", "00......00", "00......00", "00......00",
    "00......00", "00..00..00", "00...0000.", ".00...000.", "..0000.00.", ".......00.",
};

// A symbol embossed on a button face: colour 2 one pixel down and right, colour 0 on top.
void draw_symbol(canvas& c, int x1, int y1, int x2, int y2, const char* const* rows) {
    int x = (x1 + x2 + 2) / 2 - 5, y = (y1 + y2 + 2) / 2 - 6;
    for (int r = 0; r < 12; ++r)
        for (int k = 0; k < 10; ++k)
            if (rows[r][k] == '0') c.put(x + k + 1, y + r + 1, yellow);
    c.bitmap(x, y, rows, 12);
}

void draw_bottom_bar(canvas& c) {
    c.box(0, 444, width - 1, 479, teal);
    c.box(0, 444, width - 1, 444, grey_blue);

    draw_button(c, 12, 447, 31, 466, "Back");
    draw_arrow(c, 17, 457, 1, yellow);
    draw_arrow(c, 16, 456, 1, black);
    draw_button(c, 80, 447, 99, 466, "Next");
    draw_arrow(c, 95, 457, -1, yellow);
    draw_arrow(c, 94, 456, -1, black);

    draw_button(c, 151, 446, 171, 467, "Index");
    draw_symbol(c, 151, 446, 171, 467, symbol_m);
    draw_button(c, 462, 447, 482, 467, "Save");
    draw_symbol(c, 462, 447, 482, 467, symbol_i);
    draw_button(c, 560, 445, 580, 466, "Quit");
    draw_symbol(c, 560, 445, 580, 466, symbol_q);

    // The page-number box, sunk into the bar.
    c.outline(297, 452, 341, 469, grey_blue);
    c.box(297, 452, 341, 452, black);
    c.box(297, 452, 297, 469, black);
    c.box(298, 453, 340, 468, black);
    c.text(296 - text_width("Oldal", 1) - 4, 457, "Oldal", 1, black);
}

} // namespace

const char* const frame_owl[frame_owl_rows] = {
    "1.......1..1", "11.....11..1", "111111111..1", "1221.1221..2", "1201.1021..2",
    "1221.1221..2", "1111911111.1", "1111911111.1", ".1111111...1", "..0...0....1",
};

pcx_image draw_frame_picture() {
    pcx_image image{};
    image.pixel_width = width;
    image.bytes_per_line = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height, black);
    std::memset(image.palette, 0, sizeof image.palette);
    const uint8_t colours[4][3] = {{0, 0, 0}, {125, 155, 170}, {250, 235, 25}, {16, 128, 128}};
    std::memcpy(image.palette, colours, sizeof colours);
    const uint8_t warm[3] = {240, 130, 30};
    std::memcpy(image.palette + 3 * accent, warm, 3);

    canvas c{&image};
    draw_top_bar(c);
    draw_border(c);
    draw_bottom_bar(c);
    return image;
}
