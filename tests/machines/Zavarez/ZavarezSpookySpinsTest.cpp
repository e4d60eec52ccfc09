// Spooky Spins on scripted stops, the seeded generator and the manual clock: the haunted stops drawn
// per machine, the ghost's visit after every free spin and its timing, a click that hurries it, the
// spin paid once with its wild cells, the retrigger added once, paid spins left alone, and the round's
// statistics.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/Zavarez/ZavarezFixture.h"

namespace {

using M = ZavarezSlotGameClass;
using Stops = std::array<int32_t, ReelCount>;
constexpr int FreeSpinGroup = StatisticsWord::FeatureGroupB;
constexpr int BonusGroup = StatisticsWord::FeatureGroupA;

// RealWorld strips. The Spooky Spins symbol at the bottom of reels 1 and 5, nothing paid.
constexpr Stops Trigger = {18, 29, 44, 29, 18};
// Nothing paid, no feature symbol on view.
constexpr Stops Quiet = {63, 29, 44, 29, 28};
// Line 1 reads 2 2 5 2 2: nothing, until the middle cell of reel 3 (strip position 5) is wild.
constexpr Stops DudeLine = {58, 9, 6, 36, 23};
// Two scatters on the bottom row of reels 1 and 2, nothing on a line.
constexpr Stops TwoScatters = {38, 18, 44, 29, 28};

class ZavarezSpookySpins : public ZavarezTest {
  protected:
    void SetUp() override {
        for (const char* name : {"HHSpinMusic.mp3", "HHHouseBonus.mp3"})
            WriteMachineSound(name, 60.0);
        for (int n = 1; n <= 3; ++n)
            WriteMachineSound("HHReelGhost" + std::to_string(n) + ".mp3", 0.5);
    }

    void ClearMask(TestZavarez& machine) {
        std::fill(&machine.hauntedStopMask[0][0], &machine.hauntedStopMask[0][0] + ReelCount * StripLength,
                  0);
    }
    // Spins the trigger and waits until the round runs, then leaves only the given stops haunted.
    void StartRound(TestZavarez& machine) {
        machine.scriptedStops.insert(machine.scriptedStops.begin(), Trigger);
        machine.ClearSpinResults();
        machine.Spin();
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.freeSpinsRunning != 0; }, 5000));
        ClearMask(machine);
    }
    // Runs to the next visit.
    void ToVisit(TestZavarez& machine) {
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == M::GhostVisit; }, 30000));
    }
    // Runs until the spin shows its wins after the visit.
    void ToWins(TestZavarez& machine) {
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.hauntingDone && machine.spinState == SpinState::ShowWins; }, 30000,
            10));
    }
};

TEST_F(ZavarezSpookySpins, HauntedStopsAreDrawnOncePerEligibleStopAndKeptPerMachine) {
    struct Case {
        uint8_t mode;
        uint32_t odds;
    };
    for (const Case& c : {Case{0, 9}, Case{1, 11}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TestZavarez machine(nullptr, 0);
        machine.Ready(1000, 9, 1, c.mode);
        SeedRandom(4242);
        machine.MarkHauntedStops();
        RandomGenerator replay;
        replay.Seed(4242);
        int32_t haunted = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position) {
                const int32_t symbol = machine.reelStrips[reel][position];
                // Feature symbols and wilds take no draw and are never haunted.
                const bool expected = symbol < M::SpookySpins && replay.NextUInt32() % c.odds == 0;
                EXPECT_EQ(machine.hauntedStopMask[reel][position], expected ? 1 : 0)
                    << reel << " " << position;
                haunted += expected ? 1 : 0;
            }
        // The next draw is the generator's next output: no draw was skipped or added.
        EXPECT_EQ(RandomUInt32(), replay.NextUInt32());
        EXPECT_GT(haunted, 0);

        // Another machine (the statistics screen's, say) draws its own without touching this one's.
        uint8_t kept[ReelCount][StripLength];
        std::copy(&machine.hauntedStopMask[0][0], &machine.hauntedStopMask[0][0] + ReelCount * StripLength,
                  &kept[0][0]);
        TestZavarez other(nullptr, 0);
        EXPECT_TRUE(
            std::equal(&kept[0][0], &kept[0][0] + ReelCount * StripLength, &machine.hauntedStopMask[0][0]));
    }
}

