// The reader in a browser tab: the page starts a run once the content file is in place and
// starts another after the farewell if the user asks. The page also asks here whether a file
// name is a saved text's and what it says in UTF-8, and how far a place of the issue lies from
// the main menu, to take the reader there with its own keys.
#include "content/issue_texts.h"
#include "content/menu_tables.h"
#include "content/save_names.h"
#include "content/text_utf8.h"
#include "driver/main_loop.h"
#include "driver/reader.h"
#include "navigation/content_text.h"
#include "navigation/page_scan.h"
#include "platform/machine.h"
#include "platform/run_state.h"
#include "platform/words_table.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

extern "C" EMSCRIPTEN_KEEPALIVE int web_run() {
    reset_run_state();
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

// For the text in `row` of the submenu's table (`info` 1) or the main menu's (0): how many
// times Down moves the mark there from where the menu first marks it, on the first row it can
// mark (each Down goes to the next such row), or -1 when the row opens no text.
extern "C" EMSCRIPTEN_KEEPALIVE int web_downs_to_text(int info, int row) {
    const menu_table& table = info ? info_table : article_table;
    auto markable = [&](int r) { return title_selectable(table.title[r]); };
    if (row < 0 || row >= table.rows || table.length[row] == 0 || !markable(row)) return -1;
    int downs = 0;
    for (int r = 0; r < row; ++r) downs += markable(r);
    return downs;
}

// The number of pages of that text, as the viewer counts them.
extern "C" EMSCRIPTEN_KEEPALIVE int web_text_pages(int info, int row) {
    const menu_table& table = info ? info_table : article_table;
    if (row < 0 || row >= table.rows) return 0;
    static uint8_t text[text_buffer_size];
    uint16_t length = read_content_text(text, sizeof text, table.offset[row], table.length[row]);
    return static_cast<int>(page_count(text, length));
}

// The rows of the submenu's table (`info` 1) or the main menu's (0).
extern "C" EMSCRIPTEN_KEEPALIVE int web_menu_rows(int info) {
    return (info ? info_table : article_table).rows;
}

// The fixed words the page says itself when it reads aloud, from the one table: 0 reading
// aloud on, 1 off, 2 no Hungarian voice.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_reading_words(int which) {
    switch (which) {
    case 0:
        return words_table::reading_on;
    case 1:
        return words_table::reading_off;
    default:
        return words_table::no_voice;
    }
}

int main() {
    return 0;
}
