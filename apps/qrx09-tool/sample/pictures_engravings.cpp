// Black-and-white engravings: tone areas with their hatching direction are laid down first,
// cut into lines by `engrave`, then the outlines and fine details are drawn in ink on top.
#include "sample/pictures_canvas.h"
#include "sample/pictures_drawings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

// Builds five plates in code, each on its own canvas that one function fills, engraves and hands
// to `finish`. Order in time is also depth: a later shape covers an earlier one, so far things
// come first. Shapes painted before `engrave` carry a hatch angle and spacing for it; those
// painted after it stay solid, which is why many shapes appear twice with the same coordinates,
// once as tone and once as ink. Randomness comes from fixed seeds, so helpers called twice with
// the same arguments agree with each other.
constexpr float horizontal = 0, vertical = pi / 2, rising = pi / 4, falling = -pi / 4;

// A sky of horizontal lines, lighter towards the horizon, with paper-white clouds.
void sky(canvas& c, float horizon, uint32_t seed) {
    // The tone divides by `horizon`, so it must not be zero. A full cloud adds 0.3, which takes
    // even the darkest sky tone of 0.82 up to paper white.
    fill_polygon(
        c, {0, 0, float(c.width), 0, float(c.width), horizon, 0, horizon},
        [&](float x, float y) {
            // One noise unit spans about 83 pixels across but only 33 down, so the clouds lie
            // flat. Noise below 0.05 gives no cloud at all, which leaves open sky between them.
            float cloud = smoothstep(0.05f, 0.3f, fractal_noise(x * 0.012f, y * 0.03f, seed, 4));
            return mix(0.82f, 0.96f, y / horizon) + 0.3f * cloud;
        },
        horizontal, 3.2f);
}

// A clump of foliage: overlapping lobes, dark on the lower right.
void tree(canvas& c, float cx, float cy, float r, uint32_t seed) {
    // The trunk goes first so that the lobes hide its upper end. It reaches 1.2 r below the centre
    // and widens slightly towards the foot.
    fill_polygon(c,
                 {cx - r * 0.12f, cy, cx + r * 0.12f, cy, cx + r * 0.16f, cy + r * 1.2f,
                  cx - r * 0.18f, cy + r * 1.2f},
                 0.2f, vertical, 2.0f);
    // Steps of 2.4 radians, about 137 degrees, scatter nine lobes round the centre without lining
    // them up. The seed turns the whole pattern, so neighbouring trees with seed + 1 or + 2 look
    // different.
    for (int i = 0; i < 9; ++i) {
        float a = i * 2.4f + seed;
        // The noise is moved from [-1,1] to [0,1] first, so a lobe's centre lies between 0.22 r
        // and 0.55 r from the middle. The lobe radius below varies from 0.3 r to 0.6 r.
        float d = r * 0.55f * (0.4f + 0.6f * (white_noise(i, 0, seed) * 0.5f + 0.5f));
        float lx = cx + std::cos(a) * d, ly = cy + std::sin(a) * d * 0.8f;
        float lr = r * (0.45f + 0.15f * white_noise(i, 1, seed));
        fill_ellipse(
            c, lx, ly, lr, lr * 0.85f,
            [&](float x, float y) {
                // Positive towards the upper left, negative towards the lower right. At a lobe's
                // left end it is 0.5 and the tone 0.405 before noise; at the right end it is -0.5
                // and the tone 0.155.
                float lit = ((lx - x) + (ly - y)) / (2 * lr);
                return 0.28f + 0.25f * lit + 0.2f * fractal_noise(x * 0.15f, y * 0.15f, seed, 2);
            },
            i % 2 ? rising : falling, 2.6f);
    }
}

// Light specks cut into dark foliage after engraving, like a woodcutter's gouge.
void specks(canvas& c, float cx, float cy, float r, uint32_t seed) {
    // The number of tries grows with the area: r = 42 gives 141. Points fall in a box around the
    // tree rather than in its outline, so dark lines just beside the foliage can be cut too.
    for (int i = 0; i < int(r * r * 0.08f); ++i) {
        float x = cx + r * white_noise(i, 3, seed), y = cy + r * 0.9f * white_noise(i, 4, seed);
        // Trees near the edge give points outside the canvas, for example x = -14 for centre 28
        // and radius 42, so the lookup is clamped. Only dark spots get a speck, which keeps the
        // gaps between the lines from being filled.
        if (c.at(std::clamp(int(x), 0, c.width - 1), std::clamp(int(y), 0, c.height - 1)) < 0.5f)
            stroke(c, x, y, x + 1.5f, y - 0.8f, 0.8f, 0.9f);
    }
}

// Ground of horizontal strokes, darker towards the viewer.
void ground(canvas& c, float top, uint32_t seed) {
    // The tone falls from 0.8 at `top` to 0.55 at the bottom edge, give or take 0.12 of noise.
    // `top` must differ from the canvas height because the slope divides by their difference.
    fill_polygon(
        c, {0, top, float(c.width), top, float(c.width), float(c.height), 0, float(c.height)},
        [&](float x, float y) {
            return 0.8f - 0.25f * (y - top) / (c.height - top) +
                   0.12f * fractal_noise(x * 0.05f, y * 0.2f, seed, 3);
        },
        0.03f, 3.0f);
}

// A ruled border as on a printed plate.
void border(canvas& c) {
    // The inset of 1.5 pixels leaves room for the 1.2 pixel stroke, so no side of the frame is cut
    // off by the canvas edge.
    float w = float(c.width) - 1.5f, h = float(c.height) - 1.5f;
    outline(c, {1.5f, 1.5f, w, 1.5f, w, h, 1.5f, h}, 1.2f);
}

// An arched opening: a rectangle with a round top.
std::vector<float> arch(float x0, float y_top, float x1, float y_bottom) {
    // The points run from the bottom left over the arc to the bottom right, and closing the
    // polygon gives the base. `y_top` is the crown, so the arc starts half the width lower. For
    // (90, 162, 110, 205) the radius is 10, and the arc goes from (90, 172) over (100, 162) to
    // (110, 172).
    std::vector<float> xy{x0, y_bottom};
    float r = (x1 - x0) / 2, cx = (x0 + x1) / 2, cy = y_top + r;
    for (int i = 0; i <= 12; ++i) {
        // The angle runs from pi down to 0, which is left to right; the sine is subtracted because
        // y grows downwards.
        float a = pi - pi * i / 12;
        xy.push_back(cx + r * std::cos(a));
        xy.push_back(cy - r * std::sin(a));
    }
    xy.push_back(x1);
    xy.push_back(y_bottom);
    return xy;
}

// The corners go round the rectangle as x, y pairs, the flat form that the polygon functions take.
std::vector<float> box(float x0, float y0, float x1, float y1) {
    return {x0, y0, x1, y0, x1, y1, x0, y1};
}

