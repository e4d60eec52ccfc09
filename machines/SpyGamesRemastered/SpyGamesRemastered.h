#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/SpyGamesRemastered/SpyGamesRemasteredTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"

class ZandorSurface;

// "Daz Oreze Remastered": twenty lines of secret agents, a Scatter that pays anywhere and one Wild per
// strip. Reel 5's stops may be marked for spies; the marks are drawn over the reel and move with it.
class SpyGamesRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 60;

    enum Symbol : int32_t {
        Camera = 1,
        Case = 2,
        Gun = 3,
        Jack = 4,
        King = 5,
        Queen = 6,
        Ten = 7,
        SpyGuy = 8,
        SpyGirl = 9,
        Scatter = 10,
        Wild = 11,
    };

    SpyGamesRemasteredSlotGameClass(BDKClient* client, int unused);
    ~SpyGamesRemasteredSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void SetLineBetFontColour() override;
    bool UsesLongPaylineArt() override;
    void SaveMachineStatistics() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void ResetAnticipation() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    int32_t ChooseMarqueeText() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawPayTableMeters() override;
    void PlayJingle(int32_t kind, int32_t looped) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void EvaluateWins() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void UpdateSounds() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    bool UsesCountUpLoopSound() override;
    void StartCountUpLoopSound() override;
    void StopCountUpLoopSound() override;

  protected:
    // Reel 5's marked stops carry the spy overlay, at rest and spinning.
    ZandorSurface* StripPositionOverlay(int32_t reel, int32_t position) override;

  public:
    // ----- The spy mask -----
    // Draws the mask anew: each stop marked on a draw & 63 below the mode's bound. Each machine keeps
    // its own, so a machine made for the statistics page never moves a live machine's marks.
    void DrawSpyMask();
    // The reel-5 marks of the rows on view, top to bottom, from the mask.
    void UpdateReel5Marks();
    // A stop of reel 5 marked by the mask.
    bool IsSpyStop(int32_t position) const;
    // The forced outcomes' reel-5 target: draws until a marked stop comes up, 64 draws at most (the
    // last taken when none does).
    int32_t DrawMarkedStop();
    // The spy overlay over reel 5's rows whose stop is marked (only the marked win cells when asked).
    void DrawReel5Overlays(bool markedCellsOnly);

    // ----- Machine fields -----
    FrameAnimation symbolAnimations[SpyGamesRemastered::SymbolCount];
    uint8_t spyMask[StripLength] = {};
    uint8_t reel5Marks[RowCount] = {}; // top, middle, bottom
    Owned<ZandorSurface> spyOverlay;
    Owned<ZandorSurface> bonusReelPlate;
};
