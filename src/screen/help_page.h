#pragma once
#include <cstdint>

constexpr int help_text_size = 1628;
extern const uint8_t help_text[help_text_size];

// Draws the key help into the work area and waits for one input, which only ends the page.
void show_help();
