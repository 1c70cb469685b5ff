#include "driver/startup.h"
#include "navigation/save_text.h"
#include "platform/notices.h"
#include "platform/words.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <linux/capability.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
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
    save_counter = "1";
    for (const auto& c : cases) {
        std::string number = save_counter;
        save(c.text);
        EXPECT_EQ(save_counter, std::to_string(std::stoi(number) + 1));
        EXPECT_EQ(read_file("QRX#9_" + number + ".txt"), c.saved);
    }
}

TEST(SaveText, NumbersFollowTheCounterAndGrowPastTwoDigits) {
    scoped_directory dir;
    save_counter = "7";
    save("one!");
    save("one!");
    EXPECT_EQ(save_counter, "9");
    EXPECT_EQ(read_file("QRX#9_7.txt"), "one");
    EXPECT_EQ(read_file("QRX#9_8.txt"), "one");
    save_counter = "99";
    save("ab");
    save("cd");
    EXPECT_EQ(read_file("QRX#9_99.txt"), "a");
    EXPECT_EQ(read_file("QRX#9_100.txt"), "c");
    EXPECT_EQ(save_counter, "101");
}

TEST(SaveText, ATakenNameIsNeverReplacedAndTheNextFreeNumberIsUsed) {
    scoped_directory dir;
    write_file("QRX#9_3.txt", "keep me");
    fs::create_directory("QRX#9_4.txt");
    write_file("QRX#9_4.txt/inside", "keep me too");
    fs::create_symlink("nowhere", "QRX#9_5.txt");
    ASSERT_EQ(mkfifo("QRX#9_6.txt", 0600), 0); // opened, it would wait for a reader for ever
    save_counter = "3";
    save("new!");
    EXPECT_EQ(read_file("QRX#9_3.txt"), "keep me");
    EXPECT_EQ(read_file("QRX#9_4.txt/inside"), "keep me too");
    EXPECT_TRUE(fs::is_symlink("QRX#9_5.txt"));
    EXPECT_FALSE(fs::exists("nowhere"));
    EXPECT_TRUE(fs::is_fifo("QRX#9_6.txt"));
    EXPECT_EQ(read_file("QRX#9_7.txt"), "new");
    EXPECT_EQ(save_counter, "8");
}

TEST(SaveText, AFileThatCannotBeCreatedLeavesTheCounterAndSaysWhy) {
    save_counter = "12";
    {
        scoped_directory dir;
        fs::remove(dir.path()); // the current directory is gone: nothing can be created in it
        testing::internal::CaptureStderr();
        save("text!");
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("QRX#9_12.txt"), std::string::npos) << said;
    }
    EXPECT_EQ(save_counter, "12");
}

