// The names of saved texts, "QRX#9_" + a running number + ".txt": the one rule for making them,
// searching for them and reading their numbers.
#pragma once
#include <string>

// The wildcard that the start-up scan searches for (letter case ignored, as on DOS).
std::string saved_text_pattern();
// The name of the saved text numbered `number` (decimal digits): QRX#9_7.txt.
std::string saved_text_name(const std::string& number);
// The number of a name that matches the wildcard: the digits between "QRX#9_" and the first '.',
// without their leading zeros; "0" when anything but digits stands there (no save makes such a
// name).
std::string saved_text_number(const char* name);
// Whether `name` is a saved text's own: "QRX#9_", one digit or more, ".txt", letter case ignored.
bool is_saved_text_name(const char* name);
