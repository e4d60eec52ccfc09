#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Dinosaurs/DinosaursTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorBinkMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Zuvuzadod": twenty lines of dinosaurs with a Wild that also pays anywhere. The Special stands on
// reel 3 only: in the base game it doubles the spin's pays, and with two Wilds it starts one of three
// free-spin features drawn at random, introduced on the reels and played on skeleton symbols. The
// reels still spinning slow down while the feature hangs on the next one.
class DinosaursSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 55;

    enum Symbol : int32_t {
        Bronto = 1,
        Dimetro = 2,
        Nest = 3,
        Parasaur = 4,
        Ptero = 5,
        Raptor = 6,
        Special = Dinosaurs::Special,
        Stego = 8,
        Trike = 9,
        Wild = Dinosaurs::Wild,
    };

    // The kind of a free-spin feature; also its place among the statistics groups.
    enum FeatureMode : int32_t {
        ThreeXFreeSpins = 0,
        Reel3WildSpins = 1,
        PlusOneXSpins = 2,
    };

    // The machine's own states of the feature introduction.
    enum State : int32_t {
        IntroductionFadeIn = 10,
        IntroductionSkeletons = 11,
    };

    DinosaursSlotGameClass(BDKClient* client, int unused);
    ~DinosaursSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateAnimationsStep(int32_t progress);
    void LoadOverlayMovieStep(int32_t progress);
    void LoadWildReelStep(int32_t progress);
    void LoadNumberFontStep(int32_t progress);
    void LoadSkeletonWildStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void ScrollReels() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void DrawFreeSpinsTrigger() override;
    void SelectReelStopSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void UpdateSpin() override;
    void DrawLogo() override;
    void DrawLineBetOverlays() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void EvaluateWins() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
    void DrawFreeSpinsWin() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReels() override;
    void DrawSpinningReels() override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x7}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;
    void CloseFreeSpinRound() override;

    // The reels (Dinosaurs.cpp).
    // A reel column shows the symbol in any row.
    bool ReelShows(int32_t reel, int32_t symbol) const;
    // Wilds in the window; reel 3 left out when its own Wilds do not count.
    int32_t CountWilds(bool withoutReel3) const;
    bool Reel3IsWild() const;

    // The feature (DinosaursFeature.cpp).
    // The kind, its spins and multiplier, drawn for a trigger of `triggerSymbols` (Wilds + the Special).
    void DrawFeature(int32_t triggerSymbols);
    // States 9 (with the free spins triggered), 10 and 11.
    void UpdateFeatureIntroduction();
    // The introduction's fade, 0 to 255: min(t / 8, 255) since the state began.
    int32_t IntroductionAlpha() const;

    // The spin (DinosaursSpin.cpp).
    // Once a reel has stopped and the next one's delay is drawn: the slow-down rules for reel `next`.
    void UpdateReelSlowDown(int32_t next);

    // Drawing (DinosaursPresentation.cpp).
    // The kind's picture of an array of three; null for none.
    ZandorSurface* OfFeature(Owned<ZandorSurface> (&pictures)[3]) const;
    // The free-spin picture of a symbol id; null for none.
    ZandorSurface* SkeletonPicture(int32_t symbol) const;
    // The wild reel over reel 3 at its top cell, stepped: drawn once a frame, by whichever draws reel 3.
    void DrawWildReel(int32_t alpha);
    void DrawFeatureCounters(int32_t alpha);
    // The box frames on the winning cells showing one of the symbols (reel 3 left out when asked).
    void DrawBoxesOn(int32_t symbolA, int32_t symbolB, bool withoutReel3);

  protected:
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;
    void DrawNextReelDelay() override;
    bool MayStopReel(int32_t reel) override;
    ZandorSurface* ReelSymbolPicture(int32_t reel, int32_t symbol) override;

  public:
    // Own state of the reels and the feature.
    uint8_t doubleWinActive = 0;
    int32_t doubleWinRow = 0;
    int32_t featureMode = ThreeXFreeSpins;
    int32_t featureMultiplier = 1;
    uint8_t overlayStarted = 0;
    uint32_t shakeTick = 0;

    // Pictures.
    FrameAnimation symbolAnimations[Dinosaurs::SymbolCount];
    FrameAnimation wildReelAnimation;
    FrameAnimation skeletonWildAnimation;
    Owned<ZandorBinkMovie> specialOverlayMovie;
    Owned<ZandorSurface> bonusReelPlates[3];
    Owned<ZandorSurface> bonusLogos[3];
    Owned<ZandorSurface> featureTitles[3];
    Owned<ZandorSurface> freeSpinBonusTitle;
    Owned<ZandorSurface> doubleWinOverlay;
    Owned<ZandorSurface> skeletonSymbols[Dinosaurs::SymbolCount];
    Owned<FontClass> numberFont;

    // Sounds beside the engine's; the anticipation steps are anticipationSamples 0 to 3.
    Owned<ZandorSample> volcanoSample;
    Owned<ZandorSample> slowDownSample;
    Owned<LoopingMusicClass> spinMusic;
};
