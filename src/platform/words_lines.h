// An utterance's lines, built from what the screen shows cell by cell: drawing characters are
// left out, each line loses its blanks at both ends, and a line left empty is left out whole.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class words_lines {
  public:
    // One cell: the byte's character in the code page, or nothing for a drawing character.
    void glyph(uint8_t byte);
    // One cell showing a character; nothing when it is drawing.
    void character(char32_t shown, bool drawing);
    void blanks(int cells);
    // Words of the table in the line where they stand (a picture's name), blank-separated.
    void words(std::string_view utf8);
    void line_end();
    // Whether any drawing character was left out, and whether anything but drawing is left.
    bool drawing_left_out() const { return drawing_; }
    bool empty() const { return text_.empty() && line_.empty(); }
    // The lines so far, joined by line feeds.
    std::string take();

  private:
    std::string text_, line_;
    bool drawing_ = false;
};
