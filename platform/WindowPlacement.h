#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>

// Where the game's window goes and how SDL is asked for it.
struct WindowPlacement {
    int x = 0, y = 0, width = 0, height = 0;
    uint32_t flags = 0;
};

// Windowed: an 800 x 600 window in the middle of the desktop. Full screen: SDL's desktop full screen,
// which asks the window manager for it; where no window manager runs, a borderless window over the
// whole desktop, which is what that full screen comes to there.
WindowPlacement PlaceWindow(bool windowed, bool windowManagerRuns, const SDL_Rect& desktop);

// Whether a window manager runs by the desktop conventions: the root window names a check window
// and that window names itself. `checkWindowOf` reads a window's check property (0 when it has none
// or the window is gone: a manager that died leaves the root's property behind).
bool WindowManagerRuns(unsigned long root, const std::function<unsigned long(unsigned long)>& checkWindowOf);

// The same asked of the window's own display; true where it cannot be asked (not X11), so that
// SDL's full screen is used there as it is.
bool WindowManagerRuns(SDL_Window* window);
