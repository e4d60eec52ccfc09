/*
 * Switches screens and keeps a replaced screen alive while its own code may still be running.
 * Handlers and frame steps that call into the screen hold a ScreenCallScope. A SwitchScreen call
 * made meanwhile moves the old screen into retiredScreens, and the outermost scope frees those
 * screens on exit.
 */
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/ScreenIds.h"

GameManager::ScreenCallScope::ScreenCallScope(GameManager& manager) : manager(manager) {
    ++manager.screenCallDepth;
}

GameManager::ScreenCallScope::~ScreenCallScope() {
    if (--manager.screenCallDepth == 0) manager.retiredScreens.clear();
}

void GameManager::SwitchScreen(int screenId) {
    if (currentScreen) {
        currentScreen->UnloadGraphics();
        currentScreen->UnloadSounds();
        // Outside any scope no screen code is running, so the old screen is deleted at once.
        if (screenCallDepth > 0)
            retiredScreens.emplace_back(currentScreen);
        else
            delete currentScreen;
        currentScreen = nullptr;
    }

    CasinoGameClass* screen = builders.createScreen(screenId, TheBDKClient);
    // Every id without a screen of its own opens machine 0; while machine 0 itself is not there, the lobby.
    if (!screen && screenId != 0) screen = builders.createScreen(0, TheBDKClient);
    if (!screen && screenId != kLobbyScreenId) screen = builders.createScreen(kLobbyScreenId, TheBDKClient);
    currentScreen = screen;
    // When even the lobby cannot be built, no screen remains and frames draw no screen.
    if (!currentScreen) return;

    currentScreen->LoadSounds();
    SetAmbience(currentScreen->GetAmbienceKind());
    currentScreen->SetRenderer(nullptr);
    if (infoPanel) {
        // Each new screen starts the info panel in mode 2, statistics, and the panel is refilled
        // from the new screen.
        infoPanelMode = 2;
        infoPanel->Clear();
        currentScreen->FillStatisticsPanel(infoPanel, nullptr);
    }
}

void GameManager::RequestScreenSwitch(int screenId, bool clearChallenge) {
    switchPending = 1;
    requestedScreenId = screenId;
    clearChallengeOnSwitch = clearChallenge ? 1 : 0;
}

void GameManager::ApplyProfileUnlocks() {
    for (int i = 0; i < 5; ++i)
        GameUnlocked[kUnlockableGameIds[i]] = CurrentProfile->unlockBytes[i];
}
