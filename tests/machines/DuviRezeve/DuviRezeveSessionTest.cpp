// Whole headless sessions on "Duvi Rezeve" through the game manager, in each balance mode: money in,
// spins with the developer key forcing both features in turn, a player who plays the three bonus games
// at random, and out again; no credit is made or lost, and the record written on leaving holds the
// three feature groups as they were played.
#include <cstring>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/DuviRezeve/DuviRezeveFixture.h"

namespace {

using M = DuviRezeveSlotGameClass;

// The session ends at the first settled state after this many paid spins. One spin in three is
// forced, so that is twenty forced spins.
constexpr int32_t TargetSpins = 60;

// The parameter is the balance mode: 0 plays the real-world balance, 1 the dream-world balance.
class DuviRezeveSession : public DuviRezeveTest, public ::testing::WithParamInterface<uint8_t> {};

// Where the player clicks: a move the maze allows, a standing tree in view, a closed cabin, or
// anywhere. The player's own generator leaves the machine's draws alone.
Point PlayerClick(const TestDuviRezeve& machine, RandomGenerator& player) {
    // One draw per click. Its low bit steers the maze, and its remainder chooses the tree or cell.
    const uint32_t pick = player.NextUInt32();
    switch (machine.spinState) {
    case M::MazeChoose: {
        // In the bottom row (4) the only move is right. In column 4 the only move is down.
        // Elsewhere the low bit chooses. Cells are 160 pixels wide and 120 high.
        const bool right = machine.babeRow == 4 || (machine.babeColumn < 4 && (pick & 1));
        // Example: Babe at column 1, row 2 moving right clicks (2 × 160 + 28, 2 × 120 + 58) =
        // (348, 298).
        if (right) return {(machine.babeColumn + 1) * 160 + 28, machine.babeRow * 120 + 58};
        return {machine.babeColumn * 160 + 77, machine.babeRow * 120 + 140};
    }
    case M::TreeChoose: {
        const int32_t first = machine.treeScreen * 4;
        // One of the four trees on the screen now showing: screen 1 offers trees 4 to 7.
        const int32_t tree = first + static_cast<int32_t>(pick % 4);
        // A felled tree is not clicked. The click goes to (400, 10) instead, as in the default
        // case.
        if (machine.trees[tree].felled) return {400, 10};
        // The tree's x is shifted by the current scroll, then by 100 as in the Tree Chop tests,
        // giving the screen position.
        return {machine.treePositions[tree].x - static_cast<int32_t>(machine.treeScroll) + 100, 300};
    }
    case M::CabinWaiting: {
        // Any of the 15 cells, 50 pixels in from its corner. A cell already opened may be clicked
        // again.
        const int32_t cell = static_cast<int32_t>(pick % 15);
        return {machine.cellPositions[cell].x + 50, machine.cellPositions[cell].y + 50};
    }
    default:
        return {400, 10};
    }
}

TEST_P(DuviRezeveSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    const uint8_t mode = GetParam();
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = mode;
    auto balance = [&] {
        return mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
    };
    const int64_t startBalance = balance();

    auto* machine = OpenMachine<TestDuviRezeve>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    ASSERT_EQ(machine->balanceMode, mode);
    const int64_t denomination = machine->denomination;

    // Types 500 and a carriage return into the manager, one character at a time.
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    // Each loop is capped so that a key with no effect fails the ASSERT below instead of spinning
    // forever. Nine lines at 1 per line give a total bet of 9.
    for (int press = 0; press < 9 && machine->linesPlayed != 9; ++press)
        manager->OnChar('l');
    for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
        manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 9);

    RandomGenerator player;
    // The seed differs by mode, so each mode sees its own clicks. This generator is separate from
    // the machine's.
    player.Seed(77 + mode);
    int64_t bets = 0;
    int64_t wins = 0;
    // Indexed by bonusKind, 0 to 2, in the same order as the three feature groups in the record.
    int64_t totals[3] = {};
    int64_t largest[3] = {};
    uint32_t rounds[3] = {};
    int32_t spins = 0;
    int32_t previousState = machine->spinState;
    auto balanceAndMeter = [&] { return balance() + machine->creditMeter * denomination; };

    for (int frame = 0; frame < 3000000; ++frame) {
        const int32_t state = machine->spinState;
        // Counting happens only when the state changes, so a state held over many frames counts
        // once.
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                ++spins;
                bets += machine->totalBet;
                // Every third spin is forced, alternating between the bonus games and the Cabin pick.
                if (spins % 3 == 0) machine->forceFeature = 1;
            }
            // ShowWins reached from a state past FeaturePending means a feature has just ended.
            // Its award must sit in the Cabin line slot for a pick, or in the bonus line slot
            // otherwise.
            if (state == SpinState::ShowWins && previousState > SpinState::FeaturePending) {
                const int32_t kind = machine->bonusKind;
                ++rounds[kind];
                totals[kind] += machine->bonusAward;
                largest[kind] = std::max<int64_t>(largest[kind], machine->bonusAward);
                const int32_t line =
                    kind == M::CabinPickKind ? machine->inGameBonusLineIndex : machine->bonusLineIndex;
                EXPECT_EQ(machine->lineWins[line], machine->bonusAward);
            }
            // lastWin is added on each entry to ShowWins except one coming from WinCollected.
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            previousState = state;
        }
        // Once settled, balance plus meter (in money) must equal the start less the net credits
        // bet times the denomination. Example: 9 bet, 0 won at denomination d leaves start − 9d.
        const bool settled =
            state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        // During a bonus the player clicks every fifth frame. Otherwise a space is pressed each
        // frame.
        if (machine->IsInBonusState()) {
            if (frame % 5 == 0) {
                const Point click = PlayerClick(*machine, player);
                manager->OnMouseMove(click.x, click.y);
                manager->OnLeftButtonDown(click.x, click.y);
            }
        } else {
            manager->OnChar(' ');
        }
        // Each loop is one 16 ms frame. The 3,000,000-frame cap ends a stuck run, which then fails
        // the spin-count ASSERT.
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins);
    EXPECT_GT(rounds[M::CabinPickKind], 0u);
    EXPECT_GT(rounds[M::MazeKind] + rounds[M::TreeChopKind], 0u);

    // A click dismisses any win still showing, so the machine is idle. Escape (27) then closes it,
    // with no screen left open, and the meter goes back to the balance.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(balance(), startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    // The record file is a row of fixed-size records. This test reads the one at slot 26, so the
    // file must hold at least 27.
    ASSERT_GE(file.size(), 27 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 26 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& played = record.Block(mode);
    EXPECT_EQ(played.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(played.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(played.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    for (int32_t kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        // Each feature group is six words long, starting at FeatureGroupA for kind 0.
        const int32_t group = StatisticsWord::FeatureGroupA + 6 * kind;
        EXPECT_EQ(played.words[group + FeatureGroupWord::Rounds], rounds[kind]);
        // Largest and total are stored in money: credits times the denomination.
        EXPECT_EQ(played.Get64(group + FeatureGroupWord::Largest), largest[kind] * denomination);
        EXPECT_EQ(played.Get64(group + FeatureGroupWord::Total), totals[kind] * denomination);
    }
    // The block of the mode not played must show no spins.
    EXPECT_EQ(record.Block(mode ? 0 : 1).words[StatisticsWord::PaidSpins], 0u);
}

// The session runs once in each balance mode.
INSTANTIATE_TEST_SUITE_P(BothModes, DuviRezeveSession, ::testing::Values(uint8_t{0}, uint8_t{1}));

} // namespace
