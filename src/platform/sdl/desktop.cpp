/*
 * Serves the window program's dealings with the desktop: its icon, message boxes and dropped
 * files. The icon and the closing flag go into the state shared with the window code, while the
 * drop callback and the accepted path stay here. An accepted drop stores its path and asks for
 * closing; the program then collects the path with take_dropped_file.
 */
#include "platform/sdl/desktop.h"

#include "platform/sdl/window.h"
#include "platform/terminal.h"

#include <cstring>
#include <libintl.h>
#include <utility>

namespace sdl_backend {

namespace {

std::string dropped_file;
bool (*dropped_file_wanted)(const std::string&) = nullptr;

} // namespace

void set_window_icon(std::vector<uint32_t> argb, int size) {
    auto& s = state();
    s.icon = std::move(argb);
    // A 32 x 32 icon needs 1024 values; with any other count the size becomes 0.
    s.icon_size = s.icon.size() == static_cast<size_t>(size) * size ? size : 0;
}

bool stderr_is_terminal() {
    return is_terminal(standard_stream::error);
}

void show_message_without_terminal(const std::string& title, const std::string& text) {
    if (stderr_is_terminal()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), state().window);
}

int ask_in_message_box(const std::string& title, const std::string& text,
                       const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i) {
        uint32_t flags = 0;
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        // SDL gets a pointer into the caller's string, so `buttons` must stay unchanged until the
        // box returns. A sole button carries both the Enter and the Esc flag.
        data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
    }
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                           state().window,
                           title.c_str(),
                           text.c_str(),
                           static_cast<int>(data.size()),
                           data.data(),
                           nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return -1;
    // A box closed without a button leaves -1 here, which becomes the last index: 2 of three
    // buttons.
    return pressed >= 0 && pressed < static_cast<int>(buttons.size())
               ? pressed
               : static_cast<int>(buttons.size()) - 1;
}

void accept_dropped_files(bool (*wanted)(const std::string& path)) {
    dropped_file_wanted = wanted;
}

void file_dropped(const char* path) {
    if (!path || !dropped_file_wanted) return;
    if (!dropped_file_wanted(path)) {
        const char* slash = std::strrchr(path, '/');
        std::string note = gettext("%s is no content file of the issue");
        // The name is put in by hand, so a translation that lacks %s is shown as it stands.
        if (size_t at = note.find("%s"); at != std::string::npos)
            note.replace(at, 2, slash ? slash + 1 : path);
        show_note(note);
        return;
    }
    // A later accepted drop replaces a path not yet taken.
    dropped_file = path;
    state().closing = true;
}

std::string take_dropped_file() {
    // Taking empties the stored path, so the same drop is not handed out twice.
    return std::exchange(dropped_file, std::string());
}

} // namespace sdl_backend
