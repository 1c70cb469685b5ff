/*
 * Gives words the forms in which the search compares them, and says which characters make up a
 * word. Both forms run through each_character, which decodes and lowers each character; they
 * differ only in what they append for it.
 */
#include "word_forms.h"

namespace {

// The small letter of a capital, accents kept; any other character as it is.
char32_t lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // É, 0xC9, becomes 0xE9. The sign × at 0xD7 lies among the capitals but is no letter, and
    // adding 32 would make it ÷.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x150 || c == 0x170) return c + 1; // Ő Ű
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    return c;
}

// The letters of a small letter without its accent.
const char* plain(char32_t c) {
    // Expects a character that lower has already treated. The answer is a string since ß and æ
    // give two letters; null means that the character stays as it is.
    switch (c) {
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xE4:
    case 0xE5:
        return "a";
    case 0xE6:
        return "ae";
    case 0xE7:
        return "c";
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB:
        return "e";
    case 0xEC:
    case 0xED:
    case 0xEE:
    case 0xEF:
        return "i";
    case 0xF1:
        return "n";
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0xF6:
    case 0xF8:
    case 0x151:
        return "o";
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC:
    case 0x171:
        return "u";
    case 0xFD:
    case 0xFF:
        return "y";
    case 0xDF:
        return "ss";
    default:
        return nullptr;
    }
}

template <class Map> std::string each_character(std::string_view word, Map map) {
    std::string out;
    out.reserve(word.size());
    size_t at = 0;
    while (at < word.size()) {
        char32_t c = 0;
        // Malformed bytes are left out of the result. The loop ends only because decode_utf8 moves
        // `at` on even when it fails.
        if (decode_utf8(word, &at, &c)) map(lower(c), &out);
    }
    return out;
}

} // namespace

bool is_word_character(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
        return true;
    // × and ÷ stand among the accented letters but separate words.
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    return c >= 0x391 && c <= 0x3C9;
}

std::string lower_word(std::string_view word) {
    return each_character(word, [](char32_t c, std::string* out) { append_utf8(out, c); });
}

std::string folded_word(std::string_view word) {
    return each_character(word, [](char32_t c, std::string* out) {
        if (const char* p = plain(c))
            out->append(p);
        else
            append_utf8(out, c);
    });
}
