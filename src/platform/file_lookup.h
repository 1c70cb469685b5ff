// Opening a file of the current directory by its name whatever the letter case on disk.
#pragma once
#include <cstdio>

// Tries the name as given, then each entry of the current directory whose name matches it
// ignoring letter case. Only an existing regular file opens (a link is followed); a folder, a
// FIFO or a device never does and never makes the call wait. The mode is a reading one ("rb",
// "r+b"). Returns null when nothing opens.
std::FILE* open_any_case(const char* name, const char* mode);
