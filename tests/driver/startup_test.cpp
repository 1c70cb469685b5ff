/*
 * Runs the reader's start, its whole run and the scan for saved texts on the headless platform,
 * with files made in a scoped directory. The fixture resets the run state around each test; a test
 * then writes its files, chooses an adapter or mouse, and captures the console. Afterwards it
 * compares the output with the exact expected text and reads the screen, palette, mode and key
 * queue back from the headless side. The scan tests need no fixture, only a directory.
 */
#include "content/content_file.h"
#include "driver/exit_screen.h"
#include "driver/reader.h"
#include "driver/startup.h"
#include "platform/console.h"
#include "platform/headless/headless.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/run_state.h"
#include "platform/wait.h"
#include "screen/palette.h"
#include "support/files.h"
#include "support/picture_fixture.h"
#include "support/script.h"

#include <utility>

namespace {

// The exit screen as the console shows it in raw mode: each line feed as CR LF.
std::string exit_screen_on_console() {
    std::string out;
    for (uint8_t byte : exit_screen) {
        if (byte == '\n') out += '\r';
        out += static_cast<char>(byte);
    }
    return out;
}

struct StartUp : ::testing::Test {
    scoped_directory dir;
    void SetUp() override {
        reset_run_state();
        // Raw mode is set after the reset, and the expected texts below therefore carry CR LF.
        console_set_raw(true);
    }
    void TearDown() override { reset_run_state(); }

    // A content file whose frame picture fills the screen with colour 3 but for a 9 at (0,0).
    static void write_content_file() {
        // PCX run lengths: a byte with its top two bits set holds a count in the low six, and the
        // next byte is the colour. 0x09 is a single pixel of 9, and 0xFF 0x03 is 63 pixels of 3,
        // so 64 pixels are already written.
        std::vector<uint8_t> data = {0x09, 0xFF, 0x03};
        auto run = [&](int count) { data.insert(data.end(), {uint8_t(0xC0 | count), 0x03}); };
        // A run holds at most 63 pixels, so the last one is cut to what is left and the picture
        // ends exactly at screen_pixels.
        for (int left = screen_pixels - 64; left > 0; left -= 63) run(std::min(left, 63));
        std::string frame =
            pcx_padded(pcx_file(screen_width, screen_height, data), picture_table.size[0]);
        // The frame is padded to the size the table gives for picture 0 and placed behind
        // picture_area_base zero bytes.
        write_file("qrx#09.exe", std::string(picture_area_base, '\0') + frame);
    }
    // The reader's whole run with its console output.
    static std::pair<int, std::string> run_reader() {
        testing::internal::CaptureStdout();
        int status = reader_main();
        return {status, testing::internal::GetCapturedStdout()};
    }
};

TEST_F(StartUp, ReportsTheAdapterDrawsTheFrameAndEndsWithTheExitScreen) {
    write_content_file();
    headless::set_adapter(15);
    auto [status, output] = run_reader();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output,
              "Tseng Labs ET4000/W32/W32I SuperVGA card founded!" + exit_screen_on_console());
    EXPECT_EQ(headless::mode_switches(), 1);
    EXPECT_GE(headless::clock_ms(), 300u);
    EXPECT_FALSE(headless::in_graphics_mode());
    EXPECT_FALSE(headless::in_graphics_mode());
    // The drawn pixels can still be read after the return to text mode.
    EXPECT_EQ(headless::pixel(0, 0), 9);
    EXPECT_EQ(headless::pixel(screen_width - 1, screen_height - 1), 3);
    const uint8_t* p = headless::palette();
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(p[i * 3 + c], ui_palette[i][c]) << "entry " << i;
    EXPECT_EQ(p[9 * 3], 9 >> 2); // the picture's own entries 6..255
    EXPECT_EQ(p[200 * 3 + 1], (255 - 200) >> 2);
}

TEST_F(StartUp, SetsTheSaveCounterTheMouseStatusAndThePointerRange) {
    write_content_file();
    write_file("QRX#9_4.TXT", "x");
    testing::internal::CaptureStdout();
    start_up();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(headless::in_graphics_mode());
    // The file numbered 4 is already there, so the next save gets 5; the counter is kept as text.
    EXPECT_EQ(save_counter, "5");
    EXPECT_NE(mouse_present, 0);
    // The target lies outside the pointer's range, so the position read back is its limit, 630 by
    // 460, not 700 by 500.
    load("move 700 500\n");
    wait_for_input(wait_forever);
    int16_t x, y, buttons;
    mouse_get_state(&x, &y, &buttons);
    EXPECT_EQ(x, 630);
    EXPECT_EQ(y, 460);

    reset_run_state();
    headless::set_mouse_installed(false);
    testing::internal::CaptureStdout();
    start_up();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(mouse_present, 0);
}

