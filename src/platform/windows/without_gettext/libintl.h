// The Windows build has no message catalogues yet: every message is the program's own English
// one. These stand in for the few calls of the message library that the programs make.
#pragma once
#include <clocale>

#ifndef LC_MESSAGES
#define LC_MESSAGES LC_ALL
#endif

inline char* gettext(const char* message) {
    return const_cast<char*>(message);
}
inline char* ngettext(const char* one, const char* many, unsigned long n) {
    return const_cast<char*>(n == 1 ? one : many);
}
inline char* textdomain(const char* domain) {
    return const_cast<char*>(domain);
}
inline char* bindtextdomain(const char*, const char* folder) {
    return const_cast<char*>(folder);
}
inline char* bind_textdomain_codeset(const char*, const char* codeset) {
    return const_cast<char*>(codeset);
}
