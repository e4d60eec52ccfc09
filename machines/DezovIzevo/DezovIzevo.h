#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DezovIzevo/DezovIzevoTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Dezov Izevo": twenty-five lines of gems with a scatter, three kinds of wild and a bonus symbol.
// The bonus symbol on reels 2, 3 and 4 gives five free spins in which marked reel stops throw gems
// that turn cells wild and add a double wild, a free spin or a step of the line multiplier; the
// special wild on reels 1 and 5 of a base spin turns both reels wild and the spin is paid again.
class DezovIzevoSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 67;

    // The machine's own spin states, both bonus states of the engine.
    enum FeatureState : int32_t { FullReelWildsState = 11, ThrownGemsState = 12 };
    // Which in-game bonus is pending.
    enum InGameBonusKind : int32_t { FullReelWilds = 0, ThrownGems = 1 };

    enum GemState : int32_t { Idle = 0, Waiting, FlyingIn, Resting, Striking, Shattering, Revealed };
    enum GemKind : int32_t { DoubleWildGem = 0, ExtraSpinGem = 1, MultiplierUpGem = 2 };

    // One gem per window cell, thrown by that cell's marked stop.
    struct GemRecord {
        int32_t state = Idle;
        int32_t kind = DoubleWildGem;
        int32_t frame = 0;
        uint32_t frameTime = 0;
        int32_t effectFrame = 0;
        uint32_t effectFrameTime = 0;
        int32_t loopFrame = 0;
        uint32_t loopFrameTime = 0;
        int32_t targetReel = -1;
        int32_t targetRow = -1;
        float startX = 0.0f, targetX = 0.0f, x = 0.0f;
        float startY = 0.0f, targetY = 0.0f, y = 0.0f;
        uint32_t phaseStart = 0;
        int32_t flightMs = 0;
        int32_t waitMs = 0;
    };

    static constexpr int32_t FreeSpinsAwarded = 5;
    // Marks are drawn on these strip positions only.
    static constexpr int32_t MarkablePositions = 62;

    DezovIzevoSlotGameClass(BDKClient* client, int unused);
    ~DezovIzevoSlotGameClass() override;

    // Screen operations.
    void DrawOverlay() override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateAnimationsStep(int32_t progress);
    void HelpScreensStep(int32_t progress);
    void AnimationsStep(int32_t progress);
    void LogoPicturesStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void OnFreeSpinsEnded() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    // Both in-game bonuses keep the win on show (with the round's total, when the wild reels follow a
    // round) and pay it again with more wilds: it counts from their trigger, and their end adds the rest.
    int64_t UnpaidFeatureWinnings() const override;
    void DrawInGameBonusTrigger() override;
    void PlayFeatureTriggerSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void UpdateSpin() override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawInGameBonusWin() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x7}; }
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;

    // Marked stops of a free spin (DezovIzevo.cpp): drawn as the lever's pull ends.
    void DrawMarkedStops();
    // True when the strip position of the cell is marked.
    bool IsMarkedCell(int32_t reel, int32_t row) const;

    // Thrown gems (DezovIzevoGems.cpp).
    void ResetGems();
    void StartThrownGems();
    void UpdateGems();
    void UpdateThrownGems();
    int32_t GemFlightMs(float startX, float startY, float targetX, float targetY) const;
    void DrawGems();
    void DrawThrownGemsScreen();
    // True when the cell is the target of a gem in one of the states from `from` on.
    bool IsGemTarget(int32_t reel, int32_t row, int32_t from) const;

    // Full-reel wilds (DezovIzevoFullReelWilds.cpp).
    void StartFullReelWilds();
    void UpdateFullReelWilds();
    void DrawFullReelWildFrames();
    void DrawFullReelWildsScreen();

    // Presentation (DezovIzevoPresentation.cpp).
    void LoadFullWildStep(int32_t progress);
    void MakeGemFramesStep(int32_t progress);
    void LoadSparkleStep(int32_t progress);
    void LoadShatterStep(int32_t progress);
    void LoadThrownGemStep(int32_t progress);
    void LoadGemEffectStep(int32_t progress);
    void LoadMultiplierStep(int32_t progress);
    void UnloadFeatureGraphics();
    // The free-spin round's closing fade is running: the last spin's wins shown and 2000 ms passed.
    bool RoundClosing() const;
    // 255 down to 0 over the closing fade.
    int32_t ClosingAlpha() const;
    // The alpha of the free-spin pictures now: the closing fade, the fade-in while the round is pending,
    // 255 while it runs, -1 when they are not drawn.
    int32_t FreeSpinPicturesAlpha() const;
    // The +1 wild banner over a cell whose stop is marked, in free spins.
    void DrawBannerOverCell(int32_t reel, int32_t row, int32_t alpha = 255);
    // The part of the screen every in-game bonus state draws before its own pictures, and after them.
    void DrawBonusStateBackdrop(ZandorSurface* plate);
    void DrawBonusStateFront();

  protected:
    // The cells made wild by the gems and the full-reel wilds, as the line reading sees them.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;
    // The banner rides on every marked stop of the moving reels in free spins.
    ZandorSurface* StripPositionOverlay(int32_t reel, int32_t position) override;

  public:
    // Pictures and animations.
    FrameAnimation symbolAnimations[DezovIzevo::SymbolCount];
    uint8_t logoBoxPlaying = 1;
    uint32_t logoBoxEndTime = 0;
    int32_t logoBoxInterval = 25000;
    FrameAnimation logoPictures;
    Owned<ZandorSurface> multiplierMeter;
    Owned<FontClass> multiplierFont;
    Owned<ZandorSurface> bonusReelPlate;
    Owned<ZandorSurface> fullWildFrames[RowCount][DezovIzevo::FullWildFrameCount];
    Owned<ZandorSurface> plusOneWildBanner;
    Owned<ZandorSurface> gemSparkleFrames[DezovIzevo::SparkleFrames.count];
    Owned<ZandorSurface> gemShatterFrames[DezovIzevo::ShatterFrames.count];
    Owned<ZandorSurface> thrownGemFrames[DezovIzevo::ThrownGemFrames.count];
    Owned<ZandorSurface> gemEffectFrames[DezovIzevo::GemKindCount][15];

    // The spin's wild state.
    uint8_t wildCells[ReelCount][RowCount] = {};
    uint8_t doubleWildCells[ReelCount][RowCount] = {};
    int32_t fullWildFrame = 0;
    uint32_t fullWildFrameTime = 0;
    uint8_t outerReelsWild = 0;
    uint8_t gemsDone = 0;
    uint8_t fullWildsAfterFreeSpins = 0;
    int32_t inGameBonusKind = FullReelWilds;

    // Free spins.
    uint8_t markedStops[ReelCount][StripLength] = {};
    GemRecord gems[ReelCount * RowCount];
    int32_t multiplier = 1;
    int32_t gemCount = 0;

    // Sounds; the three bonus-trigger sounds are the engine's anticipation samples.
    Owned<LoopingMusicClass> freeSpinMusic;
    Owned<ZandorSample> wildTriggerSamples[2];
    Owned<ZandorSample> ribbonSamples[ReelCount];
    Owned<ZandorSample> addFreeSpinSample;
    Owned<ZandorSample> addMultiplierSample;
    Owned<ZandorSample> addWildSample;
    Owned<ZandorSample> explodeSamples[ReelCount];
    Owned<ZandorSample> flyInSamples[ReelCount];

    // Cleared by StartBonusGame, which this machine never reaches.
    int32_t unusedBonusField = 0;
};
