// The stem of a Hungarian word by Snowball's Hungarian algorithm, through libstemmer.
#pragma once
#include <string>
#include <string_view>

// `word` in small letters, UTF-8.
std::string hungarian_stem(std::string_view word);
