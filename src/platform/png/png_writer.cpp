/*
 * Encodes a picture with libpng row by row and sends the bytes to a sink, a stream or a file. The
 * functions are layered: save and write_to_new_path open a file and call the stream version, which
 * wraps the stream in a byte_sink and calls the version that drives libpng. An error while
 * encoding leaves libpng by a long jump and comes back as false with the failure filled in. A
 * later step reports its own error only when the earlier ones succeeded, so the first cause is
 * kept.
 */
#include "platform/png/png_writer.h"

#include "platform/files.h"
#include "platform/machine.h"
#include "platform/new_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <png.h>
#include <vector>
#include <zlib.h>

namespace png_writer {

namespace {

struct write_context {
    const byte_sink* put;
    failure* why;
};

// libpng requires that an error handler does not return, so this jumps back to the setjmp in
// write. A message that is already there is kept.
void on_error(png_structp png, png_const_charp message) {
    failure* why = static_cast<write_context*>(png_get_error_ptr(png))->why;
    if (why->what.empty()) why->what = message;
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void write_data(png_structp png, png_bytep data, size_t length) {
    auto* context = static_cast<write_context*>(png_get_io_ptr(png));
    // The flag is set before png_error, which never comes back here; it tells a refused write from
    // an encoding error.
    if (!(*context->put)(data, length)) {
        context->why->in_output = true;
        png_error(png, "cannot write the picture");
    }
}

// Empty but needed: given a null, libpng would use its own flush, which takes the io pointer for a
// FILE.
void flush_data(png_structp) {}

using palette_8bit = std::array<uint8_t, 768>;

std::shared_ptr<palette_8bit> shown_palette(const uint8_t* palette_6bit) {
    auto shown = std::make_shared<palette_8bit>();
    // The mask keeps the low six bits, so a stray 69 (64 + 5) counts as 5.
    for (size_t i = 0; i < shown->size(); ++i) (*shown)[i] = colour_8bit(palette_6bit[i] & 63);
    return shown;
}

} // namespace

std::string failure::message() const {
    return error_number != 0 ? std::strerror(error_number) : what;
}

// Copies nothing: pixels and palette must stay valid until the picture is written. The row
// function ignores its buffer and points straight into the pixels.
picture indexed(uint32_t width, uint32_t height, const uint8_t* pixels, const uint8_t* palette) {
    picture p;
    p.type = picture::kind::indexed;
    p.width = width;
    p.height = height;
    p.palette = palette;
    p.row = [pixels, width](uint32_t y, uint8_t*) { return pixels + size_t{y} * width; };
    return p;
}

picture screen(const uint8_t* frame, const uint8_t* palette_6bit, picture::kind type) {
    auto pixels = std::make_shared<std::vector<uint8_t>>(frame, frame + screen_pixels);
    auto colours = shown_palette(palette_6bit);
    picture p;
    p.type = type;
    p.width = screen_width;
    p.height = screen_height;
    if (type == picture::kind::indexed) {
        p.palette = colours->data();
        // The body does not use colours, but capturing it keeps alive the array that p.palette
        // points into, in copies of the picture too.
        p.row = [pixels, colours](uint32_t y, uint8_t*) {
            return pixels->data() + size_t{y} * screen_width;
        };
    } else {
        // Index 5 at x = 2 copies palette bytes 15 to 17 to buffer bytes 6 to 8.
        p.row = [pixels, colours](uint32_t y, uint8_t* buffer) {
            const uint8_t* index = pixels->data() + size_t{y} * screen_width;
            for (int x = 0; x < screen_width; ++x)
                std::memcpy(buffer + 3 * x, colours->data() + 3 * index[x], 3);
            return static_cast<const uint8_t*>(buffer);
        };
    }
    return p;
}

bool write(const byte_sink& put, const picture& image, const options& how, failure* why) {
    failure ignored;
    failure* f = why ? why : &ignored;
    *f = failure{};
    const bool rgb = image.type != picture::kind::indexed;
    const int samples = image.type == picture::kind::rgba ? 4 : rgb ? 3 : 1;
    // Only an indexed picture needs a palette; its size is checked before it sets the length of
    // the colour table.
    if (!image.row ||
        (!rgb && (!image.palette || image.palette_size < 1 || image.palette_size > 256))) {
        f->what = "the picture has no rows or no palette";
        return false;
    }
    // Both vectors are made before setjmp, so that a jump back passes over no destructor and they
    // are still freed on return.
    std::vector<uint8_t> buffer(size_t{image.width} * samples);
    std::vector<png_color> colours(rgb ? 0 : static_cast<size_t>(image.palette_size));
    for (size_t i = 0; i < colours.size(); ++i)
        colours[i] = {image.palette[3 * i], image.palette[3 * i + 1], image.palette[3 * i + 2]};

    write_context context{&put, f};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &context, on_error, on_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        f->what = "libpng cannot start";
        return false;
    }
    // Returns 0 when first called; an error in any libpng call below comes back here with 1, the
    // failure already filled in by on_error.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &context, write_data, flush_data);
    png_set_IHDR(png, info, image.width, image.height, 8,
                 samples == 4   ? PNG_COLOR_TYPE_RGB_ALPHA
                 : samples == 3 ? PNG_COLOR_TYPE_RGB
                                : PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!how.filters) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    if (how.run_length) png_set_compression_strategy(png, Z_RLE);
    if (!rgb) png_set_PLTE(png, info, colours.data(), image.palette_size);
    png_write_info(png, info);
    // The row function may fill the buffer or return a pointer of its own, so what it returns is
    // written, not the buffer.
    for (uint32_t y = 0; y < image.height; ++y) png_write_row(png, image.row(y, buffer.data()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// On a full disk fwrite falls short with ENOSPC, the sink returns false, write_data sets
// in_output, and the number saved here goes into the failure at the end.
bool write(std::FILE* file, const picture& image, const options& how, failure* why) {
    failure ignored;
    failure* f = why ? why : &ignored;
    int error = 0;
    byte_sink put = [&](const uint8_t* bytes, size_t length) {
        // Cleared so that an errno left by an earlier call is not reported; when the failing call
        // sets none, EIO stands in.
        errno = 0;
        if (std::fwrite(bytes, 1, length, file) == length) return true;
        error = errno ? errno : EIO;
        return false;
    };
    bool ok = write(put, image, how, f);
    errno = 0;
    // fwrite may only have filled the stream's buffer, so a full disk can first show up in this
    // flush.
    if (ok && (std::fflush(file) != 0 || std::ferror(file))) {
        error = errno ? errno : EIO;
        *f = failure{"cannot write the picture", 0, true};
        ok = false;
    }
    // An encoding error keeps the number 0, so that message() gives libpng's text instead of an
    // errno's.
    if (!ok && f->in_output) f->error_number = error;
    return ok;
}

bool write_to_new_path(const std::string& path, const picture& image, const options& how,
                       failure* why) {
    failure ignored;
    failure* f = why ? why : &ignored;
    errno = 0;
    std::FILE* file = create_new_file(path);
    // Returns without removing anything: what is at the path may be somebody else's file.
    if (!file) {
        *f = failure{"cannot create the file", errno ? errno : EIO, true};
        return false;
    }
    bool ok = write(file, image, how, f);
    errno = 0;
    if (std::fclose(file) != 0 && ok) {
        *f = failure{"cannot write the picture", errno ? errno : EIO, true};
        ok = false;
    }
    if (!ok) std::remove(path.c_str());
    return ok;
}

bool save(const std::string& path, const picture& image, const options& how, failure* why) {
    failure ignored;
    failure* f = why ? why : &ignored;
    new_file file;
    if (!new_file_create(&file, path)) {
        *f = failure{"cannot create a file beside it", errno ? errno : EIO, true};
        return false;
    }
    bool ok = write(file.stream, image, how, f);
    // Called even after a failed write, since it also closes the stream; its own error counts only
    // when the write went well.
    if (!new_file_finish(&file) && ok) {
        *f = failure{"cannot write the picture", errno ? errno : EIO, true};
        ok = false;
    }
    if (ok) {
        if (int error = new_file_place(&file, path); error != 0) {
            *f = failure{error == EEXIST ? "a file of that name is already there"
                                         : "cannot put the picture in place",
                         error, true};
            ok = false;
        }
    }
    // After a successful placing the stream is null and the temporary name empty, so this removes
    // nothing; otherwise it deletes the temporary file.
    new_file_discard(&file);
    return ok;
}

} // namespace png_writer
