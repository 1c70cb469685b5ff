/*
 * Drives poll_input with scripted mouse and key events and checks its return code, the click
 * position and the pixels on the simulated screen. The fixture paints a pattern, so that a wrongly
 * drawn or badly restored pointer shows up, and the shape tables give the ink expected on top of
 * it. A press gives 1 or 2 and the position of the pointer's tip; a key gives its code and
 * position 0. When the script runs out while a poll waits, close_requested is thrown. Screens from
 * the middle of a poll come from dump lines in the script.
 */
#include "driver/startup.h"
#include "platform/headless/headless.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "screen/graphics_kit.h"
#include "screen/input_poller.h"
#include "support/files.h"
#include "support/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shape_table = uint16_t[10][16];

struct InputPoller : ::testing::Test {
    scoped_directory dir;

    void SetUp() override {
        reset_run_state();
        set_mode_640x480();
        paint_pattern();
        mouse_present = mouse_reset(nullptr);
        mouse_set_x_range(0, 630);
        mouse_set_y_range(0, 460);
        // -7 is a mark that differs from all results expected of a press or key, so a test can
        // tell a position set to 0 from one that was not written.
        click_x = click_y = -7;
    }
    void TearDown() override { reset_run_state(); }

    // Every pixel differs from its neighbours and none is the pointer's colour 2.
    static int pattern_at(int x, int y) { return 10 + (x * 3 + y * 7) % 200; }
    static void paint_pattern() {
        for (int16_t y = 0; y < screen_height; ++y)
            for (int16_t x = 0; x < screen_width; ++x) put_pixel(1, pattern_at(x, y), x, y);
    }
    static std::vector<uint8_t> current_screen() {
        return {headless::frame(), headless::frame() + screen_pixels};
    }
    // Taken out of the folder as it is read: a dump never replaces a file, and the next case
    // writes one of the same name.
    std::vector<uint8_t> read_dump(const std::string& name) {
        std::string bytes = read_file(dir.path() / name);
        std::filesystem::remove(dir.path() / name);
        EXPECT_EQ(bytes.size(), headless::raw_size) << name;
        // Keeps the pixels and drops what follows them. A short dump is padded with zeros, so
        // shows() can index the whole screen even after the size check has failed.
        bytes.resize(screen_pixels);
        return {bytes.begin(), bytes.end()};
    }
    // The screen shows the pattern with shape's ink at (x, y) in colour 2, or only the pattern
    // when shape is null.
    static ::testing::AssertionResult shows(const std::vector<uint8_t>& screen,
                                            const shape_table* shape, int x, int y) {
        for (int py = 0; py < screen_height; ++py)
            for (int px = 0; px < screen_width; ++px) {
                int r = py - y, k = px - x;
                // The bounds are tested first, since pixels outside the shape have no table entry.
                // Ink past the right edge is not looked for: at x = 630, columns 10 to 15 fall off
                // the screen.
                bool ink = shape && r >= 0 && r < 10 && k >= 0 && k < 16 && (*shape)[r][k];
                int want = ink ? 2 : pattern_at(px, py);
                if (screen[py * screen_width + px] != want)
                    return ::testing::AssertionFailure()
                           << "pixel (" << px << "," << py << ") is "
                           << int(screen[py * screen_width + px]) << ", not " << want;
            }
        return ::testing::AssertionSuccess();
    }
};

