// What saving a text writes: the last byte left out, CR as CR LF, LF dropped.
#pragma once
#include <string>

inline std::string saved_form(const std::string& text) {
    std::string out;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\n') continue;
        out += text[i];
        if (text[i] == '\r') out += '\n';
    }
    return out;
}
