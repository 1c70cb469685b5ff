// The user's pictures folder on a free desktop: what xdg-user-dir says for PICTURES.
#include "platform/child_process.h"
#include "platform/files.h"

// The command is fixed; nothing from outside goes into it.
std::string pictures_folder_of_user() {
    std::string folder;
    if (std::string program = program_on_path("xdg-user-dir"); !program.empty()) {
        run_for_output({program, "PICTURES"}, {}, &folder, true);
        // Its first line only.
        if (size_t end = folder.find('\n'); end != std::string::npos) folder.resize(end + 1);
        while (!folder.empty() && (folder.back() == '\n' || folder.back() == '/'))
            folder.pop_back();
    }
    return folder;
}
