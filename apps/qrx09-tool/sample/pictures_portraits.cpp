// Head-and-shoulders portraits in the manner of old studio photographs: a shaded head, hair and
// beard with strands, a dark coat over a white collar, on a studio or vignetted background.
#include "sample/pictures_canvas.h"
#include "sample/pictures_drawings.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// The style picks the hair mask in draw_hair; long_wavy and bun are also painted once before the
// neck and coat, so that hair shows behind the head.
enum class hair { side_part, bald, long_wavy, bun };
enum class beard { none, moustache, full, whiskers };
enum class backdrop { studio, oval, flat };

// Everything that sets one portrait apart. Nearly all drawing below is expressed in multiples of
// rx and ry around (cx, cy), so both radii must be above zero, and changing them rescales face,
// hair and clothes together. Tones run from dark near 0 to light near 1.
struct sitter {
    int width, height;
    // Handed to to_pcx as the row length. The sitters round their width up to an even number: 103
    // gives 104, while 138 stays 138.
    uint16_t bytes_per_line;
    float cx, cy, rx, ry; // the head, in pixels
    float turn;           // features shifted sideways, -0.3..0.3 of the head's half width
    float skin;           // tone of the lit skin
    hair hair_style;
    float hair_tone;
    beard beard_style;
    float beard_tone;
    bool glasses;
    float coat_tone;
    bool dress;
    backdrop back;
    float back_tone;
    // The noise calls add their own offsets to this, so that cloth, skin, hair and beard get
    // unlike patterns while a portrait stays repeatable.
    uint32_t seed;
    float grain;
    int levels;
};

// Head outline: an egg, narrower towards the chin.
float head_distance(const sitter& s, float x, float y) {
    // v is -1 at the crown, 0 at the middle and 1 at the chin.
    float v = (y - s.cy) / s.ry;
    // At the chin the half width is down to 0.78 of rx, at the crown only to 0.95. The floor of
    // 0.5 takes over from about v = 1.5; without it the radius would reach zero near v = 2.1 and
    // turn negative on rows further down.
    float narrowing = v > 0 ? std::max(0.5f, 1 - 0.22f * v * v) : 1 - 0.05f * v * v;
    return ellipse_distance(x, y, s.cx, s.cy, s.rx * narrowing, s.ry);
}

// Soft darkening blob, used for eye sockets, nostrils and shadows.
void shade(canvas& c, float cx, float cy, float rx, float ry, float amount) {
    // The box reaches two radii each way, where the weight has dropped to exp(-6), about 0.0025,
    // so its edge leaves no visible step. Clamping to the canvas lets a blob hang over the border.
    int x0 = std::max(0, static_cast<int>(cx - 2 * rx)),
        x1 = std::min(c.width - 1, static_cast<int>(cx + 2 * rx));
    int y0 = std::max(0, static_cast<int>(cy - 2 * ry)),
        y1 = std::min(c.height - 1, static_cast<int>(cy + 2 * ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            float w = std::exp(-(nx * nx + ny * ny) * 1.5f);
            // A positive amount scales the tone down. A negative one lightens it, by scaling up
            // and also adding, so that dark pixels brighten too: at the centre, -0.12 turns 0.5
            // into 0.56 + 0.12 = 0.68.
            c.at(x, y) = c.at(x, y) * (1 - amount * w) + (amount < 0 ? -amount * w : 0);
        }
}

void draw_background(canvas& c, const sitter& s) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float t = s.back_tone;
            if (s.back != backdrop::flat) {
                // A painted studio cloth: lighter behind the sitter's lit side, cloudy.
                float dx = (x - s.cx + s.rx * 0.6f) / c.width, dy = (y - s.cy) / c.height;
                // The glow peaks at +0.14 a little left of the head and sinks to -0.08 far from
                // it.
                t += 0.22f * std::exp(-(dx * dx + dy * dy) * 6) - 0.08f;
                t += 0.06f * fractal_noise(x * 0.04f, y * 0.04f, s.seed + 5, 4);
            }
            c.at(x, y) = t;
        }
}

