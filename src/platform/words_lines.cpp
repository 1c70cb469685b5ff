#include "platform/words_lines.h"

#include "platform/code_page.h"

namespace {

bool blank(char c) {
    return c == ' ';
}

} // namespace

void words_lines::glyph(uint8_t byte) {
    character(code_page_to_unicode(byte), is_drawing_byte(byte));
}

void words_lines::character(char32_t shown, bool drawing) {
    drawing_ = drawing_ || drawing;
    if (drawing)
        line_.push_back(' ');
    else
        append_utf8(&line_, shown);
}

void words_lines::blanks(int cells) {
    line_.append(static_cast<size_t>(cells), ' ');
}

void words_lines::words(std::string_view utf8) {
    line_.push_back(' ');
    line_.append(utf8);
    line_.push_back(' ');
}

void words_lines::line_end() {
    size_t first = 0, end = line_.size();
    while (first < end && blank(line_[first])) ++first;
    while (end > first && blank(line_[end - 1])) --end;
    if (end > first) {
        if (!text_.empty()) text_.push_back('\n');
        text_.append(line_, first, end - first);
    }
    line_.clear();
}

std::string words_lines::take() {
    line_end();
    std::string out;
    out.swap(text_);
    return out;
}