TEST_F(ZavarezSpookySpins, AHauntedCellOnReel3PaysTheDudeLineOnlyAfterTheVisit) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 2, 0);
    machine.scriptedStops = {DudeLine};
    for (int spin = 0; spin < 10; ++spin)
        machine.scriptedStops.push_back(Quiet);
    StartRound(machine);
    EXPECT_EQ(machine.freeSpinsLeft, 7);
    EXPECT_TRUE(machine.spinMusic->IsPlaying());
    machine.hauntedStopMask[2][5] = 1;
    ToVisit(machine);
    // The first evaluation paid nothing and added no spins.
    EXPECT_EQ(machine.lineWins[0], 0);
    EXPECT_EQ(machine.freeSpinWin, 0);
    EXPECT_EQ(machine.hauntReel, 2);
    EXPECT_EQ(machine.hauntRow, 1);
    EXPECT_EQ(machine.LineCellSymbol(2, 1), 5);
    const uint32_t start = timeGetTime();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.hauntedWild[2 * 3 + 1] != 0; }, 5000, 10));
    const uint32_t wildAfter = timeGetTime() - start;
    EXPECT_GE(wildAfter, 2500u);
    EXPECT_LE(wildAfter, 3000u);
    EXPECT_EQ(machine.LineCellSymbol(2, 1), M::Wild);
    ToWins(machine);
    EXPECT_LE(timeGetTime() - start, 3500u);
    EXPECT_EQ(machine.lineWins[0], 2031 * 2);
    EXPECT_EQ(machine.lineSymbol[0], M::Dude);
    EXPECT_EQ(machine.lineRunLength[0], 5);
    EXPECT_EQ(machine.freeSpinWin, 2031 * 2);
    // The window itself never changes.
    EXPECT_EQ(machine.reelWindow[2][1], 5);
    EXPECT_EQ(machine.freeSpinsLeft, 6);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

// While the ghost stands on its wild frame every update restarts the cell's wild word, which so stays on
// its first picture until the ghost moves on.
TEST_F(ZavarezSpookySpins, TheWildWordWaitsWhileTheGhostStandsOnTheCell) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 2, 0);
    machine.scriptedStops = {DudeLine};
    for (int spin = 0; spin < 10; ++spin)
        machine.scriptedStops.push_back(Quiet);
    StartRound(machine);
    machine.hauntedStopMask[2][5] = 1;
    ToVisit(machine);
    const int32_t cell = 2 * 3 + 1;
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.hauntedWild[cell] != 0; }, 5000, 10));
    int32_t framesOnTheCell = 0;
    while (machine.reelGhost.GetPosition() == 25 && framesOnTheCell < 20) {
        EXPECT_EQ(machine.wildWordTick[cell], timeGetTime()) << framesOnTheCell;
        EXPECT_EQ(machine.wildWordFrame[cell], 0) << framesOnTheCell;
        Frame(10);
        machine.Draw(0);
        ++framesOnTheCell;
    }
    EXPECT_GE(framesOnTheCell, 5);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

TEST_F(ZavarezSpookySpins, AVisitFollowsEveryFreeSpinEvenWithNothingHaunted) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 1, 0);
    machine.scriptedStops = {Quiet, TwoScatters};
    for (int spin = 0; spin < 10; ++spin)
        machine.scriptedStops.push_back(Quiet);
    StartRound(machine);
    // Nothing haunted: the visit starts and ends at once, and the spin shows the same result.
    ToWins(machine);
    EXPECT_EQ(machine.freeSpinWin, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 6);
    // Two scatters: the visit's end drops the first evaluation's pay, so the scatter is paid once.
    machine.hauntedStopMask[1][16] = 1;
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.freeSpinsLeft == 5; }, 30000));
    ToVisit(machine);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 2 * 9);
    ToWins(machine);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 2 * 9);
    // The wild top cell of reel 2 makes line 8 read 1, wild, 7: two candlesticks, 5.
    EXPECT_EQ(machine.lineWins[7], 5);
    EXPECT_EQ(machine.freeSpinWin, 2 * 9 + 5);
    EXPECT_EQ(machine.hauntedWild[1 * 3 + 0], 1);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

