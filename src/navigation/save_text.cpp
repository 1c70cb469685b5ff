// Saving the shown text as QRX#9_<n>.txt: CR becomes CR LF, LF is dropped, the last byte is
// left out. A save never touches a file that is there already and leaves nothing half written.
#include "navigation/save_text.h"

#include "content/markup_bytes.h"
#include "navigation/decimal_digits.h"
#include "platform/notices.h"
#include "platform/run_state.h"
#include "platform/words_table.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string save_file_name(const std::string& number) {
    return "QRX#9_" + number + ".txt";
}

bool write_text(std::FILE* file, const uint8_t* text, uint16_t length) {
    for (int32_t i = 0; i < length - 1; ++i) {
        uint8_t b = text[i];
        if (b == byte_line_feed) continue;
        if (std::fputc(b, file) == EOF) return false;
        if (b == byte_carriage_return && std::fputc(byte_line_feed, file) == EOF) return false;
    }
    return true;
}

void report(const std::string& name, int error) {
    std::fprintf(stderr, "qrx09: the text was not saved as %s: %s\n", name.c_str(),
                 std::strerror(error));
    post_notice(name + " not saved: " + std::strerror(error),
                fill_words(words_table::not_saved, {{"reason", std::strerror(error)}}));
}

} // namespace

void save_text(const uint8_t* text, uint16_t length) {
    // Every number is tried once at most; a name that is taken goes to the next number.
    std::string number = save_counter;
    for (int32_t tries = 0; tries < 65536; ++tries, number = decimal_successor(number)) {
        const std::string name = save_file_name(number);
        std::FILE* file = std::fopen(name.c_str(), "wbx"); // created anew, never replaced
        if (!file) {
            if (errno == EEXIST) continue;
            report(name, errno);
            return;
        }
        bool written = write_text(file, text, length);
        int error = errno;
        if (std::fclose(file) != 0 && written) {
            written = false;
            error = errno;
        }
        if (!written) {
            std::remove(name.c_str());
            report(name, error);
            return;
        }
        save_counter = decimal_successor(number);
        const std::string folder = shown_current_folder();
        post_notice("saved " + name + " in " + folder,
                    fill_words(words_table::saved, {{"file", folder + "/" + name}}));
        return;
    }
    std::fprintf(stderr, "qrx09: the text was not saved: every QRX#9_ number is taken\n");
    post_notice("text not saved: every QRX#9_ number is taken",
                fill_words(words_table::not_saved, {{"reason", "every QRX#9_ number is taken"}}));
}
