// Whole headless sessions on "Dizaz Ida Vir" through the game manager, one per balance mode: money
// in, spins with the developer outcomes reaching both bonuses often, fish and cells picked at random,
// and out again; no credit is made or lost, and the record written on leaving tells the same story.
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/RezirOdoRod/RezirOdoRodFixture.h"

namespace {

using M = RezirOdoRodSlotGameClass;

// The number of spins each session plays before it stops and checks the results.
constexpr int32_t TargetSpins = 40;

class RezirOdoRodSession : public RezirOdoRodTest {
  protected:
    // Returns the profile's balance for a mode by reference: 1 is the dream world, 0 the real
    // world.
    int64_t& Balance(uint8_t mode) {
        return mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
    }

    void PlaySession(uint8_t mode) {
        SetProfileText(CurrentProfile->firstName, "Ana");
        CurrentProfile->playerId = 7;
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        // The machine opens in the mode the preference names, as asserted below, so this session's
        // money lives in that balance.
        Preferences.startInDreamWorld = mode;
        const int64_t startBalance = Balance(mode);

        auto* machine = OpenMachine<TestRezirOdoRod>(M::MachineGameId);
        ASSERT_NE(machine, nullptr);
        ASSERT_EQ(machine->balanceMode, mode);
        // Credits times denomination give balance units, and every money check converts with it.
        const int64_t denomination = machine->denomination;
        ASSERT_EQ(machine->moneyEntryOpen, 1);
        // Types 500 and Enter into the money entry the machine opens with. Where the money sits
        // afterwards does not matter, because only balance plus meter is checked.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));

        // Seeded per mode so each session's clicks repeat from run to run.
        RandomGenerator player;
        player.Seed(17 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t blowfishTotal = 0;
        int64_t spinBonusTotal = 0;
        int32_t spins = 0;
        int32_t blowfish = 0;
        int32_t spinBonuses = 0;
        int32_t previousState = machine->spinState;
        // The total money: the balance plus the credit meter converted to balance units.
        auto balanceAndMeter = [&] { return Balance(mode) + machine->creditMeter * denomination; };
        auto anywhere = [&] {
            manager->OnLeftButtonDown(static_cast<int>(player.NextUInt32() % 800),
                                      static_cast<int>(player.NextUInt32() % 600));
        };

        // The cap of 3,000,000 frames only ends a stuck session. The normal way out is the break
        // at TargetSpins, which is checked after the loop.
        for (int frame = 0; frame < 3000000; ++frame) {
            const int32_t state = machine->spinState;
            if (state != previousState) {
                // Counts are taken on state changes: a spin and its bet are counted on entering
                // LeverPull.
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                    // Every other spin forces the next developer outcome before its stops are drawn.
                    if (spins % 2 == 1) machine->forceFeature = 1;
                }
                // A win is added on entering ShowWins, but a return from WinCollected is not
                // counted again.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                // Leaving Popped ends a blowfish round, paid in slot 10. Leaving SpinFadeOut ends
                // a spin bonus, paid in bonusWin.
                if (previousState == M::Popped) {
                    ++blowfish;
                    blowfishTotal += machine->lineWins[10];
                }
                if (previousState == M::SpinFadeOut) {
                    ++spinBonuses;
                    spinBonusTotal += machine->bonusWin;
                }
                previousState = state;
            }
            // Settled means idle, or showing wins with nothing left to pay. At that point the
            // money equals the start less the net bet. For example, 45 credits bet and 9 won leave
            // it 36 denominations below the start.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins >= TargetSpins) break;
            }
            switch (state) {
            // One frame in eight clicks, half the time at an offset of 50, 60 into one of the ten
            // fish hit rects and otherwise anywhere on screen.
            case M::ChooseFish:
            case M::Popped:
                // Now and then a click on a fish, or anywhere.
                if (player.NextUInt32() % 8 == 0) {
                    if (player.NextUInt32() % 2) {
                        const HitRect& fish = machine->fishHitRects[player.NextUInt32() % 10];
                        manager->OnLeftButtonDown(fish.x + 50, fish.y + 60);
                    } else {
                        anywhere();
                    }
                }
                break;
            case M::Spinning:
            case M::Paying:
                // One frame in twelve clicks, half the time at an offset of 58, 52 from one of the
                // nine grid cells.
                if (player.NextUInt32() % 12 == 0) {
                    if (player.NextUInt32() % 2) {
                        const Point cell = machine->spinGridPoints[player.NextUInt32() % 9];
                        manager->OnLeftButtonDown(cell.x + 58, cell.y + 52);
                    } else {
                        anywhere();
                    }
                }
                break;
            default:
                // M collects what is on show and spins at the maximum bet.
                if (state <= SpinState::FeaturePending) manager->OnChar('m');
                break;
            }
            Frame(16);
            manager->UpdateFrame();
        }
        // Reaching the target means the loop ended by its break and not by the frame cap.
        ASSERT_EQ(spins, TargetSpins);
        EXPECT_GE(blowfish, 3);
        EXPECT_GE(spinBonuses, 3);

        // A click dismisses wins still on show, so the machine is idle before Escape (27) closes
        // it.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        manager->OnChar(27);
        manager->UpdateFrame();
        // After leaving, no screen is open, and the balance alone holds what balance plus meter
        // held.
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(Balance(mode), startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        // The file must hold at least four records. The one read starts at 3 × FileSize, and its
        // block for the mode played is checked.
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        ASSERT_GE(file.size(), 4 * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        std::memcpy(&record, file.data() + 3 * MachineStatisticsRecord::FileSize, sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode);
        // Spins, money bet and signed net winnings are checked in balance units. Feature group A
        // holds the blowfish rounds and their total, and group B the spin bonuses and theirs.
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        const int a = StatisticsWord::FeatureGroupA;
        const int b = StatisticsWord::FeatureGroupB;
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(blowfish));
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), blowfishTotal * denomination);
        EXPECT_EQ(block.words[b + FeatureGroupWord::Rounds], static_cast<uint32_t>(spinBonuses));
        EXPECT_EQ(block.Get64(b + FeatureGroupWord::Total), spinBonusTotal * denomination);
    }
};

TEST_F(RezirOdoRodSession, RealWorldMoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    PlaySession(0);
}

TEST_F(RezirOdoRodSession, DreamWorldMoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    PlaySession(1);
}

} // namespace
