// A GUI program has no console: what it says on its streams goes nowhere a user sees, so it is
// shown in a message box as well.
#include "platform/user_message.h"

#include "platform/windows/wide.h"

#include <windows.h>

void tell_user(std::FILE* stream, const std::string& title, const std::string& text) {
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
    if (GetConsoleWindow() != nullptr) return;
    UINT icon = stream == stderr ? MB_ICONERROR : MB_ICONINFORMATION;
    MessageBoxW(nullptr, windows_host::wide(without_program_name(text)).c_str(),
                windows_host::wide(title).c_str(), MB_OK | MB_SETFOREGROUND | icon);
}
