#pragma once
#include <array>
#include <cstdint>

constexpr int help_text_size = 1628;
extern const std::array<uint8_t, help_text_size> help_text;

// Draws the key help into the work area and waits for one input, which only ends the page.
void show_help();
