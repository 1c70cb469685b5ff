// qrx09-tool read: the reader in a terminal with no graphics, every screen printed in words.
#include "commands.h"
#include "driver/reader.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/terminal_input.h"
#include "platform/run_state.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// Takes at most one folder; a second one, or a word starting with a dash, is refused with status
// 2. Without a folder the reader runs in the current directory.
int tool_read(int argc, char** argv) {
    const char* folder = nullptr;
    for (int i = 0; i < argc; ++i) {
        if (!folder && argv[i][0] != '-') {
            folder = argv[i];
        } else {
            std::fprintf(stderr, "qrx09-tool read: unexpected argument '%s'\n", argv[i]);
            std::fprintf(stderr, "usage: qrx09-tool read [DIR]\n");
            return 2;
        }
    }
    if (folder && !change_folder(folder)) {
        std::fprintf(stderr, "qrx09-tool read: cannot enter %s: %s\n", folder,
                     std::strerror(errno));
        return 2;
    }
    reset_run_state();
    headless::set_mouse_installed(false);
    // Not used by name, but it stays alive until reader_main has returned, since locals are
    // destroyed after the return value is computed.
    headless::terminal_input keys;
    return reader_main();
}
