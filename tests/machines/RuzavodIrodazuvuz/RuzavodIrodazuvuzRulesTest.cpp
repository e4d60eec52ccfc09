// The rules of "Zuvavuz Irererozor" worked out by hand from its tables: the line rule, the scatters, the
// trigger, the marks of reel 5, golden spins and the developer outcomes.
#include <algorithm>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RuzavodIrodazuvuz/RuzavodIrodazuvuzFixture.h"
#include "tests/support/LineCases.h"

namespace {

using ZoolandRules = ZoolandTest;
using M = RuzavodIrodazuvuzSlotGameClass;
using Stops = std::array<int32_t, ReelCount>;

// The bookkeeping line indices 20 to 23 follow the 20 paylines, and index 20 is where the scatter
// test reads its pay. The walk order visits each of the 15 values 0 to 14 exactly once.
TEST_F(ZoolandRules, IdentityAndSettings) {
    TestZooland machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 42);
    EXPECT_STREQ(machine.GetTitle(), "Zuvavuz Irererozor");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, 22);
    EXPECT_EQ(machine.freeSpinLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, -1);
    EXPECT_EQ(machine.inGameBonusSymbol, M::Wild);
    EXPECT_EQ(machine.scatterSymbol, M::Scatter);
    EXPECT_EQ(machine.wildSymbol, M::Wild);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_DOUBLE_EQ(machine.countUpLoopPeriodMs, 443.0);
    EXPECT_DOUBLE_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 42u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 42u);
    EXPECT_EQ(std::vector<int32_t>(std::begin(machine.walkOrder), std::end(machine.walkOrder)),
              (std::vector<int32_t>{0, 5, 10, 11, 6, 1, 2, 7, 12, 13, 8, 3, 4, 9, 14}));
    char text[64];
    // The buffer is passed with its size, 64 bytes, to take each marquee line.
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "ZOOLAND REMASTER!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "ROARING REELS!");
}

TEST_F(ZoolandRules, PayTableAndStripSets) {
    TestZooland machine(nullptr, 0);
    // Row s holds symbol s + 1 and column c the pay for c + 1 of it. Row 8's pays of 2, 10 and 50
    // for 3, 4 and 5 are the scatter's, as in 3 scatters at total bet 40 paying 80.
    const int32_t pays[9][5] = {{0, 0, 20, 75, 250},     {0, 0, 20, 50, 200},  {0, 0, 10, 50, 125},
                                {0, 0, 5, 40, 100},      {0, 2, 15, 100, 750}, {0, 2, 15, 100, 750},
                                {0, 10, 100, 400, 2000}, {0, 0, 2, 10, 50},    {0, 0, 0, 0, 2000}};
    for (int32_t symbol = 0; symbol < 9; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], pays[symbol][count])
                << symbol + 1 << " x" << count + 1;

    machine.Ready(0);
    // The RealWorld strips are copied before Ready(1) sets up the DreamWorld ones, so both can be
    // compared position by position.
    std::vector<std::vector<int32_t>> real(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        real[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    machine.Ready(1);
    // DreamWorld is RealWorld but for one more Wild per reel, at these positions over these symbols.
    const int32_t changed[ReelCount][2] = {
        {24, M::Jack}, {24, M::Ace}, {29, M::Koala}, {30, M::Queen}, {16, M::Koala}};
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        int32_t realWilds = 0;
        for (int32_t position = 0; position < StripLength; ++position) {
            const int32_t dream = machine.reelStrips[reel][position];
            realWilds += real[reel][position] == M::Wild;
            if (position == changed[reel][0]) {
                EXPECT_EQ(real[reel][position], changed[reel][1]) << reel;
                EXPECT_EQ(dream, M::Wild) << reel;
            } else {
                EXPECT_EQ(dream, real[reel][position]) << reel << " " << position;
            }
        }
        // Each RealWorld reel has exactly one Wild, so together with the changed position each
        // DreamWorld reel has two.
        EXPECT_EQ(realWilds, 1) << reel;
    }
}

// ----- The line rule -----

