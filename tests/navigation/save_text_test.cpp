#include "driver/startup.h"
#include "navigation/save_text.h"
#include "platform/notices.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

void save(const std::string& text) {
    save_text(reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint16_t>(text.size()));
}

TEST(SaveText, WritesCrAsCrLfDropsLfAndLeavesOutTheLastByte) {
    struct {
        std::string text, saved;
    } cases[] = {
        {"A\r\nB\xF4"
         "C\xF5\r\nx",
         "A\r\nB\xF4"
         "C\xF5\r\n"},
        {"A\nBC", "AB"},
        {"Z", ""},
        {"\r\r\n\n", "\r\n\r\n"},
        {"\xEF\xF9"
         "07"
         "\x1A\x09\xEE.",
         "\xEF\xF9"
         "07"
         "\x1A\x09\xEE"},
        {std::string("a\0b\0", 4), std::string("a\0b", 3)},
    };
    scoped_directory dir;
    save_counter = 1;
    for (const auto& c : cases) {
        int16_t number = save_counter;
        save(c.text);
        EXPECT_EQ(save_counter, number + 1);
        EXPECT_EQ(read_file("QRX#9_" + std::to_string(number) + ".txt"), c.saved);
    }
}

TEST(SaveText, NumbersFollowTheCounterAndGrowPastTwoDigits) {
    scoped_directory dir;
    save_counter = 7;
    save("one!");
    save("one!");
    EXPECT_EQ(save_counter, 9);
    EXPECT_EQ(read_file("QRX#9_7.txt"), "one");
    EXPECT_EQ(read_file("QRX#9_8.txt"), "one");
    save_counter = 99;
    save("ab");
    save("cd");
    EXPECT_EQ(read_file("QRX#9_99.txt"), "a");
    EXPECT_EQ(read_file("QRX#9_100.txt"), "c");
    EXPECT_EQ(save_counter, 101);
}

TEST(SaveText, ATakenNameIsNeverReplacedAndTheNextFreeNumberIsUsed) {
    scoped_directory dir;
    write_file("QRX#9_3.txt", "keep me");
    fs::create_directory("QRX#9_4.txt");
    write_file("QRX#9_4.txt/inside", "keep me too");
    fs::create_symlink("nowhere", "QRX#9_5.txt");
    save_counter = 3;
    save("new!");
    EXPECT_EQ(read_file("QRX#9_3.txt"), "keep me");
    EXPECT_EQ(read_file("QRX#9_4.txt/inside"), "keep me too");
    EXPECT_TRUE(fs::is_symlink("QRX#9_5.txt"));
    EXPECT_FALSE(fs::exists("nowhere"));
    EXPECT_EQ(read_file("QRX#9_6.txt"), "new");
    EXPECT_EQ(save_counter, 7);
}

TEST(SaveText, AFileThatCannotBeCreatedLeavesTheCounterAndSaysWhy) {
    save_counter = 12;
    {
        scoped_directory dir;
        fs::remove(dir.path()); // the current directory is gone: nothing can be created in it
        testing::internal::CaptureStderr();
        save("text!");
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("QRX#9_12.txt"), std::string::npos) << said;
    }
    EXPECT_EQ(save_counter, 12);
}

TEST(SaveText, AWriteThatFailsLeavesNoPartialFileAndTheCounterAsItWas) {
    scoped_directory dir;
    // A file size limit stands in for a full disk, and works for every user.
    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    save_counter = 5;
    testing::internal::CaptureStderr();
    save(std::string(20000, 'x'));
    std::string said = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(save_counter, 5);
    EXPECT_FALSE(fs::exists("QRX#9_5.txt"));
    EXPECT_NE(said.find("QRX#9_5.txt"), std::string::npos) << said;
    // The reader goes on: the next save works.
    save("ok!");
    EXPECT_EQ(read_file("QRX#9_5.txt"), "ok");
}

std::vector<std::string> notes;
void take_note(const std::string& note) {
    notes.push_back(note);
}

TEST(SaveText, TellsTheHostWhichFileWasWrittenWhereOrWhyNot) {
    set_notice_listener(take_note);
    notes.clear();
    std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    save_counter = 3;
    {
        scoped_directory dir;
        setenv("HOME", dir.path().parent_path().c_str(), 1);
        save("text!");
        fs::remove_all(dir.path());
        testing::internal::CaptureStderr();
        save("text!");
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[0], "saved QRX#9_3.txt in ~/" + dir.path().filename().string());
        EXPECT_EQ(notes[1], "QRX#9_4.txt not saved: No such file or directory");
    }
    setenv("HOME", old_home.c_str(), 1);
    set_notice_listener(nullptr);
}

} // namespace
