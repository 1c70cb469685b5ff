#include "navigation/content_text.h"

#include "content/content_file.h"
#include "content/picture_decoder.h"
#include "platform/file_lookup.h"

#include <cstdio>
#include <cstring>

uint16_t read_content_text(uint8_t* buffer, uint32_t buffer_size, uint32_t offset,
                           uint32_t length) {
    if (length > buffer_size - 1) length = buffer_size - 1;
    if (length > 65535) length = 65535;
    size_t delivered = 0;
    std::FILE* file = open_any_case(content_file_name, "rb");
    // Gone since the menu picture was read: the same way out as a missing file at start-up.
    if (!file) content_file_missing();
    if (std::fseek(file, static_cast<long>(text_area_base) + offset, SEEK_SET) == 0)
        delivered = std::fread(buffer, 1, length, file);
    std::fclose(file);
    std::memset(buffer + delivered, 0, length - delivered);
    return static_cast<uint16_t>(length);
}