TEST(PointerShapes, InkColumnsOfEachRow) {
    struct run {
        int from, to;
    };
    // Up to two runs of ink columns per row; {0, -1} is none.
    constexpr run none{0, -1};
    struct shape_rows {
        const char* name;
        const shape_table& shape;
        run runs[10][2];
    } shapes[] = {
        {"arrow",
         shape_arrow,
         {{none, none},
          {{2, 2}, none},
          {{2, 3}, none},
          {{2, 4}, none},
          {{2, 5}, none},
          {{2, 6}, none},
          {{2, 7}, none},
          {{2, 8}, none},
          {{2, 9}, none},
          {{2, 10}, none}}},
        {"pressed",
         shape_pressed,
         {{none, none},
          {none, none},
          {{4, 10}, none},
          {{4, 5}, {10, 10}},
          {{4, 4}, {10, 10}},
          {{10, 10}, none},
          {{6, 10}, none},
          {{6, 7}, none},
          {none, none},
          {{6, 7}, none}}},
        {"right",
         shape_right,
         {{{6, 7}, none},
          {{8, 9}, none},
          {{10, 11}, none},
          {{12, 13}, none},
          {{1, 14}, none},
          {{1, 14}, none},
          {{12, 13}, none},
          {{10, 11}, none},
          {{8, 9}, none},
          {{6, 7}, none}}},
        {"left",
         shape_left,
         {{{8, 9}, none},
          {{6, 7}, none},
          {{4, 5}, none},
          {{2, 3}, none},
          {{1, 14}, none},
          {{1, 14}, none},
          {{2, 3}, none},
          {{4, 5}, none},
          {{6, 7}, none},
          {{8, 9}, none}}},
    };
    for (const auto& s : shapes)
        for (int r = 0; r < 10; ++r)
            for (int k = 0; k < 16; ++k) {
                bool ink = false;
                // For none the range 0 to -1 holds no column, so an unused run adds no ink.
                for (const run& run : s.runs[r]) ink = ink || (k >= run.from && k <= run.to);
                EXPECT_EQ(s.shape[r][k], ink ? 1 : 0) << s.name << " row " << r << " col " << k;
            }
}

// The cases pin down the limits: the side shapes belong to x up to 5 and x from 624, and there to
// y from 30 to 439; elsewhere the arrow is shown.
TEST_F(InputPoller, PointerShapeFollowsTheRegion) {
    struct region_case {
        int16_t x, y;
        const shape_table* shape;
    } cases[] = {
        {100, 200, &shape_arrow}, {6, 200, &shape_arrow},   {623, 200, &shape_arrow},
        {624, 31, &shape_right},  {630, 439, &shape_right}, {630, 300, &shape_right},
        {5, 31, &shape_left},     {0, 439, &shape_left},    {3, 29, &shape_arrow},
        {630, 29, &shape_arrow},  {0, 440, &shape_arrow},   {630, 460, &shape_arrow},
        {0, 30, &shape_left},     {630, 30, &shape_right},
    };
    for (const auto& c : cases) {
        SetUp();
        load("move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\ndump p.raw\n");
        // The script holds no press or key, so the poll goes on until the input ends and throws;
        // the dump is written before that.
        EXPECT_THROW(poll_input(), close_requested);
        EXPECT_TRUE(shows(read_dump("p.raw"), c.shape, c.x, c.y)) << c.x << "," << c.y;
    }
}

// The tip is an ink cell of the shape: the arrow adds (2, 1), the left shape (1, 4) and the right
// shape (14, 4). The limits differ from those of the drawn shape: x up to 18 counts as left and x
// from 622 as right, whatever y is. So (622, 455) gives (636, 459), although the arrow is drawn
// there, and (630, 300) gives x = 644, past the 640-pixel screen.
TEST_F(InputPoller, PressGivesTheButtonAndTheTipOfTheShapeByXAlone) {
    struct press_case {
        int16_t x, y;
        const char* button;
        int16_t code, click_x, click_y;
    } cases[] = {
        {100, 200, "left", 1, 102, 201},  {10, 200, "left", 1, 11, 204},
        {18, 455, "left", 1, 19, 459},    {19, 455, "right", 2, 21, 456},
        {621, 455, "left", 1, 623, 456},  {622, 455, "left", 1, 636, 459},
        {630, 300, "right", 2, 644, 304}, {0, 0, "left", 1, 1, 4},
    };
    for (const auto& c : cases) {
        SetUp();
        load("click " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + c.button + "\n");
        EXPECT_EQ(poll_input(), c.code) << c.x << "," << c.y;
        EXPECT_EQ(click_x, c.click_x) << c.x << "," << c.y;
        EXPECT_EQ(click_y, c.click_y) << c.x << "," << c.y;
        EXPECT_TRUE(shows(current_screen(), nullptr, 0, 0)) << c.x << "," << c.y;
    }
}

