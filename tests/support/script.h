// Loading a script into the headless host, as `qrx09-tool play` does.
#pragma once
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void load(const std::string& text) {
    std::vector<headless::script_line> lines;
    std::string error;
    ASSERT_TRUE(headless::parse_script(text, &lines, &error)) << error;
    headless::load_script(std::move(lines));
}
