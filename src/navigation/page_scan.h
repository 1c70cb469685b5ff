// Pages of a text: the page breaks (0xEF) divide it, and page starts are found again by
// scanning back from the text position, so no table of page starts is kept.
#pragma once
#include <cstdint>

// The number of page breaks among text[0 .. length-1], plus one.
uint32_t page_count(const uint8_t* text, uint16_t length);

// Where the page before the shown one starts; position is the start of the page after it.
uint32_t previous_page_start(const uint8_t* text, uint16_t length, uint32_t position);
// Where the last page starts.
uint32_t last_page_start(const uint8_t* text, uint16_t length);
// Where the shown page starts; position is the start of the page after it.
uint32_t shown_page_start(const uint8_t* text, uint16_t length, uint32_t position);