// Where the shoulders' outline lies at a horizontal distance dx from the neck.
float shoulder_line(const sitter& s, float dx) {
    // The line starts just under the chin, which lies at cy + ry. It slopes gently out to 2.3 head
    // half widths, then drops steeply for the arms until 3.0. With cy 58 and ry 31 it runs from
    // about 92.7 down to 121.2; y grows downwards.
    float base = s.cy + s.ry * 1.12f;
    float ax = std::fabs(dx) / s.rx;
    return base + s.ry * (0.42f * smoothstep(0.3f, 2.3f, ax) + 0.5f * smoothstep(2.2f, 3.0f, ax));
}

// The neck is a plain upright band whose two ends are meant to be hidden: the top lies inside the
// head and the bottom below the shoulder line, so the coat and head must be painted after it.
void draw_neck(canvas& c, const sitter& s) {
    // The neck follows only 0.3 of the turn, less than the facial features do. draw_coat repeats
    // this formula, and the two must agree or the collar slides off the neck.
    float neck = s.cx + s.turn * s.rx * 0.3f;
    float w = s.rx * 0.44f;
    float top = s.cy + s.ry * 0.5f, bottom = s.cy + s.ry * 1.45f;
    for (int y = static_cast<int>(top); y < std::min<int>(c.height, static_cast<int>(bottom)); ++y)
        for (int x = static_cast<int>(neck - w - 2); x <= static_cast<int>(neck + w + 2); ++x) {
            if (x < 0 || x >= c.width) continue;
            // Signed distance to the band's nearer edge, negative inside, as coverage expects.
            float d = std::fabs(x + 0.5f - neck) - w;
            float cover = coverage(d);
            if (cover <= 0) continue;
            float side = (x - neck) / w;
            // Runs from 0.95 of the skin tone at the left edge to 0.45 at the right, in keeping
            // with the light on the head.
            float t = s.skin * (0.7f - 0.25f * side);
            blend(c, x, y, t, cover);
        }
    // The chin's shadow on the neck.
    shade(c, neck + s.rx * 0.1f, s.cy + s.ry * 1.02f, s.rx * 0.5f, s.ry * 0.12f, 0.4f);
}

// Fills everything under shoulder_line with cloth, then lays the collar details over it from back
// to front. The later shapes hide the joins of the earlier ones, so their order matters.
void draw_coat(canvas& c, const sitter& s) {
    float neck = s.cx + s.turn * s.rx * 0.3f;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float dx = x + 0.5f - neck;
            // Gives the outline a soft edge one pixel high: a pixel centre right on the line gets
            // 0.5, and one half a pixel below it gets full cover.
            float cover = clamp01(y + 0.5f - shoulder_line(s, dx) + 0.5f);
            if (cover <= 0) continue;
            float nx = dx / (s.rx * 2.6f);
            // The noise changes four times slower down the picture than across it, which stretches
            // it into upright folds.
            float fold = fractal_noise(x * 0.12f, y * 0.03f, s.seed, 3);
            // The light adds its full 0.12 from nx = -0.6 leftwards and fades to nothing at nx =
            // 0.4.
            float lit = 0.12f * clamp01(0.4f - nx) + 0.05f * fold;
            blend(c, x, y, s.coat_tone + lit, cover);
        }
    float base = shoulder_line(s, 0);
    // The tip of the shirt's V stays within two pixels of the lower border, however low the sitter
    // is placed.
    float v_bottom = std::min<float>(c.height + 2, base + s.ry * 1.1f);
    float open = s.rx * 0.55f;
    if (s.dress) {
        // A high dark dress with a small white collar and a brooch.
        fill_polygon(c,
                     {neck - s.rx * 0.5f, base - s.ry * 0.1f, neck + s.rx * 0.5f,
                      base - s.ry * 0.1f, neck + s.rx * 0.62f, base + s.ry * 0.1f, neck,
                      base + s.ry * 0.18f, neck - s.rx * 0.62f, base + s.ry * 0.1f},
                     0.92f);
        fill_ellipse(c, neck, base + s.ry * 0.26f, s.rx * 0.1f, s.ry * 0.08f, 0.75f);
        // A smaller, brighter ellipse set slightly up and left makes the brooch glint, so it has
        // to follow the larger one.
        fill_ellipse(c, neck - 0.5f, base + s.ry * 0.25f, s.rx * 0.04f, s.ry * 0.03f, 0.98f);
        // Buttons down the bodice.
        for (int i = 1; i < 5; ++i)
            fill_ellipse(c, neck, base + s.ry * (0.3f + 0.22f * i), 1, 1, 0.5f);
        // The dress is closed to the neck, so the shirt, lapels and cravat below are left out.
        return;
    }
    // The shirt front in a V under the collar, the lapels' edges and a cravat.
    fill_polygon(c, {neck - open, base - 3, neck + open, base - 3, neck, v_bottom}, 0.88f);
    // The lapel edge on the lit side is lighter than the coat, the other one slightly darker. Both
    // run along the sides of the shirt's V and cover its border.
    stroke(c, neck - open, base - 2, neck, v_bottom, 1.3f, s.coat_tone + 0.25f);
    stroke(c, neck + open, base - 2, neck, v_bottom, 1.0f, s.coat_tone - 0.05f);
    // The left collar wing is nearly white and the right one, further down, 0.78, again because
    // the light comes from the left.
    fill_polygon(c,
                 {neck - s.rx * 0.46f, base - s.ry * 0.22f, neck - 1, base + s.ry * 0.1f,
                  neck - open * 0.95f, base + s.ry * 0.12f},
                 0.97f);
    fill_polygon(c,
                 {neck + s.rx * 0.46f, base - s.ry * 0.22f, neck + 1, base + s.ry * 0.1f,
                  neck + open * 0.95f, base + s.ry * 0.12f},
                 0.78f);
    // Both cravat wings come to a point at this height, and the knot drawn last covers the place
    // where they meet.
    float ky = base + s.ry * 0.16f;
    fill_polygon(
        c,
        {neck - s.rx * 0.42f, ky - s.ry * 0.11f, neck, ky, neck - s.rx * 0.42f, ky + s.ry * 0.13f},
        0.12f);
    fill_polygon(
        c,
        {neck + s.rx * 0.42f, ky - s.ry * 0.11f, neck, ky, neck + s.rx * 0.42f, ky + s.ry * 0.13f},
        0.07f);
    fill_ellipse(c, neck, ky, s.rx * 0.1f, s.ry * 0.07f, 0.2f);
}

