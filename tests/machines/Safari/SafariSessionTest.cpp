// Whole headless sessions on "Diridi" through the game manager, one in each balance mode: money in,
// spins with the developer's forced features reaching the grass board and the jungle hunt often, a
// player clicking at random, and out again; no credit is made or lost, and the record written on
// leaving tells the same story.
#include <cstring>
#include <string>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/Safari/SafariFixture.h"

namespace {

using M = SafariSlotGameClass;

// The number of paid spins to play. The frame loop stops at the first settled point once this is
// reached.
constexpr int32_t TargetSpins = 40;

// Runs once per balance mode. The parameter 0 or 1 also selects which profile balance and
// statistics block are checked.
class SafariSession : public SafariTest, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(SafariSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    const uint8_t dreamWorld = GetParam();
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = dreamWorld;
    // Both balances start at 250000. Only the one for the session's mode should change.
    int64_t& balance = dreamWorld ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
    const int64_t startBalance = balance;

    auto* machine = OpenMachine<TestSafari>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    ASSERT_EQ(machine->balanceMode, dreamWorld);
    const int64_t denomination = machine->denomination;

    // The amount 500 is typed into the open money entry and confirmed with a carriage return. From
    // then on, balance plus credits × denomination is what the money check tracks.
    ASSERT_EQ(machine->moneyEntryOpen, 1);
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, 10000);

    RandomGenerator player;
    // The player has its own generator, seeded per mode, so the clicks repeat from run to run and
    // differ between the two modes.
    player.Seed(31 + dreamWorld);
    int64_t bets = 0;
    int64_t wins = 0;
    int64_t boardTotal = 0;
    int64_t huntTotal = 0;
    int32_t spins = 0;
    int32_t boards = 0;
    int32_t hunts = 0;
    int32_t previousState = machine->spinState;
    auto anywhere = [&] {
        return Point{static_cast<int32_t>(player.NextUInt32() % 800),
                     static_cast<int32_t>(player.NextUInt32() % 600)};
    };

    for (int frame = 0; frame < 2000000; ++frame) {
        const int32_t state = machine->spinState;
        // Events are counted on state changes only. A spin and its bet are counted when LeverPull
        // is entered, and totalBet is read at that moment.
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every other spin forces the next developer outcome before its stops are drawn.
                if (spins % 2 == 1) machine->forceFeature = 1;
            }
            // A win is added when ShowWins is entered, except on the way back from WinCollected,
            // so each win counts once.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            // Leaving BoardFadeOut closes a board round, whose pay sits in lineWins[11]. Leaving
            // HuntResult closes a hunt, whose pay sits in lineWins[10].
            if (previousState == M::BoardFadeOut) {
                ++boards;
                boardTotal += machine->lineWins[11];
            }
            if (previousState == M::HuntResult) {
                ++hunts;
                huntTotal += machine->lineWins[10];
            }
            previousState = state;
        }
        // The money check runs only when nothing is still counting up: the machine is Idle, or it
        // shows wins with spinWin at zero.
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balance + machine->creditMeter * denomination,
                      startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (machine->IsInBonusState()) {
            // During a feature, one frame in eight clicks. Two of every three clicks aim at a
            // target for the current state, and the rest land anywhere on the 800 × 600 screen.
            if (player.NextUInt32() % 8 == 0) {
                Point at = anywhere();
                const uint32_t aim = player.NextUInt32() % 3;
                if (state == M::YourTurn && aim != 0) {
                    at = machine->CellCentre(static_cast<int32_t>(player.NextUInt32() % 5),
                                             static_cast<int32_t>(player.NextUInt32() % 3));
                } else if (state == M::PouchPick && aim != 0) {
                    const HitRect& pouch = machine->pouchRects[player.NextUInt32() % 5];
                    at = Point{pouch.x + 10, pouch.y + 10};
                } else if (state == M::Aiming && aim != 0) {
                    const HitRect& spot = machine->spotRects[player.NextUInt32() % 16];
                    at = Point{spot.x + 10, spot.y + 10};
                } else if (state == M::HuntDirections && aim != 0) {
                    at = Point{300, 360};
                }
                manager->OnLeftButtonDown(at.x, at.y);
            }
        } else {
            // M collects what is on show and spins at the maximum bet.
            manager->OnChar('m');
        }
        // The manual clock advances 16 ms before each update.
        Frame(16);
        manager->UpdateFrame();
    }
    // Reaching the frame limit instead of TargetSpins fails the test here.
    ASSERT_EQ(spins, TargetSpins);
    // Forcing a feature on every other spin gives 20 forced features in 40 spins, which should
    // reach each kind at least five times.
    EXPECT_GE(boards, 5);
    EXPECT_GE(hunts, 5);

    // A click dismisses any wins still on show so the machine is Idle, and Escape (27) then leaves
    // it.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    // Records are FileSize bytes each. The eleventh record, at offset 10 × FileSize, is read, so
    // the file must hold at least 11 records.
    ASSERT_GE(file.size(), 11 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 10 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& block = record.Block(dreamWorld);
    EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    // Feature group A must match the hunts and group B the boards, in rounds and in totals
    // converted to money by the denomination.
    const int a = StatisticsWord::FeatureGroupA;
    const int b = StatisticsWord::FeatureGroupB;
    EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(hunts));
    EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), huntTotal * denomination);
    EXPECT_EQ(block.words[b + FeatureGroupWord::Rounds], static_cast<uint32_t>(boards));
    EXPECT_EQ(block.Get64(b + FeatureGroupWord::Total), boardTotal * denomination);
}

// Names the two instances RealWorld and DreamWorld after the parameter.
INSTANTIATE_TEST_SUITE_P(BothModes, SafariSession, ::testing::Values(uint8_t{0}, uint8_t{1}),
                         [](const ::testing::TestParamInfo<uint8_t>& info) {
                             return info.param ? std::string("DreamWorld") : std::string("RealWorld");
                         });

} // namespace
