// A player's statistics file as the game reads it: the statistics screen builds a machine for each
// record the file holds (and the one past its end), the machine loads its record and the screen shows it
// in both balances through every panel body the engine has.
#include "casino/BDKClient.h"
#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"
#include "casino/MachineStatisticsRecord.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelSlotGameClass.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

namespace {
constexpr const char* const GroupLabels[5] = {"Rounds:", "Average:", "Largest:", "Total:", "Most:"};
// Records past these cost time and show nothing new.
constexpr size_t MaxRecords = 8;

// A machine as the statistics screen builds it: it reads its record on construction.
class StatisticsMachine : public FiveReelSlotGameClass {
  public:
    StatisticsMachine(int id, BDKClient* client) : FiveReelSlotGameClass(client, 0) {
        gameId = id;
        LoadMachineStatistics();
    }
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override {
        FillBonusAndInGameBonusStatisticsPanel(list, record);
        FillFreeSpinStatisticsPanelB(list, record);
        FillBonusAndFreeSpinStatisticsPanel(list, record);
        FillFreeSpinsStatisticsPanel(list, record);
        FillFeatureRowsWithMaximum(list, record, GroupLabels);
    }
    void LoadGraphics() override {}
    void LoadSounds() override {}
    void UnloadSounds() override {}
    void UnloadGraphics() override {}
    const char* GetTitle() override { return "Statistics"; }
    void SetLineBetFontColour() override {}
    void StartBonusGame() override {}
    void DrawBonusTrigger() override {}
    void StartInGameBonus() override {}
    void DrawInGameBonusTrigger() override {}
    void PlayWinSound() override {}
    void DrawWinningSymbols() override {}
    void RestartAnimations() override {}
    int32_t ChooseMarqueeText() override { return 0; }
    void GetMarqueeText(char* buffer, size_t size, int32_t) override {
        if (size > 0) buffer[0] = '\0';
    }
    void PlayJingle(int32_t, int32_t) override {}
    void PlayAnticipationSound(int32_t, const int32_t*) override {}
    void CheckBonusTrigger() override {}
    void CheckInGameBonusTrigger() override {}
    void PayScatters() override {}
    void DrawBonusGame() override {}
    void UpdateBonusGame() override {}
    bool HandleBonusGameClick(int32_t, int32_t) override { return false; }
    int32_t EvaluatePayline(PaylineSymbols, int32_t) override { return 0; }
};
} // namespace

VANTARO_FUZZ_TARGET(Statistics) {
    FuzzSetUp();
    static GameManager* manager = [] {
        auto* made = new GameManager(GameBuilders{
            [](int id, BDKClient* client) -> CasinoGameClass* { return new StatisticsMachine(id, client); },
            nullptr, nullptr});
        made->LoadFonts();
        made->CreateLists();
        return made;
    }();
    NewProfile();
    SetProfileText(CurrentProfile->firstName, "Fuzz");
    CurrentProfile->playerId = 1;
    FuzzWriteInput("Stats/Fuzz.00000001.raw", data, size);
    size_t records = (size + MachineStatisticsRecord::FileSize - 1) / MachineStatisticsRecord::FileSize;
    if (records > MaxRecords) records = MaxRecords;
    for (size_t id = 0; id <= records; ++id) {
        for (uint8_t dreamWorld : {0, 1}) {
            manager->statisticsShowDreamWorld = dreamWorld;
            manager->ShowMachineStatistics(static_cast<int>(id));
            manager->DrawStatisticsScreen();
        }
    }
    NewProfile();
    FuzzTakeMessageBoxCount();
    return 0;
}
