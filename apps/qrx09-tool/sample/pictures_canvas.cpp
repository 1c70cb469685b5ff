/*
 * Draws pictures as floating-point tones, 0 for dark and 1 for light, and turns them into indexed
 * images. Shapes are given as signed distances, negative inside; fill_shape turns the distance at
 * each pixel centre into a coverage and blends the tone in by that amount. Beside the tone, the
 * canvas keeps a line angle and spacing per pixel, which the fills set and engrave reads, so
 * shapes must be drawn before engraving. to_pcx comes last and rounds the tones to palette
 * entries, with grain from repeatable noise.
 */
#include "sample/pictures_canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

canvas::canvas(int w, int h, float t)
    : width(w), height(h), tone(static_cast<size_t>(w) * h, t),
      angle(static_cast<size_t>(w) * h, 0.0f), spacing(static_cast<size_t>(w) * h, 4.0f),
      grain(static_cast<size_t>(w) * h, 1.0f) {}

float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Needs a and b to differ, as their difference is the divisor. Halfway between them the result is
// 0.5, and the slope is zero at both ends.
float smoothstep(float a, float b, float v) {
    float t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// Unsigned arithmetic wraps by definition, so the same coordinates and seed give the same value on
// each run and the pictures can be reproduced.
static uint32_t hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float white_noise(int x, int y, uint32_t seed) {
    // The low 16 bits, 0 to 65535, are scaled to 0 to 2 and then shifted to -1 to 1.
    return static_cast<float>(hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) &
                              0xFFFF) /
               32767.5f -
           1.0f;
}

// Blends the noise of the four surrounding grid points. Rounding down with floor keeps the cells
// continuous across zero, where a plain cast would fold the cells on both sides together.
float value_noise(float x, float y, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = white_noise(ix, iy, seed), b = white_noise(ix + 1, iy, seed);
    float c = white_noise(ix, iy + 1, seed), d = white_noise(ix + 1, iy + 1, seed);
    return mix(mix(a, b, tx), mix(c, d, tx), ty);
}

float fractal_noise(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amplitude = 0.5f, scale = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has half the strength and twice the detail of the one before, under its own
        // seed. The strengths add up to less than 1: three octaves stay within 0.875 either way.
        sum += amplitude * value_noise(x * scale, y * scale, seed + 17u * i);
        amplitude *= 0.5f;
        scale *= 2.0f;
    }
    return sum;
}

float distance_to_segment(float px, float py, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    float length2 = dx * dx + dy * dy;
    // Clamping keeps the nearest point on the segment: from (5, 3) to the segment (0, 0)-(4, 0), t
    // is cut from 1.25 to 1 and the distance is measured to the end (4, 0). A segment of no length
    // counts as a point.
    float t = length2 > 0 ? clamp01(((px - ax) * dx + (py - ay) * dy) / length2) : 0;
    float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

float ellipse_distance(float px, float py, float cx, float cy, float rx, float ry) {
    // Scaled radial distance: exact for circles, close enough for the soft edges here.
    float nx = (px - cx) / rx, ny = (py - cy) / ry;
    float r = std::sqrt(nx * nx + ny * ny);
    return (r - 1) * std::min(rx, ry);
}

float polygon_distance(float px, float py, const std::vector<float>& xy) {
    size_t n = xy.size() / 2;
    float best = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        best = std::min(best, distance_to_segment(px, py, xi, yi, xj, yj));
        // Counts edges crossed to the right of the point; an odd number means inside. The first
        // test also rules out level edges, so yj - yi is never zero in the division.
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside ? -best : best;
}

void soften(canvas& c, float amount) {
    // The means are read from the unchanged tones; writing in place would mix already softened
    // neighbours into later pixels.
    std::vector<float> out(c.tone);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float sum = 0;
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= c.width || sy >= c.height) continue;
                    sum += c.at(sx, sy);
                    ++n;
                }
            // At the border only existing neighbours count, so a corner averages 4 pixels, not 9,
            // and the edges do not darken.
            out[static_cast<size_t>(y) * c.width + x] = mix(c.at(x, y), sum / n, amount);
        }
    c.tone = std::move(out);
}

