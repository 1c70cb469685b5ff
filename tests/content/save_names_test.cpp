/*
 * Checks which file names count as saved texts, using near misses on the prefix, the digits and
 * the extension, and then that a name built by saved_text_name is recognised by
 * is_saved_text_name.
 */
#include "content/save_names.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveNames, OnlyAPrefixDigitsAndTheExtensionInAnyCaseMakeASavedTextsName) {
    struct {
        const char* name;
        bool saved;
    } cases[] = {
        {"QRX#9_1.txt", true},
        {"qrx#9_042.TXT", true},
        {"QRX#9_100000000000.txt", true},
        {"QRX#9_.txt", false},
        {"QRX#9_1a.txt", false},
        {"QRX#9_1.txt.bak", false},
        {"xQRX#9_1.txt", false},
        {"QRX#9_1.tx", false},
        {"QRX#9_-1.txt", false},
        {"QRX#09_1.txt", false},
        {".QRX#9_1.txt", false},
        {".qrx09-42-0.tmp", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_saved_text_name(c.name), c.saved) << c.name;
    // The builder and the recogniser must agree, or a newly saved text would not be recognised by
    // its name.
    EXPECT_TRUE(is_saved_text_name(saved_text_name("7").c_str()));
    EXPECT_EQ(saved_text_name("7"), "QRX#9_7.txt");
}

} // namespace
