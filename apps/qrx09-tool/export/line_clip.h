// Where a spoken line lies in its text's audio file.
#pragma once
#include <cstddef>

struct line_clip {
    size_t page, line; // of the text, from 0
    double begin, end; // seconds into the audio file
};
