// The two tables of the contents: titles, and where each text lies.
#pragma once
#include <cstdint>

struct menu_table {
    const char* const* title; // zero-terminated, in the code page, with the menu markers
    const uint32_t* length;   // bytes of the text; 0 for rows without one
    const uint32_t* offset;   // first byte, relative to text_area_base
    int16_t rows;
};

extern const menu_table article_table; // the main menu, 12 rows
extern const menu_table info_table;    // the information submenu, 9 rows
