/*
 * The text goes in as an argument to a fixed format, so a percent sign in it prints as written.
 */
#include "platform/Log.h"

#include <SDL.h>

void LogLine(const char* text) {
    SDL_Log("%s", text);
}
