// Directory search for a wildcard name in the current directory, first and next match.
#pragma once
#include <cstdint>

constexpr uint8_t attribute_directory = 0x10;
constexpr uint8_t attribute_archive = 0x20;

struct dir_search_record {
    char name[256]; // the name of the last match
    void* handle;   // the open directory while the search goes on
};

// '*' and '?' as on DOS, letter case ignored, hidden entries (names starting with '.') skipped.
// The mask selects ordinary files (archive) and folders (directory). Returns false when there is
// no match; the search then holds no resources.
bool dir_find_first(const char* pattern, uint8_t attributes, dir_search_record* record);
bool dir_find_next(dir_search_record* record);
// Ends a search early; harmless after the last match.
void dir_search_close(dir_search_record* record);
