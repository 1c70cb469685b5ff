#pragma once
#include <cstdint>

constexpr uint32_t text_buffer_size = 58000;
extern uint8_t text_buffer[text_buffer_size];

// Shows the main menu again and again; ends only through farewell_exit.
[[noreturn]] void main_loop();
