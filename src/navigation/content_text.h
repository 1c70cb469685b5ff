// Reading one text of the issue from the content file.
#pragma once
#include <cstdint>

// Reads length bytes from text_area_base + offset into buffer; whatever the file cannot
// deliver is left zero, so nothing of an earlier text shows. A length that would not leave
// room for the viewer's zero byte is cut to fit. Without a content file the program ends as it
// does when a picture cannot be read. Returns the length to show.
uint16_t read_content_text(uint8_t* buffer, uint32_t buffer_size, uint32_t offset, uint32_t length);
