#include "navigation/page_scan.h"

#include "content/text_walk.h"

#include <algorithm>

namespace {

// Walks back from q to a page break or to index 0. q is kept inside the text, so a scan never
// reads before its first byte or after its last one.
int32_t scan_back(const uint8_t* text, uint16_t length, int32_t q) {
    q = std::clamp<int32_t>(q, 0, std::max<int32_t>(0, length - 1));
    while (q > 0 && !text_byte_ends_page(text[q])) --q;
    return q;
}

uint32_t start_after(int32_t q) {
    return q == 0 ? 0 : static_cast<uint32_t>(q + 1);
}

} // namespace

uint32_t page_count(const uint8_t* text, uint16_t length) {
    uint32_t breaks = 0;
    for (uint32_t i = 0; i < length; ++i) breaks += text_byte_ends_page(text[i]);
    return breaks + 1;
}

uint32_t previous_page_start(const uint8_t* text, uint16_t length, uint32_t position) {
    int32_t q = scan_back(text, length, static_cast<int32_t>(position) - 2);
    return start_after(scan_back(text, length, q - 1));
}

uint32_t last_page_start(const uint8_t* text, uint16_t length) {
    return start_after(scan_back(text, length, length - 2));
}

uint32_t shown_page_start(const uint8_t* text, uint16_t length, uint32_t position) {
    return start_after(scan_back(text, length, static_cast<int32_t>(position) - 5));
}
