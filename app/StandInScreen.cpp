/*
 * Builds a placeholder screen, returning null rather than throwing if it cannot be allocated. The
 * screen adopts its screen id as gameId and loads completely on its first LoadGraphics call.
 */
#include "app/StandInScreen.h"

#include <new>

CasinoGameClass* StandInScreen::New(BDKClient* client, int unused, int screenId, const char* title) {
    return new (std::nothrow) StandInScreen(client, unused, screenId, title);
}

StandInScreen::StandInScreen(BDKClient* client, int unused, int screenId, const char* title)
    : CasinoGameClass(client, unused), title(title) {
    gameId = screenId;
}

void StandInScreen::LoadGraphics() {
    if (loadProgress == 0) CasinoGameClass::LoadGraphics();
    loadProgress = 100;
}
