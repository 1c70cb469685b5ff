// The whole reader on the sample issue, from the main menu to the last page of every text.
#include "content/picture_decoder.h"
#include "support/sample_issue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::string dump(const std::string& name) {
    return "dump " + name + "\n";
}

// The title field shows the title centred on x 334 by its length in bytes.
bool title_shown(const char* title, const screen_dump& d) {
    int x = 334 - 4 * static_cast<int>(std::string(title).size());
    return text_shown(title, x, 10, 1, d.frame()) &&
           count_not_colour(202, 10, x - 1, 24, 0, d.frame()) == 0;
}

// The picture of a page stands at the pen position exactly as the decoder draws it there.
void expect_picture(const picture_on_page& p, const screen_dump& d, const std::string& where) {
    fresh_screen(false);
    // The remapped single pixels of the first column repeat the pixel left of the picture.
    for (int y = 0; y < screen_height; ++y) put_pixel(1, d.at(p.x - 1, y), p.x - 1, y);
    show_picture(content_file_name, picture_area_base + picture_table.offset[p.number], p.x, p.y, 1,
                 6, 1, p.number, 0);
    picture_extent size = picture_drawn_size[p.number];
    int differ = 0;
    for (int y = p.y; y < p.y + size.height && y < screen_height; ++y)
        for (int x = p.x; x < p.x + size.width && x < screen_width; ++x)
            differ += d.at(x, y) != headless::pixel(x, y);
    EXPECT_EQ(differ, 0) << where << ": picture " << p.number;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.palette()) + 18, 750),
              std::string(reinterpret_cast<const char*>(headless::palette()) + 18, 750))
        << where << ": colours of picture " << p.number;
}

TEST(Reader, TheMainMenuShowsTheTitleHeadlinePictureAndMarkedRow) {
    sample_folder folder;
    EXPECT_EQ(folder.play(dump("main.raw") + keys("Esc"), false), 0);
    screen_dump d("main.raw");
    ASSERT_TRUE(d.complete());
    EXPECT_TRUE(text_shown("Valtorin #09", 286, 10, 1, d.frame()));
    EXPECT_TRUE(text_shown("NEVEL\x90S\x9AGY AZ ANEKDOT\x8FK T\x9AKR\x90"
                           "BEN",
                           51, 70, 2, d.frame()));
    for (int row = 0; row < 12; ++row)
        EXPECT_TRUE(
            text_shown(article_table.title[row], 52, 150 + 16 * row, row == 0 ? 2 : 1, d.frame()))
            << row;
    EXPECT_TRUE(counter_shows(d, 1, 1));
    // Esc in the main menu is the farewell.
    EXPECT_FALSE(headless::in_graphics_mode());
    EXPECT_NE(folder.console.find("Good bye!"), std::string::npos);
    // The menu picture at (350,50), in its own colours.
    fresh_screen(false);
    show_picture(content_file_name, picture_area_base + picture_table.offset[5], 350, 50, 1, 4, 0,
                 5, 0);
    int differ = 0;
    for (int y = 50; y <= 429; ++y)
        for (int x = 350; x <= 595; ++x) differ += d.at(x, y) != headless::pixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.palette()) + 18, 750),
              std::string(reinterpret_cast<const char*>(headless::palette()) + 18, 750));
}

