// Opening a file of the current directory by its name whatever the letter case on disk.
#pragma once
#include <cstdio>

// Tries the name as given, then the first entry of the current directory whose name matches it
// ignoring letter case. Returns null when neither opens.
std::FILE* open_any_case(const char* name, const char* mode);
