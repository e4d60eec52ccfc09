// A whole headless session on "Circus OXU" through the game manager: money in, spins with the developer
// key forcing the acts by turns, a player who aims the cannon at a reel and picks elephants at random
// and now and then hurries Ivan's count-up, and out again; no credit is made or lost on the way, and the
// statistics record written on leaving holds the Elephant and Ivan rounds.
#include <cstring>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/CircusOxu/CircusOxuFixture.h"

namespace {

using CircusSession = CircusTest;
using M = CircusOxuSlotGameClass;

// With 60 spins, the Elephant and Cannon acts must each come at least 60 / 5 = 12 times.
constexpr int32_t TargetSpins = 60;

TEST_F(CircusSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestCircus>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    // Balances are kept in money, so meter credits are multiplied by this to compare them.
    const int64_t denomination = machine->denomination;

    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    // 'l' steps the line count and 'n' steps the bet per line. The presses are capped so the loop
    // ends even if a target is never reached.
    for (int press = 0; press < 30 && machine->linesPlayed != 15; ++press)
        manager->OnChar('l');
    for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
        manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 15);

    // A fixed seed gives the same clicks and picks on every run.
    RandomGenerator player;
    player.Seed(99);
    int64_t bets = 0;
    int64_t wins = 0;
    int32_t spins = 0;
    int32_t acts[4] = {};
    int32_t elephantRounds = 0;
    int64_t elephantTotal = 0;
    int32_t ivanRounds = 0;
    int64_t ivanTotal = 0;
    // Starting from the current state means the first frame is not counted as a change.
    int32_t previousState = machine->spinState;
    // Money must be conserved: profile balance plus meter always equals the start minus the net
    // loss.
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 2000000; ++frame) {
        const int32_t state = machine->spinState;
        // Counting only on a change of state counts each spin, act and round once.
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every spin is forced: the acts come by turns.
                machine->forceFeature = 1;
            }
            if (state == SpinState::InGameBonus || state == M::ElephantFadeIn || state == M::CannonIn ||
                state == M::IvanDrop)
                ++acts[machine->activeFeature];
            // The award is read as the collect state is left, which is when the Elephant round
            // ends.
            if (previousState == M::ElephantCollect) {
                ++elephantRounds;
                elephantTotal += machine->featureAward;
            }
            if (previousState == M::IvanFadeOut) {
                ++ivanRounds;
                ivanTotal += machine->featureAward;
            }
            // Entering ShowWins from WinCollected is skipped, so the same win is not added twice.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            previousState = state;
        }
        // The money check runs only when no win is still waiting to be collected.
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (state == M::ChooseReel) {
            // Reel columns are 129 pixels apart. For example, a draw of 2 clicks x = 358.
            manager->OnLeftButtonDown(static_cast<int>(100 + 129 * (player.NextUInt32() % 5)), 200);
        } else if (state == M::ElephantPick) {
            const HitRect& rect = CircusOxu::ElephantHitRects[player.NextUInt32() % 3];
            manager->OnLeftButtonDown(rect.x + rect.width / 2, rect.y + rect.height / 2);
        } else if (state == M::ElephantCollect ||
                   (state == M::IvanCountUp && player.NextUInt32() % 20 == 0)) {
            manager->OnLeftButtonDown(400, 300);
        } else if (!machine->IsInBonusState() && state != SpinState::FeaturePending) {
            // Space collects, clears and spins again.
            manager->OnChar(' ');
        }
        // Each frame moves the clock 16 ms.
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins);
    EXPECT_GE(acts[M::Elephant], TargetSpins / 5);
    EXPECT_GE(acts[M::CannonAct], TargetSpins / 5);
    EXPECT_GT(acts[M::Bobbo], 0);
    EXPECT_GT(acts[M::Ivan], 0);
    EXPECT_EQ(elephantRounds, acts[M::Elephant]);
    EXPECT_EQ(ivanRounds, acts[M::Ivan]);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    // A click in ShowWins returns to Idle, and Escape (27) then leaves the machine.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    // Records are laid out by game id, so the file must hold at least 30 records. Record 29 is
    // this machine's.
    ASSERT_GE(file.size(), 30 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 29 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    // Net winnings are signed: wins minus bets, negative when the player is behind.
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int elephant = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(realWorld.words[elephant + FeatureGroupWord::Rounds], static_cast<uint32_t>(elephantRounds));
    EXPECT_EQ(realWorld.Get64(elephant + FeatureGroupWord::Total), elephantTotal * denomination);
    const int ivan = StatisticsWord::FeatureGroupB;
    EXPECT_EQ(realWorld.words[ivan + FeatureGroupWord::Rounds], static_cast<uint32_t>(ivanRounds));
    EXPECT_EQ(realWorld.Get64(ivan + FeatureGroupWord::Total), ivanTotal * denomination);
}

} // namespace
