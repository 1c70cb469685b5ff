/*
 * Reduces a Hungarian word to its stem with one shared libstemmer object, and gives the word back
 * unchanged when no stem can be had.
 */
#include "hungarian_stem.h"

#include <libstemmer.h>

#include <memory>

namespace {

struct stemmer_deleter {
    void operator()(sb_stemmer* s) const { sb_stemmer_delete(s); }
};

sb_stemmer* stemmer() {
    // Made on the first call and kept until exit. It holds working state, so two threads must not
    // stem at once.
    static const std::unique_ptr<sb_stemmer, stemmer_deleter> one(
        sb_stemmer_new("hungarian", "UTF_8"));
    return one.get();
}

} // namespace

std::string hungarian_stem(std::string_view word) {
    sb_stemmer* s = stemmer();
    if (!s || word.empty()) return std::string(word);
    const sb_symbol* stem = sb_stemmer_stem(s, reinterpret_cast<const sb_symbol*>(word.data()),
                                            static_cast<int>(word.size()));
    // Only when it runs out of memory does the stemmer give nothing.
    if (!stem) return std::string(word);
    // Copied because the stemmer owns these bytes and reuses them on its next call.
    return std::string(reinterpret_cast<const char*>(stem),
                       static_cast<size_t>(sb_stemmer_length(s)));
}
