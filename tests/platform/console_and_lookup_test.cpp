#include "platform/console.h"
#include "platform/dir_search.h"
#include "platform/file_lookup.h"
#include "support/files.h"

#include <algorithm>
#include <set>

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
    write_file("QRX#09.EXE", "abc");
    std::FILE* f = open_any_case("qrx#09.exe", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), 'a');
    std::fclose(f);
}
