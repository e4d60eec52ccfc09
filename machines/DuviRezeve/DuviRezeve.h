#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/DuviRezeve/DuviRezeveTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "media/ZandorTimer.h"

namespace DuviRezeve {
// One cell of the Cabin pick, over one cell of the reel window.
struct CabinCell {
    uint8_t opened = 0;
    uint8_t carried = 0; // hanging on the arm
    int32_t picture = 0; // 0 to 3
    int32_t value = 0;   // credits
};

// One tree of Tree Chop.
struct Tree {
    uint8_t felled = 0;
    uint8_t falling = 0;
    int32_t gold = 0;
    int32_t type = 0; // 0 to 2
    int32_t fallFrame = 0;
    uint32_t fallTime = 0;
    int32_t sparkleFrame = 0;
    uint32_t sparkleTime = 0;
};

struct Butterfly {
    uint8_t active = 0;
    uint32_t waitStart = 0;
    uint32_t wait = 0;
    float x = 0.0f;
    float baseY = 0.0f;
    float amplitude = 0.0f;
    int32_t period = 1; // ms
    int32_t yOffset = 0;
    int32_t speed = 0;
    uint32_t moveTime = 0;
    float phaseTime = 0.0f;
    int32_t direction = 0; // 0 left, 1 right
    int32_t wing = 0;
    uint32_t wingTime = 0;
};

// One cell of the maze board.
struct MazeCell {
    int32_t kind = 0;
    int32_t value = 0; // credits
    uint8_t revealed = 0;
};
} // namespace DuviRezeve

