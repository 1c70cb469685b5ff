/*
 * Checks what a start without clear instructions reads: the choice between asking, the remembered
 * folder and the current one, and the helpers that supply those answers. Tests that touch the
 * user's settings, the copied sample or a file chooser run in a fixture that redirects the
 * environment into a temporary home and puts it back at the end. Choosers are played by small
 * shell scripts on a PATH that holds nothing else. The remaining tests pass plain values or use a
 * temporary folder of their own.
 */
#include "file_chooser.h"
#include "portal_chooser.h"
#include "start_folder.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(StartFolder, OnlyADesktopStartWithNothingToReadAsks) {
    struct start_case {
        start_facts facts; // folder given, content here, terminal, remembered
        start_way way;
    };
    const start_case cases[] = {
        {{false, false, false, false}, start_way::ask},
        {{false, false, false, true}, start_way::read_remembered},
        // From a terminal, as a script runs it: the folder it is in, never a question.
        {{false, false, true, false}, start_way::read_here},
        {{false, false, true, true}, start_way::read_here},
        // A folder or file given (the desktop's "Open with") or a content file here.
        {{true, false, false, true}, start_way::read_here},
        {{false, true, false, true}, start_way::read_here},
    };
    for (const start_case& c : cases) {
        const start_facts& f = c.facts;
        EXPECT_EQ(choose_start(f), c.way)
            << f.folder_given << f.content_here << f.terminal << f.remembered;
    }
}

// A home of its own: the configuration and data folders, and PATH, point into it.
class DesktopHome : public ::testing::Test {
  protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("qrx09_home_" + std::to_string(getpid()));
        fs::create_directories(home / "bin");
        // Kept as a copy, because the pointer from getenv may not outlive the setenv below. An
        // unset PATH is stored as an empty string.
        saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("PATH", (home / "bin").c_str(), 1);
        // No session bus, so no desktop portal: the choosers on PATH answer.
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
            if (const char* value = std::getenv(name)) saved_bus.emplace_back(name, value);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // Clearing the address alone is not enough: D-Bus clients may also try a socket named bus
        // in the runtime folder, and this home has none.
        setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", saved_path.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_RUNTIME_DIR");
        // Must come after the unsetenv calls: a saved bus variable gets its old value back, and
        // one that was not set at the start stays unset.
        for (auto& [name, value] : saved_bus) setenv(name.c_str(), value.c_str(), 1);
        fs::remove_all(home);
    }
    // Puts an executable shell script called name into the home's bin folder, replacing an earlier
    // one. PATH holds only that folder, so body has to get by with shell builtins such as echo,
    // case and exit.
    void stand_in(const std::string& name, const std::string& body) {
        fs::path script = home / "bin" / name;
        std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    fs::path home;
    std::string saved_path;
    std::vector<std::pair<std::string, std::string>> saved_bus;
};

TEST_F(DesktopHome, TheFolderReadLastIsKeptAbsoluteOnOneLine) {
    EXPECT_EQ(remembered_folder(), "");
    remember_folder("/srv/valtorin 09");
    EXPECT_EQ(remembered_folder(), "/srv/valtorin 09");
    // Nothing that could not come back as it went is kept.
    remember_folder("relative");
    remember_folder("/two\nlines");
    EXPECT_EQ(remembered_folder(), "/srv/valtorin 09");
    // Overwrites the stored line by hand to show that reading checks it too. The stream creates no
    // folders, so this relies on remember_folder having made config/qrx09 above.
    std::ofstream(home / "config/qrx09/last-folder") << "not/absolute\n";
    EXPECT_EQ(remembered_folder(), "");
}

