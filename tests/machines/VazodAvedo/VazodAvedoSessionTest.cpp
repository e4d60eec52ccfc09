// A whole headless session on "Vazod Avedo" through the game manager: money in, a couple of hundred
// spins with the developer key forcing the tiki bonus often, a player who picks random boxes and random
// eyes and collects, and out again; no credit is made or lost on the way (also on the spins a
// guaranteed bonus chose), and the statistics record written on leaving tells the same story.
#include <cstring>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/VazodAvedo/VazodAvedoFixture.h"

namespace {

using VazodAvedoSession = VazodAvedoTest;
using M = VazodAvedoSlotGameClass;

constexpr int32_t TargetSpins = 200;

// Where the player clicks during the bonus: a random box of the round, a random eye, anywhere else.
// The player's own generator leaves the machine's draws alone.
Point PlayerClick(const TestVazodAvedo& machine, RandomGenerator& player) {
    using namespace VazodAvedo;
    if (machine.spinState == M::PickBox && machine.round < Rounds) {
        const Point corner = BoxPositions[machine.round][player.NextUInt32() % BoxesPerRound];
        return {corner.x + 30, corner.y + 30};
    }
    if (machine.spinState == M::PickEye) {
        const Point corner = EyePositions[player.NextUInt32() % 2];
        return {corner.x + 20, corner.y + 14};
    }
    return {400, 300};
}

TEST_F(VazodAvedoSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestVazodAvedo>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;

    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, MaxInsertedCredits);
    for (int press = 0; press < 25; ++press)
        manager->OnChar('l');
    manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 25);

    RandomGenerator player;
    player.Seed(99);
    int64_t bets = 0;
    int64_t wins = 0;
    int64_t awards = 0;
    int64_t largestAward = 0;
    int32_t spins = 0;
    int32_t bonuses = 0;
    int32_t guaranteedRounds = 0;
    int32_t guaranteedSpins = 0;
    bool guaranteedPending = false;
    int32_t previousState = machine->spinState;
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 3000000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                if (guaranteedPending) {
                    ++guaranteedSpins;
                    guaranteedPending = false;
                } else if (spins % 4 == 0) {
                    // Every fourth spin is forced (the reels take their stops after the lever).
                    machine->forceFeature = 1;
                    machine->forcedOutcome = 0;
                }
            }
            if (state == SpinState::FeaturePending && previousState == SpinState::ReelsSpinning) {
                EXPECT_EQ(machine->bonusTriggered, 1);
            }
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            if (previousState == M::Result) {
                ++bonuses;
                awards += machine->bonusAward;
                largestAward = std::max<int64_t>(largestAward, machine->bonusAward);
                if (machine->guaranteedBonus) {
                    ++guaranteedRounds;
                    guaranteedPending = true;
                }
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
            if (player.NextUInt32() % 8 == 0) {
                const Point click = PlayerClick(*machine, player);
                manager->OnLeftButtonDown(click.x, click.y);
            }
        } else {
            // Space collects, clears and spins again.
            manager->OnChar(' ');
        }
        Frame(16);
        manager->UpdateFrame();
    }
    ASSERT_EQ(spins, TargetSpins);
    ASSERT_GE(bonuses, 40);
    ASSERT_GE(guaranteedSpins, 3);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), 53 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 52 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int bonus = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(realWorld.words[bonus + FeatureGroupWord::Rounds], static_cast<uint32_t>(bonuses));
    EXPECT_EQ(realWorld.Get64(bonus + FeatureGroupWord::Largest), largestAward * denomination);
    EXPECT_EQ(realWorld.Get64(bonus + FeatureGroupWord::Total), awards * denomination);
    EXPECT_EQ(realWorld.words[StatisticsWord::FeatureGroupB], static_cast<uint32_t>(guaranteedRounds));
}

} // namespace
