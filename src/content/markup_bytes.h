// The byte values that texts and titles use as markup, and the code page they are read in.
#pragma once
#include "platform/code_page.h"

#include <cstdint>

constexpr uint8_t byte_tab = 0x09;
constexpr uint8_t byte_line_feed = 0x0A;
constexpr uint8_t byte_carriage_return = 0x0D;
constexpr uint8_t byte_end_of_file = 0x1A;
constexpr uint8_t byte_hidden_marker = 0xEE;
constexpr uint8_t byte_page_break = 0xEF;
constexpr uint8_t byte_end_of_list = 0xEF;
constexpr uint8_t byte_highlight_on = 0xF4;
constexpr uint8_t byte_highlight_off = 0xF5;
constexpr uint8_t byte_picture_reference = 0xF9;
