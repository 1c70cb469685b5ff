// An utterance's lines, built from what the screen shows cell by cell: drawing characters are
// left out, each line loses its blanks at both ends, and a line left empty is left out whole.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class words_lines {
  public:
    // Room for about this many bytes of words.
    void reserve(size_t bytes) { text_.reserve(bytes); }
    // One cell: the byte's character in the code page, or nothing for a drawing character.
    void glyph(uint8_t byte);
    // One cell showing a character; nothing when it is drawing.
    void character(char32_t shown, bool drawing) {
        if (drawing) {
            drawing_ = true;
            ++blanks_;
        } else if (shown == U' ') {
            ++blanks_;
        } else if (shown < 0x80) {
            start_word();
            text_.push_back(static_cast<char>(shown));
        } else {
            start_word();
            append_character(shown);
        }
    }
    // One cell showing a character already in UTF-8 (size 1 to 4); nothing when it is drawing.
    void encoded_character(const char* utf8, size_t size, bool drawing) {
        if (drawing) {
            drawing_ = true;
            ++blanks_;
        } else if (size == 1) {
            if (*utf8 == ' ') {
                ++blanks_;
            } else {
                start_word();
                text_.push_back(*utf8);
            }
        } else {
            start_word();
            text_.append(utf8, size);
        }
    }
    void blanks(int cells) { blanks_ += cells; }
    // Words of the table in the line where they stand (a picture's name), blank-separated.
    void words(std::string_view utf8);
    void line_end() {
        line_started_ = false;
        blanks_ = 0;
    }
    // Whether any drawing character was left out.
    bool drawing_left_out() const { return drawing_; }
    // The lines so far, joined by line feeds.
    std::string take();

  private:
    // Before a character that is not blank: the line feed of a new line, or the blanks before
    // it within its line.
    void start_word() {
        if (blanks_ == 0 && line_started_) return;
        if (!line_started_) {
            if (!text_.empty()) text_.push_back('\n');
            line_started_ = true;
        } else {
            text_.append(static_cast<size_t>(blanks_), ' ');
        }
        blanks_ = 0;
    }
    void append_character(char32_t shown);

    std::string text_;
    int blanks_ = 0;
    bool line_started_ = false;
    bool drawing_ = false;
};
