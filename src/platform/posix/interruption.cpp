// Requests to end as POSIX signals.
#include "platform/interruption.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <pthread.h>
#include <unistd.h>

namespace {

// A type that a signal handler may set while the program reads it.
volatile std::sig_atomic_t arrived = 0;
struct sigaction saved_int, saved_term;
// What was blocked before the outermost end_requests_held, and how many are alive.
sigset_t blocked_before;
int holds = 0;

void note(int signal) {
    // The first signal is kept; later ones do not replace it.
    if (!arrived) arrived = signal;
}

} // namespace

interruption_watch::interruption_watch() {
    arrived = 0;
    struct sigaction a {};
    a.sa_handler = note;
    // Interrupted system calls are resumed where the system allows it, so the program learns of a
    // request by asking interruption_signal.
    a.sa_flags = SA_RESTART;
    sigemptyset(&a.sa_mask);
    sigaction(SIGINT, &a, &saved_int);
    sigaction(SIGTERM, &a, &saved_term);
}

interruption_watch::~interruption_watch() {
    sigaction(SIGINT, &saved_int, nullptr);
    sigaction(SIGTERM, &saved_term, nullptr);
}

int interruption_signal() {
    return arrived;
}

// Ends the process by the signal itself, so that its parent sees that cause. It is unblocked
// first, since a blocked one would only stay pending.
void end_by_signal(int signal) {
    struct sigaction a {};
    a.sa_handler = SIG_DFL;
    sigemptyset(&a.sa_mask);
    sigaction(signal, &a, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal); // not reached
}

end_requests_held::end_requests_held() {
    // Only the outermost hold saves the mask; an inner one would save the signals as already
    // blocked.
    if (holds++ > 0) return;
    sigset_t held;
    sigemptyset(&held);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &blocked_before);
}

end_requests_held::~end_requests_held() {
    if (--holds > 0) return;
    // A request that came during the hold is delivered here.
    pthread_sigmask(SIG_SETMASK, &blocked_before, nullptr);
}
