#include "driver/startup.h"
#include "platform/console.h"
#include "platform/headless/headless.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/run_state.h"
#include "platform/wait.h"
#include "screen/graphics_kit.h"
#include "screen/input_poller.h"
#include "support/files.h"
#include "support/sample_issue.h"
#include "support/script.h"

// A dump waits until the reader really waits: with a mouse, the pointer is on the screen.
TEST(HeadlessHost, DumpsShowTheScreenWhileTheReaderWaits) {
    scoped_directory dir;
    for (const char* before : {"", "key x\n", "move 100 200\n", "key x\nkey y\n"}) {
        reset_run_state();
        set_mode_640x480();
        mouse_present = mouse_reset(nullptr);
        load(std::string(before) + "dump s.raw\n");
        EXPECT_THROW(for (;;) poll_input(), close_requested);
        std::string raw = read_file("s.raw");
        std::filesystem::remove("s.raw"); // the next round's dump may not replace it
        ASSERT_EQ(raw.size(), headless::raw_size) << before;
        int x = before[0] == 'm' ? 100 : 320, y = before[0] == 'm' ? 200 : 240;
        // The arrow's tip cell is column 2 of row 1.
        EXPECT_EQ(raw[(y + 1) * screen_width + x + 2], 2) << before;
    }
    reset_run_state();
}

// A click and then a key: the reader answers the click first, as a user who clicks and then
// types expects, even though the poller looks at the keyboard once more after the release.
TEST(HeadlessHost, AClickIsAnsweredBeforeTheNextLinesKey) {
    reset_run_state();
    set_mode_640x480();
    mouse_present = mouse_reset(nullptr);
    load("click 100 200\nkey s\n");
    EXPECT_EQ(poll_input(), 1);
    EXPECT_EQ(click_x, 102);
    EXPECT_EQ(poll_input(), 's');
    EXPECT_EQ(click_x, 0);
    reset_run_state();
}

// Every valid script ends, by its lines or by running out, also when a button is held while
// other lines come: the reader waits for the release and the host goes on with the script.
TEST(HeadlessHost, ScriptsThatHoldAButtonWhileOtherLinesComeEnd) {
    const char* scripts[] = {
        "down left\ndown right\nup left\nup right\nkey Esc\n",
        "down left\ndown left\n",
        "down left\nkey Esc\n",
        "down left\nkey x\nshot held.png\nup left\n",
    };
    for (const char* script : scripts) {
        sample_folder folder;
        EXPECT_EQ(folder.play(script), 0) << script;
        EXPECT_NE(folder.console.find("Good bye!"), std::string::npos) << script;
    }
}

// A shot or dump to a name that is taken is an error of that line; the file stays as it was,
// the other lines are written, and nothing hidden is left in the folder.
TEST(HeadlessHost, ShotsAndDumpsNeverReplaceAFile) {
    scoped_directory dir;
    write_file("taken.png", "mine");
    write_file("taken.raw", "mine");
    reset_run_state();
    set_mode_640x480();
    load("shot taken.png\ndump taken.raw\nshot new.png\ndump new.raw\n");
    EXPECT_THROW(for (;;) poll_input(), close_requested);
    const std::vector<std::string>& errors = headless::shot_errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "line 1: cannot write taken.png: a file of that name is already there, "
                         "and a shot never replaces one");
    EXPECT_EQ(errors[1].rfind("line 2: cannot write taken.raw: a file of that name", 0), 0u);
    EXPECT_EQ(read_file("taken.png"), "mine");
    EXPECT_EQ(read_file("taken.raw"), "mine");
    EXPECT_EQ(read_file("new.raw").size(), 307200u + 768u);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"new.png", "new.raw", "taken.png", "taken.raw"}));
}

// One reset puts back everything a run changes: the run's globals, the machine, the console's
// mode and line, and the headless host's own state (its clock, adapter, script and screens).
TEST(HeadlessHost, OneResetReturnsAllRunStateToItsStart) {
    set_mode_640x480();
    put_pixel(1, 3, 5, 5);
    save_counter = "42";
    mouse_present = mouse_reset(nullptr);
    headless::set_adapter(0);
    headless::push_key('x');
    load("key y\n");
    wait_for_input(250);
    testing::internal::CaptureStdout();
    console_set_raw(true);
    console_put_byte('a');

    reset_run_state();
    console_text_screen(); // at a line's start: nothing to end
    console_put_byte('\n');
    console_flush();
    // What waited was written out; then UTF-8 mode writes a lone line feed.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a\n");
    EXPECT_EQ(save_counter, "1");
    EXPECT_EQ(mouse_present, 0);
    EXPECT_FALSE(headless::in_graphics_mode());
    EXPECT_EQ(headless::pixel(5, 5), 0);
    EXPECT_EQ(headless::mode_switches(), 0);
    EXPECT_EQ(headless::clock_ms(), 0u);
    EXPECT_EQ(host_identify_adapter(), 16);
    EXPECT_FALSE(key_waiting());
    EXPECT_TRUE(headless::script_used_up());
}
