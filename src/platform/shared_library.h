// Shared libraries loaded while the program runs, so that their memory is only there when they
// are used. platform/posix/ holds the POSIX form.
#pragma once
#include <string>

struct shared_library;

// Loads the library `name` of the given ABI version ("zip", 4: libzip.so.4 on a POSIX system);
// null, and the system's reason in `error`, when it cannot.
shared_library* load_shared_library(const char* name, int version, std::string* error);
// A function of the library by its name; null when the library has none of that name.
void* shared_library_function(shared_library* library, const char* name);
void unload_shared_library(shared_library* library);
