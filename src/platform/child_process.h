// Other programs, started and waited for. platform/posix/ holds the POSIX form.
#pragma once
#include <string>
#include <utility>
#include <vector>

// The program's path when `name` is an executable file in a folder of the PATH, else "".
std::string program_on_path(const std::string& name);

// Runs the program args[0] (a path) with the arguments after it, with the environment's
// variables of `defaults` set to their value where they are not set yet, and reads its standard
// output whole into `output`; its standard error is the program's own unless `quiet`. Returns
// its exit status, or -1 when it could not run or did not end by itself. While an
// ending_at_once lives, a close request ends it with the process.
int run_for_output(const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& defaults,
                   std::string* output, bool quiet = false);
