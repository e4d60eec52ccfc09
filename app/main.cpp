#include <SDL.h>

#include <cstdlib>

#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Input.h"

int main(int, char**) {
    bool windowed = GameFileExists("..\\PlayThisGameInWindowedMode.txt");
    if (!Display::Create(windowed, false)) {
        SDL_Log("Vantaro: cannot open a window: %s", SDL_GetError());
        return 1;
    }
    if (!Display::SetBestMode()) {
        Display::Destroy();
        std::exit(0);
    }
    SDL_ShowCursor(SDL_DISABLE);
    while (PumpMessages()) {
        if (AppActive || Display::IsWindowed()) Display::Present();
    }
    Display::Destroy();
    SDL_Quit();
    return 0;
}
