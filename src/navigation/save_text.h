#pragma once
#include <cstdint>

// Writes the text (without its last byte, CR as CR LF, LF dropped) to the next numbered
// QRX#9_<n>.txt of the current directory.
void save_text(const uint8_t* text, uint16_t length);
