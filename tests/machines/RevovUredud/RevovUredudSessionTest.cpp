// Whole headless sessions on "Revov Uredud" through the game manager, one in each balance mode: money
// in, spins with every fourth forced onto a feature (the Hyper Spin and the free spins by turns), and
// out again; no credit is made or lost on the way, and the record written on leaving tells the same
// story.
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/RevovUredud/RevovUredudFixture.h"

namespace {

using RevovUredudSession = RevovUredudTest;
using M = RevovUredudSlotGameClass;

// A feature is forced every fourth paid spin, so 60 spins give 15 forced features by turns, enough
// for at least 6 rounds of each.
constexpr int32_t TargetSpins = 60;

TEST_F(RevovUredudSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        SetProfileText(CurrentProfile->firstName, "Ana");
        CurrentProfile->playerId = 7 + mode;
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // balance refers to the played mode's own balance, so the checks follow the money this
        // session draws on.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestRevovUredud>(M::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        // Whatever these keys move between balance and meter, balanceAndMeter must still equal the
        // start balance until the first bet.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // Each key loop is bounded, so a key that never reaches all lines or a bet of 1 fails the
        // assert instead of looping.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        // 20 lines at 1 per line.
        ASSERT_EQ(machine->totalBet, 20);

        int64_t bets = 0;
        int64_t wins = 0;
        int32_t spins = 0;
        int32_t hyperRounds = 0;
        int64_t hyperTotals = 0;
        int32_t freeSpinRounds = 0;
        int64_t freeSpinTotals = 0;
        int32_t previousState = machine->spinState;
        uint8_t previousFreeSpins = 0;
        // The balance is money and the meter is credits, hence the denomination. After bets B and
        // wins W in credits, the sum must be start - (B - W) x denomination.
        auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };
        for (int frame = 0; frame < 1000000; ++frame) {
            const int32_t state = machine->spinState;
            // A round closes inside the show-wins state and pays there: its whole win is the last win.
            const bool roundClosed = previousFreeSpins && !machine->freeSpinsRunning;
            if (roundClosed) wins += machine->lastWin;
            if (state != previousState) {
                // Only lever pulls outside free spins are paid spins. Setting forceFeature here
                // makes that spin's feature a forced one.
                if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                    ++spins;
                    bets += machine->totalBet;
                    if (spins % 4 == 0) machine->forceFeature = 1;
                }
                // Skipping the closing frame and a return from WinCollected keeps a base win from
                // being counted twice.
                if (state == SpinState::ShowWins && !machine->freeSpinsRunning && !roundClosed &&
                    previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                // Leaving HyperEnding ends a Hyper Spin round, whose total sits in the
                // bonusLineIndex slot of lineWins.
                if (previousState == M::HyperEnding) {
                    ++hyperRounds;
                    hyperTotals += machine->lineWins[machine->bonusLineIndex];
                }
                previousState = state;
            }
            if (roundClosed) {
                ++freeSpinRounds;
                freeSpinTotals += machine->lineWins[machine->freeSpinLineIndex];
            }
            previousFreeSpins = machine->freeSpinsRunning;
            // Money is checked only at rest, outside free spins, either idle or showing no win
            // left to count up.
            const bool settled =
                !machine->freeSpinsRunning &&
                (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
            if (settled) {
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                ASSERT_EQ(machine->CurrentSessionBlock().words[StatisticsWord::PaidSpins],
                          static_cast<uint32_t>(spins));
                if (spins >= TargetSpins) break;
            }
            // Space collects, clears and spins again; during free spins it moves the round on, and the
            // Hyper Spin takes no key.
            manager->OnChar(' ');
            platform.Advance(16);
            manager->UpdateFrame();
            UpdateSampleFades();
        }
        ASSERT_EQ(spins, TargetSpins);
        EXPECT_GE(hyperRounds, 6);
        EXPECT_GE(freeSpinRounds, 6);

        // A click collects a shown win so the machine is idle before Escape (27) closes it. After
        // that the balance alone must hold all the money.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        // The statistics file holds one fixed-size record per game id, so this machine's record
        // starts at MachineGameId x FileSize.
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        ASSERT_GE(file.size(), (M::MachineGameId + 1) * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        std::memcpy(&record, file.data() + M::MachineGameId * MachineStatisticsRecord::FileSize,
                    sizeof record);
        // Each record keeps one block per balance mode. Only the played mode's block is filled,
        // and the other must show no paid spins.
        const SlotStatisticsBlock& block = record.Block(mode ? 1 : 0);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        // NetWinnings is wins minus bets, in money, so a losing session gives a negative value.
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        const int hyper = StatisticsWord::FeatureGroupA;
        const int freeSpins = StatisticsWord::FeatureGroupB;
        EXPECT_EQ(block.words[hyper + FeatureGroupWord::Rounds], static_cast<uint32_t>(hyperRounds));
        EXPECT_EQ(block.Get64(hyper + FeatureGroupWord::Total), hyperTotals * denomination);
        EXPECT_EQ(block.words[freeSpins + FeatureGroupWord::Rounds], static_cast<uint32_t>(freeSpinRounds));
        EXPECT_EQ(block.Get64(freeSpins + FeatureGroupWord::Total), freeSpinTotals * denomination);
        EXPECT_EQ(record.Block(mode ? 0 : 1).words[StatisticsWord::PaidSpins], 0u);
    }
}

} // namespace
