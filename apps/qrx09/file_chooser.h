// Choosing a content file in the desktop's own file chooser: the XDG desktop portal's where the
// session has one, else zenity (GTK) or kdialog, whichever is on PATH.
#pragma once
#include <string>

struct chooser_answer {
    enum { chosen, cancelled, no_chooser } kind = cancelled;
    std::string path; // chosen: the file
};

// The content file's name in any letter case, as a chooser's filter pattern (a glob).
inline constexpr const char* content_file_glob = "[qQ][rR][xX]#09.[eE][xX][eE]";

// Shows the chooser, starting in `start_folder`, and waits for the user.
chooser_answer choose_content_file(const std::string& title, const std::string& start_folder);
