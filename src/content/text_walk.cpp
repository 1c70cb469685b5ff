#include "content/text_walk.h"

#include "content/markup_bytes.h"

namespace {

bool is_digit(uint8_t b) {
    return b >= '0' && b <= '9';
}

} // namespace

text_step_kind text_byte_kind(uint8_t byte) {
    switch (byte) {
    case byte_line_feed:
        return text_step_kind::line_end;
    case byte_tab:
        return text_step_kind::tab;
    case byte_carriage_return:
    case byte_end_of_file:
        return text_step_kind::skipped;
    case byte_page_break:
        return text_step_kind::page_end;
    case byte_highlight_on:
        return text_step_kind::highlight_on;
    case byte_highlight_off:
        return text_step_kind::highlight_off;
    case byte_picture_reference:
        return text_step_kind::picture;
    default:
        return text_step_kind::glyph;
    }
}

bool text_byte_ends_page(uint8_t byte) {
    return text_byte_kind(byte) == text_step_kind::page_end;
}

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

bool text_walk::next(text_step* step) {
    if (at_ >= end_) return false;
    const uint8_t b = bytes_[at_];
    *step = {text_byte_kind(b), b, highlight_, 0, at_, 1, page_, line_, column_};
    switch (step->kind) {
    case text_step_kind::glyph:
        ++column_;
        break;
    case text_step_kind::tab:
        column_ += 3;
        break;
    case text_step_kind::line_end:
        ++line_;
        column_ = 0;
        break;
    case text_step_kind::page_end:
        ++page_;
        line_ = column_ = 0;
        break;
    case text_step_kind::highlight_on:
        highlight_ = step->highlight = true;
        break;
    case text_step_kind::highlight_off:
        highlight_ = step->highlight = false;
        break;
    case text_step_kind::picture:
        // Both digits must lie in the text; the second may be its undrawn last byte.
        if (size_ - at_ < 3) {
            step->kind = text_step_kind::picture_cut_off;
        } else if (!is_digit(bytes_[at_ + 1]) || !is_digit(bytes_[at_ + 2])) {
            step->kind = text_step_kind::picture_no_digits;
        } else {
            step->number =
                static_cast<int16_t>(10 * (bytes_[at_ + 1] - '0') + (bytes_[at_ + 2] - '0'));
            step->size = 3;
        }
        break;
    case text_step_kind::picture_no_digits:
    case text_step_kind::picture_cut_off:
    case text_step_kind::skipped:
        break;
    }
    at_ += step->size;
    return true;
}

void text_walk::walk_to_end() {
    text_step step;
    while (next(&step)) {
    }
}

int32_t text_walk::page_total() const {
    const bool undrawn_break = end_ < size_ && text_byte_ends_page(bytes_[end_]);
    return page_ + 1 + (undrawn_break ? 1 : 0);
}

uint32_t text_page_total(const uint8_t* text, uint32_t length) {
    text_walk walk = text_walk::of_text(text, length);
    walk.walk_to_end();
    return static_cast<uint32_t>(walk.page_total());
}
