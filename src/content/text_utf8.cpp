/*
 * Turns a text's bytes into UTF-8 by taking steps from a text walk and appending what each one
 * shows. The walk decides what is drawn and where pages end; the code here only chooses the
 * characters, tidies trailing blanks and adds the optional marks. What the undrawn last byte adds
 * is settled after the loop, once the walk's page count is final.
 */
#include "content/text_utf8.h"

#include "content/content_file.h"
#include "content/text_walk.h"
#include "platform/code_page.h"

namespace {

void drop_trailing_blanks(std::string* out) {
    while (!out->empty() && out->back() == ' ') out->pop_back();
}

} // namespace

char32_t text_glyph_character(uint8_t byte) {
    // The glyph of 0x00 is empty: a blank cell.
    return byte == 0 ? U' ' : code_page_to_unicode(byte);
}

std::string text_to_utf8(std::string_view bytes, text_utf8_options options) {
    text_walk walk = options.saved ? text_walk::of_drawn(bytes) : text_walk::of_text(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    bool marked_on = false;
    // Writes an asterisk only when the state changes, so a repeated highlight byte adds none.
    auto mark = [&](bool on) {
        if (options.marked && on != marked_on) out.push_back('*');
        marked_on = on;
    };
    text_step step;
    while (walk.next(&step)) {
        switch (step.kind) {
        case text_step_kind::glyph:
            append_utf8(&out, text_glyph_character(step.byte));
            break;
        case text_step_kind::tab:
            out.append(3, ' ');
            break;
        case text_step_kind::line_end:
            // A tab's three blanks go as well when nothing follows them on the line.
            drop_trailing_blanks(&out);
            out.push_back('\n');
            break;
        case text_step_kind::page_end:
            drop_trailing_blanks(&out);
            out.push_back('\f');
            break;
        case text_step_kind::highlight_on:
        case text_step_kind::highlight_off:
            mark(step.highlight);
            break;
        case text_step_kind::picture:
            // A reference numbered past the table leaves no mark, though its three bytes are still
            // consumed.
            if (options.marked && step.number < picture_count)
                out += "[picture " + std::to_string(step.number) + "]";
            break;
        case text_step_kind::picture_no_digits:
        case text_step_kind::picture_cut_off:
        case text_step_kind::skipped:
            break;
        }
    }
    // Closes a highlight still on at the end, so the asterisks pair up.
    mark(false);
    // A break as the undrawn last byte still makes a page.
    if (walk.page_total() > walk.page() + 1) {
        // With one page walked, page() is 0; a total of 2 means that the undrawn byte is a break.
        drop_trailing_blanks(&out);
        out.push_back('\f');
    }
    // Trailing empty lines shrink to one LF; a form feed stops the trimming, so a last empty page
    // survives.
    drop_trailing_blanks(&out);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    out.push_back('\n');
    return out;
}