void draw_ears(canvas& c, const sitter& s) {
    float ey = s.cy + s.ry * 0.02f;
    for (int side : {-1, 1}) {
        // Since side * side is 1, the turn moves both ears the same way, by -0.12 * turn * rx,
        // against the features. This is what makes the head seem to rotate. The inner part of each
        // ear is covered later by draw_head.
        float ex = s.cx + side * s.rx * (0.98f - 0.12f * side * s.turn);
        float tone = s.skin * (side < 0 ? 0.85f : 0.6f);
        fill_ellipse(c, ex, ey, s.rx * 0.14f, s.ry * 0.2f, tone);
        shade(c, ex, ey, s.rx * 0.05f, s.ry * 0.1f, 0.3f);
    }
}

// Shades the skin as a rounded solid first, then sets the features on it. Each feature is placed
// relative to the head, and those that stand out further from the face shift more with the turn:
// the eyes by 0.9 of u, the mouth by 1.1 and the nose by 1.3.
void draw_head(canvas& c, const sitter& s) {
    // Lit from the upper left, as under a studio's skylight.
    const float lx = -0.55f, ly = -0.3f, lz = 0.78f;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float d = head_distance(s, x + 0.5f, y + 0.5f);
            float cover = coverage(d);
            if (cover <= 0) continue;
            float nx = std::clamp((x + 0.5f - s.cx) / s.rx, -1.0f, 1.0f);
            float ny = std::clamp((y + 0.5f - s.cy) / s.ry, -1.0f, 1.0f);
            // Treats the head as a half sphere to get the missing depth of the surface normal. The
            // max keeps the root's argument from going negative at edge pixels just outside the
            // unit circle.
            float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
            float light = std::max(0.0f, nx * lx + ny * ly + nz * lz);
            // The light vector has a length of about 1, so light stays within 0 to 1 and the tone
            // within 0.45 to 1.05 of the skin. For skin 0.78 that is about 0.35 to 0.82.
            float t = s.skin * (0.45f + 0.6f * light);
            t += 0.025f * fractal_noise(x * 0.3f, y * 0.3f, s.seed + 9, 2);
            blend(c, x, y, t, cover);
        }
    float u = s.turn * s.rx;
    float eye_y = s.cy - s.ry * 0.04f;
    float eye_dx = s.rx * 0.4f;
    // Brow ridge shadow and sockets.
    for (int side : {-1, 1}) {
        // The turn term has the same sign for both eyes and takes 0.1 of u back. draw_glasses uses
        // the same expression, so a change here must be made there too, or the lenses miss the
        // eyes.
        float ex = s.cx + u + side * eye_dx * (1 - 0.25f * side * s.turn);
        // The socket away from the light is the deeper one. It is shaded before the eye is drawn,
        // so the white and iris keep their own tones.
        shade(c, ex, eye_y, s.rx * 0.24f, s.ry * 0.11f, side < 0 ? 0.3f : 0.4f);
        // The eye: white, iris and a catch light.
        fill_ellipse(c, ex, eye_y, s.rx * 0.15f, s.ry * 0.045f, s.skin * 0.95f);
        // The iris moves a little further in the direction of the turn, so the sitter looks where
        // the head points.
        fill_ellipse(c, ex + u * 0.15f, eye_y, s.rx * 0.07f, s.ry * 0.05f, 0.1f);
        blend(c, static_cast<int>(ex + u * 0.15f - 1), static_cast<int>(eye_y - 1), 0.9f, 0.7f);
        // Upper lid line and brow.
        stroke(c, ex - s.rx * 0.16f, eye_y - s.ry * 0.03f, ex + s.rx * 0.16f, eye_y - s.ry * 0.045f,
               1.0f, 0.2f);
        float by = eye_y - s.ry * 0.16f;
        // With these offsets the left brow comes out level and the right one rises outwards by
        // 0.04 of ry. The cap of 0.5 keeps brows visible on white-haired sitters: hair of 0.74
        // would otherwise give 0.84, lighter than the skin.
        stroke(c, ex - s.rx * 0.2f, by + side * s.ry * 0.01f, ex + s.rx * 0.2f,
               by - side * s.ry * 0.01f - s.ry * 0.02f, s.ry * 0.05f,
               std::min(s.hair_tone + 0.1f, 0.5f));
    }
    // Nose: shadow along its right side, lit ridge, nostrils and the shadow under it.
    float nx = s.cx + u * 1.3f;
    float tip = s.cy + s.ry * 0.36f;
    stroke(c, nx + s.rx * 0.08f, eye_y + s.ry * 0.08f, nx + s.rx * 0.13f, tip, s.rx * 0.06f,
           s.skin * 0.68f);
    // The negative amount lightens, making the ridge catch the light beside the shadow stroke just
    // drawn.
    shade(c, nx - s.rx * 0.02f, (eye_y + tip) / 2, s.rx * 0.05f, s.ry * 0.14f, -0.12f);
    shade(c, nx - s.rx * 0.09f, tip + s.ry * 0.02f, s.rx * 0.05f, s.ry * 0.025f, 0.5f);
    shade(c, nx + s.rx * 0.11f, tip + s.ry * 0.02f, s.rx * 0.05f, s.ry * 0.025f, 0.55f);
    shade(c, nx + s.rx * 0.05f, tip + s.ry * 0.09f, s.rx * 0.22f, s.ry * 0.04f, 0.2f);
    // Mouth and lower lip.
    float my = s.cy + s.ry * 0.56f;
    float mx = s.cx + u * 1.1f;
    stroke(c, mx - s.rx * 0.24f, my + s.ry * 0.01f, mx + s.rx * 0.24f, my, 1.2f, 0.22f);
    shade(c, mx, my + s.ry * 0.1f, s.rx * 0.16f, s.ry * 0.03f, 0.25f);
    // Another lightening blob, between the mouth line and the shadow below, which gives the lower
    // lip its fullness.
    shade(c, mx - s.rx * 0.05f, my + s.ry * 0.06f, s.rx * 0.14f, s.ry * 0.02f, -0.15f);
    // Cheek shadow on the far side.
    shade(c, s.cx + s.rx * 0.7f, s.cy + s.ry * 0.3f, s.rx * 0.3f, s.ry * 0.3f, 0.15f);
}

