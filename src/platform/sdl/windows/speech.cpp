// Reading aloud in the Windows build: there is no speech service for it yet, and asking for it
// says so in the title and on stderr, once, and the reader goes on silent.
#include "platform/sdl/speech.h"

#include "platform/sdl/window.h"

#include <cstdio>
#include <string>

namespace sdl_backend {
namespace {

constexpr const char* absent = "reading aloud is not available in the Windows build";
std::string waiting_note;
bool said = false;

} // namespace

void set_reading_aloud(bool on, bool) {
    if (!on || said) return;
    said = true;
    std::fprintf(stderr, "qrx09: %s\n", absent);
    if (state().window)
        show_note(absent);
    else
        waiting_note = absent;
}

void toggle_reading_aloud() {
    set_reading_aloud(true);
}

void show_reading_aloud_note() {
    if (waiting_note.empty() || !state().window) return;
    show_note(waiting_note);
    waiting_note.clear();
}

void end_reading_aloud() {}

} // namespace sdl_backend
