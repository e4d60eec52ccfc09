/*
 * Builds and tears down the manager's resources and runs the ambience loop. The constructor
 * registers the global manager, seeds the random generator from the clock, and marks every
 * machine-table row unlocked and present only when it is listed. The program then calls the
 * loading, list and jukebox steps in turn, and the destructor frees whatever those steps left. The
 * info panel and statistics list are built on the fonts, so LoadFonts must run before CreateLists.
 * The ambience kind, pause flag and last applied volume are shared by SetAmbience, PauseAmbience,
 * ResumeAmbience and UpdateAmbience, which UpdateFrame calls every frame.
 */
#include "casino/GameManager.h"

#include <cstring>

#include "casino/CasinoGameClass.h"
#include "casino/ListBoxClass.h"
#include "casino/LocalPreferences.h"
#include "casino/MP3PlayerClass.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/PopupManager.h"
#include "casino/StandardFonts.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

GameManager* TheGameManager = nullptr;
uint8_t QuitRequested = 0;

namespace {

// Maps a 0–255 preference byte to a whole percentage, rounding down: 255 gives 100, and 128 gives
// 12800 / 255 = 50.
int VolumePercent(uint8_t preference) {
    return preference * 100 / 255;
}

} // namespace

GameManager::GameManager(GameBuilders builders) : builders(std::move(builders)) {
    TheGameManager = this;
    SeedRandom(timeGetTime());
    for (int i = 0; i < kMachineTableRows; ++i) {
        statisticsGameIds[i] = kNoGameId;
        // Every row starts unlocked; ApplyProfileUnlocks later overwrites the unlockable rows from
        // the profile.
        GameUnlocked[i] = 1;
        GamePresent[i] = IsListedRow(i) ? 1 : 0;
    }
    BuildSortedGameList();
    BuildStatisticsGameList();
}

// The program frees everything in its shutdown order before this; whatever is left goes here.
GameManager::~GameManager() {
    // The screen is unloaded before it is deleted, as in SwitchScreen; any retired screens are
    // released next through their unique_ptr.
    if (currentScreen) {
        currentScreen->UnloadGraphics();
        currentScreen->UnloadSounds();
        DeleteAndClear(currentScreen);
    }
    retiredScreens.clear();
    DeleteAndClear(challengeTracker);
    StopAudio();
    FreeLists();
    FreeFonts();
    FreeSurfaces();
    if (TheGameManager == this) TheGameManager = nullptr;
}

void GameManager::LoadPreferences() {
    ::LoadPreferences();
}

void GameManager::SavePreferences() {
    ::SavePreferences();
}

void GameManager::LoadFonts() {
    smallFont = NewSmallFont();
    largeFont = NewLargeFont();
}

void GameManager::FreeFonts() {
    DeleteAndClear(largeFont);
    DeleteAndClear(smallFont);
}

void GameManager::CreateLists() {
    infoPanel = new ListBoxClass("..\\Gfx\\Helpers\\scrollUp2.psd", "..\\Gfx\\Helpers\\scrollDown2.psd",
                                 "..\\Gfx\\Helpers\\scrollBar2.psd", nullptr);
    infoPanel->SetPosition(14, 492);
    // Both layouts fit the 104-pixel height set below: 8 rows of 13 pixels fill it exactly, and 6
    // rows of 17 take 102.
    if (Preferences.largeInfoFont == 0) {
        infoPanel->SetFont(smallFont);
        infoPanel->SetVisibleRows(8);
        infoPanel->SetRowHeight(13);
    } else {
        infoPanel->SetFont(largeFont);
        infoPanel->SetVisibleRows(6);
        infoPanel->SetRowHeight(17);
    }
    infoPanel->SetHeaderHeight(0);
    infoPanel->SetHeight(104);
    infoPanel->SetTextColours(255, 255, 255, 0, 0, 0);
    infoPanel->AddColumn(175, 0, true, false, nullptr);
    infoPanel->AddColumn(102, 0, true, false, nullptr);
    infoPanel->SetShowSelection(false);
    infoPanel->SetScrollBarColours(6, 6, 6, 118, 118, 118);

    statisticsList = new ListBoxClass("..\\Gfx\\Stats2006\\UpArrow.psd", "..\\Gfx\\Stats2006\\DownArrow.psd",
                                      "..\\Gfx\\Stats2006\\Dragger.psd", "..\\Gfx\\Stats2006\\ScrollBar.psd");
    statisticsList->SetPosition(143, 40);
    statisticsList->SetVisibleRows(30);
    statisticsList->SetFont(smallFont);
    statisticsList->SetTextColours(0, 0, 0, 255, 255, 255);
    for (int width : {251, 118, 72, 72})
        statisticsList->AddColumn(width, 0, true, false, nullptr);
    statisticsList->SetShowSelection(false);
    statisticsList->SetSelectionFollowsScroll(false);

    // With no tracker builder the tracker stays null, and every challenge service and input
    // handler checks for that.
    challengeTracker = builders.createChallengeTracker ? builders.createChallengeTracker() : nullptr;
}

