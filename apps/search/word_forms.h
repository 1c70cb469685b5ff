// Words as the search finds them: a word is a run of letters and digits, and two words are
// the same word when they agree regardless of case and accents (kő, Kő and ko).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Whether a character belongs to a word.
bool is_word_character(char32_t c);
// The word in small letters, accents kept (the stemmer's input).
std::string lower_word(std::string_view word);
// The word in small letters without accents.
std::string folded_word(std::string_view word);

// Calls found(at, size) for each word of a UTF-8 text, in order; malformed bytes end a word.
template <class Found> void for_each_word(std::string_view text, Found found);

// --- inline ---

#include "platform/code_page.h"

template <class Found> void for_each_word(std::string_view text, Found found) {
    size_t at = 0, start = 0;
    bool in_word = false;
    while (at < text.size()) {
        const size_t here = at;
        char32_t c = 0;
        const bool decoded = decode_utf8(text, &at, &c);
        const bool letter = decoded && is_word_character(c);
        if (letter && !in_word) {
            start = here;
            in_word = true;
        } else if (!letter && in_word) {
            found(start, here - start);
            in_word = false;
        }
    }
    if (in_word) found(start, text.size() - start);
}
