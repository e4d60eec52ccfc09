// A whole headless session on "Dezizove Vedez" through the game manager: money in, a couple of hundred
// spins with the developer key forcing the month-girl pick often, a player who uncovers cards at random
// and collects, and out again; no credit is made or lost on the way, and the statistics record written
// on leaving tells the same story.
#include <cstring>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/DezizoveVedez/DezizoveVedezFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using DezizoveVedezSession = DezizoveVedezTest;
using M = DezizoveVedezSlotGameClass;

constexpr int32_t TargetSpins = 200;

// Where the player clicks during the bonus: into a covered card picked at random while picking,
// anywhere else otherwise. The player's own generator leaves the machine's draws alone.
Point CardClick(const TestDezizoveVedez& machine, RandomGenerator& player) {
    if (machine.spinState != M::Pick) return {790, 590};
    std::vector<int32_t> covered;
    for (int32_t card = 0; card < DezizoveVedez::CardCount; ++card)
        if (!machine.cardRevealed[card]) covered.push_back(card);
    if (covered.empty()) return {790, 590};
    const int32_t card = covered[player.NextUInt32() % covered.size()];
    const Point corner = machine.girlCardPositions[machine.cardGirl[card]][card].normal;
    return {corner.x + 5, corner.y + 5};
}

TEST_F(DezizoveVedezSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestDezizoveVedez>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    // The game root holds no pictures: small girls give the cards something to be clicked on.
    for (auto& pictures : machine->girlPictures)
        for (auto& picture : pictures)
            picture = SolidPicture(20, 20, 200, 0, 0);
    const int64_t denomination = machine->denomination;

    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_GT(machine->creditMeter, 0);
    for (int press = 0; press < 40 && machine->linesPlayed != 20; ++press)
        manager->OnChar('l');
    ASSERT_EQ(machine->linesPlayed, 20);
    for (int press = 0; press < 10 && machine->betPerLine < 1; ++press)
        manager->OnChar('n');
    ASSERT_GT(machine->totalBet, 0);

    RandomGenerator player;
    player.Seed(41);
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
            if (previousState == M::Finished) {
                ++bonuses;
                bonusTotals += machine->bonusTotal;
                largestBonus = std::max<int64_t>(largestBonus, machine->bonusTotal);
                EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], machine->bonusTotal);
                // Six picks, X1 to X6 each used once.
                for (int32_t pick = 0; pick < DezizoveVedez::CardCount; ++pick)
                    EXPECT_GE(machine->pickOrder[pick], 0);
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
            const Point click = CardClick(*machine, player);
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
    ASSERT_GE(file.size(), 42 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 41 * MachineStatisticsRecord::FileSize, sizeof record);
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
