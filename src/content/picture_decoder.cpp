// Placeholder until the picture decoder is built.
#include "content/picture_decoder.h"

void show_picture(const char*, uint32_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                  int16_t) {}
