/*
 * Examines the content file in the current folder and words what is to be said about it.
 * look_for_content_file fills a status that the message functions turn into text; nothing here
 * prints, which leaves the stream or box to the caller. The status holds a name relative to the
 * current folder, so it has to be taken again after a change of folder.
 */
#include "content_notes.h"

#include "content/content_file.h"
#include "platform/file_lookup.h"
#include "platform/files.h"
#include "platform/notices.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <libintl.h>

namespace {

bool regular_file(const std::string& path, int64_t* size) {
    int64_t ignored = 0;
    return regular_file_size(path, size ? size : &ignored);
}

} // namespace

namespace {
// Tries a real open, since a file's size can be known without the right to read it. errno is taken
// straight after the failed fopen, before another call can change it.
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

// For /usr/bin/qrx09 the search starts at "/usr/bin/" plus QRX09_SAMPLE_FROM_BIN. A program path
// without a slash gives no folder to start from, hence "".
std::string installed_sample_folder(const std::string& program_path) {
    size_t slash = program_path.rfind('/');
    if (slash == std::string::npos) return "";
    std::string folder = program_path.substr(0, slash + 1) + QRX09_SAMPLE_FROM_BIN;
    std::string sample = resolved_path(folder);
    if (sample.empty()) return "";
    return regular_file(sample + "/" + content_file_name, nullptr) ? sample : "";
}

// The "qrx09: " at the head of each line stays outside the translated strings, so a translation
// cannot lose it.
std::string missing_content_message(const std::string& folder,
                                    const std::string& installed_sample) {
    std::string text =
        "qrx09: " +
        fill_in(gettext("the issue's content file %s (in any letter case) is not in %s"),
                {content_file_name, folder}) +
        "\n" + "qrx09: " +
        gettext("to read a sample issue, write one with `qrx09-tool sample DIR` and run "
                "`qrx09 DIR`") +
        "\n";
    if (!installed_sample.empty())
        text += "qrx09: " +
                fill_in(gettext("or read the installed sample with `qrx09 %s` (to save texts, "
                                "copy that folder to one of yours first)"),
                        {installed_sample}) +
                "\n";
    return text;
}

// Meant for a status whose open_error is not 0, as the reason is worded from that number.
std::string unreadable_message(const content_file_status& file) {
    return "qrx09: " +
           fill_in(gettext("%s is there but cannot be read: %s"),
                   {file.name, std::strerror(file.open_error)}) +
           "\n";
}

std::string wrong_size_message(const content_file_status& file) {
    return "qrx09: " +
           fill_in(gettext("%s has %s bytes, not the issue's %s; `qrx09-tool check %s` says what "
                           "is wrong with it"),
                   {file.name, std::to_string(file.size), std::to_string(content_file_size),
                    file.name}) +
           "\n";
}
