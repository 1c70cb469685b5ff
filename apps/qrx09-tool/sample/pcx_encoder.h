// Writing 8-bit, one-plane, run-length-encoded PCX files of version 5 of an exact size.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct pcx_image {
    uint16_t pixel_width;    // the picture's own width (xmax - xmin + 1)
    uint16_t bytes_per_line; // pixel_width, or one more for a padded row
    uint16_t height;
    std::vector<uint8_t> pixels; // bytes_per_line x height indices, row by row
    uint8_t palette[768];        // 8-bit red, green, blue of entries 0..255
};

// Encodes the image as a complete PCX file (128-byte header, pixel data, 0x0C and the palette)
// of exactly `size` bytes, leaving out the last `short_pixels` pixels of the data. Returns false
// with a reason when no encoding of the pixels has that size.
bool encode_pcx_exact(const pcx_image& image, uint32_t size, uint32_t short_pixels,
                      std::vector<uint8_t>* file, std::string* error);
