// The console of the hosts that run in a terminal (the window, the headless runner): standard
// output, written through at once.
#include "platform/stdio/console_output.h"
#include "platform/host.h"

#include <cstdio>

namespace {
bool shown = true;
}

void show_console_bytes(bool show) {
    shown = show;
}

void host_console_write(const char* bytes, size_t count) {
    if (!shown) return;
    std::fwrite(bytes, 1, count, stdout);
    std::fflush(stdout);
}
