// The headless host: what the machine asks of it is answered from the script and the clock.
#include "platform/host.h"
#include "platform/headless/headless.h"
#include "platform/process.h"

#include <cstdio>

namespace headless {
namespace {

// All that the host remembers between calls. host_reset replaces it whole, so whatever must
// survive a reset cannot live here.
struct host_state {
    int16_t adapter = 16;
    int mode_switches = 0;
    uint64_t clock_ms = 0;
    int16_t pointer_x = screen_width / 2, pointer_y = screen_height / 2; // the last move's
    std::vector<script_line> lines;
    size_t next = 0;
    std::vector<std::string> shot_errors;
    std::function<bool(const std::string&)> take_dump;
    std::function<bool(script_line*)> more_lines;
    // next_event_line returns a reference, so a live line needs storage that outlasts the call;
    // the next live line overwrites it.
    script_line live_line; // the last line more_lines gave
};

host_state& host() {
    static host_state state;
    return state;
}

void record(const script_line& line) {
    auto& h = host();
    if (line.kind == script_line::dump && h.take_dump) {
        // Jumping to the end drops the remaining loaded lines; next_event_line then turns to
        // more_lines, if set, and otherwise throws.
        if (!h.take_dump(line.path)) h.next = h.lines.size();
        return;
    }
    std::string error;
    bool ok = line.kind == script_line::shot ? write_png(line.path, &error)
                                             : write_raw(line.path, &error);
    // A failed write does not stop the run: the message is kept with its script line number and
    // the next line is taken.
    if (!ok)
        host().shot_errors.push_back("line " + std::to_string(line.line_number) + ": " + error);
}

// Hands one line to the machine: a key's bytes, or what the mouse did.
void feed(const script_line& line) {
    auto& h = host();
    switch (line.kind) {
    case script_line::key:
        for (int i = 0; i < line.key_length; ++i) machine_push_key(line.key_bytes[i]);
        break;
    case script_line::move:
        // A down or up line carries no position of its own, so the last move's is kept for it.
        // These are the script's coordinates, not limited to any range here.
        h.pointer_x = line.x;
        h.pointer_y = line.y;
        machine_push_event({input_event::motion, 0, line.x, line.y, 0});
        break;
    case script_line::down:
    case script_line::up:
        machine_push_event(
            {line.kind == script_line::down ? input_event::button_down : input_event::button_up, 0,
             h.pointer_x, h.pointer_y, line.button});
        break;
    case script_line::shot:
    case script_line::dump:
        record(line);
        break;
    }
}

// The next line that is no shot or dump, the ones before it written now; close_requested when
// the script is used up.
const script_line& next_event_line() {
    auto& h = host();
    while (h.next < h.lines.size()) {
        // The index moves on before the line is recorded, so that a jump to the end made by record
        // stands.
        const script_line& line = h.lines[h.next++];
        if (line.kind != script_line::shot && line.kind != script_line::dump) return line;
        record(line);
    }
    // Live lines are asked for only after the loaded ones are used up.
    if (h.more_lines && h.more_lines(&h.live_line)) return h.live_line;
    throw close_requested{};
}

} // namespace

void set_adapter(int16_t code) {
    host().adapter = code;
}
void set_mouse_installed(bool installed) {
    machine_set_mouse_installed(installed);
}
int mode_switches() {
    return host().mode_switches;
}
uint64_t clock_ms() {
    return host().clock_ms;
}

void load_script(std::vector<script_line> lines) {
    host().lines = std::move(lines);
    host().next = 0;
}
// Only the loaded lines count: this can be true while more_lines still has some to give.
bool script_used_up() {
    return host().next >= host().lines.size();
}
void push_key(uint8_t code) {
    machine_push_key(code);
}
void take_dumps(std::function<bool(const std::string& name)> take) {
    host().take_dump = std::move(take);
}
void take_lines_from(std::function<bool(script_line* line)> next) {
    host().more_lines = std::move(next);
}
const std::vector<std::string>& shot_errors() {
    return host().shot_errors;
}

} // namespace headless

using headless::host;

void host_reset() {
    // This also drops both callbacks, the script and the shot errors, so take_dumps,
    // take_lines_from and load_script must be called after a reset.
    host() = headless::host_state{};
}

int16_t host_identify_adapter() {
    return host().adapter;
}

bool host_open_screen() {
    ++host().mode_switches;
    return true;
}

void host_close_screen() {}

// A timed wait of 250 moves the clock from 1000 to 1250 and touches no line. An endless wait
// leaves the clock alone and feeds exactly one event line, or lets close_requested pass up to the
// caller.
void host_wait_for_input(uint32_t ms) {
    if (ms != wait_forever) {
        host().clock_ms += ms;
        return;
    }
    headless::feed(headless::next_event_line());
}

uint64_t host_now_ms() {
    return host().clock_ms;
}

uint8_t host_text_mode_key() {
    for (;;) {
        const headless::script_line& line = headless::next_event_line();
        // A mouse line met here is used up and lost, and the kept pointer position does not follow
        // it.
        if (line.kind != headless::script_line::key) continue; // the mouse is not read in text mode
        // The first byte is the answer and the rest waits in the machine's keyboard buffer: an
        // extended key returns 0 here and its scan code is read next. A plain key has length 1 and
        // pushes nothing.
        for (int i = 1; i < line.key_length; ++i) machine_push_key(line.key_bytes[i]);
        return line.key_bytes[0];
    }
}
