// The seventeen texts of the sample issue: their source files and their table rows.
#pragma once
#include "content/menu_tables.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

struct sample_text {
    const char* file_name; // in apps/qrx09-tool/sample/texts/
    const menu_table* table;
    int16_t row;
};

constexpr size_t sample_text_count = 17;
// In text-area order: the information texts, then the articles.
extern const sample_text sample_texts[sample_text_count];

// The source built into the tool for a file name; empty when the build found no such file.
std::string_view embedded_text_source(std::string_view file_name);
