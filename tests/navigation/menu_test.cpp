/*
 * Drives run_menu with scripted keys and clicks on the headless screen, then checks its result,
 * how the run ended and the pixels it left. A test resets the screen, loads its script and starts
 * the menu through run_screen, whose run_end tells whether the menu returned, ran out of input,
 * asked for the farewell or ended the program. Colour 2 shows the marked row, colour 1 the other
 * rows and colour 3 the page counter. The single-page tests use the real menu tables, while the
 * paging and failure tests bring their own entry lists.
 */
#include "content/menu_tables.h"
#include "navigation/menu.h"
#include "support/screen_checks.h"

#include <gtest/gtest.h>

namespace {

// One page of 12 rows with its corner at (52, 150). The pixel positions and click targets in the
// tests are worked out from these numbers and the row height of 16.
int16_t main_menu(int16_t start) {
    return run_menu(article_table.title, start, 12, 12, 52, 150, 0, 0, 0);
}

int16_t info_menu(int16_t start) {
    return run_menu(info_table.title, start, 9, 9, 232, 176, 0, 0, 1);
}

struct Menu : ::testing::Test {
    // Tests that click call fresh_screen again with true, and loops call it for each case so that
    // no case sees what an earlier one drew.
    void SetUp() override { fresh_screen(false); }
};

TEST_F(Menu, OpeningDrawsTheRowsMarksTheFirstSelectableRowAndShowsTheCounter) {
    struct {
        bool info;
        int16_t start, marked;
    } cases[] = {{false, 0, 0}, {false, 1, 2}, {false, 11, 11}, {true, 0, 2}, {true, 1, 2}};
    for (const auto& c : cases) {
        fresh_screen(false);
        const menu_table& table = c.info ? info_table : article_table;
        int left = c.info ? 232 : 52, top = c.info ? 176 : 150;
        // No input is loaded, so the menu opens, draws and stops for want of a key. The checks
        // below look at the picture in that state.
        EXPECT_EQ(run_screen([&] { c.info ? info_menu(c.start) : main_menu(c.start); }).how,
                  run_end::input_ended);
        for (int row = 0; row < table.rows; ++row)
            EXPECT_TRUE(text_shown(table.title[row], left, top + 16 * row, row == c.marked ? 2 : 1))
                << (c.info ? "info" : "main") << " start " << c.start << " row " << row;
        // Equal counts mean that colour 2 appears nowhere in the area outside the marked row's
        // strip, so no second row is marked.
        EXPECT_EQ(count_colour(15, 40, 623, 438, 2),
                  count_colour(left, top + 16 * c.marked, 623, top + 16 * c.marked + 15, 2));
        EXPECT_TRUE(glyph_shown('1', 308, 454, 3));
        EXPECT_TRUE(glyph_shown('1', 324, 454, 3));
        EXPECT_TRUE(slash_shown());
    }
}

TEST_F(Menu, KeysMoveTheMarkAndChooseOrLeave) {
    struct {
        bool info;
        int16_t start;
        const char* keys;
        int16_t result;
    } cases[] = {
        {false, 0, "Enter", 0},
        {false, 0, "Down Enter", 2}, // over the separator
        {false, 2, "Up Enter", 0},
        {false, 0, "Up Enter", 0},
        {false, 11, "Down Enter", 11},
        {false, 5, "H Enter", 4}, // letters share the codes of the cursor keys
        {false, 5, "P P Enter", 7},
        {false, 3, "PgUp PgDn Left Right Home End F1 s x Enter", 3},
        {false, 4, "Esc", -1},
        {true, 0, "Up Enter", 2},
        {true, 0, "Down Down Enter", 4},
        {true, 8, "Down Enter", 8},
        {true, 6, "Esc", -1},
    };
    // The mark stops at the ends instead of wrapping: Down on row 11 stays at 11. In the info menu
    // a start of 0 is already moved to row 2, and Up cannot go above it.
    for (const auto& c : cases) {
        fresh_screen(false);
        load(keys(c.keys));
        // Neither a row nor the -1 returned on leaving, so a run that never returns cannot match
        // an expected result.
        int16_t result = 99;
        run_end end =
            run_screen([&] { result = c.info ? info_menu(c.start) : main_menu(c.start); });
        EXPECT_EQ(end.how, run_end::returned) << c.keys;
        EXPECT_EQ(result, c.result) << (c.info ? "info " : "main ") << c.start << ": " << c.keys;
        // Leaving clears the whole counter.
        EXPECT_EQ(count_not_colour(300, 453, 340, 467, 0), 0) << c.keys;
    }
}

TEST_F(Menu, UpAndDownMoveTheMarkBetweenRows) {
    load(keys("Down Down Up"));
    run_screen([] { main_menu(2); });
    EXPECT_TRUE(text_shown(article_table.title[3], 52, 150 + 16 * 3, 2));
    // From row 2 the mark goes to 3, to 4 and back to 3. Rows 2 and 4 were both marked on the way
    // and must be back in colour 1.
    for (int row : {2, 4}) EXPECT_TRUE(text_shown(article_table.title[row], 52, 150 + 16 * row, 1));
}

TEST_F(Menu, PagingInAOnePageMenuIsRefusedAndDrawsNothing) {
    run_screen([] { main_menu(3); });
    put_pixel(1, 9, 600, 420); // a work-area pixel that only a page change would clear
    // The reference picture is the menu just opened, plus the pixel. The second run must end with
    // the same frame although six paging keys were pressed.
    std::vector<uint8_t> opened = frame_copy();
    fresh_screen(false);
    put_pixel(1, 9, 600, 420);
    load(keys("PgUp PgDn Left Right Home End"));
    run_screen([] { main_menu(3); });
    EXPECT_EQ(headless::pixel(600, 420), 9);
    EXPECT_EQ(frame_copy(), opened);
}

TEST_F(Menu, F10AndTheLetterDAskForTheFarewell) {
    // The scan code of F10, 0x44, is also the character code of D, just as H and P match Up and
    // Down.
    for (const char* key : {"F10", "D"}) {
        fresh_screen(false);
        load(keys(key));
        EXPECT_EQ(run_screen([] { main_menu(0); }).how, run_end::farewell_asked) << key;
    }
}

// The borders of the clickable area do not count: x must lie from 53 to 351 and y from 151 to 341.
// A click at y 341 is still row 11, as (341 - 150) / 16 rounds down to 11, but 342 chooses
// nothing.
TEST_F(Menu, ClicksChooseOnlySelectableRowsOfTheFirstColumn) {
    struct {
        bool info;
        std::string script;
        int16_t result; // the start row 5 (main) or 3 (info) when the click chose nothing
    } cases[] = {
        {false, click_at(53, 151), 0},
        {false, click_at(351, 341), 11},
        {false, click_at(52, 151), 5},
        {false, click_at(352, 200), 5},
        {false, click_at(100, 150), 5},
        {false, click_at(100, 342), 5},
        {false, click_at(100, 200, "right"), 5},
        {false, click_at(100, 170), 5}, // the separator
        {false, click_at(40, 200), 5},  // in the band, left of the first zone
        {false, click_at(400, 200), 5}, // the second zone holds nothing
        {false, click_at(100, 170) + keys("Down"), 6},
        {false, click_at(160, 456), 5}, // Index does not leave the main menu
        {false, click_at(20, 456) + click_at(20, 456, "right"), 5}, // Back
        {false, click_at(90, 456) + click_at(90, 456, "right"), 5}, // Next
        {false, click_at(636, 200) + click_at(3, 200), 5},          // the edges
        {false, click_at(470, 456) + click_at(195, 20), 5},         // no Save or help here
        {true, click_at(235, 209), 2},
        {true, click_at(235, 190), 3}, // the separator
        {true, click_at(160, 456), -1},
        {true, click_at(160, 456, "right"), 3},
    };
    for (const auto& c : cases) {
        fresh_screen(true);
        // The closing Enter ends a run whose click chose nothing and so reports where the mark
        // stands. A click on the separator followed by Down gives 6, which shows that the click
        // left the mark on row 5.
        load(c.script + keys("Enter"));
        int16_t result = 99;
        run_screen([&] { result = c.info ? info_menu(3) : main_menu(5); });
        EXPECT_EQ(result, c.result) << c.script;
        EXPECT_EQ(count_not_colour(300, 453, 340, 467, 0), 0) << c.script;
    }
}

TEST_F(Menu, TheQuitButtonAsksForTheFarewell) {
    fresh_screen(true);
    load(click_at(570, 455));
    EXPECT_EQ(run_screen([] { main_menu(0); }).how, run_end::farewell_asked);
}

// Seven entries in pages of three: page 2 holds entry 6 alone; entry 1 cannot be chosen.
const char* const paged_entries[] = {"e0", "\xEEh1", "e2", "e3", "e4", "e5", "e6\xEF"};

// The 2 is the index of the last page, counted from 0, so the counter shows 3 as its total.
int16_t paged_menu(int16_t start) {
    return run_menu(paged_entries, start, 3, 3, 52, 150, 2, 0, 1);
}

TEST_F(Menu, PagesChangeByKeysAndClicksAndKeepTheRowWherePossible) {
    struct {
        int16_t start;
        std::string script;
        int16_t result;
    } cases[] = {
        {0, keys("PgDn"), 3},
        {0, keys("Right Right"), 6},
        {4, keys("PgDn"), 6}, // row 1 is beyond page 2's last row: the mark goes up to row 0
        {4, keys("PgUp"), 2}, // row 1 of page 0 is hidden: the mark goes down to row 2
        {5, keys("Left Left"), 2},
        {6, keys("PgDn End"), 6},
        {4, keys("Home"), 0},
        {0, keys("End"), 6},
        {0, click_at(20, 456), 3},          // Back pages forward in the menu
        {0, click_at(20, 456, "right"), 6}, // and goes to the last page with the right button
        {4, click_at(90, 456), 2},          // Next pages back
        {4, click_at(90, 456, "right"), 0}, // and goes to the first page
        {0, click_at(636, 200), 3},
        {3, click_at(3, 200), 0},
        {3, click_at(60, 171), 4}, // a click on page 1's row 1
        {6, click_at(60, 171), 6}, // page 2 has no row 1
    };
    // Results number the entries across all pages: page times 3 plus row. PgUp from entry 4 keeps
    // row 1 and slips to entry 2, whereas Home, or Next with the right button, lands on entry 0.
    // Paging beyond the last page changes nothing.
    for (const auto& c : cases) {
        fresh_screen(true);
        load(c.script + keys("Enter"));
        int16_t result = 99;
        run_screen([&] { result = paged_menu(c.start); });
        EXPECT_EQ(result, c.result) << c.start << ": " << c.script;
    }
}

TEST_F(Menu, APageChangeClearsTheWorkAreaAndRedrawsTheCounter) {
    put_pixel(1, 9, 600, 420);
    load(keys("PgDn"));
    run_screen([] { paged_menu(0); });
    EXPECT_EQ(headless::pixel(600, 420), 0);
    // PgDn from entry 0 keeps row 0, so e3 takes the mark, while e5, two rows lower at 150 + 32,
    // is drawn unmarked.
    EXPECT_TRUE(text_shown("e3", 52, 150, 2));
    EXPECT_TRUE(text_shown("e5", 52, 182, 1));
    EXPECT_TRUE(glyph_shown('2', 308, 454, 3));
    EXPECT_TRUE(glyph_shown('3', 324, 454, 3));
    // The old digit must be erased before the new one is drawn, or both would show on the same
    // spot.
    EXPECT_FALSE(glyph_shown('1', 308, 454, 3));
}

TEST_F(Menu, APageWithoutASelectableRowEndsTheProgramWithStatusMinusOne) {
    // At two entries a page, the last two fill page 1 and neither can be marked. Start 2 opens
    // that page directly; PgDn from entry 0 reaches it while the menu is running.
    const char* const entries[] = {"a", "\xEE", "\xEE", "\xEE\xEF"};
    struct {
        int16_t start;
        const char* keys;
    } cases[] = {{2, ""}, {0, "PgDn"}};
    for (const auto& c : cases) {
        fresh_screen(false);
        load(keys(c.keys));
        run_end end = run_screen([&] { run_menu(entries, c.start, 2, 2, 52, 150, 1, 0, 0); });
        EXPECT_EQ(end.how, run_end::program_ended) << c.start;
        EXPECT_EQ(end.status, -1) << c.start;
    }
}

TEST_F(Menu, PageCountsAbove99AreDrawnInFullAndClearedOnLeaving) {
    std::vector<std::string> names;
    for (int i = 0; i < 101; ++i) names.push_back("entry " + std::to_string(i));
    names.back() += "\xEF";
    // The pointers are taken only once names is complete, since adding to the vector or to a
    // string can move the characters and leave earlier pointers dangling.
    std::vector<const char*> entries;
    for (const auto& n : names) entries.push_back(n.c_str());
    load(keys("End"));
    run_screen([&] { run_menu(entries.data(), 0, 1, 1, 52, 150, 100, 0, 0); });
    // The page number grows to the left, starting at 292 with three digits instead of 308 with
    // one, while the total keeps its start at 324.
    EXPECT_TRUE(text_shown("101", 292, 454, 3));
    EXPECT_TRUE(text_shown("101", 324, 454, 3));
    fresh_screen(false);
    // Home brings the page number from 101 back to 1 before Esc, so the wide area checked below
    // also catches digits left over from the longer number.
    load(keys("End Home Esc"));
    run_screen([&] { run_menu(entries.data(), 0, 1, 1, 52, 150, 100, 0, 0); });
    EXPECT_EQ(count_colour(280, 450, 360, 470, 3), 0);
}

} // namespace
