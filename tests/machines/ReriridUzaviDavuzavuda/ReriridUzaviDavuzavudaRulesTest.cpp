// "Balloon Blitz" rules: the line rule, golden spins in both strip sets worked out by hand from the
// machine's tables, the trigger, the look-ahead anticipation on the machine's own strips and the
// developer force.
#include <iterator>
#include <map>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/ReriridUzaviDavuzavuda/ReriridUzaviDavuzavudaFixture.h"

namespace {

using BalloonBlitzRules = BalloonBlitzTest;
using M = ReriridUzaviDavuzavudaSlotGameClass;

TEST_F(BalloonBlitzRules, IdentityAndSettings) {
    TestBalloonBlitz machine(nullptr, 0);
    // The title, game id and line layout are fixed. The scatter line follows the 25 paylines at
    // index 25, and the bonus line comes next at 26.
    EXPECT_STREQ(machine.GetTitle(), "Balloon Blitz Remastered");
    EXPECT_EQ(machine.gameId, 43);
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_EQ(machine.scatterLineIndex, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 8);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 10);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    // The game id is stamped into both session statistics blocks as soon as the machine is built.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 43);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 43);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "POP SOME BALLOONS!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "BALLOON BLITZ!");
}

TEST_F(BalloonBlitzRules, LineRule) {
    TestBalloonBlitz machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    // Symbol numbers follow the pay table: 8 is the Scatter, 9 the Bonus and 10 the Crosshairs
    // wild. Pay is in credits per credit bet, so it is checked here against the bet of 3.
    for (const Case& c : {
             // The Crosshairs row pays from three; a Scatter ends the wild run.
             Case{{10, 8, 1, 1, 1}, 0, 0, 0, false},
             Case{{10, 10, 10, 8, 1}, 75, 10, 3, false},
             Case{{10, 9, 9, 9, 9}, 0, 0, 0, false},
             // A tie between the wild run and the symbol run goes to the symbol.
             Case{{10, 10, 10, 1, 1}, 75, 1, 5, true},
             // The Crosshairs do not double.
             Case{{4, 10, 4, 4, 10}, 2500, 4, 5, true},
             Case{{10, 10, 10, 10, 4}, 2500, 4, 5, true},
             Case{{10, 10, 10, 10, 1}, 1000, 10, 4, false},
             Case{{10, 10, 10, 10, 10}, 5000, 10, 5, false},
             // A line of Scatters or Bonus symbols pays nothing.
             Case{{8, 8, 8, 1, 1}, 0, 0, 0, false},
             Case{{9, 9, 9, 9, 9}, 0, 0, 0, false},
             Case{{1, 10, 8, 1, 1}, 2, 1, 2, true},
             // Rows of the pay table.
             Case{{1, 1, 2, 2, 2}, 2, 1, 2, false},
             Case{{2, 2, 2, 2, 3}, 25, 2, 4, false},
             Case{{3, 3, 4, 4, 4}, 0, 0, 0, false},
             Case{{5, 5, 5, 1, 1}, 50, 5, 3, false},
             Case{{6, 6, 6, 6, 6}, 275, 6, 5, false},
             Case{{7, 7, 7, 7, 1}, 60, 7, 4, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        // The bet is the same on every case. ClearWins resets the results, so each case's spinWin
        // holds only its own line.
        machine.SetBet(25, 3);
        machine.ClearWins();
        // EvaluatePayline returns the length of the winning run, and 0 when nothing pays. The
        // result goes into line slot 4.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        if (c.pay) {
            EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        }
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

TEST_F(BalloonBlitzRules, FiveCrosshairsCountOnlyAtTheMaximumBet) {
    TestBalloonBlitz machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    // Only 25 lines at 5 credits counts the statistic. Dropping either the bet per line or the
    // number of lines leaves the pay but not the count.
    for (const auto& [lines, bet, counted] :
         {std::tuple{25, 5, 1}, std::tuple{25, 4, 0}, std::tuple{20, 5, 0}}) {
        SCOPED_TRACE(std::to_string(lines) + " x " + std::to_string(bet));
        // The counter keeps running across cases, so each case checks how much it rose.
        const int32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({10, 10, 10, 10, 10}, 0);
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
        EXPECT_EQ(fiveWildLines() - before, counted);
    }
}

// One spin evaluated on a window set from stop targets, with what the tables say it pays.
struct GoldenSpin {
    // Names the case in the failure trace.
    const char* name;
    // This value becomes balanceMode and picks which strip set InitReelStrips loads. Here 1 is the
    // dream set.
    uint8_t dreamWorld;
    // Stop targets: each reel's bottom row lands on its target.
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    // Keyed by payline number from 1. The value is credits per credit bet and the paying symbol.
    // Lines left out must pay nothing.
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per bet, symbol
    // The scatter pay as a multiple of the total bet, which is 50 at the bet used below.
    int32_t scatterTimesTotalBet;
    // Also the expected featureTriggerCount. Any nonzero count must set bonusTriggered.
    int32_t triggerCount; // 0: no bonus
};

TEST_F(BalloonBlitzRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"stop 6 everywhere, real",
         0,
         {6, 6, 6, 6, 6},
         {{7, 3, 9}, {7, 3, 9}, {7, 3, 9}, {7, 3, 9}, {7, 3, 9}},
         {{1, {200, 3}}, {2, {200, 7}}, {24, {15, 3}}, {25, {15, 3}}},
         0,
         5},
        {"stop 6 everywhere, dream",
         1,
         {6, 6, 6, 6, 6},
         {{7, 3, 9}, {7, 3, 9}, {7, 3, 9}, {7, 3, 9}, {7, 3, 9}},
         {{1, {200, 3}}, {2, {200, 7}}, {24, {15, 3}}, {25, {15, 3}}},
         0,
         5},
        {"wilds over scatters over gifts",
         0,
         {14, 14, 14, 14, 14},
         {{10, 8, 1}, {10, 8, 1}, {10, 8, 1}, {10, 8, 1}, {10, 8, 1}},
         {{2, {5000, 10}},
          {3, {75, 1}},
          {7, {2, 1}},
          {11, {2, 1}},
          {16, {75, 1}},
          {17, {75, 1}},
          {22, {75, 1}},
          {23, {75, 1}}},
         100,
         0},
        {"bonus on reels 2 to 4",
         0,
         {55, 20, 6, 31, 32},
         {{2, 7, 1}, {5, 3, 9}, {7, 3, 9}, {1, 7, 9}, {7, 8, 3}},
         {},
         0,
         3},
        {"bonus on reels 1, 2 and 4",
         0,
         {38, 20, 53, 32, 16},
         {{5, 9, 1}, {5, 3, 9}, {7, 8, 2}, {7, 9, 3}, {1, 5, 7}},
         {},
         0,
         0},
        {"bonus on reels 1 to 4 with Box2 lines",
         0,
         {8, 22, 39, 33, 40},
         {{9, 4, 2}, {9, 2, 7}, {9, 3, 7}, {9, 3, 2}, {3, 7, 1}},
         {{5, {5, 2}}, {15, {5, 2}}, {21, {5, 2}}},
         0,
         4},
        {"three scatters",
         0,
         {14, 32, 27, 60, 45},
         {{10, 8, 1}, {7, 8, 3}, {5, 2, 4}, {1, 6, 3}, {8, 1, 2}},
         {},
         2,
         0},
        {"dream-only wilds",
         1,
         {23, 31, 37, 39, 29},
         {{10, 7, 3}, {10, 7, 8}, {10, 1, 9}, {10, 3, 7}, {10, 6, 1}},
         {{2, {5000, 10}},
          {6, {5, 1}},
          {10, {75, 1}},
          {12, {60, 7}},
          {18, {15, 7}},
          {20, {15, 7}},
          {23, {60, 3}}},
         0,
         0},
        {"the same stops, real",
         0,
         {23, 31, 37, 39, 29},
         {{2, 7, 3}, {1, 7, 8}, {2, 1, 9}, {9, 3, 7}, {4, 6, 1}},
         {},
         0,
         0},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        // A new machine for each spin keeps statistics and strips from carrying over between
        // cases. The balance mode must be set before InitReelStrips so the matching strip set is
        // loaded.
        TestBalloonBlitz machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        // 25 lines × 2 credits makes each line pay double its table value and a total bet of 50.
        machine.SetBet(25, 2);
        machine.ClearWins();
        machine.ShowStops(spin.stops);
        // The window is checked first. A wrong strip then stops the case here instead of showing
        // up as confusing pay mismatches.
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.EvaluateWins();
        int32_t expected = 0;
        for (int32_t line = 1; line <= 25; ++line) {
            const auto found = spin.lines.find(line);
            const int32_t pay = found == spin.lines.end() ? 0 : found->second.first * 2;
            EXPECT_EQ(machine.lineWins[line - 1], pay) << "line " << line;
            if (pay) {
                EXPECT_EQ(machine.lineSymbol[line - 1], found->second.second) << "line " << line;
            }
            expected += pay;
        }
        // Slot 25 is the scatter line. Its pay is the multiple times the total bet of 50.
        EXPECT_EQ(machine.lineWins[25], spin.scatterTimesTotalBet * 50);
        expected += spin.scatterTimesTotalBet * 50;
        EXPECT_EQ(machine.spinWin, expected);
        // Bonus symbols on reels 2 to 4 (3) and on reels 1 to 4 (4) trigger, while reels 1, 2 and
        // 4 do not, so a missing reel in the middle stops the count.
        EXPECT_EQ(machine.bonusTriggered, spin.triggerCount ? 1 : 0);
        EXPECT_EQ(machine.featureTriggerCount, spin.triggerCount);
    }
}

TEST_F(BalloonBlitzRules, ScattersAndTheTriggerMarkTheirCells) {
    TestBalloonBlitz machine(nullptr, 0);
    machine.SetBet(25, 1);
    // Three scatters: reel 1 middle, reel 2 middle, reel 5 top.
    machine.ClearWins();
    // These are the stops of the golden three-scatter case, so its known window gives the cell
    // positions.
    machine.ShowStops({14, 32, 27, 60, 45});
    machine.EvaluateWins();
    EXPECT_EQ(machine.scatterPaid, 1);
    EXPECT_EQ(machine.winCells[0][1], 1);
    EXPECT_EQ(machine.winCells[1][1], 1);
    EXPECT_EQ(machine.winCells[4][0], 1);
    EXPECT_EQ(machine.winCells[2][1], 0);

    // Bonus on reels 2, 3 and 4, each on the bottom row; reel 5's scatter is not a bonus cell.
    machine.ClearWins();
    // Reel 5 shows a Scatter on this window. It must stay unmarked, because only scatters that pay
    // mark their cells and two reels' worth do not.
    machine.ShowStops({55, 20, 6, 31, 32});
    machine.EvaluateWins();
    for (int reel = 0; reel < ReelCount; ++reel)
        for (int row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.winCells[reel][row], (reel >= 1 && reel <= 3 && row == 2) ? 1 : 0)
                << reel << row;
}

TEST_F(BalloonBlitzRules, AnticipationReadsTheWholeFinalWindowFromTheStops) {
    WriteMachineSoundFile("BBBonusTrig1.mp3");
    WriteMachineSoundFile("BBBonusTrig2.mp3");
    WriteMachineSoundFile("BBBonusTrig3.mp3");
    WriteMachineSoundFile("BBBonusTrig4.mp3");
    WriteMachineSoundFile("BBBonusTrig5.mp3");
    TestBalloonBlitz machine(nullptr, 0);
    machine.LoadSounds();
    // The highest playing sample is reported as k + 1. Every sample is then stopped, so each
    // reel's check sees only what its own call started.
    auto playing = [&] {
        int sample = 0;
        for (int k = 0; k < ReelCount; ++k)
            if (machine.anticipationSamples[k]->IsPlaying()) sample = k + 1;
        for (ZandorSample* s : machine.anticipationSamples)
            s->Stop();
        return sample;
    };
    struct Case {
        const char* name;
        int32_t stops[ReelCount];
        int samples[ReelCount];
    };
    // Stop 6 shows the Bonus symbol on every reel; stop 10 on none of them.
    for (const Case& c :
         {Case{"all five", {6, 6, 6, 6, 6}, {1, 2, 3, 4, 5}},
          Case{"reels 3 and 4 only", {10, 10, 6, 6, 10}, {0, 0, 1, 3, 0}},
          Case{"reels 3 to 5", {10, 10, 6, 6, 6}, {0, 0, 1, 3, 5}},
          Case{"reels 1, 2 and 4", {6, 6, 10, 6, 10}, {1, 1, 0, 0, 0}},
          // Stop 0 shows 62, 63 and 0 (no Bonus there); stop 8 shows the Bonus at 6 on the top row.
          Case{"stop 0 and the top row", {0, 8, 8, 10, 10}, {0, 1, 1, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        // Only stopTargets is set here; reelWindow is never laid out from these stops. Matching
        // samples therefore show the machine reading the final window from the stop targets rather
        // than from the window passed in.
        std::copy(std::begin(c.stops), std::end(c.stops), machine.stopTargets);
        for (int reel = 0; reel < ReelCount; ++reel) {
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            EXPECT_EQ(playing(), c.samples[reel]) << "reel " << reel + 1;
        }
    }
    machine.UnloadSounds();
}

TEST_F(BalloonBlitzRules, DeveloperKeyStopsTheFirstThreeReelsOnTheBonusAndDrawsForReelsFourAndFive) {
    TestBalloonBlitz machine(nullptr, 0);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        RandomGenerator twin;
        twin.Seed(seed);
        uint32_t engineStops[ReelCount];
        // The engine draws all five stops first, each masked to 0–63. It then makes one draw per
        // reel for reels 4 and 5, and a draw divisible by 3 sends that reel to stop 6.
        for (uint32_t& stop : engineStops)
            stop = twin.NextUInt32() & 63;
        const bool reel4 = twin.NextUInt32() % 3 == 0;
        const bool reel5 = twin.NextUInt32() % 3 == 0;
        machine.forceFeature = 1;
        // The qualified call goes straight to the machine's own ChooseReelStops and skips the
        // fixture's scripted override.
        machine.ReriridUzaviDavuzavudaSlotGameClass::ChooseReelStops();
        // The force applies to one spin only and is cleared when it is used.
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.stopTargets[0], 6);
        EXPECT_EQ(machine.stopTargets[1], 6);
        EXPECT_EQ(machine.stopTargets[2], 6);
        EXPECT_EQ(machine.stopTargets[3], reel4 ? 6 : static_cast<int32_t>(engineStops[3]));
        EXPECT_EQ(machine.stopTargets[4], reel5 ? 6 : static_cast<int32_t>(engineStops[4]));
    }
}

} // namespace
