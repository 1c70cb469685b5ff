#include "export/zip_library.h"

#include "platform/shared_library.h"

namespace {

// Looks one function up by its name; false when the library lacks it.
template <class F> bool find(shared_library* handle, const char* name, F* function) {
    *function = reinterpret_cast<F>(shared_library_function(handle, name));
    return *function != nullptr;
}

} // namespace

const zip_library* load_zip_library(std::string* error) {
    static zip_library library{};
    static bool loaded = false;
    if (loaded) return &library;
    std::string why;
    shared_library* handle = load_shared_library("zip", 4, &why);
    if (!handle) {
        *error = "cannot load libzip: " + why;
        return nullptr;
    }
    zip_library& z = library;
    bool all = find(handle, "zip_open", &z.open) && find(handle, "zip_discard", &z.discard) &&
               find(handle, "zip_close", &z.close) && find(handle, "zip_strerror", &z.strerror) &&
               find(handle, "zip_error_init_with_code", &z.error_init_with_code) &&
               find(handle, "zip_error_strerror", &z.error_strerror) &&
               find(handle, "zip_error_fini", &z.error_fini) &&
               find(handle, "zip_get_error", &z.get_error) &&
               find(handle, "zip_error_system_type", &z.error_system_type) &&
               find(handle, "zip_error_code_system", &z.error_code_system) &&
               find(handle, "zip_source_buffer", &z.source_buffer) &&
               find(handle, "zip_source_file", &z.source_file) &&
               find(handle, "zip_source_free", &z.source_free) &&
               find(handle, "zip_file_add", &z.file_add) &&
               find(handle, "zip_set_file_compression", &z.set_file_compression) &&
               find(handle, "zip_file_set_dostime", &z.file_set_dostime);
    if (!all) {
        *error = "cannot load libzip: a function is missing from it";
        unload_shared_library(handle);
        return nullptr;
    }
    loaded = true;
    return &library;
}
