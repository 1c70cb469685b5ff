#include "navigation/screen_words.h"

#include "content/content_file.h"
#include "content/menu_tables.h"
#include "content/menu_titles.h"
#include "content/text_utf8.h"
#include "content/text_walk.h"
#include "platform/words.h"
#include "platform/words_lines.h"
#include "platform/words_table.h"
#include "screen/help_page.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The screen said last: what it is and which one, so that a wait on the same screen is quiet.
struct said_screen {
    utterance_kind kind = utterance_kind::console;
    const void* which = nullptr;
    int32_t at = -1;
};
said_screen last;
std::string shown_title;

// Whether this screen differs from the one said last; it is the one said last from now on.
bool changed(utterance_kind kind, const void* which, int32_t at) {
    if (last.kind == kind && last.which == which && last.at == at) return false;
    last = {kind, which, at};
    return true;
}

// A title as words: its markers and drawing characters left out; "rajz" if nothing else is.
std::string title_words(const char* title) {
    words_lines line;
    for (; *title; ++title) {
        auto byte = static_cast<uint8_t>(*title);
        if (title_byte_shown(byte)) line.glyph(byte);
    }
    bool drawing = line.drawing_left_out();
    std::string words = line.take();
    return words.empty() && drawing ? words_table::drawing : words;
}

// A page's glyphs as words, from the one conversion of a text's glyphs, made once.
const byte_encoding& page_glyphs() {
    static const byte_encoding table = encode_bytes(text_glyph_character);
    return table;
}

struct menu_name {
    const char* id;
    const char* words;
};

// Marks of lines that come `by` bytes into an utterance's text.
std::vector<uint32_t> shifted(std::vector<uint32_t> marks, size_t by) {
    for (uint32_t& m : marks) m += static_cast<uint32_t>(by);
    return marks;
}

menu_name name_of(const char* const* entries) {
    if (entries == article_table.title) return {"main", words_table::main_menu};
    if (entries == info_table.title) return {"info", words_table::info_menu};
    return {"", ""};
}

} // namespace

void words_title_shown(const char* title) {
    if (words_wanted()) shown_title = title_words(title);
}

void say_menu(const char* const* entries, int16_t index) {
    if (!words_wanted()) return;
    bool entering = last.kind != utterance_kind::menu || last.which != entries;
    if (!changed(utterance_kind::menu, entries, index)) return;
    // The rows that can be chosen, up to the end of the list, and the marked one's place.
    int32_t rows = 0, row = 0;
    for (int16_t i = 0;; ++i) {
        if (title_selectable(entries[i])) ++rows;
        if (i == index) row = rows;
        if (title_ends_list(entries[i])) break;
    }
    menu_name name = name_of(entries);
    utterance said(utterance_kind::menu);
    said.menu = name.id;
    said.row = row;
    said.rows = rows;
    said.title = title_words(entries[index]);
    if (entering && *name.words) said.text = std::string(name.words) + " ";
    said.text += fill_words(
        words_table::menu_row,
        {{"title", said.title}, {"k", std::to_string(row)}, {"n", std::to_string(rows)}});
    say(said);
}

