#include "driver/startup.h"
#include "platform/headless/headless.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "screen/graphics_kit.h"
#include "screen/input_poller.h"
#include "support/files.h"
#include "support/sample_issue.h"
#include "support/script.h"

// A dump waits until the reader really waits: with a mouse, the pointer is on the screen.
TEST(HeadlessHost, DumpsShowTheScreenWhileTheReaderWaits) {
    scoped_directory dir;
    for (const char* before : {"", "key x\n", "move 100 200\n", "key x\nkey y\n"}) {
        headless::reset_machine();
        set_mode_640x480();
        mouse_present = mouse_reset(nullptr);
        load(std::string(before) + "dump s.raw\n");
        EXPECT_THROW(for (;;) poll_input(), close_requested);
        std::string raw = read_file("s.raw");
        std::filesystem::remove("s.raw"); // the next round's dump may not replace it
        ASSERT_EQ(raw.size(), 307200u + 768u) << before;
        int x = before[0] == 'm' ? 100 : 320, y = before[0] == 'm' ? 200 : 240;
        // The arrow's tip cell is column 2 of row 1.
        EXPECT_EQ(raw[(y + 1) * 640 + x + 2], 2) << before;
    }
    mouse_present = 0;
}

// A click and then a key: the reader answers the click first, as a user who clicks and then
// types expects, even though the poller looks at the keyboard once more after the release.
TEST(HeadlessHost, AClickIsAnsweredBeforeTheNextLinesKey) {
    headless::reset_machine();
    set_mode_640x480();
    mouse_present = mouse_reset(nullptr);
    load("click 100 200\nkey s\n");
    EXPECT_EQ(poll_input(), 1);
    EXPECT_EQ(click_x, 102);
    EXPECT_EQ(poll_input(), 's');
    EXPECT_EQ(click_x, 0);
    mouse_present = 0;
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
