/*
 * Builds and parses saved-text names from one shared prefix and suffix. A name found by the
 * wildcard need not be well formed, so the number reader falls back to "0", while the full check
 * tests every character between the two parts.
 */
#include "content/save_names.h"

#include "platform/file_lookup.h"

#include <string_view>

namespace {

constexpr std::string_view prefix = "QRX#9_";
constexpr std::string_view suffix = ".txt";

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string saved_text_pattern() {
    return std::string(prefix) + "*" + std::string(suffix);
}

std::string saved_text_name(const std::string& number) {
    return std::string(prefix) + number + std::string(suffix);
}

std::string saved_text_number(const char* name) {
    // The prefix is skipped unchecked, so the name must be at least that long.
    const char* p = name + prefix.size();
    while (*p == '0') ++p;
    const char* end = p;
    while (is_digit(*end)) ++end;
    // "QRX#9_007.txt" gives "7"; "QRX#9_000.txt" has no digit left after its zeros and gives "0".
    if (*end != '.' || end == p) return "0";
    return std::string(p, end);
}

bool is_saved_text_name(const char* name) {
    std::string_view n = name;
    // Keeps the subtractions below from wrapping and leaves at least one character between prefix
    // and suffix.
    if (n.size() < prefix.size() + 1 + suffix.size()) return false;
    if (!same_name_any_case(n.substr(0, prefix.size()), prefix) ||
        !same_name_any_case(n.substr(n.size() - suffix.size()), suffix))
        return false;
    for (char c : n.substr(prefix.size(), n.size() - prefix.size() - suffix.size()))
        if (!is_digit(c)) return false;
    return true;
}
