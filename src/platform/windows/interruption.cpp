// Requests to end as console control events: Ctrl+C is SIGINT's, Ctrl+Break, a closed console,
// a log-off and a shut-down SIGTERM's. The handlers run on a thread of their own that the
// system starts for the event.
#include "platform/interruption.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <windows.h>

namespace {

std::atomic<int> arrived{0};
// How many interruption_watch are on: while one is, a held request is only noted.
std::atomic<int> watches{0};
// How many end_requests_held are alive; while any is, an event's thread waits.
std::atomic<int> holds{0};
HANDLE released = nullptr;

int signal_of(DWORD event) {
    return event == CTRL_C_EVENT ? SIGINT : SIGTERM;
}

BOOL WINAPI note(DWORD event) {
    int expected = 0;
    arrived.compare_exchange_strong(expected, signal_of(event));
    return TRUE;
}

// The default ending waits until the file being written is whole; the system's own handler
// then ends the process.
BOOL WINAPI hold(DWORD event) {
    if (watches.load() > 0) return note(event);
    while (holds.load() > 0) WaitForSingleObject(released, 50);
    return FALSE;
}

} // namespace

interruption_watch::interruption_watch() {
    arrived = 0;
    ++watches;
    SetConsoleCtrlHandler(note, TRUE);
}

interruption_watch::~interruption_watch() {
    SetConsoleCtrlHandler(note, FALSE);
    --watches;
}

int interruption_signal() {
    return arrived;
}

void end_by_signal(int signal) {
    // As a shell reports a process ended by the signal.
    std::fflush(nullptr);
    ExitProcess(static_cast<UINT>(128 + signal));
}

end_requests_held::end_requests_held() {
    if (holds++ > 0) return;
    if (!released) released = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(released);
    SetConsoleCtrlHandler(hold, TRUE);
}

end_requests_held::~end_requests_held() {
    if (--holds > 0) return;
    SetEvent(released);
    SetConsoleCtrlHandler(hold, FALSE);
}
