// The code page: code page 437 with nine positions changed for Hungarian, each byte
// and its Unicode character, and the program's one UTF-8 encoder and decoder.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The character a byte shows (0x01..0x1F and 0x7F as their code page 437 symbols).
char32_t code_page_to_unicode(uint8_t byte);
// The byte of a character, or -1 when the code page has none. Bytes 0x00..0x1F and 0x7F map to
// themselves; U+00A7 maps to 0x15, the plain section sign.
int code_page_from_unicode(char32_t character);

// UTF-8, the one encoder and decoder of the program.
// Appends the UTF-8 bytes of a character.
void append_utf8(std::string* out, char32_t character);
// Reads the character that starts at text[*at] and moves *at past it. Returns false, moving *at
// past one byte, at a malformed or truncated sequence.
template <class Char>
constexpr bool decode_utf8(std::basic_string_view<Char> text, size_t* at, char32_t* character) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    uint8_t lead = byte(*at);
    size_t extra = lead < 0x80             ? 0
                   : (lead & 0xE0) == 0xC0 ? 1
                   : (lead & 0xF0) == 0xE0 ? 2
                   : (lead & 0xF8) == 0xF0 ? 3
                                           : 4;
    if (extra == 4 || *at + extra >= text.size()) {
        ++*at;
        return false;
    }
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        if ((byte(*at + k) & 0xC0) != 0x80) {
            ++*at;
            return false;
        }
        c = (c << 6) | (byte(*at + k) & 0x3F);
    }
    *at += extra + 1;
    *character = c;
    return true;
}

// Whole strings. Control bytes pass through as themselves in both directions. from_utf8
// returns false (and stops) at a character the code page lacks or at malformed UTF-8.
std::string code_page_to_utf8(std::string_view bytes);
bool code_page_from_utf8(std::string_view utf8, std::string* bytes, std::string* error = nullptr);

// Drawing, not words: the shades, box-drawing and block characters, 0xB0..0xDF. No letter of
// the code page lies there.
constexpr bool is_drawing_byte(uint8_t byte) {
    return byte >= 0xB0 && byte <= 0xDF;
}
