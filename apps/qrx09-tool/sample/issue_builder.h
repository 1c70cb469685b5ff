// Assembling the sample issue: program image, texts and pictures at the reader's offsets.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Gives the UTF-8 source of a text by its file name; an empty view when there is none.
using text_source_lookup = std::function<std::string_view(std::string_view file_name)>;

// Writes the whole content file into *file. A missing source becomes a marked placeholder
// page, noted in *notes. Returns false with a reason when a source cannot be converted or does
// not fit its row, or a picture cannot be encoded to its size.
bool build_sample_issue(const text_source_lookup& sources, std::vector<uint8_t>* file,
                        std::vector<std::string>* notes, std::string* error);

// Appends count bytes of blanks to a converted text: spaces, CR LF line ends and, where a page
// is full, page breaks, leaving room on the last line for the cells of tail, which follows.
void append_text_padding(std::string* text, size_t count, std::string_view tail);
