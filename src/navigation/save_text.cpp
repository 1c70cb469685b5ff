// Saving the shown text as QRX#9_<n>.txt: CR becomes CR LF, LF is dropped, the last byte is
// left out. A save never touches a file that is there already and leaves nothing half written:
// the text is written whole under a temporary name, then given the first free number's name.
#include "navigation/save_text.h"

#include "content/markup_bytes.h"
#include "content/save_names.h"
#include "navigation/decimal_digits.h"
#include "platform/new_file.h"
#include "platform/notices.h"
#include "platform/run_state.h"
#include "platform/words_table.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// CR becomes CR LF and LF is dropped, into a block that is handed to the stream whenever it is
// full: a call a block rather than one, with its lock, a byte.
bool write_text(std::FILE* file, const uint8_t* text, uint16_t length) {
    uint8_t block[4096];
    size_t used = 0;
    for (int32_t i = 0; i < length - 1; ++i) {
        uint8_t b = text[i];
        if (b == byte_line_feed) continue;
        block[used++] = b;
        if (b == byte_carriage_return) block[used++] = byte_line_feed;
        if (used >= sizeof block - 1) {
            if (std::fwrite(block, 1, used, file) != used) return false;
            used = 0;
        }
    }
    return std::fwrite(block, 1, used, file) == used;
}

void report(const std::string& name, int error) {
    report_on_stderr(gettext_noop("the text was not saved as %s: %s"),
                     {name, std::strerror(error)});
    post_notice(worded(gettext_noop("%s not saved: %s"), {name, std::strerror(error)}),
                fill_words(words_table::not_saved, {{"reason", std::strerror(error)}}));
}

} // namespace

void save_text(const uint8_t* text, uint16_t length) {
    std::string number = save_counter;
    std::string name = saved_text_name(number);
    new_file file;
    if (!new_file_create(&file, name)) {
        report(name, errno);
        return;
    }
    bool written = write_text(file.stream, text, length);
    int error = errno;
    if (!new_file_finish(&file) && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        new_file_discard(&file);
        report(name, error);
        return;
    }
    // Every number is tried once at most; a name that is taken goes to the next number.
    for (int32_t tries = 0; tries < 65536; ++tries) {
        int placed = new_file_place(&file, name);
        if (placed == 0) {
            save_counter = decimal_successor(number);
            const std::string folder = shown_current_folder();
            post_notice(worded(gettext_noop("saved %s in %s"), {name, folder}),
                        fill_words(words_table::saved, {{"file", folder + "/" + name}}));
            return;
        }
        if (placed != EEXIST) {
            new_file_discard(&file);
            report(name, placed);
            return;
        }
        number = decimal_successor(number);
        name = saved_text_name(number);
    }
    new_file_discard(&file);
    report_on_stderr(gettext_noop("the text was not saved: every QRX#9_ number is taken"), {});
    post_notice(worded(gettext_noop("text not saved: every QRX#9_ number is taken"), {}),
                fill_words(words_table::not_saved, {{"reason", "every QRX#9_ number is taken"}}));
}
