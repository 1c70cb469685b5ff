/*
 * Feeds a headless run with keys from standard input while it is running, and prints each
 * utterance to standard output. The constructor hooks next_line into the host, which calls it once
 * the loaded script is used up. On a terminal each key press becomes a key line; otherwise the
 * input is read as lines of text that name keys. End of input, a request to end, Ctrl-C or failed
 * output makes next_line return false, which ends the run.
 */
#include "platform/headless/terminal_input.h"

#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/stdio/console_output.h"
#include "platform/stdio/terminal_key.h"
#include "platform/terminal.h"
#include "platform/words.h"

#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

namespace headless {
namespace {

constexpr int ctrl_c = 3;
// The words can no longer be printed: nobody would read what comes.
bool output_gone = false;

void print_utterance(const utterance& said) {
    std::fwrite(said.text.data(), 1, said.text.size(), stdout);
    std::fputs("\n\n", stdout);
    // Flushing each time shows the words before the reader waits for a key, and brings a closed
    // pipe to light here; next_line then ends the run.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) output_gone = true;
}

} // namespace

terminal_input::terminal_input() : terminal_(begin_keys_one_by_one(control_keys::as_bytes)) {
    output_gone = false;
    // The callback holds `this`, so the object must stay where it is until its destructor unhooks
    // it. reset_run_state clears the callback, so the reset has to come first.
    take_lines_from([this](script_line* line) { return next_line(line); });
    show_console_bytes(false);
    set_words_sink(print_utterance);
}

terminal_input::~terminal_input() {
    set_words_sink(nullptr);
    show_console_bytes(true);
    take_lines_from(nullptr);
    if (terminal_) end_keys_one_by_one();
}

bool terminal_input::next_line(script_line* line) {
    if (ended_ || output_gone) return false;
    return terminal_ ? next_terminal_key(line) : next_named_key(line);
}

int terminal_input::byte_within(int wait_ms) {
    unsigned char byte = 0;
    // The read is tried only when a byte is ready, so a timed wait cannot block in it.
    if (standard_input_ready_unless_interrupted(wait_ms) && read_standard_input(&byte)) return byte;
    // Nothing in time is no end, unless a request to end came; no byte without a limit is one.
    if (wait_ms < 0 || interruption_signal() != 0) ended_ = true;
    return -1;
}

bool terminal_input::next_terminal_key(script_line* line) {
    auto next = [this](int wait_ms) { return ended_ ? -1 : byte_within(wait_ms); };
    for (;;) {
        // read_terminal_key may have taken a byte that belongs to the next key; that one goes
        // first, and exchange clears it so it is used once.
        int first = left_over_ >= 0 ? std::exchange(left_over_, -1) : byte_within(-1);
        if (first < 0 || first == ctrl_c) return false;
        console_key key = read_terminal_key(first, next, &left_over_);
        if (key.length == 0) {
            if (ended_) return false;
            continue; // a sequence of no key the reader has
        }
        *line = script_line{};
        line->kind = script_line::key;
        line->key_bytes[0] = key.bytes[0];
        line->key_bytes[1] = key.bytes[1];
        line->key_length = key.length;
        return true;
    }
}

bool terminal_input::next_named_key(script_line* line) {
    for (;;) {
        std::string text;
        int byte = -1;
        while ((byte = byte_within(-1)) >= 0 && byte != '\n')
            text.push_back(static_cast<char>(byte));
        // A last line without a newline still counts; only an end with nothing before it stops
        // here.
        if (byte < 0 && text.empty()) return false;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        ++line_number_;
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty() || words[0][0] == '#') continue;
        // Both "key Enter" and plain "Enter" are accepted, so script key lines work here too.
        if (words.size() == 2 && words[0] == "key") words.erase(words.begin());
        *line = script_line{};
        if (words.size() == 1 && parse_key(words[0], line)) {
            line->line_number = line_number_;
            return true;
        }
        // A wrong name does not end the run: it is reported apart from the words on standard
        // output, and the loop reads the next line.
        std::fprintf(stderr, "qrx09-tool read: line %d: no key named '%s', skipped\n", line_number_,
                     text.c_str());
    }
}

} // namespace headless
