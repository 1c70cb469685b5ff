/*
 * Takes a leading "qrx09: " off each line, once per line, and ends the last line with a line feed
 * even if it had none.
 */
#include "platform/user_message.h"

std::string without_program_name(const std::string& lines) {
    std::string text;
    for (size_t start = 0; start < lines.size();) {
        size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        std::string line = lines.substr(start, end - start);
        if (line.rfind("qrx09: ", 0) == 0) line.erase(0, 7);
        text += line + "\n";
        start = end + 1;
    }
    return text;
}