void blend(canvas& c, int x, int y, float value, float amount) {
    if (x < 0 || y < 0 || x >= c.width || y >= c.height || amount <= 0) return;
    float& t = c.at(x, y);
    t = mix(t, value, clamp01(amount));
}

namespace {

template <typename distance_fn, typename tone_of>
void fill_shape(canvas& c, float x0, float y0, float x1, float y1, distance_fn distance,
                tone_of tone, float angle, float spacing) {
    // The box is one pixel wider than the shape on each side to take in its soft edge, and is cut
    // to the canvas.
    int ax = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int ay = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int bx = std::min(c.width - 1, static_cast<int>(std::ceil(x1)) + 1);
    int by = std::min(c.height - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = ay; y <= by; ++y)
        for (int x = ax; x <= bx; ++x) {
            float cover = coverage(distance(x + 0.5f, y + 0.5f));
            if (cover <= 0) continue;
            blend(c, x, y, tone(x + 0.5f, y + 0.5f), cover);
            // Only pixels mostly inside the shape take its line direction. A spacing of 0, as
            // stroke passes, leaves the direction already there.
            if (spacing > 0 && cover > 0.5f) {
                c.angle[static_cast<size_t>(y) * c.width + x] = angle;
                c.spacing[static_cast<size_t>(y) * c.width + x] = spacing;
            }
        }
}

} // namespace

void fill_polygon(canvas& c, const std::vector<float>& xy, float tone, float angle, float spacing) {
    fill_polygon(
        c, xy, [tone](float, float) { return tone; }, angle, spacing);
}

void fill_polygon(canvas& c, const std::vector<float>& xy, const tone_fn& tone, float angle,
                  float spacing) {
    // With no points the box stays inside out, so fill_shape visits no pixel.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        x0 = std::min(x0, xy[i]);
        x1 = std::max(x1, xy[i]);
        y0 = std::min(y0, xy[i + 1]);
        y1 = std::max(y1, xy[i + 1]);
    }
    fill_shape(
        c, x0, y0, x1, y1, [&](float px, float py) { return polygon_distance(px, py, xy); }, tone,
        angle, spacing);
}

void fill_ellipse(canvas& c, float cx, float cy, float rx, float ry, float tone, float angle,
                  float spacing) {
    fill_ellipse(
        c, cx, cy, rx, ry, [tone](float, float) { return tone; }, angle, spacing);
}

void fill_ellipse(canvas& c, float cx, float cy, float rx, float ry, const tone_fn& tone,
                  float angle, float spacing) {
    fill_shape(
        c, cx - rx, cy - ry, cx + rx, cy + ry,
        [&](float px, float py) { return ellipse_distance(px, py, cx, cy, rx, ry); }, tone, angle,
        spacing);
}

void stroke(canvas& c, float ax, float ay, float bx, float by, float width, float tone) {
    float r = width / 2;
    fill_shape(
        c, std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
        [&](float px, float py) { return distance_to_segment(px, py, ax, ay, bx, by) - r; },
        [tone](float, float) { return tone; }, 0, 0);
}

void outline(canvas& c, const std::vector<float>& xy, float width, float tone) {
    size_t n = xy.size() / 2;
    // j starts at the last point, so the first stroke closes the shape.
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        stroke(c, xy[2 * j], xy[2 * j + 1], xy[2 * i], xy[2 * i + 1], width, tone);
}