void GameManager::FreeLists() {
    DeleteAndClear(infoPanel);
    DeleteAndClear(statisticsList);
}

// The jukebox is never shown: its preference is cleared at every start, so it is neither drawn nor
// offered input, and it never starts a track of its own.
void GameManager::CreateJukebox() {
    // Kind -1 matches no real kind, so the first SetAmbience with a real kind always loads its
    // loop.
    ambienceKind = -1;
    ambiencePaused = 0;
    ambience = nullptr;
    TheJukebox = new MP3PlayerClass(smallFont);
    TheJukebox->LoadGraphics();
    Preferences.jukeboxShown = 0;
    TheJukebox->SetVisible(false);
}

void GameManager::FreeSurfaces() {
    if (ThePopupManager) ThePopupManager->UnloadGraphics();
    for (ZandorSurface** surface :
         {&loadingPicture, &loadingBar, &loadingBarEnd, &cursorPicture, &statisticsBackground, &previousHover,
          &nextHover, &closeHover, &resetHover, &dreamWorldTab, &realWorldTab})
        DeleteAndClear(*surface);
}

void GameManager::StopAudio() {
    DeleteAndClear(ambience);
    if (TheJukebox) {
        TheJukebox->UnloadGraphics();
        TheJukebox->Shutdown();
        DeleteAndClear(TheJukebox);
    }
}

void GameManager::CloseProfileAndPopups() {
    DeleteAndClear(ThePopupManager);
    // A profile with an empty file stem is deleted without being saved.
    if (CurrentProfile->fileStem[0] != '\0') CurrentProfile->Save();
    DeleteAndClear(CurrentProfile);
    DeleteAndClear(challengeTracker);
}

void GameManager::DeleteCurrentPlayer() {
    if (!currentScreen) return;
    // The scope keeps the screen alive if it switches away from inside its own call.
    ScreenCallScope scope(*this);
    currentScreen->DeleteCurrentPlayer();
}

void GameManager::SetAmbience(int kind) {
    ambiencePaused = 0;
    // The applied volume is recorded even when the call returns early, so UpdateAmbience compares
    // against the current preference.
    ambienceVolumeApplied = Preferences.ambienceVolume;
    // Asking for the same kind keeps the running loop without restarting it. While the statistics
    // screen is open, the request is dropped without recording the kind, so a later identical
    // request still loads it.
    if (kind == ambienceKind || statisticsOpen) return;
    ambienceKind = kind;
    // Any kind other than 1 or 3 deletes the old loop and, having no path, leaves silence.
    DeleteAndClear(ambience);
    const char* path = nullptr;
    uint32_t relayPoint = 0;
    if (kind == 3) {
        path = "..\\Sounds\\AmbNearSlots.mp3";
        relayPoint = 37000;
    } else if (kind == 1) {
        path = "..\\Sounds\\SlotsAmbienceLoop.mp3";
        relayPoint = 39000;
    }
    if (!path) return;
    ambience = new LoopingMusicClass();
    ambience->Load(path);
    ambience->SetRelayPoint(relayPoint);
    ambience->Play(VolumePercent(Preferences.ambienceVolume));
}

void GameManager::PauseAmbience() {
    ambiencePaused = 1;
    if (ambience) ambience->Pause();
}

void GameManager::ResumeAmbience() {
    ambiencePaused = 0;
    // Play resumes at the current preference, not at the volume in force when the loop was paused.
    if (ambience) ambience->Play(VolumePercent(Preferences.ambienceVolume));
}

void GameManager::UpdateAmbience() {
    if (ambiencePaused || !ambience) return;
    ambience->Update();
    // A changed preference is recorded whether or not the loop is playing; a loop that is not
    // playing gets the volume from its next Play call.
    if (Preferences.ambienceVolume != ambienceVolumeApplied) {
        ambienceVolumeApplied = Preferences.ambienceVolume;
        if (ambience->IsPlaying()) ambience->SetVolume(VolumePercent(ambienceVolumeApplied));
    }
}
