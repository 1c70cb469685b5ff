// The e-book: an EPUB 3 container with a navigation document of both menus, one reflowable
// XHTML document per text and the pictures those documents show.
#pragma once
#include "export/export_contents.h"

#include <ctime>
#include <filesystem>
#include <string>

// Writes the book to `path`; `root` is the export's folder, where the pictures' PNG files lie.
// `identifier` and `modified` make the same content file give the same book. When the file
// cannot be written, *error_number holds the system's error (0 for any other failure).
bool write_epub(const export_contents& contents, const std::filesystem::path& root,
                const std::filesystem::path& path, const std::string& identifier,
                std::time_t modified, std::string* error, int* error_number);
