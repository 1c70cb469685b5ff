/*
 * Checks how the command line is parsed, where an installed sample is looked for, and what is said
 * about a missing or wrongly sized content file. The parsing tests call parse_command_line on
 * argument arrays and compare the resulting fields. The sample test needs real files, so its
 * fixture builds a small installation tree under the temporary folder and removes it afterwards.
 * The message tests compare returned strings.
 */
#include "command_line.h"
#include "content_notes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

struct parse_case {
    std::vector<const char*> args; // after the program's name
    command_line::action_type action;
    const char* folder;
    const char* error_part; // a piece of the error text, for a usage error
};

TEST(CommandLine, ParsesEachFormOfTheCommandLine) {
    // Options match whole, so --helpme is unknown although it begins with --help. A bare - and
    // whatever follows -- are folder names. With -h --bogus the help wins and no error is left,
    // while a second folder is an error that still keeps the first one, a.
    const parse_case cases[] = {
        {{}, command_line::read_issue, "", ""},
        {{"issue"}, command_line::read_issue, "issue", ""},
        {{"--", "-odd name"}, command_line::read_issue, "-odd name", ""},
        {{"-"}, command_line::read_issue, "-", ""},
        {{"--help"}, command_line::show_help, "", ""},
        {{"-h", "--bogus"}, command_line::show_help, "", ""},
        {{"dir", "--version"}, command_line::show_version, "dir", ""},
        {{"-V"}, command_line::show_version, "", ""},
        {{"--bogus"}, command_line::usage_error, "", "unknown option '--bogus'"},
        {{"--helpme"}, command_line::usage_error, "", "unknown option"},
        {{"a", "b"}, command_line::usage_error, "a", "one folder only"},
        {{""}, command_line::usage_error, "", "empty folder"},
        {{"--", "--help"}, command_line::read_issue, "--help", ""},
    };
    for (const parse_case& c : cases) {
        std::vector<const char*> argv{"qrx09"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        command_line parsed = parse_command_line(static_cast<int>(argv.size()), argv.data());
        std::string shown;
        for (const char* a : c.args) shown += std::string("'") + a + "' ";
        EXPECT_EQ(parsed.action, c.action) << shown;
        EXPECT_EQ(parsed.folder, c.folder) << shown;
        // Searching for an empty error_part finds it at 0, so this passes for rows without an
        // expected text; the check below makes sure those rows have no error.
        EXPECT_NE(parsed.error.find(c.error_part), std::string::npos) << shown << parsed.error;
        if (c.action != command_line::usage_error) {
            EXPECT_EQ(parsed.error, "") << shown;
        }
    }
}

TEST(CommandLine, SpeakTurnsReadingAloudOnBesideAFolder) {
    const char* with[] = {"qrx09", "--speak", "issue"};
    command_line parsed = parse_command_line(3, with);
    EXPECT_EQ(parsed.action, command_line::read_issue);
    EXPECT_TRUE(parsed.speak);
    EXPECT_EQ(parsed.folder, "issue");
    const char* without[] = {"qrx09", "issue"};
    EXPECT_FALSE(parse_command_line(2, without).speak);
    const char* after_dashes[] = {"qrx09", "--", "--speak"};
    parsed = parse_command_line(3, after_dashes);
    EXPECT_FALSE(parsed.speak);
    EXPECT_EQ(parsed.folder, "--speak");
}

namespace fs = std::filesystem;

class InstalledSample : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's trees.
        root = fs::temp_directory_path() / ("qrx09_install_" + std::to_string(getpid()));
        fs::create_directories(root / "bin");
        fs::create_directories(root / "share/qrx09/sample");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(InstalledSample, IsFoundBesideTheProgramOnlyWithItsContentFile) {
    std::string program = (root / "bin/qrx09").string();
    // The sample folder exists by now but is empty: the folder alone must not count.
    EXPECT_EQ(installed_sample_folder(program), "");
    std::ofstream(root / "share/qrx09/sample/qrx#09.exe") << "x";
    // The temporary stream closed at the end of its statement, so the file is in place. The
    // expected path goes through canonical because the temporary folder may lie behind a symbolic
    // link.
    EXPECT_EQ(installed_sample_folder(program),
              fs::canonical(root / "share/qrx09/sample").string());
    EXPECT_EQ(installed_sample_folder("qrx09"), "");
}

TEST(ContentNotes, MissingFileNamesTheFolderAndTheWaysToTheSample) {
    std::string plain = missing_content_message("/home/reader/issue", "");
    EXPECT_NE(plain.find("not in /home/reader/issue\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("`qrx09-tool sample DIR`"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("installed"), std::string::npos) << plain;
    std::string installed = missing_content_message("/tmp", "/usr/share/qrx09/sample");
    EXPECT_NE(installed.find("`qrx09 /usr/share/qrx09/sample`"), std::string::npos) << installed;
}

TEST(ContentNotes, WrongSizeIsOneLinePointingToCheck) {
    std::string line = wrong_size_message({true, "QRX#09.EXE", 1000});
    EXPECT_EQ(line, "qrx09: QRX#09.EXE has 1000 bytes, not the issue's 958962; "
                    "`qrx09-tool check QRX#09.EXE` says what is wrong with it\n");
}

} // namespace
