#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DedivuDudirod/DedivuDudirodTables.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorMovie.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Dedivu Dudirod": fifteen lines of sea life over a waves movie. A Special on reel 2 (or on reel 4, when
// reel 2 expands too or a line already runs three long) unrolls into a wild reel and the spin is read
// again; three Bonus symbols anywhere start the boat bonus, a race of five boats fishing a grid of 20
// cells over four rounds, each of the player's rounds hauled in on the deck.
class DedivuDudirodSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 50;

    enum Symbol : int32_t {
        Captain = 1,
        Grouper = 2,
        Pelican = 3,
        Preserver = 4,
        Seagull = 5,
        Sextant = 6,
        Tuna = 7,
        Whale = 8,
        Sailfish = 9,
        Scatter = 10,
        Bonus = 11,
        Special = 12,
        Wild = 13,
    };

    // The boat bonus's states, and the wild-reel expansion's.
    enum FeatureState : int32_t {
        PickCellState = 10,
        RulesState = 11,
        SailingState = 12,
        DropNetsState = 14,
        NetsPressedState = 15,
        DeckState = 16,
        CatchState = 17,
        ExpansionState = 18,
        TotalState = 19,
    };

    struct FishingCell {
        uint8_t fished = 0;
        uint8_t hasFish[DedivuDudirod::FishKinds] = {};
        int32_t fishSize[DedivuDudirod::FishKinds] = {};
        uint8_t junk[DedivuDudirod::JunkKinds] = {};
        uint8_t treasure[DedivuDudirod::TreasureKinds] = {};
    };

    struct FishingBoat {
        int32_t cell = -1;
        int32_t treasures = 0;
        int32_t fishScore = 0;
        float x = 0, xStart = 0, xTarget = 0;
        float y = 0, yStart = 0, yTarget = 0;
        uint32_t moveStart = 0;
        uint32_t moveDuration = 0;
    };

    // A falling thing's state.
    enum DropState : int32_t {
        DropNone = 0,
        DropFalling = 1,
        DropWaiting = 2,
        DropLanded = 3,
        TreasureCollected = 4,
        TreasureFlying = 5,
    };

    struct FishDrop {
        int32_t state = DropNone;
        int32_t variant = 0;
        int32_t kind = 0;
        int32_t x = 0;
        uint32_t fallStart = 0;
        uint32_t delay = 0;
    };

    DedivuDudirodSlotGameClass(BDKClient* client, int unused);
    ~DedivuDudirodSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // Load-plan steps of the machine's own.
    void AllocateAnimationsStep(int32_t progress);
    void LoadBonusFontStep(int32_t progress);
    void LoadTreasuresStep(int32_t progress);
    void LoadBoatsStep(int32_t progress);
    void LoadFishStep(int32_t progress);
    void LoadNetsStep(int32_t progress);
    void LoadWaterStep(int32_t progress);
    void LoadSpecialStep(int32_t progress);
    void WavesMovieStep(int32_t progress);
    void PaylinesStep(int32_t progress);
    void AnimationsStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawPayTableMeters() override;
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
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // ----- Expanding wild reels (DedivuDudirodWildReels.cpp) -----
    // The run from reel 1 a line of five symbols would pay, without paying; 0 for a Scatter or Bonus run.
    static int32_t CountLineRun(const PaylineSymbols& symbols);
    void UpdateExpansion();
    void DrawExpansion();
    // The Special pictures over the expanded (or expanding) reels at their resting place.
    void DrawExpandedReels();
    bool IsCovered(int32_t reel, int32_t row) const { return wildCover[reel * RowCount + row] != 0; }

    // ----- Boat bonus (DedivuDudirodBoatBonus.cpp) -----
    void InitBonusLayout();
    void SetFishValues();
    void SeedFishingGrid();
    void ChooseRivalCells();
    void SendBoats();
    void ScoreRivalBoats();
    void RankBoats();
    bool AllCellsFished() const;
    // The first unfished cell, in index order, whose rectangle holds the point; -1 for none.
    int32_t UnfishedCellAt(int32_t x, int32_t y) const;
    void UpdatePicking(uint32_t now);
    void UpdateSailing(uint32_t now);
    void EndCatch();
    void PayBonus();
    void DrawBoard(uint32_t now);
    // Times the total bet the player's rank earns.
    int32_t RankAward() const;
    // The width of a boat's score bar: its share of the most four cells can hold.
    int32_t ScoreBarWidth(int32_t fishScore, int32_t pictureWidth) const;

    // ----- The catch (DedivuDudirodCatch.cpp) -----
    void UpdateCatch(uint32_t now);
    void SpawnFish();
    void UpdateFishDrops();
    void DrawFishDrops();
    void StartJunkDrop();
    void UpdateJunkDrop();
    void DrawJunkDrop();
    void StartTreasureDrop();
    void UpdateTreasureDrop();
    void DrawTreasureDrop();
    void DrawTreasureFlight();
    bool CatchSettled() const;
    // A random start delay below catchMaxDelay.
    uint32_t DrawStartDelay();
    void DrawDeck(uint32_t now);

    // ----- Presentation -----
    FrameAnimation* AnimationOf(int32_t symbol);
    static bool IsAnimatedSymbol(int32_t symbol);

    // ----- Base game -----
    uint8_t wavesPaused = 0;
    FrameAnimation symbolAnimations[DedivuDudirod::AnimationCount]; // in the table's order
    Owned<ZandorSurface> reelOverlayPicture, coinSlotPicture;
    Owned<ZandorMovie> wavesMovie;

    // ----- Boat bonus -----
    int32_t bonusAward = 0;
    Point gridCorners[DedivuDudirod::GridCells];
    Point rivalStarts[DedivuDudirod::Rivals];
    Point playerStart;
    Point dropNetsAt;
    FishingCell fishingGrid[DedivuDudirod::GridCells];
    FishingBoat boats[DedivuDudirod::Boats];
    int32_t hoverCell = -1;
    int32_t netFrame = 0;
    uint32_t netClock = 0;
    int32_t waterFrame = 0;
    uint32_t waterClock = 0;
    int32_t boatRanks[DedivuDudirod::Boats] = {0, 1, 2, 3, 4};
    int32_t fishValues[DedivuDudirod::FishKinds][DedivuDudirod::FishSizes] = {};

    // ----- The catch -----
    FishDrop fishDrops[DedivuDudirod::FishKinds][DedivuDudirod::FishRecords];
    uint8_t catchStarted = 0;
    int32_t catchMaxDelay = 0;
    uint32_t catchStartTime = 0;
    int32_t junkState = DropNone;
    int32_t junkIndex = 0;
    int32_t junkX = 0;
    uint32_t junkFallStart = 0;
    uint32_t junkDelay = 0;
    int32_t junkActive = 0;
    int32_t treasureState = DropNone;
    int32_t treasureIndex = 0;
    uint32_t treasureStart = 0;
    uint32_t treasureDelay = 0;
    int32_t treasureActive = 0;
    uint8_t treasureLanded[DedivuDudirod::Gems] = {};
    uint8_t treasureCollected[DedivuDudirod::TreasureKinds] = {};
    int32_t fishInFlight[DedivuDudirod::FishKinds] = {};
    int32_t shownFishValue[DedivuDudirod::FishKinds] = {};
    int32_t fishCount[DedivuDudirod::FishKinds] = {};

    // ----- Expanding wild reels -----
    Owned<ZandorSurface> specialFrames[DedivuDudirod::SpecialFrameCount];
    uint8_t specialExpanded = 0;
    uint8_t wildCover[DedivuDudirod::CellCount] = {};
    int32_t specialFrame = 0;
    uint32_t specialTickTime = 0;
    int32_t reel2SpecialRow = -1;
    int32_t reel4SpecialRow = -1;
    uint32_t wildCoverTime = 0;

    // ----- Bonus sounds and pictures -----
    Owned<LoopingMusicClass> bonusMusic, boatAmbience, oceanAmbience;
    Owned<ZandorSample> bonusButtonSample;
    Owned<ZandorSample> congratsSamples[DedivuDudirod::CongratsSounds];
    Owned<ZandorSample> treasureDropSamples[DedivuDudirod::TreasureKinds];
    Owned<ZandorSample> fishDropSamples[DedivuDudirod::FishDropSounds];
    Owned<ZandorSample> lowerNetSample, mouseOverSample, shipMoveSample, treasureRewardSample;

    Owned<FontClass> bonusFont;
    Owned<ZandorSurface> treasurePictures[DedivuDudirod::TreasureKinds]; // the gems' entry stays empty
    Owned<ZandorSurface> treasureIcons[DedivuDudirod::TreasureKinds];
    Owned<ZandorSurface> gemPictures[DedivuDudirod::Gems];
    Owned<ZandorSurface> boatPictures[DedivuDudirod::Rivals];
    Owned<ZandorSurface> bonusBackground, deckPicture, deckBackground, dropNetsPicture,
        dropNetsPressedPicture;
    Owned<ZandorSurface> fishPictures[12];
    Owned<ZandorSurface> fishBarPicture, rankFontPicture, fortuneBoatPicture, gridBlockPicture,
        gridHoverPicture;
    Owned<ZandorSurface> junkPictures[DedivuDudirod::JunkKinds];
    Owned<ZandorSurface> netPictures[DedivuDudirod::NetFrames];
    Owned<ZandorSurface> rulesPicture, scoreBoxPicture, treasureLightPicture;
    Owned<ZandorSurface> waterPictures[DedivuDudirod::WaterFrames];
    Owned<ZandorSurface> totalBonusPicture, clickContinuePicture;

  protected:
    // A cell under an expanded reel reads as the wild on the lines.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;

  private:
    void UnloadBonusGraphics();
    // The picture a falling fish shows.
    ZandorSurface* FishPicture(const FishDrop& fish) const;
};
