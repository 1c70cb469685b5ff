// The whole reader on a damaged content file: the sample issue cut short and overwritten in
// places, then a tour into one text (to its last page and back, the help page, a save) and out.
// Every run ends with exit status 0, through the farewell or the missing-file lines.
#include "content/content_file.h"
#include "driver/reader.h"
#include "driver/startup.h"
#include "fuzz_support.h"
#include "platform/run_state.h"

#include <algorithm>

namespace {

// The input: a byte choosing the text, four bytes of length (the top bit set: cut the file to
// the rest modulo its size + 1), then patches of [length][3 bytes of position][bytes].
std::string damaged_issue(const uint8_t* data, size_t size) {
    std::string issue = fuzz::sample_issue();
    if (size < 5) return issue;
    uint32_t cut = data[1] | data[2] << 8 | data[3] << 16 | static_cast<uint32_t>(data[4]) << 24;
    for (size_t i = 5; i + 4 <= size;) {
        size_t length = data[i];
        size_t at = (data[i + 1] | data[i + 2] << 8 | data[i + 3] << 16) % issue.size();
        i += 4;
        length = std::min({length, size - i, issue.size() - at});
        issue.replace(at, length, reinterpret_cast<const char*>(data + i), length);
        i += length;
    }
    if (cut & 0x80000000u) issue.resize((cut & 0x7FFFFFFFu) % (issue.size() + 1));
    return issue;
}

std::string tour(uint8_t choice) {
    int row = choice % 12, sub = (choice / 12) % 9;
    std::string script;
    for (int i = 0; i < row; ++i) script += "key Down\n";
    script += "key Enter\n";
    if (row == 0) {
        for (int i = 0; i < sub; ++i) script += "key Down\n";
        script += "key Enter\n";
    }
    script += "key End\nkey Home\nkey F1\nkey Enter\nkey s\nkey Esc\n";
    if (row == 0) script += "key Esc\n";
    return script + "key Esc\n";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enter_work_folder(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string issue = damaged_issue(data, size);
    std::FILE* f = std::fopen("qrx#09.exe", "wb");
    FUZZ_CHECK(f != nullptr);
    FUZZ_CHECK(std::fwrite(issue.data(), 1, issue.size(), f) == issue.size());
    std::fclose(f);
    fuzz::remove_saved_texts();

    reset_run_state();
    headless::set_mouse_installed(false);
    fuzz::load(tour(size > 0 ? data[0] : 0));
    int status = reader_main();
    FUZZ_CHECK(status == 0);
    FUZZ_CHECK(!headless::in_graphics_mode());
    return 0;
}
