// A small 5 x 7 pixel font for the lettering the sample's frame picture paints.
#pragma once

// The glyph of a character as seven rows of five '#' or '.' marks, top row first; nullptr for
// characters the font lacks.
const char* const* pixel_font_glyph(char c);
