// "Zezod Azuvuzuv" presentation: the count-up loop's period, stinger and fade; the spotlight variant
// of a shown win line; the Turntable's loop over its second half; the statistics page of both rounds.
#include <set>
#include <string>
#include <vector>

#include "casino/ListBoxClass.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/ZezodAzuvuzuv/ZezodAzuvuzuvFixture.h"

namespace {

using ZezodPresentation = ZezodTest;
using M = ZezodAzuvuzuvSlotGameClass;

// The count-up loop runs 429 ms periods. A stop after 1000 ms has heard two whole periods, so the
// stinger waits for the end of the third, at 3 × 429 = 1287 ms, and not a millisecond earlier.
TEST_F(ZezodPresentation, CountUpLoopEndsOnItsPeriodWithTheStinger) {
    WriteAllSounds();
    TestZezod machine(nullptr, 0);
    machine.LoadSounds();
    EXPECT_EQ(machine.countUpLoopPeriodMs, 429.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1000);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    Frame(286); // 1286 ms
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    Frame(1); // 1287 ms: three loops of 429
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    // The loop outlives the stinger's start by its 100 ms fade, so it is still playing at 1287 ms
    // and silent 101 ms later.
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
    // A running free-spin round turns the count-up loop off altogether.
    machine.freeSpinsRunning = 1;
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
    machine.UnloadSounds();
}

// Each time the shown line changes, the variant is redrawn from 0 to 2 and never repeats the one
// before. Over 60 changes all three values must come up.
TEST_F(ZezodPresentation, EveryNewWinLineTakesAnotherSpotlightVariant) {
    TestZezod machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.shownLine = 2;
    machine.lineRunLength[2] = 3;
    std::set<int32_t> seen;
    for (int change = 0; change < 60; ++change) {
        const int32_t previous = machine.spotVariant;
        machine.shownLineChanged = 1;
        machine.DrawLineWin();
        EXPECT_NE(machine.spotVariant, previous);
        EXPECT_GE(machine.spotVariant, 0);
        EXPECT_LE(machine.spotVariant, 2);
        seen.insert(machine.spotVariant);
        // The same line on show keeps its variant.
        machine.DrawLineWin();
        EXPECT_EQ(machine.spotVariant, *seen.find(machine.spotVariant));
    }
    EXPECT_EQ(seen.size(), 3u);
    // The fixed variant table is checked whole, entry by entry, so any reordering of it fails
    // here.
    EXPECT_EQ(std::vector<int32_t>(std::begin(ZezodAzuvuzuv::FixedSpotVariants),
                                   std::end(ZezodAzuvuzuv::FixedSpotVariants)),
              (std::vector<int32_t>{1, 2, 0, 0, 2, 1, 1, 0, 2}));
}

// The turntable has 16 frames at 33 ms each, and each 34 ms frame step moves it on by one.
TEST_F(ZezodPresentation, TurntablePlaysOnceThenLoopsItsSecondHalf) {
    TestZezod machine(nullptr, 0);
    FrameAnimation& turntable = *machine.AnimationOf(M::Turntable);
    turntable.AllocateFrames(16);
    turntable.LoadFrames(nullptr, 0, true, 33, 0, nullptr, false);
    machine.RestartAnimations();
    machine.winCells[0][1] = 1;
    machine.reelWindow[0][1] = M::Turntable;
    std::vector<int> positions;
    for (int frame = 0; frame < 30; ++frame) {
        Frame(34);
        machine.DrawWinningSymbols();
        positions.push_back(turntable.GetPosition());
    }
    // After its last frame, index 15, the turntable goes on in the second half of the 16 frames,
    // so its position never drops below 8.
    EXPECT_EQ(positions[14], 15);
    for (size_t k = 15; k < positions.size(); ++k)
        EXPECT_GE(positions[k], 8) << k;
    EXPECT_EQ(positions[15], 9);
}

// Both rounds are recorded at a denomination of 25. The Album wins of 400 and 0 credits make 10000
// cents, shown as $100 total and largest and $50 average over two rounds. The Performance win of
// 60 credits makes $15.
TEST_F(ZezodPresentation, StatisticsPageShowsBothRounds) {
    TestZezod machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.denomination = 25;
    machine.featureMode = M::Album;
    // RecordFreeSpinStatistics reads the round total from the free-spin line and files it under
    // the current featureMode.
    machine.lineWins[machine.freeSpinLineIndex] = 400;
    machine.RecordFreeSpinStatistics();
    machine.lineWins[machine.freeSpinLineIndex] = 0;
    machine.RecordFreeSpinStatistics();
    machine.featureMode = M::Performance;
    machine.lineWins[machine.freeSpinLineIndex] = 60;
    machine.RecordFreeSpinStatistics();

    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    machine.FillStatisticsPanel(&list, nullptr);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Album Rounds:", "2"},
        {"Average Album Spins Win:", "$50"},
        {"Largest Album Spins Win:", "$100"},
        {"Total Album Spins Winnings:", "$100"},
        {"", ""},
        {"Number of Performance Rounds:", "1"},
        {"Average Performance Spins Win:", "$15"},
        {"Largest Performance Spins Win:", "$15"},
        {"Total Performance Spins Winnings:", "$15"},
    };
    // The page has 32 rows, and the two feature sections fill the last ten, from row 22 on.
    ASSERT_EQ(list.RowCount(), 32);
    for (int row = 22; row < 32; ++row) {
        EXPECT_EQ(std::string(list.Cell(row, 0).text), expected[row - 22].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), expected[row - 22].second) << row;
    }
    // No rounds: no division, an average of 0.
    TestZezod fresh(nullptr, 0);
    ListBoxClass empty{nullptr, nullptr, nullptr, nullptr};
    empty.AddColumn(175, 0, true, false, nullptr);
    empty.AddColumn(102, 0, true, false, nullptr);
    // A machine with no rounds recorded must still fill the page.
    fresh.FillStatisticsPanel(&empty, nullptr);
    // Rows 23 and 28 hold the round counts, and rows 24 and 29 hold the averages that would
    // otherwise divide by zero.
    for (int row : {23, 28})
        EXPECT_EQ(std::string(empty.Cell(row, 1).text), "0") << row;
    for (int row : {24, 29})
        EXPECT_EQ(std::string(empty.Cell(row, 1).text), "$0") << row;
}

} // namespace
