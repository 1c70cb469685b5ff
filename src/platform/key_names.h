// Every key, named once: the bytes the DOS console gives for it (a character, or 0 and the PC
// scan code of an extended key), the USB usage codes the hosts receive for it (SDL's scancodes,
// the browser's KeyboardEvent.code through the page's table), and its name in the play script.
// The codes the reader acts on (what poll_input returns) come from here, and so do the few USB
// codes of keys the console never gives.
#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

struct key_name {
    const char* name;    // as the play script spells it
    uint8_t character;   // the console's byte, or 0 for an extended key
    uint8_t scan;        // an extended key's PC scan code, which the console gives after the 0
    uint16_t usb;        // the key's USB usage code; 0 for a key that always comes as typed text
    uint16_t keypad_usb; // the keypad's key of the same meaning, 0 for none; while Num Lock is on
                         // the keypad types digits instead of its extended keys
};

// A name given twice is one meaning on two keys (Return and the second Return key).
inline constexpr key_name key_names[] = {
    {"Enter", 13, 0, 40, 88},   {"Enter", 13, 0, 158, 0}, {"Esc", 27, 0, 41, 0},
    {"Backspace", 8, 0, 42, 0}, {"Tab", 9, 0, 43, 0},     {"Space", 32, 0, 0, 0},
    {"F1", 0, 59, 58, 0},       {"F2", 0, 60, 59, 0},     {"F3", 0, 61, 60, 0},
    {"F4", 0, 62, 61, 0},       {"F5", 0, 63, 62, 0},     {"F6", 0, 64, 63, 0},
    {"F7", 0, 65, 64, 0},       {"F8", 0, 66, 65, 0},     {"F9", 0, 67, 66, 0},
    {"F10", 0, 68, 67, 0},      {"F11", 0, 133, 68, 0},   {"F12", 0, 134, 69, 0},
    {"Ins", 0, 82, 73, 98},     {"Home", 0, 71, 74, 95},  {"PgUp", 0, 73, 75, 97},
    {"Del", 0, 83, 76, 99},     {"End", 0, 79, 77, 89},   {"PgDn", 0, 81, 78, 91},
    {"Right", 0, 77, 79, 94},   {"Left", 0, 75, 80, 92},  {"Down", 0, 80, 81, 90},
    {"Up", 0, 72, 82, 96},
};

// The row of a name in key_names, or -1 when there is none.
constexpr int key_name_index(std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(key_names)); ++i)
        if (name == key_names[i].name) return i;
    return -1;
}

// The key of a name, or null when there is none.
inline const key_name* find_key_name(std::string_view name) {
    int i = key_name_index(name);
    return i < 0 ? nullptr : &key_names[i];
}

// The bytes the console gives for a key, into `out`: its character, or 0 and its scan code.
// Returns how many (1 or 2).
constexpr int console_bytes(const key_name& key, uint8_t out[2]) {
    if (key.character != 0) {
        out[0] = key.character;
        return 1;
    }
    out[0] = 0;
    out[1] = key.scan;
    return 2;
}

// A named key's row, for names fixed in the program: an unknown name does not compile.
consteval key_name named_key(std::string_view name) {
    int i = key_name_index(name);
    if (i < 0) throw "no key of that name";
    return key_names[i];
}

// The code poll_input returns for a key: its character, or an extended key's scan code.
consteval int16_t code_of(std::string_view name) {
    key_name k = named_key(name);
    return k.character != 0 ? k.character : k.scan;
}

// USB usage codes of keys that are no key of the console.
constexpr uint16_t usb_letter_a = 4, usb_letter_z = 29; // the letters, a to z in order
constexpr uint16_t usb_print_screen = 70;

// The input codes the menus and the viewer act on: a key by its character or, for an extended
// key, its scan code; a mouse press by its buttons.
constexpr int16_t code_none = 0;
constexpr int16_t code_left_button = 1;
constexpr int16_t code_right_button = 2;

constexpr int16_t key_enter = code_of("Enter");
constexpr int16_t key_esc = code_of("Esc");
constexpr int16_t key_f1 = code_of("F1");
constexpr int16_t key_f10 = code_of("F10");
constexpr int16_t key_home = code_of("Home");
constexpr int16_t key_up = code_of("Up");
constexpr int16_t key_page_up = code_of("PgUp");
constexpr int16_t key_left = code_of("Left");
constexpr int16_t key_right = code_of("Right");
constexpr int16_t key_end = code_of("End");
constexpr int16_t key_down = code_of("Down");
constexpr int16_t key_page_down = code_of("PgDn");
// 'S' and 's' save; the Del key's scan code is 'S' too, so it saves as well.
constexpr int16_t key_save_upper = 'S';
constexpr int16_t key_save = 's';
static_assert(code_of("Del") == key_save_upper);
// 'i' ends the viewer's wait and changes nothing.
constexpr int16_t key_i = 'i';
