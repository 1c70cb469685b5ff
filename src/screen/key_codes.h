// The input codes that poll_input returns and the menus and the viewer act on: a key by its
// character or, for an extended key, its scan code; a mouse press by its buttons.
#pragma once
#include <cstdint>

constexpr int16_t code_none = 0;
constexpr int16_t code_left_button = 1;
constexpr int16_t code_right_button = 2;

constexpr int16_t key_enter = 13;
constexpr int16_t key_esc = 27;
constexpr int16_t key_f1 = 59;
constexpr int16_t key_f10 = 68;
constexpr int16_t key_home = 71;
constexpr int16_t key_up = 72;
constexpr int16_t key_page_up = 73;
constexpr int16_t key_left = 75;
constexpr int16_t key_right = 77;
constexpr int16_t key_end = 79;
constexpr int16_t key_down = 80;
constexpr int16_t key_page_down = 81;
// 'S' and 's' save; the Del key's scan code is 'S' too, so it saves as well.
constexpr int16_t key_save_upper = 'S';
constexpr int16_t key_save = 's';
// 'i' ends the viewer's wait and changes nothing.
constexpr int16_t key_i = 'i';