TEST_F(ZoolandRules, LineRuleAndItsEvents) {
    // Line events are heard while a challenge runs.
    SetChallengeActive(true);
    TestZooland machine(nullptr, 0);
    // At 20 lines of 5, a pay is the table value × 5. Three Aces pay 20 × 5 = 100, and W K W K Q
    // pays King for 4 at 50 × 5 = 250. Three Wilds and two Rhinos pay Rhino for 5, 2000 × 5 =
    // 10000, because three Wilds alone pay nothing.
    machine.SetBet(20, 5);
    const LineCase cases[] = {
        {"Ace Ace Ace Koala Wild", {M::Ace, M::Ace, M::Ace, M::Koala, M::Wild}, 100, M::Ace, 3, false},
        {"Wild then four Aces", {M::Wild, M::Ace, M::Ace, M::Ace, M::Ace}, 1250, M::Ace, 5, false},
        {"Koala Koala", {M::Koala, M::Koala, M::Jack, M::Queen, M::King}, 10, M::Koala, 2, false},
        {"Jack Jack", {M::Jack, M::Jack, M::Ace, M::Queen, M::King}, 0, 0, 0, false},
        {"five Wilds", {M::Wild, M::Wild, M::Wild, M::Wild, M::Wild}, 10000, M::Wild, 5, false},
        {"Wild Wild Scatter", {M::Wild, M::Wild, M::Scatter, M::Ace, M::Ace}, 0, 0, 0, false},
        {"Scatter Wild Wild", {M::Scatter, M::Wild, M::Wild, M::Scatter, M::Scatter}, 0, 0, 0, false},
        {"W K W K Q pays King for 4", {M::Wild, M::King, M::Wild, M::King, M::Queen}, 250, M::King, 4, false},
        {"three Wilds lead two Rhinos",
         {M::Wild, M::Wild, M::Wild, M::Rhino, M::Rhino},
         10000,
         M::Rhino,
         5,
         false},
        {"a Scatter ends a Koala run",
         {M::Koala, M::Wild, M::Koala, M::Scatter, M::Koala},
         75,
         M::Koala,
         3,
         false},
    };
    ExpectLineCases(machine, cases);
    // Event 5 with its run for every paying line, none for the others.
    EXPECT_EQ(Reports(ChallengeEventKind::SymbolsMatched), (std::vector<int64_t>{3, 5, 2, 5, 4, 5, 3}));
}

TEST_F(ZoolandRules, FiveWildsCountOnlyAtTheMaximumBet) {
    // Five Wilds pay 2000 × bet at both bets, but the FiveWildLines counter rises only at bet 5.
    for (const int32_t bet : {5, 4}) {
        TestZooland machine(nullptr, 0);
        machine.SetBet(20, bet);
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        EXPECT_EQ(machine.EvaluatePayline({M::Wild, M::Wild, M::Wild, M::Wild, M::Wild}, 0), 5);
        EXPECT_EQ(machine.lineWins[0], 2000 * bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines],
                  before + (bet == 5 ? 1 : 0));
    }
}

TEST_F(ZoolandRules, ScattersPayOnTheTotalBet) {
    TestZooland machine(nullptr, 0);
    // The bet of 20 lines of 2 makes a total bet of 40, so three scatters pay 2 × 40 = 80.
    machine.SetBet(20, 2);
    // Columns top to bottom; Scatters on reels 1, 3 and 5 (no Wild on reel 1: no trigger).
    const int32_t three[ReelCount][RowCount] = {{M::Ace, M::Scatter, M::King},
                                                {M::Queen, M::Jack, M::Queen},
                                                {M::Scatter, M::King, M::Ace},
                                                {M::Jack, M::Queen, M::Jack},
                                                {M::King, M::Ace, M::Scatter}};
    machine.SetWindow(three);
    machine.ClearWins();
    machine.PayScatters();
    EXPECT_EQ(machine.lineWins[20], 2 * 40);
    EXPECT_EQ(machine.spinWin, 80);
    EXPECT_EQ(machine.scatterPaid, 1);
    // The sum of 3 means the three scatter cells are each marked as winning.
    EXPECT_EQ(machine.winCells[0][1] + machine.winCells[2][0] + machine.winCells[4][2], 3);

    int32_t two[ReelCount][RowCount];
    std::copy(&three[0][0], &three[0][0] + ReelCount * RowCount, &two[0][0]);
    // Replacing reel 5's scatter leaves two scatters, whose table pay is 0.
    two[4][2] = M::Jack;
    machine.SetWindow(two);
    machine.ClearWins();
    machine.PayScatters();
    EXPECT_EQ(machine.lineWins[20], 0);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.scatterPaid, 0);
}

// ----- The trigger -----

