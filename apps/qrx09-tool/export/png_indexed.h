// Writing a picture or a screen as an indexed PNG with its 256-colour palette, into a file of
// the export as it is encoded.
#pragma once
#include <array>
#include <cstdint>
#include <string>

class output_file;

// pixels: width x height colour indices row by row; palette: 8-bit (red, green, blue). False
// when the encoding or the file fails: a failure to write is the file's folder's to tell, any
// other in *error; libpng itself prints nothing.
bool write_indexed_png(output_file* file, uint16_t width, uint16_t height, const uint8_t* pixels,
                       const std::array<uint8_t, 768>& palette, std::string* error,
                       bool flat = false);

// The machine's screen: its frame of colour indices and its palette of 6-bit values, in the
// colours the display shows.
bool write_screen_png(output_file* file, const uint8_t* frame, const uint8_t* palette,
                      std::string* error);
