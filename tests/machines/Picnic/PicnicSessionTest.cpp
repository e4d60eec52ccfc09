// Whole headless sessions on "Zadari Zirad" through the game manager, one in each balance mode: money
// in, spins with every other one forcing the next developer outcome (both features come often), foods
// picked at random, and out again; no credit is made or lost, and the record written on leaving tells
// the same story.
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/Picnic/PicnicFixture.h"

namespace {

using PicnicSession = PicnicTest;
using Machine = PicnicSlotGameClass;

// Spins per mode before the session is closed.
constexpr int32_t TargetSpins = 40;

TEST_F(PicnicSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    WriteColorMap();
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        SetProfileText(CurrentProfile->firstName, "Ana");
        CurrentProfile->playerId = 11;
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // The balance checked follows the mode the machine starts in, so the other mode's balance
        // is never touched.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestPicnic>(Machine::MachineGameId);
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(machine->colorMap.IsComplete());
        const int64_t denomination = machine->denomination;
        // Typing 500 and Enter moves money from the balance onto the credit meter.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));

        RandomGenerator player;
        player.Seed(84 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t foodTotal = 0;
        int32_t spins = 0;
        int32_t foodPicks = 0;
        int32_t carrierRounds = 0;
        int32_t previousState = machine->spinState;
        // Money in play is the balance plus the meter valued at the denomination. Only bets and
        // wins may change it.
        const auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

        for (int frame = 0; frame < 2000000; ++frame) {
            const int32_t state = machine->spinState;
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                    // Odd spins force the next developer outcome, so features come often.
                    if (spins % 2 == 1) machine->forceFeature = 1;
                }
                // ShowWins is re-entered after WinCollected; skipping that entry keeps a win from
                // being counted twice.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                if (previousState == Machine::PickFinished) {
                    ++foodPicks;
                    foodTotal += machine->lineWins[10];
                }
                if (previousState == Machine::CarriersGone) ++carrierRounds;
                previousState = state;
            }
            // The check waits for a settled state, because a win on show may not yet have reached
            // the meter.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                // For example, 1800 credits bet against 1000 won leaves the money down by 800
                // times the denomination.
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins >= TargetSpins) break;
            }
            switch (state) {
            case Machine::Choosing:
                // Now and then a click on a food, or anywhere.
                if (player.NextUInt32() % 8 == 0) {
                    // Half the clicks hit a food's spot, and half land anywhere in the 800 by 600
                    // area.
                    const Point at = player.NextUInt32() % 2
                                         ? FoodSpot(static_cast<int>(player.NextUInt32() % Picnic::FoodCount))
                                         : Point{static_cast<int32_t>(player.NextUInt32() % 800),
                                                 static_cast<int32_t>(player.NextUInt32() % 600)};
                    manager->OnLeftButtonDown(at.x, at.y);
                }
                break;
            case Machine::AtAntHill:
            case Machine::PickFinished:
            case Machine::CarriersWalking:
                if (player.NextUInt32() % 20 == 0)
                    manager->OnLeftButtonDown(static_cast<int>(player.NextUInt32() % 800),
                                              static_cast<int>(player.NextUInt32() % 600));
                break;
            default:
                // M collects what is on show and spins at the maximum bet.
                manager->OnChar('m');
                break;
            }
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins);
        EXPECT_GE(foodPicks, 4);
        EXPECT_GE(carrierRounds, 10);

        // A win still on show is dismissed with a click so the machine can reach Idle before
        // leaving.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        // 27 is Escape, which closes the machine and leaves no current screen.
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        // The file needs at least 12 fixed-size records, because this machine's record is read at
        // index 11.
        ASSERT_GE(file.size(), 12 * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        std::memcpy(&record, file.data() + 11 * MachineStatisticsRecord::FileSize, sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        // Net winnings are wins less bets, so they are negative when the player is down.
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        // Only the food pick is a feature round.
        const int a = StatisticsWord::FeatureGroupA;
        // The carrier rounds add nothing here.
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(foodPicks));
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), foodTotal * denomination);
    }
}

} // namespace
