#include "sample/frame_picture.h"

#include "platform/screen_geometry.h"
#include "sample/pixel_font.h"

#include <cstring>

namespace {

constexpr int width = screen_width, height = screen_height;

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
    void box(const screen_rect& r, uint8_t colour) { box(r.x1, r.y1, r.x2, r.y2, colour); }
    void outline(const screen_rect& r, uint8_t colour) {
        box(r.x1, r.y1, r.x2, r.y1, colour);
        box(r.x1, r.y2, r.x2, r.y2, colour);
        box(r.x1, r.y1, r.x1, r.y2, colour);
        box(r.x2, r.y1, r.x2, r.y2, colour);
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

// A rectangle grown by n pixels on every side.
constexpr screen_rect grown(const screen_rect& r, int n) {
    return {static_cast<int16_t>(r.x1 - n), static_cast<int16_t>(r.y1 - n),
            static_cast<int16_t>(r.x2 + n), static_cast<int16_t>(r.y2 + n)};
}

// The help figure: a question mark four pixels wide, its dot in the accent colour.
const char* const help_mark[8] = {
    ".22.", "2..2", "...2", "..2.", ".2..", ".2..", "....", ".9..",
};

void draw_top_bar(canvas& c) {
    c.box(top_bar, teal);
    c.box(top_bar.x1, top_bar.y1, top_bar.x2, top_bar.y1, grey_blue);
    c.text(15, 9, "VALTORIN #09", 2, black);
    c.two_tone_text(14, 8, "VALTORIN", 2, yellow, grey_blue, 4);
    c.text(122, 8, "#09", 2, grey_blue);
    c.box(14, 26, 157, 26, yellow);
    c.box(15, 27, 158, 27, black);
    c.bitmap(help_figure.x1, help_figure.y1, help_mark, 8);
    c.box(title_box, black);
    // The owls' outermost column lies on the title box's edge.
    constexpr int owl_y = 12;
    c.bitmap(title_box.x1 - frame_owl_bird_columns - 1, owl_y, frame_owl, frame_owl_rows);
    c.bitmap(title_box.x2, owl_y, frame_owl, frame_owl_rows, true);
    c.raised_text(520, 8, "TAVERO", 2, grey_blue, black);
    c.text(520 + text_width("TAVERO", 2) + 6, 15, "1996", 1, black);
}

// Between the bars: the outer sides, a black gap, and a border line two pixels wide around the
// interior.
void draw_border(canvas& c) {
    constexpr int left_side = 2, right_side = 3; // the outer sides' widths
    const int top = top_bar.y2 + 1, bottom = bottom_bar.y1 - 1;
    c.box(0, top, left_side - 1, bottom, teal);
    c.box(width - right_side, top, width - 1, bottom, teal);
    c.box(left_side, top, width - right_side - 1, bottom, black);
    c.outline(grown(frame_interior, 2), teal);
    c.outline(grown(frame_interior, 1), teal);
}

// A bottom-bar button: outline, face, bevel along the top and left, and the caption below.
void draw_button(canvas& c, const screen_rect& b, const char* caption) {
    constexpr int caption_y = 470;
    c.outline(b, black);
    c.box(grown(b, -1), grey_blue);
    c.box(b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y1 + 1, yellow);
    c.box(b.x1 + 1, b.y1 + 1, b.x1 + 1, b.y2 - 1, yellow);
    int centre = (b.x1 + b.x2 + 1) / 2;
    c.text(centre - text_width(caption, 1) / 2, caption_y, caption, 1, black);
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

// An arrow embossed on a button face, pointing left (dir -1) or right (dir 1) with its tip
// inset from the button's edge: colour 2 one pixel down and right, colour 0 on top.
void draw_arrow_symbol(canvas& c, const screen_rect& b, int dir) {
    int tip_x = dir > 0 ? b.x1 + 4 : b.x2 - 5, mid_y = (b.y1 + b.y2 + 1) / 2 - 1;
    draw_arrow(c, tip_x + 1, mid_y + 1, dir, yellow);
    draw_arrow(c, tip_x, mid_y, dir, black);
}

// A symbol embossed on a button face: colour 2 one pixel down and right, colour 0 on top.
void draw_symbol(canvas& c, const screen_rect& b, const char* const* rows) {
    int x = (b.x1 + b.x2 + 2) / 2 - 5, y = (b.y1 + b.y2 + 2) / 2 - 6;
    for (int r = 0; r < 12; ++r)
        for (int k = 0; k < 10; ++k)
            if (rows[r][k] == '0') c.put(x + k + 1, y + r + 1, yellow);
    c.bitmap(x, y, rows, 12);
}

void draw_bottom_bar(canvas& c) {
    c.box(bottom_bar, teal);
    c.box(bottom_bar.x1, bottom_bar.y1, bottom_bar.x2, bottom_bar.y1, grey_blue);

    draw_button(c, back_button, "Back");
    draw_arrow_symbol(c, back_button, 1);
    draw_button(c, next_button, "Next");
    draw_arrow_symbol(c, next_button, -1);

    draw_button(c, index_button, "Index");
    draw_symbol(c, index_button, symbol_m);
    draw_button(c, save_button, "Save");
    draw_symbol(c, save_button, symbol_i);
    draw_button(c, quit_button, "Quit");
    draw_symbol(c, quit_button, symbol_q);

    // The page-number box, sunk into the bar: lit from the bottom right, in shadow top and left.
    const screen_rect rim = grown(page_number_box, 1);
    c.outline(rim, grey_blue);
    c.box(rim.x1, rim.y1, rim.x2, rim.y1, black);
    c.box(rim.x1, rim.y1, rim.x1, rim.y2, black);
    c.box(page_number_box, black);
    constexpr int label_y = 457, label_gap = 5;
    c.text(rim.x1 - label_gap - text_width("Oldal", 1), label_y, "Oldal", 1, black);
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
