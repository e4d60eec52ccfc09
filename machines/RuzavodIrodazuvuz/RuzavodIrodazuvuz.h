#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RuzavodIrodazuvuz/RuzavodIrodazuvuzTables.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Zuvavuz Irererozor": twenty lines, nine symbols, a Scatter paid on the total bet and a Wild. Marks
// are drawn anew on reel 5's strip before every spin; a Wild on reel 1 with a mark on reel 5 starts the
// walking wild, which visits every cell of the window and pays the lines through it. A stampede of
// wildebeests announces it, and a monkey swings across the screen once a minute.
class RuzavodIrodazuvuzSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 42;

    enum Symbol : int32_t {
        Ace = 1,
        King = 2,
        Queen = 3,
        Jack = 4,
        Koala = 5,
        Puma = 6,
        Rhino = 7,
        Scatter = 8,
        Wild = 9,
    };

    // The walking wild's states.
    enum WalkState : int32_t {
        FadeIn = 11,
        Moving = 12,
        WildAtCell = 13,
        StepWins = 14,
    };

    RuzavodIrodazuvuzSlotGameClass(BDKClient* client, int unused);
    ~RuzavodIrodazuvuzSlotGameClass() override;

    // Screen operations.
    void DrawOverlay() override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void AllocateAnimationsStep(int32_t progress);
    void LoadAnimationsStep(int32_t progress);
    void LoadMarksStep(int32_t progress);
    void LoadMonkeysStep(int32_t progress);
    void LoadHerdStep(int32_t progress);
    bool HandleChar(uint8_t character, int x, int y, uint8_t* outA, uint8_t* outB) override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void AnimateLeverPull() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void UpdateSpin() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void EvaluateWins() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawInGameBonusWin() override;
    void UpdateSounds() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // ----- Marks on reel 5 -----
    // Every strip position of reel 5 marked anew, each on its own draw.
    void DrawReelFiveMarks();
    // The mark on a strip position of reel 5 rides with its symbol while the reel moves.
    ZandorSurface* StripPositionOverlay(int32_t reel, int32_t position) override;
    // Whether row 0 to 2 of reel 5 shows a marked strip position.
    bool RowOfReelFiveMarked(int32_t row) const;
    bool ReelFiveShowsMark() const;
    bool ReelOneShowsWild() const;

    // ----- Lines -----
    // The run a line's reading finds, 0 for a run of Scatters.
    int32_t CountLineRun(const PaylineSymbols& symbols) const;
    // Whether the line passes through the walking wild's cell.
    bool IsWalkingWildOnLine(int32_t line) const;
    // Credits of a line or the scatter go to the walk's pending amount while it runs.
    void BookWin(int32_t credits);

    // ----- The walking wild -----
    void UpdateWildAtCell(uint32_t now);
    void UpdateStepWins(uint32_t now);
    void EvaluateWalkStep();
    // The win display of a step cleared; the walk's total stays in the in-game pseudo-line.
    void ClearStepWins();
    // A click or key in the step wins: the pending amount at once, and the shown wins done.
    void TakePendingWalkWin();
    void EndWalk();
    // Whether the step's wins still show (animated cells, shown line).
    bool StepWinsShowing() const;
    Point WalkCellPosition(int32_t step) const;
    void PlayWildSound(int32_t index);
    void DrawWildMove(uint32_t now);

    // ----- The stampede and the monkey -----
    void SetUpHerd();
    void ResetStampede();
    void StartStampede();
    void UpdateStampede(uint32_t now);
    void ResetMonkey();
    void UpdateMonkey(uint32_t now);
    void DrawHerd(uint32_t now);
    void DrawMonkey(uint32_t now);

    // The win animations, by symbol id - 1.
    FrameAnimation symbolAnimations[RuzavodIrodazuvuz::SymbolCount];
    FrameAnimation& wildAnimation = symbolAnimations[RuzavodIrodazuvuz::WildId - 1];

    // Marks.
    uint8_t reelFiveMarks[StripLength] = {};
    int32_t markFrame = 0;
    uint32_t markClock = 0;
    Owned<ZandorSurface> markPictures[RuzavodIrodazuvuz::MarkFrames];

    // The walking wild.
    uint8_t wildWalkRunning = 0;
    int32_t walkStep = 0;
    int32_t walkOrder[RuzavodIrodazuvuz::WalkLength] = {};
    int32_t pendingWalkWin = 0;
    int32_t lastWildSound = -1;
    uint8_t walkEndFade = 0;
    uint32_t walkEndFadeStart = 0;

    // The stampede.
    uint8_t stampedeRunning = 0;
    uint8_t stampedeShaking = 0;
    uint32_t shakeTickTime = 0;
    int32_t shakeOffset = 0;
    uint32_t stampedeStart = 0;
    uint32_t stampedePauseMs = RuzavodIrodazuvuz::StampedePauseMs;
    uint8_t herdVisible = 0;
    uint32_t herdStart = 0;
    int32_t herdCount = RuzavodIrodazuvuz::HerdSize;
    int32_t herdX[RuzavodIrodazuvuz::HerdSize] = {};
    int32_t herdY[RuzavodIrodazuvuz::HerdSize] = {};
    int32_t herdOrder[RuzavodIrodazuvuz::HerdSize] = {};
    int32_t herdKind[RuzavodIrodazuvuz::HerdSize] = {};
    int32_t herdFrame[RuzavodIrodazuvuz::HerdSize] = {};
    uint32_t herdFrameTime[RuzavodIrodazuvuz::HerdSize] = {};
    uint8_t cloudRising = 0;
    uint32_t cloudStart = 0;
    uint32_t cloudFadeStart = 0;
    uint32_t trailFadeStart = 0;

    // The swinging monkey.
    uint8_t monkeySwinging = 0;
    int32_t monkeyDirection = 0;
    int32_t monkeyFrame = 0;
    uint32_t monkeyFrameTime = 0;
    uint32_t monkeySwingStart = 0;
    uint32_t monkeyIdleStart = 0;
    uint32_t monkeyIntervalMs = RuzavodIrodazuvuz::MonkeyIntervalMs;

    // Pictures.
    Owned<ZandorSurface> normalSymbolBackground;
    Owned<ZandorSurface> bonusSymbolBackground;
    Owned<ZandorSurface> reelFramesPicture;
    Owned<ZandorSurface> monkeyFrames[2][RuzavodIrodazuvuz::MonkeyFrames];
    Owned<ZandorSurface> wildebeestFrames[RuzavodIrodazuvuz::HerdKinds][RuzavodIrodazuvuz::HerdFrames];
    Owned<ZandorSurface> dustPicture;
    Owned<ZandorSurface> dustCloudPicture;

    // Sounds.
    Owned<ZandorSample> bonusTriggerSounds[2];
    Owned<LoopingMusicClass> bonusMusic;
    Owned<LoopingMusicClass> bonusAmbience;
    Owned<ZandorSample> stampedeSample;
    Owned<ZandorSample> wildSounds[3];
    Owned<ZandorSample> monkeySwingSounds[3][2];
};
