// The bytes that stand in front of the texts where the original had its program.
#pragma once
#include <cstdint>
#include <vector>

// Exactly text_area_base bytes: a short note on what the file is, then padding.
std::vector<uint8_t> sample_program_image();