namespace {

// The lines the steps of `walk` show up to the end of their page, as they are drawn, into
// `lines`; `bytes` are the walk's. Returns whether a picture was named.
bool walk_lines(text_walk& walk, const uint8_t* bytes, words_lines& lines) {
    bool named = false;
    const byte_encoding& glyphs = page_glyphs();
    text_step step{};
    // Glyphs one after another are handed over as one run, bytes[run .. run_end-1].
    uint32_t run = 0, run_end = 0;
    auto end_run = [&] {
        if (run_end > run) lines.encoded_run(glyphs, bytes + run, run_end - run);
        run = run_end;
    };
    while (walk.next(&step) && step.kind != text_step_kind::page_end) {
        if (step.kind == text_step_kind::glyph) {
            if (step.at != run_end) {
                end_run();
                run = step.at;
            }
            run_end = step.at + 1;
            continue;
        }
        end_run();
        switch (step.kind) {
        case text_step_kind::tab:
            lines.blanks(3);
            break;
        case text_step_kind::line_end:
            lines.line_end();
            break;
        case text_step_kind::highlight_on:
        case text_step_kind::highlight_off:
            lines.highlight(step.highlight);
            break;
        case text_step_kind::picture:
            if (step.number < picture_count) {
                lines.words(fill_words(words_table::picture, {{"n", std::to_string(step.number)}}));
                named = true;
            }
            break;
        default: // colour changes and bytes that draw nothing
            break;
        }
    }
    end_run();
    return named;
}

// The lines of the page that starts at `start`, as the viewer draws them, and their
// highlighted stretches; `used` is set past the last byte they depend on.
std::string page_lines(const uint8_t* text, uint16_t length, uint32_t start, uint32_t* used,
                       std::vector<uint32_t>* marks) {
    words_lines lines;
    lines.reserve(2048);
    text_walk walk = text_walk::of_text(text, length, start);
    const bool named = walk_lines(walk, text, lines);
    // A picture reference looks two bytes ahead.
    *used = std::min<uint32_t>(length, walk.position() + 2);
    bool drawing = lines.drawing_left_out();
    std::string words = lines.take();
    *marks = lines.take_marks();
    if (words.empty() && drawing && !named) words = words_table::drawing;
    return words;
}

// The pages of the shown text said so far, each with the bytes it was made from: turning back
// to a page says it again without walking it, once its bytes are found unchanged.
struct said_page {
    std::string bytes, lines;
    std::vector<uint32_t> marks;
};
struct said_pages {
    const uint8_t* text = nullptr;
    uint16_t length = 0;
    std::map<uint32_t, said_page> pages; // by where they start
};
said_pages memory;

const said_page& lines_of_page(const uint8_t* text, uint16_t length, uint32_t start) {
    static const said_page nothing{};
    if (start >= length) return nothing; // past the text: no byte is drawn
    if (memory.text != text || memory.length != length) memory = {text, length, {}};
    auto found = memory.pages.find(start);
    if (found != memory.pages.end() &&
        std::memcmp(found->second.bytes.data(), text + start, found->second.bytes.size()) == 0)
        return found->second;
    uint32_t used = start;
    std::vector<uint32_t> marks;
    std::string lines = page_lines(text, length, start, &used, &marks);
    const auto* from = reinterpret_cast<const char*>(text + start);
    said_page& page = memory.pages[start];
    page = {std::string(from, used - start), std::move(lines), std::move(marks)};
    return page;
}

} // namespace

void say_help() {
    if (!words_wanted()) return;
    last = {utterance_kind::help, nullptr, 0};
    words_lines lines;
    text_walk walk(help_text.data(), help_text_size, help_text_size); // every byte is drawn
    walk_lines(walk, help_text.data(), lines);
    utterance said(utterance_kind::help, words_table::help);
    std::string words = lines.take();
    if (!words.empty()) {
        said.text += "\n";
        said.marked = shifted(lines.take_marks(), said.text.size());
        said.text += words;
    }
    say(said);
}

void say_page(const uint8_t* text, uint16_t length, uint32_t start, int32_t page, int32_t pages) {
    if (!words_wanted()) return;
    if (!changed(utterance_kind::page, text, static_cast<int32_t>(start))) return;
    const said_page& shown = lines_of_page(text, length, start);
    utterance said(utterance_kind::page);
    said.title = shown_title;
    said.page = page + 1;
    said.pages = pages;
    said.text = fill_words(
        words_table::page,
        {{"title", said.title}, {"p", std::to_string(said.page)}, {"n", std::to_string(pages)}});
    if (!shown.lines.empty()) {
        said.text.append("\n");
        said.marked = shifted(shown.marks, said.text.size());
        said.text.append(shown.lines);
    }
    say(said);
}
