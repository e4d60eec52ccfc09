#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "machines/RezuvEzuZedi/RezuvEzuZediTables.h"
#include "media/FrameAnimation.h"

// "Rezuv Ezu Zedi": a television game show on nine lines. The plain Wild pays on its own, the 2X Wild
// doubles every line it takes part in, the Scatter pays anywhere times the total bet.
class RezuvEzuZediSlotGameClass : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t MachineGameId = 16;

    enum Symbol : int32_t {
        BlueCurtain = 1,
        Boxer = 2,
        Clown = 3,
        Comedian = 4,
        Girl = 5,
        GreenCurtain = 6,
        Hunk = 7,
        Squirrel = 8,
        Scatter = 9,
        Bonus = 10,
        FastCash = 11,
        Wild2X = 12,
        Wild = 13,
    };

    RezuvEzuZediSlotGameClass(BDKClient* client, int unused);
    ~RezuvEzuZediSlotGameClass() override;

    // Screen operations.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override;
    void LoadGraphics() override;
    void LoadSounds() override;
    void UnloadSounds() override;
    void UnloadGraphics() override;
    void ResetSessionStatistics() override;
    const char* GetTitle() override;

    // The machine's side of the engine's contract.
    void SetLineBetFontColour() override;
    void SaveMachineStatistics() override;
    int32_t InitGame() override;
    void StartBonusGame() override;
    void DrawBonusTrigger() override;
    void StartInGameBonus() override;
    void DrawInGameBonusTrigger() override;
    void ResetAnticipation() override;
    void PlayWinSound() override;
    void DrawWinningSymbols() override;
    void RestartAnimations() override;
    int32_t ChooseMarqueeText() override;
    void GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) override;
    void PlayJingle(int32_t kind, int32_t looped) override;
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override;
    void CheckBonusTrigger() override;
    void CheckInGameBonusTrigger() override;
    void PayScatters() override;
    void DrawBonusGameWin() override;
    void DrawBonusGame() override;
    void UpdateBonusGame() override;
    bool HandleBonusGameClick(int32_t x, int32_t y) override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void ChooseReelStops() override;
    int32_t InitPayTable() override;
    int32_t InitReelStrips() override;
    void RecordBonusStatistics() override;

    // Operations without a slot.
    void InitLayout();
    // The animation of a symbol id, null for the Fast Cash symbol.
    FrameAnimation* AnimationOf(int32_t symbol);

    // 1: the Celebrity survey, 0: Fast Cash.
    int32_t bonusChoice = 0;
    int32_t bonusAward = 0;
    FrameAnimation symbolAnimations[RezuvEzuZedi::AnimationCount];
};
