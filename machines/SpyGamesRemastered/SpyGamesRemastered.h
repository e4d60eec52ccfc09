#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/SpyGamesRemastered/SpyGamesRemasteredTables.h"
#include "media/FrameAnimation.h"
#include "media/LoopingMusicClass.h"
#include "media/Owned.h"

class ZandorSurface;

// "Daz Oreze Remastered": twenty lines of secret agents, a Scatter that pays anywhere and one Wild per
// strip. Reel 5's stops may be marked for spies; the marks are drawn over the reel and move with it. A
// spin showing a Wild and a marked row sends one or two spies running through the frozen window, each
// cell a spy stands on a Wild, the window paid again at every step.
class SpyGamesRemasteredSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 60;

    enum Symbol : int32_t {
        Camera = 1,
        Case = 2,
        Gun = 3,
        Jack = 4,
        King = 5,
        Queen = 6,
        Ten = 7,
        SpyGuy = 8,
        SpyGirl = 9,
        Scatter = 10,
        Wild = 11,
    };

    SpyGamesRemasteredSlotGameClass(BDKClient* client, int unused);
    ~SpyGamesRemasteredSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    bool HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleChar(uint8_t character, int x, int y, uint8_t* outA, uint8_t* outB) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void RecordSpinStatistics() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void PlayFeatureTriggerSound() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void UpdateSpin() override;
    void DrawDashboardMessage() override;
    void EvaluateWins() override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    // Each step of the spies pays the frozen window again with the spies wild, shown as it pays.
    ShownWinRule ShownWinRuleNow() const override;
    void PayScatters() override;
    void DrawInGameBonusWin() override;
    void DrawReelPlateOverlay() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void DrawReel(int32_t reel) override;
    void ChooseReelStops() override;
    // Keys 1 and 2 start the spy run (one spy, two spies); the wilds and five scatters of key 3 bring
    // spies only when reel 5's stops happen to be marked.
    ForcedOutcomes DeveloperOutcomes() const override { return {0x3}; }
    void SetFeatureStartDelay() override;
    void DrawReelFrame() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    bool UsesCountUpLoopSound() override;

  protected:
    // Reel 5's marked stops carry the spy overlay, at rest and spinning.
    ZandorSurface* StripPositionOverlay(int32_t reel, int32_t position) override;
    // A cell a spy stands on reads as a Wild on every line through it.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override;

  public:
    // ----- The spy mask -----
    // Draws the mask anew: each stop marked on a draw & 63 below the mode's bound. Each machine keeps
    // its own, so a machine made for the statistics page never moves a live machine's marks.
    void DrawSpyMask();
    // The reel-5 marks of the rows on view, top to bottom, from the mask.
    void UpdateReel5Marks();
    // A stop of reel 5 marked by the mask.
    bool IsSpyStop(int32_t position) const;
    // The forced outcomes' reel-5 target: draws until a marked stop comes up, 64 draws at most (the
    // last taken when none does).
    int32_t DrawMarkedStop();
    // The spy overlay over reel 5's rows whose stop is marked (only the marked win cells when asked).
    void DrawReel5Overlays(bool markedCellsOnly);

    // ----- The spy run (SpyGamesRemasteredSpyRun.cpp) -----
    struct Spy {
        uint8_t active = 0;
        int32_t figure = 0;   // the animation that draws it: SpyGuyFigure or SpyGirlFigure
        int32_t position = 0; // SpyWaiting, SpyEntering, 1 to 15 on the path, SpyGone
        uint32_t stepStart = 0;
    };
    // The run's state back to its rest, both spies off.
    void ResetSpyRun();
    int32_t CountActiveSpies() const;
    // Whether an active spy stands on the cell at a path position from 1 to lastPosition.
    bool SpyStandsOn(int32_t reel, int32_t row, int32_t lastPosition) const;
    // Each active spy's run sound, spy 1 from the spy guy's three and spy 2 from the spy girl's.
    void PlaySpyRunSounds();
    // The step the spies take in states 11 and 12; the spies standing on their cells otherwise.
    void DrawSpies(uint32_t now, bool stepping);
    // The spies moved on by one cell: the window paid again, or the run ended.
    void FinishSpyStep(uint32_t now);
    // The wins between two steps: counted, shown once, collected into the Spy total, then the next step.
    void ContinueSpyRun(uint32_t now);
    void CollectSpyStep(uint32_t now);
    void StartNextSpyStep(uint32_t now);
    // A click or key between steps: finishes the count, else collects and goes on.
    void HurrySpyRun();
    // The nine symbol animations other than the spies' start again.
    void RestartSymbolAnimations();

    // ----- Machine fields -----
    FrameAnimation symbolAnimations[SpyGamesRemastered::SymbolCount];
    uint8_t spyMask[StripLength] = {};
    uint8_t reel5Marks[RowCount] = {}; // top, middle, bottom
    Owned<ZandorSurface> spyOverlay;
    Owned<ZandorSurface> bonusReelPlate;

    // The spy run.
    uint8_t spyStepDone = 0; // a step was evaluated: the trigger waits for the collect
    uint8_t spiesRunning = 0;
    uint8_t plateFadingBack = 0;
    uint8_t collectPending = 0; // the step's win waits to join the Spy total
    uint8_t messageToggle = 0;  // the dashboard shows the Spy total, else the run in progress
    uint32_t messageToggleTime = 0;
    int32_t markedRows = 0; // reel-5 rows marked on the starting spin: 1 brings one spy, more two
    uint32_t plateFadeStart = 0;
    uint32_t stepWaitTime = 0;
    int32_t spyTotal = 0; // credits the steps won
    Spy spies[2];
    Owned<LoopingMusicClass> bonusMusic;
    Owned<ZandorSample> spyGuyRunSounds[SpyGamesRemastered::RunSoundCount];
    Owned<ZandorSample> spyGirlRunSounds[SpyGamesRemastered::RunSoundCount];
};
