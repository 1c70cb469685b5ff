/*
 * Gives access to libzip through a table of function pointers, which load_once has filled by the
 * function passed to it. The table holds just the calls listed here, so using another one takes a
 * new field in the header's struct and a find for it.
 */
#include "export/zip_library.h"

#include "export/library_table.h"

using library_table::find;
using library_table::load_once;

const zip_library* load_zip_library(std::string* error) {
    return load_once<zip_library>(
        "zip", 4, "libzip",
        [](shared_library* h, zip_library* z) {
            // One symbol that cannot be found ends the chain and makes the result false, so the
            // table counts as filled only when it is complete.
            return find(h, "zip_open", &z->open) && find(h, "zip_discard", &z->discard) &&
                   find(h, "zip_close", &z->close) && find(h, "zip_strerror", &z->strerror) &&
                   find(h, "zip_error_init_with_code", &z->error_init_with_code) &&
                   find(h, "zip_error_strerror", &z->error_strerror) &&
                   find(h, "zip_error_fini", &z->error_fini) &&
                   find(h, "zip_get_error", &z->get_error) &&
                   find(h, "zip_error_system_type", &z->error_system_type) &&
                   find(h, "zip_error_code_system", &z->error_code_system) &&
                   find(h, "zip_source_buffer", &z->source_buffer) &&
                   find(h, "zip_source_file", &z->source_file) &&
                   find(h, "zip_source_free", &z->source_free) &&
                   find(h, "zip_file_add", &z->file_add) &&
                   find(h, "zip_set_file_compression", &z->set_file_compression) &&
                   find(h, "zip_file_set_dostime", &z->file_set_dostime);
        },
        error);
}
