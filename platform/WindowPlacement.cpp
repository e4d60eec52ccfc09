#include "platform/WindowPlacement.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
int IgnoreXError(::Display*, XErrorEvent*) {
    return 0;
}
} // namespace

bool WindowManagerRuns(unsigned long root, const std::function<unsigned long(unsigned long)>& checkWindowOf) {
    const unsigned long check = checkWindowOf(root);
    return check != 0 && checkWindowOf(check) == check;
}

bool WindowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    ::Display* display = info.info.x11.display;
    // Never made by us: a server where it does not exist has never had a window manager.
    const Atom property = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (property == None) return false;
    // A stale check window is gone: reading it fails with an error that must not end the game.
    XSync(display, False);
    auto previous = XSetErrorHandler(IgnoreXError);
    const bool runs = WindowManagerRuns(DefaultRootWindow(display), [&](unsigned long of) -> unsigned long {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        unsigned long named = 0;
        if (XGetWindowProperty(display, of, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &left,
                               &data) == Success &&
            data && type == XA_WINDOW && format == 32 && count == 1)
            named = *reinterpret_cast<unsigned long*>(data);
        if (data) XFree(data);
        return named;
    });
    XSync(display, False);
    XSetErrorHandler(previous);
    return runs;
}
