// Shared libraries on a POSIX system, through the dynamic linker.
#include "platform/shared_library.h"

#include <dlfcn.h>

shared_library* load_shared_library(const char* name, int version, std::string* error) {
    // The library's run-time name, as its development package links it.
    std::string file = std::string("lib") + name + ".so." + std::to_string(version);
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        *error = why ? why : "not found";
    }
    return static_cast<shared_library*>(handle);
}

void* shared_library_function(shared_library* library, const char* name) {
    return dlsym(library, name);
}

void unload_shared_library(shared_library* library) {
    if (library) dlclose(library);
}
