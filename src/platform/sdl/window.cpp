// The window: opening and closing it, showing the machine's frame through its palette, and
// SDL's events.
#include "platform/sdl/window.h"

#include "platform/machine.h"
#include "platform/notices.h"
#include "platform/pc_keys.h"
#include "platform/process.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/shut_down.h"
#include "platform/sdl/speech.h"
#include "platform/sdl/view.h"
#include "platform/window_keys.h"

#include <cstdio>
#include <cstdlib>
#include <libintl.h>
#include <string>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer brings the leak check along; GCC tells of it by a macro of its own, Clang
// through __has_feature, so both ways are asked.
#define QRX09_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QRX09_LEAK_CHECKED 1
#endif
#endif
#if QRX09_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace sdl_backend {

namespace {

// Scancodes are USB usage codes; the key table relies on that.
static_assert(SDL_SCANCODE_F1 == 58 && SDL_SCANCODE_F12 == 69 && SDL_SCANCODE_UP == 82 &&
              SDL_SCANCODE_INSERT == 73 && SDL_SCANCODE_KP_1 == 89 &&
              SDL_SCANCODE_KP_PERIOD == 99 && SDL_SCANCODE_RETURN == 40 &&
              SDL_SCANCODE_KP_ENTER == 88 && SDL_SCANCODE_RETURN2 == 158);

// Raises input_came together with the byte; a key pushed to the machine directly would leave the
// flag down, as if no input had come.
void push_key(uint8_t byte) {
    machine_push_key(byte);
    state().input_came = true;
}

void push_event(const input_event& e) {
    machine_push_event(e);
    state().input_came = true;
}

// Mouse events come in window units while the picture is placed in output pixels, so both sizes
// are needed. With a 1280x960 window on a 2560x1920 output the scale is 4, and window x 640
// becomes pixel 1281 and screen x 320.
void to_screen(int wx, int wy, int16_t* sx, int16_t* sy) {
    auto& s = state();
    int win_w = screen_width, win_h = screen_height, out_w = screen_width, out_h = screen_height;
    SDL_GetWindowSize(s.window, &win_w, &win_h);
    // Without an output size, one window unit counts as one pixel.
    if (SDL_GetRendererOutputSize(s.renderer, &out_w, &out_h) != 0) out_w = win_w, out_h = win_h;
    window_to_screen(wx, wy, win_w, win_h, out_w, out_h, s.view_scaling, sx, sy);
}

void toggle_full_screen() {
    auto& s = state();
    // SDL's desktop full-screen flag includes the bit of plain full screen, so either kind counts
    // as full and is left by the toggle.
    bool full = SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(s.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    s.dirty = true;
}

void toggle_scaling() {
    auto& s = state();
    s.view_scaling = s.view_scaling == scaling::whole ? scaling::fill : scaling::whole;
    // The machine's frame has not changed, only its place in the window, so the redraw has to be
    // asked for here.
    s.dirty = true;
    show_note(s.view_scaling == scaling::whole ? gettext("sharp scaling by whole multiples")
                                               : gettext("scaling that fills 4:3"));
}

// Window keys are looked up first and end here even when they repeat: holding one down acts once,
// and its repeats do not reach the machine as keys. What is left is tried as a control code, then
// in the key table; typed characters arrive separately through text_input.
void key_down(const SDL_KeyboardEvent& e) {
    SDL_Keymod mod = static_cast<SDL_Keymod>(e.keysym.mod);
    switch (window_key_of(e.keysym.scancode, (mod & KMOD_ALT) != 0, (mod & KMOD_CTRL) != 0)) {
    case window_key::full_screen:
        if (!e.repeat) toggle_full_screen();
        return;
    case window_key::scaling:
        if (!e.repeat) toggle_scaling();
        return;
    case window_key::screenshot:
        if (!e.repeat) show_note(take_screenshot());
        return;
    case window_key::reading_aloud:
        if (!e.repeat) toggle_reading_aloud();
        return;
    case window_key::none:
        break;
    }
    // Ctrl and a letter are the control codes 1..26 (AltGr, which some systems report as
    // Ctrl+Alt, is left to the text it types).
    bool ctrl = (mod & KMOD_CTRL) && !(mod & KMOD_RALT);
    // The test uses the key's symbol, which follows the keyboard layout, not its position. Ctrl+C
    // gives 'c' - 'a' + 1 = 3.
    if (ctrl && e.keysym.sym >= SDLK_a && e.keysym.sym <= SDLK_z) {
        push_key(static_cast<uint8_t>(e.keysym.sym - SDLK_a + 1));
        return;
    }
    uint8_t bytes[2];
    int n = pc_keys::key_bytes(e.keysym.scancode, (mod & KMOD_NUM) != 0, bytes);
    for (int i = 0; i < n; ++i) push_key(bytes[i]);
}

void text_input(const SDL_TextInputEvent& e) {
    SDL_Keymod mod = SDL_GetModState();
    // SDL's text event carries no modifiers, so the present ones are asked for. Text typed with
    // the left Alt, or with Ctrl but no right Alt, is dropped, since key_down has already dealt
    // with that key; AltGr text passes.
    if ((mod & KMOD_LALT) || ((mod & KMOD_CTRL) && !(mod & KMOD_RALT))) return;
    for (char c : pc_keys::text_bytes(e.text)) push_key(static_cast<uint8_t>(c));
}

} // namespace

// Input events count only while there is a window, because one still queued after close_window
// would find no window or renderer to measure against. Closing is only noted in the state here, so
// the rest of the queue is still handled.
void handle(const SDL_Event& e) {
    auto& s = state();
    switch (e.type) {
    // Only a request to close ends the reader: the window's own close, or SIGINT / SIGTERM
    // (Ctrl+C, a session that logs out), which SDL turns into SDL_QUIT.
    case SDL_QUIT:
        s.closing = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) s.closing = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            s.dirty = true;
        break;
    case SDL_DROPFILE:
        file_dropped(e.drop.file);
        // SDL hands the dropped file's name over to the program, which must free it, and only
        // after file_dropped has used it.
        SDL_free(e.drop.file);
        break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        s.dirty = true;
        break;
    case SDL_KEYDOWN:
        if (s.window) key_down(e.key);
        break;
    case SDL_TEXTINPUT:
        if (s.window) text_input(e.text);
        break;
    case SDL_MOUSEMOTION:
        if (s.window) {
            input_event m{input_event::motion, 0, 0, 0, 0};
            to_screen(e.motion.x, e.motion.y, &m.x, &m.y);
            push_event(m);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Buttons other than left and right are ignored; the machine gets left as 0 and right as
        // 1.
        if (s.window &&
            (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)) {
            input_event b{
                e.type == SDL_MOUSEBUTTONDOWN ? input_event::button_down : input_event::button_up,
                0, 0, 0, static_cast<int16_t>(e.button.button == SDL_BUTTON_LEFT ? 0 : 1)};
            to_screen(e.button.x, e.button.y, &b.x, &b.y);
            push_event(b);
        }
        break;
    }
    // Any other event is nothing to the reader.
}

namespace {

// Turns the machine's one-byte pixels into ARGB through a palette read afresh each time, so a
// change of palette alone also shows. The texture stays 640x480; the renderer does the scaling.
void present() {
    auto& s = state();
    uint32_t colours[256];
    machine_colours_argb(colours);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(s.texture, nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < screen_height; ++y) {
            // The pitch is in bytes and may exceed 640 * 4 = 2560, so each row's start is reckoned
            // from it and not from the screen's width.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
            const uint8_t* src = machine_frame() + y * screen_width;
            for (int x = 0; x < screen_width; ++x) row[x] = colours[src[x]];
        }
        SDL_UnlockTexture(s.texture);
    }
    int out_w = screen_width, out_h = screen_height;
    SDL_GetRendererOutputSize(s.renderer, &out_w, &out_h);
    view_rect v = place_screen(out_w, out_h, s.view_scaling);
    SDL_Rect dst{v.x, v.y, v.w, v.h};
    // The clearing paints the black bars; without it they could keep pieces of an earlier picture
    // after a resize or a change of scaling.
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &dst);
    SDL_RenderPresent(s.renderer);
    s.dirty = false;
    // Read after SDL_RenderPresent, which may wait for the display's refresh, so the next interval
    // starts once that wait is over.
    uint64_t now = now_ms();
    if (s.report_first_frame) {
        std::fprintf(stderr, "qrx09: first frame shown %llu ms after the window was mapped\n",
                     static_cast<unsigned long long>(now - s.mapped_ms));
        s.report_first_frame = false;
    }
    s.last_present_ms = now;
}

} // namespace

