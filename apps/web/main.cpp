// The reader in a browser tab: the page starts a run once the content file is in place and
// starts another after the farewell if the user asks.
#include "driver/reader.h"
#include "platform/machine.h"

#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE int web_run() {
    machine_reset();
    return reader_main();
}

int main() {
    return 0;
}
