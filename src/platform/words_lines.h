// An utterance's lines, built from what the screen shows cell by cell: drawing characters are
// left out, each line loses its blanks at both ends, and a line left empty is left out whole.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// A byte's character in UTF-8 (size bytes of utf8), whether it is drawing, and whether it
// is no more than a gap in the words (drawing or a blank).
struct alignas(8) encoded_byte {
    char utf8[4];
    uint8_t size;
    bool drawing;
    bool gap;
};
using byte_encoding = std::array<encoded_byte, 256>;
// Every byte as `character` shows it, made once by whoever keeps the table.
byte_encoding encode_bytes(char32_t (*character)(uint8_t byte));

class words_lines {
  public:
    // Room for about this many bytes of words.
    void reserve(size_t bytes) {
        if (bytes > text_.size()) text_.resize(bytes);
    }
    // One cell: the byte's character in the code page, or nothing for a drawing character.
    void glyph(uint8_t byte);
    // One cell showing a character already in UTF-8, `size` (1 to 4) of the 4 bytes at utf8;
    // nothing when it is drawing.
    void encoded_character(const char* utf8, size_t size, bool drawing) {
        if (drawing) {
            drawing_ = true;
            ++blanks_;
        } else if (size == 1 && *utf8 == ' ') {
            ++blanks_;
        } else {
            start_word(size);
            std::memcpy(&text_[used_], utf8, 4);
            used_ += size;
        }
    }
    void encoded_character(const encoded_byte& e) { encoded_character(e.utf8, e.size, e.drawing); }
    // Cells showing bytes[0 .. count-1] in a row, each as `table` encodes it: the same as one
    // encoded_character each, at a fraction of the cost.
    void encoded_run(const byte_encoding& table, const uint8_t* bytes, size_t count);
    void blanks(int cells) { blanks_ += cells; }
    // Words of the table in the line where they stand (a picture's name), blank-separated.
    void words(std::string_view utf8);
    void line_end() {
        line_started_ = false;
        blanks_ = 0;
    }
    // The highlight turns on or off: the words shown from the next one on, up to the last one
    // before it turns off, are marked.
    void highlight(bool on) {
        if (on == highlighted_) return;
        highlighted_ = on;
        if (on)
            mark_due_ = true;
        else if (mark_due_)
            mark_due_ = false; // nothing shown while it was on
        else
            marks_.push_back(static_cast<uint32_t>(used_));
    }
    // Whether any drawing character was left out.
    bool drawing_left_out() const { return drawing_; }
    // The lines so far, joined by line feeds.
    std::string take();
    // Where the marked words of the lines taken last lie: pairs of byte offsets, each from the
    // first byte of a marked stretch to the byte past its last.
    std::vector<uint32_t> take_marks();

  private:
    // Before `size` bytes that are not blank: the line feed of a new line, or the blanks before
    // them within their line; and room for them all, and for 8 bytes more.
    void start_word(size_t size) {
        size_t needed = used_ + static_cast<size_t>(blanks_) + 1 + size + 8;
        if (needed > text_.size()) grow(needed);
        if (blanks_ != 0 || !line_started_) {
            char* begin = text_.data();
            used_ = static_cast<size_t>(put_gap(begin, begin + used_, &blanks_, &line_started_) -
                                        begin);
        }
        if (mark_due_) start_mark();
    }
    void start_mark() {
        marks_.push_back(static_cast<uint32_t>(used_));
        mark_due_ = false;
    }
    // What goes before a word at `out` in the text at `begin`: a line feed when it starts a line
    // (after the first; its blanks before it are dropped), else its blanks. Past it, returned.
    static char* put_gap(char* begin, char* out, int* blanks, bool* started) {
        if (!*started) {
            if (out != begin) *out++ = '\n';
            *started = true;
        } else if (*blanks <= 8) {
            std::memcpy(out, "        ", 8); // within the room of 8 bytes made ahead
            out += *blanks;
        } else {
            std::memset(out, ' ', static_cast<size_t>(*blanks));
            out += *blanks;
        }
        *blanks = 0;
        return out;
    }
    void grow(size_t needed);

    std::string text_; // its first used_ bytes are the words
    size_t used_ = 0;
    int blanks_ = 0;
    bool line_started_ = false;
    bool drawing_ = false;
    bool highlighted_ = false, mark_due_ = false;
    std::vector<uint32_t> marks_;
};
