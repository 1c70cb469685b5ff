// The e-book: an accessible EPUB 3 container with a navigation document of both menus, the
// reader's pages as its page list, one reflowable XHTML document per text, the pictures those
// documents show and, when the texts were read aloud, their audio as media overlays.
#pragma once
#include "export/export_contents.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

// What the book says of itself.
struct book_facts {
    std::string identifier;  // stable: from the content file's SHA-256
    std::time_t modified;    // the same content file and date give the same book
    std::string generator;   // the tool and its version, the book's contributor
    std::string description; // in words, with what is wrong with the content file
    std::string source_sha256;
};

// The book's description: what it holds and, where the content file is not the issue as it
// was published (another size, or damaged), that too.
std::string book_description(const export_contents& contents, uint64_t content_size,
                             const std::vector<std::string>& problems);

// Writes the book to `path`; `root` is the export's folder, where the pictures' PNG files lie.
// When the file cannot be written, *error_number holds the system's error (0 for any other
// failure).
bool write_epub(const export_contents& contents, const std::filesystem::path& root,
                const std::filesystem::path& path, const book_facts& facts, std::string* error,
                int* error_number);
