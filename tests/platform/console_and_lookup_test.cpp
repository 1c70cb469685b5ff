#include "platform/console.h"
#include "platform/dir_search.h"
#include "platform/file_lookup.h"
#include "support/files.h"

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <set>
#include <sys/stat.h>

TEST(Console, WritesTheCodePageAsUtf8OrRawWithDosLineEnds) {
    testing::internal::CaptureStdout();
    console_set_raw(false);
    console_write("Viszontl\xA0t\xA0sra! \xCD\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Viszontlátásra! ═\n");
    testing::internal::CaptureStdout();
    console_set_raw(true);
    console_write("\xA0\n");
    console_put_byte(0);
    console_flush();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("\xA0\r\n\0", 4));
    console_set_raw(false);
}

TEST(Console, TextScreenStartsOnALineOfItsOwnExceptInRawMode) {
    testing::internal::CaptureStdout();
    console_write("card founded!");
    console_text_screen();
    console_write("bye\n");
    console_text_screen();
    console_set_raw(true);
    console_write("x");
    console_text_screen();
    console_flush();
    console_set_raw(false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "card founded!\nbye\nx");
}

TEST(DirSearch, MatchesFilesAndFoldersIgnoringCaseAndSkipsHiddenOnes) {
    scoped_directory dir;
    for (const char* name : {"QRX#9_7.TXT", "qrx#9_12.txt", ".QRX#9_3.TXT", "QRX#9_1.DOC", "x.txt"})
        write_file(name, "x");
    std::filesystem::create_directory("QRX#9_40.TXT");
    std::set<std::string> found;
    dir_search_record record;
    for (bool more = dir_find_first("QRX#9_*.TXT", 0x30, &record); more;
         more = dir_find_next(&record))
        found.insert(record.name);
    EXPECT_EQ(found, (std::set<std::string>{"QRX#9_7.TXT", "qrx#9_12.txt", "QRX#9_40.TXT"}));
    EXPECT_EQ(record.handle, nullptr);

    found.clear();
    for (bool more = dir_find_first("QRX#9_*.TXT", attribute_archive, &record); more;
         more = dir_find_next(&record))
        found.insert(record.name);
    EXPECT_EQ(found.count("QRX#9_40.TXT"), 0u);
    EXPECT_FALSE(dir_find_first("nothing*.?", 0x30, &record));
}

TEST(FileLookup, OpensTheContentFileWhateverItsCase) {
    scoped_directory dir;
    EXPECT_EQ(open_any_case("qrx#09.exe", "rb"), nullptr);
    EXPECT_EQ(find_any_case("qrx#09.exe"), "");
    write_file("QRX#09.EXE", "abc");
    EXPECT_EQ(find_any_case("qrx#09.exe"), "QRX#09.EXE");
    std::FILE* f = open_any_case("qrx#09.exe", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), 'a');
    std::fclose(f);
}

// Only the ASCII letters have two cases, in any locale: DOS's code page letters are bytes of
// their own.
TEST(FileLookup, OnlyAsciiLettersMatchEitherCase) {
    EXPECT_TRUE(same_name_any_case("Qrx#09.EXE", "qRX#09.exe"));
    EXPECT_FALSE(same_name_any_case("qrx#09.exe", "qrx#09.ex"));
    EXPECT_FALSE(same_name_any_case("\xC9", "\xE9")); // É and é in Latin-1
    EXPECT_FALSE(same_name_any_case("@[`{", "`{@[")); // the neighbours of the letters
}

// Only a regular file is the content file: a folder, a FIFO (even one with a writer, which
// would open at once), a device or a dangling link under the name is a missing file, and the
// lookup never waits on one. A regular file of the other letter case still opens behind them.
TEST(FileLookup, AnythingButARegularFileIsNotOpenedAndNothingWaits) {
    namespace fs = std::filesystem;
    scoped_directory dir;
    fs::create_directory("folder");
    write_file("real", "abc");
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    // A writer on the FIFO, so that a blocking open would come back at once instead of hanging.
    int writer = open("fifo", O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    int own_writer = -1;
    struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"folder", [] { fs::create_directory("qrx#09.exe"); }},
        {"link to a folder", [] { fs::create_symlink("folder", "qrx#09.exe"); }},
        {"FIFO with a writer",
         [&] {
             ASSERT_EQ(mkfifo("qrx#09.exe", 0600), 0);
             own_writer = open("qrx#09.exe", O_RDWR | O_NONBLOCK);
         }},
        {"link to a FIFO with a writer", [] { fs::create_symlink("fifo", "qrx#09.exe"); }},
        {"device", [] { fs::create_symlink("/dev/zero", "qrx#09.exe"); }},
        {"dangling link", [] { fs::create_symlink("nowhere", "qrx#09.exe"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        std::FILE* f = open_any_case("qrx#09.exe", "rb");
        EXPECT_EQ(f, nullptr);
        if (f) std::fclose(f);
        EXPECT_EQ(find_any_case("qrx#09.exe"), "");
        // A regular file of another letter case is found behind it.
        fs::create_symlink("real", "QRX#09.EXE");
        EXPECT_EQ(find_any_case("qrx#09.exe"), "QRX#09.EXE");
        f = open_any_case("qrx#09.exe", "rb");
        ASSERT_NE(f, nullptr);
        struct stat info {};
        EXPECT_EQ(fstat(fileno(f), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode) && info.st_size == 3);
        std::fclose(f);
        fs::remove("QRX#09.EXE");
        fs::remove("qrx#09.exe");
        if (own_writer >= 0) close(own_writer), own_writer = -1;
    }
    close(writer);
}
