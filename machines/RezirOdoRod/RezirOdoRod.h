#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RezirOdoRod/RezirOdoRodBubbles.h"
#include "machines/RezirOdoRod/RezirOdoRodTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

namespace RezirOdoRod {
// One blowfish of the bonus screen.
struct BlowfishRecord {
    int32_t inflation = 0; // steps so far, also the inflation frame drawn
    int32_t popLimit = 0;  // pops when inflation reaches twice this
    int32_t finPhase = 0;  // 0 to 3
    uint8_t gone = 0;
    uint8_t bursting = 0;
    uint8_t rising = 0;
    float x = 0.0f;
    float y = 0.0f;
    float legStartY = 0.0f;
    float legEndY = 0.0f;
    uint32_t legStart = 0;
    uint32_t burstStart = 0;
    uint32_t inflateTick = 0;
    uint32_t finTick = 0;
    int32_t legDuration = 0;
};

// The pre-spin quiver of one grid cell.
struct CellShake {
    uint8_t up = 0;
    int32_t amplitude = 0;
    float offset = 0.0f;
    float from = 0.0f;
    float to = 5.0f;
    uint32_t tick = 0;
};
} // namespace RezirOdoRod

// "Dizaz Ida Vir": nine lines under the sea, a wild that pays from one, a scatter paid on the total
// bet, a blowfish bonus on a screen of its own for three bonus symbols anywhere, and a spin bonus on
// the middle three reels for a line of three or more in-game bonus symbols from reel 1. Bubbles rise
// over every screen.
class RezirOdoRodSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 3;

    enum Symbol : int32_t {
        Anemones = 1,
        HermitCrab = 2,
        Starfish = 3,
        Clownfish = 4,
        Lobster = 5,
        Octopus = 6,
        Shark = 7,
        Zebra = 8,
        InGameBonus = 9,
        Bonus = 10,
        Scatter = 11,
        PlusThree = 12,
        Wild = 13,
    };

    // The blowfish bonus runs on 10, 11 and 19; the spin bonus on 12 to 18 with the in-game trigger set.
    enum FeatureState : int32_t {
        ChooseFish = 10,
        Inflating = 11,
        SpinFadeIn = 12,
        PrizesShown = 13,
        Shaking = 14,
        Spinning = 15,
        Stopping = 16,
        Paying = 17,
        SpinFadeOut = 18,
        Popped = 19,
    };

    RezirOdoRodSlotGameClass(BDKClient* client, int unused);
    ~RezirOdoRodSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void LoadAwardFontStep(int32_t progress);
    void LoadBubblesStep(int32_t progress);
    void BonusFolderStep(int32_t progress);
    void LoadInflationStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void ResetAnticipation() override;
    void PlayFeatureTriggerSound() override;
    void SelectReelStopSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void UpdateSounds() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int64_t UnpaidFeatureWinnings() const override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    bool HasOwnLineSelectSound() override;
    void PlayLineSelectSound() override;
    void StartCountUpLoopSound() override;
    void StopCountUpLoopSound() override;

    // ----- Base game without a slot -----
    void InitLayout();
    bool IsAnimatedSymbol(int32_t symbol);
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- The blowfish bonus (RezirOdoRodBlowfish.cpp) -----
    void ResetFish(int32_t fish, uint32_t now);
    // The first fish not gone whose hit rectangle holds the point (edges included); -1 for none.
    int32_t FishAt(int32_t x, int32_t y) const;
    // The inflation a pick of `pumps` stops at.
    static int32_t StopValue(int32_t pumps);
    void UpdateFish(uint32_t now);
    void UpdateInflation(uint32_t now);
    bool HandleBlowfishClick(int32_t x, int32_t y);
    void EndBlowfishBonus();
    void UpdateBlowfishBonus();
    void DrawBlowfishBonus();

    // ----- The spin bonus (RezirOdoRodSpinBonus.cpp) -----
    void ChooseNextSymbols();
    int32_t PaySpin();
    void RecordSpinBonusStatistics();
    // The prize of one cell of `symbol` at the trigger run, in credits per credit bet per line.
    int32_t GridPrize(int32_t symbol) const;
    void BeginGridSpin(bool afterPay);
    void UpdateShake(uint32_t now);
    void UpdateScroll(uint32_t now, bool stopping);
    void EnterPay(uint32_t now);
    void EndSpinBonus();
    void UpdateSpinBonus();
    bool HandleSpinBonusClick(int32_t x, int32_t y);
    // The grid cell whose rectangle holds the point (edges included); -1 for none.
    int32_t GridCellAt(int32_t x, int32_t y) const;
    void DrawSpinBonus();
    void DrawReelCellsFaded(int32_t alpha, bool skipTriggerCells);
    void DrawGridSymbols(int32_t alpha, bool skipMatchedAnimated);
    void DrawMovingGrid();
    void DrawSpinPay();

    // ----- Bubbles (RezirOdoRodBubbles.cpp) -----
    RezirOdoRod::BubblePictures Bubbles() const;
    void ResetAmbientBubbles();
    void EmitAmbientBubble();
    void UpdateAmbientBubbles();
    void DrawAmbientBubbles();
    void ResetCurtainBubbles();
    void EmitCurtainBurst();
    void UpdateCurtainBubbles();
    void DrawCurtainBubbles();
    void ResetBubbleStreams();
    void EmitStreamBubble(int32_t stream);
    void UpdateBubbleStreams();
    void DrawBubbleStreams();
    void ResetBurstBubbles();
    void StartBurstBubbles(int32_t fish);
    void EmitBurstBubble();
    void UpdateBurstBubbles();
    void DrawBurstBubbles();

    // ----- Base game -----
    FrameAnimation symbolAnimations[RezirOdoRod::AnimationCount]; // in AnimationFiles order
    int32_t anticipationStep = 0;
    int32_t bonusWin = 0;
    uint8_t countUpLoopPlaying = 0;
    Owned<FontClass> awardFont;
    Owned<ZandorSurface> bubblePictures[RezirOdoRod::BubblePictureCount];
    Owned<ZandorSurface> inGameBonusPrompt1, inGameBonusPrompt2, symbolMouseOver;

    // ----- Sounds of the machine's own -----
    Owned<ZandorSample> blowfishTriggerSounds[3];
    Owned<ZandorSample> spinMusic, blowfishMusic, popSound;
    Owned<ZandorSample> inflateSounds[RezirOdoRod::FishCount];
    Owned<ZandorSample> bubblesFadeInSound, bubblesLoopSound, bubblesFadeOutSound, bonusBubblesSound;
    Owned<ZandorSample> spinMouseOverSound;
    Owned<ZandorSample> spinPaySounds[6];
    Owned<ZandorSample> lineSelectSound;

    // ----- The blowfish bonus -----
    Owned<ZandorSurface> bonusBackground, pufferBurst, bonusPrompt1, bonusPrompt2, collectPicture,
        selectAFish;
    Owned<ZandorSurface> inflationPictures[RezirOdoRod::InflationFrames];
    Owned<ZandorSurface> finsA[RezirOdoRod::InflationFrames];
    Owned<ZandorSurface> finsB[RezirOdoRod::InflationFrames];
    HitRect fishHitRects[RezirOdoRod::FishCount] = {};
    Point fishPositions[RezirOdoRod::FishCount] = {};
    RezirOdoRod::BlowfishRecord fish[RezirOdoRod::FishCount];
    int32_t selectedFish = -1;
    int32_t pumps = 0;

    // ----- The spin bonus -----
    Point spinGridPoints[RezirOdoRod::GridCells] = {};
    int32_t spinGridSymbols[RezirOdoRod::GridCells] = {};
    int32_t nextSymbols[RezirOdoRod::GridColumns] = {};
    int32_t hoverCell = -1;
    int32_t chosenCell = -1;
    int32_t chosenColumn = -1;
    int32_t columnStopOrder[RezirOdoRod::GridColumns] = {-1, -1, -1};
    uint8_t columnSpinning[RezirOdoRod::GridColumns] = {};
    uint8_t cellMatched[RezirOdoRod::GridCells] = {};
    int32_t spinPaid = 0;
    int32_t spinPayLeft = 0;
    uint8_t shakeStarted = 0;
    RezirOdoRod::CellShake cellShakes[RezirOdoRod::GridCells];
    float scrollOffset = 0.0f;
    float scrollFrom = 0.0f;
    float scrollTo = 0.0f;
    uint32_t scrollTick = 0;

    // ----- Bubbles -----
    RezirOdoRod::BubblePool<RezirOdoRod::AmbientPool> ambientBubbles;
    uint8_t ambientRunning = 0;
    int32_t ambientRunTarget = 1;
    int32_t ambientLive = 0;
    uint32_t ambientClock = 0;
    int32_t ambientWait = 0;
    RezirOdoRod::BubblePool<RezirOdoRod::CurtainPool> curtainBubbles;
    int32_t curtainBurstSize = 3;
    int32_t curtainLive = 0;
    uint32_t curtainClock = 0;
    RezirOdoRod::BubblePool<RezirOdoRod::StreamCount * RezirOdoRod::StreamPool> streamBubbles;
    RezirOdoRod::BubbleStream bubbleStreams[RezirOdoRod::StreamCount];
    RezirOdoRod::BubblePool<RezirOdoRod::BurstPool> burstBubbles;
    uint8_t burstOn = 0;
    int32_t burstLimit = 10;
    int32_t burstCount = 0;
    uint32_t burstClock = 0;
    int32_t burstInterval = 67;
    int32_t burstFish = -1;
};
