// The entry of a console program on Windows: its arguments as the system has them, UTF-16,
// given to the program's own main (built as qrx_program_main) in UTF-8, so that a folder named
// outside the ANSI code page reaches it whole.
#include "platform/windows/wide.h"

#include <string>
#include <vector>

int qrx_program_main(int argc, char** argv);

int wmain(int argc, wchar_t** wargv) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.push_back(windows_host::narrow(wargv[i]));
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return qrx_program_main(argc, argv.data());
}
