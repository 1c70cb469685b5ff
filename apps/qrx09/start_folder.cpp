/*
 * Decides in which folder a run reads the issue, and keeps two files for the user: a one-line
 * record of the folder read last and a copy of the installed sample. choose_start only weighs
 * facts its caller has gathered, while the other functions ask the file system themselves. Both
 * files are written through write_whole, so a later run finds either a complete file or the one
 * from before. A record that cannot be read or has the wrong form counts as no record.
 */
#include "start_folder.h"

#include "content/content_file.h"
#include "platform/file_lookup.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "platform/terminal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libintl.h>

namespace {

// $VARIABLE when it holds an absolute path, else $HOME/fallback.
std::string xdg_folder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    return home_folder() + "/" + fallback;
}

// Makes each folder from the root down: "/a/b" gives "/", "/a", then "/a/b" after the loop. This
// works only because make_folder accepts a folder that is already there.
bool make_folders(const std::string& path) {
    for (size_t slash = 1; slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (!make_folder(part)) return false;
    }
    return make_folder(path);
}

// Writes `bytes` to `path` whole or not at all: under a hidden name first, then renamed.
bool write_whole(const std::string& path, const std::string& bytes) {
    // The name lies beside the target, so the rename stays within one folder and need not cross
    // file systems.
    std::string part = path + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first in the condition so that the file is closed even after a short write. It
    // also flushes the buffer, so a full disk may show only here.
    ok = std::fclose(f) == 0 && ok;
    if (ok && rename_replacing(part, path)) return true;
    std::remove(part.c_str());
    return false;
}

// Appends the whole of the file at `path` to `bytes`: false when it cannot be opened or read.
bool read_whole(const std::string& path, std::string* bytes) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    char block[65536];
    for (size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) bytes->append(block, n);
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart,
    // and it must be asked before the stream is closed.
    bool read_all = !std::ferror(in);
    std::fclose(in);
    return read_all;
}

bool copy_file(const std::string& from, const std::string& to) {
    std::string bytes;
    return read_whole(from, &bytes) && write_whole(to, bytes);
}

std::string last_folder_file() {
    return xdg_folder("XDG_CONFIG_HOME", ".config") + "/qrx09/last-folder";
}

} // namespace

bool is_folder(const std::string& path) {
    return !path.empty() && kind_of(path) == path_kind::folder;
}

start_way choose_start(const start_facts& facts) {
    // The order is the rule: a run from a terminal reads where it is, even when a folder is
    // remembered.
    if (facts.folder_given || facts.content_here || facts.terminal) return start_way::read_here;
    return facts.remembered ? start_way::read_remembered : start_way::ask;
}

bool started_from_terminal() {
    // One stream is enough: a run with its output sent to a file still has its input or error on
    // the terminal.
    return is_terminal(standard_stream::input) || is_terminal(standard_stream::output) ||
           is_terminal(standard_stream::error);
}

std::string folder_of_argument(const std::string& argument) {
    path_kind kind = kind_of(argument);
    // A path that does not exist is kept whole, not cut to its parent. For a file, "/a/b" gives
    // "/a", "b" gives "." and "/b" gives "/".
    if (kind == path_kind::none || kind == path_kind::folder) return argument;
    size_t slash = argument.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : argument.substr(0, slash);
}

bool names_content_file(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return same_name_any_case(name, content_file_name);
}

bool holds_content_file(const std::string& folder) {
    folder_listing* listing = open_folder_listing(folder);
    if (!listing) return false;
    bool found = false;
    while (const char* entry = next_folder_entry(listing)) {
        // The kind is checked too, since a folder could bear the same name.
        if (names_content_file(entry) && kind_of(folder + "/" + entry) == path_kind::regular) {
            found = true;
            // Leaves the loop rather than the function, so that the listing is closed below.
            break;
        }
    }
    close_folder_listing(listing);
    return found;
}

std::string remembered_folder() {
    std::string folder;
    if (!read_whole(last_folder_file(), &folder)) return "";
    // Takes off the one line end that remember_folder writes; a second one makes the record
    // invalid below.
    if (!folder.empty() && folder.back() == '\n') folder.pop_back();
    // One absolute path on one line, or nothing.
    if (folder.empty() || folder[0] != '/' || folder.find('\n') != std::string::npos ||
        folder.find('\0') != std::string::npos)
        return "";
    return folder;
}

void remember_folder(const std::string& folder) {
    // Refuses what remembered_folder would reject on reading, so a good record is not replaced by
    // a useless one.
    if (folder.empty() || folder[0] != '/' || folder.find('\n') != std::string::npos) return;
    if (folder == remembered_folder()) return;
    std::string file = last_folder_file();
    if (make_folders(file.substr(0, file.rfind('/')))) write_whole(file, folder + "\n");
}

std::string user_sample_folder(const std::string& installed, std::string* error) {
    std::string folder = xdg_folder("XDG_DATA_HOME", ".local/share") + "/qrx09/sample";
    // Looked at first, so that a copy the user has changed is never overwritten and works even
    // without the installed sample.
    if (holds_content_file(folder)) return folder;
    if (installed.empty() || !is_folder(installed)) {
        *error = gettext("no sample issue is installed");
        return "";
    }
    if (!make_folders(folder) ||
        !copy_file(installed + "/" + content_file_name, folder + "/" + content_file_name)) {
        *error = fill_in(gettext("cannot copy the sample issue to %s: %s"),
                         {folder, std::strerror(errno)});
        return "";
    }
    return folder;
}
