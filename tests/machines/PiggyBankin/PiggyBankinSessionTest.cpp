// Whole headless sessions on "Zudiz Uzozav" through the game manager, one in each balance mode: money
// in, spins with every fourth scripted onto the coin drop or the scatter pick, a player who drops coins
// down random chutes and picks random scatters, and out again. No credit is made or lost, and the
// statistics record written on leaving tells the same story.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/PiggyBankin/PiggyBankinFixture.h"

namespace {

using PiggyBankinSession = PiggyBankinTest;
using M = PiggyBankinSlotGameClass;

// Every eighth spin stops on the scatters and the remaining fourth spins on the bonus symbols. 80
// spins therefore give 10 of each, which is the floor for drops and picks.
constexpr int32_t TargetSpins = 80;

// Where the player clicks during a feature: a random chute or a random scatter; anywhere on the award.
Point FeatureClick(const TestPiggyBankin& machine, RandomGenerator& player) {
    // During the chute choice the click lands 20 pixels right of a random chute, at height 70.
    if (machine.spinState == M::ChooseChute) {
        const int32_t chute = static_cast<int32_t>(player.NextUInt32() % PiggyBankin::ChuteCount);
        return {PiggyBankin::ChuteX[chute] + 20, 70};
    }
    // A scatter's centre is its cell's origin plus 58 and 52, the same point the pick tests click.
    if (machine.spinState == SpinState::InGameBonus) {
        std::vector<Point> scatters;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (machine.reelWindow[reel][row] == M::Scatter) {
                    const Point cell = machine.cellPositions[reel * RowCount + row];
                    scatters.push_back({cell.x + 58, cell.y + 52});
                }
        if (!scatters.empty()) return scatters[player.NextUInt32() % scatters.size()];
    }
    // When neither case applies, as on the award screen, this single point is clicked.
    return {400, 590};
}

TEST_F(PiggyBankinSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        SetProfileText(CurrentProfile->firstName, "Ana");
        CurrentProfile->playerId = 7 + mode;
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // The balance reference follows the mode's own balance, so every check below reads the
        // money this session plays with.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestPiggyBankin>(M::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        // Typing 500 and Enter moves money onto the meter. The balance plus the meter, counted
        // below, is unchanged by that transfer.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // The presses stop at nine lines; twice MaxPaylines bounds the loop if the count never
        // matches.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        manager->OnChar('n');
        ASSERT_EQ(machine->linesPlayed, 9);

        RandomGenerator player;
        player.Seed(99 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t dropTotals = 0;
        int64_t largestDrop = 0;
        int32_t spins = 0;
        int32_t drops = 0;
        int32_t picks = 0;
        int32_t previousState = machine->spinState;
        auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

        for (int frame = 0; frame < 2000000; ++frame) {
            // Counting happens only on a change of state, so each spin, pick and drop is counted
            // once however many frames it lasts.
            const int32_t state = machine->spinState;
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                    // Every fourth spin stops on the bonus symbols, every eighth on the scatters too.
                    if (spins % 4 == 0)
                        machine->scriptedStops.push_back(
                            spins % 8 == 0 ? std::array<int32_t, ReelCount>{23, 23, 23, 1, 1}
                                           : std::array<int32_t, ReelCount>{3, 3, 3, 1, 1});
                }
                if (state == SpinState::InGameBonus) ++picks;
                // Coming back to ShowWins from WinCollected is the same win, so counting it again
                // would overstate wins.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                // Leaving the award screen ends a coin drop. Its total must sit on the bonus line,
                // and the peg count must be unchanged.
                if (previousState == M::AwardScreen) {
                    ++drops;
                    dropTotals += machine->bonusTotal;
                    largestDrop = std::max<int64_t>(largestDrop, machine->bonusTotal);
                    EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], machine->bonusTotal);
                    EXPECT_EQ(machine->coin.pegs.size(), static_cast<size_t>(PiggyBankin::PegCount));
                }
                previousState = state;
            }
            // When settled, no money is in flight. After 3 spins at 45 credits winning 60, balance
            // plus meter is 75 credits times the denomination below the start.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins >= TargetSpins) break;
            }
            if (state == SpinState::HandPay) {
                manager->OnLeftButtonDown(400, 300);
            } else if (state == SpinState::Idle && machine->creditMeter < machine->totalBet) {
                for (char c : std::string("500\r"))
                    manager->OnChar(static_cast<uint8_t>(c));
            } else if (machine->IsInBonusState()) {
                const Point click = FeatureClick(*machine, player);
                manager->OnLeftButtonDown(click.x, click.y);
            } else {
                // Space collects, clears and spins again.
                manager->OnChar(' ');
            }
            Frame(16);
            manager->UpdateFrame();
        }
        // A spin count short of 80 means the frame limit ran out with the machine stuck.
        ASSERT_EQ(spins, TargetSpins) << "stuck in state " << machine->spinState;
        EXPECT_GE(drops, TargetSpins / 8);
        EXPECT_GE(picks, TargetSpins / 8);

        // A shown win is collected first, so the machine can reach Idle before leaving.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        // Character 27 is Escape, which closes the machine and writes its statistics.
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        ASSERT_GE(file.size(), (M::MachineGameId + 1) * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        // Each game's record lies FileSize bytes apart, this game's at its id times FileSize;
        // Block(mode) is the block of the balance mode played.
        std::memcpy(&record, file.data() + M::MachineGameId * MachineStatisticsRecord::FileSize,
                    sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        // NetWinnings is signed: a losing session stores a negative value.
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        const int group = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(drops));
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), largestDrop * denomination);
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), dropTotals * denomination);
    }
}

} // namespace
