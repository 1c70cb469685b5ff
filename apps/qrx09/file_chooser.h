// Choosing a content file in the desktop's own file chooser: the XDG desktop portal's where the
// session has one, else zenity (GTK) or kdialog, whichever is on PATH.
#pragma once
#include <string>

struct chooser_answer {
    enum { chosen, cancelled, no_chooser } kind = cancelled;
    std::string path; // chosen: the file
};

// Shows the chooser, starting in `start_folder`, and waits for the user.
chooser_answer choose_content_file(const std::string& title, const std::string& start_folder);
