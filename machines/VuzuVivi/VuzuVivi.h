#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/VuzuVivi/VuzuViviTables.h"
#include "media/FrameAnimation.h"
#include "media/Owned.h"
#include "media/ZandorSample.h"

// "Vuzu Vivi": twenty lines in a coffee house. The Wild stands in for every symbol but the Scatter and
// the Bonus and doubles any symbol win it helps; the Scatter pays on the total bet from two up.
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
    void SetLineBetFontColour() override;
    void SaveMachineStatistics() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void ResetAnticipation() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    int32_t ChooseMarqueeText() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void DrawLogo() override;
    void PlayJingle(int32_t kind, int32_t looped) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;

    // Win animations by symbol id - 1.
    FrameAnimation symbolAnimations[VuzuVivi::SymbolCount];
    Owned<ZandorSample> bonusMusic;
    Owned<ZandorSample> spinSymbolSample;
};
