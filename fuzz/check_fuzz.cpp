// qrx09-tool check's content check on arbitrary files: plain words for whatever it finds, and
// a sound verdict only for a file of the content file's size.
#include "check/content_check.h"
#include "content/content_file.h"
#include "fuzz_support.h"

#include <string_view>

// The input is the file; its last byte, when it is 0xA5, also claims a longer file behind the
// bytes (the check reads only the content file's length).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    uint64_t file_size = size;
    if (size > 0 && data[size - 1] == 0xA5) file_size += 1u << 30;
    if (bytes.size() > content_file_size) bytes = bytes.substr(0, content_file_size);
    std::vector<std::string> problems = check_content_file(bytes, file_size);
    if (problems.empty()) FUZZ_CHECK(file_size == content_file_size);
    for (const std::string& p : problems)
        FUZZ_CHECK(!p.empty() && p.find('\n') == std::string::npos);
    return 0;
}
