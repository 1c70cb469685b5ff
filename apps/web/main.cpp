// The reader in a browser tab: the page starts a run once the content file is in place and
// starts another after the farewell if the user asks.
#include "content/save_names.h"
#include "content/text_utf8.h"
#include "driver/reader.h"
#include "platform/machine.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

extern "C" EMSCRIPTEN_KEEPALIVE int web_run() {
    machine_reset();
    return reader_main();
}

// For the page, which offers the saved texts to the user and keeps them in the browser: whether
// a file name is a saved text's, by the reader's own rule.
extern "C" EMSCRIPTEN_KEEPALIVE int web_is_saved_text_name(const char* name) {
    return is_saved_text_name(name) ? 1 : 0;
}

// A saved text as UTF-8, exactly the characters the reader draws (as `qrx09-tool text` gives
// them), for the page's offer of a copy in UTF-8. Asked while the reader saves, from the rename
// that completes the file.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_saved_text_utf8(const char* path) {
    static std::string utf8;
    // Through stdio: the C++ streams would bring their locales into the module.
    std::string bytes;
    if (std::FILE* in = std::fopen(path, "rb")) {
        char block[4096];
        for (size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) bytes.append(block, n);
        std::fclose(in);
    }
    text_utf8_options options;
    options.saved = true;
    utf8 = text_to_utf8(bytes, options);
    return utf8.c_str();
}

int main() {
    return 0;
}
