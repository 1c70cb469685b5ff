// Placeholder until the content file check exists.
#include "commands.h"

#include <cstdio>

int tool_check(int, char**) {
    std::fprintf(stderr, "qrx09-tool check: not built yet\n");
    return 1;
}
