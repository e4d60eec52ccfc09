// A whole headless session on "Rodidazi Vedi" through the game manager: money in, hundreds of spins
// with the developer keys forcing the bonus and the wild reel by turns, a player who picks doors at
// random, and out again; no credit is made or lost and the statistics record tells the same story.
#include <cstring>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/RodidaziVediRemastered/RodidaziVediRemasteredFixture.h"

namespace {

using RodidaziVediSession = RodidaziVediTest;
using M = RodidaziVediRemasteredSlotGameClass;
namespace Tables = RodidaziVediRemastered;

// Spins to play before the session is closed; the forcing every third spin yields 50 forced
// features.
constexpr int32_t TargetSpins = 150;

// A door of the running game at random (its hit area's corner), or anywhere else.
Point BonusClick(const TestRodidaziVedi& machine, RandomGenerator& player) {
    // In DoorPick, one of the doors in DoorPositions is chosen, and the offset puts the click
    // inside its hit area. In TinaPick, only unopened doors are candidates, clicked on their
    // corner. Any other state gets a neutral click that moves the screen on.
    if (machine.spinState == M::DoorPick) {
        const Point& at = Tables::DoorPositions[player.NextUInt32() % Tables::DoorCount];
        return {at.x + 20, at.y + 40};
    }
    if (machine.spinState == M::TinaPick) {
        std::vector<int32_t> closed;
        for (int32_t door = 0; door < Tables::TinaDoorCount; ++door)
            if (!machine.tinaDoors[door].opened) closed.push_back(door);
        const M::TinaDoor& d = machine.tinaDoors[closed[player.NextUInt32() % closed.size()]];
        return {d.x, d.y};
    }
    return {400, 300};
}

TEST_F(RodidaziVediSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestRodidaziVedi>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;

    // Typing 500 and Enter inserts money, which fills the credit meter to MaxInsertedCredits.
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, MaxInsertedCredits);
    // These key presses must leave the machine at 25 lines and a total bet of 25 before play
    // starts.
    for (int press = 0; press < 25; ++press)
        manager->OnChar('l');
    manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 25);

    RandomGenerator player;
    player.Seed(99);
    int64_t bets = 0;
    int64_t wins = 0;
    int64_t bonusTotals[2] = {};
    int32_t bonuses[2] = {};
    int32_t wildReels = 0;
    int32_t spins = 0;
    int32_t previousState = machine->spinState;
    // Money is the profile balance plus the meter valued at the denomination; it must always equal
    // the start minus the net loss.
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    // The frame cap bounds the loop in case the machine stalls; the spin count is asserted
    // afterwards.
    for (int frame = 0; frame < 3000000; ++frame) {
        const int32_t state = machine->spinState;
        // Counting happens only on state changes, so each spin, win and bonus is counted once
        // however many frames a state lasts.
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every third spin is forced: the bonus and the wild reel by turns.
                if (spins % 3 == 0) machine->forceFeature = 1;
            }
            // A ShowWins reached from WinCollected is the same win shown again and must not be
            // added twice.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            if (state == M::WildReelTrigger) ++wildReels;
            // Leaving DoorGameOver or TinaCaught marks a finished bonus. bonusKind 0 is later
            // matched to FeatureGroupA and 1 to FeatureGroupB.
            if (previousState == M::DoorGameOver || previousState == M::TinaCaught) {
                ++bonuses[machine->bonusKind];
                bonusTotals[machine->bonusKind] += machine->bonusWin;
            }
            previousState = state;
        }
        // The balance can be checked only when no win is still waiting to be collected.
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (machine->IsInBonusState()) {
            const Point click = BonusClick(*machine, player);
            manager->OnLeftButtonDown(click.x, click.y);
        } else {
            // Space collects, clears and spins again.
            manager->OnChar(' ');
        }
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins);
    EXPECT_GE(bonuses[0] + bonuses[1], 15);
    EXPECT_GE(bonuses[0], 3);
    EXPECT_GE(bonuses[1], 3);
    EXPECT_GE(wildReels, 15);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), 48 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    // Records are stored back to back, one per game, and this machine's record is index 47.
    std::memcpy(&record, file.data() + 47 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int groups[2] = {StatisticsWord::FeatureGroupA, StatisticsWord::FeatureGroupB};
    for (int kind = 0; kind < 2; ++kind) {
        EXPECT_EQ(realWorld.words[groups[kind] + FeatureGroupWord::Rounds],
                  static_cast<uint32_t>(bonuses[kind]));
        EXPECT_EQ(realWorld.Get64(groups[kind] + FeatureGroupWord::Total), bonusTotals[kind] * denomination);
    }
}

} // namespace
