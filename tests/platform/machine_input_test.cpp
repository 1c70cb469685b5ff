// The machine's keyboard buffer and mouse driver, fed events as any host feeds them.
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "screen/input_poller.h"
#include "support/script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct MachineInput : ::testing::Test {
    void SetUp() override { reset_run_state(); }
    static void motion(int16_t x, int16_t y) {
        machine_push_event({input_event::motion, 0, x, y, 0});
    }
    static void press(int16_t button, int16_t x = 100, int16_t y = 100) {
        machine_push_event({input_event::button_down, 0, x, y, button});
    }
    static void release(int16_t button, int16_t x = 100, int16_t y = 100) {
        machine_push_event({input_event::button_up, 0, x, y, button});
    }
    struct sample {
        int16_t x, y, buttons;
    };
    static sample state() {
        sample s{};
        mouse_get_state(&s.x, &s.y, &s.buttons);
        return s;
    }
};

TEST_F(MachineInput, ResetCentresOpensTheRangeAndForgetsReleasesButAHeldButtonStaysHeld) {
    mouse_set_x_range(0, 100);
    motion(50, 60);
    press(0);
    state(); // the left press is seen
    release(0);
    press(1);
    EXPECT_EQ(state().buttons, 2); // a left release counted and not asked for, the right held
    int16_t buttons = 0;
    EXPECT_EQ(mouse_reset(&buttons), -1);
    EXPECT_EQ(buttons, 2);
    sample s = state();
    EXPECT_EQ(s.x, 320);
    EXPECT_EQ(s.y, 240);
    EXPECT_EQ(s.buttons, 2);
    EXPECT_EQ(mouse_release_count(0), 0);
    motion(screen_width - 1, screen_height - 1);
    EXPECT_EQ(state().x, screen_width - 1);

    headless::set_mouse_installed(false);
    EXPECT_EQ(mouse_reset(&buttons), 0);
    EXPECT_EQ(buttons, 0);
}

TEST_F(MachineInput, TheRangeLimitsThePositionTheDriverKeeps) {
    constexpr int16_t right = screen_width - 1, bottom = screen_height - 1;
    struct {
        int16_t x_min, x_max, y_min, y_max, to_x, to_y, x, y;
    } cases[] = {
        {0, 630, 0, 460, 700, 500, 630, 460}, {0, 630, 0, 460, -5, -5, 0, 0},
        {630, 0, 460, 0, 10, 470, 10, 460}, // either order
        {100, 100, 50, 50, 0, 0, 100, 50},    {0, right, 0, bottom, right, bottom, right, bottom},
    };
    for (const auto& c : cases) {
        reset_run_state();
        mouse_set_x_range(c.x_min, c.x_max);
        mouse_set_y_range(c.y_min, c.y_max);
        motion(c.to_x, c.to_y);
        sample s = state();
        EXPECT_EQ(s.x, c.x) << c.to_x;
        EXPECT_EQ(s.y, c.y) << c.to_y;
    }
    // Setting a range moves the pointer into it; widening it again leaves it where it went.
    reset_run_state();
    motion(600, 400);
    state();
    mouse_set_x_range(0, 300);
    EXPECT_EQ(state().x, 300);
    mouse_set_x_range(0, screen_width - 1);
    EXPECT_EQ(state().x, 300);
}

// A press holds back what comes behind it until the reader has asked the driver anything, so a
// click that comes in one go is still seen as a press and then a release.
TEST_F(MachineInput, APressIsSeenBeforeItsReleaseCounts) {
    press(0, 30, 40);
    release(0, 31, 41);
    machine_push_key('k');
    EXPECT_FALSE(key_waiting()); // the key waits behind the press too
    sample s = state();
    EXPECT_EQ(s.buttons, 1);
    EXPECT_EQ(s.x, 30);
    EXPECT_EQ(mouse_release_count(0), 1);
    EXPECT_EQ(state().buttons, 0);
    EXPECT_TRUE(key_waiting());

    // Asking for releases is asking the driver too: a second press while the first is held
    // does not keep the first one's release from counting.
    reset_run_state();
    press(0);
    state();
    press(1);
    release(0);
    release(1);
    EXPECT_EQ(mouse_release_count(0), 0); // takes the right press
    EXPECT_EQ(mouse_release_count(0), 1);
    EXPECT_EQ(mouse_release_count(1), 1);
    EXPECT_EQ(state().buttons, 0);
}

