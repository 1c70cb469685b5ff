// The article viewer on an arbitrary text: up to 32 fuzzed keys and clicks (the help page and
// back among them), then a fixed walk (to the last page, a save). Every save holds the text as
// saving writes it, and the viewer returns. (The pages target counts the text's pages.)
#include "driver/startup.h"
#include "fuzz_support.h"
#include "navigation/article_viewer.h"
#include "platform/mouse.h"
#include "screen/graphics_kit.h"
#include "screen/palette.h"

#include "platform/run_state.h"
#include "support/saved_form.h"

#include <algorithm>
#include <cstdio>

namespace {

// Whether the file at path holds exactly bytes.
bool holds(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string read(bytes.size() + 1, '\0');
    const size_t got = std::fread(read.data(), 1, read.size(), f);
    std::fclose(f);
    return got == bytes.size() && read.compare(0, got, bytes) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enter_work_folder(true);
    return 0;
}

// The input: a count n, n bytes of events, then the text. Each event may draw a page; beyond a
// few dozen they find nothing new and only draw again.
constexpr size_t most_event_bytes = 32;
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    size_t events = std::min<size_t>({data[0], most_event_bytes, size - 1});
    std::string text(reinterpret_cast<const char*>(data + 1 + events), size - 1 - events);
    if (text.size() > 57999) text.resize(57999);

    fuzz::remove_saved_texts();
    reset_run_state();
    headless::set_mouse_installed(events & 1);
    set_mode_640x480();
    set_ui_palette();
    mouse_present = mouse_reset(nullptr);
    mouse_set_x_range(0, 630);
    mouse_set_y_range(0, 460);
    fuzz::load(fuzz::events_from(data + 1, events, true) + "key End\nkey s\nkey Esc\n");

    std::vector<uint8_t> buffer(text.begin(), text.end());
    buffer.push_back(0);
    bool returned = false;
    fuzz::run_to_end([&] {
        view_article(buffer.data(), static_cast<uint16_t>(text.size()), 15, 40);
        returned = true;
    });
    FUZZ_CHECK(returned);
    FUZZ_CHECK(headless::script_used_up());
    const std::string expected = saved_form(text);
    auto saves = fuzz::saved_texts();
    FUZZ_CHECK(!saves.empty());
    for (const auto& path : saves) FUZZ_CHECK(holds(path, expected));

    return 0;
}
