/*
 * Turns UTF-8 source texts into the reader's code-page bytes. Each line is cut at its braces: the
 * stretches between go through convert_plain, and the tags become single markup bytes, for a
 * picture followed by its two digits. The first error ends the conversion and is reported with its
 * line number.
 */
#include "sample/text_source.h"

#include "content/markup_bytes.h"
#include "content/text_walk.h"

#include <cstdint>

namespace {

// Characters whose code-page byte is markup (in a text, or a title's marker) or a control code
// cannot stand as plain text.
bool plain_text_byte(uint8_t b) {
    if (b < 0x20 || b == 0x7F || b == byte_hidden_marker) return false;
    return text_byte_kind(b) == text_step_kind::glyph;
}

bool convert_plain(std::string_view utf8, std::string* out, std::string* error) {
    std::string bytes;
    if (!code_page_from_utf8(utf8, &bytes, error)) return false;
    for (char ch : bytes) {
        auto b = static_cast<uint8_t>(ch);
        // Checked after conversion, because only the code-page byte shows whether the reader would
        // take a character as markup.
        if (!plain_text_byte(b)) {
            *error = b == byte_tab ? "a tab (use blanks)"
                     : b < 0x20    ? "a control character"
                                   : "the character " + code_page_to_utf8(std::string(1, ch)) +
                                      ", which the reader takes as markup";
            return false;
        }
    }
    *out += bytes;
    // Appended only once every byte has passed, so a refused stretch adds nothing.
    return true;
}

// One source line, without its line end.
bool convert_line(std::string_view line, std::string* out, std::string* error) {
    size_t start = 0;
    bool line_start = true;
    while (start < line.size()) {
        size_t open = line.find_first_of("{}", start);
        // With no brace left, open is npos and the length is still huge, so substr takes the rest
        // of the line.
        if (!convert_plain(line.substr(start, open - start), out, error)) return false;
        if (open == std::string_view::npos) break;
        if (open > start) line_start = false;
        if (line[open] == '}') {
            *error = "a '}' without '{'";
            return false;
        }
        size_t close = line.find('}', open);
        if (close == std::string_view::npos) {
            *error = "a '{' without '}'";
            return false;
        }
        std::string_view tag = line.substr(open + 1, close - open - 1);
        if (tag == "h") {
            out->push_back(static_cast<char>(byte_highlight_on));
        } else if (tag == "/h") {
            out->push_back(static_cast<char>(byte_highlight_off));
        } else if (tag == "page") {
            // Tags count as well as text: "{h}{page}" is refused, while "{page}{page}" passes.
            if (!line_start) {
                *error = "{page} stands only at the start of a line";
                return false;
            }
            out->push_back(static_cast<char>(byte_page_break));
        } else if (tag.size() == 6 && tag.substr(0, 4) == "pic " && tag[4] >= '0' &&
                   tag[4] <= '9' && tag[5] >= '0' && tag[5] <= '9') {
            out->push_back(static_cast<char>(byte_picture_reference));
            out->append(tag.substr(4, 2));
        } else {
            *error = "unknown markup {" + std::string(tag) + "}";
            return false;
        }
        // Only a page break keeps the line at its start.
        line_start = line_start && tag == "page";
        start = close + 1;
    }
    return true;
}

} // namespace

// On failure, bytes keeps what was converted before the error, so callers must check the result.
bool convert_text_source(std::string_view utf8, std::string* bytes, std::string* error) {
    bytes->clear();
    size_t start = 0;
    int number = 1;
    while (start < utf8.size()) {
        size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        std::string reason;
        if (line.find('\r') != std::string_view::npos) {
            reason = "a carriage return (lines end with LF alone)";
        } else if (convert_line(line, bytes, &reason)) {
            bytes->append("\r\n");
        }
        if (!reason.empty()) {
            *error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        // Steps over the LF. A last line without one still gets CR LF, and a final LF adds no
        // empty line.
        start = end + 1;
        ++number;
    }
    return true;
}
