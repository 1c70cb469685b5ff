/*
 * Checks which code page bytes count as drawing characters, at both ends of the range 0xB0 to
 * 0xDF, and which strings count as pure drawing.
 */
#include "content/drawing_bytes.h"

#include <gtest/gtest.h>

TEST(DrawingBytes, TheShadesLinesAndBlocksAndNothingElse) {
    EXPECT_FALSE(is_drawing_byte(0xAF));
    EXPECT_TRUE(is_drawing_byte(0xB0));
    EXPECT_TRUE(is_drawing_byte(0xC4));
    EXPECT_TRUE(is_drawing_byte(0xDF));
    EXPECT_FALSE(is_drawing_byte(0xE0));
    // Hungarian letters of the code page lie outside the range.
    for (uint8_t b : {0x8D, 0x8F, 0x93, 0x95, 0x96, 0x97, 0x98, 0x9D, 0xA7, 0xA0, 0xA1, 0xA2})
        EXPECT_FALSE(is_drawing_byte(b)) << int(b);
}

TEST(DrawingBytes, ALineOfDrawingAndBlanksOnly) {
    EXPECT_TRUE(is_drawing_only("\xC9\xCD\xCD\xBB"));
    EXPECT_TRUE(is_drawing_only("  \xB3  \xB3"));
    EXPECT_FALSE(is_drawing_only("\xB3 a \xB3"));
    // Blanks are allowed between drawing bytes but do not suffice: at least one drawing byte is
    // needed.
    EXPECT_FALSE(is_drawing_only("   "));
    EXPECT_FALSE(is_drawing_only(""));
}
