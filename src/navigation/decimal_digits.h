// Decimal digits of a number for the page counter and the names of saved texts.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Room for every 32-bit value: a sign, ten digits and the terminating zero.
struct decimal_digits {
    char text[12];
    int16_t count; // characters before the terminating zero
};

// The digits of value without leading zeros, with a leading '-' when it is negative.
decimal_digits to_decimal(int32_t value);

// Numbers of any length as decimal digits without leading zeros ("0" for zero): the numbers of
// saved texts, which a folder may hold with more digits than any integer type.
std::string decimal_successor(std::string_view digits);
bool decimal_greater(std::string_view a, std::string_view b);