// A window with its frame cross, drawn as ink after engraving.
void window(canvas& c, float x0, float y0, float x1, float y1) {
    // The dark pane has to come first: the pale bars are cut over it, and the ink frame then
    // covers their ends. The cross bar sits at 40 percent of the height, so a window from 116 to
    // 142 has it at 126.4.
    fill_polygon(c, box(x0, y0, x1, y1), 0.12f);
    stroke(c, (x0 + x1) / 2, y0, (x0 + x1) / 2, y1, 1.2f, 0.85f);
    stroke(c, x0, y0 + (y1 - y0) * 0.4f, x1, y0 + (y1 - y0) * 0.4f, 1.2f, 0.85f);
    outline(c, box(x0, y0, x1, y1), 1.0f, 0.03f);
    stroke(c, x0 - 1, y1 + 1, x1 + 1, y1 + 1, 1.5f, 0.9f); // the sill catches the light
}

// Ends each picture here. The border is drawn last so that nothing overlaps it. Callers pass the
// width rounded up to an even number as `bytes_per_line`, such as 246 for 245 and 432 for 432. 249
// levels would use every entry from 7 to 255.
pcx_image finish(canvas& c, uint16_t bytes_per_line, float grain, uint32_t seed, int levels) {
    border(c);
    return to_pcx(c, bytes_per_line, ramp::ink, grain, seed, levels);
}

// Rows of pupils seen from behind at their desks, on both sides of the aisle: desks and backs
// are hatched (far rows first, so nearer ones cover them), heads are cut in ink afterwards.
struct pupil_place {
    // The horizontal centre, the row's base line and the row's scale. Sizes and offsets of a pupil
    // are multiples of `s`, so a far pupil is a smaller copy of a near one.
    float x, y, s;
};

// Gives 24 places, three on each side of the aisle in four rows, ordered by row, then side, then
// seat. The hatching and the ink pass both call it and must pass the same `vx` and seed, or the
// heads would no longer sit on their backs.
std::vector<pupil_place> lay_out_pupils(float vx, uint32_t seed) {
    std::vector<pupil_place> places;
    const float rows_y[] = {166, 186, 210, 238}, scale[] = {0.5f, 0.64f, 0.8f, 1.0f};
    for (int row = 0; row < 4; ++row)
        for (int side : {-1, 1}) {
            float s = scale[row];
            // In the front row on the left, with vx = 216, the seats lie between x = 6 and 180.
            // Three slots of 58 pixels put the pupils at 35, 93 and 151, each shifted by up to 3
            // pixels of noise.
            float inner = vx + side * (22 + 14 * s), outer = vx + side * (40 + 170 * s);
            // On the left side the outer end is the smaller x, so the ends are sorted to let the
            // slot formula serve both sides.
            float xa = std::min(inner, outer), xb = std::max(inner, outer);
            for (int p = 0; p < 3; ++p)
                places.push_back({xa + (xb - xa) * (p + 0.5f) / 3 + 3 * white_noise(p, row, seed),
                                  rows_y[row], s});
        }
    return places;
}

void pupils_hatched(canvas& c, float vx, uint32_t seed) {
    // These tables must stay equal to those in `lay_out_pupils`, because pupils are matched to
    // their row by comparing y.
    const float rows_y[] = {166, 186, 210, 238}, scale[] = {0.5f, 0.64f, 0.8f, 1.0f};
    auto places = lay_out_pupils(vx, seed);
    for (int row = 0; row < 4; ++row) {
        float s = scale[row], y = rows_y[row];
        for (int side : {-1, 1}) {
            float inner = vx + side * (18 + 14 * s), outer = vx + side * (30 + 185 * s);
            float xa = std::min(inner, outer), xb = std::max(inner, outer);
            // A desk is a light top over a dark front. For the front row at y = 238 the top spans
            // 212 to 220 and the front 220 to 228.
            fill_polygon(c, box(xa, y - 26 * s, xb, y - 18 * s), 0.62f, horizontal, 2.4f);
            fill_polygon(c, box(xa, y - 18 * s, xb, y - 10 * s), 0.22f, vertical, 2.4f);
        }
        for (size_t i = 0; i < places.size(); ++i) {
            const auto& p = places[i];
            // An exact float comparison works here because both values come from the same
            // literals. If one table changed alone, the backs of that row would silently
            // disappear.
            if (p.y != y) continue;
            // The places come in groups of three per side, so the remainder is the seat number and
            // the middle pupil of each group wears the darker coat.
            float shade = (i % 3 == 1) ? 0.18f : 0.3f;
            fill_ellipse(
                c, p.x, y - 6 * s, 18 * s, 14 * s,
                [&](float x, float) { return shade + 0.2f * (p.x - x) / (18 * s); }, falling, 2.2f);
        }
    }
}

void pupils_inked(canvas& c, float vx, uint32_t seed) {
    auto places = lay_out_pupils(vx, seed);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto& p = places[i];
        // The head is centred 24 units above the base line with a radius of about 8, all times the
        // scale. It ends 15.6 units above that line while the back begins at 20, so the two
        // overlap without a gap.
        float head = 8 * p.s, px = p.x, py = p.y - 24 * p.s;
        for (float side : {-1.0f, 1.0f}) // ears
            fill_ellipse(c, px + side * head * 0.95f, py + head * 0.15f, head * 0.22f, head * 0.32f,
                         0.8f);
        // The neck and ears are painted before the head, which covers their inner parts and leaves
        // only the edges showing.
        fill_ellipse(c, px, py + head * 0.9f, head * 0.55f, head * 0.4f, 0.85f); // the neck
        fill_ellipse(
            c, px, py, head, head * 1.05f,
            [&](float x, float yy) {
                float lit = std::max(0.0f, (px - x + py - yy) / (2 * head));
                return 0.08f + 0.35f * lit * (0.6f + 0.4f * value_noise(x * 1.5f, yy * 0.5f, i));
            },
            0, 0);
        // A collar line across the back.
        stroke(c, px - 6 * p.s, py + head * 1.3f, px + 6 * p.s, py + head * 1.3f, 1.0f, 0.9f);
    }
}

} // namespace

