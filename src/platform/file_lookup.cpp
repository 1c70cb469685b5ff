#include "platform/file_lookup.h"

#include <dirent.h>
#include <strings.h>

std::FILE* open_any_case(const char* name, const char* mode) {
    if (std::FILE* f = std::fopen(name, mode)) return f;
    DIR* dir = opendir(".");
    if (!dir) return nullptr;
    std::FILE* found = nullptr;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name) == 0) {
            found = std::fopen(entry->d_name, mode);
            if (found) break;
        }
    }
    closedir(dir);
    return found;
}
