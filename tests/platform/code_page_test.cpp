/*
 * Checks the translation between DOS code page bytes and Unicode in both directions, first one
 * character at a time and then for whole UTF-8 strings, including input that has to be refused.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

TEST(CodePage, HungarianPositionsAndCodePage437Elsewhere) {
    struct row {
        uint8_t byte;
        char32_t unicode;
    } rows[] = {{0x8D, U'Í'}, {0x8F, U'Á'}, {0x93, U'ő'}, {0x95, U'Ó'}, {0x96, U'ű'},
                {0x97, U'Ú'}, {0x98, U'Ű'}, {0x9D, U'§'}, {0xA7, U'Ő'}, {0xA0, U'á'},
                {0x82, U'é'}, {0x90, U'É'}, {0x9A, U'Ü'}, {0xCD, U'═'}, {0xDB, U'█'},
                {0xEE, U'ε'}, {0xEF, U'∩'}, {0x01, U'☺'}, {0x41, U'A'}, {0x7F, U'⌂'}};
    for (auto r : rows) EXPECT_EQ(code_page_to_unicode(r.byte), r.unicode) << int(r.byte);
}

TEST(CodePage, RoundTripsEveryPrintableByte) {
    for (int b = 0x20; b < 256; ++b) {
        // Byte 0x9D shows §, but § goes back to 0x15, as checked below the loop, so 0x9D cannot
        // return to itself.
        if (b == 0x7F || b == 0x9D) continue;
        EXPECT_EQ(code_page_from_unicode(code_page_to_unicode(static_cast<uint8_t>(b))), b) << b;
    }
    EXPECT_EQ(code_page_from_unicode(U'§'), 0x15);
    EXPECT_EQ(code_page_from_unicode(U'\n'), 0x0A);
    EXPECT_EQ(code_page_from_unicode(U'€'), -1);
}

TEST(CodePage, Utf8Strings) {
    std::string bytes, error;
    ASSERT_TRUE(code_page_from_utf8("Beköszöntő", &bytes));
    EXPECT_EQ(bytes, "\x42\x65\x6B\x94\x73\x7A\x94\x6E\x74\x93");
    EXPECT_EQ(code_page_to_utf8("Viszontl\xA0t\xA0sra!\r\n"), "Viszontlátásra!\r\n");
    EXPECT_FALSE(code_page_from_utf8("a€b", &bytes, &error));
    EXPECT_NE(error.find("U+20AC"), std::string::npos) << error;
    // A lead byte with nothing after it, and then one followed by 0x41, which is no continuation
    // byte: both are malformed UTF-8.
    EXPECT_FALSE(code_page_from_utf8("\xC3", &bytes, &error));
    EXPECT_FALSE(code_page_from_utf8("\xC3\x41", &bytes, &error));
}