pcx_image bell_tower_engraving() {
    canvas c(245, 380);
    const uint32_t seed = 5;
    sky(c, 320, seed);
    // The hills reach down to 330 and so cover the lower edge of the sky at 320. The ground,
    // painted next from 328, then hides the bottom of the hills.
    fill_polygon(c, {0, 318, 60, 300, 140, 312, 245, 296, 245, 330, 0, 330}, 0.62f, horizontal,
                 2.6f); // far hills
    ground(c, 328, seed);
    // The tower: a lit front and a shaded side, seen a little from the corner.
    const float fx0 = 80, fx1 = 150, sx1 = 172, top = 150, foot = 340;
    fill_polygon(
        c, box(fx0, top, fx1, foot),
        [&](float x, float) { return 0.8f - 0.12f * (x - fx0) / (fx1 - fx0); }, vertical, 3.0f);
    // The side wall rises 6 pixels at the top and 4 at the foot as it recedes. It is much darker
    // than the front, whose tone runs from 0.8 to 0.68.
    fill_polygon(c, {fx1, top, sx1, top - 6, sx1, foot - 4, fx1, foot}, 0.38f, vertical, 2.6f);
    // The baroque helmet: a bulb, a lantern, a small bulb and the spire.
    std::vector<float> helmet{74,  151, 79,  139, 90,  127, 103, 115, 108, 106, 110, 100,
                              142, 100, 144, 106, 149, 115, 162, 127, 173, 139, 178, 151};
    // The tone drops from 0.6 at x = 74 to 0.2 at x = 178, which makes the bulb look round and lit
    // from the left. The point list is kept because the ink outline needs it again.
    fill_polygon(
        c, helmet, [](float x, float) { return 0.6f - 0.4f * (x - 74) / 104; }, vertical, 2.5f);
    fill_polygon(c, {112, 60, 140, 60, 140, 100, 112, 100}, 0.6f, vertical, 2.5f);
    fill_ellipse(
        c, 126, 55, 20, 13, [](float x, float) { return 0.6f - 0.35f * (x - 106) / 40; }, vertical,
        2.5f);
    fill_polygon(c, {121, 45, 131, 45, 126, 16}, 0.45f, vertical, 2.0f);
    // Belfry arches, windows and the door are deep shadow.
    fill_polygon(c, arch(90, 162, 110, 205), 0.08f, falling, 2.5f);
    fill_polygon(c, arch(120, 162, 140, 205), 0.08f, falling, 2.5f);
    fill_polygon(c, {156, 162, 166, 160, 166, 203, 156, 205}, 0.05f, falling, 2.5f);
    fill_polygon(c, arch(105, 262, 125, 292), 0.15f, falling, 2.5f);
    fill_polygon(c, arch(101, 300, 129, 340), 0.1f, falling, 2.5f);
    tree(c, 28, 270, 42, seed);
    tree(c, 215, 280, 38, seed + 1);
    tree(c, 52, 305, 26, seed + 2);
    engrave(c, 0.25f, seed);

    // Ink work: outlines, cornices, the bells, the clock, the cross and birds.
    outline(c, box(fx0, top, fx1, foot), 1.3f);
    outline(c, {fx1, top, sx1, top - 6, sx1, foot - 4, fx1, foot}, 1.2f);
    for (float y : {150.0f, 215.0f, 300.0f}) {
        // The band folds round the tower's corner: flat along the front, then 6 pixels higher at
        // the far end of the side. At y = 150 the front part spans 147 to 151 and the side ends at
        // 141 to 144.
        fill_polygon(c,
                     {fx0 - 4, y - 3, fx1 + 3, y - 3, sx1 + 3, y - 9, sx1 + 3, y - 6, fx1 + 3,
                      y + 1, fx0 - 4, y + 1},
                     0.92f);
        stroke(c, fx0 - 4, y + 1.5f, fx1 + 3, y + 1.5f, 1.5f, 0.05f);
        stroke(c, fx0 - 4, y - 3.5f, fx1 + 3, y - 3.5f, 0.8f, 0.1f);
        stroke(c, fx1 + 3, y + 1.5f, sx1 + 3, y - 4.5f, 1.3f, 0.05f);
    }
    // The two x values are the centres of the front belfry arches, 90 to 110 and 120 to 140. A
    // bell is 16 pixels wide, so dark shadow stays visible on both sides.
    for (float bx : {100.0f, 130.0f}) {
        std::vector<float> bell{bx - 3, 179, bx + 3, 179, bx + 5, 186,
                                bx + 8, 194, bx - 8, 194, bx - 5, 186};
        fill_polygon(
            c, bell, [bx](float x, float) { return 0.75f - 0.5f * (x - bx + 8) / 16; }, 0, 0);
        outline(c, bell, 0.8f);
        stroke(c, bx, 176, bx, 179, 1.2f, 0.05f);
    }
    fill_ellipse(c, 115, 245, 15, 15, 0.95f);
    // Twelve hour marks, 30 degrees apart, from radius 11 to 13.5, just inside the rim at 15.
    for (int i = 0; i < 12; ++i) {
        float a = i * pi / 6;
        stroke(c, 115 + 11 * std::cos(a), 245 + 11 * std::sin(a), 115 + 13.5f * std::cos(a),
               245 + 13.5f * std::sin(a), 1.0f, 0.1f);
    }
    // The long hand points straight up. The short one goes 7 right and 4 down, close to 120
    // degrees from the top, so the clock shows four.
    stroke(c, 115, 245, 115, 235, 1.4f, 0.05f);
    stroke(c, 115, 245, 122, 249, 1.4f, 0.05f);
    // The rim is set pixel by pixel. A step of 0.05 radians at radius 15 is 0.75 pixels, short
    // enough to leave no gaps.
    for (float d = 0; d < 2 * pi; d += 0.05f)
        blend(c, int(115 + 15 * std::cos(d)), int(245 + 15 * std::sin(d)), 0.05f, 1);
    stroke(c, 126, 16, 126, 2, 1.6f, 0.05f);
    stroke(c, 120, 7, 132, 7, 1.6f, 0.05f);
    auto ring = [&](float cx, float cy, float rx, float ry, float width) {
        // Each stroke is under 0.8 pixels long on the 20 by 13 bulb, so the ellipse looks smooth.
        // The last one ends at 2 pi and closes the curve.
        for (int i = 0; i < 160; ++i) {
            float a = 2 * pi * i / 160, b = 2 * pi * (i + 1) / 160;
            stroke(c, cx + rx * std::cos(a), cy + ry * std::sin(a), cx + rx * std::cos(b),
                   cy + ry * std::sin(b), width, 0.05f);
        }
    };
    outline(c, helmet, 1.3f);
    ring(126, 55, 20, 13, 1.1f);
    // From here on, solid shapes are laid over the joints. This ledge hides where the big helmet
    // meets the lantern, and the one at 62 to 66 covers the seam between the lantern and the small
    // bulb.
    fill_polygon(c, box(104, 96, 148, 101), 0.9f);
    outline(c, box(104, 96, 148, 101), 1.0f);
    // A flat tone replaces the lines engraved here earlier, so the three narrow openings stand out
    // clearly.
    fill_polygon(c, box(112, 64, 140, 96), 0.6f);
    for (float lx : {114.0f, 124.0f, 134.0f}) fill_polygon(c, arch(lx, 70, lx + 5, 92), 0.05f);
    outline(c, box(112, 64, 140, 96), 1.2f);
    fill_polygon(c, box(108, 62, 144, 66), 0.9f);
    outline(c, box(108, 62, 144, 66), 1.0f);
    for (int i = 0; i < 5; ++i) {
        float bx = 40 + 36 * i + 10 * white_noise(i, 7, seed),
              by = 40 + 25 * white_noise(i, 8, seed);
        stroke(c, bx - 4, by - 2, bx, by, 1.0f, 0.1f);
        stroke(c, bx, by, bx + 4, by - 2.5f, 1.0f, 0.1f);
    }
    specks(c, 28, 270, 42, seed);
    specks(c, 215, 280, 38, seed + 1);
    // Only 20 tone levels are asked for here, where the other plates pass 249.
    return finish(c, 246, 0.4f, seed, 20);
}

