/*
 * Converts integers to decimal text, and counts and compares on digit strings directly.
 */
#include "navigation/decimal_digits.h"

decimal_digits to_decimal(int32_t value) {
    decimal_digits d{};
    // Work on the magnitude as unsigned, so the most negative value needs no special case.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : value;
    char reversed[10];
    int n = 0;
    // Runs at least once, so zero gives "0".
    do {
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) d.text[d.count++] = '-';
    while (n > 0) d.text[d.count++] = reversed[--n];
    d.text[d.count] = '\0';
    return d;
}

std::string decimal_successor(std::string_view digits) {
    std::string next(digits);
    // Trailing nines turn to zeros and the carry moves left: "199" becomes "200", "99" becomes
    // "100".
    size_t at = next.size();
    while (at > 0 && next[at - 1] == '9') next[--at] = '0';
    if (at == 0)
        next.insert(next.begin(), '1');
    else
        ++next[at - 1];
    return next;
}

// Without leading zeros the longer number is greater, so "10" beats "9".
bool decimal_greater(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}
