// A text as UTF-8: exactly the characters the reader draws, taken from the text walk and the
// code page. Lines end with LF, a page break becomes a form feed where it stood, blanks at the
// ends of lines are dropped and the result ends with one LF.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct text_utf8_options {
    // The bytes are a saved file: every byte is drawn, since saving already left out the
    // text's undrawn last byte.
    bool saved = false;
    // Highlights shown as *…* and every picture the reader draws as [picture N].
    bool marked = false;
};

std::string text_to_utf8(std::string_view bytes, text_utf8_options options = {});
// The character a glyph step of a text shows.
char32_t text_glyph_character(uint8_t byte);