pcx_image quill_and_books() {
    canvas c(239, 355);
    const uint32_t seed = 7;
    // A dark wall, lit from the upper left, and the table top.
    fill_polygon(
        c, box(0, 0, 239, 262),
        [&](float x, float y) {
            // The distance is measured from a point beside the candle flame, so the wall is
            // brightest there. In the corner at (239, 262) d is about 0.79 and the tone about 0.35
            // before noise.
            float d = std::hypot(x - 68, y - 150) / 260;
            return 0.9f - 0.7f * d + 0.05f * fractal_noise(x * 0.03f, y * 0.03f, seed, 3);
        },
        rising, 3.0f);
    fill_polygon(
        c, box(0, 262, 239, 330),
        [&](float x, float y) {
            // The noise changes slowly along x and quickly along y, which draws it out into long
            // streaks like wood grain. The last term darkens the table by almost 0.48 towards the
            // right edge.
            return 0.62f + 0.15f * fractal_noise(x * 0.01f, y * 0.3f, seed + 1, 3) - 0.002f * x;
        },
        0.02f, 2.6f);
    fill_polygon(c, box(0, 330, 239, 355), 0.25f, horizontal, 2.5f);
    // Three books, each with a lit top, a dark cover edge and a block of pages.
    struct book {
        // `y` is the top of the front face, `thick` its height and `cover` its tone. The books are
        // listed from the bottom up, because each is painted partly over the top face of the one
        // below: the second ends at 296, inside the first one's top face from 292 to 300.
        float x0, x1, y, thick, cover;
    } books[] = {{24, 206, 300, 30, 0.3f}, {38, 192, 270, 26, 0.45f}, {52, 176, 244, 22, 0.2f}};
    for (const auto& b : books) {
        float y1 = b.y + b.thick;
        fill_polygon(c, {b.x0, b.y, b.x1, b.y, b.x1 + 8, b.y - 8, b.x0 + 8, b.y - 8}, 0.75f, 0.0f,
                     2.8f);
        fill_polygon(c, box(b.x0, b.y, b.x1, y1), b.cover, vertical, 2.5f);
        fill_polygon(c, {b.x1, b.y, b.x1 + 8, b.y - 8, b.x1 + 8, y1 - 8, b.x1, y1}, 0.85f,
                     horizontal, 1.8f);
    }
    // The inkwell on the top book.
    fill_polygon(
        c, box(96, 200, 134, 236),
        [](float x, float) { return 0.2f + 0.5f * std::exp(-(x - 104) * (x - 104) / 20); },
        vertical, 2.2f);
    // Its shadow on the book.
    fill_polygon(c, {134, 236, 150, 236, 160, 228, 136, 228}, 0.3f, falling, 2.2f);
    engrave(c, 0.15f, seed);

    for (const auto& b : books) {
        float y1 = b.y + b.thick;
        outline(c, {b.x0, b.y, b.x1, b.y, b.x1 + 8, b.y - 8, b.x0 + 8, b.y - 8}, 1.1f);
        outline(c, box(b.x0, b.y, b.x1, y1), 1.2f);
        outline(c, {b.x1, b.y, b.x1 + 8, b.y - 8, b.x1 + 8, y1 - 8, b.x1, y1}, 1.0f);
        // Bands across the spine and a title label.
        for (float f : {0.2f, 0.8f}) {
            // The bands lie at 20 and 80 percent of the thickness and the label between 35 and 65
            // percent. On the lowest book that is 306 and 324, with the label from 310.5 to 319.5.
            float y = b.y + b.thick * f;
            stroke(c, b.x0, y, b.x1, y, 1.6f, 0.9f);
        }
        float lx = (b.x0 + b.x1) / 2;
        fill_polygon(c, box(lx - 22, b.y + b.thick * 0.35f, lx + 22, b.y + b.thick * 0.65f), 0.9f);
        outline(c, box(lx - 22, b.y + b.thick * 0.35f, lx + 22, b.y + b.thick * 0.65f), 0.8f);
        for (int i = 0; i < 5; ++i)
            stroke(c, lx - 16 + 7 * i, b.y + b.thick * 0.5f, lx - 12 + 7 * i, b.y + b.thick * 0.5f,
                   1.0f, 0.2f);
    }
    // A candle on the top book lights the scene.
    fill_ellipse(c, 70, 236, 16, 4, 0.25f);
    fill_polygon(
        c, box(64, 168, 76, 236), [](float x, float) { return 0.97f - 0.4f * (x - 64) / 12; }, 0,
        0);
    outline(c, box(64, 168, 76, 236), 1.0f);
    fill_ellipse(c, 70, 168, 6, 1.8f, 0.8f);
    stroke(c, 70, 168, 70, 163, 1.0f, 0.1f);
    fill_ellipse(c, 70, 156, 4.5f, 9, 0.99f);
    fill_ellipse(c, 70, 159, 1.8f, 3.5f, 0.6f);
    // Traces a teardrop around the flame, starting at the top. The upper half uses the full height
    // of 9.5 and the lower half 70 percent of it, so the outline runs from 146.5 down to about
    // 162.7.
    for (int i = 0; i < 160; ++i) {
        float a = 2 * pi * i / 160;
        blend(c, int(70 + 4.8f * std::sin(a)),
              int(156 - 9.5f * std::cos(a) * (std::cos(a) > 0 ? 1.0f : 0.7f)), 0.2f, 0.8f);
    }
    fill_polygon(c, {54, 236, 86, 236, 80, 242, 60, 242}, 0.6f);
    outline(c, {54, 236, 86, 236, 80, 242, 60, 242}, 1.0f);
    fill_ellipse(c, 115, 200, 20, 6, 0.85f);
    fill_ellipse(c, 115, 200, 13, 3.5f, 0.05f);
    outline(c, box(96, 200, 134, 236), 1.2f);
    fill_ellipse(c, 115, 236, 19, 4, 0.1f);
    // The quill rises from the ink in a slow curve: a pale vane with its barbs, then the shaft.
    auto shaft = [](float t, float* x, float* y, float* dx, float* dy) {
        *x = 113 + 85 * t + 14 * std::sin(t * pi);
        *y = 200 - 188 * t;
        // The derivative of the curve above, scaled to length 1 for use as the direction. Its y
        // part is constantly -188, so the length cannot be zero. The curve runs from (113, 200) in
        // the inkwell to (198, 12).
        float ex = 85 + 14 * pi * std::cos(t * pi), ey = -188;
        float len = std::hypot(ex, ey);
        *dx = ex / len;
        *dy = ey / len;
    };
    // The lowest 30 percent of the shaft is bare. Above it the width swells to its peak near t =
    // 0.68, and the factor 0.93 stops the sine short of zero, which leaves a blunt tip of about
    // 0.22.
    auto width_at = [](float t) {
        return t < 0.3f ? 0.0f : std::sin((t - 0.3f) / 0.7f * pi * 0.93f);
    };
    std::vector<float> left, right;
    const int steps = 70;
    for (int i = 0; i <= steps; ++i) {
        float t = i / float(steps), x, y, dx, dy;
        shaft(t, &x, &y, &dx, &dy);
        float w = width_at(t);
        // The two offsets are perpendicular to the shaft on opposite sides: 14 pixels at most to
        // the upper left, 24 to the lower right. Where the width is 0 both edges fall on the shaft
        // itself.
        left.insert(left.end(), {x + dy * 14 * w, y - dx * 14 * w});
        right.insert(right.end(), {x - dy * 24 * w, y + dx * 24 * w});
    }
    std::vector<float> vane(left);
    // The right edge is added backwards so that the points run up one side and down the other. In
    // the same direction the polygon would cross itself.
    for (int i = steps; i >= 0; --i) vane.insert(vane.end(), {right[2 * i], right[2 * i + 1]});
    fill_polygon(
        c, vane,
        [](float x, float y) { return 0.93f - 0.15f * value_noise(x * 0.3f, y * 0.3f, 4); }, 0, 0);
    // Step 22 is the first past the bare part of the shaft, which ends at 21 / 70 = 0.3. The
    // narrow side gets a barb only at even steps.
    for (int i = 22; i < steps; ++i) {
        float t = i / float(steps), x, y, dx, dy;
        shaft(t, &x, &y, &dx, &dy);
        float w = width_at(t);
        // Barbs sweep back towards the nib; the broad side lies in shadow.
        stroke(c, x, y, x - dy * 24 * w - dx * 10 * w, y + dx * 24 * w - dy * 10 * w, 0.7f,
               i % 2 ? 0.45f : 0.65f);
        if (i % 2 == 0)
            stroke(c, x, y, x + dy * 14 * w - dx * 7 * w, y - dx * 14 * w - dy * 7 * w, 0.6f, 0.7f);
    }
    // Five pale cuts at steps 30 to 66. Each follows the slant of the barbs from within the broad
    // side to its edge, so it reads as a gap between them.
    for (int i = 30; i < steps; i += 9) {
        // A few splits in the vane.
        float t = i / float(steps), x, y, dx, dy;
        shaft(t, &x, &y, &dx, &dy);
        float w = width_at(t);
        stroke(c, x - dy * 10 * w, y + dx * 10 * w, x - dy * 24 * w - dx * 10 * w,
               y + dx * 24 * w - dy * 10 * w, 1.2f, 0.95f);
    }
    // Each edge holds 71 points, or 142 floats, so the last step, 69, reads up to index 141. The
    // shaft is drawn over the barbs and thins from 2.0 to about 0.8 pixels.
    for (int i = 0; i < steps; ++i) {
        stroke(c, left[2 * i], left[2 * i + 1], left[2 * i + 2], left[2 * i + 3], 1.0f, 0.1f);
        stroke(c, right[2 * i], right[2 * i + 1], right[2 * i + 2], right[2 * i + 3], 1.1f, 0.1f);
        float t = i / float(steps), t2 = (i + 1) / float(steps), x, y, x2, y2, dx, dy;
        shaft(t, &x, &y, &dx, &dy);
        shaft(t2, &x2, &y2, &dx, &dy);
        stroke(c, x, y, x2, y2, 2.0f - 1.2f * t, 0.08f);
    }
    return finish(c, 240, 1.2f, seed, 249);
}

