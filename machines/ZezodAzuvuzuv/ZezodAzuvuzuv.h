#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/ZezodAzuvuzuv/ZezodAzuvuzuvTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Zezod Azuvuzuv": nine disco lines with a Wild, a Scatter paid on the total bet and a Bonus symbol
// on reels 1 and 5. With BonusA on reel 3 the trigger starts ten Album spins, whose wins a multiplier
// from 2 up scales; with BonusB, Performance spins, which go on until the fourth losing spin.
class ZezodAzuvuzuvSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 36;

    enum Symbol : int32_t {
        GlowBracelets = 1,
        LevelMeter = 2,
        Light = 3,
        Speaker = 4,
        Spotlight = 5,
        Turntable = 6,
        CowboyHat = 7,
        Cocktail = 8,
        Scatter = 9,
        Bonus = 10,
        BonusA = 11,
        BonusB = 12,
        Multiplier = 13,
        Wild = 14,
    };

    // The kind of a free-spin round.
    enum FeatureMode : int32_t {
        Album = 0,
        Performance = 1,
    };

    static constexpr int32_t AlbumSpins = 10;
    static constexpr int32_t AlbumStartMultiplier = 2;
    // The loss that ends a Performance round.
    static constexpr int32_t PerformanceLossLimit = 4;

    ZezodAzuvuzuvSlotGameClass(BDKClient* client, int unused);
    ~ZezodAzuvuzuvSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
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
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void SelectReelStopSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawDashboardMessage() override;
    void DrawLogo() override;
    void DrawLineBetOverlays() override;
    void DrawLineWin() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CountUpFreeSpinWin() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
    void DrawFreeSpinsWin() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t ContinueFreeSpins() override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;

    // The round (ZezodAzuvuzuvRound.cpp).
    // True while an Album round scales the wins.
    bool AlbumMultiplies() const;
    // The multiplier step of an Album spin showing a Multiplier on reel 5.
    void RaiseMultiplier();
    // A Performance spin that added nothing: counted once per spin, the fourth ends the round.
    void CountLosingSpin();
    // After the last spin's wins have been on show 2000 ms: the fade-out value 0 to 255, else -1.
    int32_t RoundEndFade() const;
    // The may-animate predicate of the reels at rest: every symbol but CowboyHat and Cocktail.
    bool HasAnimationReplacingStill(int32_t symbol);
    // The animation of a symbol id; null for none.
    FrameAnimation* AnimationOf(int32_t symbol);
    void DrawSpotlightPair(int32_t line, int32_t variant);

    // Own fields of the reels and the round.
    int32_t featureMode = Album;
    int32_t multiplier = 1;
    int32_t losingSpins = 0;
    uint8_t lossCounted = 0;
    uint8_t multiplierRaised = 0;
    uint8_t winCounted = 0;

    // Presentation.
    Owned<ZandorSurface> bonusPlate;
    FrameAnimation symbolAnimations[ZezodAzuvuzuv::AnimationCount];
    Owned<ZandorSurface> spotPictures[6];
    int32_t spotVariant = 0;
    Owned<ZandorSurface> logoPictures[3];

    // The machine's own steps of the load plan.
    void CreateSpotAndLogoPicturesStep(int32_t);
    void AllocateAnimationsStep(int32_t);
    void LoadSymbolPicturesStep(int32_t);
    void LoadAnimationsStep(int32_t progress);
    void LoadSpotPicturesStep(int32_t);
    void LoadLogoPicturesStep(int32_t);

    // Sounds beside the engine's.
    Owned<ZandorSample> roundMusic;
    Owned<ZandorSample> multiplierSamples[3];
    Owned<ZandorSample> loseSpinSample;
};
