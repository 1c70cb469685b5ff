// A close request (SIGINT, SIGTERM) while the program waits on something that is not the
// window's own event loop (a message box, a file chooser), which would hold the request until
// it is done: while one of these lives, such a request ends the process at once with status 0,
// as closing the window does, and takes the chooser down with it.
#pragma once
#include <csignal>
#include <sys/types.h>

class ending_at_once {
  public:
    ending_at_once();
    ~ending_at_once();
    ending_at_once(const ending_at_once&) = delete;
    ending_at_once& operator=(const ending_at_once&) = delete;
    // The child that ends with the process (0: none).
    static void watch_child(pid_t child);

  private:
    struct sigaction saved_int_ {
    }, saved_term_{};
};