// Root may write into any folder; for the test's while it gives up that power (the override of
// file permissions), so that a read-only folder is read-only for it too.
class without_permission_override {
  public:
    without_permission_override() {
        if (syscall(SYS_capget, &header_, old_) != 0) return;
        __user_cap_data_struct reduced[2] = {old_[0], old_[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        changed_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~without_permission_override() {
        if (changed_) syscall(SYS_capset, &header_, old_);
    }

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct old_[2] = {};
    bool changed_ = false;
};

TEST(SaveText, AReadOnlyFolderGetsNoFileAndTheReaderSaysWhy) {
    scoped_directory dir;
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
    save_counter = "2";
    testing::internal::CaptureStderr();
    {
        without_permission_override guard;
        save("text!");
    }
    std::string said = testing::internal::GetCapturedStderr();
    fs::permissions(".", fs::perms::owner_all);
    EXPECT_NE(said.find("QRX#9_2.txt: Permission denied"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_empty("."));
    EXPECT_EQ(save_counter, "2");
}

// The next number after the longest name the folder can hold makes a name too long for it.
TEST(SaveText, ANameTooLongForTheFolderIsReportedAndNothingIsWritten) {
    scoped_directory dir;
    const std::string longest = "QRX#9_" + std::string(245, '9') + ".txt";
    write_file(longest, "x");
    ASSERT_TRUE(fs::exists(longest));
    save_counter = scan_save_files();
    testing::internal::CaptureStderr();
    save("text!");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("File name too long"), std::string::npos) << said;
    EXPECT_EQ(save_counter, "1" + std::string(245, '0'));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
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
    save_counter = "5";
    testing::internal::CaptureStderr();
    save(std::string(20000, 'x'));
    std::string said = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(save_counter, "5");
    EXPECT_TRUE(fs::is_empty(".")); // not even a temporary file
    EXPECT_NE(said.find("QRX#9_5.txt"), std::string::npos) << said;
    // The reader goes on: the next save works.
    save("ok!");
    EXPECT_EQ(read_file("QRX#9_5.txt"), "ok");
}

// A save killed while it writes (by the signal of an exceeded file size limit, as a kill would
// stop it anywhere) leaves no QRX#9_ file at all, and the next save and scan see none.
void save_killed_by_the_size_limit() {
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    save(std::string(20000, 'x'));
    std::_Exit(0);
}

TEST(SaveText, ASaveKilledWhileItWritesLeavesNoSavedFile) {
    scoped_directory dir;
    save_counter = "5";
    EXPECT_EXIT(save_killed_by_the_size_limit(), testing::KilledBySignal(SIGXFSZ), "");
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string().rfind("QRX#9_", 0), 0u) << entry.path();
    EXPECT_EQ(scan_save_files(), "1");
    save("ok!");
    EXPECT_EQ(read_file("QRX#9_5.txt"), "ok");
    EXPECT_EQ(save_counter, "6");
    // Created as any new file is: the umask decides who may read it.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status("QRX#9_5.txt").permissions()), 0666 & ~mask);
}

std::vector<std::string> notes, words;
void take_note(const std::string& note) {
    notes.push_back(note);
}
void take_words(const utterance& said) {
    if (said.kind == utterance_kind::notice) words.push_back(said.text);
}

const char* hungarian(const char* form) {
    const std::string f = form;
    return f == "saved %s in %s"                     ? "%s elmentve ide: %s"
           : f == "%s not saved: %s"                 ? "%s nincs elmentve: %s"
           : f == "the text was not saved as %s: %s" ? "a szöveg nem lett elmentve %s néven: %s"
                                                     : form;
}

// A save and a failed one, in English and as a host words them in its user's language: the
// title's note and the line on standard error change with the wording, the reader's words never.
TEST(SaveText, TellsTheHostWhichFileWasWrittenWhereOrWhyNot) {
    const struct {
        notice_wording wording;
        const char *saved, *not_saved, *error_line;
    } cases[] = {
        {nullptr, "saved QRX#9_3.txt in ~/%s", "QRX#9_4.txt not saved: No such file or directory",
         "qrx09: the text was not saved as QRX#9_4.txt: No such file or directory\n"},
        {hungarian, "QRX#9_3.txt elmentve ide: ~/%s",
         "QRX#9_4.txt nincs elmentve: No such file or directory",
         "qrx09: a szöveg nem lett elmentve QRX#9_4.txt néven: No such file or directory\n"},
    };
    set_notice_listener(take_note);
    set_words_sink(take_words);
    std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        set_notice_wording(c.wording);
        notes.clear();
        words.clear();
        save_counter = "3";
        scoped_directory dir;
        const std::string folder = dir.path().filename().string();
        setenv("HOME", dir.path().parent_path().c_str(), 1);
        save("text!");
        fs::remove_all(dir.path());
        testing::internal::CaptureStderr();
        save("text!");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error_line);
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[0], fill_in(c.saved, {folder}));
        EXPECT_EQ(notes[1], c.not_saved);
        // The same news in the reader's words.
        ASSERT_EQ(words.size(), 2u);
        EXPECT_EQ(words[0], "Mentve: ~/" + folder + "/QRX#9_3.txt");
        EXPECT_EQ(words[1], "Nem sikerült menteni: No such file or directory");
    }
    set_notice_wording(nullptr);
    setenv("HOME", old_home.c_str(), 1);
    set_notice_listener(nullptr);
    set_words_sink(nullptr);
}

} // namespace

namespace {

// Saves after the scan of a folder that already holds saves with high numbers: the names go on
// counting up however many digits they need, and never wrap round to negative ones.
TEST(SaveText, NumbersAfterTheHighestSaveFoundNeverWrap) {
    struct {
        const char* present;
        std::vector<const char*> saved;
    } cases[] = {
        {"QRX#9_32766.txt", {"QRX#9_32767.txt", "QRX#9_32768.txt", "QRX#9_32769.txt"}},
        {"QRX#9_65535.txt", {"QRX#9_65536.txt", "QRX#9_65537.txt"}},
        {"QRX#9_99999.txt", {"QRX#9_100000.txt", "QRX#9_100001.txt"}},
        {"QRX#9_2147483647.txt", {"QRX#9_2147483648.txt"}},
        {"QRX#9_18446744073709551615.txt", {"QRX#9_18446744073709551616.txt"}},
        {"QRX#9_000999999999999999999999999999.txt", {"QRX#9_1000000000000000000000000000.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present);
        scoped_directory dir;
        write_file(c.present, "x");
        save_counter = scan_save_files();
        for (size_t i = 0; i < c.saved.size(); ++i) save("text" + std::to_string(i) + "!");
        for (size_t i = 0; i < c.saved.size(); ++i)
            EXPECT_EQ(read_file(c.saved[i]), "text" + std::to_string(i)) << c.saved[i];
        for (const auto& entry : fs::directory_iterator("."))
            EXPECT_EQ(entry.path().filename().string().find('-'), std::string::npos)
                << entry.path();
    }
}

} // namespace
