// Reading aloud in the Windows build: there is no speech service for it yet, and asking for it
// says so in the title and on stderr, once, and the reader goes on silent.
#include "platform/sdl/speech.h"

#include "platform/sdl/window.h"

#include <cstdio>
#include <string>

namespace sdl_backend {
namespace {

constexpr const char* absent = "reading aloud is not available in the Windows build";
bool said = false;

} // namespace

void set_reading_aloud(bool on, bool) {
    if (!on || said) return;
    said = true;
    std::fprintf(stderr, "qrx09: %s\n", absent);
    show_note_once_shown(absent);
}

void toggle_reading_aloud() {
    set_reading_aloud(true);
}

void end_reading_aloud() {}

} // namespace sdl_backend