// Opens every text from its menu row, walks to its last page and back, and saves it on a
// middle page. Main menu rows 2..11 are the chapters, submenu rows 2..8 the information texts.
TEST(Reader, EveryTextOpensFromItsMenuAndEveryPageIsReachedThereAndBack) {
    struct entry {
        const menu_table* table;
        int row;
    };
    std::vector<entry> entries;
    for (int row = 2; row < 12; ++row) entries.push_back({&article_table, row});
    for (int row = 2; row < 9; ++row) entries.push_back({&info_table, row});
    std::vector<issue_text> texts;
    for (const entry& e : entries) texts.emplace_back(*e.table, e.row);

    std::string script;
    auto walk = [&](size_t t) {
        const issue_text& text = texts[t];
        int n = static_cast<int>(text.pages.size());
        script += keys("Enter");
        for (int page = 1; page <= n; ++page) {
            script += dump("t" + std::to_string(t) + "p" + std::to_string(page) + ".raw");
            if (page == (n + 1) / 2) script += keys("s");
            if (page < n) script += keys("Right");
        }
        for (int page = n; page > 1; --page) script += keys("Left");
        script += dump("t" + std::to_string(t) + "back.raw") + keys("Esc");
        script += dump("t" + std::to_string(t) + "menu.raw");
    };
    for (size_t t = 0; t < 10; ++t) script += keys("Down"), walk(t);
    for (int i = 0; i < 10; ++i) script += keys("Up");
    script += keys("Enter") + dump("submenu.raw");
    for (size_t t = 10; t < texts.size(); ++t) {
        if (t > 10) script += keys("Down");
        walk(t);
    }
    script += keys("Esc") + dump("main.raw") + keys("Esc");

    sample_folder folder;
    ASSERT_EQ(folder.play(script, false), 0);
    screen_dump submenu("submenu.raw");
    EXPECT_TRUE(title_shown(article_table.title[0], submenu));
    EXPECT_TRUE(text_shown(info_table.title[2], 232, 176 + 32, 2, submenu.frame()));
    screen_dump main("main.raw");
    EXPECT_TRUE(text_shown(article_table.title[0], 52, 150, 2, main.frame()));

    std::set<int> pictures_seen;
    for (size_t t = 0; t < texts.size(); ++t) {
        const entry& e = entries[t];
        const issue_text& text = texts[t];
        const std::string name = "t" + std::to_string(t);
        const std::string where =
            std::string(e.table == &info_table ? "info" : "main") + " row " + std::to_string(e.row);
        int n = static_cast<int>(text.pages.size());
        for (int page = 1; page <= n; ++page) {
            screen_dump d(name + "p" + std::to_string(page) + ".raw");
            ASSERT_TRUE(d.complete()) << where << " page " << page;
            EXPECT_TRUE(title_shown(e.table->title[e.row], d)) << where;
            EXPECT_TRUE(counter_shows(d, page, n)) << where << " page " << page;
            bool has_glyphs = text.pages[page - 1].find_first_not_of(" \r\n") != std::string::npos;
            if (has_glyphs) {
                EXPECT_GT(count_colour(15, 40, 623, 438, 4, d.frame()), 0) << where;
            }
            for (const picture_on_page& p : pictures_of(text.pages[page - 1])) {
                expect_picture(p, d, where + " page " + std::to_string(page));
                pictures_seen.insert(p.number);
            }
        }
        screen_dump back(name + "back.raw");
        screen_dump first(name + "p1.raw");
        EXPECT_TRUE(counter_shows(back, 1, n)) << where;
        // The colours of a picture stay until the next picture is shown.
        EXPECT_EQ(first_difference(back, first, false), "") << where << ": page 1 again";
        // Back in the menu, on the row of the text, with the counter showing 1 / 1 alone.
        screen_dump menu(name + "menu.raw");
        int left = e.table == &info_table ? 232 : 52, top = e.table == &info_table ? 176 : 150;
        EXPECT_TRUE(text_shown(e.table->title[e.row], left, top + 16 * e.row, 2, menu.frame()))
            << where;
        EXPECT_TRUE(counter_shows(menu, 1, 1)) << where;
        EXPECT_EQ(count_not_colour(202, 10, 465, 24, 0, menu.frame()) > 0, true);
        EXPECT_EQ(read_file("QRX#9_" + std::to_string(t + 1) + ".txt"), text.saved) << where;
    }
    // The texts show pictures 1 to 4 and 6 to 10; picture 5 stands beside the main menu.
    EXPECT_EQ(pictures_seen, (std::set<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}));
}

size_t longest_text_row() {
    size_t best = 2, most = 0;
    for (int row = 2; row < 12; ++row) {
        size_t pages = issue_text(article_table, row).pages.size();
        if (pages > most) most = pages, best = static_cast<size_t>(row);
    }
    return best;
}

