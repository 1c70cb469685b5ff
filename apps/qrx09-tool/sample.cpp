// Placeholder until the sample issue's builder exists.
#include "commands.h"

#include <cstdio>

int tool_sample(int, char**) {
    std::fprintf(stderr, "qrx09-tool sample: not built yet\n");
    return 0;
}
