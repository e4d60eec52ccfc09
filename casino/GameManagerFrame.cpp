/*
 * Sets up the display and its pictures, and runs each frame. UpdateFrame draws through DrawFrame
 * and updates the ambience. Only then does it perform any screen switch requested during the
 * frame, clearing the challenge if that was asked for. DrawFrame paints back to front: the screen
 * or its loading bar, the info panel, the screen's overlay, the statistics screen, the challenge
 * tracker, the popups and finally the cursor. After each call into the screen it checks that the
 * screen has not been replaced.
 */
#include <algorithm>

#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/PopupManager.h"
#include "media/Rect.h"
#include "media/ScreenFrame.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/AudioDevice.h"
#include "platform/Display.h"

namespace {

ZandorSurface* LoadPicture(const char* path, bool hasAlpha) {
    auto* surface = new ZandorSurface();
    surface->Load(path, hasAlpha);
    return surface;
}

} // namespace

bool GameManager::InitDisplay(bool windowed, bool headless) {
    // A failure here or at the display mode returns false before the popups and pictures are
    // loaded, so their pointers stay null.
    if (!Display::Create(windowed, headless)) return false;
    // Without a window there is nobody to hear: sounds run silently on the clock.
    if (headless && !AudioDevice::IsOpen()) AudioDevice::Open(AudioDeviceKind::Null);
    ZandorSample::InitSoundSystem();
    if (!Display::SetBestMode()) return false;

    ThePopupManager = new PopupManager(TheBDKClient);
    ThePopupManager->LoadGraphics();

    loadingPicture = LoadPicture("..\\Gfx\\Vantaro\\LoadingScreen\\Menuva2006LoaderNEW.psd", false);
    loadingBar = LoadPicture("..\\Gfx\\Vantaro\\LoadingScreen\\LoadingScreenBarNEW.psd", true);
    loadingBarEnd = LoadPicture("..\\Gfx\\Vantaro\\LoadingScreen\\LoadingScreenBar2NEW.psd", true);
    cursorPicture = LoadPicture("..\\Gfx\\Cursor.psd", true);

    statisticsBackground = LoadPicture("..\\Gfx\\Stats2006\\StatsBackAlpha.psd", false);
    previousHover = LoadPicture("..\\Gfx\\Stats2006\\LeftArrowMO.psd", false);
    nextHover = LoadPicture("..\\Gfx\\Stats2006\\RightArrowMO.psd", false);
    closeHover = LoadPicture("..\\Gfx\\Stats2006\\CloseMO.psd", false);
    resetHover = LoadPicture("..\\Gfx\\Stats2006\\ResetStatsMO.psd", false);
    dreamWorldTab = LoadPicture("..\\Gfx\\Stats2006\\ShowDWMO.psd", false);
    realWorldTab = LoadPicture("..\\Gfx\\Stats2006\\ShowRWMO.psd", false);
    closeRect = {115, 510, 118, 89};
    previousRect = {265, 510, 88, 56};
    nextRect = {447, 510, 88, 56};
    resetRect = {567, 510, 118, 89};
    return true;
}

void GameManager::UpdateFrame() {
    BeginScreenFrame();
    DrawFrame();
    EndScreenFrame();
    UpdateAmbience();
    // A switch asked for during the frame happens now: after the frame is drawn, before it is shown.
    if (switchPending) {
        SwitchScreen(requestedScreenId);
        // The challenge is cleared after the new screen is built, and both flags are reset so the
        // switch runs only once.
        if (clearChallengeOnSwitch) ClearChallenges();
        switchPending = 0;
        clearChallengeOnSwitch = 0;
    }
}

void GameManager::DrawFrame() {
    // The scope keeps a screen that switches during Update alive, unloaded, until this frame's
    // drawing is done.
    ScreenCallScope scope(*this);
    // A screen that switches away from inside its own update is not drawn on: the new one has not loaded.
    if (CasinoGameClass* screen = currentScreen) {
        if (screen->IsLoaded()) {
            screen->Update(0);
            if (currentScreen == screen) screen->Draw(0);
            if (currentScreen == screen && screen->ShowsInfoPanel()) DrawInfoPanel();
            if (currentScreen == screen) screen->DrawOverlay();
        } else {
            // A screen that is not loaded gets LoadGraphics every frame and, instead of being
            // drawn, shows the loading bar at its reported progress.
            screen->LoadGraphics();
            if (currentScreen == screen) DrawLoadingScreen(screen->GetLoadProgress());
        }
    }
    if (statisticsOpen) DrawStatisticsScreen();
    // The tracker draws only over a loaded screen, and after the statistics screen so it appears
    // above it.
    if (challengeTracker && currentScreen && currentScreen->IsLoaded()) challengeTracker->Draw();
    if (ThePopupManager) ThePopupManager->Draw();

    Point mouse = GetMousePosition();
    // With no screen at all, the standard cursor is drawn; a screen with its own cursor draws it
    // only once loaded.
    if (!currentScreen) {
        if (cursorPicture) cursorPicture->Draw(mouse.x, mouse.y);
    } else if (currentScreen->UsesStandardCursor()) {
        // No cursor at all while the screen loads.
        if (currentScreen->IsLoaded() && cursorPicture) cursorPicture->Draw(mouse.x, mouse.y);
    } else if (currentScreen->HasOwnCursor() && currentScreen->IsLoaded()) {
        currentScreen->DrawCursor();
    }
}

void GameManager::DrawLoadingScreen(int percent) {
    if (loadingPicture) loadingPicture->Draw(0, 0);
    if (!loadingBar) return;
    int width = loadingBar->Width();
    int height = loadingBar->Height();
    // For example, a 400-pixel bar at 50 percent gives length 200 and shown min(380, 200) = 200,
    // so the end piece sits at x 300. At 3 percent the length is 12, which is under 20, so nothing
    // of the bar is drawn.
    int length = width * percent / 100;
    int shown = std::min(width - 20, length);
    if (shown < 20) return;
    Rect part;
    MakeRect(&part, 0, 0, length, height);
    loadingBar->DrawPart(100, 549, &part);
    if (loadingBarEnd) loadingBarEnd->Draw(100 + shown, 549);
}
