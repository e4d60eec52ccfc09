#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Display.h"
#include "platform/DisplayLoss.h"

namespace {
MessageBoxRecorder recorder;

// Without a display (the dummy and offscreen drivers) SDL would first try external dialog programs,
// in vain, for every box.
bool DriverCanShowBoxes() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}
} // namespace

void SetMessageBoxRecorder(MessageBoxRecorder r) {
    recorder = std::move(r);
}

void ShowMessageBox(const std::string& title, const std::string& text) {
    if (recorder) {
        recorder(title, text);
        return;
    }
    auto* window = static_cast<SDL_Window*>(Display::WindowHandle());
    // A display that went away shows nothing more: what the ending has to say goes to the log.
    if (window && !Display::IsHeadless() && !DisplayLost() && DriverCanShowBoxes() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

void ShowMessageBoxWithoutWindow(const std::string& title, const std::string& text) {
    if (recorder) {
        recorder(title, text);
        return;
    }
    // The driver asked for, when one is, stands for the display SDL would use.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool noDisplayAskedFor =
        driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    const bool displayNamed = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!noDisplayAskedFor && displayNamed &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}
