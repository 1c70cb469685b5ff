#include "platform/key_names.h"
#include "platform/stdio/terminal_key.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;
using bytes = std::vector<int>;

// The console's bytes of a key by its name ("" for no key, one character for itself).
bytes console_bytes(const std::string& name) {
    if (name.empty()) return {};
    if (name.size() == 1) return {static_cast<unsigned char>(name[0])};
    const key_name* k = find_key_name(name);
    EXPECT_NE(k, nullptr) << name;
    if (!k) return {};
    return k->character ? bytes{k->character} : bytes{0, k->scan};
}

// Every key in what a terminal sent, in order: when the bytes run out, no more come in time.
std::vector<bytes> keys_in(const std::string& sent) {
    size_t at = 0;
    auto next = [&](int) { return at < sent.size() ? static_cast<unsigned char>(sent[at++]) : -1; };
    std::vector<bytes> keys;
    int left_over = -1;
    while (left_over >= 0 || at < sent.size()) {
        int first = left_over >= 0 ? std::exchange(left_over, -1) : next(0);
        console_key k = read_terminal_key(first, next, &left_over);
        keys.emplace_back(k.bytes, k.bytes + k.length);
    }
    return keys;
}

TEST(TerminalKeys, EachFormOfAKeyGivesTheConsolesBytes) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        // The cursor keys in normal and application mode, and with a modifier.
        {"\x1b[A\x1b[B\x1b[C\x1b[D", {"Up", "Down", "Right", "Left"}},
        {"\x1bOA\x1bOB\x1bOC\x1bOD", {"Up", "Down", "Right", "Left"}},
        {"\x1b[1;5A\x1b[1;2D", {"Up", "Left"}},
        // Home and End: xterm, application mode, VT220, rxvt.
        {"\x1b[H\x1bOH\x1b[1~\x1b[7~", {"Home", "Home", "Home", "Home"}},
        {"\x1b[F\x1bOF\x1b[4~\x1b[8~", {"End", "End", "End", "End"}},
        {"\x1b[5~\x1b[6~\x1b[6;3~\x1b[2~\x1b[3~", {"PgUp", "PgDn", "PgDn", "Ins", "Del"}},
        // F1 in SS3 and CSI forms (xterm, VT220, the Linux console, with Shift), and F10.
        {"\x1bOP\x1b[11~\x1b[[A\x1b[1;2P\x1bO2P", {"F1", "F1", "F1", "F1", "F1"}},
        {"\x1b[21~\x1b[24~\x1b[[E", {"F10", "F12", "F5"}},
        // The keypad in application mode: Enter, digits and signs.
        {"\x1bOM\x1bOx\x1bOp\x1bOk", {"Enter", "8", "0", "+"}},
        // Plain bytes: Enter as CR or LF, Backspace as DEL, letters.
        {"\r\n\x7fsS", {"Enter", "Enter", "Backspace", "s", "S"}},
    };
    for (const auto& [sent, names] : cases) {
        std::vector<bytes> expected;
        for (const std::string& n : names) expected.push_back(console_bytes(n));
        EXPECT_EQ(keys_in(sent), expected) << testing::PrintToString(std::string(sent));
    }
}

TEST(TerminalKeys, EscAloneIsEscAndWhatFollowsItIsNotLost) {
    EXPECT_EQ(keys_in("\x1b"), std::vector<bytes>{console_bytes("Esc")});
    // Alt+s, and Esc pressed just before a cursor key.
    EXPECT_EQ(keys_in("\x1bs"), (std::vector<bytes>{console_bytes("Esc"), console_bytes("s")}));
    EXPECT_EQ(keys_in("\x1b\x1b[B"),
              (std::vector<bytes>{console_bytes("Esc"), console_bytes("Down")}));
}

TEST(TerminalKeys, WhatIsNoKeyOfTheConsoleGivesNothingAndTheNextKeyStillComes) {
    // An unknown sequence, a mouse report, a UTF-8 letter (two bytes), a NUL, then Down.
    EXPECT_EQ(keys_in("\x1b[99~\x1b[<0;10;20M\xc5\x91"
                      "\x00\x1b[B"
                      "\x1b["s),
              (std::vector<bytes>{{}, {}, {}, {}, {}, console_bytes("Down"), {}}));
}

} // namespace
