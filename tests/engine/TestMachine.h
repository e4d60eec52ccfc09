#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/FiveReelSlotGameClass.h"

// A machine of the tests' own, built the way every machine is: the engine's constructor, its own
// members, then the construction steps. By default it plays 25 lines with the standard wild-11
// evaluator (scatter 9, bonus 10), pays scatter 9 and checks no trigger; tests swap the rules. It logs
// the contract operations the engine calls.
class TestMachine : public FiveReelSlotGameClass {
  public:
    static constexpr int32_t TestGameId = 7;

    struct Options {
        int32_t lines = 25; // 0: keep whatever the engine's InitGame sets
        BDKClient* client = nullptr;
        bool ownTables = true;                   // false: the engine's InitPayTable and InitReelStrips stay
        std::vector<std::string>* log = nullptr; // a log that outlives the machine
        bool logCalls = true; // false: nothing is logged (benchmarks call millions of times)
    };

    explicit TestMachine(Options options);
    TestMachine() : TestMachine(Options{}) {}
    ~TestMachine() override;

    // The engine's fields and helpers the tests read and set.
    using FiveReelSlotGameClass::CurrentSessionBlock;

    // Sets the five columns of the window, each top to bottom.
    void SetWindow(const int32_t (&columns)[ReelCount][RowCount]);
    // Plays lines x bet, as the dashboard would have set them.
    void SetBet(int32_t lines, int32_t bet);

    std::vector<std::string> calls;
    int32_t gameIdSeenByInitGame = -1;
    // What a bonus of the machine's own has gathered in its fields, as the machine answers it.
    int64_t gatheredInFeature = 0;
    int64_t UnpaidFeatureWinnings() const override { return gatheredInFeature; }

    // The machine's rules; EvaluateWins reaches them through the contract.
    std::function<int32_t(PaylineSymbols, int32_t)> evaluator;
    std::function<void()> scatterRule;
    std::function<void()> inGameBonusRule;
    std::function<void()> bonusRule;

    // The contract, logged where the tests watch it.
    int32_t InitGame() override;
    void InitPaylines() override;
    int32_t InitReelStrips() override;
    int32_t InitPayTable() override;
    void RandomizeReels() override;
    void ResetSessionStatistics() override;
    void LoadMachineStatistics() override;
    void SaveMachineStatistics() override;
    void OnDenominationChanged() override;
    void OnBalanceModeChanged() override;
    void ClearSpinResults() override;
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override;
    void PayScatters() override;
    void CheckInGameBonusTrigger() override;
    void CheckBonusTrigger() override;

    // Everything else a machine must supply, doing nothing.
    void LoadGraphics() override {}
    void LoadSounds() override {}
    void UnloadSounds() override {}
    void UnloadGraphics() override {}
    const char* GetTitle() override { return "Test Machine"; }
    void SetLineBetFontColour() override { SetLineBetFontBlack(); }
    void StartBonusGame() override {}
    void DrawBonusTrigger() override { Log("DrawBonusTrigger"); }
    void StartInGameBonus() override {}
    void DrawInGameBonusTrigger() override {}
    void PlayWinSound() override {}
    void DrawWinningSymbols() override {}
    void RestartAnimations() override {}
    int32_t ChooseMarqueeText() override { return RandomBit(); }
    void GetMarqueeText(char* buffer, size_t size, int32_t) override {
        if (size > 0) buffer[0] = '\0';
    }
    void PlayJingle(int32_t, int32_t) override {}
    void PlayAnticipationSound(int32_t reel, const int32_t* symbols) override {
        PlayBonusAnticipationSound(reel, symbols);
    }
    void DrawBonusGame() override {}
    void UpdateBonusGame() override {}
    bool HandleBonusGameClick(int32_t x, int32_t y) override { return IgnoreBonusClick(x, y); }

  private:
    void Log(const char* call);

    Options options;
};
