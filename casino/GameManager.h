#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "casino/ChallengeTracker.h"
#include "media/Rect.h"

class BDKClient;
class CasinoGameClass;
class FontClass;
class ListBoxClass;
class LoopingMusicClass;
class ZandorSurface;

// How the game manager builds what lives above the casino: the screens (machines, the adventure map,
// the cashier and the lobby) and the adventure challenge tracker. The program passes the real builders;
// tests pass fakes.
struct GameBuilders {
    // The screen of an id, given the shared client and 0; null when no class answers to the id.
    std::function<CasinoGameClass*(int screenId, BDKClient* client)> createScreen;
    std::function<ChallengeTracker*()> createChallengeTracker;
    // Whether a machine class answers to the game id, asked without building it. Builders without it
    // answer every id as built.
    std::function<bool(int gameId)> hasMachine;
};

// The one top-level object: owns the current screen and everything drawn around it, switches screens,
// offers every input event to the parts of the display front to back, and serves the adventure
// challenge to the machines.
class GameManager {
  public:
    explicit GameManager(GameBuilders builders);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Start-up and shutdown pieces, in the order the program calls them.
    void LoadPreferences();
    void SavePreferences();
    // The window (none when headless), the sound system, the display mode, the popups and the pictures.
    // False when no window or no display mode can be had ("Fatal Error!" has been shown for the mode).
    bool InitDisplay(bool windowed, bool headless);
    void LoadFonts();
    void FreeFonts();
    void CreateLists();
    void FreeLists();
    void CreateJukebox();
    void FreeSurfaces();
    void StopAudio();
    void CloseProfileAndPopups();
    void DeleteCurrentPlayer();

    // Ambience: 3 the loop near the machines, 1 the casino floor loop, anything else silence.
    void SetAmbience(int kind);
    void PauseAmbience();
    void ResumeAmbience();
    void UpdateAmbience();

    // One frame: draw, ambience, then the switch asked for during the frame.
    void UpdateFrame();
    void DrawFrame();
    void DrawLoadingScreen(int percent);

    // Input, offered front to back; every handler returns false.
    bool OnMouseMove(int x, int y);
    bool OnLeftButtonDown(int x, int y);
    bool OnLeftButtonHeld(int x, int y);
    bool OnLeftButtonUp(int x, int y);
    bool OnRightButtonDown(int x, int y);
    bool OnChar(uint8_t character);
    bool OnKeyDown(int virtualKey);
    bool OnKeyUp(int virtualKey);
    bool OnMouseWheel(int x, int y, int delta);

    // Replaces the current screen at once. A screen that calls this from one of its own operations is
    // gone when the call returns and must touch none of its members afterwards.
    void SwitchScreen(int screenId);
    // The switch happens after the current frame has been drawn; a later request in the same frame wins.
    void RequestScreenSwitch(int screenId, bool clearChallenge);
    void ApplyProfileUnlocks();
    CasinoGameClass* CurrentScreen() const { return currentScreen; }

    // Challenge services: the machines and the adventure screen reach the tracker only through these.
    bool HasActiveChallenge();
    void ReportChallengeEvent(ChallengeEventKind kind, int64_t amount);
    void CheckChallengeProgress();
    void StartChallengeTimer();
    void ShowLeaveChallengePopup();
    bool IsScreenBusy();
    void SetChallengeIndex(int index);
    void ClearChallenges();
    void AddChallengeStep(ChallengeStep step);
    void StartChallengeGame();
    // Whether the game id opens a machine of its own rather than the screen a switch falls back to.
    bool HasMachine(int gameId) const;

    // The statistics screen and the info panel.
    void OpenStatisticsScreen();
    void BuildStatisticsGameList();
    // Fills the statistics list and the heading from a machine built for the purpose.
    void ShowMachineStatistics(int gameId);
    // Every left press while the statistics screen is open.
    bool HandleStatisticsClick(int x, int y);
    void ResetMachineStatistics(int gameId);
    void DrawStatisticsScreen();
    void DrawInfoPanel();

    int32_t infoPanelMode = 2; // 2: statistics
    LoopingMusicClass* ambience = nullptr;
    int32_t ambienceKind = -1;
    uint8_t ambiencePaused = 0;
    uint8_t ambienceVolumeApplied = 0;
    CasinoGameClass* currentScreen = nullptr;
    ListBoxClass* statisticsList = nullptr;
    uint8_t statisticsOpen = 0;
    uint8_t statisticsShowDreamWorld = 1;
    char statisticsTitle[64] = {};
    uint16_t statisticsGameId = 0;
    ZandorSurface* statisticsBackground = nullptr;
    ZandorSurface* previousHover = nullptr;
    ZandorSurface* nextHover = nullptr;
    ZandorSurface* closeHover = nullptr;
    ZandorSurface* resetHover = nullptr;
    ZandorSurface* dreamWorldTab = nullptr;
    ZandorSurface* realWorldTab = nullptr;
    HitRect closeRect, previousRect, nextRect, resetRect;
    int32_t statisticsGameIds[128] = {};
    int32_t statisticsLastIndex = 0;
    int32_t statisticsIndex = 0;
    FontClass* smallFont = nullptr;
    FontClass* largeFont = nullptr;
    ZandorSurface* loadingPicture = nullptr;
    ZandorSurface* loadingBar = nullptr;
    ZandorSurface* loadingBarEnd = nullptr;
    ZandorSurface* cursorPicture = nullptr;
    ListBoxClass* infoPanel = nullptr;
    ChallengeTracker* challengeTracker = nullptr;
    uint8_t switchPending = 0;
    int32_t requestedScreenId = 0;
    int32_t clearChallengeOnSwitch = 0;

    GameBuilders builders;

  private:
    // Marks a handler or frame step that calls into the current screen. A screen replaced meanwhile is
    // kept, unloaded, until the outermost such step returns, since its own operation is still running.
    class ScreenCallScope {
      public:
        explicit ScreenCallScope(GameManager& manager);
        ~ScreenCallScope();
        ScreenCallScope(const ScreenCallScope&) = delete;
        ScreenCallScope& operator=(const ScreenCallScope&) = delete;

      private:
        GameManager& manager;
    };

    void OfferKey(int virtualKey, bool down);
    // The statistics of entry statisticsIndex, on a cleared list.
    void ShowSelectedMachineStatistics();

    std::vector<std::unique_ptr<CasinoGameClass>> retiredScreens;
    int screenCallDepth = 0;
};

// The one game manager, set by its constructor.
extern GameManager* TheGameManager;
// Set when the lobby's exit sequence has ended: the main loop stops.
extern uint8_t QuitRequested;
