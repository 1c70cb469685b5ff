// Close requests ending the process at once, as POSIX signals.
#include "platform/ending_at_once.h"

#include "platform/posix/child_watch.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

volatile sig_atomic_t watched_child = 0;
// What was there before the outermost ending_at_once, and how many are alive.
struct sigaction saved_int {
}, saved_term{};
int alive = 0;

void end_now(int) {
    if (watched_child > 0) kill(static_cast<pid_t>(watched_child), SIGTERM);
    _exit(0);
}

} // namespace

ending_at_once::ending_at_once() {
    // Whatever is written so far reaches its file before a request may end the process.
    std::fflush(nullptr);
    if (alive++ > 0) return;
    struct sigaction now {};
    now.sa_handler = end_now;
    sigemptyset(&now.sa_mask);
    sigaction(SIGINT, &now, &saved_int);
    sigaction(SIGTERM, &now, &saved_term);
}

ending_at_once::~ending_at_once() {
    watched_child = 0;
    if (--alive > 0) return;
    sigaction(SIGINT, &saved_int, nullptr);
    sigaction(SIGTERM, &saved_term, nullptr);
}

void end_child_with_process(pid_t child) {
    watched_child = child;
}
