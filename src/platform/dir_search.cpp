/*
 * Walks the current directory entry by entry and hands back names that fit a wildcard and a type
 * mask. dir_find_first hangs a new search_state on the record, and both find calls go through
 * advance, which resumes the same listing. The record owns that state until the entries run out or
 * dir_search_close is called, so a search abandoned midway must be closed.
 */
#include "platform/dir_search.h"

#include "platform/file_lookup.h"

#include "platform/files.h"

#include <cstdio>

namespace {

// DOS-style wildcard match, letter case ignored: '*' any run, '?' any one character.
bool wildcard_match(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') {
        // A '*' is tried against each remaining suffix, the empty one included: with "*.txt" and
        // "a.txt" it first takes nothing and fails on 'a', then takes one character and matches.
        for (const char* n = name;; ++n) {
            if (wildcard_match(pattern + 1, n)) return true;
            if (*n == '\0') return false;
        }
    }
    if (*name == '\0') return false;
    if (*pattern != '?' && !same_char_any_case(*pattern, *name)) return false;
    return wildcard_match(pattern + 1, name + 1);
}

struct search_state {
    folder_listing* listing;
    char pattern[256];
    uint8_t attributes;
};

bool advance(dir_search_record* record) {
    auto* state = static_cast<search_state*>(record->handle);
    if (!state) return false;
    while (const char* name = next_folder_entry(state->listing)) {
        if (name[0] == '.') continue; // hidden entries, and . and ..
        if (!wildcard_match(state->pattern, name)) continue;
        path_kind kind = kind_of(name);
        bool wanted = (kind == path_kind::folder && (state->attributes & attribute_directory)) ||
                      (kind == path_kind::regular && (state->attributes & attribute_archive));
        if (!wanted) continue;
        std::snprintf(record->name, sizeof record->name, "%s", name);
        return true;
    }
    // Closing nulls the handle, so a further dir_find_next returns false instead of using freed
    // state.
    dir_search_close(record);
    return false;
}

} // namespace

bool dir_find_first(const char* pattern, uint8_t attributes, dir_search_record* record) {
    record->handle = nullptr;
    folder_listing* listing = open_folder_listing(".");
    if (!listing) return false;
    auto* state = new search_state{listing, {}, attributes};
    // A copy, so the caller's pattern need not outlive this call.
    std::snprintf(state->pattern, sizeof state->pattern, "%s", pattern);
    record->handle = state;
    return advance(record);
}

bool dir_find_next(dir_search_record* record) {
    return advance(record);
}

void dir_search_close(dir_search_record* record) {
    auto* state = static_cast<search_state*>(record->handle);
    if (!state) return;
    close_folder_listing(state->listing);
    delete state;
    record->handle = nullptr;
}
