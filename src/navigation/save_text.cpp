// Placeholder until saving is built.
#include "navigation/save_text.h"

void save_text(const uint8_t*, uint16_t) {}
