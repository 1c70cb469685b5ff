#include "platform/child_process.h"

#include <gtest/gtest.h>

#include <cstdlib>

// A program's output is read whole, its status comes back, a default only fills a variable
// that is not set, and a quiet run keeps the program's complaints off standard error.
TEST(ChildProcess, RunsAProgramForItsOutputAndStatus) {
    std::string sh = program_on_path("sh");
    ASSERT_FALSE(sh.empty());
    EXPECT_EQ(program_on_path("no-such-program-of-qrx09"), "");
    setenv("QRX09_SET", "mine", 1);
    unsetenv("QRX09_UNSET");
    struct run {
        const char* script;
        bool quiet;
        int status;
        const char* output;
        const char* error;
    } runs[] = {
        {"printf 'a\\nb'; exit 3", false, 3, "a\nb", ""},
        {"echo \"$QRX09_SET $QRX09_UNSET\"", false, 0, "mine given\n", ""},
        {"echo out; echo complaint >&2", false, 0, "out\n", "complaint\n"},
        {"echo out; echo complaint >&2", true, 0, "out\n", ""},
        {"kill -TERM $$", false, -1, "", ""},
    };
    for (const run& r : runs) {
        SCOPED_TRACE(r.script);
        std::string output;
        testing::internal::CaptureStderr();
        int status =
            run_for_output({sh, "-c", r.script}, {{"QRX09_SET", "given"}, {"QRX09_UNSET", "given"}},
                           &output, r.quiet);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), r.error);
        EXPECT_EQ(status, r.status);
        EXPECT_EQ(output, r.output);
        unsetenv("QRX09_UNSET");
    }
    std::string output;
    EXPECT_EQ(run_for_output({"/no/such/program"}, {}, &output), -1);
    unsetenv("QRX09_SET");
}
