// Keys from the terminal the program was started from (or the pipe on its standard input): in
// text mode, read without echo, as the console's "press a key" needs them; and as a terminal
// sends them, sequences and all, for a reader that runs in the terminal.
#include "platform/stdio/terminal_key.h"

#include "platform/key_names.h"
#include "platform/process.h"
#include "platform/terminal.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// A terminal's Enter and Backspace as the console's.
uint8_t console_byte(unsigned char byte) {
    return byte == '\n' ? 13 : byte == 0x7F ? 8 : byte;
}

} // namespace

int terminal_key(int wait_ms) {
    bool keys = begin_keys_one_by_one();
    int key = -1;
    bool ended = false;
    if (standard_input_ready(wait_ms)) {
        unsigned char byte = 0;
        if (read_standard_input(&byte)) {
            key = console_byte(byte);
            // The rest of a terminal's escape sequence (cursor and function keys) is dropped.
            if (keys)
                while (standard_input_ready(0) && read_standard_input(&byte)) {
                }
        } else {
            ended = true;
        }
    }
    if (keys) end_keys_one_by_one();
    // No more input can come: leave as a closed window does.
    if (ended) throw close_requested{};
    return key;
}

namespace {

// A sequence after its Esc, with its modifiers taken out, and the key it stands for: a name of
// key_names, or a character.
struct sequence_key {
    std::string_view after_esc;
    std::string_view key;
};
constexpr sequence_key sequences[] = {
    // CSI: the cursor keys and the editing keys, in xterm's, VT220's and rxvt's forms.
    {"[A", "Up"},
    {"[B", "Down"},
    {"[C", "Right"},
    {"[D", "Left"},
    {"[H", "Home"},
    {"[F", "End"},
    {"[1~", "Home"},
    {"[7~", "Home"},
    {"[4~", "End"},
    {"[8~", "End"},
    {"[2~", "Ins"},
    {"[3~", "Del"},
    {"[5~", "PgUp"},
    {"[6~", "PgDn"},
    // CSI: the function keys; xterm sends F1 to F4 with modifiers as CSI 1;m P to S, the Linux
    // console F1 to F5 as CSI [ A to E.
    {"[P", "F1"},
    {"[Q", "F2"},
    {"[R", "F3"},
    {"[S", "F4"},
    {"[11~", "F1"},
    {"[12~", "F2"},
    {"[13~", "F3"},
    {"[14~", "F4"},
    {"[15~", "F5"},
    {"[17~", "F6"},
    {"[18~", "F7"},
    {"[19~", "F8"},
    {"[20~", "F9"},
    {"[21~", "F10"},
    {"[23~", "F11"},
    {"[24~", "F12"},
    {"[[A", "F1"},
    {"[[B", "F2"},
    {"[[C", "F3"},
    {"[[D", "F4"},
    {"[[E", "F5"},
    // SS3: the cursor keys in application mode, F1 to F4, and the keypad in application mode.
    {"OA", "Up"},
    {"OB", "Down"},
    {"OC", "Right"},
    {"OD", "Left"},
    {"OH", "Home"},
    {"OF", "End"},
    {"OP", "F1"},
    {"OQ", "F2"},
    {"OR", "F3"},
    {"OS", "F4"},
    {"OM", "Enter"},
    {"Oj", "*"},
    {"Ok", "+"},
    {"Ol", ","},
    {"Om", "-"},
    {"On", "."},
    {"Oo", "/"},
    {"OX", "="},
    {"Op", "0"},
    {"Oq", "1"},
    {"Or", "2"},
    {"Os", "3"},
    {"Ot", "4"},
    {"Ou", "5"},
    {"Ov", "6"},
    {"Ow", "7"},
    {"Ox", "8"},
    {"Oy", "9"},
};

constexpr console_key no_key{{0, 0}, 0};
constexpr uint8_t escape = 0x1B;
// Parameter bytes a sequence may have before it is taken for noise.
constexpr size_t longest_parameters = 32;

console_key byte_key(int byte) {
    // A NUL would start an extended key; bytes past ASCII are pieces of a UTF-8 character,
    // which the console's code page does not have as one key.
    if (byte <= 0 || byte >= 0x80) return no_key;
    return {{console_byte(static_cast<unsigned char>(byte)), 0}, 1};
}

console_key named(std::string_view name) {
    if (name.size() == 1) return byte_key(name[0]);
    const key_name* k = find_key_name(name);
    if (!k) return no_key;
    console_key key = no_key;
    key.length = static_cast<uint8_t>(console_bytes(*k, key.bytes));
    return key;
}

} // namespace

console_key read_terminal_key(int first, const std::function<int(int wait_ms)>& next,
                              int* left_over) {
    *left_over = -1;
    if (first != escape) return byte_key(first);
    int b = next(terminal_sequence_ms);
    if (b != '[' && b != 'O') {
        *left_over = b;
        return byte_key(escape);
    }
    std::string sequence(1, static_cast<char>(b));
    int c = next(terminal_sequence_ms);
    if (b == 'O') {
        // Some terminals put a modifier's digit before the final byte.
        for (size_t n = 0; c >= '0' && c <= '9' && n < longest_parameters; ++n)
            c = next(terminal_sequence_ms);
    } else if (c == '[') {
        sequence += '[';
        c = next(terminal_sequence_ms);
    } else {
        std::string parameters;
        while (c >= 0x20 && c < 0x40 && parameters.size() < longest_parameters) {
            parameters += static_cast<char>(c);
            c = next(terminal_sequence_ms);
        }
        // A modifier follows the key's number after a ';' (1 when the key has none).
        parameters.resize(std::min(parameters.size(), parameters.find(';')));
        if (parameters == "1" && c != '~') parameters.clear();
        sequence += parameters;
    }
    if (c < 0x40 || c > 0x7E) return no_key; // cut short, or no sequence of a key
    sequence += static_cast<char>(c);
    for (const sequence_key& s : sequences)
        if (s.after_esc == sequence) return named(s.key);
    return no_key;
}
