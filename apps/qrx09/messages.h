// The program's own messages in the user's language: gettext's catalogues, found beside the
// program (its build tree's, or the installed ones), and filling in a translated message.
#pragma once
#include <initializer_list>
#include <string>

// Takes the messages' language from the locale and binds the program's catalogues.
void use_the_users_language(const std::string& program_path);

// `message` with each %s replaced by the next of `values`, in order.
std::string fill(const char* message, std::initializer_list<std::string> values);