TEST_F(ZavarezSpookySpins, AClickAtTheFirstOfThreeCellsTurnsThemAllWild) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 1, 0);
    machine.scriptedStops = {Quiet, Quiet};
    for (int spin = 0; spin < 10; ++spin)
        machine.scriptedStops.push_back(Quiet);
    StartRound(machine);
    // Reel 1 top (position 61), reel 2 middle (28), reel 4 bottom (29).
    auto markThree = [&] {
        machine.hauntedStopMask[0][61] = 1;
        machine.hauntedStopMask[1][28] = 1;
        machine.hauntedStopMask[3][29] = 1;
    };
    markThree();
    // Left alone, the ghost takes about 3 s a cell and visits them in reel order.
    ToVisit(machine);
    const uint32_t start = timeGetTime();
    std::vector<std::pair<int32_t, int32_t>> visited;
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            if (machine.spinState == M::GhostVisit &&
                (visited.empty() || visited.back() != std::pair{machine.hauntReel, machine.hauntRow}))
                visited.emplace_back(machine.hauntReel, machine.hauntRow);
            return machine.hauntingDone != 0;
        },
        20000, 10));
    const uint32_t took = timeGetTime() - start;
    EXPECT_EQ(visited, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {3, 2}}));
    EXPECT_GE(took, 3 * 2900u);
    EXPECT_LE(took, 3 * 3300u);
    ToWins(machine);
    // Line 4 reads wild, wild, 5, 8: three paintings (10) tie with the two wilds and win as the symbol.
    EXPECT_EQ(machine.lineWins[3], 10);
    EXPECT_EQ(machine.lineSymbol[3], M::PaintingSymbol);
    EXPECT_EQ(machine.freeSpinWin, 10);

    // The next spin, a click while the ghost is at the first cell.
    markThree();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.freeSpinsLeft == 5; }, 30000));
    ToVisit(machine);
    EXPECT_EQ(machine.hauntReel, 0);
    EXPECT_EQ(machine.hauntRow, 0);
    Frame(500);
    machine.Draw(0);
    EXPECT_EQ(machine.hauntedWild[0], 0);
    machine.HandleMouseDown(400, 300, nullptr, nullptr);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.hauntingDone, 1);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    for (int32_t cell : {0, 4, 11})
        EXPECT_EQ(machine.hauntedWild[cell], 1) << cell;
    EXPECT_EQ(std::count(std::begin(machine.hauntedWild), std::end(machine.hauntedWild), 1), 3);
    EXPECT_EQ(machine.lineWins[3], 10);
    EXPECT_EQ(machine.freeSpinWin, 10);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

TEST_F(ZavarezSpookySpins, TheRetriggerAddsSevenOnceAfterTheVisit) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 1, 0);
    machine.scriptedStops = {Trigger};
    for (int spin = 0; spin < 20; ++spin)
        machine.scriptedStops.push_back(Quiet);
    StartRound(machine);
    // The middle of reel 2 is haunted, so that the visit lasts.
    machine.hauntedStopMask[1][28] = 1;
    ToVisit(machine);
    // Before the visit: the spin is counted, nothing added.
    EXPECT_EQ(machine.freeSpinsLeft, 6);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 0);
    ToWins(machine);
    EXPECT_EQ(machine.freeSpinsLeft, 13);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 7);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    // Its win text shows the added spins.
    machine.shownLine = machine.inGameBonusLineIndex;
    machine.DrawFreeSpinsWin();
    machine.DrawInGameBonusWin();
    EXPECT_EQ(machine.freeSpinsLeft, 13);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

