// The screen as shown, as a PNG or raw; either file appears whole or not at all, and never in
// place of another.
#include "platform/headless/headless.h"
#include "platform/new_file.h"
#include "platform/png/png_writer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>

namespace headless {

namespace {

// While a shot is written, the signals that end a run by default (Ctrl+C, a kill) wait until
// it is whole and named or gone, so that they leave neither half a file nor a hidden one.
class held_signals {
  public:
    held_signals() {
        sigset_t held;
        sigemptyset(&held);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, s);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~held_signals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    held_signals(const held_signals&) = delete;
    held_signals& operator=(const held_signals&) = delete;

  private:
    sigset_t before_;
};

std::string not_written(const std::string& path, int error, const std::string& otherwise) {
    if (error == EEXIST)
        return "cannot write " + path + ": a file of that name is already there, and a shot " +
               "never replaces one";
    return "cannot write " + path + ": " + (error ? std::strerror(error) : otherwise);
}

} // namespace

std::vector<uint8_t> shown_rgb() {
    std::vector<uint8_t> rgb(screen_pixels * 3);
    const uint8_t* pal = palette();
    const uint8_t* pix = frame();
    for (int i = 0; i < screen_pixels; ++i)
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = colour_8bit(pal[pix[i] * 3 + c]);
    return rgb;
}

bool write_png(const std::string& path, std::string* error) {
    held_signals held;
    png_writer::failure why;
    if (png_writer::save(
            path, png_writer::screen(frame(), palette(), png_writer::picture::kind::rgb), {}, &why))
        return true;
    if (error) *error = not_written(path, why.error_number, why.what);
    return false;
}

bool write_raw(const std::string& path, std::string* error) {
    held_signals held;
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
