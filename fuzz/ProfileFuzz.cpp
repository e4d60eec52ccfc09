// A player's .sav file as the cashier lists and loads it, then played with: the balances and points it
// holds go through a machine's money moves.
#include <strings.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "casino/BDKClient.h"
#include "casino/CashierManager.h"
#include "casino/GameManager.h"
#include "casino/PlayerProfile.h"
#include "engine/SlotGameClass.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

namespace {
// The money moves of every machine, without reels.
class MoneyMachine : public SlotGameClass {
  public:
    MoneyMachine() : SlotGameClass(TheBDKClient, 0) {}
    void FillStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) override {}
    void Draw(int) override {}
    void LoadSounds() override {}
    void UnloadSounds() override {}
    void ResetSessionStatistics() override {}
    const char* GetTitle() override { return "Money"; }
};

// Every input starts from a folder holding only itself: files the last input saved would be listed too.
void EmptySavedPlayers() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzRoot() + "/SavedData/Vantaro", ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}
} // namespace

VANTARO_FUZZ_TARGET(Profile) {
    FuzzSetUp();
    // Selecting a player applies its unlocks through the game manager.
    static GameManager* manager = new GameManager(GameBuilders{});
    EmptySavedPlayers();
    NewProfile();
    FuzzWriteInput("SavedData/Vantaro/Fuzz.sav", data, size);
    {
        CashierManager cashier(TheBDKClient, 0);
        for (int row = 0; row < CashierManager::kMaxListedPlayers; ++row)
            if (!cashier.ListedStem(row).empty()) cashier.SelectPlayer(row);
    }
    // A record read from Fuzz.sav is saved back there and nowhere else.
    if (CurrentProfile->fileStem[0] != '\0' && strcasecmp(CurrentProfile->fileStem, "Fuzz") != 0)
        std::abort();
    // What is loaded is saved as it was read.
    PlayerProfile again;
    again.FromBytes(CurrentProfile->ToBytes().data(), PlayerProfile::FileSize);
    if (again.ToBytes() != CurrentProfile->ToBytes()) std::abort();
    {
        MoneyMachine machine;
        for (uint8_t mode : {0, 1}) {
            machine.balanceMode = mode;
            machine.denomination = 100;
            machine.AddVipPoints(int64_t{1} << 40);
            machine.InsertMoney(10, machine.denomination, mode == 1);
            machine.creditMeter += 2000000000; // a large win before leaving
            machine.CashOut();
        }
    }
    // The same file as the last player: played only when the cashier would list it.
    NewProfile();
    FuzzWriteInput("SavedData/Vantaro/Fuzz.sav", data, size);
    FuzzWriteInput("VantaroLastPlayerInfo.cfg", reinterpret_cast<const uint8_t*>("Fuzz.sav"), 8);
    if (LoadLastPlayer()) manager->ApplyProfileUnlocks();
    if (CurrentProfile->fileStem[0] != '\0' &&
        (!IsUsableProfile(*CurrentProfile) || strcasecmp(CurrentProfile->fileStem, "Fuzz") != 0))
        std::abort();
    NewProfile();
    FuzzTakeMessageBoxCount();
    return 0;
}
