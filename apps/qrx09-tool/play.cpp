// qrx09-tool play: the reader on the headless machine, driven by a script.
#include "commands.h"
#include "driver/reader.h"
#include "platform/console.h"
#include "platform/headless/headless.h"
#include "platform/run_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

// Checks the arguments and parses the script before any state is changed, so status 2 means that
// the reader did not run. After a run the status is the reader's own, or 3 when the reader gave 0
// but some output failed.
int tool_play(int argc, char** argv) {
    const char* script_path = nullptr;
    const char* speech_path = nullptr;
    bool raw = false, mouse = true;
    int adapter = 16;
    for (int i = 0; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--raw-console")) {
            raw = true;
        } else if (!std::strcmp(argv[i], "--no-mouse")) {
            mouse = false;
        } else if (!std::strcmp(argv[i], "--speech") && i + 1 < argc) {
            // The i + 1 < argc test keeps this step inside the arguments. A --speech at the very
            // end fails it and is refused below as unexpected.
            speech_path = argv[++i];
        } else if (!std::strcmp(argv[i], "--adapter") && i + 1 < argc) {
            char* end = nullptr;
            long v = std::strtol(argv[++i], &end, 10);
            // The limits are those of int16_t, to which the value is cast below: 32767 passes,
            // 32768 is refused. The test of *end refuses trailing characters, as in 16x.
            if (*end != '\0' || v < -32768 || v > 32767) {
                std::fprintf(stderr, "qrx09-tool play: --adapter takes a number\n");
                return 2;
            }
            adapter = static_cast<int>(v);
        } else if (!script_path && argv[i][0] != '-') {
            script_path = argv[i];
        } else {
            std::fprintf(stderr, "qrx09-tool play: unexpected argument '%s'\n", argv[i]);
            return 2;
        }
    }
    if (!script_path) {
        std::fprintf(stderr, "usage: qrx09-tool play SCRIPT [--raw-console] [--no-mouse] "
                             "[--adapter N] [--speech FILE]\n");
        return 2;
    }
    std::ifstream in(script_path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "qrx09-tool play: cannot read %s\n", script_path);
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::vector<headless::script_line> lines;
    std::string error;
    if (!headless::parse_script(text, &lines, &error)) {
        std::fprintf(stderr, "qrx09-tool play: %s: %s\n", script_path, error.c_str());
        return 2;
    }
    // The settings follow the reset and precede reader_main, which takes no arguments and so
    // cannot be given them directly.
    reset_run_state();
    headless::set_adapter(static_cast<int16_t>(adapter));
    headless::set_mouse_installed(mouse);
    headless::load_script(std::move(lines));
    console_set_raw(raw);
    if (speech_path && !headless::open_words_file(speech_path, &error)) {
        std::fprintf(stderr, "qrx09-tool play: %s\n", error.c_str());
        return 2;
    }
    int status = reader_main();
    console_flush();
    if (!headless::close_words_file(&error)) {
        std::fprintf(stderr, "qrx09-tool play: %s\n", error.c_str());
        // Only a 0 is replaced: a reader that returned 1 still gives 1, though the message is
        // printed either way.
        if (status == 0) status = 3;
    }
    for (const std::string& e : headless::shot_errors())
        std::fprintf(stderr, "qrx09-tool play: %s\n", e.c_str());
    if (!headless::shot_errors().empty() && status == 0) status = 3;
    return status;
}
