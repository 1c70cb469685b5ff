// Files that appear whole or not at all, and never in place of another: each is written under a
// hidden name beside its place, then linked there, which fails rather than replace a file.
#pragma once
#include <csignal>
#include <cstdio>
#include <string>

class new_file {
  public:
    // Creates the hidden file ".NAME.XXXXXX" in the folder of `path`, as fopen would create a
    // file (the user's umask applies). From then until it is gone, SIGINT, SIGTERM, SIGHUP and
    // SIGQUIT wait: a run they end leaves no half-written file and no hidden one.
    explicit new_file(const std::string& path);
    // Removes the hidden file unless it was placed, then lets waiting signals through.
    ~new_file();
    new_file(const new_file&) = delete;
    new_file& operator=(const new_file&) = delete;

    // The file to write, or nullptr when it could not be created (error() says why).
    std::FILE* file() const { return file_; }
    // The errno of the first thing that failed, 0 while nothing has.
    int error() const { return error_; }
    // Marks the contents as failed (a writer that noticed an error of its own); nothing is
    // placed afterwards.
    void fail(int error_number);

    // Closes the file and puts it at `path` (or, for a choice of names, at `other`), unless a
    // file, folder or link is there already. Returns 0, or the errno: EEXIST when the name is
    // taken. After EEXIST another name may be tried.
    int place();
    int place_as(const std::string& other);

  private:
    int close_file();

    std::string path_, temporary_;
    std::FILE* file_ = nullptr;
    int error_ = 0;
    bool placed_ = false;
    sigset_t signals_before_;
};
