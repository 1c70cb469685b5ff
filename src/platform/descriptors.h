// Files by descriptor, for writers that keep a file open and write it in pieces, and the lock
// that keeps two writers out of one folder. platform/posix/ holds the POSIX form. Paths are
// UTF-8; failures leave errno set.
#pragma once
#include <cstddef>
#include <string>

// Creates a file that is not there yet and opens it for writing: never through a file or link
// that is already there (EEXIST). The umask decides its mode. -1 when it cannot.
int create_descriptor(const std::string& path);
// Opens a file for reading; a link in the last place of the path is not followed. -1 when it
// cannot.
int open_descriptor_for_reading(const std::string& path);
// Up to `size` bytes: how many, 0 at the end, -1 on an error.
std::ptrdiff_t read_descriptor(int fd, void* buffer, std::size_t size);
// Writes all of the bytes, again after an interruption: false when they could not all be
// written (a disk that takes no more says ENOSPC).
bool write_descriptor(int fd, const void* bytes, std::size_t size);
// One write of the system's, of as many of the bytes as it takes at once: how many, -1 on an
// error. write_descriptor is made of these.
std::ptrdiff_t write_descriptor_part(int fd, const void* bytes, std::size_t size);
// False when the last of what was written could not be written.
bool close_descriptor(int fd);

// Holds the folder for this process alone until the handle is closed (close_descriptor): the
// handle, or -1 with `busy` set when another process holds it, without it (errno set) when the
// folder cannot be opened.
int lock_folder(const std::string& path, bool* busy);
