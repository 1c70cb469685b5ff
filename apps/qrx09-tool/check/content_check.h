// Checking a whole content file: its size, its pictures' headers and every text's layout.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// bytes holds the file's first bytes (up to the content file's size); file_size is the length
// of the whole file. Returns the problems in plain words, one a line; none for a sound file.
std::vector<std::string> check_content_file(std::string_view bytes, uint64_t file_size);
