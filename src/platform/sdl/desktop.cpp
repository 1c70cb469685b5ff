#include "platform/sdl/desktop.h"

#include "platform/sdl/window.h"

#include <unistd.h>

namespace sdl_backend {

void set_window_icon(std::vector<uint32_t> argb, int size) {
    auto& s = state();
    s.icon = std::move(argb);
    s.icon_size = s.icon.size() == static_cast<size_t>(size) * size ? size : 0;
}

bool stderr_is_terminal() {
    return isatty(STDERR_FILENO) != 0;
}

void show_message_without_terminal(const std::string& title, const std::string& text) {
    if (stderr_is_terminal()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), state().window);
}

} // namespace sdl_backend
