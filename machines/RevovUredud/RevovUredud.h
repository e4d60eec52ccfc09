#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RevovUredud/RevovUredudTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"

class ZandorSample;
class ZandorSurface;

// "Revov Uredud": twenty lines of sweets in which each bonus sweet pairs with its plain one, a Hyper
// Spin of three extra reels between two Hyperspin symbols that multiplies the total bet, and free spins
// in which the bonus sweets that started them turn wild and extra wilds add spins.
class RevovUredudSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 70;

    enum Symbol : int32_t {
        Candycorn = 1,
        Gumball = 2,
        Gumdrops = 3,
        Gummyworms = 4,
        Hearts = 5,
        Jellybeans = 6,
        Mint = 7,
        Ribbon = 8,
        GumballBonus = 9,
        GummywormBonus = 10,
        RibbonBonus = 11,
        Hyperspin = 12,
        Sucker = 13, // the wild
    };

    // Which feature the last trigger started.
    enum FeatureKind : int32_t { HyperSpinKind = 0, FreeSpinsKind = 1 };

    // The Hyper Spin's own states.
    enum HyperState : int32_t {
        HyperConverting = 11,
        HyperEnding = 12,
        HyperPause = 13,
        HyperLever = 14,
        HyperSpinning = 15,
        HyperCounting = 16,
    };

    static constexpr int32_t CellCount = ReelCount * RowCount;
    static constexpr int32_t HyperReels = RevovUredud::HyperReelCount;
    static constexpr int32_t HyperCells = HyperReels * RowCount;
    static constexpr int32_t HyperSpins = 20;

    RevovUredudSlotGameClass(BDKClient* client, int unused);
    ~RevovUredudSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void AllocateAnimationsStep(int32_t progress);
    void LoadAnimationsStep(int32_t progress);
    void LoadSwirlStep(int32_t progress);
    void LoadMultiplierFontStep(int32_t progress);
    void LoadConvertFramesStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void OnFreeSpinsEnded() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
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
    void DrawInGameBonusWin() override;
    void DrawFreeSpinsWin() override;
    void UpdateSounds() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void DrawSymbolOverlays() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordFreeSpinStatistics() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

  protected:
    // While free spins of this kind run, a collected bonus sweet is read as the wild.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;
    // The swirl glows behind the symbols; the meters lie over the reels' frame.
    void DrawBehindReelsAtRest() override;
    void DrawMetersLayer(bool afterReelOverlays) override;

  public:
    // ----- Base game helpers -----
    bool ReelShows(int32_t reel, int32_t symbol) const;
    static bool IsBonusSweet(int32_t symbol);
    bool IsCollected(int32_t symbol) const;
    // The swirl's cells this frame: none outside the states that show it.
    bool SwirlShowsCell(int32_t reel, int32_t row, uint32_t now) const;
    // Free spins running with none left, after their wins have been on show 2000 ms.
    bool InRoundClosingFade(uint32_t now) const;
    // The alpha of the round's closing fade (255 down to 0).
    int32_t ClosingFadeAlpha(uint32_t now) const;
    void DrawFreeSpinLogo(int32_t alpha);
    void DrawMultiplierText(int32_t alpha);
    bool MayAnimateSymbol(int32_t symbol);

    // ----- The Hyper Spin (RevovUredudHyperSpin.cpp) -----
    struct Mover {
        float x = 0.0f, fromX = 0.0f, toX = 0.0f;
        float y = 0.0f, fromY = 0.0f, toY = 0.0f;
        uint32_t startTime = 0;
        int32_t duration = 0;
        uint8_t done = 0;
        uint8_t converting = 0;
        int32_t frame = 0;
        uint32_t frameTime = 0;
    };
    static constexpr int32_t MoverCount = 6;
    void InitHyperSpinStrips();
    void UpdateConversion(uint32_t now);
    void UpdateHyperPause(uint32_t now);
    void UpdateHyperLever(uint32_t now);
    void UpdateHyperReels(uint32_t now);
    void UpdateHyperCount(uint32_t now);
    void EndHyperSpin();
    void NextHyperWild();
    void DrawHyperReels();
    void DrawConvertFrames(int32_t alpha);
    void DrawHyperGridValues(uint32_t now);
    // The first row of a reel that shows `symbol`, -1 for none.
    int32_t FirstRowShowing(int32_t reel, int32_t symbol) const;
    ZandorSurface* ConvertFrame(int32_t frame) const;

    // ----- The free spins (RevovUredudFreeSpins.cpp) -----
    void CheckFreeSpinTrigger();
    void AddSpinsForWilds();
    void PlayAddedSpinLanding(int32_t reel);

    // ----- Machine fields -----
    FrameAnimation symbolAnimations[RevovUredud::SymbolCount]; // by id - 1
    FrameAnimation swirlAnimation;
    Owned<ZandorSurface> metersOverlayPicture;
    int32_t featureKind = HyperSpinKind;
    uint8_t collectedKinds[RevovUredud::SymbolCount] = {}; // by id - 1
    uint8_t addedSpinMarks[CellCount] = {};                // by reel x 3 + row
    uint32_t markTimes[CellCount] = {};
    Owned<ZandorSurface> wildsLogoPicture;
    Owned<FontClass> multiplierFont;
    Owned<ZandorSurface> freeSpinMarkPicture;
    int32_t hyperMultiplier = 1;

    int32_t hyperSpinsLeft = 0;
    int32_t hyperStrips[HyperReels][StripLength] = {};
    int32_t hyperPositions[HyperReels][4] = {}; // bottom, middle, top, the one entering next
    int32_t hyperTargets[HyperReels] = {};
    int32_t hyperGrid[HyperCells] = {}; // hyper reel x 3 + row
    uint8_t hyperPending[HyperCells] = {};
    uint8_t hyperShown[HyperCells] = {};
    int32_t hyperValues[HyperCells] = {};
    int32_t currentHyperReel = 0;
    int32_t currentHyperRow = 0;
    Mover movers[MoverCount];

    Owned<ZandorSurface> convertFrames[RevovUredud::ConvertFrames];
    Owned<ZandorSurface> freeSpinLogoPictures[4]; // the logo, then the lamps of 9, 10 and 11
    Owned<ZandorSample> freeSpinTriggerSamples[5];
    Owned<ZandorSample> hyperTriggerSamples[2];
    Owned<ZandorSample> transitionSamples[6];
    Owned<ZandorSample> addMultiplierSamples[5];
    Owned<ZandorSample> addSpinSamples[3];
    Owned<LoopingMusicClass> freeSpinMusic;
    Owned<LoopingMusicClass> hyperMusic;
};
