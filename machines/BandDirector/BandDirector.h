#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/BandDirector/BandDirectorTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"

class FontClass;
class ZandorSample;
class ZandorSurface;

// "Zozu Vadeduru": nine lines, eleven music symbols with a Cymbals scatter and a Snare drum wild. The
// Zozu Vadeduru symbol on reels 1, 3 and 5 starts the band bonus: the player picks up to five of ten
// instruments and a level, the band plays its takes, and each instrument is graded and paid a multiple
// of the total bet.
class BandDirectorSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 30;

    enum Symbol : int32_t {
        Clarinet = 1,
        Clefs = 2,
        Flute = 3,
        Metronome = 4,
        NotePaper = 5,
        Trombone = 6,
        Trumpet = 7,
        TuningFork = 8,
        Cymbals = 9,
        ZozuVadeduru = 10,
        SnareDrum = 11,
    };

    // The bonus runs in states of its own after the engine's state 10, the pick screen.
    enum BonusState : int32_t {
        PickState = 10,
        LevelState = 12,
        PerformanceState = 13,
        TotalState = 15,
    };

    enum Level : int32_t { Beginner = 0, Intermediate = 1, Expert = 2 };

    BandDirectorSlotGameClass(BDKClient* client, int unused);
    ~BandDirectorSlotGameClass() override;

    // Screen operations.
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
    void PlayWinSound() override;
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
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;

    // The band bonus's operations without a slot.
    void InitBonusLayout();
    void LoadBonusFontsStep(int32_t progress);
    void LoadInstrumentsStep(int32_t progress);
    void LoadScoresStep(int32_t progress);
    void LoadLevelsStep(int32_t progress);
    void FreeBonusGraphics();
    // Grades every picked instrument for the chosen level and pays it, then shuffles the results
    // among the picks.
    void PlanPerformance();
    void GradeInstrument(int32_t instrument, int32_t row);

    // The animation of a symbol, null for Clefs and ids outside the table.
    FrameAnimation* AnimationOf(int32_t symbol);

    // ----- Base game -----
    FrameAnimation symbolAnimations[BandDirector::AnimationCount];

    // ----- Band bonus -----
    int32_t bonusTotal = 0; // credits
    Owned<FontClass> awardFont;
    Owned<FontClass> addUpFont;
    Owned<ZandorSurface> pickBackground;
    Owned<ZandorSurface> instrumentPictures[BandDirector::InstrumentCount][3]; // normal, hover, picked
    Owned<ZandorSurface> performanceBackground;
    Owned<ZandorSurface> scoreSheet;
    Owned<ZandorSurface> levelBackground;
    Owned<ZandorSurface> scorePictures[BandDirector::InstrumentCount][BandDirector::LevelCount]
                                      [BandDirector::PageCount];
    Owned<ZandorSurface> gradePictures[BandDirector::GradeCount];
    Owned<ZandorSurface> plusSign;
    Owned<ZandorSurface> scroller;
    Owned<ZandorSurface> totalAwardTitle;
    Owned<ZandorSurface> donePicture;
    Owned<ZandorSurface> levelPictures[BandDirector::LevelCount];
    Owned<ZandorSurface> levelHoverPictures[BandDirector::LevelCount];
    HitRect doneButton;
    HitRect instrumentButtons[BandDirector::InstrumentCount];
    Point slotInstrumentPoints[BandDirector::MaxPicks];
    Point slotScorePoints[BandDirector::MaxPicks];
    Point plusSignPoints[BandDirector::MaxPicks - 1];
    Point slotGradePoints[BandDirector::MaxPicks];
    Rect slotAwardBoxes[BandDirector::MaxPicks];
    Rect totalBox;
    HitRect levelButtons[BandDirector::LevelCount];
    int32_t picks[BandDirector::MaxPicks] = {-1, -1, -1, -1, -1}; // instruments in pick order
    int32_t picked[BandDirector::InstrumentCount] = {};
    int32_t lastPick = -1;
    int32_t pickCount = 0;
    int32_t goodTake[BandDirector::InstrumentCount] = {};
    int32_t grade[BandDirector::InstrumentCount] = {};
    int32_t award[BandDirector::InstrumentCount] = {}; // credits
    uint8_t instrumentShown[BandDirector::MaxPicks] = {};
    uint8_t gradeShown[BandDirector::MaxPicks] = {};
    uint8_t awardShown[BandDirector::MaxPicks] = {};
    uint8_t plusShown[BandDirector::MaxPicks] = {};
    int32_t revealSlot = 0;
    int32_t revealStep = 0;
    int32_t level = -1;
    int32_t scorePage = 0;
    Owned<ZandorSample> takes[BandDirector::MaxPicks];
    float scrollerPosition = BandDirector::ScrollerStart;
    uint32_t scrollerClock = 0;
    uint8_t gradingStarted = 0;
    int32_t levelWaits[BandDirector::LevelCount] = {};

  private:
    void PickInstrument(int32_t x, int32_t y);
    void ChooseLevel(int32_t x, int32_t y);
    void CollectBonus();
    void UpdateScroller(uint32_t now);
    void RevealStep();
    void DeleteTakes();
    void DrawPickScreen();
    void DrawLevelScreen();
    void DrawPerformance();
};
