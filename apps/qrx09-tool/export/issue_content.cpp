/*
 * Walks the fixed picture table and turns each row into an entry that says where the picture lies
 * and whether it can be exported. The checks run from the outside in: the range must fit the file,
 * then have room for header and palette, then the header's sizes must make sense. The first check
 * that fails leaves its reason in problem and readable stays false.
 */
#include "export/issue_content.h"

#include "content/content_file.h"
#include "content/pcx_header.h"
#include "platform/screen_geometry.h"

#include <cstdio>

std::string picture_entry::file_name() const {
    char name[32];
    std::snprintf(name, sizeof name, "pictures/%02d.png", number);
    return name;
}

// An unusable picture still gets its entry, so an entry's index in the result equals its number.
std::vector<picture_entry> read_pictures(std::string_view file) {
    std::vector<picture_entry> pictures;
    for (int n = 0; n < picture_count; ++n) {
        picture_entry p;
        p.number = n;
        p.offset = picture_area_base + uint64_t{picture_table.offset[n]};
        p.size = picture_table.size[n];
        // One past the last byte: offset 1000 and size 200 give 1200, so the message names byte
        // 1199 and a file of exactly 1200 bytes passes.
        const uint64_t end = p.offset + p.size;
        if (end > file.size()) {
            p.problem = "it reaches to byte " + std::to_string(end - 1) + " but the file ends " +
                        (file.size() > p.offset ? "at byte " + std::to_string(file.size() - 1)
                                                : "before it begins") +
                        ", so its palette is missing and the reader draws nothing of it";
        } else if (p.size < pcx_header_size + pcx_palette_size) {
            p.problem = "it is too small to hold a header and a palette";
        } else {
            // Both ends were checked above, so the header lies inside the file's bytes.
            const pcx_header h = read_pcx_header(file.data() + p.offset);
            p.width = h.pixel_width();
            p.height = h.height();
            p.drawn_width = h.bytes_per_line;
            if (p.width == 0 || p.height == 0 || p.width > screen_width ||
                p.height > screen_height || p.drawn_width > screen_width ||
                p.width > p.drawn_width) {
                p.problem = "its header gives a size of " + std::to_string(p.width) + " x " +
                            std::to_string(p.height) + " (" + std::to_string(p.drawn_width) +
                            " bytes a line), which no picture of the issue has";
            } else {
                p.readable = true;
                for (size_t i = 0; i < pcx_palette_size; ++i)
                    p.palette[i] = static_cast<uint8_t>(file[end - pcx_palette_size + i]);
            }
        }
        pictures.push_back(std::move(p));
    }
    return pictures;
}
