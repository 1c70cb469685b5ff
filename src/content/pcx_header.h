// The layout of the pictures: 256-colour PCX files of one 8-bit plane, a 128-byte header,
// run-length-coded rows, then the marker byte 0x0C and the 768-byte palette at the very end.
// Everything that reads or writes such a file takes the layout from here.
#pragma once
#include <cstdint>

constexpr uint32_t pcx_header_size = 128;
constexpr uint32_t pcx_palette_size = 768; // 256 entries of red, green, blue, 8 bits each
constexpr uint8_t pcx_palette_marker = 0x0C;
constexpr uint32_t pcx_tail_size = 1 + pcx_palette_size; // the marker and the palette

// A code byte with both top bits set is a run: its low six bits count the pixels, and the next
// byte is their value. Any other byte is one pixel of its own value.
constexpr uint8_t pcx_run_flag = 0xC0;
constexpr uint8_t pcx_max_run = 63;
constexpr bool pcx_is_run(uint8_t code) {
    return code >= pcx_run_flag;
}
constexpr uint8_t pcx_run_length(uint8_t code) {
    return code & pcx_max_run;
}
constexpr uint8_t pcx_run_code(uint8_t count) { // count 1..63
    return static_cast<uint8_t>(pcx_run_flag | count);
}

// What the fixed fields of such a file hold.
constexpr uint8_t pcx_manufacturer = 10; // ZSoft
constexpr uint8_t pcx_version = 5;       // 256 colours, the palette at the end
constexpr uint8_t pcx_run_length_encoding = 1;
constexpr uint8_t pcx_bits_per_pixel = 8;
constexpr uint8_t pcx_planes = 1;

// The header's fields, set to what the pictures hold. Words are 16-bit little-endian.
struct pcx_header {
    uint8_t manufacturer = pcx_manufacturer;
    uint8_t version = pcx_version;
    uint8_t encoding = pcx_run_length_encoding;
    uint8_t bits_per_pixel = pcx_bits_per_pixel;
    uint16_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    uint16_t horizontal_dpi = 0, vertical_dpi = 0;
    uint8_t colour_map[48] = {}; // the 16-colour palette, unused with 256 colours
    uint8_t planes = pcx_planes;
    uint16_t bytes_per_line = 0; // the drawn width: a padded row's extra byte is drawn too
    uint16_t palette_type = 0;

    // Rows and the picture's own width, in 16-bit arithmetic as the reader works them out.
    uint16_t height() const { return static_cast<uint16_t>(ymax - ymin + 1); }
    uint16_t pixel_width() const { return static_cast<uint16_t>(xmax - xmin + 1); }
};

namespace pcx_field { // byte positions in the header
constexpr int manufacturer = 0, version = 1, encoding = 2, bits_per_pixel = 3, xmin = 4, ymin = 6,
              xmax = 8, ymax = 10, horizontal_dpi = 12, vertical_dpi = 14, colour_map = 16,
              planes = 65, bytes_per_line = 66, palette_type = 68;
} // namespace pcx_field

// The fields of the 128 bytes at `bytes` (any byte type).
template <class Byte> pcx_header read_pcx_header(const Byte* bytes) {
    auto byte = [bytes](int at) { return static_cast<uint8_t>(bytes[at]); };
    auto word = [&](int at) { return static_cast<uint16_t>(byte(at) | byte(at + 1) << 8); };
    pcx_header h;
    h.manufacturer = byte(pcx_field::manufacturer);
    h.version = byte(pcx_field::version);
    h.encoding = byte(pcx_field::encoding);
    h.bits_per_pixel = byte(pcx_field::bits_per_pixel);
    h.xmin = word(pcx_field::xmin);
    h.ymin = word(pcx_field::ymin);
    h.xmax = word(pcx_field::xmax);
    h.ymax = word(pcx_field::ymax);
    h.horizontal_dpi = word(pcx_field::horizontal_dpi);
    h.vertical_dpi = word(pcx_field::vertical_dpi);
    for (int i = 0; i < 48; ++i) h.colour_map[i] = byte(pcx_field::colour_map + i);
    h.planes = byte(pcx_field::planes);
    h.bytes_per_line = word(pcx_field::bytes_per_line);
    h.palette_type = word(pcx_field::palette_type);
    return h;
}

// The header as its 128 bytes; the bytes that no field names are 0.
inline void write_pcx_header(const pcx_header& h, uint8_t* bytes) {
    for (uint32_t i = 0; i < pcx_header_size; ++i) bytes[i] = 0;
    auto word = [bytes](int at, uint16_t v) {
        bytes[at] = static_cast<uint8_t>(v & 0xFF);
        bytes[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    bytes[pcx_field::manufacturer] = h.manufacturer;
    bytes[pcx_field::version] = h.version;
    bytes[pcx_field::encoding] = h.encoding;
    bytes[pcx_field::bits_per_pixel] = h.bits_per_pixel;
    word(pcx_field::xmin, h.xmin);
    word(pcx_field::ymin, h.ymin);
    word(pcx_field::xmax, h.xmax);
    word(pcx_field::ymax, h.ymax);
    word(pcx_field::horizontal_dpi, h.horizontal_dpi);
    word(pcx_field::vertical_dpi, h.vertical_dpi);
    for (int i = 0; i < 48; ++i) bytes[pcx_field::colour_map + i] = h.colour_map[i];
    bytes[pcx_field::planes] = h.planes;
    word(pcx_field::bytes_per_line, h.bytes_per_line);
    word(pcx_field::palette_type, h.palette_type);
}
