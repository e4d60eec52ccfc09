#include "app/GameProgram.h"

#include <string>
#include <utility>

#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/PlayerProfile.h"
#include "casino/SaveFailures.h"
#include "casino/ScreenIds.h"
#include "media/ScreenFrame.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "platform/Display.h"
#include "platform/DisplayLoss.h"
#include "platform/GameRootLock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/QuitSignals.h"

void DispatchPassInput(GameManager& manager, MainLoopState& state) {
    InputRecord& input = GetInputRecord();
    manager.OnMouseMove(input.mouseX, input.mouseY);
    if (input.leftPressed) manager.OnLeftButtonDown(input.mouseX, input.mouseY);
    if (input.leftHeld) manager.OnLeftButtonHeld(input.mouseX, input.mouseY);
    if (state.previousLeftHeld && !input.leftHeld) manager.OnLeftButtonUp(input.mouseX, input.mouseY);
    if (input.rightPressed) manager.OnRightButtonDown(input.mouseX, input.mouseY);
    if (input.characterTyped) {
        // No key scan on this pass: the key edges are found on the next one.
        manager.OnChar(input.character);
    } else {
        for (int key = 0; key < 256; ++key) {
            uint8_t down = input.keyStates[key];
            if (down && !state.previousKeys[key])
                manager.OnKeyDown(key);
            else if (!down && state.previousKeys[key])
                manager.OnKeyUp(key);
            state.previousKeys[key] = down;
        }
    }
    // Notches that came while the game was inactive arrive here as one event.
    if (input.wheelMoved) {
        int delta = input.wheelPosition - state.lastWheelPosition;
        state.lastWheelPosition = input.wheelPosition;
        input.wheelMoved = 0;
        manager.OnMouseWheel(input.mouseX, input.mouseY, delta);
    }
    state.previousLeftHeld = input.leftHeld;
    state.previousRightHeld = input.rightHeld;
}

void RunMainLoopPass(GameManager& manager, MainLoopState& state) {
    if (AppActive && GetInputRecord().windowActive) DispatchPassInput(manager, state);
    manager.UpdateFrame();
    if (AppActive || Display::IsWindowed()) Display::Present();
    if (AppActive)
        UpdateSampleFades();
    else
        AudioDevice::Update(); // streams keep playing in the background; only the fades wait
}

namespace {

void Shutdown(GameManager* manager) {
    if (CasinoGameClass* screen = manager->currentScreen) {
        screen->UnloadGraphics();
        screen->UnloadSounds();
        delete screen;
        manager->currentScreen = nullptr;
    }
    manager->SavePreferences();
    manager->FreeFonts();
    manager->FreeLists();
    manager->StopAudio();
    manager->FreeSurfaces();
    delete TheBDKClient;
    TheBDKClient = nullptr;
    manager->CloseProfileAndPopups();
    delete manager;
    ShutdownSoundSystem();
}

// The game whose ending the loss of the display runs, until its own shutdown has begun.
GameManager* runningManager = nullptr;

// The display went away under the game: the close's ending, which draws nothing and leaves the display
// alone (the window and the video system are never freed, the process ends with them).
int EndWithoutDisplay() {
    if (GameManager* manager = std::exchange(runningManager, nullptr)) Shutdown(manager);
    LogLine("Vantaro: the display went away; the game was ended and saved.");
    return 0;
}

} // namespace

int RunGame(const GameRunOptions& options) {
    // One game per data folder, settled before any of its files is read: a second copy would play
    // the same player's money from a balance of its own, and the last save would win.
    if (LockGameRoot() == GameRootLockResult::HeldByAnother) {
        const char* text = "Vantaro is already running on this data folder.";
        if (options.headless)
            ShowMessageBox("Vantaro", text);
        else
            ShowMessageBoxWithoutWindow("Vantaro", text);
        return 1;
    }
    CatchQuitSignals();
    if (!TheBDKClient) TheBDKClient = new BDKClient();
    if (!CurrentProfile) CurrentProfile = new PlayerProfile();
    QuitRequested = 0;
    ForgetSaveFailures();

    auto* manager = new GameManager(MakeGameBuilders());
    if (LoadLastPlayer()) manager->ApplyProfileUnlocks();
    manager->LoadPreferences();
    if (!manager->InitDisplay(Preferences.windowed != 0, options.headless)) {
        // Nothing is saved: the player never saw the game.
        bool noWindow = !Display::WindowExists();
        delete manager;
        delete TheBDKClient;
        TheBDKClient = nullptr;
        delete CurrentProfile;
        CurrentProfile = nullptr;
        Display::Destroy();
        ShutdownSoundSystem();
        ReleaseQuitSignals();
        ReleaseGameRoot();
        if (noWindow)
            LogLine((std::string("Vantaro: cannot open a window: ") + Display::LastError()).c_str());
        return noWindow ? 1 : 0;
    }
    if (!options.headless) {
        runningManager = manager;
        CatchDisplayLoss(EndWithoutDisplay);
    }
    manager->LoadFonts();
    manager->CreateLists();
    manager->CreateJukebox();
    manager->SwitchScreen(CurrentProfile->fileStem[0] == '\0' ? kCashierScreenId : kLobbyScreenId);
    // The frame draws its own cursor.
    if (!options.headless) Display::HideSystemCursor();

    SetStillFramesKept(options.stillFramesKept);
    MainLoopState state;
    uint32_t frames = 0;
    while (PumpMessages() && !QuitRequested) {
        RunMainLoopPass(*manager, state);
        if (options.afterPass) options.afterPass(*manager);
        if (options.frameLimit && ++frames >= options.frameLimit) break;
    }

    SetStillFramesKept(false);
    runningManager = nullptr;
    Shutdown(manager);
    Display::Destroy();
    ReleaseDisplayLoss();
    ReleaseQuitSignals();
    ReleaseGameRoot();
    return 0;
}