// Strands: streaky noise along a direction, darker in the furrows.
float strands(float x, float y, float along_x, float along_y, uint32_t seed) {
    // Turns the point into coordinates across and along the strands; for the direction (0, 1) they
    // are simply x and y. The noise varies 7.5 times faster across than along, hence the streaks.
    // A direction that isn't of length 1 also changes their scale.
    float a = x * along_y - y * along_x; // across the strands
    float b = x * along_x + y * along_y;
    return fractal_noise(a * 0.9f, b * 0.12f, seed, 3);
}

// For each pixel the style yields a mask (inside) and a combing direction; tone and highlight are
// then worked out alike for all styles. u and v are head units, with the crown at v = -1 and the
// sides at u = -1 and 1.
void draw_hair(canvas& c, const sitter& s) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float u = (px - s.cx) / s.rx, v = (py - s.cy) / s.ry;
            float inside = 0;
            float dir_x = 0, dir_y = 1;
            switch (s.hair_style) {
            case hair::side_part: {
                float cap = coverage(ellipse_distance(
                    px, py, s.cx + s.rx * 0.02f, s.cy - s.ry * 0.08f, s.rx * 1.08f, s.ry * 1.04f));
                // The hairline as a height v: -0.56 above the middle of the forehead, sinking to
                // about -0.14 at the right temple. Hair lies above it, which is why the steps
                // below are given their edges in falling order.
                float line =
                    -0.56f + 0.32f * u * u + 0.1f * smoothstep(0.2f, 0.6f, std::fabs(u + 0.1f));
                // The second step ends the hair around ear level, though the cap ellipse reaches
                // further down.
                inside =
                    cap * smoothstep(line + 0.06f, line - 0.04f, v) * smoothstep(0.25f, 0.05f, v);
                // The strands change direction near the parting, which is painted around u = -0.38
                // below.
                dir_x = u > -0.35f ? 1.0f : -0.6f;
                dir_y = 0.35f;
                break;
            }
            case hair::bald: {
                float cap =
                    coverage(ellipse_distance(px, py, s.cx, s.cy, s.rx * 1.07f, s.ry * 1.02f));
                // Leaves only a fringe at each side, beyond 0.7 of the half width and between v =
                // -0.7 and 0.45; the top stays bare skin.
                float sides = smoothstep(0.7f, 0.95f, std::fabs(u)) * smoothstep(-0.7f, -0.35f, v) *
                              smoothstep(0.45f, 0.15f, v);
                // Noise thins the fringe unevenly, so it doesn't end as a solid patch.
                float wisps = 0.5f + 0.5f * fractal_noise(px * 0.3f, py * 0.3f, s.seed + 4, 2);
                inside = cap * sides * clamp01(wisps * 1.4f);
                dir_x = 0.2f;
                dir_y = 1;
                break;
            }
            case hair::long_wavy: {
                float cap = coverage(
                    ellipse_distance(px, py, s.cx, s.cy + s.ry * 0.1f, s.rx * 1.25f, s.ry * 1.12f));
                float line = -0.5f + 0.35f * u * u;
                // Locks beside the face, kept outside 0.78 of the half width so the cheeks stay
                // free, and fading out between v = 0.6 and 0.9.
                float face = smoothstep(0.78f, 0.9f, std::fabs(u)) * smoothstep(0.9f, 0.6f, v);
                inside = cap * std::max(smoothstep(line + 0.06f, line - 0.04f, v), face);
                dir_x = u * 0.8f;
                dir_y = 1;
                break;
            }
            case hair::bun: {
                float cap = coverage(
                    ellipse_distance(px, py, s.cx, s.cy - s.ry * 0.05f, s.rx * 1.1f, s.ry * 1.05f));
                // The knot sits above the crown, mostly outside the cap, so it is joined with max
                // below and is not cut by the hairline.
                float knot = coverage(
                    ellipse_distance(px, py, s.cx, s.cy - s.ry * 1.08f, s.rx * 0.5f, s.ry * 0.28f));
                float line = -0.52f + 0.6f * u * u;
                inside = std::max(cap * smoothstep(line + 0.05f, line - 0.05f, v) *
                                      smoothstep(0.2f, 0.0f, v),
                                  knot);
                dir_x = u < 0 ? -1.0f : 1.0f;
                dir_y = 0.25f;
                break;
            }
            }
            if (inside <= 0) continue;
            // dir_y is nonzero in every style, so the length can't be zero.
            float len = std::sqrt(dir_x * dir_x + dir_y * dir_y);
            float streak = strands(px, py, dir_x / len, dir_y / len, s.seed + 31);
            // A sheen centred up and left of the middle, on the side the head is lit from.
            float lit = 0.3f * std::exp(-((u + 0.3f) * (u + 0.3f) + (v + 0.75f) * (v + 0.75f)) * 5);
            float t = s.hair_tone + 0.22f * streak + lit;
            // The parting: a narrow band above the hairline where the scalp shows through.
            if (s.hair_style == hair::side_part && std::fabs(u + 0.38f) < 0.05f && v < -0.55f)
                t = mix(t, s.skin * 0.8f, 0.6f);
            blend(c, x, y, t, inside);
        }
}

