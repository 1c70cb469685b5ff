// Writing a picture as an indexed PNG with its 256-colour palette.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// pixels: width x height colour indices row by row; palette: 8-bit (red, green, blue).
bool write_indexed_png(const std::filesystem::path& path, uint16_t width, uint16_t height,
                       const uint8_t* pixels, const std::array<uint8_t, 768>& palette,
                       std::string* error, bool flat = false);

// A screen dump (640 x 480 indices, then 768 palette bytes of 6 bits) as an indexed PNG in the
// colours the display shows, 6-bit v as (v << 2) | (v >> 4).
bool screen_dump_to_png(const std::filesystem::path& dump, const std::filesystem::path& png,
                        std::string* error);
