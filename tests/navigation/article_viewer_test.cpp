#include "content/content_file.h"
#include "content/picture_decoder.h"
#include "navigation/article_viewer.h"
#include "screen/palette.h"
#include "support/files.h"
#include "support/screen_checks.h"

#include <gtest/gtest.h>

namespace {

// The text on the heap with one byte more for the zero the viewer stores; that byte starts
// as 0xFF so the test sees the store.
struct viewed_text {
    std::vector<uint8_t> bytes;
    explicit viewed_text(const std::string& text) : bytes(text.begin(), text.end()) {
        bytes.push_back(0xFF);
    }
    uint16_t length() const { return static_cast<uint16_t>(bytes.size() - 1); }
};

run_end view(viewed_text& text, const std::string& script, bool mouse = false) {
    fresh_screen(mouse);
    load(script);
    return run_screen([&] { view_article(text.bytes.data(), text.length(), 15, 40); });
}

// Three pages, each known by its first letter; the last byte '!' is never drawn.
const std::string three_pages = "Apage\r\n\xEF"
                                "Bpage\r\n\xEF"
                                "Cpage!";

char shown_page() {
    for (char c : {'A', 'B', 'C'})
        if (glyph_shown(c, 15, 40, colour_text)) return c;
    return '?';
}

TEST(ArticleViewer, BytesAreDrawnByTheMarkupRules) {
    viewed_text text("A\tB\r\nC\xF4"
                     "D\xF5"
                     "E\x1A\xEE\x01"
                     "Z");
    EXPECT_EQ(view(text, "").how, run_end::input_ended);
    EXPECT_TRUE(glyph_shown('A', 15, 40, 4));
    EXPECT_TRUE(glyph_shown('B', 47, 40, 4)); // a tab moves 24 pixels without drawing
    EXPECT_TRUE(glyph_shown('C', 15, 56, 4)); // CR takes no room, LF starts the next line
    EXPECT_TRUE(glyph_shown('D', 23, 56, 5));
    EXPECT_TRUE(glyph_shown('E', 31, 56, 4));
    EXPECT_TRUE(glyph_shown(0xEE, 39, 56, 4)); // drawn as its glyph in a text
    EXPECT_TRUE(glyph_shown(0x01, 47, 56, 4));
    EXPECT_EQ(count_not_colour(55, 56, 62, 71, 0), 0); // the last byte is never drawn
    int ink = 0;
    for (uint8_t c : std::string("ABCDE\xEE\x01"))
        for (int r = 0; r < 16; ++r) ink += __builtin_popcount(font_8x16[16 * c + r]);
    EXPECT_EQ(count_not_colour(15, 40, 623, 438, 0), ink);
    EXPECT_EQ(text.bytes.back(), 0);
    // The page is shown in the text colours; the interface colours are untouched.
    for (int entry = 0; entry < 6; ++entry)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(headless::palette()[3 * entry + c], ui_palette[entry][c]) << entry;
}

TEST(ArticleViewer, TheCounterShowsThePageAndTheTotal) {
    viewed_text text(three_pages);
    view(text, "");
    EXPECT_TRUE(glyph_shown('1', 308, 454, 3));
    EXPECT_TRUE(slash_shown());
    EXPECT_TRUE(glyph_shown('3', 324, 454, 3));
    view(text, keys("End"));
    EXPECT_TRUE(glyph_shown('3', 308, 454, 3));
    EXPECT_FALSE(glyph_shown('1', 308, 454, 3));
    // Esc returns and clears the whole counter.
    EXPECT_EQ(view(text, keys("Esc")).how, run_end::returned);
    EXPECT_EQ(count_not_colour(300, 453, 340, 467, 0), 0);
}

TEST(ArticleViewer, KeysTurnThePagesAndStayInStepWithTheText) {
    struct {
        const char* keys;
        char page;
    } cases[] = {
        {"", 'A'},
        {"Right", 'B'},
        {"Right Right Right", 'C'},
        {"Left", 'A'},
        {"Right Left", 'A'},
        {"Down Down Up", 'B'},
        {"End", 'C'},
        {"End End Left", 'B'},
        {"End Home", 'A'},
        {"Home", 'A'},
        {"M P K", 'B'}, // letters share the codes of the cursor keys
        {"O G", 'A'},
        {"Right F1 Esc", 'B'},  // any key ends the help page, Esc included
        {"End F1 x Left", 'B'}, // the help page takes one input
        {"Right i Right", 'C'},
        {"Right x F2 Enter Tab", 'B'},
    };
    for (const auto& c : cases) {
        viewed_text text(three_pages);
        EXPECT_EQ(view(text, keys(c.keys)).how, run_end::input_ended) << c.keys;
        EXPECT_EQ(shown_page(), c.page) << c.keys;
        EXPECT_TRUE(glyph_shown(static_cast<uint8_t>('1' + (c.page - 'A')), 308, 454, 3)) << c.keys;
    }
}

TEST(ArticleViewer, ClicksOnTheButtonsAndEdgesStandForKeys) {
    struct {
        std::string script;
        char page;
    } cases[] = {
        {click_at(636, 200), 'B'},
        {click_at(636, 31), 'B'},
        {click_at(636, 30), 'A'},
        {keys("End") + click_at(3, 200), 'B'},
        {keys("End") + click_at(20, 456), 'B'},          // Back
        {keys("End") + click_at(20, 456, "right"), 'A'}, // Back, right button: first page
        {click_at(90, 456), 'B'},                        // Next
        {click_at(90, 456, "right"), 'C'},               // Next, right button: last page
        {click_at(90, 447), 'A'},                        // above the Next zone
        {click_at(636, 200, "right"), 'A'},
        {keys("Right") + click_at(195, 20) + keys("x"), 'B'}, // the help figure
    };
    for (const auto& c : cases) {
        viewed_text text(three_pages);
        EXPECT_EQ(view(text, c.script, true).how, run_end::input_ended) << c.script;
        EXPECT_EQ(shown_page(), c.page) << c.script;
    }
    viewed_text text(three_pages);
    EXPECT_EQ(view(text, click_at(160, 456), true).how, run_end::returned);
    EXPECT_EQ(count_not_colour(300, 453, 340, 467, 0), 0);
    EXPECT_EQ(view(text, click_at(570, 455), true).how, run_end::farewell_asked);
}

TEST(ArticleViewer, F10AndTheLetterDAskForTheFarewell) {
    for (const char* key : {"F10", "D"}) {
        viewed_text text(three_pages);
        EXPECT_EQ(view(text, keys(key)).how, run_end::farewell_asked) << key;
    }
}

TEST(ArticleViewer, SavingKeepsThePageAndThePositionInStep) {
    scoped_directory dir;
    save_counter = "4";
    viewed_text text(three_pages);
    view(text, keys("Right s S Right"));
    EXPECT_EQ(shown_page(), 'C');
    EXPECT_EQ(read_file("QRX#9_4.txt"), "Apage\r\n\xEF"
                                        "Bpage\r\n\xEF"
                                        "Cpage");
    EXPECT_EQ(read_file("QRX#9_5.txt"), read_file("QRX#9_4.txt"));
    view(text, keys("Right s Right Left"));
    EXPECT_EQ(shown_page(), 'B');
    view(text, click_at(470, 456) + keys("Right"), true);
    EXPECT_EQ(shown_page(), 'B');
    EXPECT_EQ(save_counter, "8");
}

TEST(ArticleViewer, AnEmptyTextIsOneEmptyPage) {
    viewed_text text("");
    EXPECT_EQ(view(text, keys("Right End Left Home")).how, run_end::input_ended);
    EXPECT_EQ(count_not_colour(15, 40, 623, 438, 0), 0);
    EXPECT_TRUE(glyph_shown('1', 308, 454, 3));
    EXPECT_TRUE(glyph_shown('1', 324, 454, 3));
    EXPECT_EQ(text.bytes[0], 0);
}

TEST(ArticleViewer, PageCountsAbove99AreDrawnInFullAndClearedOnLeaving) {
    std::string many;
    for (int i = 0; i < 150; ++i) many += "x\xEF";
    many += "y!";
    viewed_text text(many);
    view(text, keys("End"));
    EXPECT_TRUE(text_shown("151", 324, 454, 3));
    EXPECT_TRUE(text_shown("151", 292, 454, 3));
    EXPECT_TRUE(glyph_shown('y', 15, 40, 4));
    view(text, keys("End Home"));
    EXPECT_TRUE(glyph_shown('1', 308, 454, 3));
    EXPECT_EQ(count_colour(290, 454, 307, 467, 3), 0);
    view(text, keys("End Esc"));
    EXPECT_EQ(count_colour(280, 450, 360, 470, 3), 0);
}

TEST(ArticleViewer, ABrokenPictureReferenceDrawsNoPicture) {
    // Without a content file any picture read would end the program.
    scoped_directory dir;
    struct {
        std::string text;
        std::string glyphs; // drawn from (15,40) on
    } cases[] = {
        {"\xF9"
         "ab.",
         "ab"}, // not digits: the bytes are drawn as they stand
        {"\xF9"
         "99Q.",
         "Q"}, // no such picture: the digits are stepped over
        {"\xF9"
         "1!",
         "1"}, // a digit and the last byte
        {"\xF9"
         "0",
         ""}, // at the end of the text
        {"\xF9"
         "\xEF"
         "5Q.",
         ""}, // a break after a broken reference still ends the page
    };
    for (const auto& c : cases) {
        viewed_text text(c.text);
        EXPECT_EQ(view(text, "").how, run_end::input_ended) << c.text;
        EXPECT_TRUE(text_shown(c.glyphs, 15, 40, 4)) << c.text;
        int ink = 0;
        for (unsigned char g : c.glyphs)
            for (int r = 0; r < 16; ++r) ink += __builtin_popcount(font_8x16[16 * g + r]);
        EXPECT_EQ(count_not_colour(15, 40, 623, 438, 0), ink) << c.text;
    }
    viewed_text broken("\xF9"
                       "\xEF"
                       "5Q.");
    view(broken, keys("Right"));
    EXPECT_TRUE(text_shown("5Q", 15, 40, 4));
}

TEST(ArticleViewer, APictureIsPlacedAtThePenPosition) {
    scoped_directory dir;
    std::filesystem::copy_file(std::string(QRX09_SAMPLE_DIR) + "/qrx#09.exe", "qrx#09.exe");
    // Two blanks on the sixth line: the picture's corner is (31,120).
    viewed_text text("\r\n\r\n\r\n\r\n\r\n  \xF9"
                     "06!");
    EXPECT_EQ(view(text, "").how, run_end::input_ended);
    std::vector<uint8_t> viewed = frame_copy();
    std::vector<uint8_t> colours(headless::palette() + 18, headless::palette() + 768);
    fresh_screen(false);
    show_picture(content_file_name, picture_area_base + picture_table.offset[6], 31, 120, 1, 6, 1,
                 6, 0);
    int differ = 0;
    for (int y = 40; y <= 438; ++y)
        for (int x = 15; x <= 623; ++x)
            differ += viewed[y * screen_width + x] != headless::pixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(colours, std::vector<uint8_t>(headless::palette() + 18, headless::palette() + 768));
    EXPECT_GT(count_not_colour(31, 120, 31 + 137, 120 + 175, 0), 1000);
}

} // namespace