// Builds each style from masks in head units. The moustache belongs to all three bearded styles;
// full and whiskers add their own areas to it with max, so overlaps don't double up.
void draw_beard(canvas& c, const sitter& s) {
    if (s.beard_style == beard::none) return;
    // The same shift as the mouth in draw_head, so that moustache and lips stay aligned when the
    // head turns.
    float mx = s.cx + s.turn * s.rx * 1.1f;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float u = (px - mx) / s.rx, v = (py - s.cy) / s.ry;
            float inside = 0;
            // The moustache: two drooping wings from the nose, thinning outwards.
            float au = std::fabs(u);
            // The middle line droops with the square of the distance: v is 0.47 under the nose and
            // 0.55 at au = 0.5.
            float centre = 0.47f + 0.16f * au * au * 2;
            // Half the thickness, from 0.085 at the centre to 0.01 at au = 0.7.
            float half = 0.075f * clamp01(1 - au / 0.7f) + 0.01f;
            // The second factor leaves a gap under the nose that parts the wings, and the third
            // ends them between 0.6 and 0.72.
            float moustache = smoothstep(half + 0.03f, half - 0.02f, std::fabs(v - centre)) *
                              smoothstep(0.0f, 0.06f, au) * smoothstep(0.72f, 0.6f, au);
            if (s.beard_style == beard::moustache) inside = moustache;
            if (s.beard_style == beard::full) {
                // Reaches from v = 0.1 to 1.6, well below the chin, so the beard hangs over the
                // collar. That needs the coat to be painted already.
                float body = coverage(
                    ellipse_distance(px, py, mx, s.cy + s.ry * 0.85f, s.rx * 0.98f, s.ry * 0.75f));
                float ragged = 0.08f * fractal_noise(px * 0.4f, py * 0.2f, s.seed + 8, 2);
                float cheeks =
                    smoothstep(0.12f, 0.42f, v + ragged) * smoothstep(1.05f, 0.9f, std::fabs(u));
                // Is 1 around the mouth and 0 outside it; there the beard is thinned to a fifth so
                // the lips show through.
                float lips = 1 - smoothstep(0.1f, 0.16f, std::hypot(u * 0.6f, v - 0.58f));
                inside = std::max(moustache, body * cheeks * (1 - lips * 0.8f));
            }
            if (s.beard_style == beard::whiskers) {
                // Mutton chops: down the cheeks, widening towards the jaw, inside the face.
                float inner = 0.78f - 0.3f * smoothstep(0.1f, 0.75f, v);
                float ragged = 0.06f * fractal_noise(px * 0.5f, py * 0.3f, s.seed + 6, 2);
                float side = smoothstep(inner - 0.06f, inner + 0.04f, std::fabs(u) + ragged) *
                             smoothstep(-0.2f, 0.0f, v) * smoothstep(0.85f, 0.65f, v);
                // Allows one pixel beyond the head outline, so no rim of skin is left along the
                // cheek.
                float within = coverage(head_distance(s, px, py) - 1.0f);
                inside = std::max(moustache, side * within);
            }
            if (inside <= 0) continue;
            // The sideways part grows with u, so the strands fan out towards the bottom.
            float streak = strands(px, py, u * 0.3f, 1, s.seed + 77);
            // Darker towards the right and, past the chin at v = 1, further down.
            float t = s.beard_tone + 0.35f * streak - 0.12f * u - 0.08f * std::max(0.0f, v - 1);
            blend(c, x, y, t, inside);
        }
}

