// Names of the current directory whatever their letter case on disk, as DOS finds them: the one
// rule for comparing names without letter case, and for finding and opening a file by its name.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// Whether two characters, or two names, are the same ignoring letter case. Only the ASCII
// letters have two cases here, whatever the locale; every other byte stands for itself.
bool same_char_any_case(char a, char b);
bool same_name_any_case(std::string_view a, std::string_view b);

// The name of the regular file (a link is followed) that stands for `name` in the current
// directory: the name as given when it is one, else the first entry, in the directory's own
// order, whose name matches it ignoring letter case and that is one. "" when there is none.
std::string find_any_case(const char* name);

// Opens the file that stands for `name`, tried in the order of find_any_case: a match that is no
// regular file, or that cannot be opened, gives way to the next. A folder, a FIFO or a device
// never opens and never makes the call wait. The mode is a reading one ("rb", "r+b"). Returns
// null when nothing opens.
std::FILE* open_any_case(const char* name, const char* mode);