TEST_F(DesktopHome, TheSampleIsCopiedToTheUsersDataFolderOnce) {
    std::string error;
    // Without an installed sample and without an earlier copy there is nothing to hand out, so the
    // result is empty and the error says something.
    EXPECT_EQ(user_sample_folder("", &error), "");
    EXPECT_NE(error, "");
    fs::create_directories(home / "installed");
    std::ofstream(home / "installed/qrx#09.exe") << "issue";
    std::string sample = user_sample_folder((home / "installed").string(), &error);
    EXPECT_EQ(sample, (home / "data/qrx09/sample").string());
    EXPECT_TRUE(holds_content_file(sample));
    // A text saved there stays, and the copy is not made again.
    std::ofstream(fs::path(sample) / "qrx#09.exe") << "the user's";
    // With the source gone, the second call can succeed only by finding the copy already made.
    fs::remove(home / "installed/qrx#09.exe");
    EXPECT_EQ(user_sample_folder((home / "installed").string(), &error), sample);
    EXPECT_EQ(read_file(fs::path(sample) / "qrx#09.exe"), "the user's");
}

TEST_F(DesktopHome, TheChooserAnswersWithAFileACancelOrNotAtAll) {
    // The bin folder is still empty here, so no chooser can be started; that is told apart from a
    // cancel.
    EXPECT_EQ(choose_content_file("t", "/").kind, chooser_answer::no_chooser);

    stand_in("kdialog", "echo /from/kdialog/qrx#09.exe");
    chooser_answer k = choose_content_file("t", "/");
    EXPECT_EQ(k.kind, chooser_answer::chosen);
    EXPECT_EQ(k.path, "/from/kdialog/qrx#09.exe");

    // zenity comes first; its arguments are taken as given, spaces and all.
    stand_in("zenity", "for a; do case \"$a\" in --title=*) echo \"${a#--title=}\";; esac; done");
    // The script prints back the value of its --title argument, so the title returns as the path.
    // Had the title been split at its spaces, only Valtorin would come back.
    chooser_answer z = choose_content_file("Valtorin #09: a file", "/");
    EXPECT_EQ(z.kind, chooser_answer::chosen);
    EXPECT_EQ(z.path, "Valtorin #09: a file");

    // The kdialog script is still there and would give a path, so a cancel in zenity must end the
    // matter instead of passing on to the next chooser.
    stand_in("zenity", "exit 1");
    EXPECT_EQ(choose_content_file("t", "/").kind, chooser_answer::cancelled);
}

TEST(StartFolder, APortalsAnswerIsALocalPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"file:///home/a/QRX%2309.EXE", "/home/a/QRX#09.EXE"},
        {"file://localhost/srv/%C3%BAj%20sz%C3%A1m/qrx#09.exe", "/srv/új szám/qrx#09.exe"},
        {"file:///odd%2", "/odd%2"},
        {"file:///nul%00byte", ""},
        {"file://otherhost/x", ""},
        {"https://example.org/qrx%2309.exe", ""},
    };
    // Percent escapes are decoded, %23 to #, but the cut-off %2 stays as written. A zero byte,
    // another host or another scheme gives an empty path.
    for (auto& [uri, path] : cases) EXPECT_EQ(path_of_file_uri(uri), path) << uri;
}

TEST(StartFolder, AFileArgumentMeansItsFolder) {
    fs::path folder = fs::temp_directory_path() / ("qrx09_arg_" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "QRX#09.EXE") << "x";
    EXPECT_EQ(folder_of_argument((folder / "QRX#09.EXE").string()), folder.string());
    EXPECT_EQ(folder_of_argument(folder.string()), folder.string());
    // A path that does not exist comes back unchanged, not as its parent.
    EXPECT_EQ(folder_of_argument("/no/such/place"), "/no/such/place");
    EXPECT_TRUE(names_content_file((folder / "QRX#09.EXE").string()));
    // Only the last part of the path counts, not a folder that bears the content file's name.
    EXPECT_FALSE(names_content_file("/qrx#09.exe/other.exe"));
    EXPECT_TRUE(holds_content_file(folder.string()));
    fs::remove_all(folder);
}

} // namespace
