// The desktop's own file chooser through the XDG desktop portal (org.freedesktop.portal
// .FileChooser on the session bus), as sandboxed and modern desktops offer it.
#pragma once
#include "file_chooser.h"

#include <string>

// no_chooser when there is no session bus or no portal on it to answer.
chooser_answer choose_through_portal(const std::string& title);

// The local path of a file:// URI, percent escapes decoded; "" for any other URI.
std::string path_of_file_uri(const std::string& uri);
