#pragma once
#include <cstdint>

#include "casino/MachineStatisticsRecord.h"

class BDKClient;
class FontClass;
class ListBoxClass;

// The base of every screen: the cashier, the lobby, the adventure map and every slot machine. The game
// manager builds one by screen id, drives it through these operations every frame, offers it the input
// nothing in front of it took, and deletes it when another screen is chosen. A screen never deletes
// itself: it asks the game manager for another screen.
class CasinoGameClass {
  public:
    // The int is not used; every screen is built with the shared client and 0.
    CasinoGameClass(BDKClient* client, int unused);
    CasinoGameClass(const CasinoGameClass&) = delete;
    CasinoGameClass& operator=(const CasinoGameClass&) = delete;

    // The operations, in the order every screen class implements them.
    virtual ~CasinoGameClass();
    virtual void SetRenderer(void* renderer);
    // 0 none, 1 the casino floor loop, 3 the loop near the machines.
    virtual uint8_t GetAmbienceKind();
    virtual void Update(int unused);
    virtual void Animate();
    // Fills the list with this screen's statistics: the live ones when record is null.
    virtual void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) = 0;
    virtual ListBoxClass* CreateStatisticsPanel(FontClass* font);
    virtual void Draw(int unused) = 0;
    virtual void DrawOverlay();
    // One loading step per frame until the load progress reaches 100.
    virtual void LoadGraphics();
    virtual void LoadSounds() = 0;
    virtual void UnloadSounds() = 0;
    virtual void UnloadGraphics();
    // The input operations answer whether the screen used the event. The out bytes belong to the
    // caller, which does not read them back.
    virtual bool HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB);
    virtual bool HandleRightMouseDown(int x, int y, uint8_t* outA, uint8_t* outB);
    virtual bool HandleMouseMove(int x, int y);
    virtual void HandleMouseHeld(int x, int y);
    virtual bool HandleMouseUp(int x, int y);
    virtual bool HandleMouseWheel(int x, int y, int delta);
    virtual bool HandleChar(uint8_t character, int x, int y, uint8_t* outA, uint8_t* outB);
    virtual bool HandleKeyDown(int virtualKey, int x, int y);
    virtual bool HandleKeyUp(int virtualKey, int x, int y);
    virtual void ResetSessionStatistics() = 0;
    // A press while the info panel is shown; the screen may change the panel's mode.
    virtual bool HandleInfoPanelClick(int x, int y, int* infoPanelMode);
    virtual void DrawInfoPanelTab(int infoPanelMode);
    virtual bool ShowsInfoPanel();
    virtual bool CanLeave();
    virtual bool UsesStandardCursor();
    virtual bool HasMachineStatistics();
    virtual bool HasOwnCursor();
    virtual void DrawCursor();
    virtual int GetLoadProgress();
    virtual bool IsLoaded();
    virtual int64_t GetDreamWorldBalance();
    virtual int64_t GetRealWorldBalance();
    virtual int64_t GetVipPoints();
    virtual const char* GetPlayerName();
    virtual void LoadMachineStatistics();
    virtual void DeleteCurrentPlayer();
    // Null until the record has been read.
    virtual const MachineStatisticsRecord* GetMachineStatistics();
    virtual const char* GetTitle() = 0;
    virtual bool IsInBonusState();
    virtual bool IsPayTableShown();

    FontClass* smallFont =
        nullptr; // "..\Gfx\Fonts\SmallFont12x12.psd", between LoadGraphics and UnloadGraphics
    FontClass* largeFont = nullptr;  // "..\Gfx\Fonts\ArialFont16x16.psd"
    FontClass* narrowFont = nullptr; // "..\Gfx\Fonts\ArialFont8x16.psd"
    int32_t loadProgress = 0;        // 100: loaded
    uint8_t statisticsAvailable = 1;
    MachineStatisticsRecord statistics{}; // lifetime statistics from the player's file
    int32_t gameId = 0;          // machines 0 to 76, cashier 9999, lobby 99999; low 16 bits index the file
    BDKClient* client = nullptr; // shared, not owned
    uint8_t balanceMode = 0;     // 1 DreamWorld, 0 RealWorld
};
