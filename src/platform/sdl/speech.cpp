// Reading aloud through speech-dispatcher, connected as its clients connect: its default
// address (so SPEECHD_ADDRESS is honoured), starting the service itself only when no address
// is given. One connection; a send that fails is tried once more on a new one.
#include "platform/sdl/speech.h"

#include "platform/notices.h"
#include "platform/sdl/window.h"
#include "platform/words.h"
#include "platform/words_table.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <libspeechd.h>
#include <string>

namespace sdl_backend {
namespace {

constexpr const char* language = "hu";

struct reading_state {
    bool on = false;
    SPDConnection* connection = nullptr;
    bool failure_said = false; // the service's absence is said once a run
};
reading_state reading;

bool has_voice(SPDConnection* c) {
    SPDVoice** voices = spd_list_synthesis_voices(c);
    bool found = false;
    for (SPDVoice** v = voices; v && *v && !found; ++v)
        found = (*v)->language && std::strncmp((*v)->language, language, 2) == 0;
    if (voices) free_spd_voices(voices);
    return found;
}

bool connect(std::string* why) {
    char* error = nullptr;
    // An address of the user's own choosing is that server's: nothing is started for it.
    const char* chosen = std::getenv("SPEECHD_ADDRESS");
    int autospawn = chosen && *chosen ? 0 : 1;
    reading.connection =
        spd_open2("qrx09", "reader", nullptr, SPD_MODE_SINGLE, nullptr, autospawn, &error);
    if (!reading.connection) {
        *why = error ? error : gettext("no connection");
        std::free(error);
        return false;
    }
    std::free(error);
    spd_set_language(reading.connection, language);
    return true;
}

void disconnect() {
    if (reading.connection) spd_close(reading.connection);
    reading.connection = nullptr;
}

// Says it at once, interrupting what is still being spoken.
bool speak(const char* text) {
    return reading.connection && spd_cancel(reading.connection) == 0 &&
           spd_say(reading.connection, SPD_TEXT, text) >= 0;
}

void fail(const std::string& why) {
    disconnect();
    reading.on = false;
    set_words_sink(nullptr);
    if (!reading.failure_said) {
        std::fprintf(
            stderr, "qrx09: %s\n",
            fill_in(
                gettext(
                    "cannot read aloud: speech-dispatcher is not installed or not running (%s)"),
                {why})
                .c_str());
    }
    reading.failure_said = true;
    show_note_once_shown(
        gettext("reading aloud off: speech-dispatcher is not installed or not running"));
}

void hear(const utterance& said) {
    if (speak(said.text.c_str())) return;
    // The service went away: once more on a new connection, then no more.
    std::string why;
    disconnect();
    if (!connect(&why) || !speak(said.text.c_str()))
        fail(why.empty() ? gettext("it stopped") : why);
}

} // namespace

void set_reading_aloud(bool on, bool announce) {
    if (on == reading.on) return;
    if (!on) {
        speak(words_table::reading_off);
        disconnect();
        reading.on = false;
        set_words_sink(nullptr);
        show_note_once_shown(gettext("reading aloud off"));
        return;
    }
    std::string why;
    if (!connect(&why)) {
        fail(why);
        return;
    }
    reading.on = true;
    set_words_sink(hear);
    bool voice = has_voice(reading.connection);
    if (!voice)
        speak(words_table::no_voice);
    else if (announce)
        speak(words_table::reading_on);
    show_note_once_shown(voice ? gettext("reading aloud on")
                               : gettext("reading aloud on, but without a Hungarian voice"));
}

void toggle_reading_aloud() {
    set_reading_aloud(!reading.on);
}

void end_reading_aloud() {
    disconnect();
    reading.on = false;
    set_words_sink(nullptr);
}

} // namespace sdl_backend
