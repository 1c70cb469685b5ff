#include "platform/new_file.h"

#include "platform/files.h"

#include <cerrno>

namespace {

std::string folder_of(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

} // namespace

bool new_file_create(new_file* file, const std::string& name) {
    // A name of the process's own that no other file of the folder has: hidden, so that neither
    // a directory search nor the person looking at the folder takes it for a file of its own.
    static unsigned serial = 0;
    const std::string folder = folder_of(name);
    for (int tries = 0; tries < 1000; ++tries) {
        std::string temporary = folder + ".qrx09-" + std::to_string(process_number()) + "-" +
                                std::to_string(serial++) + ".tmp";
        file->stream = create_new_file(temporary);
        if (!file->stream) {
            if (errno == EEXIST) continue;
            return false;
        }
        file->temporary = temporary;
        return true;
    }
    errno = EEXIST;
    return false;
}

bool new_file_finish(new_file* file) {
    std::FILE* stream = file->stream;
    file->stream = nullptr;
    // On the disk before it has a name, so that not even a crash of the system leaves a name
    // with less behind it.
    bool ok = std::fflush(stream) == 0 && sync_to_disk(stream);
    int error = errno;
    if (std::fclose(stream) != 0 && ok) {
        ok = false;
        error = errno;
    }
    errno = error;
    return ok;
}

int new_file_place(new_file* file, const std::string& name) {
    int placed = name_if_free(file->temporary, name);
    if (placed == 0) file->temporary.clear();
    return placed;
}

void new_file_discard(new_file* file) {
    if (file->stream) std::fclose(file->stream);
    file->stream = nullptr;
    if (!file->temporary.empty()) std::remove(file->temporary.c_str());
    file->temporary.clear();
}
