// Close requests ending the process at once, as console control events.
#include "platform/ending_at_once.h"

#include "platform/windows/child_watch.h"

#include <atomic>
#include <cstdio>
#include <windows.h>

namespace {

std::atomic<void*> watched_child{nullptr};
int alive = 0;

BOOL WINAPI end_now(DWORD) {
    if (void* child = watched_child.load()) TerminateProcess(child, 1);
    ExitProcess(0);
}

} // namespace

ending_at_once::ending_at_once() {
    // Whatever is written so far reaches its file before a request may end the process.
    std::fflush(nullptr);
    if (alive++ > 0) return;
    SetConsoleCtrlHandler(end_now, TRUE);
}

ending_at_once::~ending_at_once() {
    watched_child = nullptr;
    if (--alive > 0) return;
    SetConsoleCtrlHandler(end_now, FALSE);
}

void end_child_with_process(void* process) {
    watched_child = process;
}
