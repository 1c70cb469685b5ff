#include "content_notes.h"

#include "content/content_file.h"
#include "messages.h"
#include "platform/file_lookup.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool regular_file(const std::string& path, int64_t* size) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (size) *size = st.st_size;
    return true;
}

} // namespace

namespace {
void note_open_error(content_file_status* status) {
    if (std::FILE* f = std::fopen(status->name.c_str(), "rb"))
        std::fclose(f);
    else
        status->open_error = errno;
}
} // namespace

content_file_status look_for_content_file() {
    content_file_status status;
    std::string name = find_any_case(content_file_name);
    if (name.empty() || !regular_file(name, &status.size)) return status;
    status.found = true;
    status.name = name;
    note_open_error(&status);
    return status;
}

std::string installed_sample_folder(const std::string& program_path) {
    size_t slash = program_path.rfind('/');
    if (slash == std::string::npos) return "";
    std::string folder = program_path.substr(0, slash + 1) + QRX09_SAMPLE_FROM_BIN;
    char resolved[PATH_MAX];
    if (!realpath(folder.c_str(), resolved)) return "";
    std::string sample = resolved;
    return regular_file(sample + "/" + content_file_name, nullptr) ? sample : "";
}

std::string own_program_path() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    return std::string(path, static_cast<size_t>(n));
}

std::string missing_content_message(const std::string& folder,
                                    const std::string& installed_sample) {
    std::string text =
        "qrx09: " +
        fill(gettext("the issue's content file %s (in any letter case) is not in %s"),
             {content_file_name, folder}) +
        "\n" + "qrx09: " +
        gettext("to read a sample issue, write one with `qrx09-tool sample DIR` and run "
                "`qrx09 DIR`") +
        "\n";
    if (!installed_sample.empty())
        text += "qrx09: " +
                fill(gettext("or read the installed sample with `qrx09 %s` (to save texts, "
                             "copy that folder to one of yours first)"),
                     {installed_sample}) +
                "\n";
    return text;
}

std::string unreadable_message(const content_file_status& file) {
    return "qrx09: " +
           fill(gettext("%s is there but cannot be read: %s"),
                {file.name, std::strerror(file.open_error)}) +
           "\n";
}

std::string wrong_size_message(const content_file_status& file) {
    return "qrx09: " +
           fill(gettext("%s has %s bytes, not the issue's %s; `qrx09-tool check %s` says what "
                        "is wrong with it"),
                {file.name, std::to_string(file.size), std::to_string(content_file_size),
                 file.name}) +
           "\n";
}