void draw_glasses(canvas& c, const sitter& s) {
    float u = s.turn * s.rx;
    float eye_y = s.cy - s.ry * 0.04f;
    for (int side : {-1, 1}) {
        float ex = s.cx + u + side * s.rx * 0.4f * (1 - 0.25f * side * s.turn);
        float r = s.rx * 0.21f;
        for (int y = static_cast<int>(eye_y - r - 2); y <= static_cast<int>(eye_y + r + 2); ++y)
            for (int x = static_cast<int>(ex - r - 2); x <= static_cast<int>(ex + r + 2); ++x) {
                // The absolute distance to the lens outline turns a filled ellipse into a ring;
                // taking off 0.45 below makes the wire about one pixel thick.
                float d = std::fabs(ellipse_distance(x + 0.5f, y + 0.5f, ex, eye_y, r, r * 0.8f));
                blend(c, x, y, 0.15f, coverage(d - 0.45f));
            }
    }
    // The bridge spans the gap between the lenses: centres at 0.4 of rx less a radius of 0.21
    // leave 0.19 on each side.
    stroke(c, s.cx + u - s.rx * 0.19f, eye_y - 1, s.cx + u + s.rx * 0.19f, eye_y - 1, 1.0f, 0.15f);
}

// Oval mount of a carte de visite: the picture fades into pale card towards the corners.
void draw_vignette(canvas& c, const sitter& s) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            float nx = (x + 0.5f - c.width / 2.0f) / (c.width * 0.5f);
            float ny = (y + 0.5f - c.height * 0.47f) / (c.height * 0.52f);
            // Radius in units of the oval, which is centred slightly above the middle of the
            // picture. The noise keeps its edge from being perfectly smooth.
            float r = std::sqrt(nx * nx + ny * ny) +
                      0.06f * value_noise(x * 0.15f, y * 0.15f, s.seed + 3);
            if (s.back == backdrop::oval) {
                float fade = smoothstep(0.82f, 1.0f, r);
                c.at(x, y) = mix(c.at(x, y), 0.9f, fade);
                // Grain fades out together with the picture, so the bare card has none.
                c.grain[static_cast<size_t>(y) * c.width + x] = 1 - fade;
            } else if (s.back == backdrop::studio) {
                // Studio pictures only darken towards the corners, by 35 per cent at most. A flat
                // backdrop matches neither branch and stays as it is.
                c.at(x, y) *= 1 - 0.35f * smoothstep(0.7f, 1.3f, r);
            }
        }
}

