/*
 * Runs to_decimal over zero, both signs and the limits of 16-bit and 32-bit integers, checking the
 * text and its stored length together.
 */
#include "navigation/decimal_digits.h"

#include <gtest/gtest.h>

#include <string>

TEST(DecimalDigits, WritesEveryValueInFullWithoutLeadingZeros) {
    struct {
        int32_t value;
        const char* text;
    } cases[] = {{0, "0"},
                 {7, "7"},
                 {99, "99"},
                 {100, "100"},
                 {32767, "32767"},
                 {-5, "-5"},
                 {-32768, "-32768"},
                 {2147483647, "2147483647"},
                 {-2147483647 - 1, "-2147483648"}};
    for (const auto& c : cases) {
        decimal_digits d = to_decimal(c.value);
        EXPECT_EQ(std::string(d.text), c.text);
        // The minus sign counts too: -32768 has a count of 6.
        EXPECT_EQ(d.count, static_cast<int16_t>(std::string(c.text).size()));
    }
}
