#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>

#include "platform/Display.h"

namespace {
MessageBoxRecorder recorder;
}

void SetMessageBoxRecorder(MessageBoxRecorder r) {
    recorder = std::move(r);
}

void ShowMessageBox(const std::string& title, const std::string& text) {
    if (recorder) {
        recorder(title, text);
        return;
    }
    auto* window = static_cast<SDL_Window*>(Display::WindowHandle());
    if (window && !Display::IsHeadless() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}