pcx_image college_engraving() {
    canvas c(427, 271);
    const uint32_t seed = 8;
    sky(c, 228, seed);
    ground(c, 226, seed);
    const float wall_top = 100, wall_bottom = 228, x0 = 34, x1 = 393;
    const float px0 = 168, px1 = 258; // the central portico
    fill_polygon(c, {x0 - 4, wall_top, x1 + 4, wall_top, x1 - 12, 76, x0 + 12, 76}, 0.38f, falling,
                 2.4f);
    fill_polygon(
        c, box(x0, wall_top, x1, wall_bottom),
        [&](float x, float) { return 0.86f - 0.14f * (x - x0) / (x1 - x0); }, vertical, 3.2f);
    // The gable and the portico body are painted after the roof and the main wall, so they stand
    // in front of both.
    fill_polygon(c, {px0 - 6, 92, px1 + 6, 92, (px0 + px1) / 2, 56}, 0.66f, horizontal, 2.6f);
    fill_polygon(c, box(px0, 92, px1, wall_bottom), 0.55f, vertical, 2.6f);
    tree(c, 22, 190, 40, seed);
    tree(c, 408, 195, 38, seed + 1);
    tree(c, 60, 212, 24, seed + 2);
    tree(c, 372, 214, 22, seed + 3);
    engrave(c, 0.2f, seed);

    outline(c, box(x0, wall_top, x1, wall_bottom), 1.3f);
    stroke(c, x0 - 4, wall_top, x1 + 4, wall_top, 2.2f, 0.05f);
    stroke(c, x0, 160, x1, 160, 1.2f, 0.1f); // string course between the storeys
    for (int i = 0; i < 14; ++i) {
        float wx = x0 + 12 + i * 25.5f;
        // Windows start every 25.5 pixels from x = 46. Those at 173.5, 199, 224.5 and 250 would
        // meet the portico and are left out. The one at 148 just passes the strict comparison and
        // ends at 160, before the gable begins at 162.
        if (wx > px0 - 20 && wx < px1 + 4) continue;
        window(c, wx, 116, wx + 12, 142);
        // The lower row skips the two outermost windows at each end, where the small trees stand
        // before the wall.
        if (wx > 84 && wx < 346) window(c, wx, 174, wx + 12, 202);
    }
    // Portico: pediment outline, an oculus, columns with capitals, steps and the door.
    outline(c, {px0 - 6, 92, px1 + 6, 92, (px0 + px1) / 2, 56}, 1.4f);
    fill_ellipse(c, (px0 + px1) / 2, 78, 7, 7, 0.1f);
    outline(c, {px0 + 8, 89, px1 - 8, 89, (px0 + px1) / 2, 63}, 0.8f);
    fill_polygon(c, box(px0 - 6, 92, px1 + 6, 99), 0.9f);
    stroke(c, px0 - 6, 99.5f, px1 + 6, 99.5f, 1.3f, 0.05f);
    fill_polygon(c, arch(203, 168, 223, 216), 0.08f);
    for (int i = 0; i < 4; ++i) {
        float cx = px0 + 10 + i * 23.3f;
        // The columns follow the door so that the middle pair covers its sides, leaving about 206
        // to 220 open. The brightest line lies 2 pixels left of the centre, and the right edge
        // falls to about 0.13, which makes the shaft look round.
        fill_polygon(
            c, box(cx - 5, 100, cx + 5, 214),
            [cx](float x, float) { return 0.95f - 0.7f * std::fabs(x - cx + 2) / 6; }, 0, 0);
        outline(c, box(cx - 5, 100, cx + 5, 214), 0.8f);
        fill_polygon(c, box(cx - 7, 100, cx + 7, 104), 0.9f);
        outline(c, box(cx - 7, 100, cx + 7, 104), 0.8f);
        fill_polygon(c, box(cx - 7, 210, cx + 7, 214), 0.85f);
    }
    // Each step is 6 pixels wider on both sides and a little darker than the one above. The last
    // one ends at 228, level with the foot of the wall.
    for (int i = 0; i < 3; ++i) {
        float y = 215 + 4.5f * i;
        fill_polygon(c, box(px0 - 10 - 6 * i, y, px1 + 10 + 6 * i, y + 4), 0.9f - 0.1f * i);
        stroke(c, px0 - 10 - 6 * i, y + 4, px1 + 10 + 6 * i, y + 4, 1.0f, 0.1f);
    }
    // Chimneys on the roof.
    for (float cx : {90.0f, 140.0f, 290.0f, 340.0f}) {
        // The roof ridge is at 76, so a chimney stands 8 pixels above it and 8 pixels into the
        // roof.
        fill_polygon(c, box(cx, 68, cx + 7, 84), 0.3f);
        outline(c, box(cx, 68, cx + 7, 84), 0.9f);
    }
    // Two walkers on the path.
    for (float wx : {150.0f, 290.0f}) {
        fill_ellipse(c, wx, 236, 2.4f, 2.6f, 0.1f);
        fill_polygon(c, {wx - 3, 239, wx + 3, 239, wx + 4, 252, wx - 4, 252}, 0.1f);
        stroke(c, wx - 2, 252, wx - 2.5f, 258, 1.2f, 0.1f);
        stroke(c, wx + 2, 252, wx + 2.5f, 258, 1.2f, 0.1f);
    }
    // The triples repeat centres and radii given to `tree` above, so a tree that moves needs its
    // entry changed as well. Spelling out the first type lets the other braces be read as the same
    // array.
    for (auto t : {std::array<float, 3>{22, 190, 40}, {408, 195, 38}, {60, 212, 24}})
        specks(c, t[0], t[1], t[2], seed);
    return finish(c, 428, 1.0f, seed, 249);
}

