#include "platform/words_lines.h"

#include "platform/code_page.h"

void words_lines::glyph(uint8_t byte) {
    character(code_page_to_unicode(byte), is_drawing_byte(byte));
}

void words_lines::append_character(char32_t shown) {
    append_utf8(&text_, shown);
}

void words_lines::words(std::string_view utf8) {
    ++blanks_;
    start_word();
    text_.append(utf8);
    ++blanks_;
}

std::string words_lines::take() {
    line_end();
    std::string out;
    out.swap(text_);
    return out;
}
