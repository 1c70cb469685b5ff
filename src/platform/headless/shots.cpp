// The screen as shown, as a PNG or raw; either file appears whole or not at all, and never in
// place of another.
#include "platform/headless/headless.h"
#include "platform/interruption.h"
#include "platform/new_file.h"
#include "platform/png/png_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace headless {

namespace {

std::string not_written(const std::string& path, int error, const std::string& otherwise) {
    if (error == EEXIST)
        return "cannot write " + path + ": a file of that name is already there, and a shot " +
               "never replaces one";
    return "cannot write " + path + ": " + (error ? std::strerror(error) : otherwise);
}

} // namespace

bool write_png(const std::string& path, std::string* error) {
    end_requests_held held; // the file is left whole and named, or gone
    png_writer::failure why;
    if (png_writer::save(
            path, png_writer::screen(frame(), palette(), png_writer::picture::kind::rgb), {}, &why))
        return true;
    if (error) *error = not_written(path, why.error_number, why.what);
    return false;
}

bool write_raw(const std::string& path, std::string* error) {
    end_requests_held held; // the file is left whole and named, or gone
    new_file file;
    int failed = 0;
    if (!new_file_create(&file, path)) {
        failed = errno ? errno : EIO;
    } else {
        errno = 0;
        bool written = std::fwrite(frame(), 1, screen_pixels, file.stream) == screen_pixels &&
                       std::fwrite(palette(), 1, palette_bytes, file.stream) == palette_bytes;
        if (!written) failed = errno ? errno : EIO;
        if (!new_file_finish(&file) && !failed) failed = errno ? errno : EIO;
        if (!failed) failed = new_file_place(&file, path);
        new_file_discard(&file);
    }
    if (failed != 0 && error) *error = not_written(path, failed, "");
    return failed == 0;
}

} // namespace headless