// Age: faint foxing spots and a scratch or two.
void draw_wear(canvas& c, const sitter& s) {
    for (int i = 0; i < 6; ++i) {
        // The second argument separates the draws for position and size, so a spot's x, y and
        // radius are unrelated.
        float x = (white_noise(i, 1, s.seed + 101) * 0.5f + 0.5f) * c.width;
        float y = (white_noise(i, 2, s.seed + 101) * 0.5f + 0.5f) * c.height;
        float r = 1.0f + 1.5f * (white_noise(i, 3, s.seed + 101) * 0.5f + 0.5f);
        // Odd spots darken and even ones lighten.
        shade(c, x, y, r, r, i % 2 ? 0.12f : -0.12f);
    }
    float x0 = (white_noise(9, 9, s.seed) * 0.4f + 0.5f) * c.width;
    for (int y = 0; y < c.height * 0.45f; ++y) {
        // The scratch drifts right by 9 per cent of the width over its length, with a slight
        // wobble.
        float x = x0 + c.width * 0.2f * y / c.height + 1.5f * value_noise(0, y * 0.1f, s.seed);
        blend(c, static_cast<int>(x), y, 0.95f, 0.2f);
    }
}

// Paints from back to front, each layer relying on the later ones to hide its loose ends, and then
// treats the finished picture as a photograph.
pcx_image draw(const sitter& s) {
    canvas c(s.width, s.height);
    draw_background(c, s);
    if (s.hair_style == hair::long_wavy || s.hair_style == hair::bun) {
        // Hair behind the head falls on the shoulders.
        draw_hair(c, s);
    }
    draw_neck(c, s);
    draw_coat(c, s);
    draw_ears(c, s);
    draw_head(c, s);
    draw_beard(c, s);
    // Has to follow the head, or the skin would cover the hairline. For the two styles painted
    // earlier it repeats the same strands, since the seeds are the same.
    draw_hair(c, s);
    if (s.glasses) draw_glasses(c, s);
    draw_vignette(c, s);
    // Softening comes before the wear, so that spots and scratch stay sharp on top of the blurred
    // photograph.
    soften(c, s.back == backdrop::flat ? 0.3f : 0.6f);
    if (s.back != backdrop::flat) draw_wear(c, s);
    return to_pcx(c, s.bytes_per_line, ramp::sepia, s.grain, s.seed, s.levels);
}

} // namespace

