// A whole headless session on "Balloon Blitz" through the game manager: money in, a couple of hundred
// spins with the developer key forcing the dart bonus often, a player who throws darts at random whole
// balloons and collects, and out again; no credit is made or lost on the way, and the statistics record
// written on leaving tells the same story.
#include <cstring>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/ReriridUzaviDavuzavuda/ReriridUzaviDavuzavudaFixture.h"

namespace {

using BalloonBlitzSession = BalloonBlitzTest;
using M = ReriridUzaviDavuzavudaSlotGameClass;

constexpr int32_t TargetSpins = 200;

// Where the player clicks during the bonus: into a whole balloon picked at random while aiming,
// anywhere otherwise. The player's own generator leaves the machine's draws alone.
Point DartClick(const TestBalloonBlitz& machine, RandomGenerator& player) {
    if (machine.spinState != M::Aiming) return {400, 300};
    std::vector<int32_t> whole;
    for (int32_t i = 0; i < ReriridUzaviDavuzavuda::BalloonCount; ++i)
        if (machine.balloons[i].state == 1) whole.push_back(i);
    if (whole.empty()) return {400, 300};
    const Point corner = machine.balloonPositions[whole[player.NextUInt32() % whole.size()]];
    return {corner.x + ReriridUzaviDavuzavuda::HitBoxLeft + 26,
            corner.y + ReriridUzaviDavuzavuda::HitBoxTop + 33};
}

TEST_F(BalloonBlitzSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestBalloonBlitz>(M::MachineGameId);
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
    int64_t bonusTotals = 0;
    int64_t largestBonus = 0;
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
            if (previousState == M::Done) {
                ++bonuses;
                bonusTotals += machine->bonusTotal;
                largestBonus = std::max<int64_t>(largestBonus, machine->bonusTotal);
                EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], machine->bonusTotal);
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
            const Point click = DartClick(*machine, player);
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
    ASSERT_GE(bonuses, 15);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), 44 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 43 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int bonus = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(realWorld.words[bonus + FeatureGroupWord::Rounds], static_cast<uint32_t>(bonuses));
    EXPECT_EQ(realWorld.Get64(bonus + FeatureGroupWord::Largest), largestBonus * denomination);
    EXPECT_EQ(realWorld.Get64(bonus + FeatureGroupWord::Total), bonusTotals * denomination);
}

} // namespace
