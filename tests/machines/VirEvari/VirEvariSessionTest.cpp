// A whole headless session on "Rar Aduri" through the game manager: money in, hundreds of spins with
// the developer outcomes reaching both features often, lures and zones picked at random, and out
// again; no credit is made or lost, and the record written on leaving tells the same story.
#include <cstring>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/VirEvari/VirEvariFixture.h"

namespace {

using VirEvariSession = VirEvariTest;
using Machine = VirEvariSlotGameClass;

// The loop below stops at the first settled frame once this many lever pulls are seen, and the
// final assert needs exactly this count.
constexpr int32_t TargetSpins = 80;

TEST_F(VirEvariSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    // Taken before any money goes in, so every settled check compares against the balance as it
    // was before the meter was filled.
    const int64_t startBalance = CurrentProfile->realWorldBalance;
    WriteColorMap();

    auto* machine = OpenMachine<TestVirEvari>(Machine::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;

    ASSERT_EQ(machine->moneyEntryOpen, 1);
    // The keys go in one by one through the manager, the way typed input would, and the carriage
    // return ends the entry.
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, 10000);

    RandomGenerator player;
    // A fixed seed makes the random clicks the same on every run.
    player.Seed(31);
    int64_t bets = 0;
    int64_t wins = 0;
    int64_t fishingTotal = 0;
    int64_t jigTotal = 0;
    int32_t spins = 0;
    int32_t fishing = 0;
    int32_t jigs = 0;
    // Changes of state are found by comparing with the last frame's state, so the branches below
    // fire once per change, not once per frame.
    int32_t previousState = machine->spinState;
    auto balanceAndMeter = [&] {
        // The meter is converted at the denomination, so this sum stays unchanged while money only
        // moves between balance and meter.
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    // The frame cap bounds the loop if the machine stalls; the spin count assert then fails.
    for (int frame = 0; frame < 2000000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every other spin forces the next developer outcome before its stops are drawn.
                if (spins % 2 == 1) machine->forceFeature = 1;
            }
            // A return to ShowWins from WinCollected is skipped so that one win is not counted
            // twice.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            if (previousState == Machine::JackpotJig) {
                ++jigs;
                jigTotal += machine->lineWins[17];
            }
            if (previousState == Machine::ScoreScreen) {
                ++fishing;
                fishingTotal += machine->lineWins[16];
            }
            previousState = state;
        }
        // ShowWins counts as settled only when spinWin <= 0. Example: with 30 credits bet and 10
        // won, the expected sum is the start balance less 20 denominations.
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        switch (state) {
        case Machine::LureBoard:
            // Now and then a click on a lure, or anywhere.
            if (player.NextUInt32() % 10 == 0) {
                const Point at = player.NextUInt32() % 2
                                     ? LureSpot(static_cast<int>(player.NextUInt32() % 6))
                                     : Point{static_cast<int32_t>(player.NextUInt32() % 800),
                                             static_cast<int32_t>(player.NextUInt32() % 600)};
                manager->OnLeftButtonDown(at.x, at.y);
            }
            break;
        case Machine::LureIntro:
        case Machine::CastZonesShown:
        case Machine::ScoreScreen:
            if (player.NextUInt32() % 10 == 0)
                manager->OnLeftButtonDown(static_cast<int>(player.NextUInt32() % 800),
                                          static_cast<int>(player.NextUInt32() % 600));
            break;
        default:
            // M collects what is on show and spins at the maximum bet.
            manager->OnChar('m');
            break;
        }
        // The clock moves 16 ms before each manager update.
        Frame(16);
        manager->UpdateFrame();
    }
    ASSERT_EQ(spins, TargetSpins);
    EXPECT_GE(fishing, 5);
    EXPECT_GE(jigs, 5);

    // A click on a showing win is needed first, since leaving is only checked from Idle.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    // 27 is Escape: after it no screen is shown and the meter is back in the balance.
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    // The machine's record is the sixteenth fixed-size record in the file, at index 15, so at
    // least 16 records are required.
    ASSERT_GE(file.size(), 16 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 15 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    // Net winnings are stored as wins minus bets, so a losing session gives a negative value.
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int a = StatisticsWord::FeatureGroupA;
    const int b = StatisticsWord::FeatureGroupB;
    EXPECT_EQ(realWorld.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(fishing));
    EXPECT_EQ(realWorld.Get64(a + FeatureGroupWord::Total), fishingTotal * denomination);
    EXPECT_EQ(realWorld.words[b + FeatureGroupWord::Rounds], static_cast<uint32_t>(jigs));
    EXPECT_EQ(realWorld.Get64(b + FeatureGroupWord::Total), jigTotal * denomination);
}

} // namespace
