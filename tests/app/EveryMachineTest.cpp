// What every machine the factory builds must do, checked over the factory's own list: it is made
// without any data, loads, plays a few hundred seeded spins in each balance mode without making or
// losing a cent, and on leaving frees what it holds and writes the session into the statistics file.
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "tests/support/MachineDriver.h"

namespace {

constexpr int32_t SpinsPerMode = 200;

class EveryMachine : public MachineTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMachine, IsMadeWithoutDataAndLoads) {
    const int id = GetParam();
    CasinoGameClass* screen = CreateScreen(id, TheBDKClient);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameId, id);
    ASSERT_NE(screen->GetTitle(), nullptr);
    EXPECT_GT(std::strlen(screen->GetTitle()), 0u);
    EXPECT_NE(dynamic_cast<FiveReelSlotGameClass*>(screen), nullptr);
    delete screen;

    manager->builders.createScreen = CreateScreen;
    manager->SwitchScreen(id);
    CasinoGameClass* current = manager->CurrentScreen();
    ASSERT_NE(current, nullptr);
    for (int frame = 0; frame < 200 && !current->IsLoaded(); ++frame)
        manager->UpdateFrame();
    EXPECT_EQ(current->loadProgress, 100);
}

INSTANTIATE_TEST_SUITE_P(Built, EveryMachine, ::testing::ValuesIn(BuiltMachineIds()));

class EveryMachineSession : public MachineTest,
                            public ::testing::WithParamInterface<std::tuple<int, uint8_t>> {
  protected:
    int64_t& Balance(uint8_t mode) {
        return mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
    }
};

TEST_P(EveryMachineSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    const auto [id, mode] = GetParam();
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = mode != 0;
    const int64_t startBalance = Balance(mode);

    // Only the machine: leaving it then ends on no screen at all.
    manager->builders.createScreen = [id = id](int screenId, BDKClient* client) {
        return screenId == id ? CreateScreen(screenId, client) : nullptr;
    };
    manager->SwitchScreen(id);
    // Machine 0 also stands in for every screen that is not built, the lobby here: from now on nothing
    // is built, so that leaving machine 0 ends on no screen too.
    manager->builders.createScreen = [](int, BDKClient*) -> CasinoGameClass* { return nullptr; };
    auto* machine = dynamic_cast<FiveReelSlotGameClass*>(manager->CurrentScreen());
    ASSERT_NE(machine, nullptr);
    for (int frame = 0; frame < 200 && !machine->IsLoaded(); ++frame)
        manager->UpdateFrame();
    ASSERT_TRUE(machine->IsLoaded());
    ASSERT_EQ(machine->balanceMode, mode);
    const int64_t denomination = machine->denomination;

    // $500 into the meter, then every line at 1 credit.
    ASSERT_EQ(machine->moneyEntryOpen, 1);
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter * denomination, 50000);
    for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
        manager->OnChar('l');
    for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
        manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, machine->lineCount);

    int64_t bets = 0;
    int64_t wins = 0;
    int32_t spins = 0;
    int32_t previousState = machine->spinState;
    uint8_t inFreeSpins = 0;
    std::minstd_rand player(2024);
    bool clickDue = false;
    auto balanceAndMeter = [&] { return Balance(mode) + machine->creditMeter * denomination; };

    for (int frame = 0; frame < 600000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                ++spins;
                bets += machine->totalBet;
            }
            // A spin's (or a round's) whole win is known as its presentation starts.
            if (state == SpinState::ShowWins && !machine->freeSpinsRunning &&
                previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            previousState = state;
        } else if (inFreeSpins && !machine->freeSpinsRunning && state == SpinState::ShowWins) {
            // The engine's free-spin round closes inside the win display of its last spin: the round's
            // total and the triggering spin's win are shown then, without a change of state.
            wins += machine->lastWin;
        }
        inFreeSpins = machine->freeSpinsRunning;
        // Settled: every win so far is on the meter.
        const bool settled =
            !machine->freeSpinsRunning &&
            (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= SpinsPerMode) break;
        }
        // Space collects, clears and spins again. A bonus game or feature of the machine's own is played
        // by a click now and then, anywhere on the screen: the pointer moves there a frame before the
        // click, as a player's would, so that what answers to the pointer's rest has seen it. The button
        // is let go at once, for the machines that pick on the release.
        if (state >= SpinState::BonusGame || machine->IsInBonusState()) {
            if (clickDue) {
                manager->OnLeftButtonDown(GetInputRecord().mouseX, GetInputRecord().mouseY);
                manager->OnLeftButtonUp(GetInputRecord().mouseX, GetInputRecord().mouseY);
                clickDue = false;
            } else if (player() % 10 == 0) {
                GetInputRecord().mouseX = static_cast<int>(player() % 800);
                GetInputRecord().mouseY = static_cast<int>(player() % 600);
                manager->OnMouseMove(GetInputRecord().mouseX, GetInputRecord().mouseY);
                clickDue = true;
            }
        } else {
            clickDue = false;
            manager->OnChar(' ');
        }
        Frame(16);
        manager->UpdateFrame();
    }
    ASSERT_EQ(spins, SpinsPerMode);

    // A click on the reels clears the last result; Esc then leaves, cashing out, freeing the machine
    // and writing the session into the player's statistics file.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(Balance(mode), startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), static_cast<size_t>(id + 1) * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + static_cast<size_t>(id) * MachineStatisticsRecord::FileSize,
                sizeof record);
    const SlotStatisticsBlock& played = record.Block(mode);
    EXPECT_EQ(played.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(played.words[StatisticsWord::WinningSpins] + played.words[StatisticsWord::LosingSpins],
              static_cast<uint32_t>(spins));
    EXPECT_EQ(played.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(played.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    EXPECT_EQ(record.Block(mode ? 0 : 1).words[StatisticsWord::PaidSpins], 0u);
}

INSTANTIATE_TEST_SUITE_P(Built, EveryMachineSession,
                         ::testing::Combine(::testing::ValuesIn(BuiltMachineIds()), ::testing::Values(0, 1)),
                         [](const auto& info) {
                             return "Game" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "DreamWorld" : "RealWorld");
                         });

} // namespace
