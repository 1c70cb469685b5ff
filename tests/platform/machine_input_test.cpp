// The machine's keyboard buffer and mouse driver, fed events as any host feeds them.
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MachineInput : ::testing::Test {
    void SetUp() override { headless::reset_machine(); }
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
        headless::reset_machine();
        mouse_set_x_range(c.x_min, c.x_max);
        mouse_set_y_range(c.y_min, c.y_max);
        motion(c.to_x, c.to_y);
        sample s = state();
        EXPECT_EQ(s.x, c.x) << c.to_x;
        EXPECT_EQ(s.y, c.y) << c.to_y;
    }
    // Setting a range moves the pointer into it; widening it again leaves it where it went.
    headless::reset_machine();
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
    headless::reset_machine();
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

    headless::reset_machine();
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

} // namespace
