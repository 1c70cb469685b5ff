// A library loaded when a part of the export first needs it, its functions looked up by name
// into a table of pointers that stays for the rest of the run.
#pragma once
#include "platform/shared_library.h"

#include <string>

namespace library_table {

// Looks one function up by its name; false when the library lacks it.
template <class F> bool find(shared_library* handle, const char* name, F* function) {
    *function = reinterpret_cast<F>(shared_library_function(handle, name));
    return *function != nullptr;
}

// Loads library `name` of ABI `version` once and fills its table with `fill` (false when a
// function is missing); the table, or null and *error naming the library as `shown`.
template <class Table, class Fill>
const Table* load_once(const char* name, int version, const char* shown, Fill fill,
                       std::string* error) {
    static Table table{};
    static bool loaded = false;
    if (loaded) return &table;
    std::string why;
    shared_library* handle = load_shared_library(name, version, &why);
    if (!handle) {
        *error = std::string("cannot load ") + shown + ": " + why;
        return nullptr;
    }
    if (!fill(handle, &table)) {
        *error = std::string("cannot load ") + shown + ": a function is missing from it";
        unload_shared_library(handle);
        return nullptr;
    }
    loaded = true;
    return &table;
}

} // namespace library_table
