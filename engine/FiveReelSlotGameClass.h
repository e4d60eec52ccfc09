#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "casino/SlotStatisticsBlock.h"
#include "engine/DashboardLayout.h"
#include "engine/FiveReelStatistics.h"
#include "engine/ForcedOutcomes.h"
#include "engine/LoadPlan.h"
#include "engine/MoneyEntryBox.h"
#include "engine/PaylineRule.h"
#include "engine/ReelMotion.h"
#include "engine/ShownWinRule.h"
#include "engine/SlotGameClass.h"
#include "engine/SlotTypes.h"
#include "engine/WinSoundOptions.h"
#include "media/FontClass.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

class ListBoxClass;
struct MachineDescriptor;
struct MachineStatisticsRecord;

// How a reel stands while the reel drawing shows it: pulled back by the lever, scrolling, bouncing to
// its stop, or at rest.
enum class ReelPhase : int32_t { PulledBack, Scrolling, Bouncing, AtRest };

// The electric buzz most machines play as jingle kind 7.
inline constexpr const char* ElectricBuzzJingle = "..\\sounds\\Slots\\elecbuzz.wav";

// The labels of a free-spin group on a statistics panel, for the machines that write "Free Spins".
inline constexpr const char* FreeSpinsRoundLabels[4] = {
    "Number of Free Spin Rounds:", "Average Free Spins Win:", "Largest Free Spins Win:",
    "Total Free Spins Winnings:"};

// The generic five-reel, three-row machine with up to 25 paylines: the base of every machine class.
// A machine supplies its symbols, tables, pictures, sounds and features through the virtual
// operations below, declared in the order of the machines' table; the engine's shared bodies are the
// non-virtual operations a machine names in its overrides.
class FiveReelSlotGameClass : public SlotGameClass {
  public:
    FiveReelSlotGameClass(BDKClient* client, int unused);
    ~FiveReelSlotGameClass() override;
    FiveReelSlotGameClass(const FiveReelSlotGameClass&) = delete;
    FiveReelSlotGameClass& operator=(const FiveReelSlotGameClass&) = delete;

    // ----- Screen operations every machine shares -----
    void Update(int unused) override;
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void Draw(int unused) override;
    // Every machine loads and frees its own pictures and sounds, through the standard loaders below.
    void LoadGraphics() override = 0;
    void LoadSounds() override = 0;
    void UnloadSounds() override = 0;
    void UnloadGraphics() override = 0;
    bool HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleRightMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleMouseMove(int x, int y) override;
    void HandleMouseHeld(int x, int y) override;
    bool HandleMouseUp(int x, int y) override;
    bool HandleChar(uint8_t character, int x, int y, uint8_t* outA, uint8_t* outB) override;
    bool HandleKeyDown(int virtualKey, int x, int y) override;
    void ResetSessionStatistics() override;
    bool HandleInfoPanelClick(int x, int y, int* mode) override;
    void DrawInfoPanelTab(int mode) override;
    bool ShowsInfoPanel() override;
    bool CanLeave() override;
    const char* GetTitle() override = 0;
    bool IsInBonusState() override;
    bool IsPayTableShown() override;

  protected:
    // ----- Draw, HandleMouseDown and HandleChar, piece by piece -----
    void DrawPayTableView();
    void DrawDashboardView(uint32_t now);
    void DrawReelsForSpinState();
    void DrawShownWins(uint32_t now);
    void DrawFeatureTrigger();
    void DrawDashboardControls(uint32_t now);
    bool HandlePayTablePageClick(int x, int y);
    // The name plate, the logo and the pay-table button.
    bool HandleDashboardPanelClick(int x, int y, bool dashboardState);
    bool CollectOnClick(int x, int y, bool payTableShown);
    bool HandleDashboardButtonClick(int x, int y, bool challenge);
    void ToggleSoundButton();
    bool CollectBeforeKey();
    bool HandleDeveloperKey(uint8_t character, bool* used);
    bool LeaveOnEscape();
    void HandleSpinKey(uint8_t character);
    bool NextPayTablePageByKey(bool noFeature);
    bool PreviousPayTablePageByKey(bool noFeature);

