// A plain PCX decoder for the tests: 8 bits, one plane, runs never split across rows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct decoded_pcx {
    uint16_t pixel_width = 0, bytes_per_line = 0, height = 0;
    std::vector<uint8_t> pixels; // as many as the data holds, up to bytes_per_line x height
    size_t data_end = 0;         // offset just behind the last code read
    bool run_across_row = false; // a run went past the end of a row
};

inline uint16_t pcx_word(const std::vector<uint8_t>& f, size_t at) {
    return static_cast<uint16_t>(f[at] | (f[at + 1] << 8));
}

// Decodes codes from byte 128 until `pixel_count` pixels are out or the bytes end at `limit`.
inline decoded_pcx decode_test_pcx(const std::vector<uint8_t>& f, size_t pixel_count,
                                   size_t limit) {
    decoded_pcx d;
    d.pixel_width = static_cast<uint16_t>(pcx_word(f, 8) - pcx_word(f, 4) + 1);
    d.height = static_cast<uint16_t>(pcx_word(f, 10) - pcx_word(f, 6) + 1);
    d.bytes_per_line = pcx_word(f, 66);
    size_t at = 128;
    while (d.pixels.size() < pixel_count && at < limit) {
        uint8_t b = f[at++];
        if (b < 192) {
            d.pixels.push_back(b);
            continue;
        }
        if (at >= limit) break;
        uint8_t v = f[at++];
        size_t column = d.pixels.size() % d.bytes_per_line;
        if (column + (b & 63) > d.bytes_per_line) d.run_across_row = true;
        d.pixels.insert(d.pixels.end(), b & 63, v);
    }
    d.data_end = at;
    return d;
}
