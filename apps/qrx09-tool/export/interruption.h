// SIGINT and SIGTERM while an export runs: the handler only notes the signal; the export looks
// at safe points, cleans up, and the program then ends by that signal.
#pragma once

class interruption_watch {
  public:
    interruption_watch();  // catches SIGINT and SIGTERM
    ~interruption_watch(); // puts back what was there before
    interruption_watch(const interruption_watch&) = delete;
    interruption_watch& operator=(const interruption_watch&) = delete;
};

// The signal that arrived while a watch was on, or 0.
int interruption_signal();

// Ends the program by `signal` with its default action (so its status is 128 + the number).
[[noreturn]] void end_by_signal(int signal);
