// Paths for std::filesystem from the program's UTF-8 strings. A std::string given to
// std::filesystem::path is read in the system's narrow encoding, which on some systems is not
// UTF-8 (Windows' C runtime); a UTF-8 one is read as UTF-8 everywhere. path::string() gives
// UTF-8 back.
#pragma once
#include <filesystem>
#include <string_view>

inline std::filesystem::path utf8_path(std::string_view utf8) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}
