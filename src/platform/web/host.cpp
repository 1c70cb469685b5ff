// The browser tab's host: the frame on the page's canvas, input from the page's DOM events, the
// console in the page's text panel, each utterance to the page's words. Waits yield to the browser
// through ASYNCIFY: a pause sleeps in emscripten_sleep, a wait for input in a sleep that the page
// ends when input comes, so the tab idles between events. The page's script (apps/web/site/page.js)
// owns the DOM and queues what the user does; this side takes the queue in the waits.
#include "platform/host.h"

#include "platform/machine.h"
#include "platform/pc_keys.h"
#include "platform/words.h"

#include <emscripten.h>

#include <algorithm>
#include <deque>

// clang-format off
EM_JS(int, page_has_canvas, (), { return qrxPage.hasCanvas() ? 1 : 0; });
EM_JS(void, page_show_screen, (int shown), { qrxPage.showScreen(shown != 0); });
EM_JS(int, page_frame_due, (), { return qrxPage.frameDue() ? 1 : 0; });
EM_JS(void, page_present, (const uint32_t* rgba), { qrxPage.present(rgba); });
EM_JS(int, page_next_event, (int32_t* out), { return qrxPage.nextEvent(out); });
EM_JS(void, page_waited, (int quiet), { qrxPage.waited(quiet != 0); });
// Sleeps until input comes, `ms` pass, or (with `for_frame`) the next animation frame.
EM_ASYNC_JS(void, page_sleep, (uint32_t ms, int for_frame), {
    await new Promise((wake) => qrxPage.sleep(ms, for_frame != 0, wake));
});
EM_JS(void, page_console, (const char* bytes, size_t count), {
    qrxPage.console(HEAPU8.subarray(bytes, bytes + count));
});
// An utterance for the page's words (apps/web/site/said.js). The page only takes it in: the
// reader may be on its way to a sleep, where a call back into the module would break it.
EM_JS(void, page_said, (const char* kind, const char* text, const char* menu, int32_t row,
                        int32_t rows, const char* title, int32_t page, int32_t pages,
                        const uint32_t* marked, size_t marks), {
    qrxPage.said({
        kind: UTF8ToString(kind), text: UTF8ToString(text), menu: UTF8ToString(menu), row, rows,
        title: UTF8ToString(title), page, pages,
        marked: Array.from(HEAPU32.subarray(marked >> 2, (marked >> 2) + marks)),
    });
});
// clang-format on

