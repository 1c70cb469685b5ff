// Writing a picture as an indexed PNG with its 256-colour palette.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

bool write_indexed_png(const std::filesystem::path& path, uint16_t width, uint16_t height,
                       const std::vector<uint8_t>& pixels, const std::array<uint8_t, 768>& palette,
                       std::string* error);
