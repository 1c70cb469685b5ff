// The program's own messages in the user's language: gettext's catalogues, found beside the
// program (its build tree's, or the installed ones).
#pragma once
#include <string>

// Takes the messages' language from the locale and binds the program's catalogues.
void use_the_users_language(const std::string& program_path);