TEST_F(ZoolandRules, AWildOnReelOneAndAMarkOnReelFiveTrigger) {
    // RealWorld stops: reel 1 at 34 shows its Wild in the middle row, reel 1 at 10 shows none; reel 5 at
    // 34 shows its Wild in the middle row, at 12 none.
    struct Case {
        const char* name;
        Stops stops;
        // The mark sits at strip position (stop - 2 + markedRow) % StripLength. For example, stop
        // 12 with row 0 marks position 10, and with row 2 marks position 12.
        int32_t markedRow; // -1: no mark in reel 5's window
        bool triggers;
    };
    const Case cases[] = {
        {"Wild and a mark", {34, 10, 10, 10, 12}, 0, true},
        {"Wild without a mark", {34, 10, 10, 10, 12}, -1, false},
        {"mark without a Wild", {10, 10, 10, 10, 12}, 2, false},
        {"a Wild on reel 5 plays no part", {10, 10, 10, 10, 34}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestZooland machine(nullptr, 0);
        machine.Ready(0);
        machine.RestOn(c.stops);
        // All marks are cleared first, so only the case's own mark, if any, is in play.
        std::fill(std::begin(machine.reelFiveMarks), std::end(machine.reelFiveMarks), 0);
        if (c.markedRow >= 0) machine.reelFiveMarks[(c.stops[4] - 2 + c.markedRow) % StripLength] = 1;
        machine.ClearWins();
        machine.EvaluateWins();
        // The in-game trigger and the running stampede are expected to go together in every case.
        EXPECT_EQ(machine.inGameBonusTriggered != 0, c.triggers);
        EXPECT_EQ(machine.stampedeRunning != 0, c.triggers);
    }
}

// ----- Golden spins and the developer outcomes -----

TEST_F(ZoolandRules, GoldenSpinInDreamWorld) {
    TestZooland machine(nullptr, 0);
    machine.Ready(1);
    // Reels top to bottom: Queen Jack Koala / King Queen Wild / Jack Koala Scatter / Koala Puma Queen /
    // Scatter Jack Ace.
    machine.scriptedStops.push_back({7, 24, 8, 26, 56});
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::ShowWins; }, 20000));
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    std::vector<int32_t> paying;
    for (int32_t line = 0; line < 20; ++line)
        if (machine.lineWins[line] > 0) paying.push_back(line);
    // At 20 lines of 1, the three line pays 2, 100 and 15 sum to 117. No scatter is paid.
    EXPECT_EQ(paying, (std::vector<int32_t>{2, 6, 10}));
    EXPECT_EQ(machine.lineWins[2], 2);
    EXPECT_EQ(machine.lineWins[6], 100);
    EXPECT_EQ(machine.lineWins[10], 15);
    EXPECT_EQ(machine.lineSymbol[6], M::Koala);
    EXPECT_EQ(machine.lineRunLength[6], 4);
    EXPECT_EQ(machine.lineWins[20], 0);
    EXPECT_EQ(machine.lastWin, 117);
    // The second wait lets the 117 count off spinWin into the meter, giving 1000 - 20 + 117 =
    // 1097.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinWin == 0; }, 60000));
    EXPECT_EQ(machine.creditMeter, 1000 - 20 + 117);
}

TEST_F(ZoolandRules, DeveloperOutcomes) {
    for (const uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        // '1' then 'B': a Wild in reel 1's middle row and a marked bottom row on reel 5.
        TestZooland machine(nullptr, 0);
        machine.Ready(mode);
        // Forced outcome 0 with the feature flag gives reel 1 stop 34, a Wild in the middle row, a
        // marked row 2 on reel 5 and the trigger. Both force fields read 0 afterwards.
        machine.forcedOutcome = 0;
        machine.forceFeature = 1;
        machine.Spin();
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
        EXPECT_EQ(machine.stopTargets[0], 34);
        EXPECT_EQ(machine.reelWindow[0][1], M::Wild);
        EXPECT_TRUE(machine.RowOfReelFiveMarked(2));
        EXPECT_EQ(machine.inGameBonusTriggered, 1);
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.forcedOutcome, 0);

        // '2' then 'B': reels 1 to 4 at 13 and reel 5 at 0, no mark forced.
        TestZooland other(nullptr, 0);
        other.Ready(mode);
        // The marks are copied first, since this outcome is expected to leave them as they were.
        const std::vector<uint8_t> marks(std::begin(other.reelFiveMarks), std::end(other.reelFiveMarks));
        other.forcedOutcome = 1;
        other.forceFeature = 1;
        // The qualified name calls the base class's ChooseReelStops directly, and the stops and
        // force fields are checked at once, without running a spin.
        other.RuzavodIrodazuvuzSlotGameClass::ChooseReelStops();
        EXPECT_EQ((Stops{other.stopTargets[0], other.stopTargets[1], other.stopTargets[2],
                         other.stopTargets[3], other.stopTargets[4]}),
                  (Stops{13, 13, 13, 13, 0}));
        EXPECT_EQ(other.forceFeature, 0);
        EXPECT_EQ(other.forcedOutcome, 0);
        EXPECT_EQ(std::vector<uint8_t>(std::begin(other.reelFiveMarks), std::end(other.reelFiveMarks)),
                  marks);
    }
}

