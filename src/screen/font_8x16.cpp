// Placeholder until the font is converted.
#include "screen/font_8x16.h"

const uint8_t font_8x16[4096] = {};
