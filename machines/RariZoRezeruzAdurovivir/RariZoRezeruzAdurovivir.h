#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RariZoRezeruzAdurovivir/RariZoRezeruzAdurovivirTables.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"
#include "media/ZandorMovie.h"
#include "media/ZandorTimer.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Rudi Re Varided Remastered": twenty lines, a Scatter paid anywhere, and a Logo on each of reels 1, 3
// and 5 that opens a true-or-false quiz. Each right answer climbs a ladder of ten bulbs; the bulb taken
// at the end starts free spins on strips of their own with every win multiplied.
class RariZoRezeruzAdurovivirSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 46;

    enum Symbol : int32_t {
        Ace = 1,
        King = 2,
        Cash = 3,
        False = 4,
        Globe = 5,
        HistoryBook = 6,
        TFScale = 7,
        True = 8,
        Scatter = 9,
        Logo = 10,
    };

    // The quiz's states, from the engine's state 10 up.
    enum QuizState : int32_t {
        QuestionState = 10,
        IntroState = 11,
        CountdownState = 12,
        RightState = 13,
        WrongState = 14,
        AwardState = 15,
    };

    RariZoRezeruzAdurovivirSlotGameClass(BDKClient* client, int unused);
    ~RariZoRezeruzAdurovivirSlotGameClass() override;

    // Screen operations.
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void AllocateAnimationsStep(int32_t progress);
    void LoadQuizFontsStep(int32_t progress);
    void LoadLitBulbsStep(int32_t progress);
    void LoadGrayBulbsStep(int32_t progress);
    void LoadQuizMoviesStep(int32_t progress);
    void LoadHelpScreensStep(int32_t progress);
    void LoadAnimationsStep(int32_t progress);
    void LoadHistoryBookStep(int32_t progress);
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void SelectReelStopSound() override;
    void StartFreeSpinMusic() override;
    void StopFreeSpinMusic() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void PayScatters() override;
    void UpdateSounds() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    // The developer keys' outcomes that start a feature.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;

    // ----- The quiz's operations without a slot (RariZoRezeruzAdurovivirQuiz.cpp) -----
    // The next statement: none repeats until all 208 have been shown.
    void DrawStatement();
    // The multiplier that scales line and scatter wins: freeSpinMultiplier while free spins run.
    int32_t WinMultiplier() const;
    // The picture of the HistoryBook's own animation shown now.
    int32_t HistoryBookPicture() const { return historyBookCounter < 19 ? historyBookCounter : 19; }
    void AdvanceHistoryBook();

    // ----- Base game -----
    // By symbol id - 1; the HistoryBook's slot stays empty (it has historyBookFrames).
    FrameAnimation symbolAnimations[10];
    Owned<ZandorSurface> historyBookFrames[RariZoRezeruzAdurovivir::AnimationFrames];
    int32_t historyBookCounter = 0;
    uint8_t historyBookPaused = 0;
    uint32_t historyBookTick = 0;

    int32_t freeSpinMultiplier = 1;
    int32_t freeSpinsAwarded = 0;
    Owned<LoopingMusicClass> freeSpinMusic;

    // ----- The quiz -----
    uint8_t statementUsed[RariZoRezeruzAdurovivir::StatementCount] = {};
    std::string statementText;
    int32_t statementKind = 0;
    int32_t statementIndex = 0;
    int32_t answer = -1;
    int32_t correctAnswers = 0;
    int32_t safeBulb = 0;
    uint8_t cashOutFlash = 0;
    uint32_t cashOutTime = 0;
    uint8_t bulbAnimating = 0;
    uint8_t bulbRising = 0;
    int32_t animatedBulb = 0;
    uint32_t bulbTick = 0;
    uint8_t countdownRunning = 0;
    int32_t countdown = RariZoRezeruzAdurovivir::CountdownStart;
    uint32_t countdownTick = 0;
    int32_t idleLampsLeft[RariZoRezeruzAdurovivir::IdleLamps] = {};
    int32_t idleLampsRight[RariZoRezeruzAdurovivir::IdleLamps] = {};
    uint32_t idleLampTick = 0;
    uint8_t blinkOn = 1;
    uint32_t blinkTick = 0;
    ZandorTimer answerTimer;

    Owned<LoopingMusicClass> quizMusic;
    Owned<ZandorSample> questionAppearSample;
    Owned<ZandorSample> wrongSample;
    Owned<ZandorSample> rightSample;

    Owned<FontClass> questionFont;
    Owned<FontClass> clockFont;
    Owned<FontClass> numberFont; // loaded, never drawn
    Owned<ZandorSurface> quizBackground;
    Owned<ZandorSurface> redBulb, greenBulb, yellowBulb;
    Owned<ZandorSurface> litBulbs[RariZoRezeruzAdurovivir::LadderBulbs];
    Owned<ZandorSurface> grayBulbs[RariZoRezeruzAdurovivir::LadderBulbs];
    Owned<ZandorSurface> cashOutButton, cashOutButtonOver, cashOutButtonPressed;
    Owned<ZandorSurface> factOver, fictionOver;
    Owned<ZandorSurface> introScreen, awardScreen;
    Owned<ZandorMovie> correctMovie;
    Owned<ZandorMovie> wrongMovie;

  private:
    void FreeQuizGraphics();
    void AskNextStatement(uint32_t now);
    void Award(int32_t bulb, uint32_t now);
    void GiveVerdict(uint32_t now);
    void UpdateRunningLight(uint32_t now);
    void ClickQuestion(int32_t x, int32_t y, uint32_t now);
    void FinishQuiz();
    void DrawLamps();
    void DrawLadder();
};
