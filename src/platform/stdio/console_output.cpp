// The console of the hosts that run in a terminal (the window, the headless runner): standard
// output, written through at once.
#include "platform/host.h"

#include <cstdio>

void host_console_write(const char* bytes, size_t count) {
    std::fwrite(bytes, 1, count, stdout);
    std::fflush(stdout);
}
