/*
 * Runs the reader's code inside this process on the headless machine. Both functions begin with
 * reset_run_state and share that one machine, so their calls must not overlap. decode_picture
 * copies its pixels out of the frame before it returns, while run_reader hands screens to the
 * caller's function during the run.
 */
#include "export/reader_runs.h"

#include "content/picture_decoder.h"
#include "driver/reader.h"
#include "platform/console.h"
#include "platform/headless/headless.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "platform/terminal.h"

#include <cstdio>

namespace fs = std::filesystem;

bool decode_picture(const fs::path& content_file, uint32_t position, int16_t number, uint16_t width,
                    uint16_t height, std::vector<uint8_t>* pixels) {
    // Keeps the row copies below inside the frame, since the picture is drawn at its top left
    // corner.
    if (width > screen_width || height > screen_height) return false;
    reset_run_state();
    constexpr int16_t protect_nothing = -1; // every pixel drawn as decoded
    constexpr int16_t left = 0, top = 0;
    try {
        show_picture(content_file.string().c_str(), position, left, top, without_palette,
                     protect_nothing, skip_protected, number, at_position);
    } catch (const program_end&) {
        return false;
    }
    const uint8_t* frame = headless::frame();
    pixels->resize(size_t{width} * height);
    // Rows lie screen_width apart in the frame but width apart in the result, so they are copied
    // one by one.
    for (uint16_t y = 0; y < height; ++y)
        std::copy(frame + y * screen_width, frame + y * screen_width + width,
                  pixels->data() + size_t{y} * width);
    return true;
}

namespace {

// Standard output goes nowhere while the reader runs; the export's own report stays clean.
class console_silenced {
  public:
    console_silenced() : saved_(send_stream_nowhere(standard_stream::output)) {}
    ~console_silenced() { put_back_stream(standard_stream::output, saved_); }
    console_silenced(const console_silenced&) = delete;
    console_silenced& operator=(const console_silenced&) = delete;

  private:
    int saved_;
};

} // namespace

bool run_reader(const fs::path& work, const screen_run& run, const screen_taker& take,
                std::string* error) {
    std::vector<headless::script_line> lines;
    // Parsed first, so that a bad script leaves the working folder and the machine untouched.
    if (!headless::parse_script(run.script, &lines, error)) {
        *error = "the screens' script: " + *error;
        return false;
    }
    std::error_code ec;
    fs::path saved = fs::current_path(ec);
    fs::current_path(work, ec);
    if (ec) {
        *error = "cannot enter " + work.string() + ": " + ec.message();
        return false;
    }
    reset_run_state();
    headless::set_mouse_installed(false);
    headless::load_script(std::move(lines));
    // The callback refers to take, so it is removed again before this function returns.
    headless::take_dumps([&take](const std::string& name) { return take(std::stoul(name)); });
    {
        console_silenced silenced;
        console_set_raw(false);
        reader_main();
        // Flushed while the output is still silenced; text left in the buffer could otherwise
        // reach the real standard output.
        console_flush();
    }
    headless::take_dumps(nullptr);
    fs::current_path(saved, ec);
    return true;
}
