// The scripted input of headless runs: one command a line.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

// Laid out small: a long script's lines are all held while it runs.
struct script_line {
    std::string path; // shot and dump
    int32_t line_number;
    int16_t x, y;
    int16_t button; // 0 left, 1 right
    enum kind_type : uint8_t { key, move, down, up, shot, dump } kind;
    uint8_t key_bytes[2]; // a character, or 0 and a scan code
    uint8_t key_length;
};

// A key by its name in a key command (a printable character, or a name of key_names) into
// line as a key line; false for no key of that name.
bool parse_key(std::string_view name, script_line* line);

// A click becomes move, down and up. On a bad line returns false and an error naming it.
bool parse_script(std::string_view text, std::vector<script_line>* lines, std::string* error);

// The command summary for --help.
extern const char* const script_help;

} // namespace headless
