// Files and folders as the system gives them: the calls that differ between systems, each in
// one place (platform/posix/ holds their POSIX form). Paths are UTF-8 strings, relative to the
// current folder unless they start at a root; a system whose own paths are something else turns
// them into its own here. Failures leave errno set.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// What a path names, a link followed (a link that leads nowhere names nothing).
enum class path_kind { none, regular, folder, socket, other };
path_kind kind_of(const std::string& path);
// The size in bytes of the regular file at `path`, a link followed: false when it is none.
bool regular_file_size(const std::string& path, int64_t* size);
// When the file at `path` was last changed, in seconds since 1970: false when it cannot say.
bool modified_time(const std::string& path, int64_t* seconds);

// The entries of a folder, one at a time in the folder's own order, "." and ".." among them.
struct folder_listing;
// Null when the folder cannot be read.
folder_listing* open_folder_listing(const std::string& folder);
// The next entry's name, or null at the end; valid until the next call.
const char* next_folder_entry(folder_listing* listing);
void close_folder_listing(folder_listing* listing);

// Opens a regular file (a link is followed) for reading, or with '+' in the mode ("r+b") for
// reading and writing. The open never waits: a FIFO or a device is turned down like a folder
// (errno EINVAL, EISDIR for a folder), so anything but a regular file cannot be opened.
std::FILE* open_regular_file(const std::string& path, const char* mode);
// Creates a file that is not there yet (an entry of that name, even a link, makes it fail with
// EEXIST) and opens it for writing, binary. The umask decides its mode, as for any created file.
std::FILE* create_new_file(const std::string& path);
// Writes what the stream holds out to the disk (after fflush): false when the disk says it could
// not. A file system that cannot sync says so and is trusted.
bool sync_to_disk(std::FILE* stream);
// Gives the file `from` the name `to` only when no entry has that name: 0 when it has it (and
// `from` is gone), EEXIST when the name is taken, another errno when it cannot be named.
int name_if_free(const std::string& from, const std::string& to);
// Gives the file `from` the name `to` in one step, replacing a file of that name: false (errno
// set) when it cannot.
bool rename_replacing(const std::string& from, const std::string& to);
// Makes `at` name the file `target` (an absolute path) for reading: a symbolic link where any
// user may make one, else a hard link or, on another disk, a copy. 0, or the errno.
int name_for_file(const std::string& target, const std::string& at);
// Makes a folder; one that is already there counts as made.
bool make_folder(const std::string& path);

// The current folder as an absolute path, "" when it cannot be said.
std::string current_folder();
// Makes `path` the current folder.
bool change_folder(const std::string& path);
// The absolute path of `path` with every link and "." and ".." resolved, "" when there is none.
std::string resolved_path(const std::string& path);
// The path of the running program's own file, "" when it cannot be said.
std::string own_program_file();
// The user's home folder, "" when the system names none.
std::string home_folder();
// The home folder the system's user database names for the user (beside home_folder, which
// the environment may set otherwise), "" when it names none.
std::string home_folder_of_user();
// The folder the desktop keeps the user's pictures in, "" when it names none.
std::string pictures_folder_of_user();
// A number for this process that no other running process has (for temporary names).
unsigned long process_number();
