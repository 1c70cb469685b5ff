// Turning a UTF-8 text source with brace markup into the code page.
#pragma once
#include <string>
#include <string_view>

// Converts a source: each line becomes its code-page bytes and CR LF; {h} and {/h} become the
// highlight codes, {page} at the start of a line a page break, {pic NN} a picture reference.
// Returns false with "line N: reason" at the first character or brace it cannot convert.
bool convert_text_source(std::string_view utf8, std::string* bytes, std::string* error);