uint32_t until_present_due() {
    auto& s = state();
    uint64_t since = now_ms() - s.last_present_ms;
    // The comparison comes first because the subtraction is unsigned: 10 ms into an interval of 16
    // leaves 6, but 20 ms would wrap to a huge wait instead of giving 0.
    return since >= s.frame_interval_ms ? 0 : static_cast<uint32_t>(s.frame_interval_ms - since);
}

window_state& state() {
    // Built at the first call and shared by all that ask; the reference stays good even when
    // close_window resets the contents.
    static window_state s;
    return s;
}

uint64_t now_ms() {
    return SDL_GetTicks64();
}

void pump_events() {
    auto& s = state();
    if (!s.video_up) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void present_if_due() {
    auto& s = state();
    // The change is kept in dirty before the time is looked at, so one that comes too early for
    // the next showing is still shown by a later call.
    if (machine_take_changed()) s.dirty = true;
    if (s.window && s.dirty && until_present_due() == 0) present();
}

// Builds the window hidden and shows it only once renderer, texture and icon are ready. On a
// 1920x1080 desktop the scale is min(1728 / 640, 972 / 480) = 2, a window of 1280x960.
bool open_window() {
    auto& s = state();
    SDL_Rect desk{0, 0, screen_width, screen_height};
    // If both queries fail, the desktop counts as 640x480 and the scale comes out as 1.
    if (SDL_GetDisplayUsableBounds(0, &desk) != 0) SDL_GetDisplayBounds(0, &desk);
    int k = opening_scale(desk.w, desk.h);
    s.closing = false;
    s.window = SDL_CreateWindow(
        window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen_width * k,
        screen_height * k, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (s.window) {
        watch_for_window_loss(s.window); // it may be gone before it is shown
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_PRESENTVSYNC);
        // Drawing in step with the display is preferred, but a renderer without it will do;
        // frame_interval_ms limits the rate in either case.
        if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
        watch_for_window_loss(s.window); // a GL renderer makes the window anew
    }
    if (s.renderer)
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, screen_width, screen_height);
    // A missing window or renderer leaves the texture null too, so this one test covers all three.
    // The error text is read before close_window, whose own SDL calls could replace it.
    if (!s.texture) {
        std::fprintf(stderr, "qrx09: %s\n",
                     fill_in(gettext("cannot open the window: %s"), {SDL_GetError()}).c_str());
        close_window();
        return false;
    }
    SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeNearest);
    if (s.icon_size > 0) {
        // The surface borrows the pixels of s.icon, so freeing it leaves them in place for the
        // next window.
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            s.icon.data(), s.icon_size, s.icon_size, 32, s.icon_size * 4, SDL_PIXELFORMAT_ARGB8888);
        if (icon) {
            SDL_SetWindowIcon(s.window, icon);
            SDL_FreeSurface(icon);
        }
    }
    s.note_until_ms = 0;
    SDL_SetWindowMinimumSize(s.window, 320, 240);
    SDL_DisplayMode mode;
    int refresh = SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
    // Whole milliseconds, rounded down: 60 Hz gives 16 and 144 Hz gives 6. An unknown rate,
    // reported as 0, must not reach the division and also gives 16.
    s.frame_interval_ms = refresh > 0 ? static_cast<uint32_t>(1000 / refresh) : 16;
    SDL_ShowCursor(SDL_DISABLE);
    SDL_ShowWindow(s.window);
    SDL_StartTextInput();
    s.mapped_ms = now_ms();
    // Set one interval back so that the first frame is due at once.
    s.last_present_ms = s.mapped_ms - s.frame_interval_ms;
    const char* report = std::getenv("QRX09_REPORT_FIRST_FRAME");
    // Unset, empty or starting with '0' means no report.
    s.report_first_frame = report && *report && *report != '0';
    s.dirty = true;
    return true;
}

