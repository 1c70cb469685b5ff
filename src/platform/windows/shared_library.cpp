// DLLs on Windows. A library is looked for beside the program and in the system's folder only
// (never in the current folder), under its MinGW name: "zip" is libzip.dll.
#include "platform/shared_library.h"

#include "platform/windows/wide.h"

#include <windows.h>

shared_library* load_shared_library(const char* name, int version, std::string* error) {
    (void)version; // a DLL's name carries no ABI version
    std::string file = std::string("lib") + name + ".dll";
    HMODULE module =
        LoadLibraryExW(windows_host::wide(file).c_str(), nullptr,
                       LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) {
        DWORD code = GetLastError();
        *error = file + (code == ERROR_MOD_NOT_FOUND
                             ? " is not beside the program"
                             : " cannot be loaded (error " + std::to_string(code) + ")");
    }
    return reinterpret_cast<shared_library*>(module);
}

void* shared_library_function(shared_library* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(library), name));
}

void unload_shared_library(shared_library* library) {
    if (library) FreeLibrary(reinterpret_cast<HMODULE>(library));
}
