// The one walk over a text's bytes: how the reader reads an article text, step by step, in its
// own order. Each step says what a byte (or a picture reference's three bytes) does: a glyph
// cell, a tab's three cells, a line end, a page end, a picture reference, a highlight change,
// or nothing. The viewer draws from these steps; everything else that lays out, checks,
// converts or writes a text takes them from here.
#pragma once
#include "content/markup_bytes.h"
#include "platform/screen_geometry.h"

#include <cstdint>
#include <string_view>

enum class text_step_kind : uint8_t {
    glyph,             // the byte's glyph in the current colour; the pen moves one cell right
    tab,               // no glyph; the pen moves three cells right
    line_end,          // the pen returns to the left margin, one line down
    page_end,          // the page break: the page ends, the next begins after it
    picture,           // 0xF9 and two digits: picture `number` at the pen, which stays
    picture_no_digits, // 0xF9 whose next two bytes are not both digits: nothing is drawn, and
                       // only the 0xF9 is stepped over, so the bytes after it are read as usual
    picture_cut_off,   // 0xF9 whose two digits would run past the end of the text: as above
    highlight_on,      // the glyphs after it are drawn in the highlight colour
    highlight_off,     // the glyphs after it are drawn in the normal text colour
    skipped,           // carriage return and 0x1A: nothing
};

struct text_step {
    text_step_kind kind;
    uint8_t byte;   // the byte at `at`
    bool highlight; // the highlight as it is after the step
    int16_t number; // the picture's number, 0..99 (a picture step only)
    uint32_t at;    // index of the step's first byte
    uint32_t size;  // bytes the step takes: 3 for a picture, else 1
    int32_t page;   // page of the step, from 0 (counted from where the walk started)
    int32_t line;   // the pen's line on its page before the step, from 0
    int32_t column; // the pen's cell on its line before the step, from 0

    // The pen in the viewer's 16-bit pixels, for a page that starts at (left, top).
    int16_t pen_x(int16_t left) const { return static_cast<int16_t>(left + cell_width * column); }
    int16_t pen_y(int16_t top) const { return static_cast<int16_t>(top + cell_height * line); }
};

// What a byte does on its own, before the bytes after it are looked at (a picture reference
// is `picture` here).
constexpr text_step_kind text_byte_kind(uint8_t byte) {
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

// Whether a byte ends a page, for the viewer's scans back to the previous page break.
constexpr bool text_byte_ends_page(uint8_t byte) {
    return text_byte_kind(byte) == text_step_kind::page_end;
}

class text_walk {
  public:
    // Walks bytes[from .. end-1]; bytes[end .. size-1] are never drawn but may hold a picture
    // reference's digits. `highlight` is the colour the walk starts in.
    text_walk(const uint8_t* bytes, uint32_t size, uint32_t end, uint32_t from = 0,
              bool highlight = false);
    // A text as the viewer shows it: its last byte is never drawn.
    static text_walk of_text(const uint8_t* text, uint32_t length, uint32_t from = 0,
                             bool highlight = false);
    static text_walk of_text(std::string_view text);
    // Bytes that are all drawn, such as a saved file (which already lacks the undrawn byte).
    static text_walk of_drawn(std::string_view bytes);

    // The next step; false once the drawn bytes are used up.
    bool next(text_step* step);
    // Takes the remaining steps, for what is known once the walk is done.
    void walk_to_end();

    // Where the next step starts (the end when there is none), and the pen and colour there.
    uint32_t position() const { return at_; }
    int32_t page() const { return page_; }
    int32_t line() const { return line_; }
    int32_t column() const { return column_; }
    bool highlight() const { return highlight_; }
    // Once the walk is done: the pages the reader counts, one more than the page ends walked,
    // and one more again when the undrawn byte after them is a page break.
    int32_t page_total() const;

  private:
    static constexpr bool is_digit(uint8_t b) { return b >= '0' && b <= '9'; }

    const uint8_t* bytes_;
    uint32_t size_, end_, at_;
    bool highlight_;
    int32_t page_ = 0, line_ = 0, column_ = 0;
};

// The number of pages the reader counts for a text (page_total of its whole walk).
uint32_t text_page_total(const uint8_t* text, uint32_t length);

// Each step is taken where it is asked for: the viewer takes one for every byte it draws. It is
// always taken inline, so the step stays in the caller's registers and its switch meets the
// caller's: a call per byte costs most in the builds that watch every memory access.
[[gnu::always_inline]] inline bool text_walk::next(text_step* step) {
    if (at_ >= end_) return false;
    const uint8_t b = bytes_[at_];
    *step = {text_byte_kind(b), b, highlight_, 0, at_, 1, page_, line_, column_};
    switch (step->kind) {
    case text_step_kind::glyph:
        ++column_;
        break;
    case text_step_kind::tab:
        column_ += tab_width / cell_width;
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