// ----- The marks of reel 5 -----

TEST_F(ZoolandRules, MarksAreDrawnAtTheLeversLastFrameAndKept) {
    for (const uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        TestZooland machine(nullptr, 0);
        machine.Ready(mode);
        machine.Spin();
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.leverFrame == 8; }, 5000, 1));
        const std::vector<uint8_t> before(std::begin(machine.reelFiveMarks), std::end(machine.reelFiveMarks));
        // A seed whose 64 draws hold both sides of the mode's odds: a draw just below the threshold and
        // one on it.
        const uint32_t threshold = mode ? 7u : 13u;
        uint32_t seed = 1;
        // The search takes the first seed that qualifies. A draw of threshold - 1 guarantees one
        // mark and a draw equal to the threshold guarantees one unmarked position, so the finds
        // below succeed.
        for (;; ++seed) {
            RandomGenerator probe;
            probe.Seed(seed);
            bool below = false, on = false;
            for (int32_t position = 0; position < StripLength; ++position) {
                const uint32_t draw = probe.NextUInt32() & 127;
                below = below || draw == threshold - 1;
                on = on || draw == threshold;
            }
            if (below && on) break;
        }
        SeedRandom(seed);
        // The mirror expects the machine's first StripLength draws after seeding to be the marks,
        // taken in strip order. With threshold 13, a draw of 12 marks its position and a draw of
        // 13 does not.
        RandomGenerator mirror;
        mirror.Seed(seed);
        std::vector<uint8_t> expected;
        for (int32_t position = 0; position < StripLength; ++position)
            expected.push_back((mirror.NextUInt32() & 127) < threshold ? 1 : 0);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.leverFrame == 9; }, 5000, 1));
        const std::vector<uint8_t> after(std::begin(machine.reelFiveMarks), std::end(machine.reelFiveMarks));
        EXPECT_EQ(after, expected);
        // The new marks must differ from the marks before the lever's last frame.
        EXPECT_NE(after, before);

        // They ride with their symbols on reel 5 only, and stay through the rest of the spin.
        const int32_t marked = static_cast<int32_t>(std::find(after.begin(), after.end(), 1) - after.begin());
        ASSERT_LT(marked, StripLength);
        // The current mark frame is given a picture so that the overlay can be compared by
        // pointer.
        machine.markPictures[machine.markFrame].reset(new ZandorSurface());
        EXPECT_EQ(machine.StripPositionOverlay(4, marked), machine.markPictures[machine.markFrame].get());
        EXPECT_EQ(machine.StripPositionOverlay(3, marked), nullptr);
        const int32_t unmarked =
            static_cast<int32_t>(std::find(after.begin(), after.end(), 0) - after.begin());
        EXPECT_EQ(machine.StripPositionOverlay(4, unmarked), nullptr);
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                return machine.spinState == SpinState::ShowWins ||
                       machine.spinState == SpinState::FeaturePending;
            },
            20000));
        // The marks are unchanged from the lever's last frame to the end of the spin, whether it
        // ends in wins or a pending feature.
        EXPECT_EQ(std::vector<uint8_t>(std::begin(machine.reelFiveMarks), std::end(machine.reelFiveMarks)),
                  after);
    }
}

TEST_F(ZoolandRules, MarksSurviveABalanceModeSwitch) {
    TestZooland machine(nullptr, 0);
    machine.Ready(0);
    const std::vector<uint8_t> marks(std::begin(machine.reelFiveMarks), std::end(machine.reelFiveMarks));
    // The money box is opened before the switch, which is expected to succeed. A Wild at reel 1,
    // position 24 confirms the DreamWorld strips are in place.
    machine.moneyEntryOpen = 1;
    ASSERT_TRUE(machine.SwitchBalanceMode(1));
    EXPECT_EQ(machine.reelStrips[0][24], M::Wild);
    EXPECT_EQ(std::vector<uint8_t>(std::begin(machine.reelFiveMarks), std::end(machine.reelFiveMarks)),
              marks);
}

TEST_F(ZoolandRules, MarkFrameStepsEvery50Ms) {
    TestZooland machine(nullptr, 0);
    machine.Ready(0);
    EXPECT_EQ(machine.markFrame, 0);
    // A frame of 50 ms leaves the mark frame at 0. After that, each 51 ms frame steps it by one,
    // and the 20th step wraps it back to 0.
    Frame(50);
    machine.UpdateSpin();
    EXPECT_EQ(machine.markFrame, 0);
    for (int32_t step = 1; step <= 20; ++step) {
        Frame(51);
        machine.UpdateSpin();
        EXPECT_EQ(machine.markFrame, step % 20);
    }
}

} // namespace