namespace {

// What the viewer's repeated references rely on: a picture drawn again at the same place, over
// what it drew itself, changes no pixel and no colour, whatever stood left of it and with
// protected values remapped or skipped.
TEST(ArticleViewer, APictureDrawnAgainOverItselfChangesNothing) {
    scoped_directory dir;
    std::filesystem::copy_file(std::string(QRX09_SAMPLE_DIR) + "/qrx#09.exe", "qrx#09.exe");
    for (int16_t number = 0; number < picture_count; ++number)
        for (int16_t remap : {remap_protected, skip_protected}) {
            SCOPED_TRACE(testing::Message() << "picture " << number << " remap " << remap);
            fresh_screen(false);
            for (int y = 0; y < screen_height; ++y)
                for (int x = 0; x < screen_width; ++x)
                    put_pixel(1, static_cast<int16_t>((x * 7 + y * 13) % 251), x, y);
            auto draw = [&] {
                show_picture(content_file_name, picture_area_base + picture_table.offset[number],
                             -20 + 37 * number, 30, with_palette, 6, remap, number, at_position);
            };
            draw();
            std::vector<uint8_t> once = frame_copy();
            std::vector<uint8_t> colours(headless::palette(), headless::palette() + 768);
            draw();
            EXPECT_TRUE(frame_copy() == once);
            EXPECT_TRUE(std::vector<uint8_t>(headless::palette(), headless::palette() + 768) ==
                        colours);
        }
}

// A page of thousands of references to one picture at one place shows what one reference shows;
// letters drawn over the picture between two references are drawn over again by the second.
TEST(ArticleViewer, RepeatedReferencesShowWhatOneShowsAndLettersBetweenAreCovered) {
    scoped_directory dir;
    std::filesystem::copy_file(std::string(QRX09_SAMPLE_DIR) + "/qrx#09.exe", "qrx#09.exe");
    auto shown = [](const std::string& page) {
        viewed_text text(page + "!");
        EXPECT_EQ(view(text, "").how, run_end::input_ended);
        return std::make_pair(frame_copy(),
                              std::vector<uint8_t>(headless::palette(), headless::palette() + 768));
    };
    std::string many;
    for (int i = 0; i < 16931; ++i)
        many += "\xF9"
                "08";
    const auto one = shown("\xF9"
                           "08");
    EXPECT_TRUE(shown(many) == one);
    EXPECT_TRUE(shown("\xF9"
                      "08\r\xF4\xF9"
                      "08\xF5") == one);
    // Letters move the pen on; 8192 of them bring it round to the same place (the pen's
    // position is 16 bits wide), and the reference there draws over the letters on the picture.
    const std::string letters(8192, 'W');
    const auto covered = shown("\xF9"
                               "08" +
                               letters +
                               "\xF9"
                               "08");
    const auto apart = shown(letters + "\xF9"
                                       "08");
    EXPECT_TRUE(covered == apart);
    EXPECT_FALSE(covered == one);
}

} // namespace
