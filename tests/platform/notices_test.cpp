#include "platform/notices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(Notices, FoldersUnderHomeAreShownWithATilde) {
    struct case_type {
        const char *home, *path, *shown;
    };
    const case_type cases[] = {
        {"/home/ada", "/home/ada", "~"},
        {"/home/ada", "/home/ada/Documents", "~/Documents"},
        {"/home/ada/", "/home/ada/Documents", "~/Documents"},
        {"/home/ada", "/home/adam/Documents", "/home/adam/Documents"},
        {"/home/ada", "/tmp/issue", "/tmp/issue"},
        {"/", "/tmp/issue", "/tmp/issue"},
        {"", "/tmp/issue", "/tmp/issue"},
    };
    std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        setenv("HOME", c.home, 1);
        EXPECT_EQ(shown_folder(c.path), c.shown) << c.home << " " << c.path;
    }
    setenv("HOME", old_home.c_str(), 1);
}

} // namespace
