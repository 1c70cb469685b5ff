// Writing PNG files through libpng: 8-bit indexed, RGB or RGBA pictures given row by row, the
// machine's screen among them. libpng says nothing on its own; what failed comes back as a
// message and, for a failed write, its errno (ENOSPC: the disk is full).
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace png_writer {

struct picture {
    enum class kind : uint8_t { indexed, rgb, rgba } type = kind::rgb;
    uint32_t width = 0, height = 0;
    // indexed: the palette, palette_size x 8-bit (red, green, blue), 1 to 256 entries.
    const uint8_t* palette = nullptr;
    int palette_size = 256;
    // Row y (width indices, or width x 3 or 4 samples): a pointer to it, or to `buffer` (room
    // for one row) once the row is written there.
    std::function<const uint8_t*(uint32_t y, uint8_t* buffer)> row;
};

// Colour indices row by row (width x height bytes) with an 8-bit palette of 256 entries.
picture indexed(uint32_t width, uint32_t height, const uint8_t* pixels, const uint8_t* palette);
// 640 x 480 screen indices and their 6-bit palette (256 x red, green, blue), as the display
// shows them: every value through colour_8bit. Indexed keeps the indices with the palette so
// converted; RGB gives each pixel its colour. Both are copied: frame and palette may change
// while the picture is written.
picture screen(const uint8_t* frame, const uint8_t* palette_6bit, picture::kind type);

struct options {
    // Adaptive row filters, libpng's default; without them encoding is much quicker, and rows of
    // colour indices rarely gain from them.
    bool filters = true;
    // zlib's run-length strategy: quick, and as good on flat pictures such as screens.
    bool run_length = false;
};

struct failure {
    std::string what;       // libpng's message, or the step that failed
    int error_number = 0;   // the errno of a failed write or close (ENOSPC, EROFS, EEXIST), or 0
    bool in_output = false; // the bytes could not be written (not the encoding that failed)
    // What failed in words: the errno's text when there is one, else `what`.
    std::string message() const;
};

// Where the encoded bytes go, in order; false when they cannot be taken (the sink knows why:
// the failure then says in_output, without an errno).
using byte_sink = std::function<bool(const uint8_t* bytes, size_t length)>;
bool write(const byte_sink& put, const picture& image, const options& how, failure* why);

// Writes the picture to an open stream and flushes it; the stream stays open.
bool write(std::FILE* file, const picture& image, const options& how, failure* why);

// Writes the picture into a file that is created at `path` and must not exist yet (a
// temporary name that the caller then puts in place itself). On failure the file is removed.
bool write_to_new_path(const std::string& path, const picture& image, const options& how,
                       failure* why);

// The picture at `path`, whole or not at all: written beside it under a hidden name, then put
// in place without ever replacing a file (EEXIST when one is there).
bool save(const std::string& path, const picture& image, const options& how, failure* why);

} // namespace png_writer