pcx_image master_with_rod() {
    canvas c(258, 356);
    const uint32_t seed = 9;
    // Wall and floor of the schoolroom, a window on the left.
    fill_polygon(
        c, box(0, 0, 258, 300),
        [&](float x, float y) {
            return 0.74f + 0.1f * fractal_noise(x * 0.02f, y * 0.02f, seed, 3) - 0.0008f * x;
        },
        0.12f, 3.0f);
    fill_polygon(c, box(14, 40, 70, 150), 0.95f, vertical, 3.0f);
    fill_polygon(c, box(0, 300, 258, 356), 0.55f, 0.05f, 2.6f);
    // The master: a long coat, trousers, and the head.
    std::vector<float> coat{102, 112, 158, 112, 182, 128, 186, 200, 198, 292, 150,
                            298, 130, 288, 110, 298, 62,  292, 74,  200, 78,  128};
    // The coat darkens from left to right, away from the window. The arms are painted later so
    // that they lie in front of it.
    fill_polygon(
        c, coat, [](float x, float) { return 0.42f - 0.3f * (x - 70) / 120; }, vertical, 2.4f);
    fill_polygon(c, {108, 290, 126, 290, 124, 338, 108, 338}, 0.3f, vertical, 2.2f);
    fill_polygon(c, {132, 290, 150, 290, 152, 338, 136, 338}, 0.22f, vertical, 2.2f);
    // The raised right arm.
    fill_polygon(c, {160, 118, 182, 140, 206, 118, 196, 104}, 0.3f, rising, 2.2f);
    fill_polygon(c, {196, 104, 206, 118, 222, 82, 212, 76}, 0.35f, vertical, 2.2f);
    // The left arm, holding a book against the body.
    fill_polygon(c, {80, 140, 96, 140, 102, 220, 86, 224}, 0.4f, vertical, 2.2f);
    fill_polygon(c, {88, 205, 122, 200, 126, 232, 92, 236}, 0.8f, rising, 2.4f);
    fill_ellipse(
        c, 130, 82, 21, 27,
        [](float x, float y) { return 0.88f - 0.25f * ((x - 112) / 40 + (y - 60) / 60); }, rising,
        2.4f);
    engrave(c, 0.2f, seed);

    outline(c, coat, 2.2f);
    stroke(c, 130, 130, 130, 288, 1.2f, 0.05f); // the coat's opening
    outline(c, box(14, 40, 70, 150), 1.4f);
    stroke(c, 42, 40, 42, 150, 1.5f, 0.05f);
    stroke(c, 14, 95, 70, 95, 1.5f, 0.05f);
    stroke(c, 0, 300, 258, 300, 1.2f, 0.1f);
    outline(c, {108, 290, 126, 290, 124, 338, 108, 338}, 1.2f);
    outline(c, {132, 290, 150, 290, 152, 338, 136, 338}, 1.2f);
    fill_ellipse(c, 114, 340, 12, 4, 0.05f);
    fill_ellipse(c, 146, 340, 12, 4, 0.05f);
    // These lists repeat the polygons hatched before `engrave`. A change to one copy alone would
    // pull the outline away from its shading.
    outline(c, {160, 118, 182, 140, 206, 118, 196, 104}, 1.8f);
    outline(c, {196, 104, 206, 118, 222, 82, 212, 76}, 1.8f);
    outline(c, {80, 140, 96, 140, 102, 220, 86, 224}, 1.6f);
    outline(c, {88, 205, 122, 200, 126, 232, 92, 236}, 1.6f);
    stroke(c, 91, 209, 123, 204, 2.0f, 0.9f); // the book's page edges
    for (int i = 0; i < 4; ++i) stroke(c, 92, 212 + 6 * i, 123, 207 + 6 * i, 0.6f, 0.3f);
    // Buttons and the collar.
    for (int i = 0; i < 5; ++i) fill_ellipse(c, 132, 140 + 22 * i, 1.8f, 1.8f, 0.9f);
    fill_polygon(c, {116, 108, 144, 108, 138, 124, 130, 130, 122, 124}, 0.95f);
    outline(c, {116, 108, 144, 108, 138, 124, 130, 130, 122, 124}, 1.0f);
    fill_polygon(c, {126, 118, 134, 118, 132, 128, 128, 128}, 0.1f);
    // Face: hair, sideburns, brows, eyes, nose, moustache.
    fill_ellipse(c, 130, 82, 21, 27, 1.0f, 0, 0);
    fill_ellipse(
        c, 130, 82, 21, 27,
        [](float x, float y) { return 0.92f - 0.3f * std::max(0.0f, (x - 130) / 21) - 0.0f * y; },
        0, 0);
    // With y pointing down, angles between 1.05 pi and 1.95 pi form the upper half of the head.
    // Each short stroke runs from an outer to an inner arc, giving a band of hair from one temple
    // to the other.
    for (int i = 0; i < 14; ++i) {
        float a = pi * (1.05f + 0.9f * i / 13);
        stroke(c, 130 + 21 * std::cos(a), 74 + 24 * std::sin(a), 130 + 15 * std::cos(a),
               82 + 18 * std::sin(a), 3.5f, 0.1f);
    }
    stroke(c, 110, 78, 112, 100, 4.0f, 0.15f);
    stroke(c, 150, 78, 148, 100, 4.0f, 0.1f);
    stroke(c, 117, 77, 126, 75, 2.0f, 0.05f);
    stroke(c, 134, 75, 143, 77, 2.0f, 0.05f);
    fill_ellipse(c, 122, 81, 2.2f, 1.4f, 0.05f);
    fill_ellipse(c, 138, 81, 2.2f, 1.4f, 0.05f);
    stroke(c, 131, 82, 134, 94, 1.2f, 0.2f);
    stroke(c, 134, 94, 130, 96, 1.2f, 0.2f);
    fill_polygon(c, {120, 101, 130, 98, 140, 101, 137, 104, 130, 102, 123, 104}, 0.08f);
    stroke(c, 125, 107, 135, 107, 1.0f, 0.2f);
    // Forty single pixels around an outline of about 150 leave nearly 4 pixels between them, so
    // the edge of the face is dotted rather than a hard line.
    for (int i = 0; i < 40; ++i) {
        float a = 2 * pi * i / 40;
        blend(c, int(130 + 21 * std::cos(a)), int(82 + 27 * std::sin(a)), 0.05f, 1);
    }
    // The willow rod: a thin switch bowing back over his head, with a few leaves.
    float hx = 217, hy = 80;
    float px = hx, py = hy;
    for (int i = 1; i <= 40; ++i) {
        float t = i / 40.0f;
        // The rod starts at the hand at (217, 80), peaks near (143, 50) at t = 0.65 and ends at
        // (117, 59). Its width falls from 3 to 1.2 pixels on the way.
        float x = hx - 140 * t + 40 * t * t, y = hy - 70 * t * (1.3f - t);
        stroke(c, px, py, x, y, 3.0f - 1.8f * t, 0.02f);
        // Leaves grow in pairs at steps 4, 12, 20, 28 and 36, one on each side of the rod.
        if (i % 8 == 4) {
            fill_ellipse(c, x + 3, y - 4, 4, 1.6f, 0.15f);
            fill_ellipse(c, x - 2, y + 4, 4, 1.6f, 0.2f);
        }
        px = x;
        py = y;
    }
    // Painted after the rod so that the hand covers its start and seems to grip it.
    fill_ellipse(c, 217, 80, 6, 5, 0.85f); // the hand
    for (float fx = 211; fx < 222; fx += 3.5f) stroke(c, fx, 78, fx + 1, 84, 0.8f, 0.2f);
    // Motion lines of the swish.
    for (int i = 0; i < 3; ++i)
        stroke(c, 150 + 12 * i, 30 - 4 * i, 168 + 12 * i, 26 - 4 * i, 1.0f, 0.2f);
    return finish(c, 258, 1.0f, seed, 249);
}

