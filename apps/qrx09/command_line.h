// qrx09's command line: what a run is asked to do, parsed apart from the window so it can be
// tested alone.
#pragma once
#include <cstdio>
#include <string>

struct command_line {
    enum action_type { read_issue, show_help, show_version, usage_error } action = read_issue;
    std::string folder; // read_issue: the folder to read the issue in; empty for the current one
    std::string error;  // usage_error: what is wrong, one line without the program's name
    bool speak = false; // read_issue: reading aloud from the start
};

// Options: --help (-h), --version (-V), --speak, "--" ends the options; at most one folder.
command_line parse_command_line(int argc, const char* const* argv);

// The one-line synopsis, and the whole help text of --help (which begins with it).
void print_usage(std::FILE* out);
std::string help_text();
// "qrx09 VERSION".
void print_version(std::FILE* out);
