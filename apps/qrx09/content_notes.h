// What qrx09 says on stderr beside the reader about the content file: that it is not
// there (and where the sample is), or that its size is not the issue's.
#pragma once
#include <cstdint>
#include <string>

struct content_file_status {
    bool found = false;
    std::string name; // as it is spelled in the folder
    int64_t size = 0;
    int open_error = 0; // found, but opening it fails with this errno (0: it opens)
};

// Looks for qrx#09.exe in the current folder as the reader does: the name as given first,
// then any letter case.
content_file_status look_for_content_file();

// The installed sample issue's folder, found beside the program at `program_path`
// (bin/../share/qrx09/sample), or "" when there is none.
std::string installed_sample_folder(const std::string& program_path);

// The lines for a missing content file: the folder searched, how to get the sample issue, and
// the installed sample when there is one (`installed_sample` not empty).
std::string missing_content_message(const std::string& folder, const std::string& installed_sample);
// One line for a content file that is there but cannot be opened.
std::string unreadable_message(const content_file_status& file);
// One line for a content file of the wrong size, pointing to qrx09-tool check.
std::string wrong_size_message(const content_file_status& file);