  public:
    // ----- The contract between the engine and every machine, slots 53 to 137 -----
    virtual void SetLineBetFontColour();                                              // 53
    virtual void OnBalanceModeChanged();                                              // 54
    virtual bool UsesLongPaylineArt();                                                // 55
    virtual void OnSpinStart();                                                       // 56
    virtual void OnNothingToCountUp();                                                // 57
    virtual void OnFreeSpinsEnded();                                                  // 58
    virtual void OnFreeSpinsExhausted();                                              // 59
    virtual void SaveMachineStatistics();                                             // 60
    virtual void AddStatistics();                                                     // 61, never called
    virtual void RecordSpinStatistics();                                              // 62
    virtual void AnimateLeverPull();                                                  // 63
    virtual void ScrollReels();                                                       // 64
    virtual void BounceStoppingReel();                                                // 65
    virtual int32_t InitGame();                                                       // 66
    virtual void StartBonusGame() = 0;                                                // 67
    virtual void DrawBonusTrigger() = 0;                                              // 68
    virtual void StartInGameBonus();                                                  // 69
    virtual void DrawInGameBonusTrigger();                                            // 70
    virtual void StartFreeSpins();                                                    // 71
    virtual void DrawFreeSpinsTrigger();                                              // 72
    virtual void ResetAnticipation();                                                 // 73
    virtual void PlayFeatureTriggerSound();                                           // 74
    virtual void SelectReelStopSound();                                               // 75
    virtual void SelectLeverSound();                                                  // 76
    virtual void StartFreeSpinMusic();                                                // 77
    virtual void StopFreeSpinMusic();                                                 // 78
    virtual void PlayWinSound();                                                      // 79
    virtual void DrawWinningSymbols() = 0;                                            // 80
    virtual void RestartAnimations() = 0;                                             // 81
    virtual int32_t ChooseMarqueeText();                                              // 82
    virtual void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) = 0; // 83
    virtual void DrawPayTableMeters();                                                // 84
    virtual void UpdateSpin();                                                        // 85
    virtual void DrawDashboardMessage();                                              // 86
    virtual void DrawLogo();                                                          // 87
    virtual void DrawLineBetOverlays();                                               // 88
    virtual void ClearSpinResults();                                                  // 89
    virtual void DrawLineWin();                                                       // 90
    virtual void PlayJingle(int32_t kind, int32_t looped);                            // 91
    virtual void PlayAnticipationSound(int32_t reel, const int32_t* symbols);         // 92
    virtual void EvaluateWins();                                                      // 93
    virtual void CountUpFreeSpinWin();                                                // 94
    virtual void CheckBonusTrigger() = 0;                                             // 95
    virtual void CheckInGameBonusTrigger();                                           // 96
    virtual void PayScatters();                                                       // 97
    virtual void DrawScatterWin();                                                    // 98
    virtual void DrawBonusGameWin();                                                  // 99
    virtual void DrawInGameBonusWin();                                                // 100
    virtual void DrawFreeSpinsWin();                                                  // 101
    virtual void SpinMaxBet();                                                        // 102
    virtual void Spin();                                                              // 103
    virtual void EndSpin();                                                           // 104
    virtual void UpdateSounds();                                                      // 105
    virtual bool HandleGameMouseDown(int32_t x, int32_t y);                           // 106
    virtual bool HandleGameMouseMove(int32_t x, int32_t y);                           // 107
    virtual void DrawReelPlateOverlay();                                              // 108
    virtual void OnLogoClicked();                                                     // 109
    virtual void DrawBonusGame() = 0;                                                 // 110
    virtual void UpdateBonusGame() = 0;                                               // 111
    virtual bool HandleBonusGameClick(int32_t x, int32_t y) = 0;                      // 112
    virtual int32_t ContinueFreeSpins();                                              // 113
    virtual int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) = 0;        // 114
    virtual void DrawReels();                                                         // 115
    virtual void DrawSpinningReels();                                                 // 116
    virtual void DrawReel(int32_t reel);                                              // 117
    virtual void DrawReelFaded(int32_t reel, int32_t msSinceFadeBegan);               // 118
    virtual void ChooseReelStops();                                                   // 119
    virtual void RandomizeReels();                                                    // 120
    virtual void SetFeatureStartDelay();                                              // 121
    virtual void DrawReelFrame();                                                     // 122
    virtual void DrawSymbolOverlays();                                                // 123
    virtual void DrawTopOverlay();                                                    // 124
    virtual int32_t InitPayTable();                                                   // 125
    virtual int32_t InitReelStrips();                                                 // 126
    virtual void InitPaylines();                                                      // 127
    virtual void RecordFreeSpinStatistics();                                          // 128
    virtual void RecordBonusStatistics();                                             // 129
    virtual void UpdateShortDenominationMode();                                       // 130, never called
    virtual void UpdatePayTable();                                                    // 131
    virtual void DrawPayTableOverlay();                                               // 132
    virtual bool HasOwnLineSelectSound();                                             // 133
    virtual void PlayLineSelectSound();                                               // 134
    virtual bool UsesCountUpLoopSound();                                              // 135
    virtual void StartCountUpLoopSound();                                             // 136
    virtual void StopCountUpLoopSound();                                              // 137

    // ----- Construction and destruction steps every machine runs -----
    // Steps 3 to 10 of a machine's construction, run from the machine's own constructor once its
    // members exist, so that the virtual calls reach the machine: the game id, InitGame,
    // InitPaylines, InitReelStrips, InitPayTable, RandomizeReels, ResetSessionStatistics and
    // LoadMachineStatistics.
    // A machine with a set-up step of its own between InitPayTable and RandomizeReels passes it here.
    void InitMachine(int32_t machineGameId, const std::function<void()>& beforeRandomizeReels = {});
    // The same for a machine that names its choices among the shared bodies: the descriptor is in
    // place before the first of the steps runs, and stays for the machine's life.
    void InitMachine(int32_t machineGameId, const MachineDescriptor& machineDescriptor,
                     const std::function<void()>& beforeRandomizeReels = {});
    // The choices the default bodies of the slots read (engine/MachineDescriptor.h); the engine's
    // defaults until the machine names its own.
    const MachineDescriptor& Descriptor() const { return *descriptor; }
    // The first step of a machine's destructor, while the whole machine is still there: the win still
    // to come settled onto the meter (engine/PendingWin.h), a paid spin cut short counted in the
    // statistics with what it paid, then the statistics body whenever the client is set.
    void CloseMachine();
    // Credits a bonus game or an in-game bonus under way has shown the player as won so far but keeps
    // in fields of the machine's own, not yet in spinWin, freeSpinWin, the round's total or the meter:
    // what leaving the machine now must still pay (engine/PendingWin.h). While an in-game bonus is due
    // or under way the engine leaves the spin's own win out, as the bonus may change the window and pay
    // it anew; a machine whose in-game bonus keeps that win as shown counts spinWin here too. Nothing
    // still to be revealed (a multiplier not yet drawn) is counted. 0 when nothing is under way.
    virtual int64_t UnpaidFeatureWinnings() const;
    // What the feature under way does with the win the player has been shown (engine/ShownWinRule.h),
    // from the machine's own states: Kept unless a feature of the machine's own says otherwise, and
    // then only in that feature's states. By default, while an in-game bonus is due or under way, what
    // the descriptor names (MachineDescriptor::inGameBonusShownWin).
    virtual ShownWinRule ShownWinRuleNow() const;
    // The outcomes this machine's developer keys force (engine/ForcedOutcomes.h); one by default.
    virtual ForcedOutcomes DeveloperOutcomes() const;
    // A machine's constant tables copied into the slots the engine reads (InitPayTable,
    // InitReelStrips), and its game id stamped into both session blocks (ResetSessionStatistics).
    template <std::size_t Symbols> void CopyPayTable(const int32_t (&table)[Symbols][ReelCount]) {
        static_assert(Symbols <= MaxSymbols);
        for (std::size_t symbol = 0; symbol < Symbols; ++symbol)
            for (int32_t count = 0; count < ReelCount; ++count)
                payTable[symbol][count] = table[symbol][count];
    }
    void CopyReelStrips(const int32_t (&strips)[ReelCount][StripLength]);
    void StampSessionGameId(int32_t machineGameId);
    // The load step every machine shares in the slot-games folder: the lit-lines sheet, the cursor
    // and one picture per played line, from the long or the short payline art.
    void LoadPaylineAndCursorPictures();
    // The same from the long or the short art, whatever the win display uses.
    void LoadPaylineAndCursorPictures(bool longArt);

    // ----- Money on the dashboard -----
    // Empties the typed amount and shows the insert-money box (never during a challenge).
    void OpenMoneyEntry();
    // A character while the box is open: digits, Backspace and Enter. True when it was one of them.
    // The three operations below do nothing while the box is closed.
    bool HandleMoneyEntryChar(int character);
    // Enter, INSERT MONEY or a money area of the open box: inserts the typed amount.
    void ConfirmMoneyEntry();
    // A left click while the box is open: the balance-mode buttons and the confirm areas act, every
    // other click ends there. True while the box is open (it takes every click).
    bool HandleMoneyEntryClick(int32_t x, int32_t y);
    // DENOMINATION left and right clicks; true when the denomination changed.
    bool SelectNextDenomination();
    bool SelectPreviousDenomination();
    // The DreamWorld or RealWorld button of the box: true when the mode changed.
    bool SwitchBalanceMode(uint8_t newMode);
    void DrawMoneyEntryBox();

    // ----- Spin road -----
    void BeginBonusGame();
    // A bonus round reported to the challenge tracker (event 2), then ResumeAfterBonusGame.
    void EndBonusGame();
    // ----- The resume half of EndBonusGame, for machines whose bonus reports no round
    // (FiveReelBonusGameResume.cpp) -----
    // The jukebox and the ambience come back, only when BeginBonusGame paused them: an unpaired call
    // resumes nothing.
    void ResumeAfterBonusGame();
    void ReevaluateSpin();
    // The steps of StartFreeSpins after the base window is saved and its wins cleared: the round
    // starts with no win, for machines that saved the window themselves before changing it.
    void BeginFreeSpinRound();
    // A click or key that collects the rest of the win in state 6 (or clears a finished one).
    // Returns true when it collected or cleared.
    bool CollectWin(bool byKey);
    // Shared body of slot 64 for reels that slow down visibly.
    void ScrollReelsTimed();
    // The free-spin pause Draw runs in state 6, and in state 1 while a free spin waits: the next free
    // spin is let go once the wins have been on show for 2000 ms; after the last one the round-end fade
    // is held back until then. True while the base window fades back in.
    bool UpdateFreeSpinPause();
    // Where the "Total Spin Time" line of each spin goes: the debug log (off unless asked for) until
    // replaced, nowhere when null. Returns the output it replaces.
    using SpinTimeOutput = void (*)(const char* text);
    static SpinTimeOutput SetSpinTimeOutput(SpinTimeOutput output);

    // ----- Reels, standard assets and statistics -----
    void LoadStandardSlotGraphics();
    // Frees the standard pictures and fonts, what the win presentation made, and the machine's slots.
    void UnloadStandardSlotGraphics();
    // The pictures every machine loads into the engine's slots: reel plate, symbols, pay-table pages,
    // paylines, lit lines, cursor and line-bet overlays. The first makes the empty pictures (symbols 1
    // to symbolCount) the machine then loads, keeping any already there; the second frees them all.
    void CreateMachineSlotPictures(int32_t symbolCount);
    void UnloadMachineSlotGraphics();
    // One LoadGraphics call of a machine's picture-loading plan (engine/LoadPlan.h): the rows of the
    // current progress value run in order, then progress takes the next row's value (`end` after the
    // last row) unless a row of the machine's own set it. The animation sets are the machine's, named
    // by number in the rows; they, the logo and the rows' own pictures are what UnloadPlannedGraphics
    // frees.
    template <class Machine>
    void RunLoadPlan(std::span<const LoadRow<Machine>> plan,
                     std::initializer_list<std::span<FrameAnimation>> animationSets = {}, int32_t end = 100) {
        Machine& machine = static_cast<Machine&>(*this);
        plannedAnimationSets.assign(animationSets.begin(), animationSets.end());
        const int32_t progress = loadProgress;
        auto row = plan.begin();
        while (row != plan.end() && row->progress < progress)
            ++row;
        for (; row != plan.end() && row->progress == progress; ++row) {
            if (row->own)
                (machine.*row->own)(progress);
            else if (row->picture)
                RunLoadPicture(machine.*row->picture, row->art);
            else if (row->pictures)
                RunLoadPictures(row->pictures(machine), row->art);
            else
                RunLoadArt(row->art);
        }
        if (loadProgress == progress) loadProgress = row != plan.end() ? row->progress : end;
    }
    template <class Machine, std::size_t Rows>
    void RunLoadPlan(const LoadRow<Machine> (&plan)[Rows],
                     std::initializer_list<std::span<FrameAnimation>> animationSets = {}, int32_t end = 100) {
        RunLoadPlan(std::span<const LoadRow<Machine>>(plan), animationSets, end);
    }
    // The engine's standard pictures (UnloadStandardSlotGraphics), the logo, and the animation sets
    // and pictures the plan loaded.
    void UnloadPlannedGraphics();
    // A row's picture from the graphics folder, made when empty; a name ending in .jpg is read as a
    // JPEG (which has no alpha).
    void LoadFolderPicture(Owned<ZandorSurface>& picture, const char* name, bool alpha);
    void LoadStandardSlotSounds();
    // Frees the standard samples and the anticipation and count-up samples the machine opened.
    void UnloadStandardSlotSounds();
    void PlayClickSound();
    void PlayButtonSound();
    void PlayCountUpTick();
    void PlayCoinInSound();
    void PlayReelStopSound();
    void PlayLeverSound();
    void FillBonusStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record);
    void FillFreeSpinStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record);
    void FillBonusAndInGameBonusStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record);
    // The engine's own words of both session blocks into the stored record, then the record saved:
    // what every statistics commit ends with.
    void SaveEngineStatistics();
    // The engine's own rows of the statistics panel, before any feature group.
    void FillEngineStatisticsRows(ListBoxClass* list, const MachineStatisticsRecord* record);
    void CommitGameStatistics();
    void CommitGameStatisticsTwoFeatures();
    void CommitGameStatisticsTwoFeaturesB();
    // Slot 60 of the machines that keep no feature group: the base save alone, only with a client and a
    // record that was read.
    void CommitGameStatisticsNoFeatures();
    void RecordFreeSpinRound();
    void RecordFreeSpinRoundB();
    void DrawReelWithoutWinningSymbols(int32_t reel);
    bool CanAnimateAnySymbol(int32_t symbol);

    // ----- Bodies of the machines whose bonus runs over adjacent reels and that animate their wins
    // (FiveReelAdjacentReels.cpp, FiveReelAnimatedCells.cpp) -----
    // Slot 95: bonusSymbol in any row of three or more adjacent reels triggers the bonus:
    // bonusTriggered, featureTriggerCount = the longest such run (3 to 5) and, in winCells, the
    // bonusSymbol cells of the run's reels. Nothing changes otherwise.
    void CheckBonusOnAdjacentReels();
    // The same rule for any symbol and the trigger it sets: answers the run's length (0 for none) and
    // leaves featureTriggerCount alone.
    int32_t CheckSymbolOnAdjacentReels(int32_t symbol, int32_t& trigger);
    // Slot 92 that looks ahead: as `reel` stops, every reel's final window is already known from its
    // stop target, so the run of adjacent reels that will show `symbol` chooses the sample this reel
    // plays (anticipationSamples[k - 1], once, at the effects volume). True when the reel had one.
    bool PlayAdjacentBonusAnticipation(int32_t reel, int32_t symbol);
    // Slot 81: restarts the machine's symbol animations, the list given by the machine.
    void RestartAllSymbolAnimations(std::span<FrameAnimation> animations);
    // Draws, on each cell marked in winCells, the animation of the symbol it shows (animations[symbol
    // - 1], or what animationOf answers; a symbol without one draws nothing), moved by offset from the
    // cell's corner. The machine steps its animations first, each its own way.
    void DrawWinCellAnimations(std::span<FrameAnimation> animations, Point offset = {});
    void DrawWinCellAnimations(const std::function<FrameAnimation*(int32_t symbol)>& animationOf);
    // Slot 117 of machines that animate marked cells: which cells a reel at rest leaves to the
    // machine's animations.
    struct AnimatedCellsRule {
        // States in which a marked cell is left to the win animation; 0 ends the list.
        int32_t winStates[3] = {SpinState::Idle, SpinState::ShowWins, SpinState::WinCollected};
        // In state 9 a marked cell showing one of these is left to the trigger animation; none given
        // means bonusSymbol.
        std::span<const int32_t> triggerSymbols;
        // Whether a symbol has an animation to take its place.
        bool (FiveReelSlotGameClass::*mayAnimate)(int32_t) = &FiveReelSlotGameClass::CanAnimateAnySymbol;
        // After the last free spin's wins have been on show for 2000 ms the symbols fade out.
        bool fadesAtRoundEnd = true;
        // In state 9 the trigger cells are left out only while no in-game bonus is pending beside the
        // bonus game.
        bool triggerOnlyWithoutInGameBonus = false;
        // Cells (reel x 3 + row) whose symbol is always drawn, marked or not; empty for none.
        std::span<const uint8_t> alwaysDrawnCells;
        // Below 255 every symbol is drawn blended at this alpha and none is left out (a fade-in).
        int32_t alpha = 255;
    };
    // The default rule: states 1, 6 and 8, bonusSymbol in state 9, every symbol animates, the fade.
    void DrawReelWithoutAnimatedWinCells(int32_t reel);
    void DrawReelWithoutAnimatedWinCells(int32_t reel, const AnimatedCellsRule& rule);
    // Slot 97 of machines whose scatter is symbol 8.
    void PayScattersSymbol8();

    // ----- Reels at rest of the machines whose symbol 4 has no win animation
    // (FiveReelLeavingAnimatedCells.cpp), and a single count row of the statistics panel -----
    // The may-animate predicate beside CanAnimateAnySymbol: every symbol but 4.
    bool CanAnimateSymbolExcept4(int32_t symbol);
    // Slot 117: the default rule of DrawReelWithoutAnimatedWinCells with that predicate.
    void DrawReelLeavingAnimatedCells(int32_t reel);
    // Row `row` of the panel: the label and word `word` of the shown block as a count
    // (FiveReelStatistics.cpp).
    void FillCountRow(ListBoxClass* list, const MachineStatisticsRecord* record, int32_t row, int32_t word,
                      const char* label);

    // ----- Bodies of the machines whose bonus starts on a payline (FiveReelBonusLine.cpp) -----
    // Slot 114: the line reading and pay step of the rule; a line that pays nothing but holds three or
    // more lineBonusSymbol from reel 1 sets bonusTriggered and records that symbol for the line.
    // Answers the cells to mark (0 for neither).
    int32_t EvaluatePaylineOrBonusLine(const PaylineSymbols& symbols, int32_t line, const PaylineRule& rule,
                                       int32_t lineBonusSymbol);
    // Slot 68: steps the machine's animation of its trigger symbol and draws it on every cell marked in
    // winCells that shows that symbol, moved by offset from the cell's corner.
    void DrawBonusSymbolAnimation(FrameAnimation& animation, int32_t symbol, Point offset = {});

  protected:
    // The picture of a symbol id, null for an id outside 1 to 40 or a picture not loaded.
    ZandorSurface* SymbolPicture(int32_t symbol) const;
    // The strip symbol at one of a reel's four positions (bottom, middle, top, above the window).
    int32_t StripSymbol(int32_t reel, int32_t slot) const;
    // A reel moved down by offset (up when negative), cut at the window's edges; the symbol above the
    // window fills the gap a reel pulled up leaves under its bottom row.
    void DrawReelShifted(int32_t reel, int32_t offset, ReelPhase phase = ReelPhase::Bouncing);
    // A second picture carried by a strip position of a reel (a mark printed on the reel), drawn over
    // its symbol by DrawReelShifted and DrawScrollingReel with the same offsets and cuts. Base: none.
    virtual ZandorSurface* StripPositionOverlay(int32_t reel, int32_t position);

  public:
    // The reel picture hooks (StripPositionOverlay, StripPositionPicture, ReelSymbolPicture,
    // ReelCellPicture) only answer and change no state: the reels ask them only while a picture can be
    // shown, so headless runs that withhold the screen never call them.
    // ===== The picture a strip position of the machine's own reels shows (FiveReelReels.cpp) =====
    // One strip position as the reel drawing is about to show it: its reel, its slot of reelPositions
    // (0 bottom, 1 middle, 2 top, 3 above the window), the position, the symbol drawn there (at rest
    // the window's, which a feature may have changed) and the reel's phase.
    struct ReelStripView {
        int32_t reel = 0;
        int32_t slot = 0;
        int32_t position = 0;
        int32_t symbol = 0;
        ReelPhase phase = ReelPhase::AtRest;
    };
    // The picture shown there instead of the symbol's own (a null picture shows nothing); no value
    // keeps the symbol's picture. Base: no value.
    virtual std::optional<ZandorSurface*> StripPositionPicture(const ReelStripView& view);
    // ===== End of the strip-position picture =====

  protected:
    // Adds a feature group (its round count, largest and total round win) of both session blocks into
    // the stored record. The layout places the words from the group's first word.
    void AddFeatureGroupToRecord(int32_t firstWord, const FeatureGroupLayout& layout = StandardFeatureGroup);
    // A finished feature round into the feature group starting at firstWord (StatisticsWord) of the
    // current block: one more round, its win in cents kept when it is the largest and added to the total.
    void RecordFeatureRound(int32_t firstWord, int64_t roundWinCents,
                            const FeatureGroupLayout& layout = StandardFeatureGroup);
    // The rows of one feature group of the panel: an empty row at firstRow, then its round count,
    // average, largest and total round win under the four labels.
    void FillFeatureRows(ListBoxClass* list, const MachineStatisticsRecord* record, int32_t firstRow,
                         int32_t firstWord, const char* const (&labels)[4],
                         const FeatureGroupLayout& layout = StandardFeatureGroup);

  public:
    // ===== Hooks of machines that defer a feature past the count-up or place their win boxes their own
    // way (FiveReelStatistics.cpp, FiveReelSpin.cpp, FiveReelWinPresentation.cpp) =====
    // The two halves of RecordSpinStatistics: the bet (VIP points, the spin and its streak, money bet,
    // net less the bet) and the win (net plus the win, largest win, win-size counters, time played).
    void RecordSpinBetStatistics();
    void RecordSpinWinStatistics();
    // While set, the show-wins state takes no hand-pay step: a feature still to come owns the win.
    uint8_t handPayHeld = 0;
    // How far above its cell a win box is drawn, and the y of the shown payline picture.
    int32_t winBoxShiftY = 11;
    int32_t paylinePictureY = 4;
    // A picture a machine lays over each win box on the box animation's last frame, 5 left of and 15
    // above the cell (null: none). The machine owns it.
    ZandorSurface* winBoxOverlay = nullptr;
    // ===== End of the hooks =====

  public:
    // ----- Dashboard, win presentation and hand pay -----
    void InitDashboardLayout();
    void DrawMeters();
    void DrawNamePlate();
    void DrawButtonHover();
    void DrawButtonPressed();
    void SetPressedButton(int32_t kind);
    void ClearPressedButtons();
    void BuildLinesOverlay();
    void CycleLines();
    void CycleBetPerLine();
    // A click on the hand-pay cheque: cashes the whole meter out.
    void CashOutHandPay();
    void DrawHandPay();
    // The win presentation's shared steps: the announcement of a feature by its symbol and pseudo-line
    // (paidText null: no paid text), the "TOTAL PAID" line, and the win boxes over a line's run or over
    // the marked cells of a symbol.
    void DrawFeatureWin(int32_t symbol, int32_t pseudoLine, const char* activatedText, const char* paidText,
                        bool showTotalPaid);
    void DrawTotalPaid();
    // The marks of a shown win, and the colour of a payline's win text (line 0 first): the engine's
    // boxes and colour table unless a machine marks or colours its wins its own way.
    virtual void DrawWinBoxesOnLine(int32_t line);
    virtual void DrawWinBoxesOnSymbol(int32_t symbol);
    // One win box of the current frame at a cell, with the machine's overlay on the last frame.
    void DrawWinBoxAt(const Point& cell);
    virtual RgbColour PaylineWinColour(int32_t line);
    // The five box frames of a shown feature win made anew from `pattern` (a pattern of the frame
    // number alone), in the payline art's folder (the machine's, or the long or short art as asked).
    void LoadWinBoxPictures(const char* pattern);
    void LoadWinBoxPictures(const char* pattern, bool longArt);
    // The pictures of a shown win made anew from the long or short payline art: with a line (0 first),
    // its payline picture for a run of `run` reels and its boxes; with none (-1), the box frames of
    // boxPattern and no payline picture.
    void LoadShownWinPictures(int32_t line, int32_t run, const char* boxPattern, bool longArt);
    // Makes the memory of the first win's pictures ready (see readyWinBoxFrames); files that cannot be
    // read are passed over without a word, as their load reports them when a win shows them.
    void ReadyWinPictureMemory();
    // Slot 84's two bodies: the paid, bet, paid and credit meters, or the same with the line bet.
    void DrawStandardPayTableMeters();
    void DrawPayTableMetersWithLineBet();
    // The two halves of slot 88, for machines that draw between them: the line-bet overlay pictures,
    // then (nine-line machines) the bet boxes of every line.
    void DrawLineBetOverlayPictures();
    void DrawLineBetBoxes();
    void StopCountUpLoop();
    void SetMovieRenderer(void* renderer);

    // ----- Win evaluation and its shared bodies -----
    // True when some played line shows bonusSymbol on every reel stopped so far.
    bool CanBonusStillComplete();
    // Standard line evaluators with wild 11: scatter 9 and bonus 10, or scatter 10 and bonus 9.
    int32_t EvaluatePaylineWild11Bonus10(PaylineSymbols symbols, int32_t line);
    int32_t EvaluatePaylineWild11Bonus9(PaylineSymbols symbols, int32_t line);
    void PayScattersSymbol9();
    void PayScattersSymbol10();
    void PayScattersSymbol11();
    void CheckBonusTriggerAnywhere();
    void CheckBonusTriggerSymbol10();
    void KeepBestBonusLine();
    void PlayBonusAnticipationSound(int32_t reel, const int32_t* symbols);

    // ----- Small shared bodies -----
    void SetLineBetFontBlack();
    void SetLineBetFontWhite();
    int32_t RandomBit();
    int32_t RandomOfThree();
    int32_t RandomOfFour();
    void ResetAnticipationCounter();
    void ResetAnticipationCounterB();
    void ResetAnticipationCounterC();
    void ResetAnticipationCounterD();
    // Slot 73 of the machines that keep a counter of their own nothing reads.
    void ResetAnticipationCounterE();
    void SetFeatureStartDelaySkipInGame();
    // Slot 121: 3000 ms with the bonus-game trigger, else 0 with the in-game trigger, else unchanged
    // (FiveReelBonusOrInGameDelay.cpp).
    void SetFeatureDelayBonusOrInGame();
    bool IsNotInFreeSpins();
    bool IgnoreBonusClick(int32_t x, int32_t y);
    void EmptyFunction();
    void EmptyFunction2Args(int32_t reel, const int32_t* symbols);
    bool ReturnTrue();
    bool ReturnFalse();
    void ChooseReelStopsForcingReels135();

    // ----- Sounds most machines share -----
    // The count-up loop: StartCountUpLoop plays countUpLoopSample looped; StopCountUpLoop asks it to
    // end; UpdateCountUpLoop, every frame, plays countUpStingerSample once the loop has reached the end
    // of the period it was in, then fades the loop out over countUpLoopFadeMs.
    void StartCountUpLoop();
    void UpdateCountUpLoop();
    // For machines whose loop fades on the sample fades: those are stepped once more while the loop
    // plays, then UpdateCountUpLoop.
    void UpdateCountUpLoopWithFades();
    // Jingle by kind: when the kind differs from lastJingleKind, jingleSample is stopped and reopened on
    // kindFiles[kind] (a kind without a file keeps the file it had) and the kind is remembered; then it
    // plays, kind 1 at the music volume and the others at the effects volume, looped or once.
    void PlayJingleOfKind(int32_t kind, int32_t looped, std::span<const char* const> kindFiles);
    // The win sound of a spin: among the played lines whose symbol has a file in symbolSounds (by symbol
    // id), the first with the largest win; the scatter pseudo-line instead when it paid more. Answers
    // the symbol (0 for none) and its amount.
    // A symbol listed in minimumRuns chooses only from the run length given there.
    int32_t ChooseWinSoundSymbol(std::span<const char* const> symbolSounds, int32_t* amount,
                                 std::span<const MinimumRun> minimumRuns = {});
    // Reopens winSample on the chosen symbol's file and plays it (the wild's own sound clears
    // wildInWin); then, while wildInWin is still set and extraSample (the wild sample) is silent, plays
    // that. Sets winSoundChosen in every case. The options give the minimum runs, the wild ids, whether the
    // extra sample plays at all and the files drawn just before a sound plays.
    void PlayBestLineWinSound(std::span<const char* const> symbolSounds, const WinSoundOptions& options = {});
    // Slot 92 of machines whose trigger symbol stands on reels 1, 3 and 5: anticipationSamples[0] when
    // reel 1 has stopped showing freeSpinSymbol, [1] when reels 1 and 3 show it, [2] for 1, 3 and 5.
    void PlayTriggerSymbolAnticipation(int32_t reel, const int32_t* symbols);

    // ===== Shared bodies and line rules of the later machines =====
    // The five symbols of a played line as the line reading sees them (through LineCellSymbol).
    PaylineSymbols LineSymbols(int32_t line);
    // The pay step of a run read by ReadPaylineRun: no pay for a run of unpaidRuns; the symbol pay
    // (none for wilds alone unless the rule pays them as a symbol) against the leading wilds' pay, both
    // x betPerLine and scaled by the rule's factors; the wild pay only when strictly larger. Counts
    // five wilds at the maximum bet in the statistics, pays the line through PayLine and answers the
    // cells to mark (0 for no pay).
    int32_t PayPaylineRun(const PaylineRun& run, int32_t line, const PaylineRule& rule);
    // The same pay step without recording anything: no PayLine, wildInWin or five-wild count.
    PaylinePay ScorePaylineRun(const PaylineRun& run, const PaylineRule& rule) const;
    // ReadPaylineRun, then PayPaylineRun.
    int32_t EvaluatePaylineRun(const PaylineSymbols& symbols, int32_t line, const PaylineRule& rule);
    // Named parameter sets of the line reading: wild 12 with 10 and 11 ending runs, 11 unpaid and a run
    // of wilds alone paid through the symbol branch; wild 13 with 10 and 11 ending runs, 10 unpaid.
    int32_t EvaluatePaylineWild12B(PaylineSymbols symbols, int32_t line);
    int32_t EvaluatePaylineWild13Bonus11(PaylineSymbols symbols, int32_t line);
    // Slot 114 of the machines with the Card wild 12, scatter 11 and bonus 10: the parameter set of
    // EvaluatePaylineWild12B. The bare reading answers what a line pays and records nothing, for
    // reels a machine spins in a bonus of its own.
    int32_t EvaluatePaylineWild12Bonus10(PaylineSymbols symbols, int32_t line);
    PaylinePay ReadPaylineWild12Bonus10(const PaylineSymbols& symbols) const;
    // ----- Slot 114 with wild 12, 10 and 11 ending runs and a run of 11 unpaid; a line of wilds alone
    // pays their row without setting wildInWin (FiveReelWild12Rule.cpp) -----
    int32_t EvaluatePaylineWild12(PaylineSymbols symbols, int32_t line);
    // Pays `symbol` anywhere in the window: the pay-table entry of its count x totalBet x multiplier
    // into the scatter pseudo-line and the win, its cells marked.
    void PayScattersOfSymbol(int32_t symbol, int32_t multiplier = 1);
    // The best-bonus-line rule for any symbol and whichever trigger flag gates it.
    void KeepBestBonusLine(int32_t symbol, bool triggered);
    // True when some played line shows `symbol` on every reel stopped so far.
    bool CanBonusStillComplete(int32_t symbol);
    // The trigger-symbol anticipation for any symbol and any three watched reels, in stopping order.
    void PlayTriggerSymbolAnticipation(int32_t reel, const int32_t* symbols, int32_t symbol,
                                       std::array<int32_t, 3> reels = {0, 2, 4});
    // The base window and reel positions kept in savedReelWindow and savedReelPositions, for a feature
    // that changes the reels and gives them back at its end.
    void SaveReels();
    // SaveReels with the wins marked on the base window cleared (cells, line symbols and runs): what a
    // free-spin round does before its reels change.
    void SaveReelsClearingWins();
    // The base window and reel positions SaveReels kept come back, with the position above the window
    // following the top row.
    void RestoreSavedReels();
    // The reel stop rule on any reel positions (bottom, middle, top, above the window) and strip, for
    // reels a machine spins on its own. FeedReelStop: when mayFeed, notArmed is 1 and
    // the reel sits between two symbols (offset 0), a target not on view is fed in above the window and
    // notArmed cleared; true when it was. The reel has stopped once its bottom position is the target.
    static bool FeedReelStop(int32_t (&positions)[4], int32_t target, int32_t& notArmed, bool mayFeed,
                             int32_t offset);
    // The column of a stopped reel, top to bottom; 0 for a position outside the strip.
    static void ReadReelColumn(const int32_t (&positions)[4], const int32_t (&strip)[StripLength],
                               int32_t (&column)[RowCount]);
    // True once the delay before the next reel may take its stop has passed.
    bool ArmDelayPassed() const;
    // One frame of the reels towards `targets` by the stop rule: the bounce, the stop fed in, a reel
    // stopping (its column read into reelWindow, then the anticipation sound when asked), the scroll,
    // and the stop sound and bounce of the reel that reached its target. Answers the reel that
    // stopped this frame (-1 none); once it is the last, the frame ends there and the caller ends the
    // spin. UpdateReelsSpinning runs it on stopTargets; machines run it on stops of their own.
    int32_t UpdateReelStops(const int32_t (&targets)[ReelCount], bool anticipation);

    // Set by the step of the win display's line cycle in the frame it happens (cleared as UpdateSpin
    // begins), for machines that act on each step.
    uint8_t lineCycleStepped = 0;
    // Set while BeginBonusGame holds the ambience and the jukebox paused.
    uint8_t bonusGamePausedSounds = 0;
    // Set once the win still to come went onto the meter as the machine closes: never paid twice.
    uint8_t pendingWinSettled = 0;
    // Set from a paid spin's bet until the statistics count it (RecordSpinBetStatistics): a machine
    // closed in between counts it as it pays what the spin showed (CloseMachine).
    uint8_t spinRecordDue = 0;

  protected:
    // What the line reading sees in a cell: the window's symbol unless a machine marks cells as wild.
    // Scatter counts and triggers keep reading reelWindow.
    virtual int32_t LineCellSymbol(int32_t reel, int32_t row);
    // Hooks of the spin for machines that slow the reels or reveal cells while they spin. Once a reel
    // has stopped and another follows: draws the delay before the next reel may take its stop (base:
    // RandomUInt32() % 150 ms into reelMotion.reelArmDelay); its start time is taken afterwards.
    virtual void DrawNextReelDelay();
    // Whether a reel that has reached its stop may stop now (stop sound and bounce); base: always.
    virtual bool MayStopReel(int32_t reel);
    // The caption of a paying line's win text for a line symbol; null keeps the engine's own ("BONUS
    // PAID: " and the others, else "LINE n PAID: "). For machines whose feature pays on its line.
    virtual const char* LineWinCaption(int32_t symbol);
    // ===== End of the shared bodies of the later machines =====

  public:
    // ===== The feature played on the reels, three feature groups in the statistics, and reels that
    // slow down (FiveReelReelFeature.cpp; the steps split out of the engine's own bodies stay beside
    // them) =====
    // Slot 60 of the machines with three feature groups: the groups at words 18, 24 and 30 of both
    // session blocks added into the stored record, then the base save; only with a client and a record
    // that was read.
    void CommitGameStatisticsThreeFeatures();
    // The first steps of closing a free-spin round: the round's music and win sounds stop, the base
    // window and reel positions come back with no win on show, every line and the scatter, bonus and
    // in-game pseudo-lines are cleared (the round's total stays) and the base strips and pays return.
    void LeaveFreeSpinRound();
    // After the last free spin's wins have been on show for 2000 ms: the round-end fade, 0 to 255;
    // -1 at any other time.
    int32_t FreeSpinRoundEndFade() const;
    // When the shown win has changed: the five bonus box pictures made anew and the win font white.
    void RenewBonusWinBoxes();
    // Every played line read and paid through EvaluatePayline, the cells of each paying run marked.
    void EvaluatePaylines();
    // Whether the end of each spin writes its "Total Spin Time" line; off for machines that never did.
    uint8_t writesSpinTime = 1;
    // Whether the free-spin round's close reports the round to the challenge tracker; off for machines
    // whose close never did.
    uint8_t reportsFreeSpinRoundEnd = 1;

  protected:
    // The picture of a symbol on a moving reel (pulled by the lever, scrolling or bouncing); base: the
    // symbol's own. A machine may show other pictures while its feature runs, or none.
    virtual ZandorSurface* ReelSymbolPicture(int32_t reel, int32_t symbol);
    // The picture of a symbol in a cell of a reel at rest, as DrawReel draws it (the balance-mode
    // cross-fade included); base: the symbol's own. For machines whose reels print a symbol their own way.
    virtual ZandorSurface* ReelCellPicture(int32_t reel, int32_t symbol);
    // ===== End of the reel feature's bodies =====

  public:
    // ===== A win list longer than the lines and four pseudo-lines, kept in lineSymbol, lineRunLength
    // and lineWins (the spin road, the round's close and the win display use it) =====
    // Entries of those arrays one spin fills, lines first (0: the lines and the pseudo-lines alone).
    // Every one is cleared wherever the engine clears a spin's lines, the round's total kept while the
    // round runs, and the win cycle visits them all.
    int32_t spinWinEntries = 0;
    // The win boxes, the shown payline and the lit lines come from the long payline art although slot
    // 55 answers no.
    uint8_t winArtLong = 0;

  protected:
    // The box of the shown win: the engine's by line and pseudo-line; a machine with a win list of its
    // own names the box of each entry.
    virtual void DrawShownWinBox();
    // Whether the win display uses the long payline art (slot 55 or winArtLong).
    bool DrawsLongPaylineArt();
    // ===== End of the longer win list =====

  public:
    // ===== One reel spun again on its own, and the free-spin counters of the machines that do it
    // (FiveReelSingleReel.cpp, FiveReelExtraSpins.cpp) =====
    // Starts `reel` alone towards a new stop, RandomUInt32() & 63 (drawn first); the stop may be fed in
    // after minimumMs + ((RandomUInt32() x delayFactor, in 32 bits) mod 3) ms. Every reel counts as
    // not armed, the bounce and step count start afresh, the scroll starts half a step in, and the
    // electric buzz (jingle kind 7) plays. The caller clears its own win state.
    void StartSingleReelSpin(int32_t reel, int32_t minimumMs, uint32_t delayFactor);
    // Every frame of that spin: the bounce, the engine's stop rule on the reel's positions, 20-ms scroll
    // ticks in `direction` (ReelMotion::Down or Up), and the stop sound once the bottom row shows the stop
    // after at least minimumSteps whole steps. True in the frame the bounce has ended and the reel's three
    // cells are written into reelWindow.
    bool UpdateSingleReelSpin(int32_t reel, int32_t direction, int32_t minimumSteps);
    // The reel of that spin: scrolling as the engine's spinning reels, or shifted while it bounces.
    void DrawSingleReelSpin(int32_t reel);
    // One spinning reel moved down by the scroll offset, the symbol above the window coming in at the top.
    void DrawScrollingReel(int32_t reel);
    // The two free-spin lines of the dashboard message: "SPINS REMAINING" and "TOTAL".
    void DrawFreeSpinCounters();
    // Slot 100 of the re-spin machines: the counters, in state 9 only (the dashboard leaves them out).
    void DrawSpinsRemainingWin();
    // Slot 99 of the re-spin machines: box frames on the lit bonusSymbol cells and, in state 6,
    // "ADDITIONAL SPINS: " with the bonus pseudo-line and, outside free spins, the total paid.
    void DrawAdditionalSpinsBonusWin();
    // Slot 5 of the re-spin machines: the engine's rows, then the free-spin group under its own labels.
    void FillFreeSpinStatisticsPanelB(ListBoxClass* list, const MachineStatisticsRecord* record);
    // ===== End of the re-spin bodies =====

  public:
    // ===== Reels of a bonus spun on strips and pictures of its own (FiveReelReels.cpp,
    // FiveReelSpin.cpp) =====
    // What moving reels show: a strip set and the pictures of its symbol ids (id 1 first). Only the
    // machine's own art carries its strip-position overlays.
    struct ReelArt {
        const int32_t (*strips)[StripLength] = nullptr;
        std::span<const Owned<ZandorSurface>> pictures;
        bool overlays = false;
    };
    // reelStrips with symbolPictures and the overlays: what DrawReels and DrawSpinningReels show.
    ReelArt MachineReelArt() const;
    // The lever's pull-back and the spinning reels drawn in an art; drawStoppedReel draws a reel that
    // has already stopped.
    void DrawReelsPulledBack(const ReelArt& art);
    void DrawSpinningReels(const ReelArt& art, const std::function<void(int32_t reel)>& drawStoppedReel);
    // Everything of the reels' start but the stops: every reel spinning and not armed, no bounce, the
    // scroll half a step in, and the first stop's delay RandomUInt32() % 700 + 200 ms from now.
    void RestartReelMotion();
    // UpdateReelStops with each stopped column read from `strips` into `window`.
    int32_t UpdateReelStops(const int32_t (&targets)[ReelCount], bool anticipation,
                            const int32_t (&strips)[ReelCount][StripLength],
                            int32_t (&window)[ReelCount][RowCount]);

  protected:
    // DrawReelShifted and DrawScrollingReel in an art.
    void DrawReelShifted(int32_t reel, int32_t offset, const ReelArt& art, ReelPhase phase);
    // The picture a moving reel shows at one of its slots: the art's, or for the machine's own art
    // what StripPositionPicture chooses, else ReelSymbolPicture.
    ZandorSurface* MovingReelPicture(const ReelArt& art, int32_t reel, int32_t slot, ReelPhase phase);
    void DrawScrollingReel(int32_t reel, const ReelArt& art);
    // ===== End of the bonus reels =====

  protected:
    // ===== Hooks of the dashboard frame for machines that draw between its layers
    // (FiveReelFrameHooks.cpp) =====
    // After the lever-pull or spinning reels and before the reels at rest, every dashboard frame; base:
    // nothing.
    virtual void DrawBehindReelsAtRest();
    // The meters and the dashboard message: called under the logo (false) and again after the reels'
    // frame and line-bet overlays (true); base: both drawn at the first call.
    virtual void DrawMetersLayer(bool afterReelOverlays);
    // ===== End of the frame hooks =====

  public:
    // ===== The reel pick of the machines whose free spins end in a choice: keep the reels with SPIN or
    // spin one reel again on its own (FiveReelReelPick.cpp) =====
    // The reel whose column holds x, whatever the y: x left of reel 2's cells gives reel 0, and so on;
    // never -1.
    int32_t ReelUnder(int32_t x) const;
    // A picked reel: the pick's sound, the reel started alone (500 ms and a spread of up to 2 ms before
    // its stop may come in), and everything the first evaluation showed or left pending cleared, the
    // round's total kept.
    void RespinPickedReel(int32_t reel, ZandorSample* pickSound);
    // The pick skipped: the spin's results cleared, pickDone set, the unchanged window evaluated again
    // (the first evaluation's pending win dropped, so it is paid once) and the spin ended.
    void KeepReelsAfterPick(uint8_t& pickDone);
    // Slot 95: `minimum` or more `symbol` anywhere start `award` free spins; during free spins they
    // add them (into the bonus pseudo-line too) only while retriggerOpen. Their cells are marked.
    void AwardFreeSpinsOnSymbolCount(int32_t symbol, int32_t minimum, int32_t award, bool retriggerOpen);
    // ===== End of the reel-pick bodies =====

  public:
    // ===== The in-game bonus that runs once on every free spin, its win display and its statistics
    // panel (FiveReelEveryFreeSpinBonus.cpp) =====
    // Slot 96: while free spins run and the machine's byte that marks this spin's in-game bonus as done
    // is clear, inGameBonusTriggered = 1; nothing else.
    void CheckInGameBonusEachFreeSpin(uint8_t doneThisSpin);
    // Slot 100: on shownLineChanged the bonus box frames come anew and infoFontA turns white; box frames
    // on the lit freeSpinSymbol cells (state 6 in free spins, state 9 outside); in state 9 the free-spin
    // counters; in state 6 "ADDITIONAL SPINS: " with the in-game pseudo-line in free spins, else the
    // amount alone and the total paid.
    void DrawAdditionalSpinsInGameWin();
    // Slot 5: the engine's rows, then the bonus group at row 22 and the free-spin group at row 27.
    void FillBonusAndFreeSpinStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record);
    // ===== End of the every-free-spin bodies =====

  public:
    // ===== An in-game bonus paid before a free-spin round of the same spin (FiveReelKeptInGameAward.cpp)
    // The round's start clears the spin's win, so an award already on the in-game pseudo-line would be
    // lost: it waits here and joins the trigger spin's win again when the round closes. =====
    // When paidThisSpin, the in-game pseudo-line's award is kept; otherwise nothing is.
    void KeepInGameAwardForRound(bool paidThisSpin);
    // From slot 58, after the round's close has paid the base window again: the kept award back on the
    // in-game pseudo-line and into the spin's win.
    void RestoreKeptInGameAward();
    int32_t keptInGameAward = 0;
    // ===== End of the kept in-game award =====

  public:
    // ===== A bonus-game group beside a free-spin group whose count follows a spare word
    // (FiveReelBonusAndFreeSpinStatistics.cpp): the bonus group at word 18, the free-spin group's count
    // at word 25, its largest round win 26-27 and its total 28-29 =====
    // Slot 60: both groups of both session blocks added into the stored record, then the base save;
    // only with a client and a record that was read.
    void CommitBonusAndFreeSpinStatistics();
    // Slot 128: the closed round (the free-spin pseudo-line in cents) into the free-spin group.
    void RecordFreeSpinRoundC();
    // ===== End of the bonus and free-spin groups =====

  public:
    // ===== A feature group that also keeps a maximum (FiveReelStatistics.cpp): word 18 the largest
    // figure a round reached, 19 the rounds, 20-21 the largest round win and 22-23 the total of round
    // wins, cents over two words =====
    // A finished round into the current block: the larger maximum kept, one more round, its win kept
    // when it is the largest (signed 64-bit) and added to the total.
    void RecordFeatureRoundWithMaximum(int32_t maximum, int64_t roundWinCents);
    // Slot 60: the group of both session blocks added into the stored record (rounds and totals summed,
    // the larger maximum and largest win kept), then the base save; only with a client and a record
    // that was read.
    void CommitGameStatisticsWithMaximum();
    // Rows 22 to 27 of the panel: an empty row, then the rounds, the average round win (0 without
    // rounds), the largest, the total and the maximum, under the machine's five labels.
    void FillFeatureRowsWithMaximum(ListBoxClass* list, const MachineStatisticsRecord* record,
                                    const char* const (&labels)[5]);
    // ===== End of the maximum group =====

  public:
    // ===== The statistics page of the machines whose feature is a free-spin round, with the "Free
    // Spins" labels (FiveReelFreeSpinsPanel.cpp) =====
    // Slot 5: the engine's rows, then the free-spin group at row 22 under FreeSpinsRoundLabels.
    void FillFreeSpinsStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record);
    // ===== End of the free-spins page =====

  public:
    // ----- Slot 114 with wild 11, 9 and 10 ending runs and a run of 9 unpaid; a line of wilds alone pays
    // through the symbol branch, ties going to it, and sets wildInWin (FiveReelWild11Bonus10BRule.cpp) -----
    int32_t EvaluatePaylineWild11Bonus10B(PaylineSymbols symbols, int32_t line);

  public:
    // ----- Slot 58 of the machines whose symbol animations and cell states start afresh when a free-spin
    // round ends (FiveReelRoundEndRestart.cpp) -----
    // Calls the machine's RestartAnimations.
    void CallRestartAnimations();

  public:
    // ----- The plain dashboard message (FiveReelDashboardMessages.cpp) -----
    // Slot 100 of the machines that show the plain dashboard message there: "INSERT COINS", the marquee
    // or "GOOD LUCK!" while the reels turn, "GAME OVER" after a spin that won nothing, and the
    // alternating denomination line; no free-spin counters and no exception for a challenge.
    void DrawDashboardMessages();

  protected:
    // The message lines of the dashboard; a challenge leaves out "INSERT COINS" and the denomination.
    void DrawDashboardMessageLines(bool challenge);

  public:
    // ----- The trigger of the machines whose bonus symbol must stand on reels 1, 3 and 5
    // (FiveReelReels135Trigger.cpp) -----
    // `symbol` in any row of reels 1, 3 and 5: bonusTriggered and every cell showing it marked in
    // winCells; nothing changes otherwise.
    void CheckBonusTriggerOnReels135(int32_t symbol);
    // Slot 95 of the machines whose bonus symbol is 9.
    void CheckBonusTriggerSymbol9Reels135();

  protected:
    // Shared parts of the evaluation rules, for the named bodies above and for machines of their own.
    void CheckBonusTriggerOfSymbol(int32_t symbol);
    // Records a paying line: its credits, its symbol, and the win of the spin (of the round in free
    // spins).
    void PayLine(int32_t line, int32_t symbol, int32_t credits);
    // Adds credits to the win of the spin, or to the free-spin round's win while it runs.
    void AddToWin(int32_t credits);
    // The pay-table entry of `count` of `symbol`; 0 for a symbol or count outside the table.
    int32_t PayFor(int32_t symbol, int32_t count) const;
    // The session block of the current balance mode.
    SlotStatisticsBlock& CurrentSessionBlock();
    // The balance of the current mode, in cents.
    int64_t CurrentBalance();
    // One denomination up (1) or down (-1), wrapping.
    bool StepDenomination(int32_t step);
    // The effects and music volumes of the preferences, in per cent, as sounds are started with them.
    static int32_t EffectsVolumePercent();
    static int32_t MusicVolumePercent();
    // The ambience volume of the preferences, in per cent, for machines with an ambience of their own.
    static int32_t AmbienceVolumePercent();

    // Steps of the spin road.
    void UpdateStartReels();
    void UpdateReelsSpinning();
    void UpdateShowWins();
    void UpdateFeaturePending();
    // The step of the win cycle every 1550 ms; machines that cycle something else override it.
    virtual void AdvanceShownLine();
    // Lines and pseudo-lines whose win the line cycle shows; a machine with a win list of its own says
    // which of its entries show.
    virtual bool IsWinOnShow(int32_t index) const;
    // lineWins of the lines and pseudo-lines, keeping the free-spin round's total while it runs.
    void ClearSpinLineWins();
    // Everything a spin won and showed, for the first `lines` lines, the pseudo-lines and the meters.
    void ClearWinResults(int32_t lines);
    // The part of ClearWinResults that is not the wins themselves: the paid meter, the scatter-paid and
    // feature trigger flags, and the state of the win shown (line, animation step, cycle). For machines
    // that clear the wins by keep rules of their own.
    void ClearWinTriggersAndShowing();
    // The end of a free-spin round: LeaveFreeSpinRound, then the base window paid again with the round's
    // total. Machines that pay the round their own way replace it.
    virtual void CloseFreeSpinRound();
    void ReportSpinToChallenge();
    // The credits one count-up step moves from a pending win onto the meter (or the round's total).
    static int32_t CountUpStep(int32_t pending, int32_t meter);

  public:
    // ----- Fields of the engine part, in the machine object's order -----
    // Open to machines, tests and benchmarks alike: the game manager only ever holds a machine as a
    // CasinoGameClass.
    int32_t moneyEntryOpen = 0;
    int32_t spinState = SpinState::Idle;
    float spinTimeMs = 0.0f;
    uint32_t spinStartTime = 0;
    uint8_t jukeboxWasPlaying = 0;
    uint8_t jukeboxPlayingAtBonus = 0;
    int32_t lineCount = MaxPaylines;
    int32_t scatterLineIndex = MaxPaylines;
    int32_t bonusLineIndex = MaxPaylines + 1;
    int32_t inGameBonusLineIndex = MaxPaylines + 2;
    int32_t freeSpinLineIndex = MaxPaylines + 3;
    int32_t payTablePageCount = 4;
    int32_t bonusSymbol = -1;
    int32_t inGameBonusSymbol = -1;
    int32_t freeSpinSymbol = -1;
    int32_t scatterSymbol = -1;
    int32_t wildSymbol = -1;
    uint8_t bonusGameRunning = 0;
    uint8_t inGameBonusRunning = 0;
    int32_t lineSymbol[MaxPaylines] = {};    // paying symbol per line, 0 none, -1 struck out
    int32_t lineRunLength[MaxPaylines] = {}; // reels counted in each line's win
    int32_t winAnimStep = 0;                 // 0 to 4, frame of the win-box animation
    int32_t lineWins[LineWinSlots] = {};     // credits per played line, then the pseudo-lines
    int32_t lastWin = 0;
    int32_t messageAlternation = 0; // "1 CREDIT =" / "CLICK TO CHANGE"
    uint32_t messageAlternationTime = 0;
    int32_t payTablePage = -1;
    int32_t linesOverlayShown = 0;
    int32_t buttonPressed = 0;
    int32_t pressedButtons[7] = {};
    uint32_t buttonPressTime = 0;
    int32_t soundOn = 1;
    int32_t winCells[ReelCount][RowCount] = {};
    int32_t scatterPaid = 0;
    int32_t bonusTriggered = 0;
    int32_t inGameBonusTriggered = 0;
    uint8_t freeSpinsTriggered = 0;
    uint8_t freeSpinsRunning = 0;
    int32_t freeSpinsLeft = 0;
    int32_t freeSpinWin = 0;
    // The triggering spin's win as a free-spin round began: the round pays it again from the saved base
    // window as it closes, and leaving before then pays it (engine/PendingWin.h).
    int32_t freeSpinBaseWin = 0;
    int32_t featureTriggerCount = 0;
    uint32_t leverStepTime = 0;
    uint32_t countUpTickTime = 0; // the 175-ms tick
    uint32_t winAnimStepTime = 0; // the 50-ms win-box step
    uint32_t countUpStepTime = 0;
    uint32_t reelStartTime = 0;
    uint32_t winCollectedTime = 0;
    uint32_t lineCycleTime = 0;
    uint32_t featureStartTime = 0;
    uint32_t lastCountUpStepTime = 0;
    uint32_t displayTimers[2] = {};
    int32_t shownLine = -1;
    int32_t shownLineChanged = 0;
    uint8_t winCycleDone = 0;
    uint32_t winCycleDoneTime = 0;
    uint32_t freeSpinFadeStart = 0;
    int32_t featureStartDelay = 3000;

    // Dashboard layout, set once by InitDashboardLayout: the engine's own in dashboardLayout; the areas
    // and boxes machines also use beside it, in the same forms.
    DashboardLayout dashboardLayout;
    HitRect spinButtonArea, soundButtonArea;
    Rect messageBox, freeSpinTotalBox;
    Rect spareMessageBoxes[3]; // copies of the message box the engine never reads; machines may
    Point lineBetOverlayLeftPos{46, 0};
    Point lineBetOverlayRightPos{721, 0};
    int32_t hoverFlags[10] = {};

    uint8_t crossFadeRunning = 0; // the balance-mode reel cross-fade
    uint32_t crossFadeStartTime = 0;
    int32_t totalBet = 0;
    int32_t paidMeter = 0;
    Point cellPositions[ReelCount * RowCount]; // top-left corner of cell reel x 3 + row
    int32_t reelWindow[ReelCount][RowCount] = {};
    int32_t savedReelWindow[ReelCount][RowCount] = {};
    int32_t savedReelPositions[ReelCount][RowCount] = {}; // bottom, middle, top
    int32_t reelStrips[ReelCount][StripLength] = {};
    int32_t paylines[MaxPaylines][ReelCount] = {};
    int32_t payTable[MaxSymbols][ReelCount] = {}; // [symbol - 1][count - 1], credits per credit bet

    // Pictures: the machine's own (it loads them, the engine frees them) and the engine's standard ones.
    Owned<ZandorSurface> reelPlatePicture;
    Owned<ZandorSurface> symbolPictures[MaxSymbols];
    Owned<ZandorSurface> payTablePages[6];
    Owned<ZandorSurface> litLinesPicture;
    Owned<ZandorSurface> paylinePictures[MaxPaylines];
    Owned<ZandorSurface> lineBetOverlayLeft;
    Owned<ZandorSurface> lineBetOverlayRight;
    Owned<ZandorSurface> soundOffPicture;
    Owned<ZandorSurface> cursorPicture;
    Owned<ZandorSurface> winBoxFrames[5];
    Owned<ZandorSurface> shownPaylinePicture;
    // Memory made ready at load, at the sizes of the machine's win art, for the first pictures of the
    // two slots above: a slot still empty when its win pictures first come takes its own. Never drawn.
    Owned<ZandorSurface> readyWinBoxFrames[5];
    Owned<ZandorSurface> readyPaylinePicture;
    Owned<ZandorSurface> hoverPicture;
    Owned<ZandorSurface> pressedPicture;
    Owned<ZandorSurface> rankPicture;
    Owned<ZandorSurface> rankHoverPicture;
    Owned<ZandorSurface> rankPressedPicture;
    Owned<ZandorSurface> insertMoneyPicture;
    Owned<ZandorSurface> checkMarkPicture;

    MoneyEntryBox moneyEntry;
    int32_t denominationIndex = 0;

    // The machine's own samples: created empty by LoadStandardSlotSounds, opened by the machine.
    Owned<ZandorSample> jingleSample;
    Owned<ZandorSample> spinMusicSample;
    Owned<ZandorSample> winSample;
    Owned<ZandorSample> extraSample;
    Owned<ZandorSample> featureTriggerSample;
    int32_t lastJingleKind = 0; // kind of the jingle last opened into jingleSample
    uint8_t wildInWin = 0;
    int32_t winSoundChosen = 0;
    int32_t introJinglePlayed = 0;
    FrameAnimation logoAnimation;
    int32_t marqueeFlag = 0;
    int32_t marqueeIndex = 0;
    int32_t betPerLine = 0;
    int32_t spinWin = 0;
    int32_t linesPlayed = 0;

    // Reel mechanics.
    int32_t reelPositions[ReelCount][4] = {}; // bottom, middle, top, the one above the window
    int32_t stopTargets[ReelCount] = {};
    ReelMotion reelMotion;
    int32_t leverFrame = 0;

    uint32_t namePlateTime = 0;
    uint32_t namePlateModeTime = 0;
    int32_t namePlateMode = 1;

    // Standard samples.
    Owned<ZandorSample> buttonSample;
    Owned<ZandorSample> coinInSample;
    Owned<ZandorSample> countUpTickSample;
    Owned<ZandorSample> clickSample;
    Owned<ZandorSample> secondClickSample;
    Owned<ZandorSample> leverSample;
    Owned<ZandorSample> reelStopSample;

    // Dashboard fonts.
    Owned<FontClass> infoFontB; // dashboard messages and "TOTAL PAID"
    Owned<FontClass> infoFontA; // win texts
    Owned<FontClass> meterFont;
    Owned<FontClass> insertMoneyFont;
    Owned<FontClass> lineBetFont;
    Owned<FontClass> cashierFont;
    Owned<FontClass> namePlateFont;
    Owned<FontClass> handPayDateFont;
    Owned<FontClass> handPayNameFont;
    Owned<FontClass> handPayAmountFont;
    Owned<ZandorSurface> handPayChequePicture;

    uint8_t forceFeature = 0;  // developer keys: the next stops show a feature
    int32_t forcedOutcome = 0; // which one, 0 to 6

    SlotStatisticsBlock sessionStats[2] = {}; // [0] DreamWorld, [1] RealWorld
    int32_t freeSpinsPlayed = 0;
    int32_t winStreak = 0;
    int32_t lossStreak = 0;
    uint32_t sessionStartTime = 0;

    // Shared anticipation bodies: the counters they clear and the step samples the machine fills.
    int32_t anticipationCounter = 0;
    int32_t anticipationCounterB = 0;
    int32_t anticipationCounterC = 0;
    int32_t anticipationCounterD = 0;
    int32_t anticipationCounterE = 0;
    Owned<ZandorSample> anticipationSamples[ReelCount];

    // Count-up loop of machines that use one, and the movie renderer some keep.
    uint8_t countUpLoopRunning = 0;
    uint8_t countUpLoopEnded = 0;
    uint32_t countUpLoopStart = 0;
    double countUpLoopPeriodMs = 0.0;
    int32_t countUpLoopPeriods = 0;
    uint8_t countUpLoopFading = 0;
    uint32_t countUpLoopFadeStart = 0;
    double countUpLoopFadeMs = 100.0;
    Owned<ZandorSample> countUpLoopSample; // created by the machine
    Owned<ZandorSample> countUpStingerSample;
    void* movieRenderer = nullptr;

  private:
    // The machine's choices among the shared bodies: the engine's defaults until InitMachine names
    // the machine's own.
    const MachineDescriptor* descriptor;
    // What the load plan loaded beyond the engine's slots, for UnloadPlannedGraphics.
    std::vector<std::span<FrameAnimation>> plannedAnimationSets;
    std::vector<Owned<ZandorSurface>*> plannedPictures;
    void RunLoadArt(const LoadArt& art);
    void RunLoadPicture(Owned<ZandorSurface>& picture, const LoadArt& art);
    void RunLoadPictures(std::span<Owned<ZandorSurface>> pictures, const LoadArt& art);
};
