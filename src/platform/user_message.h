// A message for the user of a program that may have no console: the text goes to the stream as
// it is; where the system gives the program no console (a Windows GUI program), it is also shown
// in a message box under `title`.
#pragma once
#include <cstdio>
#include <string>

void tell_user(std::FILE* stream, const std::string& title, const std::string& text);

// The lines of a message without the program's name in front, for a message box, whose title
// names the program.
std::string without_program_name(const std::string& lines);
