// A window can be taken away without being asked to close (a tool that destroys it, a window
// manager that crashes). On X11 every later request about it then fails with BadWindow, and
// Xlib's default handler ends the program on the spot. Errors that name a window of ours are
// taken as its loss instead, and the loss of the open window as a request to close it.
#include "platform/sdl/window.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

namespace sdl_backend {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

XErrorHandler handler_before = nullptr;
// Every window this run opened: requests about one already closed may still be answered late.
std::vector<Window> own_windows;
Window open_one = 0;

// A window that is gone: X says so (BadWindow, BadDrawable), or an extension does in its own
// words (GLX: GLXBadDrawable).
bool says_gone(const XErrorEvent& error) {
    return error.error_code == BadWindow || error.error_code == BadDrawable ||
           error.error_code >= FirstExtensionError;
}

int on_x_error(Display* display, XErrorEvent* error) {
    bool about_own = says_gone(*error) && std::find(own_windows.begin(), own_windows.end(),
                                                    error->resourceid) != own_windows.end();
    if (!about_own) return handler_before ? handler_before(display, error) : 0;
    if (error->resourceid == open_one) state().closing = true;
    return 0;
}

} // namespace

void catch_window_loss() {
    // SDL's video puts its own handler in front of the one it finds and puts that back as it
    // quits, before its last requests are answered: ours has to be there first.
    XErrorHandler before = XSetErrorHandler(on_x_error);
    if (before != on_x_error) handler_before = before;
}

void watch_for_window_loss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    open_one = info.info.x11.window;
    if (std::find(own_windows.begin(), own_windows.end(), open_one) == own_windows.end())
        own_windows.push_back(open_one);
}

void window_gone() {
    open_one = 0;
}

#else

void catch_window_loss() {}
void watch_for_window_loss(SDL_Window*) {}
void window_gone() {}

#endif

} // namespace sdl_backend
