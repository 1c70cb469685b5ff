#include "platform/words_lines.h"

#include "platform/code_page.h"

byte_encoding encode_bytes(char32_t (*character)(uint8_t byte)) {
    byte_encoding table{};
    for (int b = 0; b < 256; ++b) {
        std::string utf8;
        append_utf8(&utf8, character(static_cast<uint8_t>(b)));
        utf8.copy(table[b].utf8, sizeof table[b].utf8);
        table[b].size = static_cast<uint8_t>(utf8.size());
        table[b].drawing = is_drawing_byte(static_cast<uint8_t>(b));
        table[b].gap = table[b].drawing || utf8 == " ";
    }
    return table;
}

void words_lines::glyph(uint8_t byte) {
    static const byte_encoding code_page = encode_bytes(code_page_to_unicode);
    encoded_character(code_page[byte]);
}

void words_lines::encoded_run(const byte_encoding& table, const uint8_t* bytes, size_t count) {
    // Room for every byte at its longest, with the line feed or blanks before the first and the
    // 8 bytes a copy may write; the state stays in locals, which the copies cannot touch.
    size_t needed = used_ + static_cast<size_t>(blanks_) + 1 + 4 * count + 8;
    if (needed > text_.size()) grow(needed);
    char* const begin = text_.data();
    char* out = begin + used_;
    int blanks = blanks_;
    bool started = line_started_, drawing = drawing_;
    bool gap_due = blanks != 0 || !started; // what a word needs before it
    bool mark_due = mark_due_;
    for (const uint8_t* end = bytes + count; bytes != end; ++bytes) {
        const encoded_byte& e = table[*bytes];
        if (e.gap) {
            drawing |= e.drawing;
            ++blanks;
            gap_due = true;
            continue;
        }
        if (gap_due) {
            out = put_gap(begin, out, &blanks, &started);
            gap_due = false;
        }
        if (mark_due) { // a highlight that came before the run starts at its first word
            marks_.push_back(static_cast<uint32_t>(out - begin));
            mark_due = false;
        }
        std::memcpy(out, e.utf8, 4);
        out += e.size;
    }
    used_ = static_cast<size_t>(out - begin);
    blanks_ = blanks;
    line_started_ = started;
    drawing_ = drawing;
    mark_due_ = mark_due;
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
    // A stretch still marked at the end ends there.
    if (highlighted_ && !mark_due_) marks_.push_back(static_cast<uint32_t>(used_));
    highlighted_ = mark_due_ = false;
    text_.resize(used_);
    used_ = 0;
    std::string out;
    out.swap(text_);
    return out;
}

std::vector<uint32_t> words_lines::take_marks() {
    std::vector<uint32_t> out;
    out.swap(marks_);
    return out;
}
