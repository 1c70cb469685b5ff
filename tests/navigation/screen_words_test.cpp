#include "content/menu_tables.h"
#include "navigation/screen_words.h"
#include "platform/words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<utterance> heard;
void hear(const utterance& said) {
    heard.push_back(said);
}

struct ScreenWords : ::testing::Test {
    void SetUp() override {
        heard.clear();
        set_words_sink(hear);
        say_help(); // a screen of its own before each case, so the case's first one is new
        heard.clear();
    }
    void TearDown() override { set_words_sink(nullptr); }
};

// What the page of a text that starts at `start` says (its last byte is never drawn), as the
// only page of the text titled `title`.
const std::vector<utterance>& page_said(const std::string& text, const char* title,
                                        uint32_t start = 0) {
    say_help(); // each text lies where the one before lay: a screen between makes it new
    heard.clear();
    words_title_shown(title);
    say_page(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint16_t>(text.size()),
             start, 0, 1);
    return heard;
}

// The words of such a page after its header.
std::string page_words(const std::string& text, uint32_t start = 0) {
    page_said(text, "Cikk", start);
    if (heard.size() != 1) return "(" + std::to_string(heard.size()) + " utterances)";
    const std::string header = "Cikk. 1. oldal, összesen 1.";
    const std::string& said = heard[0].text;
    if (said.compare(0, header.size(), header) != 0) return "(header) " + said;
    return said.size() > header.size() ? said.substr(header.size() + 1) : "";
}

TEST_F(ScreenWords, APageSaysItsLinesWithoutDrawingAndNamesItsPictures) {
    struct {
        const char* what;
        std::string text;
        const char* said;
    } cases[] = {
        {"lines of drawing go whole, drawing within a line leaves blanks",
         "  Ab \r\n\xC9\xCD\xCD\xBB\r\n\xBA"
         "C \xB3 D\xBA\r\nx",
         "Ab\nC   D"},
        {"a page of nothing but drawing", "\xDB\xDC\xDF\r\n\xB0\xB1\r\nx", "rajz"},
        {"a picture where it stands",
         "  \xF9"
         "07  text\r\nx",
         "7. kép   text"},
        {"a picture in a frame is no mere drawing",
         "\xDA\xC4\xBF\r\n\xB3\xF9"
         "01\xB3\r\nx",
         "1. kép"},
        {"a reference to no picture, or without digits, names none",
         "\xF9"
         "99a\xF9x1\r\nx",
         "ax1"},
        {"a tab's cells and the empty cell of 0x00", std::string("a\tb\0c\r\nx", 8), "a   b c"},
        {"blanks within a line, few and many, each kept",
         "a        b            \xB3"
         "c d\r\nx",
         "a        b             c d"},
        {"empty lines are left out", "\r\n\r\nEgy\r\n\r\n\r\nKett\x93\r\nx", "Egy\nKettő"},
        {"a page with nothing on it says its header alone", "\r\n   \r\nx", ""},
        {"highlights are no words",
         "\xF4"
         "kiemelt\xF5 sz\x94veg\r\nx",
         "kiemelt szöveg"},
    };
    for (const auto& c : cases) EXPECT_EQ(page_words(c.text), c.said) << c.what;
}

// The highlighted stretches of an utterance's text, each in brackets.
std::string with_marks(const utterance& said) {
    std::string out = said.text;
    for (size_t i = said.marked.size(); i-- > 0;) {
        if (said.marked[i] > out.size()) return "(mark past the end)";
        out.insert(said.marked[i], i % 2 ? "]" : "[");
    }
    return said.marked.size() % 2 ? "(odd marks) " + out : out;
}

TEST_F(ScreenWords, HighlightsAreMarkedWhereTheirWordsLandInTheText) {
    struct {
        const char* what;
        std::string text;
        const char* said;
    } cases[] = {
        {"a word, the blanks before it outside",
         "a  \xF4"
         "kiemelt\xF5 b\r\nx",
         "T. 1. oldal, összesen 1.\na  [kiemelt] b"},
        {"within a word, and on to the page's end",
         "ab\xF4"
         "cd\xF5"
         "e \xF4\xF5 f\r\n\xF4g\r\nh\xEFx",
         "T. 1. oldal, összesen 1.\nab[cd]e  f\n[g\nh]"},
        {"over drawing and empty lines only the words shown", "\xF4\xCD\xCD\r\n\r\n  xy\xF5\r\nx",
         "T. 1. oldal, összesen 1.\n[xy]"},
    };
    for (const auto& c : cases) {
        page_said(c.text, "T");
        ASSERT_EQ(heard.size(), 1u) << c.what;
        EXPECT_EQ(with_marks(heard[0]), c.said) << c.what;
    }
    // The help page's labels are its highlights.
    say_help();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(with_marks(heard[1]).rfind("Súgó.\n[Az újság kezelése:]\n[Menüben:]\n", 0), 0u)
        << with_marks(heard[1]).substr(0, 80);
}

