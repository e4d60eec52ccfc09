// A whole headless session on "Riv Iduvu" through the game manager: money in, spins with the developer
// key forcing the scatter pick, the escape and the free-spin chase in turn, a player who picks a random
// Scatter, searches the prison wall at random and clicks through the busted scene, and out again; no
// credit is made or lost on the way, also after every round close, and the record written on leaving
// tells the same story for the three features.
#include <cstring>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/RivIduvu/RivIduvuFixture.h"

namespace {

using RivIduvuSession = RivIduvuTest;
using M = RivIduvuSlotGameClass;

constexpr int32_t TargetSpins = 60;

// Where the player clicks during a feature: a random Scatter in the pick, a random window wholly on
// screen in the search, anywhere otherwise. The player's own generator leaves the machine's alone.
Point FeatureClick(const TestRivIduvu& machine, RandomGenerator& player) {
    std::vector<Point> choices;
    if (machine.spinState == M::PickWaiting) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (machine.reelWindow[reel][row] == M::Scatter) {
                    const Point cell = machine.CellAt(reel, row);
                    choices.push_back({cell.x + 58, cell.y + 52});
                }
    } else if (machine.spinState == M::WallSearch) {
        const int32_t offset = static_cast<int32_t>(machine.boardScrollOffset);
        for (const RivIduvu::EscapeWindow& window : machine.windows)
            if (!window.opened && window.y - offset >= 0 && window.y - offset + 200 <= 600)
                choices.push_back({window.x + 50, window.y - offset + 100});
    }
    // With every window on view opened, the pointer at an edge scrolls the wall on.
    if (choices.empty())
        return {400, machine.spinState == M::WallSearch && (player.NextUInt32() & 1) ? 599 : 1};
    return choices[player.NextUInt32() % choices.size()];
}

TEST_F(RivIduvuSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestRivIduvu>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;

    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, MaxInsertedCredits);
    for (int press = 0; press < 15; ++press)
        manager->OnChar('l');
    manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 15);

    RandomGenerator player;
    player.Seed(99);
    int64_t bets = 0;
    int64_t wins = 0;
    int32_t spins = 0;
    int32_t rounds[3] = {}; // escape, scatter pick, free spins
    int64_t totals[3] = {};
    int32_t previousState = machine->spinState;
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 3000000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                ++spins;
                bets += machine->totalBet;
                // Every third spin is forced: the pick, the escape and the chase in turn.
                if (spins % 3 == 0) machine->forceFeature = 1;
            }
            // A base spin, a feature's payment and a round's close each end in the win display once.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected &&
                !machine->freeSpinsRunning)
                wins += machine->spinWin;
            if (previousState == M::AwardShown) {
                ++rounds[0];
                totals[0] += machine->escapeAward;
            }
            if (previousState == M::PickPay) {
                ++rounds[1];
                totals[1] += machine->lineWins[machine->scatterLineIndex];
            }
            if (previousState == M::CarAway) {
                ++rounds[2];
                totals[2] += machine->lineWins[machine->freeSpinLineIndex];
                EXPECT_EQ(balanceAndMeter(),
                          startBalance - bets * denomination + (wins - machine->spinWin) * denomination)
                    << "after the round close of spin " << spins;
            }
            previousState = state;
        }
        const bool settled =
            !machine->freeSpinsRunning &&
            (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (machine->IsInBonusState()) {
            const Point click = FeatureClick(*machine, player);
            ScriptedInput::Move(click.x, click.y);
            ScriptedInput::PumpAll();
            manager->OnLeftButtonDown(click.x, click.y);
        } else if (!machine->freeSpinsRunning) {
            // Space collects, clears and spins again.
            manager->OnChar(' ');
        }
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins);
    for (int feature = 0; feature < 3; ++feature)
        EXPECT_GE(rounds[feature], 3) << feature;
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), 70 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 69 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int32_t groups[3] = {StatisticsWord::FeatureGroupA, StatisticsWord::FeatureGroupB,
                               StatisticsWord::FeatureGroupC};
    for (int feature = 0; feature < 3; ++feature) {
        SCOPED_TRACE(feature);
        EXPECT_EQ(realWorld.words[groups[feature] + FeatureGroupWord::Rounds],
                  static_cast<uint32_t>(rounds[feature]));
        EXPECT_EQ(realWorld.Get64(groups[feature] + FeatureGroupWord::Total), totals[feature] * denomination);
    }
}

} // namespace
