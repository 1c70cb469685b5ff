#include "export/reader_runs.h"

#include "content/picture_decoder.h"
#include "driver/reader.h"
#include "platform/console.h"
#include "platform/headless/headless.h"
#include "platform/process.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

bool decode_picture(const fs::path& content_file, uint32_t position, int16_t number, uint16_t width,
                    uint16_t height, std::vector<uint8_t>* pixels) {
    if (width > 640 || height > 480) return false;
    headless::reset_machine();
    try {
        // Threshold -1 protects no value, so every pixel is drawn as decoded.
        show_picture(content_file.c_str(), position, 0, 0, 0, -1, 0, number, 0);
    } catch (const program_end&) {
        return false;
    }
    const uint8_t* frame = headless::frame();
    pixels->resize(size_t{width} * height);
    for (uint16_t y = 0; y < height; ++y)
        std::copy(frame + y * 640, frame + y * 640 + width, pixels->data() + size_t{y} * width);
    return true;
}

namespace {

// Standard output goes to /dev/null while the reader runs; the export's own report stays clean.
class console_silenced {
  public:
    console_silenced() {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }
    ~console_silenced() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    console_silenced(const console_silenced&) = delete;
    console_silenced& operator=(const console_silenced&) = delete;

  private:
    int saved_;
};

// The reader finds its content file and writes its shots in the current folder.
class folder_entered {
  public:
    explicit folder_entered(const fs::path& folder) : saved_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~folder_entered() {
        std::error_code ec;
        fs::current_path(saved_, ec);
    }
    folder_entered(const folder_entered&) = delete;
    folder_entered& operator=(const folder_entered&) = delete;

  private:
    fs::path saved_;
};

} // namespace

bool run_reader(const fs::path& work, const screen_run& run, std::vector<std::string>* errors) {
    std::string script;
    for (const std::string& line : run.lines) script += line + "\n";
    std::vector<headless::script_line> lines;
    std::string error;
    if (!headless::parse_script(script, &lines, &error)) {
        errors->push_back("the screens' script: " + error);
        return false;
    }
    folder_entered entered(work);
    headless::reset_machine();
    headless::set_mouse_installed(false);
    headless::load_script(std::move(lines));
    {
        console_silenced silenced;
        console_set_raw(false);
        reader_main();
        console_flush();
    }
    for (const std::string& e : headless::shot_errors()) errors->push_back(e);
    return true;
}