TEST(Reader, PagesTurnWithEveryKeyAndBothMouseButtons) {
    int row = static_cast<int>(longest_text_row());
    issue_text text(article_table, row);
    int n = static_cast<int>(text.pages.size());
    ASSERT_GE(n, 3);
    struct step {
        std::string input;
        int page; // expected afterwards
    } steps[] = {
        {keys("Right"), 2},
        {keys("Down"), 3},
        {keys("Up"), 2},
        {keys("Left"), 1},
        {keys("Left"), 1},
        {keys("End"), n},
        {keys("Right"), n},
        {keys("Home"), 1},
        {keys("M"), 2},
        {keys("K"), 1},
        {keys("P"), 2},
        {keys("H"), 1},
        {keys("O"), n},
        {keys("G"), 1},
        {click_at(636, 200), 2},         // right edge
        {click_at(3, 200), 1},           // left edge
        {click_at(90, 456), 2},          // Next
        {click_at(20, 456), 1},          // Back
        {click_at(90, 456, "right"), n}, // Next, right button: last page
        {click_at(20, 456, "right"), 1}, // Back, right button: first page
        {click_at(20, 456, "right"), 1},
        {keys("Right i"), 2},
        {click_at(470, 456), 2}, // Save
    };
    std::string script;
    for (int i = 1; i < row; ++i) script += keys("Down"); // from row 0 over the separator
    script += keys("Enter") + dump("start.raw");
    int k = 0;
    for (const step& s : steps) script += s.input + dump("s" + std::to_string(k++) + ".raw");
    // The help page by key and by its figure, each ended by one input.
    script += keys("F1") + dump("help1.raw") + keys("x") + dump("after1.raw");
    script += click_at(195, 20) + dump("help2.raw") + click_at(300, 300) + dump("after2.raw");
    // Leaving from the last page: the main menu's counter shows 1 / 1 and nothing else.
    script += keys("End Esc") + dump("menu.raw") + keys("Esc");

    sample_folder folder;
    ASSERT_EQ(folder.play(script), 0);
    screen_dump start("start.raw");
    EXPECT_TRUE(counter_shows(start, 1, n));
    k = 0;
    for (const step& s : steps) {
        screen_dump d("s" + std::to_string(k++) + ".raw");
        EXPECT_TRUE(counter_shows(d, s.page, n)) << s.input;
    }
    EXPECT_EQ(read_file("QRX#9_1.txt"), text.saved);
    screen_dump saved_page("s" + std::to_string(k - 1) + ".raw");
    screen_dump before_save("s" + std::to_string(k - 2) + ".raw");
    EXPECT_EQ(first_difference(saved_page, before_save), "");
    for (const char* help : {"help1.raw", "help2.raw"}) {
        screen_dump h(help);
        // "Az újság kezelése:" in yellow on the second line, from column 29.
        EXPECT_TRUE(text_shown("Az", 15 + 8 * 29, 59, 2, h.frame())) << help;
        EXPECT_TRUE(counter_shows(h, 2, n)) << help;
    }
    for (const char* after : {"after1.raw", "after2.raw"})
        EXPECT_EQ(first_difference(screen_dump(after), saved_page), "") << after;
    screen_dump menu("menu.raw");
    EXPECT_TRUE(counter_shows(menu, 1, 1));
    EXPECT_TRUE(text_shown(article_table.title[row], 52, 150 + 16 * row, 2, menu.frame()));
}

TEST(Reader, TheIndexButtonLeavesTheViewerAndTheSubmenu) {
    sample_folder folder;
    std::string script = keys("Enter Enter") + click_at(160, 456) + dump("submenu.raw") +
                         click_at(160, 456) + dump("main.raw") + keys("Esc");
    EXPECT_EQ(folder.play(script), 0);
    screen_dump submenu("submenu.raw");
    EXPECT_TRUE(text_shown(info_table.title[2], 232, 176 + 32, 2, submenu.frame()));
    EXPECT_TRUE(counter_shows(submenu, 1, 1));
    screen_dump main("main.raw");
    EXPECT_TRUE(text_shown(article_table.title[0], 52, 150, 2, main.frame()));
    EXPECT_TRUE(text_shown("Valtorin #09", 286, 10, 1, main.frame()));
}

TEST(Reader, EscF10DAndTheQuitButtonLeaveWithTheFarewell) {
    // A click on Quit at (570,455), with nothing after it: the program ends there.
    const std::string quit_click = "click 568 454 left\n";
    const std::string cases[] = {
        keys("Esc"),
        keys("F10"),
        keys("D"),
        quit_click,
        keys("Down Enter F10"),
        keys("Down Enter D"),
        keys("Down Enter") + quit_click,
        keys("Enter") + quit_click,
        keys("Enter Enter F10"),
    };
    for (const std::string& script : cases) {
        sample_folder folder;
        EXPECT_EQ(folder.play(script), 0) << script;
        EXPECT_TRUE(headless::script_used_up()) << script;
        EXPECT_FALSE(headless::in_graphics_mode()) << script;
        EXPECT_NE(folder.console.find("Good bye!"), std::string::npos) << script;
    }
}

} // namespace
