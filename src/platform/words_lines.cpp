#include "platform/words_lines.h"

#include "platform/code_page.h"

#include <array>

namespace {

// Each byte's character in UTF-8, made once.
struct encoded_byte {
    char utf8[4];
    uint8_t size;
};
const std::array<encoded_byte, 256>& encoded_bytes() {
    static const std::array<encoded_byte, 256> table = [] {
        std::array<encoded_byte, 256> t{};
        for (int b = 0; b < 256; ++b) {
            std::string utf8;
            append_utf8(&utf8, code_page_to_unicode(static_cast<uint8_t>(b)));
            utf8.copy(t[b].utf8, sizeof t[b].utf8);
            t[b].size = static_cast<uint8_t>(utf8.size());
        }
        return t;
    }();
    return table;
}

} // namespace

void words_lines::glyph(uint8_t byte) {
    const encoded_byte& e = encoded_bytes()[byte];
    encoded_character(e.utf8, e.size, is_drawing_byte(byte));
}

void words_lines::grow(size_t needed) {
    text_.resize(needed > 2 * text_.size() ? needed : 2 * text_.size());
}

void words_lines::words(std::string_view utf8) {
    ++blanks_;
    start_word(utf8.size());
    utf8.copy(&text_[used_], utf8.size());
    used_ += utf8.size();
    ++blanks_;
}

std::string words_lines::take() {
    line_end();
    text_.resize(used_);
    used_ = 0;
    std::string out;
    out.swap(text_);
    return out;
}
