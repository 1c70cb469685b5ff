#pragma once
#include <cstdint>

// Shows a text page by page until the reader leaves it. Stores a zero byte at text[length],
// so the buffer must hold length + 1 bytes.
void view_article(uint8_t* text, uint16_t length, int16_t left, int16_t top);
