// The user's pictures folder on Windows: the Pictures Known Folder, wherever the user moved it.
#include "platform/files.h"
#include "platform/windows/wide.h"

#include <shlobj.h>
#include <windows.h>

std::string pictures_folder_of_user() {
    PWSTR path = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &path)))
        folder = windows_host::narrow_path(path);
    CoTaskMemFree(path);
    return folder;
}
