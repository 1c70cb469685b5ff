// The script parser on arbitrary text: it accepts or names a bad line, and what it accepts
// holds no control byte and only lines that can run.
#include "fuzz_support.h"
#include "platform/headless/script.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<headless::script_line> lines;
    std::string error;
    if (!headless::parse_script(text, &lines, &error)) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
        return 0;
    }
    for (unsigned char b : text)
        FUZZ_CHECK((b >= 0x20 && b != 0x7F) || b == '\t' || b == '\n' || b == '\r');
    int previous = 0;
    for (const headless::script_line& line : lines) {
        FUZZ_CHECK(line.line_number >= previous);
        previous = line.line_number;
        switch (line.kind) {
        case headless::script_line::key:
            FUZZ_CHECK(line.key_length == 1 || (line.key_length == 2 && line.key_bytes[0] == 0));
            break;
        case headless::script_line::down:
        case headless::script_line::up:
            FUZZ_CHECK(line.button == 0 || line.button == 1);
            break;
        case headless::script_line::shot:
        case headless::script_line::dump:
            FUZZ_CHECK(!line.path.empty() && line.path.find('\0') == std::string::npos);
            break;
        case headless::script_line::move:
            break;
        }
    }
    return 0;
}
