/*
 * Finds a file in the current directory when the letter case of its name may differ. Each lookup
 * gives each_match its own test of a candidate; a refusal only moves the search on to the next
 * one.
 */
#include "platform/file_lookup.h"

#include "platform/files.h"

namespace {

char fold(char c) {
    // Only ASCII letters fold; other bytes, such as accented letters in UTF-8, must be equal.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Offers `take` the name as given, then every entry of the current directory that matches it
// ignoring letter case, until `take` accepts one. Returns whether one was accepted.
template <typename Take> bool each_match(const char* name, Take take) {
    // The exact spelling wins over variants; among those the listing's order decides.
    if (take(name)) return true;
    folder_listing* listing = open_folder_listing(".");
    if (!listing) return false;
    bool taken = false;
    while (const char* entry = next_folder_entry(listing)) {
        if (same_name_any_case(entry, name) && take(entry)) {
            taken = true;
            break;
        }
    }
    close_folder_listing(listing);
    return taken;
}

} // namespace

bool same_char_any_case(char a, char b) {
    return fold(a) == fold(b);
}

bool same_name_any_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same_char_any_case(a[i], b[i])) return false;
    return true;
}

std::string find_any_case(const char* name) {
    std::string found;
    each_match(name, [&](const char* candidate) {
        // A folder named DATA is refused here, so a file named data can still be found.
        if (kind_of(candidate) != path_kind::regular) return false;
        found = candidate;
        return true;
    });
    return found;
}

std::FILE* open_any_case(const char* name, const char* mode) {
    std::FILE* opened = nullptr;
    each_match(name, [&](const char* candidate) {
        opened = open_regular_file(candidate, mode);
        return opened != nullptr;
    });
    // The caller closes the stream; null means no candidate could be opened.
    return opened;
}