// The sitters; the fields go in the order of `sitter`.
// clang-format off
pcx_image schoolmaster_portrait() {
    return draw({.width = 103, .height = 144, .bytes_per_line = 104, .cx = 51, .cy = 58,
                 .rx = 24, .ry = 31, .turn = -0.12f, .skin = 0.78f,
                 .hair_style = hair::side_part, .hair_tone = 0.16f,
                 .beard_style = beard::moustache, .beard_tone = 0.14f, .glasses = false,
                 .coat_tone = 0.14f, .dress = false, .back = backdrop::oval, .back_tone = 0.55f,
                 .seed = 11, .grain = 6.0f, .levels = 249});
}

// Hair and beard are nearly as light as the skin; the brows get the 0.5 cap in draw_head.
pcx_image old_professor_portrait() {
    return draw({.width = 103, .height = 144, .bytes_per_line = 104, .cx = 52, .cy = 56,
                 .rx = 23, .ry = 30, .turn = 0.1f, .skin = 0.74f, .hair_style = hair::bald,
                 .hair_tone = 0.74f, .beard_style = beard::full, .beard_tone = 0.72f,
                 .glasses = false, .coat_tone = 0.12f, .dress = false, .back = backdrop::studio,
                 .back_tone = 0.38f, .seed = 22, .grain = 4.6f, .levels = 249});
}

// beard_tone has no effect here, because draw_beard returns at once for beard::none.
pcx_image student_portrait() {
    return draw({.width = 103, .height = 128, .bytes_per_line = 104, .cx = 52, .cy = 52,
                 .rx = 22, .ry = 28, .turn = -0.18f, .skin = 0.8f, .hair_style = hair::long_wavy,
                 .hair_tone = 0.2f, .beard_style = beard::none, .beard_tone = 0.2f,
                 .glasses = false, .coat_tone = 0.16f, .dress = false, .back = backdrop::oval,
                 .back_tone = 0.5f, .seed = 33, .grain = 3.6f, .levels = 249});
}

// Flat areas and few tones, like a print from a coarse plate, so it packs tightly.
pcx_image teacher_woman_portrait() {
    return draw({.width = 115, .height = 144, .bytes_per_line = 116, .cx = 57, .cy = 60,
                 .rx = 23, .ry = 29, .turn = 0.08f, .skin = 0.82f, .hair_style = hair::bun,
                 .hair_tone = 0.22f, .beard_style = beard::none, .beard_tone = 0.2f,
                 .glasses = false, .coat_tone = 0.1f, .dress = true, .back = backdrop::flat,
                 .back_tone = 0.62f, .seed = 44, .grain = 0.0f, .levels = 14});
}

// The only sitter with glasses; whiskers bring a moustache with them.
pcx_image principal_portrait() {
    return draw({.width = 138, .height = 176, .bytes_per_line = 138, .cx = 68, .cy = 70,
                 .rx = 30, .ry = 38, .turn = -0.08f, .skin = 0.76f, .hair_style = hair::bald,
                 .hair_tone = 0.6f, .beard_style = beard::whiskers, .beard_tone = 0.55f,
                 .glasses = true, .coat_tone = 0.12f, .dress = false, .back = backdrop::studio,
                 .back_tone = 0.42f, .seed = 66, .grain = 6.0f, .levels = 249});
}
// clang-format on

} // namespace art
