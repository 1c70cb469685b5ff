// Placeholder until the text renderer is built.
#include "screen/text_renderer.h"

void draw_glyph(int16_t, int16_t, int16_t, int16_t, int16_t) {}
int16_t draw_text(const char* text, int16_t, int16_t, int16_t, int16_t, int16_t) {
    int16_t n = 0;
    while (text[n]) ++n;
    return n;
}
