#include "ending_at_once.h"

#include <cstdio>
#include <unistd.h>

namespace {

volatile sig_atomic_t watched_child = 0;

void end_now(int) {
    if (watched_child > 0) kill(static_cast<pid_t>(watched_child), SIGTERM);
    _exit(0);
}

} // namespace

ending_at_once::ending_at_once() {
    // Whatever is written so far reaches its file before a request may end the process.
    std::fflush(nullptr);
    struct sigaction now {};
    now.sa_handler = end_now;
    sigemptyset(&now.sa_mask);
    sigaction(SIGINT, &now, &saved_int_);
    sigaction(SIGTERM, &now, &saved_term_);
}

ending_at_once::~ending_at_once() {
    sigaction(SIGINT, &saved_int_, nullptr);
    sigaction(SIGTERM, &saved_term_, nullptr);
    watched_child = 0;
}

void ending_at_once::watch_child(pid_t child) {
    watched_child = child;
}
