// The reader in a terminal without graphics, a mode of the headless host: keys from standard
// input, and what each screen says printed as text.
#pragma once
#include "platform/interruption.h"
#include "platform/terminal.h"

#include <string>

namespace headless {

struct script_line;

// For as long as one lives (made after reset_run_state), the reader's waits take their keys
// from standard input once the loaded lines are used up, and every utterance is printed to
// standard output as UTF-8 text followed by a blank line, in place of the console's bytes.
// From a terminal the keys come as it sends them (no echo; Ctrl+C as its byte), and the
// terminal is put back as it was when this ends. From a pipe or a file they come one key a
// line by the script's key names ("Down", or "key Down"; blank lines and # lines skipped); a
// line that names no key is said on standard error and skipped. Ctrl+C, the end of input and a
// request to end from outside (SIGINT, SIGTERM) end the run as closing the window does, with
// the farewell; so does output that can no longer be written (the pipe it went to is gone).
class terminal_input {
  public:
    terminal_input();
    ~terminal_input();
    terminal_input(const terminal_input&) = delete;
    terminal_input& operator=(const terminal_input&) = delete;

  private:
    bool next_line(script_line* line);
    bool next_terminal_key(script_line* line);
    bool next_named_key(script_line* line);
    // The next byte of standard input within wait_ms (negative: without limit), or -1; at the
    // end of input or on a request to end, -1 and ended is set.
    int byte_within(int wait_ms);

    interruption_watch watch_;
    end_requests_held held_; // a request waits for the next wait for a key, where it ends the run
    broken_pipes_fail pipes_;
    bool terminal_;
    bool ended_ = false;
    int left_over_ = -1; // a byte read past the last key, the next key's first
    int line_number_ = 0;
};

} // namespace headless