pcx_image classroom_engraving() {
    canvas c(432, 240);
    const uint32_t seed = 10;
    const float bx0 = 110, bx1 = 322, by0 = 34, by1 = 150; // the back wall
    // The ceiling, the two side walls and the floor share the corners of the back wall, so moving
    // that wall keeps the room closed.
    fill_polygon(c, {0, 0, 432, 0, bx1, by0, bx0, by0}, 0.45f, horizontal, 2.8f);
    fill_polygon(c, box(bx0, by0, bx1, by1), 0.72f, vertical, 3.2f);
    fill_polygon(c, {0, 0, bx0, by0, bx0, by1, 0, 240}, 0.58f, -0.3f, 3.0f);
    fill_polygon(c, {432, 0, 432, 240, bx1, by1, bx1, by0}, 0.4f, 0.3f, 2.8f);
    // Spacing 3.0 together with the angle `horizontal` also marks the floor for the board lines
    // drawn later. Another area with the same pair would get boards too, and changing either value
    // here would remove them.
    fill_polygon(c, {bx0, by1, bx1, by1, 432, 240, 0, 240}, 0.66f, horizontal, 3.0f);
    // Windows in the left wall let in light.
    for (int i = 0; i < 2; ++i) {
        // The second window is nearer the back wall and so shorter: 44 to 146 against 30 to 170.
        // The far edge of each is also cut by 6 pixels at the top and 8 at the bottom, which gives
        // the perspective. The ink loop below repeats these formulas.
        float xa = 18 + 46 * i, xb = xa + 28;
        float ya = 30 + 14 * i, yb = 170 - 24 * i;
        fill_polygon(c, {xa, ya, xb, ya + 6, xb, yb - 8, xa, yb}, 0.97f, vertical, 3.0f);
    }
    fill_polygon(c, {270, 140, 330, 140, 336, 156, 264, 156}, 0.55f, horizontal, 2.2f);
    fill_polygon(c, box(280, 112, 322, 140), 0.3f, vertical, 2.2f);
    fill_polygon(
        c, box(118, 92, 138, 150),
        [](float x, float) { return 0.15f + 0.6f * std::exp(-(x - 123) * (x - 123) / 10); },
        vertical, 2.0f);
    fill_polygon(c, box(290, 58, 312, 84), 0.5f, falling, 2.2f);
    pupils_hatched(c, 216, seed);
    engrave(c, 0.1f, seed);

    outline(c, box(bx0, by0, bx1, by1), 1.2f);
    stroke(c, 0, 0, bx0, by0, 1.2f, 0.1f);
    stroke(c, 432, 0, bx1, by0, 1.2f, 0.1f);
    stroke(c, 0, 240, bx0, by1, 1.2f, 0.1f);
    stroke(c, 432, 240, bx1, by1, 1.2f, 0.1f);
    const float vx = 216, vy = 92;
    for (int i = 0; i < 2; ++i) {
        float xa = 18 + 46 * i, xb = xa + 28;
        float ya = 30 + 14 * i, yb = 170 - 24 * i;
        outline(c, {xa, ya, xb, ya + 6, xb, yb - 8, xa, yb}, 1.6f);
        stroke(c, (xa + xb) / 2, ya + 3, (xa + xb) / 2, yb - 4, 1.3f, 0.1f);
        stroke(c, xa, (ya + yb) / 2 - 2, xb, (ya + yb) / 2, 1.3f, 0.1f);
    }
    // The blackboard with chalk writing, the master's desk on its dais, the stove.
    fill_polygon(c, box(150, 52, 262, 108), 0.1f);
    outline(c, box(148, 50, 264, 110), 2.0f, 0.6f);
    // Chalk: "ABC" and a sum, as polylines.
    const std::vector<std::vector<float>> chalk = {
        {160, 72, 164, 62, 168, 72},
        {161.5f, 68, 166.5f, 68},
        {172, 72, 172, 62, 176, 62,    177, 64.5f, 176, 67,
         172, 67, 177, 67, 178, 69.5f, 177, 72,    172, 72},
        {188, 63, 184, 62, 182, 65, 182, 69, 184, 72, 188, 71},
        {162, 86, 164, 84, 164, 92},
        {168, 88, 174, 88},
        {171, 85, 171, 91},
        {177, 85, 179, 84, 181, 85, 181, 87, 177, 92, 182, 92},
        {185, 87, 190, 87},
        {185, 90, 190, 90},
        {193, 84, 197, 84, 195, 88, 197, 89, 197, 91, 195, 92, 193, 91}};
    // Each list is one pen movement, and every pair of neighbouring points becomes a stroke. The
    // bound needs four values from `i` on, so six floats give two strokes. The sum reads 1 + 2 =
    // 3.
    for (const auto& line : chalk)
        for (size_t i = 0; i + 3 < line.size(); i += 2)
            stroke(c, line[i], line[i + 1], line[i + 2], line[i + 3], 1.1f, 0.92f);
    for (int i = 0; i < 6; ++i)
        stroke(c, 210, 64 + 7 * i, 210 + 30 - 3 * i, 64 + 7 * i, 0.9f, 0.7f);
    outline(c, {270, 140, 330, 140, 336, 156, 264, 156}, 1.0f);
    outline(c, box(280, 112, 322, 140), 1.0f);
    fill_polygon(c, {276, 108, 326, 108, 322, 113, 280, 113}, 0.85f);
    stroke(c, 288, 106, 312, 104, 1.3f, 0.15f); // the cane on the desk
    outline(c, box(118, 92, 138, 150), 1.0f);
    // The stove pipe ends at y = 34, where the back wall meets the ceiling.
    stroke(c, 128, 92, 128, 34, 2.5f, 0.15f);
    // A picture on the wall and a map on the right wall.
    outline(c, box(290, 58, 312, 84), 1.6f, 0.1f);
    // The left edge is 66 pixels high and the right one 74, because the right side of this wall is
    // nearer to the viewer.
    fill_polygon(c, {350, 50, 400, 36, 400, 110, 350, 116}, 0.85f);
    outline(c, {350, 50, 400, 36, 400, 110, 350, 116}, 1.5f);
    // The map: a country's outline and two rivers.
    float mx = 375, my = 76;
    for (int i = 0; i < 48; ++i) {
        float a0 = 2 * pi * i / 48, a1 = 2 * pi * (i + 1) / 48;
        // The noise is sampled along a circle, so the last segment ends where the first began and
        // the coast closes. The radius varies by up to a quarter, and the small cosine term in y
        // tilts the outline along with the sheet.
        float r0 = 1 + 0.25f * value_noise(std::cos(a0) * 2, std::sin(a0) * 2, seed);
        float r1 = 1 + 0.25f * value_noise(std::cos(a1) * 2, std::sin(a1) * 2, seed);
        stroke(c, mx + 18 * r0 * std::cos(a0),
               my + 22 * r0 * std::sin(a0) - 0.15f * 18 * std::cos(a0), mx + 18 * r1 * std::cos(a1),
               my + 22 * r1 * std::sin(a1) - 0.15f * 18 * std::cos(a1), 1.0f, 0.2f);
    }
    stroke(c, mx - 2, my - 20, mx + 1, my + 18, 0.8f, 0.4f);
    stroke(c, mx + 8, my - 15, mx + 4, my + 14, 0.8f, 0.4f);
    // Floor boards run to the vanishing point, only where the floor is seen.
    for (int y = int(by1) + 1; y < 240; ++y)
        for (int x = 0; x < 432; ++x) {
            size_t i = size_t(y) * 432 + x;
            // Picks out floor pixels by the hatch values recorded when the floor was painted.
            // Desks, backs and the dais have other spacings, so the boards seem to pass behind
            // them.
            if (c.spacing[i] != 3.0f || c.angle[i] != horizontal) continue;
            // Follows the ray from the vanishing point through this pixel down to the bottom edge,
            // where boards are 40 pixels apart. Rows start at 151, well below `vy`, so the divisor
            // stays positive. For x = 235, y = 165 this gives about 255.3, which is 0.74 from the
            // joint at 256.
            float xf = vx + (x + 0.5f - vx) * (240 - vy) / (y + 0.5f - vy);
            float scale = (y + 0.5f - vy) / (240 - vy);
            // Scaling brings the distance back to pixels of this row, so joints keep the same
            // thickness at every depth. In the example 0.74 becomes 0.37, under 0.6, and the pixel
            // is inked. Taking the minimum keeps darker ink as it is.
            float d = std::fabs(std::remainder(xf - 216, 40.0f)) * scale;
            if (d < 0.6f) c.at(x, y) = std::min(c.at(x, y), 0.25f);
        }
    // Takes the same centre and seed as `pupils_hatched` so that the heads land on their backs,
    // and comes after the boards so that no joint crosses a head.
    pupils_inked(c, 216, seed);
    return finish(c, 432, 1.3f, seed, 249);
}

} // namespace art
