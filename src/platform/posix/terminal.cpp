// The standard streams and the terminal on a POSIX system.
#include "platform/terminal.h"

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

namespace {

int descriptor(standard_stream stream) {
    switch (stream) {
    case standard_stream::input:
        return STDIN_FILENO;
    case standard_stream::output:
        return STDOUT_FILENO;
    case standard_stream::error:
        return STDERR_FILENO;
    }
    return -1;
}

// There is one saved copy of the settings, so each begin_keys_one_by_one needs its
// end_keys_one_by_one before the next begin; a second begin would save the changed settings as the
// ones to restore.
termios before_keys{};
struct sigaction pipes_before {};

} // namespace

bool is_terminal(standard_stream stream) {
    return isatty(descriptor(stream)) != 0;
}

bool begin_keys_one_by_one(control_keys control) {
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &before_keys) != 0) return false;
    termios raw = before_keys;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    // Without ISIG, Ctrl+C arrives as byte 3 and raises no SIGINT; without IXON, Ctrl+S and Ctrl+Q
    // arrive as bytes and do not stop and restart the output.
    if (control == control_keys::as_bytes) {
        raw.c_lflag &= static_cast<tcflag_t>(~(ISIG | IEXTEN));
        raw.c_iflag &= static_cast<tcflag_t>(~IXON);
    }
    // A read blocks until one byte is there, with no time limit.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    return true;
}

void end_keys_one_by_one() {
    tcsetattr(STDIN_FILENO, TCSANOW, &before_keys);
}

bool standard_input_ready(int wait_ms) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    // A hang-up counts as ready too, and read_standard_input then returns false. A wait cut short
    // by a signal gives -1, so false.
    return poll(&p, 1, wait_ms) > 0;
}

bool standard_input_ready_unless_interrupted(int wait_ms) {
    // The requests held everywhere else are let through during the wait alone, atomically.
    sigset_t during;
    // With no new set given, this only reads the thread's current mask.
    pthread_sigmask(SIG_SETMASK, nullptr, &during);
    sigdelset(&during, SIGINT);
    sigdelset(&during, SIGTERM);
    // 1500 ms becomes 1 s and 500000000 ns; a negative wait passes no limit and ppoll waits on.
    timespec limit{wait_ms / 1000, (wait_ms % 1000) * 1000000L};
    pollfd p{STDIN_FILENO, POLLIN, 0};
    return ppoll(&p, 1, wait_ms < 0 ? nullptr : &limit, &during) > 0;
}

bool read_standard_input(unsigned char* byte) {
    return read(STDIN_FILENO, byte, 1) == 1;
}

broken_pipes_fail::broken_pipes_fail() {
    // While SIGPIPE is ignored, a write to a closed pipe fails with EPIPE and the process lives
    // on.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &pipes_before);
}

broken_pipes_fail::~broken_pipes_fail() {
    sigaction(SIGPIPE, &pipes_before, nullptr);
}

int send_stream_nowhere(standard_stream stream) {
    // Text buffered so far must leave before the descriptor changes, or it would go to /dev/null.
    std::fflush(stream == standard_stream::error ? stderr : stdout);
    int fd = descriptor(stream);
    int saved = dup(fd);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) dup2(null, fd);
    if (null >= 0) close(null);
    return saved;
}

void put_back_stream(standard_stream stream, int handle) {
    // What was buffered meanwhile still goes to /dev/null; a negative handle means the stream was
    // never switched.
    std::fflush(stream == standard_stream::error ? stderr : stdout);
    if (handle < 0) return;
    dup2(handle, descriptor(stream));
    close(handle);
}
