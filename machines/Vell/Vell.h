#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/Vell/VellTables.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "The Works Of Vell": fifteen lines, a Scatter paid on the total bet, a Wild, and three features.
// Three or more bonus symbols on a played line from reel 1 start, drawn at random, the Raven bonus
// (nine shuttered windows) or the Pit bonus (a pendulum cutting two columns of symbols); the heart on
// reel 5 starts the Tell-Tale Heart, which turns every cell of one symbol wild and pays the spin again.
class VellSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 21;

    enum Symbol : int32_t {
        BlackCat = 1,
        Vell = 2,
        Raven = 3,
        Cask = 4,
        FallOfUsher = 5,
        Lenore = 6,
        PitPendulum = 7,
        Pumpkin = 8,
        Scatter = 9,
        Bonus = 10,
        Heart = 11,
        Wild = 12,
    };

    enum BonusKind : int32_t { RavenBonus = 0, PitBonus = 1 };

    // The machine's feature states, after the engine's.
    enum State : int32_t {
        RavenInstructions = 11,
        RavenPick = 12,
        RavenPickOpening = 13,
        RavenOpenAll = 14,
        RavenPause = 15,
        RavenCloseAll = 16,
        RavenRevealOpening = 17,
        RavenRevealPause = 18,
        RavenCount = 19,
        RavenFlight = 20,
        RavenCry = 21,
        RavenFinished = 22,
        PitInstructions = 23,
        PitFallIn = 24,
        PitFadeIn = 25,
        PitLeftCut = 26,
        PitKeepOrTry = 27,
        PitLeftDrop = 28,
        PitSecondSwing = 29,
        PitRightCut = 30,
        PitSwing = 31,
        PitCount = 32,
        PitReady = 33,
        PitAfterLeft = 34,
        PitAfterRight = 35,
        PitRefill = 36,
        PitLeftFadeIn = 37,
        PitBothFadeIn = 38,
        PitRise = 39,
        PitFinished = 40,
        HeartBeating = 41,
    };

    // The raven's flight states.
    enum RavenFlightState : int32_t {
        RavenHome = 0,
        RavenToWindow = 1,
        RavenFlyIn = 2,
        RavenCrying = 3,
        RavenHidden = 4,
        RavenPerched = 5,
        RavenLeaving = 6,
        RavenFlying = 7,
    };

    VellSlotGameClass(BDKClient* client, int unused);
    ~VellSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    // The machine's own steps of the load plan (Vell.cpp keeps the table).
    void PlaceSidePicturesStep(int32_t);
    void LoadHeartOverlaysStep(int32_t);
    void LoadDigitFontStep(int32_t);
    void LoadShuttersStep(int32_t);
    void LoadRavenDownStep(int32_t);
    void LoadRavenCryStep(int32_t);
    void LoadRavenInStep(int32_t);
    void LoadChartsStep(int32_t);
    void LoadCongratulationsStep(int32_t);
    void LoadPendulumStep(int32_t progress);
    void StartReelFadeStep(int32_t);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void PlayFeatureTriggerSound() override;
    void SelectReelStopSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLineBetOverlays() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void UpdateSounds() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x7}; }
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    // The pit's second swing puts the left swing's offer at stake; the heart pays what it adds as it
    // ends.
    ShownWinRule ShownWinRuleNow() const override;

    // The line reading sees a cell the heart has beaten on as the Wild.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;

    // The alpha of the reels, their frame and the side pictures: 0 before the fade-in, 255 once shown.
    int32_t ReelAlpha();
    // The animation a winning cell of `symbol` shows (the bonus symbol's by bonusKind); null for none.
    FrameAnimation* CellAnimationOf(int32_t symbol);
    // The heart overlay on every heart-wild cell, its frames stepping every 67 ms.
    void DrawHeartWildOverlays();
    void DrawSpiderWebs();
    // Pays the bonus on the bonus line and hands the spin back to the engine (both bonuses).
    void FinishBonus();

    // ----- The Tell-Tale Heart (VellHeart.cpp) -----
    // The rightmost reel's first unmarked cell showing the heart's symbol: false when none is left.
    bool FindNextHeartCell(int32_t* reel, int32_t* row) const;
    void UpdateHeart();
    void AdvanceHeartbeat();
    void DrawHeart();
    void PlayHeartbeat();

    // ----- The Raven bonus (VellRaven.cpp) -----
    void StartRavenBonus();
    void UpdateRavenBonus();
    void DrawRavenBonus();
    bool HandleRavenClick(int32_t x, int32_t y);
    // The closed window (0-8) whose rectangle holds the point; -1 for none.
    int32_t ClosedWindowAt(int32_t x, int32_t y) const;
    void ScoreRavenReveal();
    void StartReveal();
    void UpdateRavenCount(uint32_t now);
    void SendRaven();
    void UpdateRavenFlight();
    void DrawRaven();
    void DrawLenore(uint32_t now);
    void PlayWingFlap();
    void PlayOpenShutters();
    // Closes every shutter one frame; true once all nine are closed.
    bool CloseShuttersStep();
    static Point WindowAnchor(int32_t window);

    // ----- The Pit bonus (VellPit.cpp) -----
    void StartPitBonus();
    void UpdatePitBonus();
    void DrawPitBonus();
    bool HandlePitClick(int32_t x, int32_t y);
    // A new column of seven strip positions, starting at RandomUInt32() & 63.
    static void FillColumn(int32_t (&column)[Vell::ColumnLength], int32_t first);
    void NewColumn(int32_t (&column)[Vell::ColumnLength]);
    void ScrollLeft(uint32_t now);
    void ScrollRight(uint32_t now);
    // Stops a column's scroll for the cut: past 51 px it moves one more symbol first.
    void CutLeftColumn();
    void CutRightColumn();
    // The three symbols from `first` of a column start shaking at their places.
    void StartShake(bool left, int32_t first);
    // One shake or fall step; true in the step the first symbol passes y 649 (the crash).
    bool UpdateShakeAndFall(uint32_t now);
    // The shake's offset for one draw of the generator: -3 to +3 px.
    static int32_t ShakeOffset(uint32_t draw);
    // The value of one strip position of reel 1 at the current level and bet.
    int32_t PitValueOf(int32_t position) const;
    int32_t LeftSwingAmount() const;
    int32_t RightSwingAmount() const;
    void StartPitSwing();
    void StartSwingCount(int32_t amount);
    // A count step of 1, 5, 10 or 50 credits from `pending` into bonusWin.
    void CountStep(int32_t& pending);
    void UpdatePitCount(uint32_t now);
    void UpdateFallIn(uint32_t now);
    void PlaySymbolFall();
    void DrawColumn(bool left, uint32_t now);
    void DrawShakingSymbols();
    void DrawValue(int32_t position, int32_t x, int32_t y, int32_t alpha);
    // The y of column entry i while it falls in (its place once landed).
    int32_t FallInY(int32_t entry, int32_t place, uint32_t now) const;

    // ----- Fields -----
    FrameAnimation symbolAnimations[Vell::AnimationCount];

    int32_t bonusKind = RavenBonus;
    int32_t bonusWin = 0;
    int32_t ravenLevel = 0;
    int32_t pitLevel = 0;
    uint8_t forcePitBonus = 0;
    uint8_t forceRavenBonus = 0;

    // The reel fade-in after loading.
    uint8_t reelsFadingIn = 0;
    uint8_t reelsShown = 0;
    uint32_t reelFadeStart = 0;

    // The Tell-Tale Heart.
    uint8_t heartWild[ReelCount * RowCount] = {};
    int32_t heartOverlayFrame[ReelCount * RowCount] = {};
    uint32_t heartOverlayTime[ReelCount * RowCount] = {};
    int32_t heartStartReel = 0;
    int32_t heartStartRow = 0;
    int32_t heartReel = 0;
    int32_t heartRow = 0;
    uint32_t heartbeatTime = 0;

    // The Raven bonus.
    int32_t ravenAwardToCount = 0;
    int32_t windowSymbol[Vell::WindowCount] = {};
    int32_t shutterFrame[Vell::WindowCount] = {};
    uint32_t shutterTime[Vell::WindowCount] = {};
    int32_t pickedSymbols[3] = {-1, -1, -1};
    int32_t pickedWindows[3] = {-1, -1, -1};
    int32_t picksMade = 0;
    int32_t pickedWindow = -1;
    int32_t hoverWindow = -1;
    int32_t revealsDone = 0;
    int32_t openingWindow = 0;
    uint8_t windowRevealed[Vell::WindowCount] = {};
    uint32_t openingDelayStart = 0;
    uint32_t openingDelay = 0;
    int32_t matchCount[3] = {};
    int32_t highlightGroup = 0;
    uint32_t highlightTime = 0;
    uint8_t lenoreFadeIn = 1;
    uint32_t lenoreFadeStart = 0;
    uint32_t cryStart = 0;
    int32_t ravenFlightState = RavenHidden;
    int32_t ravenFrame = 0;
    uint32_t ravenFrameTime = 0;
    int32_t ravenWindow = 0;
    float ravenX = Vell::RavenHomeX;
    float ravenY = Vell::RavenHomeY;
    float ravenFromX = 0.0f;
    float ravenFromY = 0.0f;
    float ravenToX = 0.0f;
    float ravenToY = 0.0f;
    uint32_t ravenMoveStart = 0;
    uint32_t ravenMoveMs = 0;

    // The Pit bonus.
    int32_t leftColumn[Vell::ColumnLength] = {};
    int32_t rightColumn[Vell::ColumnLength] = {};
    float leftScroll = 0.0f;
    float rightScroll = 0.0f;
    uint32_t leftScrollTime = 0;
    uint32_t rightScrollTime = 0;
    int32_t pendulumFrame = 0;
    uint32_t pendulumTime = 0;
    int32_t swingSpeedIndex = 1;
    int32_t swingFrameMs = 67;
    int32_t swingsLeft = 3;
    int32_t swingAmountToCount = 0;
    int32_t keptAmount = 0;
    float pendulumRise = 0.0f;
    uint32_t pendulumRiseStart = 0;
    uint32_t fallInStart = 0;
    uint8_t fallSoundPlayed[Vell::ColumnLength] = {};
    uint8_t columnsLive = 0;
    uint8_t shaking = 0;
    uint8_t falling = 0;
    uint8_t fallFromLeft = 1;
    int32_t fallPositions[3] = {};
    int32_t fallPlaceX[3] = {};
    int32_t fallPlaceY[3] = {};
    float fallX[3] = {};
    float fallY[3] = {};
    uint32_t fallTime = 0;
    uint8_t leftCut = 0;
    uint8_t triedAgain = 0;
    uint8_t rightCut = 0;
    uint8_t bothRefilled = 0;
    uint8_t lastSwingRight = 0;
    uint8_t leftShown[Vell::ColumnLength] = {}; // column entries still standing (not cut or dropped)
    uint8_t rightShown[Vell::ColumnLength] = {};
    uint8_t leftNew = 0; // the column falling in after a swing
    uint8_t rightNew = 0;
    uint8_t secondSwingWait = 0;
    uint32_t secondSwingWaitStart = 0;
    uint32_t secondSwingDelay = 0;

    // Pictures and fonts.
    Owned<ZandorSurface> reelFramesPicture;
    Owned<ZandorSurface> spiderwebLeft;
    Owned<ZandorSurface> spiderwebRight;
    Owned<ZandorSurface> skittlesLeft;
    Owned<ZandorSurface> skittlesRight;
    Owned<ZandorSurface> heartOverlays[Vell::HeartOverlayFrames];
    Owned<FontClass> digitFont;
    Owned<ZandorSurface> ravenBackground;
    Owned<ZandorSurface> shutterPictures[7];
    Owned<ZandorSurface> windowHighlight;
    Owned<ZandorSurface> lenoreFaded;
    Owned<ZandorSurface> lenoreSkeleton;
    Owned<ZandorSurface> ravenDown[Vell::RavenDownFrames];
    Owned<ZandorSurface> ravenCry[Vell::RavenCryFrames];
    Owned<ZandorSurface> ravenIn[Vell::RavenInFrames];
    Owned<ZandorSurface> ravenInstructions;
    Owned<ZandorSurface> ravenContinue;
    Owned<ZandorSurface> charts[3];
    Owned<ZandorSurface> matchPictures[3][7];
    Owned<ZandorSurface> congratulations;
    Owned<ZandorSurface> keepBox;
    Owned<ZandorSurface> keepHighlight;
    Owned<ZandorSurface> tryAgainHighlight;
    Owned<ZandorSurface> swingMeter;
    Owned<ZandorSurface> pitBackground;
    Owned<ZandorSurface> pitHighlight;
    Owned<ZandorSurface> pitInstructions;
    Owned<ZandorSurface> pitContinue;
    Owned<ZandorSurface> startPendulum;
    Owned<ZandorSurface> pendulumPictures[Vell::PendulumFrames];

    // Sounds.
    Owned<LoopingMusicClass> bonusMusic;
    Owned<LoopingMusicClass> bonusCounter;
    Owned<ZandorSample> mouseOverSample;
    Owned<ZandorSample> nevermoreSample;
    Owned<ZandorSample> squawkSample;
    Owned<ZandorSample> wingFlapSamples[5];
    Owned<ZandorSample> closeAllSample;
    Owned<ZandorSample> openShutterSamples[5];
    Owned<ZandorSample> swingLeftSamples[3];
    Owned<ZandorSample> swingRightSamples[3];
    Owned<ZandorSample> releaseFromLeftSample;
    Owned<ZandorSample> releaseFromRightSample;
    Owned<ZandorSample> rumbleSample;
    Owned<ZandorSample> crashSamples[3];
    Owned<ZandorSample> pendulumResetSample;
    Owned<ZandorSample> symbolFallSamples[3];
    Owned<ZandorSample> heartTriggerSample;
    Owned<ZandorSample> heartbeatSamples[3];
};
