#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Sultan/SultanTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Diruda": nine lines in the Arabian nights. The 2X wild tent doubles every line win it helps; three
// or more of a symbol anywhere pay times the total bet (in the base game only once three winks show,
// in free games always); three free-games symbols start free games on a plate and strips of their
// own, and every one that shows during them adds a game. Its wins do not fit the lines and four
// pseudo-lines, so it keeps a win list of 16 entries in the engine's line arrays: the nine lines, the
// anywhere pays from 9 to 13, the games a free spin added (14) and the round's total (15).
class SultanSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 6;

    enum Symbol : int32_t {
        OilLamp = 1,
        Turban = 2,
        Woman = 3,
        Tiger = 4,
        Palace = 5,
        SultanLogo = 6,
        Gobblet = 7,
        Jewels = 8,
        Crown = 9,
        FreeGames = 10,
        SultanWink = 11,
        WildTent = 12,
    };

    SultanSlotGameClass(BDKClient* client, int unused);
    ~SultanSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void DrawFreeSpinsTrigger() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void EvaluateWins() override;
    void CheckBonusTrigger() override;
    void PayScatters() override;
    void DrawScatterWin() override;
    void DrawInGameBonusWin() override;
    void DrawFreeSpinsWin() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void DrawReelFrame() override;
    void DrawTopOverlay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;

    // Every symbol but the tiger and the gobblet has a win animation.
    bool IsAnimatedSymbol(int32_t symbol);
    // The anywhere pay of `count` of `symbol`, times the total bet.
    int32_t AnywherePay(int32_t symbol, int32_t count) const;
    // The text animations over the free-games symbols and the tents of the marked cells.
    void DrawSymbolTextOverlays();
    // The free-game pictures' fade-in while free games are pending, 0 to 255; -1 at any other time.
    int32_t FreeGamesFadeIn() const;

    FrameAnimation animations[Sultan::AnimationCount];
    Owned<ZandorSample> freeGamesMusic;
    Owned<ZandorSurface> redArches;
    Owned<ZandorSurface> freeGamesReelPlate;
    Owned<ZandorSurface> blueArches;

  protected:
    bool IsWinOnShow(int32_t index) const override;
    void DrawShownWinBox() override;

  private:
    // The animation of a symbol id, null for a still one.
    FrameAnimation* AnimationOf(int32_t symbol);
    // An animation's current frame on every marked cell showing `symbol`, moved by offset.
    void DrawOnMarkedCells(FrameAnimation& animation, int32_t symbol, Point offset);
    // The number of cells showing `symbol`; with mark, they are marked too.
    int32_t CountInWindow(int32_t symbol, bool mark);
};
