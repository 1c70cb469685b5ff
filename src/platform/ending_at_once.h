// A close request from outside (Ctrl+C, a kill) while the program waits on something that is
// not the window's own event loop (a message box, a file chooser), which would hold the request
// until it is done: while one of these lives, such a request ends the process at once with
// status 0, as closing the window does, and takes a program started by run_for_output
// (platform/child_process.h) down with it.
#pragma once

class ending_at_once {
  public:
    ending_at_once();
    ~ending_at_once();
    ending_at_once(const ending_at_once&) = delete;
    ending_at_once& operator=(const ending_at_once&) = delete;
};
