// The reader in a browser tab: the page starts a run once the content file is in place and
// starts another after the farewell if the user asks.
#include "content/save_names.h"
#include "driver/reader.h"
#include "platform/run_state.h"

#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE int web_run() {
    reset_run_state();
    return reader_main();
}

// For the page, which offers the saved texts to the user and keeps them in the browser: whether
// a file name is a saved text's, by the reader's own rule.
extern "C" EMSCRIPTEN_KEEPALIVE int web_is_saved_text_name(const char* name) {
    return is_saved_text_name(name) ? 1 : 0;
}

int main() {
    return 0;
}