TEST_F(ZavarezSpookySpins, PaidSpinsKnowNoWildCellAndNoVisit) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 1, 0);
    // Every stop haunted and a cell marked wild by hand: a paid spin still reads the window.
    std::fill(&machine.hauntedStopMask[0][0], &machine.hauntedStopMask[0][0] + ReelCount * StripLength, 1);
    machine.RestOn(DudeLine);
    machine.hauntedWild[2 * 3 + 1] = 1;
    EXPECT_EQ(machine.LineCellSymbol(2, 1), 5);
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[0], 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);

    machine.scriptedStops = {DudeLine};
    machine.ClearSpinResults();
    machine.Spin();
    bool visited = false;
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            visited = visited || machine.spinState == M::GhostVisit;
            return machine.spinState == SpinState::ShowWins || machine.spinState == SpinState::Idle;
        },
        20000));
    EXPECT_FALSE(visited);
    EXPECT_EQ(machine.hauntingDone, 0);
    EXPECT_EQ(std::count(std::begin(machine.hauntedWild), std::end(machine.hauntedWild), 1), 0);
    EXPECT_EQ(machine.spinWin, 0);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

TEST_F(ZavarezSpookySpins, TheRoundIsRecordedInGroup24) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 1, 0);
    machine.denomination = 5;
    machine.scriptedStops = {DudeLine};
    for (int spin = 0; spin < 10; ++spin)
        machine.scriptedStops.push_back(Quiet);
    StartRound(machine);
    machine.hauntedStopMask[2][5] = 1;
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.freeSpinsRunning == 0; }, 600000, 20));
    EXPECT_FALSE(machine.spinMusic->IsPlaying());
    EXPECT_EQ(machine.scriptedStops.size(), 4u);
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[FreeSpinGroup + FeatureGroupWord::Rounds], 1u);
    const int64_t cents = 2031 * 5;
    auto wide = [&](int word) {
        return static_cast<int64_t>(block.words[word]) | (static_cast<int64_t>(block.words[word + 1]) << 32);
    };
    EXPECT_EQ(wide(FreeSpinGroup + FeatureGroupWord::Largest), cents);
    EXPECT_EQ(wide(FreeSpinGroup + FeatureGroupWord::Total), cents);
    EXPECT_EQ(block.words[BonusGroup + FeatureGroupWord::Rounds], 0u);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

TEST_F(ZavarezSpookySpins, BothTriggersInAPaidSpinStartTheSpinsAndDropTheHouse) {
    TestZavarez machine(nullptr, 0);
    machine.LoadSounds();
    machine.LoadAll();
    machine.Ready(1000, 9, 1, 0);
    for (int spin = 0; spin < 10; ++spin)
        machine.scriptedStops.push_back(Quiet);
    // A window the strips never show: three houses and the Spooky Spins symbol on reels 1 and 5.
    const int32_t columns[ReelCount][RowCount] = {{10, 9, 2}, {3, 4, 5}, {10, 1, 7}, {8, 1, 2}, {9, 4, 10}};
    machine.SetWindow(columns);
    machine.Evaluate();
    ASSERT_EQ(machine.bonusTriggered, 1);
    ASSERT_EQ(machine.freeSpinsTriggered, 1);
    machine.EndSpin();
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    // Free spins come first; the house trigger goes with the spin's results when the first one starts.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.freeSpinsRunning != 0; }, 5000));
    bool houseShown = false;
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            houseShown = houseShown || machine.spinState == M::MansionIntro;
            return machine.freeSpinsLeft == 6 && machine.spinState == SpinState::ShowWins;
        },
        30000));
    EXPECT_FALSE(houseShown);
    EXPECT_EQ(machine.bonusTriggered, 0);
    machine.UnloadSounds();
    machine.UnloadGraphics();
}

} // namespace
