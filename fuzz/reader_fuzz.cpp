// The whole reader on a damaged content file: the sample issue cut short and overwritten in
// places, then a tour into one text (its first and its last page, each drawn once) and out.
// Every run ends with exit status 0, through the farewell or the missing-file lines, and says
// what it shows in words. The help page and saving depend on the shown text alone, not on the
// file it came from: the viewer target takes them on arbitrary texts.
#include "content/content_file.h"
#include "driver/reader.h"
#include "driver/startup.h"
#include "fuzz_support.h"
#include "platform/code_page.h"
#include "platform/run_state.h"
#include "platform/words.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

// The input: a byte choosing the text, four bytes of length (the top bit set: cut the file to
// the rest modulo its size + 1), then patches of [length][3 bytes of position][bytes], on the
// issue with short pictures. The issue is made in one buffer that lives for the whole run.
const std::string& damaged_issue(const uint8_t* data, size_t size) {
    static std::string issue;
    issue.assign(fuzz::issue_with_short_pictures());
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
    script += "key End\nkey Esc\n";
    if (row == 0) script += "key Esc\n";
    return script + "key Esc\n";
}

// Whatever the damage, every utterance is whole UTF-8 text, and a page's number lies in its text.
void check_words(const utterance& said) {
    std::string_view text = said.text;
    FUZZ_CHECK(!text.empty());
    char32_t c = 0;
    for (size_t at = 0; at < text.size();) FUZZ_CHECK(decode_utf8(text, &at, &c));
    if (said.kind == utterance_kind::page) FUZZ_CHECK(said.page >= 1 && said.page <= said.pages);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enter_work_folder(false);
    return 0;
}

// Writes the issue over the file of the one before it: only the blocks that differ, then the
// length.
void write_issue(const std::string& issue) {
    static std::string written;
    static int fd = -1;
    if (fd < 0) fd = open("qrx#09.exe", O_RDWR | O_CREAT | O_TRUNC, 0644);
    FUZZ_CHECK(fd >= 0);
    constexpr size_t block = 4096;
    for (size_t at = 0; at < issue.size(); at += block) {
        size_t n = std::min(block, issue.size() - at);
        if (at + n <= written.size() && std::memcmp(issue.data() + at, written.data() + at, n) == 0)
            continue;
        FUZZ_CHECK(pwrite(fd, issue.data() + at, n, static_cast<off_t>(at)) ==
                   static_cast<ssize_t>(n));
    }
    FUZZ_CHECK(ftruncate(fd, static_cast<off_t>(issue.size())) == 0);
    written.assign(issue);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write_issue(damaged_issue(data, size));

    reset_run_state();
    headless::set_mouse_installed(false);
    fuzz::load(tour(size > 0 ? data[0] : 0));
    set_words_sink(check_words);
    int status = reader_main();
    set_words_sink(nullptr);
    FUZZ_CHECK(status == 0);
    FUZZ_CHECK(!headless::in_graphics_mode());
    return 0;
}
