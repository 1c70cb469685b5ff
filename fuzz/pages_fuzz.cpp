// A text's pages, counted by every part that counts them: the viewer's scan of the bytes
// against the text walk's pages as the export lays them out, the UTF-8 text's page feeds and
// the check's warning beyond the reader's 50.
#include "check/text_layout.h"
#include "content/text_utf8.h"
#include "export/text_pages.h"
#include "fuzz_support.h"
#include "navigation/page_scan.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The input is the text, cut at the reader's text buffer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), std::min<size_t>(size, 57999));
    const uint32_t pages = page_count(data, static_cast<uint16_t>(text.size()));
    FUZZ_CHECK(lay_out_text(text).size() == pages);
    const std::string utf8 = text_to_utf8(text);
    FUZZ_CHECK(static_cast<uint32_t>(std::count(utf8.begin(), utf8.end(), '\f')) + 1 == pages);
    if (!text.empty()) {
        const std::vector<layout_problem> problems = check_text_layout(text);
        const bool too_many = std::any_of(problems.begin(), problems.end(), [&](auto& p) {
            return p.what ==
                   "the text has " + std::to_string(pages) + " pages; the reader counts at most 50";
        });
        FUZZ_CHECK(too_many == (pages > 50));
    }
    return 0;
}
