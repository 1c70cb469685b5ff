// What an export reads from a content file: each text of the menus (content/issue_texts.h) and
// each picture, with what could not be read of them.
#pragma once
#include "content/issue_texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct picture_entry {
    int number;
    uint64_t offset; // in the content file
    uint32_t size;
    uint16_t width = 0, height = 0;     // its own, from xmin..xmax and ymin..ymax
    uint16_t drawn_width = 0;           // bytes per line, the width the reader draws
    bool readable = false;              // header and palette lie in the file and make sense
    std::string problem;                // why not, in plain words
    std::array<uint8_t, 768> palette{}; // 8-bit (red, green, blue) as stored
    std::string file_name() const;      // "pictures/NN.png"
};

std::vector<picture_entry> read_pictures(std::string_view file);
