// The Windows forms' own helpers: UTF-8 paths turned into the UTF-16 ones of the W calls and
// back, and the system's error codes as the errno values the platform's callers look at.
#pragma once
#include <string>

namespace windows_host {

std::wstring wide(const std::string& utf8);
std::string narrow(const wchar_t* utf16, int length = -1);
// A path the system gave, its separators written as '/' as on every other system.
std::string narrow_path(const wchar_t* utf16, int length = -1);
// Sets errno from GetLastError() (or from `code`) and returns it.
int set_errno_from_last_error();
int errno_of(unsigned long code);

} // namespace windows_host
