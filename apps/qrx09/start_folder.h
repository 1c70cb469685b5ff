// Where a run reads the issue: the folder given or the current one, and for a run started from
// the desktop without either, the folder read last, a file chosen by the user or the user's
// copy of the installed sample. Free of SDL, so the tests can call it.
#pragma once
#include <string>

// What a run knows about itself when it starts.
struct start_facts {
    bool folder_given = false; // DIR or FILE on the command line
    bool content_here = false; // the folder the run is in holds a content file
    bool terminal = false;     // started from a terminal (or a script with one)
    bool remembered = false;   // the folder read last still holds a content file
};

enum class start_way {
    read_here,       // the folder the run is in, as from a terminal: its missing-file lines
    read_remembered, // the folder read last
    ask,             // a choice for the user: a file, the sample, or quitting
};
start_way choose_start(const start_facts& facts);

// Whether standard input, output or error reaches a terminal: a desktop starts programs with
// none of them on one.
bool started_from_terminal();

// The folder to read the issue in for an argument: a file's folder, or the argument itself.
std::string folder_of_argument(const std::string& argument);
// Whether `path` is a folder (a link to one counts).
bool is_folder(const std::string& path);
// Whether `folder` holds the content file (any letter case), and whether a path names one.
bool holds_content_file(const std::string& folder);
bool names_content_file(const std::string& path);

// The folder read last, kept in $XDG_CONFIG_HOME/qrx09/last-folder (~/.config by default):
// "" when none is kept. Remembering one never fails loudly: a run goes on without it.
std::string remembered_folder();
void remember_folder(const std::string& folder);

// The user's copy of the installed sample, $XDG_DATA_HOME/qrx09/sample (~/.local/share by
// default), copied from the installed folder when it holds no content file yet; saves go
// there, never into the installed folder. "" and the reason in `error` when that fails.
std::string user_sample_folder(const std::string& installed, std::string* error);
