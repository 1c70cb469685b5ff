// A small grey-tone canvas and the drawing helpers of the sample pictures: soft shapes,
// deterministic noise, engraver's hatching and the quantising into a PCX image.
#pragma once
#include "sample/pcx_encoder.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace art {

constexpr float pi = 3.14159265f;

// Tone 0 is black, 1 the paper or the brightest highlight.
struct canvas {
    int width, height;
    std::vector<float> tone;
    std::vector<float> angle; // hatching direction (radians) for engravings
    std::vector<float> spacing;
    std::vector<float> grain; // strength of the film grain, 1 by default

    canvas(int w, int h, float t = 1.0f);
    float& at(int x, int y) { return tone[static_cast<size_t>(y) * width + x]; }
    float at(int x, int y) const { return tone[static_cast<size_t>(y) * width + x]; }
};

float clamp01(float v);
float smoothstep(float a, float b, float v);
float mix(float a, float b, float t);

// Deterministic noise: white in [-1,1] per pixel, smooth value noise in [-1,1], and a sum of
// octaves of it.
float white_noise(int x, int y, uint32_t seed);
float value_noise(float x, float y, uint32_t seed);
float fractal_noise(float x, float y, uint32_t seed, int octaves);

// Signed distances (negative inside).
float distance_to_segment(float px, float py, float ax, float ay, float bx, float by);
float ellipse_distance(float px, float py, float cx, float cy, float rx, float ry);
float polygon_distance(float px, float py, const std::vector<float>& xy);

// Coverage of a pixel by a shape of the given signed distance, antialiased over a pixel.
inline float coverage(float distance) {
    return clamp01(0.5f - distance);
}

// Softens the whole canvas a little, as an old lens does: a 3 x 3 blur mixed in by `amount`.
void soften(canvas& c, float amount);

// Blends `value` into the canvas by `amount` (0..1).
void blend(canvas& c, int x, int y, float value, float amount);

// Paints a filled polygon, ellipse or thick segment with a tone; hatch angle and spacing are
// recorded where the shape covers a pixel by more than half (spacing 0 keeps the old ones).
void fill_polygon(canvas& c, const std::vector<float>& xy, float tone, float angle = 0,
                  float spacing = 0);
void fill_ellipse(canvas& c, float cx, float cy, float rx, float ry, float tone, float angle = 0,
                  float spacing = 0);
// The same with a tone that varies over the shape.
using tone_fn = std::function<float(float x, float y)>;
void fill_polygon(canvas& c, const std::vector<float>& xy, const tone_fn& tone, float angle,
                  float spacing);
void fill_ellipse(canvas& c, float cx, float cy, float rx, float ry, const tone_fn& tone,
                  float angle, float spacing);
// The edges of a closed polygon as strokes.
void outline(canvas& c, const std::vector<float>& xy, float width, float tone = 0.05f);
void stroke(canvas& c, float ax, float ay, float bx, float by, float width, float tone);

// Turns the tone field into engraved lines along each pixel's hatch angle: line width grows
// with darkness and cross-hatching comes in for dark tones. `wobble` bends the lines like a
// hand-cut woodblock.
void engrave(canvas& c, float wobble, uint32_t seed);

// Palette ramps over entries 7..255, dark to light.
enum class ramp { sepia, ink };

// Quantises tones to indices 7..255 with grain of the given strength (in levels, scaled by the
// canvas's grain map), the extra
// right column (when bytes_per_line exceeds the pixel width) copying the last pixel.
pcx_image to_pcx(const canvas& c, uint16_t bytes_per_line, ramp palette, float grain, uint32_t seed,
                 int levels = 249);

} // namespace art
