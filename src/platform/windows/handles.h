// Files opened with CreateFileW, as C runtime descriptors and streams in binary mode.
#pragma once
#include <cstdio>
#include <string>

namespace windows_host {

// CreateFileW of a UTF-8 path (share modes: read, write, delete); INVALID_HANDLE_VALUE as a
// void* with errno set when it cannot.
void* create_file(const std::string& path, unsigned long access, unsigned long disposition,
                  unsigned long flags = 0);
// A descriptor that owns the handle (-1, the handle closed, when there is none).
int descriptor_of(void* handle, int open_flags);
// A binary stream that owns the handle; null, the handle closed, when there is none.
std::FILE* stream_of(void* handle, int open_flags, const char* mode);

} // namespace windows_host
