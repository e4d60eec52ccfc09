// A whole headless session on "Vazededov Uridi" through the game manager: money in, a couple of
// hundred spins with the developer key forcing the pick often, a player who opens random unopened
// stockings and gifts, and out again; no credit is made or lost on the way, and the statistics record
// written on leaving tells the same story.
#include <cstring>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/VazededovUridi/VazededovUridiFixture.h"

namespace {

using VazededovUridiSession = VazededovUridiTest;
using M = VazededovUridiSlotGameClass;

constexpr int32_t TargetSpins = 200;

// Where the player clicks during the pick: an unopened position picked at random while the pick waits,
// anywhere otherwise. The player's own generator leaves the machine's draws alone.
Point PickClick(const TestVazededovUridi& machine, RandomGenerator& player) {
    if (machine.spinState != VazededovUridi::StatePick) return {400, 300};
    std::vector<int32_t> closed;
    for (int32_t i = 0; i < VazededovUridi::PositionCount; ++i)
        if (!machine.board[i].opened) closed.push_back(i);
    if (closed.empty()) return {400, 300};
    const Point at = VazededovUridi::BoardPositions[closed[player.NextUInt32() % closed.size()]].hover;
    return {at.x + 20, at.y + 30};
}

TEST_F(VazededovUridiSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    WriteColorMap();
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestVazededovUridi>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(machine->colorMap.IsComplete());
    const int64_t denomination = machine->denomination;

    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    for (int press = 0; press < 20 && machine->linesPlayed != machine->lineCount; ++press)
        manager->OnChar('l');
    for (int press = 0; press < 20 && machine->betPerLine != 2; ++press)
        manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 18);

    RandomGenerator player;
    player.Seed(99);
    int64_t bets = 0;
    int64_t wins = 0;
    int64_t awards = 0;
    int64_t largestAward = 0;
    int32_t spins = 0;
    int32_t bonuses = 0;
    int32_t previousState = machine->spinState;
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 2000000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every fourth spin is forced (the reels take their stops after the lever).
                if (spins % 4 == 0) machine->forceFeature = 1;
            }
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            if (previousState == VazededovUridi::StateAward) {
                ++bonuses;
                awards += machine->bonusAward;
                largestAward = std::max<int64_t>(largestAward, machine->bonusAward);
                EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], machine->bonusAward);
                EXPECT_EQ(machine->bonusAward, machine->prizeTotal * machine->prizeMultiplier);
            }
            previousState = state;
        }
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (machine->IsInBonusState()) {
            const Point click = PickClick(*machine, player);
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
    ASSERT_GE(bonuses, 40);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), 3 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 2 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int bonus = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(realWorld.words[bonus + FeatureGroupWord::Rounds], static_cast<uint32_t>(bonuses));
    EXPECT_EQ(realWorld.Get64(bonus + FeatureGroupWord::Largest), largestAward * denomination);
    EXPECT_EQ(realWorld.Get64(bonus + FeatureGroupWord::Total), awards * denomination);
}

} // namespace
