#include "platform/console.h"

#include "platform/code_page.h"
#include "platform/host.h"
#include "platform/words.h"
#include "platform/words_lines.h"

#include <string>

namespace {
constexpr uint8_t line_feed = 0x0A;
bool raw_mode = false;
bool at_line_start = true;
// Output waits here until a flush or a line end, so the host gets whole pieces.
std::string pending;
// What the console wrote since its words were last said, while anything listens.
std::string unsaid;

void put(char c) {
    pending.push_back(c);
}
} // namespace

void console_set_raw(bool raw) {
    raw_mode = raw;
}

void console_put_byte(uint8_t byte) {
    if (words_wanted()) unsaid.push_back(static_cast<char>(byte));
    at_line_start = byte == line_feed;
    if (raw_mode) {
        // Text-mode output as DOS writes it: a line feed reaches the console as CR LF.
        if (byte == line_feed) put('\r');
        put(static_cast<char>(byte));
    } else if (byte < 0x20 || byte == 0x7F) {
        put(static_cast<char>(byte));
    } else {
        append_utf8(&pending, code_page_to_unicode(byte));
    }
    if (byte == line_feed || pending.size() >= 4096) console_flush();
}

void console_write(const char* text) {
    for (const char* p = text; *p; ++p) console_put_byte(static_cast<uint8_t>(*p));
    console_flush();
}

void console_flush() {
    if (pending.empty()) return;
    host_console_write(pending.data(), pending.size());
    pending.clear();
}

void console_text_screen() {
    if (!raw_mode && !at_line_start) console_put_byte(line_feed);
}

void console_say() {
    if (unsaid.empty()) return;
    words_lines lines;
    for (char c : unsaid) {
        auto byte = static_cast<uint8_t>(c);
        if (byte == line_feed)
            lines.line_end();
        else if (byte < 0x20 || byte == 0x7F)
            lines.blanks(1);
        else
            lines.glyph(byte);
    }
    unsaid.clear();
    utterance said(utterance_kind::console, lines.take());
    if (!said.text.empty()) say(said);
}

void console_reset() {
    console_flush();
    raw_mode = false;
    at_line_start = true;
    unsaid.clear();
}
