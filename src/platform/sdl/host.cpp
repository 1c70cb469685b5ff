// The window host: the machine's screen in a window of its own, its waits in SDL's event wait.
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/notices.h"
#include "platform/process.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/speech.h"
#include "platform/sdl/window.h"
#include "platform/stdio/terminal_key.h"
#include "platform/terminal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libintl.h>

using sdl_backend::state;

namespace {

// A wait without limit still wakes now and then, so nothing can keep it asleep for good.
constexpr uint32_t longest_sleep_ms = 250;

// SDL falls back to drivers that show nothing when no display is there; those count only
// when asked for by name (tests run on the dummy driver).
bool shows_nothing(const char* driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool asked_for = asked && driver && std::strstr(asked, driver);
    return driver && !asked_for &&
           (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
}

void throw_if_closing() {
    if (state().closing) throw close_requested{};
}

} // namespace

bool sdl_backend::open_display(std::string* why) {
    auto& s = state();
    if (s.video_up) return true;
    // A reader left open on a page is an idle desktop: the screen saver may come.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    sdl_backend::catch_window_loss();
    // The drivers SDL tries on its way (Wayland's library among them) complain on standard
    // error of what they miss; the one reason that counts is said by the caller.
    int saved_stderr = send_stream_nowhere(standard_stream::error);
    bool up = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!up) {
        *why = SDL_GetError();
    } else if (shows_nothing(SDL_GetCurrentVideoDriver())) {
        *why = gettext("none found (is DISPLAY or WAYLAND_DISPLAY set?)");
        up = false;
    } else if (SDL_GetNumVideoDisplays() < 1) {
        *why = SDL_GetError();
        up = false;
    }
    if (!up) SDL_Quit();
    put_back_stream(standard_stream::error, saved_stderr);
    if (!up) {
        if (why->empty()) *why = gettext("SDL gives no reason");
        return false;
    }
    s.video_up = true;
    set_notice_listener(sdl_backend::show_note);
    set_notice_wording(
        [](const char* english_form) -> const char* { return gettext(english_form); });
    return true;
}

// The display, the window and their settings last for the program's whole life, across runs.
void host_reset() {}

int16_t host_identify_adapter() {
    // The window program has opened the display before the reader starts (and ends with its
    // own line without one); this answers for the reader's own check.
    std::string why;
    return sdl_backend::open_display(&why) ? 16 : 0;
}

bool host_open_screen() {
    auto& s = state();
    if (s.window) return true;
    if (!s.video_up && host_identify_adapter() == 0) return false;
    return sdl_backend::open_window();
}

void host_close_screen() {
    sdl_backend::close_window();
}

void host_wait_for_input(uint32_t ms) {
    auto& s = state();
    throw_if_closing();
    if (!s.video_up) {
        SDL_Delay(std::min(ms, longest_sleep_ms));
        return;
    }
    s.input_came = false;
    sdl_backend::pump_events();
    sdl_backend::clear_note_if_due();
    sdl_backend::show_waiting_note();
    sdl_backend::present_if_due();
    if (ms > 0 && !s.input_came && !s.closing) {
        uint32_t sleep = std::min(ms, longest_sleep_ms);
        if (s.window && s.dirty) sleep = std::min(sleep, sdl_backend::until_present_due());
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(sleep))) sdl_backend::handle(e);
        sdl_backend::pump_events();
        sdl_backend::present_if_due();
    }
    throw_if_closing();
}

uint64_t host_now_ms() {
    return sdl_backend::now_ms();
}

uint8_t host_text_mode_key() {
    for (;;) {
        sdl_backend::pump_events();
        throw_if_closing();
        int key = terminal_key(100);
        if (key >= 0) return static_cast<uint8_t>(key);
    }
}
