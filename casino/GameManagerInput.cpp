#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"
#include "casino/PopupManager.h"
#include "media/Utilities.h"

// Each event is offered front to back: popups, statistics screen, info panel, challenge tracker and, last
// and only once it is loaded, the screen. The first part that takes the event ends the offer. Every
// handler answers false: the main loop goes on whatever happened.

namespace {

bool ScreenLoaded(CasinoGameClass* screen) {
    return screen && screen->IsLoaded();
}

bool ScreenShowsInfoPanel(CasinoGameClass* screen) {
    return screen && screen->ShowsInfoPanel();
}

} // namespace

bool GameManager::OnMouseMove(int x, int y) {
    ScreenCallScope scope(*this);
    bool taken = false;
    if (ThePopupManager) {
        taken = ThePopupManager->HandleMouseMove(x, y);
        // An open popup takes every move.
        if (ThePopupManager->GetMode() != -1) taken = true;
    }
    if (taken || statisticsOpen) return false;
    if (challengeTracker && challengeTracker->HandleMouseEvent(x, y)) return false;
    if (ScreenLoaded(currentScreen)) currentScreen->HandleMouseMove(x, y);
    return false;
}

bool GameManager::OnLeftButtonDown(int x, int y) {
    ScreenCallScope scope(*this);
    uint8_t outA = 0, outB = 0;
    if (ThePopupManager && ThePopupManager->HandleMouseDown(x, y)) return false;
    // The statistics screen takes every press while it is open.
    if (statisticsOpen) {
        HandleStatisticsClick(x, y);
        return false;
    }
    if (infoPanel && ScreenShowsInfoPanel(currentScreen) && infoPanel->HandleMouseDown(x, y)) return false;
    if (challengeTracker && challengeTracker->HandleMouseDown(x, y, &outA, &outB)) return false;
    // A screen that is still loading is offered nothing, its info-panel tabs included.
    if (ScreenLoaded(currentScreen) && currentScreen->ShowsInfoPanel() &&
        currentScreen->HandleInfoPanelClick(x, y, &infoPanelMode))
        return false;
    if (ScreenLoaded(currentScreen)) currentScreen->HandleMouseDown(x, y, &outA, &outB);
    return false;
}

bool GameManager::OnLeftButtonHeld(int x, int y) {
    ScreenCallScope scope(*this);
    bool taken = false;
    if (ThePopupManager) taken = ThePopupManager->HandleMouseHeld(x, y);
    // While the statistics screen is open its list decides instead of the popups.
    if (statisticsOpen && statisticsList) taken = statisticsList->HandleMouseMove(x, y);
    if (taken) return false;
    if (challengeTracker && challengeTracker->HandleMouseEvent(x, y)) return false;
    if (infoPanel && ScreenShowsInfoPanel(currentScreen) && infoPanel->HandleMouseMove(x, y)) return false;
    if (ScreenLoaded(currentScreen)) currentScreen->HandleMouseHeld(x, y);
    return false;
}

bool GameManager::OnLeftButtonUp(int x, int y) {
    ScreenCallScope scope(*this);
    if (ThePopupManager && ThePopupManager->HandleMouseUp(x, y)) return false;
    if (statisticsOpen && statisticsList && statisticsList->HandleMouseUp(x, y)) return false;
    if (challengeTracker && challengeTracker->HandleMouseEvent(x, y)) return false;
    if (infoPanel && ScreenShowsInfoPanel(currentScreen) && infoPanel->HandleMouseUp(x, y)) return false;
    if (ScreenLoaded(currentScreen)) currentScreen->HandleMouseUp(x, y);
    return false;
}

// A right press always reaches both the tracker and the screen.
bool GameManager::OnRightButtonDown(int x, int y) {
    ScreenCallScope scope(*this);
    uint8_t outA = 0, outB = 0;
    if (challengeTracker) challengeTracker->HandleRightMouseDown(x, y, &outA, &outB);
    if (ScreenLoaded(currentScreen)) currentScreen->HandleRightMouseDown(x, y, &outA, &outB);
    return false;
}

bool GameManager::OnChar(uint8_t character) {
    ScreenCallScope scope(*this);
    Point mouse = GetMousePosition();
    uint8_t outA = 0, outB = 0;
    if (challengeTracker && challengeTracker->HandleChar(character, mouse.x, mouse.y, &outA, &outB))
        return false;
    if (ScreenLoaded(currentScreen)) currentScreen->HandleChar(character, mouse.x, mouse.y, &outA, &outB);
    return false;
}

bool GameManager::OnKeyDown(int virtualKey) {
    OfferKey(virtualKey, true);
    return false;
}

bool GameManager::OnKeyUp(int virtualKey) {
    OfferKey(virtualKey, false);
    return false;
}

void GameManager::OfferKey(int virtualKey, bool down) {
    ScreenCallScope scope(*this);
    Point mouse = GetMousePosition();
    if (challengeTracker && challengeTracker->HandleKeyEvent(virtualKey, mouse.x, mouse.y)) return;
    if (!ScreenLoaded(currentScreen)) return;
    if (down)
        currentScreen->HandleKeyDown(virtualKey, mouse.x, mouse.y);
    else
        currentScreen->HandleKeyUp(virtualKey, mouse.x, mouse.y);
}

bool GameManager::OnMouseWheel(int x, int y, int delta) {
    ScreenCallScope scope(*this);
    if (statisticsOpen && statisticsList && statisticsList->HandleMouseWheel(x, y, delta)) return false;
    if (challengeTracker && challengeTracker->HandleKeyEvent(x, y, delta)) return false;
    if (infoPanel && ScreenShowsInfoPanel(currentScreen) && infoPanel->HandleMouseWheel(x, y, delta))
        return false;
    if (ScreenLoaded(currentScreen)) currentScreen->HandleMouseWheel(x, y, delta);
    return false;
}
