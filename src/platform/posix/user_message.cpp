#include "platform/user_message.h"

// A POSIX program always has its streams: the terminal or what it is redirected to.
void tell_user(std::FILE* stream, const std::string&, const std::string& text) {
    std::fputs(text.c_str(), stream);
}