// "Duvi Rezeve": nine lines, a wild that pays on its own, a scatter paid on the total bet, log cabins
// on adjacent reels through reel 3 that start the Cabin pick over the reels, and bonus symbols on reels
// 1, 3 and 5 that start Tree Chop or the maze, one chance in two each.
class DuviRezeveSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 26;

    enum Symbol : int32_t {
        Books = 1,
        LogCabin = 2,
        Stumps = 3,
        BabeHead = 4,
        Flannel = 5,
        Flapjacks = 6,
        Hill = 7,
        LogPile = 8,
        Paul = 9,
        Bonus = 10,
        Scatter = 11,
        Wild = 12,
    };

    enum BonusKind : int32_t { MazeKind = 0, TreeChopKind = 1, CabinPickKind = 2 };

    // The bonus games' states; 30 is every game's last and the bonus kind says whose it is.
    enum BonusState : int32_t {
        MazeDirections = 11,
        MazeChoose = 12,
        MazeMoving = 13,
        MazeReveal = 14,
        MazeCollect = 15,
        MazeFell = 16,
        MazePaulScene = 17,
        MazeCongratulations = 18,
        TreeDirections = 19,
        TreeChoose = 20,
        TreeChopping = 21,
        TreeFalling = 22,
        TreeScrolling = 23,
        TreeTimeUp = 24,
        CabinFadeIn = 25,
        CabinFadeOut = 26,
        CabinInstruction = 27,
        CabinWaiting = 28,
        CabinArm = 29,
        BonusDone = 30,
    };

    // Maze cell kinds.
    enum MazeCellKind : int32_t {
        Canyon = 0,
        Multiplier2 = 1,
        Multiplier3 = 2,
        Money = 3,
        Goal = 4,
        Start = 5
    };
    // Babe's animations.
    enum BabeAnimation : int32_t { BabeStanding = 0, BabeRight = 1, BabeDown = 2, BabeFalling = 3 };

    DuviRezeveSlotGameClass(BDKClient* client, int unused);
    ~DuviRezeveSlotGameClass() override;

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
    void PlayFeatureTriggerSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    bool CanAnimateSymbol(int32_t symbol);
    // The animation of a symbol id; null for none.
    FrameAnimation* AnimationOf(int32_t symbol);

    // Base game.
    FrameAnimation symbolAnimations[DuviRezeve::AnimationCount];
    Owned<ZandorSample> cabinTrigSamples[4];
    Owned<ZandorSample> bonusMusic[3]; // maze, Tree Chop, Cabin pick

    // State the three bonus games share.
    int32_t bonusKind = MazeKind;
    int32_t bonusAward = 0; // credits
    int32_t cabinCount = 0; // 3 to 5

    // ----- Cabin pick (DuviRezeveCabinPick.cpp) -----
    void UpdateCabinPick();
    void DrawCabinPick();
    void DrawCabinCells();
    bool HandleCabinPickClick(int32_t x, int32_t y);
    void EndCabinPick();

    DuviRezeve::CabinCell cabinCells[ReelCount * RowCount];
    int32_t picksLeft = 0;
    int32_t selectedReel = -1;
    int32_t selectedRow = -1;
    float armPosition = 0.0f;
    float armStart = 0.0f;
    float armTarget = 0.0f;
    uint32_t armStartTime = 0;
    int32_t armPicture = 0;
    uint8_t armDescending = 0;
    uint8_t armPausing = 0;
    Owned<ZandorSurface> armPictures[2];
    Owned<ZandorSurface> chooseCabinsPictures[3]; // 3, 4 and 5 cabins
    Owned<ZandorSurface> cabinPictures[4];
    Owned<ZandorSurface> cabinSelectPictures[4];
    Owned<ZandorSample> cabinPickSample;

    // ----- Tree Chop (DuviRezeveTreeChop.cpp) -----
    void StartTreeChop();
    void SetTreePositions();
    void SetUpTrees();
    bool AreScreenTreesFelled() const;
    void SetUpButterflies();
    void UpdateButterflies();
    void DrawButterflies();
    void UpdateTreeChop();
    void DrawTreeChop();
    bool HandleTreeChopClick(int32_t x, int32_t y);
    // The tree whose hit box holds the point and that may be chosen; -1 for none.
    int32_t TreeAt(int32_t x, int32_t y) const;
    void DrawTree(int32_t index, bool withCrown);

    ZandorTimer treeClock;
    int32_t treeScreen = 0;
    float treeScroll = 0.0f;
    uint32_t scrollTime = 0;
    Point treePositions[DuviRezeve::TreeCount];
    DuviRezeve::Tree trees[DuviRezeve::TreeCount];
    int32_t selectedTree = 0;
    uint8_t chopping = 0;
    int32_t paulFrame = 0;
    uint32_t paulFrameTime = 0;
    int32_t strokesNeeded = 0;
    int32_t strokesMade = 0;
    int32_t chopProgress = 0; // also the step of Paul's idle blink
    int32_t framePeriodFactor = 1;
    uint8_t blinkRunning = 0;
    uint32_t blinkTime = 0;
    uint32_t blinkWait = 0;
    DuviRezeve::Butterfly butterflies[DuviRezeve::ButterflyCount];
    Owned<ZandorSurface> amountBoxPicture;
    Owned<ZandorSurface> chooseATreePicture;
    Owned<ZandorSurface> treeCongratulationsPicture;
    Owned<ZandorSurface> timesUpPicture;
    Owned<ZandorSurface> treeDirectionsPicture;
    Owned<ZandorSurface> timerBoxPicture;
    Owned<ZandorSurface> forestPicture;
    Owned<ZandorSurface> butterflyPictures[2][2]; // direction, wing
    Owned<ZandorSurface> chopPictures[6];
    Owned<ZandorSurface> paulChoppingPictures[DuviRezeve::PaulChoppingFrames];
    Owned<ZandorSurface> treePictures[DuviRezeve::TreeTypeCount];
    Owned<ZandorSurface> treeSelectPictures[DuviRezeve::TreeTypeCount];
    Owned<ZandorSurface> stumpPictures[DuviRezeve::TreeTypeCount];
    Owned<ZandorSurface> crownPictures[DuviRezeve::TreeTypeCount][DuviRezeve::TreeCrownFrames];
    Owned<ZandorSurface> goldTreePictures[DuviRezeve::TreeTypeCount][DuviRezeve::GoldTreeFrames];
    Owned<ZandorSurface> goldTreeSelectPictures[DuviRezeve::TreeTypeCount];
    Owned<ZandorSurface> goldStumpPictures[DuviRezeve::TreeTypeCount][DuviRezeve::GoldStumpFrames];
    Owned<ZandorSurface> goldCrownPictures[DuviRezeve::TreeTypeCount][DuviRezeve::TreeCrownFrames];
    Owned<ZandorSample> chopSample;
    Owned<ZandorSample> gruntSample;
    Owned<ZandorSample> timberSample;
    Owned<ZandorSample> treeFallSample;
    Owned<ZandorSample> goldTreesAmbienceSample;

    // ----- Zava riz Avoz Ad maze (DuviRezeveMaze.cpp) -----
    void StartMaze();
    void SetUpMaze();
    void SetUpGeese();
    void LaunchGeese();
    void UpdateGeese();
    void DrawGeese();
    void UpdateMaze();
    void DrawMaze();
    bool HandleMazeClick(int32_t x, int32_t y);
    // Babe's cell, null once she has fallen off the board.
    DuviRezeve::MazeCell* BabeCell();
    bool BabeOnGoal() const;
    // The cell Babe has just stepped onto decides: a canyon makes her fall, anything else is revealed.
    void EnterMazeCell(uint32_t now);
    void EndBonusGameRound();

    DuviRezeve::MazeCell mazeBoard[DuviRezeve::MazeSize * DuviRezeve::MazeSize];
    int32_t mazeTotal = 0;
    int32_t mazeMultiplier = 1;
    int32_t babeAnimation = BabeStanding;
    int32_t babeColumn = 0;
    int32_t babeRow = 0;
    int32_t babeTargetColumn = 0;
    int32_t babeTargetRow = 0;
    int32_t babeFrame = 0;
    uint32_t babeFrameTime = 0;
    uint8_t babeForward = 1;
    uint8_t revealing = 0;
    uint32_t revealTime = 0;
    uint8_t paulAnimating = 0;
    int32_t paulLookFrame = 0;
    uint32_t paulLookTime = 0;
    uint32_t paulLookWait = 0;
    uint8_t geeseFlying = 0;
    uint32_t geeseTime = 0;
    uint32_t geeseWait = 0;
    float geeseX = 0.0f;
    float geeseY = 90.0f;
    int32_t geeseSpeed = 5;
    int32_t geeseDirection = 0;
    int32_t gooseWings[DuviRezeve::GooseCount] = {};
    uint32_t gooseWingTimes[DuviRezeve::GooseCount] = {};
    Owned<FontClass> mazeFont;
    Owned<ZandorSurface> multiplierBoxPictures[2]; // 2X, 3X
    Owned<ZandorSurface> collectBoxPicture;
    Owned<ZandorSurface> mazeCongratulationsPicture;
    Owned<ZandorSurface> multiplierWordPictures[2];
    Owned<ZandorSurface> bonusAmountWordingPicture;
    Owned<ZandorSurface> mazeDirectionsPicture;
    Owned<ZandorSurface> totalBonusAmountBoxPicture;
    Owned<ZandorSurface> endBoxMultiplierPicture;
    Owned<ZandorSurface> skyPicture;
    Owned<ZandorSurface> rightArrowPicture;
    Owned<ZandorSurface> rightArrowBlinkPicture;
    Owned<ZandorSurface> downArrowPicture;
    Owned<ZandorSurface> downArrowBlinkPicture;
    Owned<ZandorSurface> babeDownPictures[20];
    Owned<ZandorSurface> babeFallPictures[20];
    Owned<ZandorSurface> babeRightPictures[30];
    Owned<ZandorSurface> babeStartPictures[10];
    Owned<ZandorSurface> goosePictures[2][4]; // left, right
    Owned<ZandorSurface> hillPictures[DuviRezeve::MazeSize];
    Owned<ZandorSurface> paulMazePictures[35];
    Owned<ZandorSurface> greyPictures[3]; // 2X, 3X, canyon
    Owned<ZandorSample> whereBabeSample;
    Owned<ZandorSample> babeFallSample;
    Owned<ZandorSample> geeseSample;
    Owned<ZandorSample> forestAmbienceSample;

    // The bonus's loading steps the plan names.
    void LoadMazeFontStep(int32_t progress);
    void LoadCabinsStep(int32_t progress);
    void LoadBabeDownStep(int32_t progress);
    void LoadBabeRightStep(int32_t progress);
    void LoadGeeseStep(int32_t progress);
    void LoadButterfliesStep(int32_t progress);
    void LoadPaulChoppingStep(int32_t progress);
    void LoadTreesStep(int32_t progress);
    void LoadStumpsStep(int32_t progress);
    void LoadCrownStep(int32_t progress);
    void LoadGoldTreeStep(int32_t progress);
    void LoadGoldStumpsStep(int32_t progress);
    void LoadGoldCrownStep(int32_t progress);

  private:
    void UnloadBonusGraphics();
    void StopBonusSounds();
};