TEST_F(StartUp, WithoutASuperVgaAdapterExplainsWaitsForAKeyAndNeverChangesMode) {
    const std::string texts =
        "Sorry, unable to identify video card or it's not a SuperVGA video adapter.\r\n"
        "press a key...\r\n\r\n"
        "Magyarul: Boccs, de a vide\xA2k\xA0rty\xA0"
        "d nem t\xA0mogatja az SVGA szabv\xA0nyt, ez\x82rt az\r\n"
        "\xA3js\xA0g nem fog elindulni rajta!\r\n"
        "Nyomj meg egy gombot...";
    // The content file is present, so the adapter alone accounts for the refusal.
    write_content_file();
    for (int16_t code : {0, 21, -1}) {
        SCOPED_TRACE(code);
        // Each code starts from a fresh state, so nothing from the previous round reaches the
        // next.
        reset_run_state();
        console_set_raw(true);
        headless::set_adapter(code);
        headless::push_key('x');
        // The second key shows that the wait takes just one: x ends it and y must still be queued.
        headless::push_key('y');
        auto [status, output] = run_reader();
        EXPECT_EQ(status, 0);
        EXPECT_EQ(output, texts);
        EXPECT_EQ(headless::mode_switches(), 0);
        EXPECT_EQ(key_read(), 'y'); // one key was taken
    }
}

TEST_F(StartUp, WithoutTheContentFileEndsInTextModeWithTheDecodersMessages) {
    auto [status, output] = run_reader();
    EXPECT_EQ(status, 0);
    // The whole output is compared, so this also checks that no exit screen follows the messages.
    EXPECT_EQ(output, "VESA compatible SuperVGA card founded!"
                      "Nem tudom a kepeket kiolvasni a filebol!!!\r\n"
                      "     Vagy nincs meg a QRX#09.EXE, vagy nem ilyen neven van!\r\n");
    EXPECT_FALSE(headless::in_graphics_mode());
    EXPECT_FALSE(headless::in_graphics_mode());
}

TEST(SaveFileScan, TakesTheHighestNumberAmongTheMatchingNames) {
    struct scan_case {
        std::vector<const char*> files; // made in this order
        const char* counter;
    };
    // Numbers compare by value, not as text or in order of creation: 12 beats 5 either way round,
    // and 099999 beats 32767 and gives 100000 without its leading zero. The twenty nines must
    // carry into a 21-digit result, which no built-in integer type could be relied on to hold.
    const scan_case cases[] = {
        {{}, "1"},
        {{"QRX#9_7.TXT"}, "8"},
        {{"qrx#9_42.txt"}, "43"},
        {{"QRX#9_12.TXT", "QRX#9_5.TXT"}, "13"},
        {{"QRX#9_5.TXT", "QRX#9_12.TXT"}, "13"},
        {{"QRX#9_0042.TXT", "QRX#9_1234.TXT"}, "1235"},
        {{"QRX#9_.TXT", "QRX#9_AB.TXT", "QRX#9_1x.TXT"}, "1"},         // no number: skipped
        {{"QRX#9_99999999999999999999.TXT"}, "100000000000000000000"}, // past every integer
        {{"QRX#9_32766.TXT"}, "32767"},
        {{"QRX#9_32767.TXT", "QRX#9_099999.TXT"}, "100000"},
        {{"QRX#9_9.DOC", "QRX#9_9.TXT.BAK"}, "1"},
    };
    for (const scan_case& c : cases) {
        SCOPED_TRACE(c.files.empty() ? "empty" : c.files.back());
        // A new directory for each case keeps the files of one from raising the number of the
        // next.
        scoped_directory dir;
        for (const char* name : c.files) write_file(name, "x");
        EXPECT_EQ(scan_save_files(), c.counter);
    }
    scoped_directory dir;
    write_file("QRX#9_2.TXT", "x");
    std::filesystem::create_directory("QRX#9_40.TXT");
    EXPECT_EQ(scan_save_files(), "41"); // a folder of that name matches too
}

} // namespace