TEST_F(MachineInput, ABlockingKeyReadOrAMachineWithoutAMouseHoldsNothingBack) {
    press(0);
    machine_push_key(0);
    machine_push_key(59);
    EXPECT_EQ(key_read(), 0);
    EXPECT_EQ(key_read(), 59);

    reset_run_state();
    headless::set_mouse_installed(false);
    press(0);
    machine_push_key('a');
    EXPECT_TRUE(key_waiting());
    EXPECT_EQ(key_read(), 'a');
}

TEST_F(MachineInput, ReleasesCountPerButtonUntilAskedAndOnlyForHeldButtons) {
    release(0); // never pressed
    for (int i = 0; i < 3; ++i) {
        press(1);
        state();
        release(1);
    }
    EXPECT_EQ(mouse_release_count(0), 0);
    EXPECT_EQ(mouse_release_count(1), 3);
    EXPECT_EQ(mouse_release_count(1), 0);
    EXPECT_EQ(mouse_release_count(2), 0);
    EXPECT_EQ(mouse_release_count(-1), 0);
}

// What the user did, each event as a host hands it over: "k" the key x, "F1" an extended key
// (0 and 59), "m" a move, "d" and "u" the left button at (200, 100). The events before the first
// "|" are all in the queue when the reader first looks; each one after a "|" comes on its own,
// at the reader's next wait for input.
void feed(const std::string& events) {
    std::string script;
    bool queued = true;
    std::istringstream words(events);
    for (std::string w; words >> w;) {
        if (w == "|") {
            queued = false;
        } else if (!queued) {
            script += w == "k"    ? "key x\n"
                      : w == "F1" ? "key F1\n"
                      : w == "m"  ? "move 300 300\n"
                      : w == "d"  ? "move 200 100\ndown left\n"
                                  : "up left\n";
        } else if (w == "k" || w == "F1") {
            for (uint8_t b : w == "k" ? std::vector<uint8_t>{'x'} : std::vector<uint8_t>{0, 59})
                machine_push_key(b);
        } else {
            machine_push_event({w == "m"   ? input_event::motion
                                : w == "d" ? input_event::button_down
                                           : input_event::button_up,
                                0, static_cast<int16_t>(w == "m" ? 300 : 200),
                                static_cast<int16_t>(w == "m" ? 300 : 100), 0});
        }
    }
    load(script);
}

// The reader's next answer; -1 when it waits and nothing more comes.
int16_t answer() {
    try {
        return poll_input();
    } catch (const close_requested&) {
        return -1;
    }
}

// Whatever the spacing of a key and a click, the reader answers the key and then the click, each
// once; a key typed while the button is held wins and the press is lost. After the answers a
// last key comes next: nothing is left over to answer twice.
TEST_F(MachineInput, EveryKeyAndClickReachesTheReaderOnceAndInOrder) {
    struct {
        const char* events;
        std::vector<int16_t> answers; // 1: a click at (202, 101)
    } cases[] = {
        {"k d u", {'x', 1}},   {"k d | u", {'x', 1}}, {"k | d u", {'x', 1}},
        {"k m d u", {'x', 1}}, {"F1 d u", {59, 1}},   {"k k d u", {'x', 'x', 1}},
        {"d u k", {1, 'x'}},   {"d | u k", {1, 'x'}}, {"d u k d u", {1, 'x', 1}},
        {"d k u", {'x'}},      {"d | k u", {'x'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        reset_run_state();
        mouse_present = mouse_reset(nullptr);
        set_mode_640x480();
        feed(c.events);
        for (int16_t want : c.answers) {
            click_x = click_y = -1;
            EXPECT_EQ(answer(), want);
            EXPECT_EQ(click_x, want == 1 ? 202 : 0);
            EXPECT_EQ(click_y, want == 1 ? 101 : 0);
        }
        EXPECT_TRUE(headless::script_used_up());
        machine_push_key('z');
        EXPECT_EQ(answer(), 'z');
        EXPECT_EQ(answer(), -1);
    }
    reset_run_state();
}

} // namespace
