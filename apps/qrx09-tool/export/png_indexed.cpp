#include "export/png_indexed.h"

#include "export/output_dir.h"
#include "platform/png/png_writer.h"

namespace {

// Rows of indices rarely gain from filters, and flat pictures (screens) pack as well and much
// quicker with run-length matching.
bool write_into(output_file* file, const png_writer::picture& image, bool flat,
                std::string* error) {
    png_writer::byte_sink put = [file](const uint8_t* bytes, size_t length) {
        return file->put({reinterpret_cast<const char*>(bytes), length});
    };
    png_writer::failure why;
    if (png_writer::write(put, image, {.filters = false, .run_length = flat}, &why)) return true;
    // A failure to write is the file's folder's to tell.
    if (!why.in_output) *error = "the PNG encoder failed: " + why.what;
    return false;
}

} // namespace

bool write_indexed_png(output_file* file, uint16_t width, uint16_t height, const uint8_t* pixels,
                       const std::array<uint8_t, 768>& palette, std::string* error, bool flat) {
    return write_into(file, png_writer::indexed(width, height, pixels, palette.data()), flat,
                      error);
}

bool write_screen_png(output_file* file, const uint8_t* frame, const uint8_t* palette,
                      std::string* error) {
    return write_into(file, png_writer::screen(frame, palette, png_writer::picture::kind::indexed),
                      true, error);
}
