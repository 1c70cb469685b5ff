// Reading aloud in the window: every utterance of the reader goes to the desktop's speech
// service, speech-dispatcher, in Hungarian, a new one interrupting the one still spoken. Off
// until asked for; when the service cannot be reached the title and stderr say so once and the
// reader goes on. Free of SDL and of the service's types.
#pragma once

namespace sdl_backend {

// Turned on from the start (announce false) nothing is announced; turned on or off later the
// service says so.
void set_reading_aloud(bool on, bool announce = true);
void toggle_reading_aloud();
// The connection closes with the window program.
void end_reading_aloud();

} // namespace sdl_backend
