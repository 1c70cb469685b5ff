/*
 * Sets up walks that differ only in where drawing stops, and counts pages after a walk has run.
 * Both bounds are kept because the byte past the drawn end can still complete a picture reference
 * or end a page.
 */
#include "content/text_walk.h"

text_walk::text_walk(const uint8_t* bytes, uint32_t size, uint32_t end, uint32_t from,
                     bool highlight)
    : bytes_(bytes), size_(size), end_(end < size ? end : size), at_(from), highlight_(highlight) {}

text_walk text_walk::of_text(const uint8_t* text, uint32_t length, uint32_t from, bool highlight) {
    return text_walk(text, length, length == 0 ? 0 : length - 1, from, highlight);
}

text_walk text_walk::of_text(std::string_view text) {
    return of_text(reinterpret_cast<const uint8_t*>(text.data()),
                   static_cast<uint32_t>(text.size()));
}

text_walk text_walk::of_drawn(std::string_view bytes) {
    auto size = static_cast<uint32_t>(bytes.size());
    return text_walk(reinterpret_cast<const uint8_t*>(bytes.data()), size, size);
}

void text_walk::walk_to_end() {
    text_step step;
    while (next(&step)) {
    }
}

int32_t text_walk::page_total() const {
    // Never true for a walk made by of_drawn, whose two bounds are equal. For a glyph and two
    // breaks, one break is walked and one undrawn: 1 + 1 + 1 = 3 pages.
    const bool undrawn_break = end_ < size_ && text_byte_ends_page(bytes_[end_]);
    return page_ + 1 + (undrawn_break ? 1 : 0);
}

uint32_t text_page_total(const uint8_t* text, uint32_t length) {
    text_walk walk = text_walk::of_text(text, length);
    walk.walk_to_end();
    return static_cast<uint32_t>(walk.page_total());
}
