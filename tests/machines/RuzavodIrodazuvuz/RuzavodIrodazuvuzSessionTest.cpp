// Whole headless sessions on "Zuvavuz Irererozor" through the game manager, one in each balance mode:
// money in, paid spins with the developer key forcing the walking wild now and then, a player who keys
// through the walk's steps, and out again. No credit is made or lost on the way, and the statistics
// record written on leaving tells the same story.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/RuzavodIrodazuvuz/RuzavodIrodazuvuzFixture.h"

namespace {

using ZoolandSession = ZoolandTest;
using M = RuzavodIrodazuvuzSlotGameClass;

// Forty spins with every fourth one forced gives ten forced spins, which is where the floor of
// TargetSpins / 4 walks checked after the loop comes from.
constexpr int32_t TargetSpins = 40;

TEST_F(ZoolandSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    // Mode 0 plays from the real-world balance and mode 1 from the dream-world one; both balances
    // are reset on each pass, so the second mode starts as fresh as the first.
    for (const uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // A reference and not a copy, so every check reads the profile's live balance as the
        // machine moves money in and out.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestZooland>(M::MachineGameId);
        ASSERT_NE(machine, nullptr);
        ASSERT_EQ(machine->balanceMode, mode);
        const int64_t denomination = machine->denomination;

        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // Each press is bounded (twice MaxPaylines, then 20) so a key that cycles or stalls ends
        // the loop instead of hanging the test.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        // With one credit per line, a total bet of 20 means all 20 lines are played.
        ASSERT_EQ(machine->totalBet, 20);

        int64_t bets = 0;
        int64_t wins = 0;
        int64_t walkTotals = 0;
        int64_t largestWalk = 0;
        int32_t spins = 0;
        int32_t walks = 0;
        int32_t previousState = machine->spinState;
        // The money in play, in balance units: the balance plus the meter's credits times the
        // denomination, so moving credit between the two leaves it unchanged.
        auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

        for (int frame = 0; frame < 2000000; ++frame) {
            const int32_t state = machine->spinState;
            // The test acts only on state changes, so each lever pull, walk end and win is counted
            // once.
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                    // Every fourth spin is forced (the reels take their stops after the lever).
                    if (spins % 4 == 0) machine->forceFeature = 1;
                }
                // A walk ends when the step wins give way to the win display; its total sits on
                // the bonus line and must equal the spin's last win.
                if (previousState == M::StepWins && state == SpinState::ShowWins) {
                    ++walks;
                    const int64_t total = machine->lineWins[machine->inGameBonusLineIndex];
                    walkTotals += total;
                    largestWalk = std::max(largestWalk, total);
                    EXPECT_EQ(machine->lastWin, total);
                }
                // Entering ShowWins from WinCollected would add the same win a second time, so
                // that path is skipped.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                previousState = state;
            }
            // The ledger is checked only once nothing is left to count. For example, three spins
            // at 20 with one win of 50 give 60 bet and 50 won, so balance and meter must sum to
            // the start minus 10 times the denomination.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins >= TargetSpins) break;
            }
            // Space collects, clears, spins again and hurries the walk's steps.
            manager->OnChar(' ');
            platform.Advance(16);
            manager->UpdateFrame();
            UpdateSampleFades();
        }
        ASSERT_EQ(spins, TargetSpins);
        ASSERT_GE(walks, TargetSpins / 4);

        // A leftover win display is clicked away so the machine is idle before Escape (27) leaves
        // it, which must close the screen and leave the whole result in the balance.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        // Records have a fixed size and are indexed by game id; the size is checked before copying
        // the record out.
        ASSERT_GE(file.size(), (M::MachineGameId + 1) * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        std::memcpy(&record, file.data() + M::MachineGameId * MachineStatisticsRecord::FileSize,
                    sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        // Net winnings are wins minus bets, so a losing session records a negative amount.
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        const int group = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(walks));
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), largestWalk * denomination);
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), walkTotals * denomination);
    }
}

} // namespace
