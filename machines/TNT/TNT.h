#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/TNT/TNTTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "R-U-R": twenty lines of a demolition site. A wrecking ball on reels 1 and 5 starts three free spins
// on which the ball smashes every condemned symbol on view into a wild before the spin is paid again; a
// Bonus on reels 2, 3 and 4 opens the bonus screen: a blueprint test, then, when it passes, a city of
// buildings to blow up.
class TNTSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 20;

    enum Symbol : int32_t {
        BoardedWindow = 1,
        BullDozer = 2,
        DemoShake = 3,
        DoNotEnter = 4,
        HardHat = 5,
        MenWorking = 6,
        RoadBlock = 7,
        ScaredTnT = 8,
        WreckingBall = 9,
        Bonus = 10,
        Scatter = 11,
        Wild = 12,
    };

    enum FeatureState : int32_t {
        BonusScreen = 10, // placing, on the blueprint or in the city
        BallEntry = 11,
        BallPass = 12,
        Revealing = 13,
        RevealPause = 14,
        TestResult = 15,
        ChoosingBuilding = 16,
        PlungerPushed = 17,
        Exploding = 18,
        CityPause = 19,
        CityCongrats = 20,
    };

    static constexpr int32_t WreckingBallSpins = 3;

    TNTSlotGameClass(BDKClient* client, int unused);
    ~TNTSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void LoadSymbolsStep(int32_t progress);
    void LoadWreckingBallStep(int32_t progress);
    void MakeCanvasStep(int32_t progress);
    void LoadBlueprintStep(int32_t progress);
    void LoadCityStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void OnFreeSpinsEnded() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void StartFreeSpins() override;
    void PlayFeatureTriggerSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawInGameBonusWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void SetFeatureStartDelay() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    std::optional<ZandorSurface*> StripPositionPicture(const ReelStripView& view) override;

    // ----- Condemned stops -----
    // Marks one in six of the strip positions of every reel, from the strips in use (a feature symbol's
    // position never).
    void RollCondemnedStops();
    // A strip position is condemned while it is marked and the strips now in use hold a line symbol
    // there.
    bool IsCondemnedStop(int32_t reel, int32_t position) const;
    bool IsCondemnedCell(int32_t reel, int32_t row) const;
    ZandorSurface* CondemnedPicture(int32_t symbol) const;

    // ----- Wrecking ball (TNTWreckingBall.cpp) -----
    void StartBallEntry();
    void StartBallPass();
    // The ball on to the next condemned cell from the top of reel 1, reel by reel; false when none is left.
    bool MoveBallToNextCell();
    void UpdateBallPass();
    // The changed window paid once: the first evaluation of the spin is dropped.
    void EndBallPass();
    void DrawBallFeature();
    // The smash picture of the ball's cell this frame; none once the smashed symbol's frames are over.
    ZandorSurface* CurrentSmashFrame() const;
    void DrawEntryCrossFade();
    void FinishBallEntry();

    // ----- Bonus game (TNTBlueprint.cpp, TNTCity.cpp) -----
    void SetUpLayout();
    void SetUpCity();
    void HandleBlueprintClick(int32_t x, int32_t y);
    void UpdateBlueprint();
    void DrawBlueprint();
    int32_t RightPlacements() const;
    void FinishBonusGame();
    void HandleCityClick(int32_t x, int32_t y);
    void UpdateCity();
    void DrawCity();
    int32_t CountPlacedCharges(int32_t building) const;
    int32_t SumChargeValues(int32_t building) const;
    int32_t SinkDepth(int32_t building) const;
    void StartCollapse(int32_t building);
    void SetFuses(int32_t building);
    void StepCollapseAndFuses(int32_t building);
    void StepExplosions(int32_t building);
    void StepFlyingValues();
    bool AnyChargesPlaced() const;
    bool BuildingBusy(int32_t building) const;

    // ----- Presentation -----
    FrameAnimation symbolAnimations[TNT::SymbolCount];
    Owned<ZandorSurface> condemnedPictures[TNT::SymbolCount];
    Owned<ZandorSurface> ballFrames[TNT::BallFrameCount];
    Owned<ZandorSurface> smashFrames[8][TNT::MaxSmashFrames];

    Owned<ZandorSample> bonusMusic, bonusTriggerSample, detonateSample, rightAnswerSample, wrongAnswerSample,
        markAnswerSample, rumbleLoop, placeBombSample, freeSpinMusic, ballHitSample, inGameTriggerSample,
        plungerSample;

    // ----- Condemned stops and the wrecking ball -----
    uint8_t condemnedStopMask[ReelCount][StripLength] = {};
    uint8_t condemnedViewActive = 0;
    uint8_t ballPassDone = 0;
    uint8_t condemnedCells[ReelCount][RowCount] = {};
    int32_t ballCellReel = 0, ballCellRow = 0;
    int32_t ballFrame = 0;
    uint32_t ballFrameTime = 0;
    uint8_t wildFadeCells[ReelCount][RowCount] = {};
    uint32_t wildFadeStart = 0;
    uint8_t smashCells[ReelCount][RowCount] = {};
    int32_t smashFrame = 0;
    uint32_t smashFrameTime = 0;
    int32_t smashedSymbol = 0;
    uint8_t smashedStopMarks[ReelCount][StripLength] = {};
    uint32_t entryStartTime = 0;

    // ----- Bonus game -----
    int32_t bonusWin = 0;
    int32_t bonusStage = 0;
    int32_t bombsLeft = 0;
    int32_t blueprintStep = 0;
    int32_t blueprintAnswers[TNT::RegionCount] = {};
    int32_t blueprintChoices[TNT::RegionCount] = {};
    uint8_t blinkOn = 0;
    uint32_t blinkTime = 0;
    int32_t cityCharges = 0;

    struct Building {
        int32_t windowCount = 0;
        int32_t multiplier = 1;
        uint8_t collapsing = 0;
        uint8_t glowing = 0;
        uint32_t glowTime = 0;
        int32_t dustLastFrame = 23;
        int32_t dustFrame = 0;
        uint32_t dustTime = 0;
        int32_t explosionFrame[TNT::MaxWindows] = {};
        uint32_t windowClock[TNT::MaxWindows] = {};
        float drop = 0.0f, target = 0.0f;
        uint32_t dropTime = 0;
    };
    struct Window {
        uint8_t placed = 0;
        uint8_t exploding = 0;
        int32_t charge = -1;
        int32_t fuseMs = 0;
    };
    struct Charge {
        int32_t value = 1;
        uint8_t inFlight = 0;
        float startX = 0.0f, startY = 0.0f, x = 0.0f, y = 0.0f;
        int32_t paid = 0;
        uint32_t flightTime = 0;
        uint32_t holdTime = 0;
    };
    Building buildings[TNT::BuildingCount];
    Window windows[TNT::BuildingCount][TNT::MaxWindows];
    Charge charges[TNT::MaxCharges];
    int32_t selectedBuilding = -1;
    int32_t plungerFrame = 0;
    uint32_t plungerTime = 0;
    uint8_t shaking = 0;
    int32_t shakeX = 0, shakeY = 0;
    uint32_t shakeTime = 0;
    float cloudPosition = 0.0f;
    uint32_t cloudTime = 0;

    struct BonusPictures {
        Owned<ZandorSurface> blueprintBackground, bombDot, correctDot, incorrectDot;
        Owned<ZandorSurface> regions[TNT::RegionCount];
        Owned<ZandorSurface> explosivesBombs, pass, fail, testCongrats, testSorry;
        Owned<ZandorSurface> cityBackground, fence, street, controlPanel, clouds, cityInstructions,
            cityCongrats;
        Owned<ZandorSurface> detonate, detonateBlink, bomb, chargesPicture;
        Owned<ZandorSurface> buildings[TNT::BuildingCount], buildingsMouseOver[TNT::BuildingCount],
            windowGlows[TNT::BuildingCount];
        Owned<ZandorSurface> dust[TNT::DustFrames];
        Owned<ZandorSurface> blasts[TNT::BlastFrames];
        Owned<ZandorSurface> canvas;
        Owned<ZandorSurface> plungers[TNT::PlungerFrames];
        Owned<ZandorSurface> plungerBlink, plungerNoBlink;
    } bonusPictures;
};
