// Requests from outside to end the program (Ctrl+C, a kill, the terminal hung up), beside the
// user's own close: noted while work runs that must clean up first, or held back while a file
// is written. platform/posix/ holds the POSIX form (the requests are signals there).
#pragma once

// Interruptions (SIGINT, SIGTERM) while an export runs: only noted; the export looks at safe
// points, cleans up, and the program then ends by that request.
class interruption_watch {
  public:
    interruption_watch();  // catches the requests
    ~interruption_watch(); // puts back what was there before
    interruption_watch(const interruption_watch&) = delete;
    interruption_watch& operator=(const interruption_watch&) = delete;
};

// The request that arrived while a watch was on (its signal number), or 0.
int interruption_signal();

// Ends the program by that request as it would have ended without a watch (so its status is
// 128 + the signal's number).
[[noreturn]] void end_by_signal(int signal);

// While one of these lives, the requests that end a run by default (Ctrl+C, a kill, a hang-up,
// a quit) wait until it is gone, so that a file being written is left whole and named or gone,
// neither half a file nor a hidden one.
class end_requests_held {
  public:
    end_requests_held();
    ~end_requests_held();
    end_requests_held(const end_requests_held&) = delete;
    end_requests_held& operator=(const end_requests_held&) = delete;
};
