// libzip, loaded when the export writes its e-book rather than when the tool starts: the
// library and what it pulls in (libcrypto among them) would otherwise add their memory to every
// run of the tool, the reader's own included.
#pragma once
#include <string>
#include <zip.h>

struct zip_library {
    decltype(&::zip_open) open;
    decltype(&::zip_discard) discard;
    decltype(&::zip_close) close;
    decltype(&::zip_strerror) strerror;
    decltype(&::zip_error_init_with_code) error_init_with_code;
    decltype(&::zip_error_strerror) error_strerror;
    decltype(&::zip_error_fini) error_fini;
    decltype(&::zip_get_error) get_error;
    decltype(&::zip_error_system_type) error_system_type;
    decltype(&::zip_error_code_system) error_code_system;
    decltype(&::zip_source_buffer) source_buffer;
    decltype(&::zip_source_file) source_file;
    decltype(&::zip_source_free) source_free;
    decltype(&::zip_file_add) file_add;
    decltype(&::zip_set_file_compression) set_file_compression;
    decltype(&::zip_file_set_dostime) file_set_dostime;
};

// The library's functions, loaded on the first call; null, and *error saying why, when it
// cannot be loaded.
const zip_library* load_zip_library(std::string* error);
