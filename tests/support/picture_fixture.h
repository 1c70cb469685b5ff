// Small PCX files for the picture decoder's tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A 256-colour PCX file: header, `data` as the encoded rows, the 0x0C marker and `palette`
// (768 bytes; entry i is (i, 255 - i, 4 * i) when left empty).
inline std::string pcx_file(uint16_t bytes_per_line, uint16_t height,
                            const std::vector<uint8_t>& data, std::string palette = {}) {
    std::string file(128, '\0');
    auto word = [&](int at, uint16_t v) {
        file[at] = static_cast<char>(v & 0xFF);
        file[at + 1] = static_cast<char>(v >> 8);
    };
    file[0] = 10, file[1] = 5, file[2] = 1, file[3] = 8, file[65] = 1;
    word(8, static_cast<uint16_t>(bytes_per_line - 1)); // xmax
    word(10, static_cast<uint16_t>(height - 1));        // ymax (ymin is 0)
    word(66, bytes_per_line);
    file.append(data.begin(), data.end());
    file += '\x0C';
    if (palette.empty())
        for (int i = 0; i < 256; ++i) {
            palette += static_cast<char>(i);
            palette += static_cast<char>(255 - i);
            palette += static_cast<char>(4 * i);
        }
    return file + palette;
}

// A PCX file padded to `size` bytes in front of its palette, as a table entry of that size.
inline std::string pcx_padded(const std::string& pcx, size_t size) {
    std::string padded = pcx.substr(0, pcx.size() - 768);
    padded.resize(size - 768, '\xC0'); // runs of 0: read as codes, they draw nothing
    return padded + pcx.substr(pcx.size() - 768);
}
