#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VuzuVivi/VuzuViviTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

// "Vuzu Vivi": twenty lines in a coffee house. The Wild stands in for every symbol but the Scatter and
// the Bonus and doubles any symbol win it helps; the Scatter pays on the total bet from two up. At a
// total bet of 100 the Bonus on reels 1 to 3 starts the coffee pick: the picked cup's value is paid for
// every cell of its coffee in the bonus spins that follow, times a multiplier that grows with the spins.
class VuzuViviSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 17;

    enum Symbol : int32_t {
        Cappi = 1,
        Coffee = 2,
        Espresso = 3,
        Grinder = 4,
        IcedCoffee = 5,
        FreeSpin = 6,
        Mocha = 7,
        Sign = 8,
        Soldier = 9,
        Scatter = 10,
        Bonus = 11,
        Wild = 12,
    };

    // The coffee pick and bonus spins' own states; 16 is not used.
    enum BonusState : int32_t {
        PickState = 10,
        RevealState = 11,
        LeverState = 12,
        StartSpinState = 13,
        SpinningState = 14,
        ResultsState = 15,
        FadeState = 17,
        PayState = 18,
    };

    VuzuViviSlotGameClass(BDKClient* client, int unused);
    ~VuzuViviSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    bool ShowsInfoPanel() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void EndSpin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;
    int64_t UnpaidFeatureWinnings() const override;
    void DrawReel(int32_t reel) override;

    // ----- The coffee pick and bonus spins -----
    // The multiplier of the bonus spin with this number (1 first).
    static int32_t MultiplierForSpin(int32_t spin);
    // The cup under a point, -1 for none.
    static int32_t CupAt(int32_t x, int32_t y);
    // Every cell of the bonus window: the picked coffee pays, the spin symbol adds a spin.
    void EvaluateBonusSpin();
    // The end of a bonus spin's reels: its results on show, its sounds.
    void EndBonusSpin();
    // State 15, every frame: jingles, box frames, the results display, ticks and the count-up; then the
    // spin is banked once the player has seen it.
    void UpdateBonusResults(uint32_t now);
    void StepResultsDisplay();
    void BankBonusSpin(uint32_t now);
    // The results message of the display on show ("SYMBOLS PAID: ", "FREE SPINS: "), empty for none.
    std::string ResultsMessage() const;
    // The machine's own steps of the load plan.
    void MakeBonusPicturesStep(int32_t);
    void LoadGreyedCupsStep(int32_t);
    void LoadValuePicturesStep(int32_t);
    void UnloadBonusGraphics();
    void DrawCupBoard(uint32_t now);
    void DrawBonusResults();

    // Win animations by symbol id - 1.
    FrameAnimation symbolAnimations[VuzuVivi::SymbolCount];
    Owned<ZandorSample> bonusMusic;
    Owned<ZandorSample> spinSymbolSample;

    Owned<ZandorSurface> bonusBackground;
    Owned<ZandorSurface> greyedCups[VuzuVivi::CupCount];
    Owned<ZandorSurface> mouseOverCup;
    Owned<ZandorSurface> multiplierPictures[7];
    Owned<ZandorSurface> valuePictures[VuzuVivi::CupCount];
    Owned<ZandorSurface> greyValuePictures[VuzuVivi::CupCount];
    Owned<ZandorSurface> pickPictures[VuzuVivi::CupCount];

    int32_t cupValues[VuzuVivi::CupCount] = {};
    int32_t pickedCup = 0;
    int32_t blinkOn = 0;
    int32_t bonusSpinsLeft = 0;
    int32_t bonusMultiplier = 1;
    int32_t bonusSpinsPlayed = 0;
    int32_t pendingBonusWin = 0; // credits of the last spin not yet in the total
    int32_t bonusTotal = 0;
    int32_t spinCoffeePay = 0;   // the last spin's pay, after the multiplier
    int32_t spinSymbolCount = 0; // the last spin's spin symbols
    int32_t bonusWindow[ReelCount][RowCount] = {};
    int32_t bonusMarks[ReelCount][RowCount] = {};
    int32_t winningCoffee = 0;
    int32_t resultsSeen = 0; // the player clicked, or every result has been on show once
    uint32_t eventTime = 0;  // the pick, the last count-up's end or the last click
    uint32_t blinkTime = 0;
};
