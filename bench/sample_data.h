// The sample issue's bytes for the benchmarks, and where its texts and pictures lie in them.
#pragma once
#include "content/content_file.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

inline const std::string& sample_issue_bytes() {
    static const std::string bytes = [] {
        std::ifstream in(std::string(QRX09_SAMPLE_DIR) + "/" + content_file_name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    return bytes;
}

// The PCX file of picture n as it lies in the content file.
inline std::string sample_picture(int n) {
    return sample_issue_bytes().substr(picture_area_base + picture_table.offset[n],
                                       picture_table.size[n]);
}
