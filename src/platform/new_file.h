// Files that appear whole or not at all, and never in place of another: written under a hidden
// temporary name in the folder where they belong, then given their own name only if it is free.
// A write that fails, or a process that is killed, leaves at most the hidden temporary file.
#pragma once
#include <cstdio>
#include <string>

struct new_file {
    std::FILE* stream = nullptr; // open for writing (binary) until new_file_finish
    std::string temporary;       // the name it is written under, "" once it is gone
};

// Creates a temporary file for writing in the folder of `name`. False, with errno set, when it
// cannot be created.
bool new_file_create(new_file* file, const std::string& name);
// Writes out and closes the stream, the bytes on the disk. False, with errno set, when any of
// them could not be written; the file is then to be discarded.
bool new_file_finish(new_file* file);
// Gives the finished file the name `name` when no entry of the folder has it (a file, a folder, a
// link, even one that leads nowhere): 0 when it has it, EEXIST when the name is taken (the file
// stays for another name), another errno when it cannot be named.
int new_file_place(new_file* file, const std::string& name);
// Closes and removes what is left of the file; harmless once it is placed.
void new_file_discard(new_file* file);
