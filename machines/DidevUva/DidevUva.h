#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DidevUva/DidevUvaTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Didev Uva": nine lines in a tattoo parlour. The wild doubles any run it joins, three bonus symbols
// on reels 1, 3 and 5 open the tattoo bonus, and Dev Ev Iv on reel 5 fills the ink meters of the dice,
// luck and seven on reel 3; a full meter gives free spins.
class DidevUvaSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 28;

    enum Symbol : int32_t {
        BlackCat = 1,
        Devil = 2,
        Dice = 3,
        DevEvIv = 4,
        Luck = 5,
        Pinky = 6,
        Seven = 7,
        Skulls = 8,
        Snake = 9,
        Scatter = 10,
        Bonus = 11,
        Wild = 12,
    };

    // The tattoo bonus runs on 10 to 13 and 17, the ink bonus on 14 to 16.
    enum FeatureState : int32_t {
        TattooWaiting = 10,
        TattooIntro = 11,
        TattooUncovering = 12,
        TattooMeterFilling = 13,
        InkSymbolShown = 14,
        InkFlagShown = 15,
        InkFilling = 16,
        TattooFinal = 17,
    };

    DidevUvaSlotGameClass(BDKClient* client, int unused);
    ~DidevUvaSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void HandleMouseHeld(int x, int y) override;
    bool HandleMouseUp(int x, int y) override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void OnFreeSpinsEnded() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawFreeSpinsTrigger() override;
    void PlayFeatureTriggerSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The multiplier of line and scatter pays: freeSpinMultiplier while free spins run, else 1.
    int32_t WinMultiplier() const;
    // A meter's lowest `level` rows, its bottom at the bottom of a picture of `fullHeight` at `at`.
    static void DrawRisingPicture(ZandorSurface* picture, Point at, int32_t fullHeight, int32_t level);
    bool ReelShows(int32_t reel, int32_t symbol) const;

    // ----- The tattoo bonus (DidevUvaTattooBonus.cpp) -----
    void LoadTattooFontStep(int32_t progress);
    void LoadTattoosStep(int32_t progress);
    void LoadTattooKeysStep(int32_t progress);
    void LoadInkMetersStep(int32_t progress);
    void UnloadTattooGraphics();
    // The first covered cell whose rectangle holds the point, -1 for none.
    int32_t CoveredCellAt(int32_t x, int32_t y) const;
    void PlayPickSound(int32_t cell);
    void UpdateUncovering(uint32_t now);
    void UpdateTattooMeter(uint32_t now);
    void GiveKindPrize(int32_t kind);
    void EndTattooBonus();
    void DrawTattooBonus();
    void DrawCellPrize(int32_t cell, int32_t alpha);
    ZandorSample* TattooSample(DidevUva::TattooSound sound) const;
    void PlayTattooSample(DidevUva::TattooSound sound);

    // ----- The ink bonus (DidevUvaInkBonus.cpp) -----
    void StartNextInkMeter();
    void FinishInkBonus();
    void UpdateInkBonus();
    void DrawInkBonus();
    // The fill sound from a meter level to its target, null for none.
    static const char* InkFillFile(float level, float target);

    // ----- Machine fields -----
    int32_t freeSpinMultiplier = 1;
    float inkMeters[DidevUva::InkMeterCount] = {};
    uint8_t meterBlinkOn = 0;
    uint32_t meterBlinkTime = 0;
    FrameAnimation symbolAnimations[DidevUva::AnimationCount]; // by symbol id - 1, then the ink flag
    Owned<ZandorSurface> reelOverlays[2];
    Owned<ZandorSurface> meterPictures[DidevUva::InkMeterCount];
    Owned<ZandorSurface> litMeterPictures[DidevUva::InkMeterCount];
    Owned<ZandorSample> bonusMusic, freeSpinMusic;
    Owned<ZandorSample> tattooSamples[DidevUva::TattooSoundCount];
    Owned<ZandorSample> inkFillSample;

    // The ink bonus.
    float inkMeterTarget = 0.0f;
    uint8_t inkMeterDone[DidevUva::InkMeterCount] = {};
    int32_t currentInkSymbol = -1;
    int32_t currentInkMeter = -1;

    // The tattoo bonus.
    HitRect tattooCellRects[DidevUva::TattooCellCount];
    int32_t tattooTypes[DidevUva::TattooCellCount] = {};
    int32_t tattooResults[DidevUva::TattooCellCount] = {};
    int32_t tattooAmounts[DidevUva::TattooCellCount] = {};
    uint8_t tattooRevealed[DidevUva::TattooCellCount] = {};
    int32_t typeResults[DidevUva::TattooKindCount] = {};
    float typeMeters[DidevUva::TattooKindCount] = {};
    uint8_t typeFull[DidevUva::TattooKindCount] = {};
    Point meterPositions[DidevUva::TattooKindCount];
    Point keyPositions[DidevUva::TattooKindCount];
    int32_t smallCreditPrize = 0;
    int32_t bigCreditPrize = 0;
    int32_t tattooCredits = 0;
    int32_t tattooMultiplier = 1;
    int32_t tattooWin = 0;
    int32_t pickedCell = -1;
    int32_t hoveredCell = -1;
    float uncoverLevel = 0.0f;
    float meterTarget = 0.0f;
    uint8_t prizeShown = 0;
    uint8_t cellPressed = 0;
    uint8_t nextFillsFull = 0;
    uint32_t prizeFadeStart = 0;
    int32_t mouseX = 0;
    int32_t mouseY = 0;

    struct TattooPictures {
        Owned<ZandorSurface> background, endSplash, introSplash, mouseOver, match, pressed, amountBackground,
            chickenOutOverlay;
        Owned<ZandorSurface> tattoos[DidevUva::TattooKindCount];
        Owned<ZandorSurface> keys[DidevUva::PrizeCodeCount];
    };
    Owned<TattooPictures> tattooPictures;
    Owned<FontClass> tattooFont;
};
