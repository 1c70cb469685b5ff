/*
 * Turns the text of a script into the flat list of script_line records that the headless host
 * plays back, and holds the help text for its commands. parse_script cuts the text into lines,
 * refuses control bytes, splits each line into words and checks them by command, with parse_key
 * doing the key names. Parsing stops at the first bad line, with its number in the error. Nothing
 * is played or written here: a file name is only stored. No state is kept between calls.
 */
#include "platform/headless/script.h"

#include "platform/key_names.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace headless {

const char* const script_help =
    "SCRIPT holds one command a line; blank lines and lines starting with # are skipped.\n"
    "  key K            one key press: a printable character (key s, key ;) or one of Enter,\n"
    "                   Esc, Tab, Backspace, Space, F1..F12, Home, End, PgUp, PgDn, Up, Down,\n"
    "                   Left, Right, Ins, Del\n"
    "  move X Y         the mouse moves to (X, Y), limited to the range the reader set\n"
    "  down left|right  a button is pressed where the mouse is\n"
    "  up left|right    a button is released\n"
    "  click X Y [left|right]   move, press and release (left by default)\n"
    "  shot FILE.png    the screen as shown, once the reader waits for input again\n"
    "  dump FILE        the screen raw: 307200 indices, then 768 palette bytes (6-bit)\n";

namespace {

bool parse_number(const std::string& word, int16_t* value) {
    // Six characters are enough for "-32768", and the limit keeps strtol far from overflow. It
    // also refuses padded numbers such as "0000012".
    if (word.empty() || word.size() > 6) return false;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    // The end must be reached, so "12px" fails, and so does "-", where strtol converts nothing.
    // The value is written only on success.
    if (*end != '\0' || v < -32768 || v > 32767) return false;
    *value = static_cast<int16_t>(v);
    return true;
}

bool parse_button(const std::string& word, int16_t* button) {
    // The comma makes the result true whatever number was assigned; left is 0 and would otherwise
    // read as failure.
    if (word == "left") return *button = 0, true;
    if (word == "right") return *button = 1, true;
    return false;
}

} // namespace

// Sets only the kind and the key fields, so the caller clears the line first. The kind is set even
// when the name is unknown.
bool parse_key(std::string_view name, script_line* line) {
    line->kind = script_line::key;
    // Codes 33 to 126 stand for themselves. A space cannot be a word of a script line, so it needs
    // its name.
    if (name.size() == 1 && name[0] > 32 && name[0] < 127) {
        line->key_bytes[0] = static_cast<uint8_t>(name[0]);
        line->key_length = 1;
        return true;
    }
    const key_name* found = find_key_name(name);
    if (!found) return false;
    line->key_bytes[1] = 0;
    line->key_length = static_cast<uint8_t>(console_bytes(*found, line->key_bytes));
    return true;
}

// `error` must not be null. On failure `lines` still holds what was parsed before the fault, even
// the move of a click whose button is wrong, so it is to be used only after true.
bool parse_script(std::string_view text, std::vector<script_line>* lines, std::string* error) {
    lines->clear();
    // Most lines are one command; a click takes three.
    lines->reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        // Without a final newline find gives npos, which min turns into the end of the text. With
        // one, start lands on the size and no empty extra line is counted.
        size_t stop = std::min(text.find('\n', start), text.size());
        std::string raw(text.substr(start, stop - start));
        start = stop + 1;
        ++number;
        // One CR goes, for files with CRLF ends; a second one is refused below as a control byte.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // A control byte (a NUL among them) belongs on no line, not even a comment: it would end
        // a word early or hide what the line says.
        for (size_t at = 0; at < raw.size(); ++at) {
            // As a signed char, the bytes of a UTF-8 name would be negative and count as control
            // bytes.
            auto b = static_cast<unsigned char>(raw[at]);
            if ((b < 0x20 && b != '\t') || b == 0x7F) {
                char why[80];
                std::snprintf(why, sizeof why, "line %d: control byte 0x%02X in column %zu", number,
                              b, at + 1);
                *error = why;
                return false;
            }
        }
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Only a # that begins the first word makes a comment, so "key #" is still a key press.
        if (w.empty() || w[0][0] == '#') continue;
        auto fail = [&](const std::string& why) {
            *error = "line " + std::to_string(number) + ": " + why + ": " + raw;
            return false;
        };
        script_line line{};
        line.line_number = number;
        const std::string& cmd = w[0];
        if (cmd == "key") {
            if (w.size() != 2) return fail("key takes one key");
            if (!parse_key(w[1], &line)) return fail("unknown key '" + w[1] + "'");
            lines->push_back(line);
        } else if (cmd == "move" || cmd == "click") {
            bool click = cmd == "click";
            if (w.size() != 3 && !(click && w.size() == 4))
                return fail(cmd + " takes X and Y" + (click ? " and an optional button" : ""));
            if (!parse_number(w[1], &line.x) || !parse_number(w[2], &line.y))
                return fail("X and Y must be whole numbers");
            line.kind = script_line::move;
            lines->push_back(line);
            // The one record is reused, so all three lines share position and line number: "click
            // 10 20 right" gives a move to (10, 20), then down and up with button 1.
            if (click) {
                line.button = 0;
                if (w.size() == 4 && !parse_button(w[3], &line.button))
                    return fail("the button is left or right");
                line.kind = script_line::down;
                lines->push_back(line);
                line.kind = script_line::up;
                lines->push_back(line);
            }
        } else if (cmd == "down" || cmd == "up") {
            if (w.size() != 2 || !parse_button(w[1], &line.button))
                return fail(cmd + " takes left or right");
            line.kind = cmd == "down" ? script_line::down : script_line::up;
            lines->push_back(line);
        } else if (cmd == "shot" || cmd == "dump") {
            if (w.size() != 2) return fail(cmd + " takes one file name");
            line.kind = cmd == "shot" ? script_line::shot : script_line::dump;
            // The words were split at white space, so a file name cannot contain any.
            line.path = w[1];
            lines->push_back(line);
        } else {
            return fail("unknown command '" + cmd + "'");
        }
    }
    return true;
}

} // namespace headless