// Replaces tones by lines whose width follows the darkness. With angle 0, spacing 4, no wobble and
// darkness 0.5, across is 1, 0.5, 0, 0.5 on rows 0 to 3 and the ink 0, 0.5, 1, 0.5, which averages
// to the darkness asked for. Spacing must not be zero.
void engrave(canvas& c, float wobble, uint32_t seed) {
    std::vector<float> out(c.tone.size());
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            size_t i = static_cast<size_t>(y) * c.width + x;
            float dark = 1 - clamp01(c.tone[i]);
            float a = c.angle[i], s = c.spacing[i];
            float bend = wobble * value_noise(x * 0.05f, y * 0.05f, seed);
            // Distance across the lines, in units of the line spacing.
            float u = (x * std::sin(a) - y * std::cos(a)) / s + bend;
            float across = std::fabs(u - std::floor(u) - 0.5f) * 2; // 0 on a line, 1 between
            float ink = 1 - smoothstep(dark - 0.18f, dark + 0.18f, across);
            // Darker halves get a second set of lines, turned by 1.1 radians; their width grows
            // from nothing at 0.5, and the stronger ink of both sets wins.
            if (dark > 0.5f) {
                float v = (x * std::sin(a + 1.1f) - y * std::cos(a + 1.1f)) / s - bend;
                float across2 = std::fabs(v - std::floor(v) - 0.5f) * 2;
                float w = (dark - 0.5f) * 1.6f;
                ink = std::max(ink, 1 - smoothstep(w - 0.18f, w + 0.18f, across2));
            }
            // Fills the gaps between the lines in the deepest shadows, up to 0.96 ink at full
            // darkness.
            if (dark > 0.88f) ink = std::max(ink, (dark - 0.88f) * 8);
            // Without this, white areas would show faint lines, as the soft line edge still gives
            // half ink on a line's centre at darkness 0.
            if (dark < 0.04f) ink = 0;
            out[i] = 1 - clamp01(ink);
        }
    c.tone = std::move(out);
}

namespace {

void ramp_colour(ramp palette, float t, uint8_t* rgb) {
    // Dark, middle and light colours of the ramp; the middle one bends the curve warm.
    static const float sepia[3][3] = {{28, 16, 8}, {140, 96, 58}, {246, 232, 204}};
    static const float ink[3][3] = {{14, 13, 12}, {120, 116, 108}, {244, 238, 224}};
    const auto& k = palette == ramp::sepia ? sepia : ink;
    for (int ch = 0; ch < 3; ++ch) {
        // Both halves meet in the middle colour at t = 0.5. For sepia at t = 0.25, red is halfway
        // from 28 to 140, so 84.
        float v = t < 0.5f ? mix(k[0][ch], k[1][ch], t * 2) : mix(k[1][ch], k[2][ch], t * 2 - 1);
        rgb[ch] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    }
}

} // namespace

pcx_image to_pcx(const canvas& c, uint16_t bytes_per_line, ramp palette, float grain, uint32_t seed,
                 int levels) {
    pcx_image image{static_cast<uint16_t>(c.width),
                    bytes_per_line,
                    static_cast<uint16_t>(c.height),
                    std::vector<uint8_t>(static_cast<size_t>(bytes_per_line) * c.height),
                    {}};
    // Entries 0 to 6 only repeat the darkest colour; the pixels below use 7 to 255.
    for (int i = 0; i < 7; ++i) ramp_colour(palette, 0, image.palette + 3 * i);
    for (int i = 7; i < 256; ++i) ramp_colour(palette, (i - 7) / 248.0f, image.palette + 3 * i);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < bytes_per_line; ++x) {
            // A padding column repeats the last drawn one, noise included, so it extends the run
            // of equal pixels.
            int sx = std::min(x, c.width - 1);
            float strength = grain * c.grain[static_cast<size_t>(y) * c.width + sx];
            float t = clamp01(c.at(sx, y)) * (levels - 1) + strength * white_noise(sx, y, seed);
            int level = std::clamp(static_cast<int>(std::lround(t)), 0, levels - 1);
            // Spreads the levels evenly over the entries: five levels give 7, 69, 131, 193 and
            // 255. A single level would divide by zero, so it maps to 7.
            int index = 7 + (levels > 1 ? level * 248 / (levels - 1) : 0);
            image.pixels[static_cast<size_t>(y) * bytes_per_line + x] = static_cast<uint8_t>(index);
        }
    return image;
}

} // namespace art
