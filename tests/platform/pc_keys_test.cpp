#include "platform/pc_keys.h"
#include "platform/window_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> bytes_of(int usb, bool num_lock) {
    uint8_t out[2] = {0xFF, 0xFF};
    int n = pc_keys::key_bytes(usb, num_lock, out);
    return std::vector<int>(out, out + n);
}

TEST(SdlKeys, TheWindowsOwnKeysAreTakenOnlyWithTheirModifiers) {
    struct case_type {
        const char* key;
        int usb;
        bool alt, ctrl;
        window_key taken;
    };
    const case_type cases[] = {
        {"Alt+Enter", 40, true, false, window_key::full_screen},
        {"Alt+keypad Enter", 88, true, false, window_key::full_screen},
        {"Enter", 40, false, false, window_key::none},
        {"Alt+F11", 68, true, false, window_key::scaling},
        {"F11", 68, false, false, window_key::none},
        {"Ctrl+F11", 68, false, true, window_key::none},
        {"Ctrl+F5", 62, false, true, window_key::screenshot},
        {"F5", 62, false, false, window_key::none},
        {"Alt+F5", 62, true, false, window_key::none},
        {"Print Screen", 70, false, false, window_key::screenshot},
        {"Ctrl+Print Screen", 70, false, true, window_key::screenshot},
        {"Alt+F10", 67, true, false, window_key::none},
        {"Alt+F12", 69, true, false, window_key::reading_aloud},
        {"F12", 69, false, false, window_key::none},
    };
    for (const auto& c : cases) EXPECT_EQ(window_key_of(c.usb, c.alt, c.ctrl), c.taken) << c.key;
}

TEST(SdlKeys, UsbCodesBecomeTheConsolesBytes) {
    struct case_type {
        const char* key;
        int usb;
        std::vector<int> bytes;
    };
    const case_type cases[] = {
        {"F1", 58, {0, 59}},      {"F10", 67, {0, 68}},
        {"F11", 68, {0, 133}},    {"F12", 69, {0, 134}},
        {"Ins", 73, {0, 82}},     {"Home", 74, {0, 71}},
        {"PgUp", 75, {0, 73}},    {"Del", 76, {0, 83}},
        {"End", 77, {0, 79}},     {"PgDn", 78, {0, 81}},
        {"Right", 79, {0, 77}},   {"Left", 80, {0, 75}},
        {"Down", 81, {0, 80}},    {"Up", 82, {0, 72}},
        {"Enter", 40, {13}},      {"keypad Enter", 88, {13}},
        {"Return2", 158, {13}},   {"Print Screen", 70, {}},
        {"Esc", 41, {27}},        {"Backspace", 42, {8}},
        {"Tab", 43, {9}},         {"A (typed as text)", 4, {}},
        {"Space (text)", 44, {}}, {"Shift", 225, {}},
        {"Num Lock", 83, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(bytes_of(c.usb, true), c.bytes) << c.key;
}

TEST(SdlKeys, KeypadIsExtendedOnlyWithNumLockOff) {
    const std::pair<int, int> keypad[] = {{89, 79}, {90, 80}, {91, 81}, {92, 75}, {94, 77},
                                          {95, 71}, {96, 72}, {97, 73}, {98, 82}, {99, 83}};
    for (auto [usb, pc] : keypad) {
        EXPECT_EQ(bytes_of(usb, false), (std::vector<int>{0, pc})) << usb;
        EXPECT_TRUE(bytes_of(usb, true).empty()) << usb; // digits come as text
    }
    EXPECT_TRUE(bytes_of(93, false).empty());             // keypad 5 has no extended code
    EXPECT_EQ(bytes_of(88, false), std::vector<int>{13}); // keypad Enter is Enter either way
}

// The codes the menus and the viewer act on are the console's: a character, or the scan code
// that follows an extended key's 0.
TEST(SdlKeys, TheReadersCodesAreTheConsoles) {
    const std::pair<int, int> codes[] = {
        {key_enter, 13}, {key_esc, 27},       {key_f1, 59},         {key_f10, 68},   {key_home, 71},
        {key_up, 72},    {key_page_up, 73},   {key_left, 75},       {key_right, 77}, {key_end, 79},
        {key_down, 80},  {key_page_down, 81}, {key_save_upper, 83}, {key_save, 115},
    };
    for (auto [code, want] : codes) EXPECT_EQ(code, want);
}

TEST(SdlKeys, TextBecomesCodePageBytes) {
    using pc_keys::text_bytes;
    EXPECT_EQ(text_bytes("Ss;7 "), "Ss;7 ");
    EXPECT_EQ(text_bytes("\xC3\xA1\xC3\xA9"), "\xA0\x82"); // á é
    EXPECT_EQ(text_bytes("\xE2\x82\xAC"
                         "a"),
              "a"); // the euro sign has no byte
    EXPECT_EQ(text_bytes("\xF0\x9F\x98\x80"
                         "b"),
              "b"); // nor has an emoji
    EXPECT_EQ(text_bytes("\xC3"
                         "c\x80"),
              "c");                                    // malformed bytes give nothing
    EXPECT_EQ(text_bytes(std::string("\0d", 2)), "d"); // no byte 0, which starts a key pair
}

} // namespace
