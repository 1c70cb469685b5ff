// The reader started on the sample issue shows the frame picture exactly as it was drawn.
#include "platform/screen_geometry.h"
#include "sample/frame_picture.h"
#include "support/files.h"

#include <cstdlib>

namespace {

TEST(SampleIssueOnScreen, StartUpShowsTheFrameAsDrawn) {
    scoped_directory dir;
    write_file("qrx#09.exe", read_file(std::filesystem::path(QRX09_SAMPLE_DIR) / "qrx#09.exe"));
    write_file("look.txt", "dump screen.raw\n");
    std::string command = std::string("'") + QRX09_TOOL + "' play look.txt > console.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << read_file("console.txt");
    std::string screen = read_file("screen.raw");
    ASSERT_EQ(screen.size(), size_t{screen_pixels} + palette_bytes);

    // Where the frame has colour 0 the reader draws its own things (menu, titles, pointer).
    pcx_image frame = draw_frame_picture();
    int compared = 0, differing = 0;
    std::string first;
    for (size_t i = 0; i < frame.pixels.size(); ++i) {
        if (frame.pixels[i] == 0) continue;
        ++compared;
        auto shown = static_cast<uint8_t>(screen[i]);
        if (shown != frame.pixels[i] && differing++ == 0)
            first = "(" + std::to_string(i % screen_width) + "," +
                    std::to_string(i / screen_width) + ") shows " + std::to_string(shown) +
                    " for " + std::to_string(frame.pixels[i]);
    }
    EXPECT_GT(compared, 30000);
    EXPECT_EQ(differing, 0) << "first at " << first;
    // The frame's colours come from the reader's own palette: entry 3 is the teal of the bars.
    EXPECT_EQ(static_cast<uint8_t>(screen[screen_pixels + 9]), 4);
    EXPECT_EQ(static_cast<uint8_t>(screen[screen_pixels + 10]), 32);
}

} // namespace