namespace {
std::string waiting_note; // given while no window could show it
} // namespace

// Without a window the note is dropped. A new note replaces the one in the title and starts the
// time again.
void show_note(const std::string& note) {
    auto& s = state();
    if (!s.window) return;
    SDL_SetWindowTitle(s.window, (std::string(window_title) + " \u2014 " + note).c_str());
    s.note_until_ms = now_ms() + note_shown_ms;
}

// Only one note can wait; a later one takes its place.
void show_note_once_shown(const std::string& note) {
    if (state().window)
        show_note(note);
    else
        waiting_note = note;
}

void show_waiting_note() {
    if (waiting_note.empty() || !state().window) return;
    // The exchange empties the waiting note as it is shown, so the following calls find nothing to
    // show.
    show_note(std::exchange(waiting_note, std::string()));
}

void clear_note_if_due() {
    auto& s = state();
    if (s.window && s.note_until_ms != 0 && now_ms() >= s.note_until_ms) {
        SDL_SetWindowTitle(s.window, window_title);
        s.note_until_ms = 0;
    }
}

// Also clears up after an open_window that failed halfway, hence the test of each part. The
// texture goes before its renderer and the renderer before its window.
void close_window() {
    auto& s = state();
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) {
        SDL_StopTextInput();
        SDL_DestroyWindow(s.window);
        // Told only after the window is destroyed, so it stays the watched one until then.
        window_gone();
    }
    // Everything of the window goes; SDL's video, the scaling chosen for the run and the icon
    // stay for a window to come.
    window_state fresh;
    // What must outlive the window has to be carried over here; any other field, a new one
    // included, falls back to its default.
    fresh.video_up = s.video_up;
    fresh.view_scaling = s.view_scaling;
    fresh.icon = std::move(s.icon);
    fresh.icon_size = s.icon_size;
    s = std::move(fresh);
    SDL_ShowCursor(SDL_ENABLE);
}

} // namespace sdl_backend

// Speech ends first, while the window's state still stands, and SDL goes last because closing the
// window needs it. A second call finds video_up false and does not quit SDL again.
void sdl_backend::shut_down() {
    end_reading_aloud();
    close_window();
#if QRX09_LEAK_CHECKED
    // Leaks are looked for now, while the libraries SDL loaded are still there: SDL_Quit unloads
    // the GL driver, and whatever the driver still held would then look lost.
    __lsan_do_leak_check();
#endif
    if (state().video_up) SDL_Quit();
    state().video_up = false;
}
