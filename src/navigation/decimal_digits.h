// Decimal digits of a number for the page counter and the names of saved texts.
#pragma once
#include <cstdint>

// Room for every 32-bit value: a sign, ten digits and the terminating zero.
struct decimal_digits {
    char text[12];
    int16_t count; // characters before the terminating zero
};

// The digits of value without leading zeros, with a leading '-' when it is negative.
decimal_digits to_decimal(int32_t value);
