// The scripted input of headless runs: one command a line.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

struct script_line {
    enum kind_type { key, move, down, up, shot, dump } kind;
    int line_number;
    uint8_t key_bytes[2]; // a character, or 0 and a scan code
    int key_length;
    int16_t x, y;
    int16_t button; // 0 left, 1 right
    std::string path;
};

// A click becomes move, down and up. On a bad line returns false and an error naming it.
bool parse_script(std::string_view text, std::vector<script_line>* lines, std::string* error);

// The command summary for --help.
extern const char* const script_help;

} // namespace headless
