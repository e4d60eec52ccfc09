// Whole headless sessions on "Vavuziri Devo" through the game manager, in each balance mode: money in,
// spins with the developer keys forcing the war and the drop in turn, a player who clicks at random
// among what each state offers, and out again; no credit is made or lost at any settled spin, and the
// statistics record written on leaving tells the same story.
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/SnowballWars/SnowballWarsFixture.h"

namespace {

using M = SnowballWarsSlotGameClass;
using namespace SnowballWars;

// Number of paid spins in the session. Spins 3, 6, … 78 are forced, 26 in all, and (spins / 3) % 2
// alternates them, so 13 forced wars and 13 forced drops come on top of any natural ones, enough
// for the checks of at least ten each.
constexpr int32_t TargetSpins = 80;

// The parameter is the balance mode: 0 plays the RealWorld balance and 1 the DreamWorld one, as
// the instantiation's test names show.
class SnowballWarsSession : public SnowballWarsTest, public ::testing::WithParamInterface<uint8_t> {};

// Integer centre of a hit area, e.g. x 100 and width 51 give 125.
Point Inside(const HitRect& area) {
    return {area.x + area.width / 2, area.y + area.height / 2};
}

// Where the player clicks during a feature; the player's own generator leaves the machine's draws
// alone.
Point PlayerClick(const TestSnowballWars& machine, RandomGenerator& player) {
    // Each pick state draws uniformly among its targets: one of the 5 start snowballs, one of the
    // 8 multiplier snowballs (an unavailable one just takes no click, and a later frame tries
    // again), or one of the 15 reel cells, offset 50 into the cell. Any other state gets a fixed
    // point.
    if (machine.spinState == M::PickStart) return Inside(machine.startSnowballAreas[player.NextUInt32() % 5]);
    if (machine.spinState == M::PickMultiplier)
        return Inside(machine.multiplierAreas[player.NextUInt32() % 8]);
    if (machine.spinState == M::DropPick) {
        const Point cell = machine.cellPositions[player.NextUInt32() % (ReelCount * RowCount)];
        return {cell.x + 50, cell.y + 50};
    }
    return {400, 300};
}

TEST_P(SnowballWarsSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    const uint8_t dreamWorld = GetParam();
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = dreamWorld;
    // A reference into the profile, so the checks read the same balance the machine debits and
    // credits in this mode.
    int64_t& balance = dreamWorld ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
    const int64_t startBalance = balance;

    auto* machine = OpenMachine<TestSnowballWars>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    ASSERT_EQ(machine->balanceMode, dreamWorld);
    const int64_t denomination = machine->denomination;

    // Types 500 and Enter to insert money; the assertion expects the meter to end up at
    // MaxInsertedCredits.
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, MaxInsertedCredits);
    // Every line played, so that the forced war's bottom line counts.
    for (int press = 0; press < 40 && machine->linesPlayed != 20; ++press)
        manager->OnChar('l');
    // Both key loops are capped, so a key that never reaches the wanted value ends the loop and
    // the totalBet assertion fails instead of hanging. 20 lines times 1 credit is 20.
    for (int press = 0; press < 10 && machine->betPerLine != 1; ++press)
        manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 20);

    RandomGenerator player;
    player.Seed(31 + dreamWorld);
    int64_t bets = 0;
    int64_t wins = 0;
    int32_t spins = 0;
    int32_t wars = 0;
    int32_t drops = 0;
    int64_t warAwards = 0;
    int64_t dropAwards = 0;
    int32_t previousState = machine->spinState;
    // Everything the player owns at this moment: the profile balance plus the meter's credits in
    // money units.
    auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

    // The frame count is only a safety bound; the loop normally ends at the settled check once
    // TargetSpins spins are counted.
    for (int frame = 0; frame < 3000000; ++frame) {
        const int32_t state = machine->spinState;
        // Counting happens only on a change of state, so each spin, war, drop and shown win is
        // counted once.
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every third spin forces a feature, the war and the drop in turn.
                if (spins % 3 == 0) {
                    machine->forceFeature = 1;
                    machine->forcedOutcome = (spins / 3) % 2;
                }
            }
            // Wins are added on entering ShowWins from any state except WinCollected.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            // A war leaves through FinalWinnings when won or WarLost when lost; both record
            // finalAward.
            if (previousState == M::FinalWinnings || previousState == M::WarLost) {
                ++wars;
                warAwards += machine->finalAward;
            }
            if (previousState == M::DropFade) {
                ++drops;
                dropAwards += machine->dropAward;
            }
            previousState = state;
        }
        // Settled means idle, or showing a spin with nothing won. At these points the money must
        // match exactly: e.g. three spins of 20 with one win of 10 at denomination 5 leave 250000
        // − (60 − 10) × 5 = 249750.
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        // In a feature, a click comes on about one frame in eight, so animations run between
        // picks.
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
    EXPECT_GE(wars, 10);
    EXPECT_GE(drops, 10);

    // A last spin with a win stays in ShowWins; a click collects it so the machine is idle before
    // leaving.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    // 27 is Escape; leaving closes the screen, after which the balance and the statistics file are
    // checked.
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    // The test reads record 73, counted from zero, as this machine's record, so the file must hold
    // at least 74 fixed-size records.
    ASSERT_GE(file.size(), 74 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 73 * MachineStatisticsRecord::FileSize, sizeof record);
    // The block for the same balance mode the session played.
    const SlotStatisticsBlock& block = record.Block(dreamWorld);
    EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    // Feature group A carries the war's rounds and total award, group B the drop's; both are in
    // money, so credits are multiplied by the denomination.
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds],
              static_cast<uint32_t>(wars));
    EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total),
              warAwards * denomination);
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds],
              static_cast<uint32_t>(drops));
    EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Total),
              dropAwards * denomination);
}

INSTANTIATE_TEST_SUITE_P(Modes, SnowballWarsSession, ::testing::Values(uint8_t{0}, uint8_t{1}),
                         [](const ::testing::TestParamInfo<uint8_t>& info) {
                             return info.param ? std::string("DreamWorld") : std::string("RealWorld");
                         });

} // namespace