// With the button down, shape_pressed replaces the pointer for x from 4 to 623; nearer the sides
// no pointer is drawn, and the plain pattern is expected. At x = 4 and 5 this differs from the
// unpressed pointer, which is the left shape there.
TEST_F(InputPoller, QuestionMarkWhileHeldOnlyAwayFromTheSides) {
    struct held_case {
        int16_t x;
        bool shown;
    } cases[] = {{100, true}, {4, true},  {5, true},    {623, true},
                 {3, false},  {0, false}, {624, false}, {630, false}};
    for (const auto& c : cases) {
        SetUp();
        // The dump has to stand between down and up: after the release the poll returns and the
        // screen is restored.
        load("move " + std::to_string(c.x) + " 300\ndown left\ndump held.raw\nup left\n");
        EXPECT_EQ(poll_input(), 1);
        EXPECT_TRUE(shows(read_dump("held.raw"), c.shown ? &shape_pressed : nullptr, c.x, 300))
            << c.x;
        EXPECT_TRUE(shows(current_screen(), nullptr, 0, 0)) << c.x;
    }
}

TEST_F(InputPoller, PointerMovesAndLeavesTheScreenAsItWas) {
    load("move 100 100\ndump a.raw\nmove 626 100\ndump b.raw\nmove 300 320\ndown left\n"
         "move 400 400\nup left\n");
    EXPECT_EQ(poll_input(), 1);
    EXPECT_TRUE(shows(read_dump("a.raw"), &shape_arrow, 100, 100));
    EXPECT_TRUE(shows(read_dump("b.raw"), &shape_right, 626, 100));
    EXPECT_TRUE(shows(current_screen(), nullptr, 0, 0));
    // The press position counts, not where the mouse was at the release.
    EXPECT_EQ(click_x, 302);
    EXPECT_EQ(click_y, 321);
}

// An extended key gives its second byte alone, so it cannot be told from the character of the same
// number: F10 and D are both 68, Up and H both 72. Letters keep their case, s being 115 and S 83.
TEST_F(InputPoller, KeysAndExtendedKeysShareOneCodeSpace) {
    struct key_case {
        const char* key;
        int16_t code;
    } cases[] = {{"D", 68},     {"F10", 68}, {"H", 72},    {"Up", 72},   {";", 59},
                 {"F1", 59},    {"P", 80},   {"Down", 80}, {"M", 77},    {"Right", 77},
                 {"Home", 71},  {"End", 79}, {"PgUp", 73}, {"PgDn", 81}, {"Left", 75},
                 {"Enter", 13}, {"Esc", 27}, {"s", 115},   {"S", 83},    {"Space", 32}};
    for (const auto& c : cases) {
        SetUp();
        load(std::string("key ") + c.key + "\n");
        EXPECT_EQ(poll_input(), c.code) << c.key;
        EXPECT_EQ(click_x, 0) << c.key;
        EXPECT_EQ(click_y, 0) << c.key;
        EXPECT_TRUE(shows(current_screen(), nullptr, 0, 0)) << c.key;
    }
}

TEST_F(InputPoller, KeyTypedWhileAButtonIsHeldWinsOverThePress) {
    load("move 200 200\ndown left\nkey Esc\nup left\n");
    EXPECT_EQ(poll_input(), 27);
    EXPECT_EQ(click_x, 0);
    EXPECT_EQ(click_y, 0);
    EXPECT_TRUE(shows(current_screen(), nullptr, 0, 0));
}

TEST_F(InputPoller, KeyAlreadyWaitingIsAnsweredBeforeTheMouseIsLookedAt) {
    // An extended key arrives as two reads, a zero and then the code; 77 is the Right key.
    headless::push_key(0);
    headless::push_key(77);
    load("move 200 200\ndown left\nup left\n");
    EXPECT_EQ(poll_input(), 77);
    EXPECT_EQ(click_x, 0);
    // Only the keyboard was asked: the press is still to come.
    EXPECT_FALSE(headless::script_used_up());
    EXPECT_EQ(poll_input(), 1);
    EXPECT_EQ(click_x, 202);
}

TEST_F(InputPoller, WithoutAMouseOnlyKeysAnswer) {
    headless::set_mouse_installed(false);
    mouse_present = mouse_reset(nullptr);
    ASSERT_EQ(mouse_present, 0);
    load("move 200 200\ndown left\nup left\nkey a\n");
    // The three mouse lines of the script use up one poll each, which returns 0 instead of waiting
    // and leaves the click position at -7. The key is met by the fourth poll.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(poll_input(), 0);
    EXPECT_EQ(click_x, -7);
    EXPECT_EQ(click_y, -7);
    EXPECT_EQ(poll_input(), 'a');
    EXPECT_EQ(click_x, 0);
    EXPECT_TRUE(shows(current_screen(), nullptr, 0, 0));
}

} // namespace