namespace {

// What the page queues: the kind, then its fields (see page.js, pushEvent).
enum page_event_kind { page_key = 1, page_motion, page_down, page_up };
enum page_key_flags { flag_num_lock = 1, flag_ctrl = 2 };
// An open-ended wait sleeps until input comes; the page wakes it. Without input it still looks
// again after a while, sooner just after the reader was busy (the page tells when it settles).
constexpr uint32_t first_idle_sleep_ms = 16;
constexpr uint32_t longest_idle_sleep_ms = 1000;
uint32_t idle_sleep_ms = first_idle_sleep_ms;

bool screen_open = false;
bool present_pending = false;
bool reading_text_key = false; // keys go to host_text_mode_key, else to the keyboard buffer
std::deque<uint8_t> text_keys;
uint32_t rgba[screen_pixels];

void push_byte(uint8_t byte) {
    if (reading_text_key)
        text_keys.push_back(byte);
    else
        machine_push_event({input_event::key, byte, 0, 0, 0});
}

// A key as the console gives it: Ctrl and a letter a control code, Enter, Esc, Backspace, Tab
// and the extended keys by their USB usage code, else the typed character in the code page.
void push_key(int usb, int flags, char32_t typed) {
    if ((flags & flag_ctrl) && usb >= usb_letter_a && usb <= usb_letter_z) {
        push_byte(static_cast<uint8_t>(usb - usb_letter_a + 1));
        return;
    }
    uint8_t bytes[2];
    int n = pc_keys::key_bytes(usb, (flags & flag_num_lock) != 0, bytes);
    for (int i = 0; i < n; ++i) push_byte(bytes[i]);
    if (n == 0 && typed != 0) {
        int byte = code_page_from_unicode(typed);
        if (byte > 0) push_byte(static_cast<uint8_t>(byte));
    }
}

// Takes everything the page queued; true when there was something.
bool take_events() {
    int32_t e[7];
    bool any = false;
    while (page_next_event(e)) {
        any = true;
        auto x = static_cast<int16_t>(e[4]), y = static_cast<int16_t>(e[5]);
        auto button = static_cast<int16_t>(e[6]);
        switch (e[0]) {
        case page_key:
            push_key(e[1], e[2], static_cast<char32_t>(e[3]));
            break;
        case page_motion:
            if (screen_open) machine_push_event({input_event::motion, 0, x, y, 0});
            break;
        case page_down:
        case page_up:
            if (screen_open)
                machine_push_event(
                    {e[0] == page_down ? input_event::button_down : input_event::button_up, 0, x, y,
                     button});
            break;
        default:
            break;
        }
    }
    return any;
}

void to_page(const utterance& said) {
    page_said(utterance_kind_name(said.kind), said.text.c_str(), said.menu.c_str(), said.row,
              said.rows, said.title.c_str(), said.page, said.pages, said.marked.data(),
              said.marked.size());
}

// The page hears every utterance from the start, the console's start-up report too (the
// channel's sink is constant-initialized, so this may run among the static initializers).
[[maybe_unused]] const bool page_hears = (set_words_sink(to_page), true);

// Whether the reader drew since the last look; the frame then waits to be presented.
bool take_drawing() {
    if (!machine_take_changed()) return false;
    present_pending = true;
    return true;
}

// Puts the frame on the canvas through the palette, at most once an animation frame.
void present_if_due() {
    take_drawing();
    if (!screen_open || !present_pending || !page_frame_due()) return;
    uint32_t argb[256];
    machine_colours_argb(argb);
    // ImageData holds bytes R, G, B, A: as a little-endian word 0xAABBGGRR.
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        uint32_t c = argb[i];
        colours[i] = (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
    }
    const uint8_t* frame = machine_frame();
    for (int i = 0; i < screen_pixels; ++i) rgba[i] = colours[frame[i]];
    page_present(rgba);
    present_pending = false;
}

} // namespace

// The page and its canvas last for the page's whole life, across runs.
void host_reset() {}

int16_t host_identify_adapter() {
    return page_has_canvas() ? 16 : 0;
}

bool host_open_screen() {
    screen_open = true;
    present_pending = true;
    page_show_screen(1);
    return true;
}

void host_close_screen() {
    screen_open = false;
    page_show_screen(0);
}

void host_wait_for_input(uint32_t ms) {
    // Whether the reader drew or got input since the last wait that slept, for page.settled.
    static bool busy = false;
    busy = busy || take_drawing();
    bool input = take_events();
    present_if_due();
    busy = busy || input;
    if (ms == 0) return;
    if (!input) {
        if (ms != wait_forever && !present_pending)
            emscripten_sleep(ms); // a pause sleeps its time
        else
            page_sleep(ms < idle_sleep_ms ? ms : idle_sleep_ms, present_pending);
        busy = busy || take_drawing() || take_events();
        present_if_due();
    }
    bool quiet = screen_open && !busy && !present_pending;
    page_waited(quiet);
    idle_sleep_ms =
        quiet ? std::min(idle_sleep_ms * 2, longest_idle_sleep_ms) : first_idle_sleep_ms;
    busy = false;
}

uint64_t host_now_ms() {
    return static_cast<uint64_t>(emscripten_get_now());
}

uint8_t host_text_mode_key() {
    reading_text_key = true;
    while (text_keys.empty()) {
        page_sleep(longest_idle_sleep_ms, 0);
        take_events();
    }
    reading_text_key = false;
    uint8_t byte = text_keys.front();
    text_keys.pop_front();
    return byte;
}

void host_console_write(const char* bytes, size_t count) {
    page_console(bytes, count);
}
