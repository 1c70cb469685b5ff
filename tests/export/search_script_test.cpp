// Where the export finds the exported site's search box: the file named on purpose and nothing
// else, then the installed data folder, then the program's folder; a folder short of one of
// the box's files does not count.
#include "export/site_search.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Builds a small tree of folders for each test, three holding all the search box's files and one
// holding a single file, and asks find_search_script to choose among them. The first test checks
// the order of choice, the second that a failed search leaves the folder empty and says in absent
// what was looked for. The tree is removed after each test.
class search_script_lookup : public ::testing::Test {
  protected:
    void SetUp() override {
        root =
            fs::temp_directory_path() /
            ("search-script-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name; a stray file could
        // otherwise complete the short folder.
        fs::remove_all(root);
        for (const char* f : {"named", "installed", "program", "short"})
            fs::create_directories(root / f);
        for (const char* f : {"named", "installed", "program"})
            for (const char* name : search_box_files) std::ofstream(root / f / name) << "x";
        std::ofstream(root / "short" / search_engine_name) << "x";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(search_script_lookup, takes_the_first_complete_folder_in_order) {
    // The named argument is the path of the engine file, while the expected result is the folder
    // that holds it.
    const std::string named = (root / "named" / search_engine_name).string();
    struct {
        const char* named;
        fs::path installed, program, found;
    } cases[] = {
        {named.c_str(), root / "installed", root / "program", root / "named"},
        {nullptr, root / "installed", root / "program", root / "installed"},
        {"", root / "installed", root / "program", root / "installed"},
        {nullptr, root / "missing", root / "program", root / "program"},
        {nullptr, root / "short", root / "program", root / "program"},
    };
    for (const auto& c : cases) {
        search_script s = find_search_script(c.named, c.installed, c.program);
        EXPECT_EQ(s.folder, c.found) << (c.named ? c.named : "(none)") << " " << c.installed;
        EXPECT_TRUE(s.absent.empty()) << s.absent;
    }
}

TEST_F(search_script_lookup, a_file_named_on_purpose_has_no_stand_in) {
    const std::string missing = (root / "missing" / search_engine_name).string();
    const std::string incomplete = (root / "short" / search_engine_name).string();
    // This folder is complete, so the name of the file itself must decide the refusal.
    const std::string other = (root / "named" / "search.js").string();
    for (const std::string& named : {missing, incomplete, other}) {
        // Both fallback folders are complete here, so an empty result shows that neither was
        // tried.
        search_script s = find_search_script(named.c_str(), root / "installed", root / "program");
        EXPECT_TRUE(s.folder.empty()) << named;
        EXPECT_NE(s.absent.find(named), std::string::npos) << s.absent;
    }
    search_script none = find_search_script(nullptr, root / "missing", root / "short");
    EXPECT_TRUE(none.folder.empty());
    EXPECT_NE(none.absent.find((root / "missing").string()), std::string::npos) << none.absent;
}

} // namespace