TEST_F(ScreenWords, APageAfterABreakAndOnlyAChangeSaysSomething) {
    std::string text = "egy\xEF"
                       "kett\x93\xEFx";
    auto* bytes = reinterpret_cast<uint8_t*>(text.data());
    words_title_shown("Jegyzetek\xEF");
    say_page(bytes, static_cast<uint16_t>(text.size()), 4, 1, 2);
    say_page(bytes, static_cast<uint16_t>(text.size()), 4, 1, 2); // the same page: quiet
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].text, "Jegyzetek. 2. oldal, összesen 2.\nkettő");
    EXPECT_EQ(heard[0].kind, utterance_kind::page);
    EXPECT_EQ(heard[0].title, "Jegyzetek");
    EXPECT_EQ(heard[0].page, 2);
    EXPECT_EQ(heard[0].pages, 2);
    // The help page between makes the same page new again.
    say_help();
    say_page(bytes, static_cast<uint16_t>(text.size()), 4, 1, 2);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1].kind, utterance_kind::help);
    EXPECT_EQ(heard[1].text.rfind("Súgó.\nAz újság kezelése:\nMenüben:\n", 0), 0u);
    EXPECT_EQ(heard[2].text, heard[0].text);
}

TEST_F(ScreenWords, APageSaidAgainAfterItsBytesChangedSaysTheNewWords) {
    std::string text = "r\xA0gi\xEFm\xA0sik\r\nx";
    auto* bytes = reinterpret_cast<uint8_t*>(text.data());
    auto length = static_cast<uint16_t>(text.size());
    words_title_shown("T");
    say_page(bytes, length, 5, 1, 2);
    say_help();
    text[6] = '\x82'; // "mésik" in the same buffer, of the same length
    say_page(bytes, length, 5, 1, 2);
    say_help();
    say_page(bytes, length, length, 1, 2); // past the end: nothing is drawn
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[0].text, "T. 2. oldal, összesen 2.\nmásik");
    EXPECT_EQ(heard[2].text, "T. 2. oldal, összesen 2.\nmésik");
    EXPECT_EQ(heard[4].text, "T. 2. oldal, összesen 2.");
}

TEST_F(ScreenWords, AMenuRowSaysItsPlaceAmongTheRowsThatCanBeChosen) {
    const char* const table[] = {"\xEEHead", "Egy", "\xEE", "\xCD\xCD", "H\xA0rom\xEF"};
    say_menu(table, 1);
    say_menu(table, 1); // a key that changes nothing
    say_menu(table, 3);
    say_menu(table, 4);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].text, "Egy, 1/3"); // a table of no named menu says no menu's name
    EXPECT_EQ(heard[1].text, "rajz, 2/3");
    EXPECT_EQ(heard[2].text, "Három, 3/3");
    EXPECT_EQ(heard[2].title, "Három");
    EXPECT_EQ(heard[2].row, 3);
    EXPECT_EQ(heard[2].rows, 3);
    // Entering the menus names them; moving within one does not.
    say_menu(info_table.title, 2);
    say_menu(info_table.title, 8);
    say_menu(article_table.title, 4);
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_EQ(heard[3].text, "Információk. Beköszöntő, 1/7");
    EXPECT_EQ(heard[3].menu, "info");
    EXPECT_EQ(heard[4].text, "TAVERO tabló, 7/7");
    EXPECT_EQ(heard[5].text, "Főmenü. \"Tudósok\" és tanítások, 4/11");
}

TEST_F(ScreenWords, NothingIsSaidOrKeptWhileNoHostListens) {
    set_words_sink(nullptr);
    say_menu(info_table.title, 2);
    set_words_sink(hear);
    say_menu(info_table.title, 2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].text, "Információk. Beköszöntő, 1/7");
}

} // namespace
