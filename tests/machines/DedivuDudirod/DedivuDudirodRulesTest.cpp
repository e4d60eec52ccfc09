// The rules of "Dedivu Dudirod" worked out by hand from its tables: identity, pay table and strips, the
// line rule with the wild of the expanded reels, the scatter, golden spins and the developer stops.
#include <algorithm>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DedivuDudirod/DedivuDudirodFixture.h"

namespace {

using DedivuDudirodRules = DedivuDudirodTest;
using Machine = DedivuDudirodSlotGameClass;

// The scatter, bonus, in-game bonus and free-spin lines are indexed after the 15 paylines.
TEST_F(DedivuDudirodRules, IdentityAndSettings) {
    TestDedivuDudirod machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 50);
    EXPECT_STREQ(machine.GetTitle(), "Dedivu Dudirod");
    EXPECT_EQ(machine.lineCount, 15);
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 11);
    EXPECT_EQ(machine.inGameBonusSymbol, 12);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 13);
    EXPECT_EQ(machine.reel2SpecialRow, -1);
    EXPECT_EQ(machine.reel4SpecialRow, -1);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    // Both session statistics blocks, 0 and 1, carry the game id 50 from construction.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 50u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 50u);

    char text[64];
    // The third argument picks which of the two marquee texts is written into the 64-byte buffer.
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "CATCH OF THE DAY!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "FISHING FOR FORTUNES!");
}

TEST_F(DedivuDudirodRules, PayTableAsPrinted) {
    TestDedivuDudirod machine(nullptr, 0);
    const int32_t expected[10][5] = {
        {0, 10, 100, 1000, 5000}, {0, 2, 5, 20, 100},  {0, 0, 30, 100, 1000}, {0, 0, 20, 50, 300},
        {0, 0, 25, 70, 500},      {0, 5, 10, 20, 100}, {0, 0, 50, 200, 1500}, {0, 0, 10, 40, 200},
        {0, 0, 10, 30, 150},      {0, 0, 3, 10, 75},
    };
    // All 40 symbol rows are checked; any symbol past the tenth must pay nothing at any count from
    // 1 to 5.
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 10 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

TEST_F(DedivuDudirodRules, StripSetsAndTheirFacts) {
    TestDedivuDudirod machine(nullptr, 0);
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        machine.balanceMode = mode;
        // InitReelStrips fills the strips from balanceMode; every stop must hold a symbol 1 to 12,
        // so the wild (13) never lies on a strip.
        machine.InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const int32_t* strip = machine.reelStrips[reel];
            for (int32_t position = 0; position < StripLength; ++position)
                EXPECT_TRUE(strip[position] >= 1 && strip[position] <= 12)
                    << int(mode) << " " << reel << " " << position;
            EXPECT_GT(std::count(strip, strip + StripLength, Machine::Scatter), 0) << reel;
            const bool bonusReel = reel == 0 || reel == 2 || reel == 3;
            const bool specialReel = reel == 1 || reel == 3;
            EXPECT_EQ(std::count(strip, strip + StripLength, Machine::Bonus) > 0, bonusReel) << reel;
            EXPECT_EQ(std::count(strip, strip + StripLength, Machine::Special) > 0, specialReel) << reel;
            // Never two Specials in one window.
            for (int32_t top = 0; top < StripLength; ++top) {
                int32_t specials = 0;
                for (int32_t row = 0; row < RowCount; ++row)
                    specials += strip[(top + row) % StripLength] == Machine::Special;
                EXPECT_LE(specials, 1) << int(mode) << " reel " << reel + 1 << " at " << top;
            }
        }
    }
    // Spot checks against the printed sets, and a switch of mode refills at once.
    machine.balanceMode = 0;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][1], 2);
    EXPECT_EQ(machine.reelStrips[3][20], Machine::Special);
    EXPECT_EQ(machine.reelStrips[3][58], 6);
    // SwitchBalanceMode refills the strips itself, with no separate InitReelStrips call, so the
    // spot values change at once.
    machine.SwitchBalanceMode(1);
    EXPECT_EQ(machine.reelStrips[0][1], 6);
    EXPECT_EQ(machine.reelStrips[3][58], Machine::Special);
    EXPECT_EQ(machine.reelStrips[4][10], 7);
}

// At a bet of 15 lines x 1, a case's credits equal its pay table entry, as in three Captains
// paying 100.
struct LineCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t run; // the evaluator's answer, 0 for no pay
    int32_t credits;
    uint8_t wildInWin;
};

TEST_F(DedivuDudirodRules, LineRules) {
    const LineCase cases[] = {
        {"three Captains pay 100", {1, 1, 1, 2, 3}, 3, 100, 0},
        {"two Captains pay 10", {1, 1, 2, 3, 4}, 2, 10, 0},
        {"one Captain pays nothing", {1, 2, 3, 4, 5}, 0, 0, 0},
        {"Captain, covered, Captain, covered, Pelican pays four Captains", {1, 13, 1, 13, 3}, 4, 1000, 1},
        {"five scatters pay nothing on the line", {10, 10, 10, 10, 10}, 0, 0, 0},
        {"a covered cell never lengthens a scatter run", {10, 13, 10, 13, 10}, 0, 0, 0},
        {"a covered cell never lengthens a Bonus run", {11, 13, 11, 11, 1}, 0, 0, 0},
        {"Sextant pays from two", {6, 13, 2, 2, 2}, 2, 5, 1},
        {"Pelican needs three", {3, 3, 4, 4, 4}, 0, 0, 0},
        {"five Tunas", {7, 7, 7, 7, 7}, 5, 1500, 0},
    };
    TestDedivuDudirod machine(nullptr, 0);
    machine.SetBet(15, 1);
    for (const LineCase& c : cases) {
        // The win totals and wild flag are reset before each case, so each check sees only that
        // case's evaluation.
        machine.spinWin = 0;
        machine.wildInWin = 0;
        machine.lineWins[0] = 0;
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 0), c.run) << c.name;
        EXPECT_EQ(machine.lineWins[0], c.credits) << c.name;
        EXPECT_EQ(machine.spinWin, c.credits) << c.name;
        EXPECT_EQ(machine.wildInWin, c.wildInWin) << c.name;
    }
}

TEST_F(DedivuDudirodRules, CoveredCellsReadAsWildOnLinesOnly) {
    TestDedivuDudirod machine(nullptr, 0);
    machine.SetBet(15, 1);
    // Captains on reels 1 and 3 in the middle row; reels 2 and 4 covered; scatters under both covers.
    machine.SetWindow({{2, 1, 4}, {10, 5, 6}, {5, 1, 4}, {10, 8, 2}, {10, 3, 5}});
    // All covers are cleared first, then every row of reels 1 and 3 is covered; LineCellSymbol
    // then reads covered cells as Wild and the others as they lie.
    std::fill(std::begin(machine.wildCover), std::end(machine.wildCover), 0);
    for (int32_t row = 0; row < RowCount; ++row)
        machine.wildCover[1 * RowCount + row] = machine.wildCover[3 * RowCount + row] = 1;
    EXPECT_EQ(machine.LineCellSymbol(1, 0), Machine::Wild);
    EXPECT_EQ(machine.LineCellSymbol(0, 0), 2);
    machine.specialExpanded = 1;
    machine.Evaluate();
    // Line 1 (middle): Captain, wild, Captain, wild, Pelican: four Captains.
    EXPECT_EQ(machine.lineWins[0], 1000);
    EXPECT_EQ(machine.lineRunLength[0], 4);
    // The three scatters still count though two lie under the covers: 3 x the total bet of 15.
    EXPECT_EQ(machine.lineWins[15], 45);
}

TEST_F(DedivuDudirodRules, ScattersPayTimesTheTotalBet) {
    TestDedivuDudirod machine(nullptr, 0);
    // A total bet of 30: three diagonal scatters pay 3 x 30 = 90, then five pay 75 x 30 = 2250.
    machine.SetBet(15, 2);
    machine.SetWindow({{10, 2, 4}, {5, 10, 6}, {4, 5, 10}, {2, 8, 4}, {3, 6, 5}});
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[15], 3 * 30);
    EXPECT_EQ(machine.scatterPaid, 1);
    EXPECT_EQ(machine.spinWin, 90);
    machine.SetWindow({{10, 2, 4}, {5, 10, 6}, {4, 5, 10}, {10, 8, 4}, {3, 6, 10}});
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[15], 75 * 30);
}

TEST_F(DedivuDudirodRules, GoldenSpins) {
    TestDedivuDudirod machine(nullptr, 0);
    // RealWorld at 5 on every reel shows Captain, Preserver, Seagull in every column: the top line
    // pays five Captains (5000), the middle five Preservers (300), the bottom five Seagulls (500),
    // lines 6 (0, 0, 1, 2, 2) and 10 (0, 0, 1, 0, 0) two Captains each (10).
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetBet(15, 1);
    // 5000 + 300 + 500 + 10 + 10 = 5820, with lineWins[1] the top line, [0] the middle and [2] the
    // bottom.
    EXPECT_EQ(SpinOn(machine, {5, 5, 5, 5, 5}), 5820);
    EXPECT_EQ(machine.lineWins[1], 5000);
    EXPECT_EQ(machine.lineWins[0], 300);
    EXPECT_EQ(machine.lineWins[2], 500);
    EXPECT_EQ(machine.lineWins[5], 10);
    EXPECT_EQ(machine.lineWins[9], 10);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.bonusTriggered, 0);

    // DreamWorld at 13 on every reel shows 8 2 10 | 8 2 10 | 8 9 10 | 8 2 11 | 1 9 10: four Whales on the
    // top line (40 x 2), two Groupers in the middle (2 x 2), the scatter run on the bottom unpaid,
    // and four scatters anywhere 10 x the total bet of 30.
    machine.SwitchBalanceMode(1);
    machine.SetBet(15, 2);
    // 80 + 4 + 300 = 384 credits, the bottom line's scatter run paying nothing there.
    EXPECT_EQ(SpinOn(machine, {13, 13, 13, 13, 13}), 80 + 4 + 300);
    EXPECT_EQ(machine.lineWins[1], 80);
    EXPECT_EQ(machine.lineWins[0], 4);
    EXPECT_EQ(machine.lineWins[2], 0);
    EXPECT_EQ(machine.lineWins[15], 300);
}

TEST_F(DedivuDudirodRules, DeveloperStops) {
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        TestDedivuDudirod machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        // Calls the class's own ChooseReelStops by qualified name, expects the force flag cleared
        // afterwards, shows the chosen stops in the window and returns them.
        auto force = [&](int32_t outcome) {
            machine.forcedOutcome = outcome;
            machine.forceFeature = 1;
            machine.Machine::ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            int32_t stops[ReelCount];
            std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), stops);
            machine.ShowStops(stops);
            return std::vector<int32_t>(std::begin(machine.stopTargets), std::end(machine.stopTargets));
        };
        force(0);
        for (int32_t reel : {0, 2, 3})
            EXPECT_EQ(machine.reelWindow[reel][2], Machine::Bonus) << int(mode) << " reel " << reel;
        // The machine advances forcedOutcome itself: to 1 after outcome 0, and to 0 after outcomes
        // 1 and 2.
        EXPECT_EQ(machine.forcedOutcome, 1);
        force(1);
        EXPECT_EQ(machine.reelWindow[1][2], Machine::Special) << int(mode);
        EXPECT_EQ(machine.reelWindow[3][2], Machine::Special) << int(mode);
        EXPECT_EQ(machine.forcedOutcome, 0);
        const std::vector<int32_t> both = force(2);
        // Outcome 2 fixes reels 0 to 3 at stop 6 and leaves reel 4 free.
        EXPECT_EQ(both, (std::vector<int32_t>{6, 6, 6, 6, both[4]}));
        EXPECT_EQ(machine.forcedOutcome, 0);
        force(3);
        for (int32_t reel : {0, 1, 2})
            EXPECT_EQ(machine.reelWindow[reel][2], Machine::Scatter) << int(mode) << " reel " << reel;
        EXPECT_EQ(machine.reelWindow[3][2], Machine::Bonus) << int(mode);
        // Outcome 4 puts reel index 3 at stop 18.
        EXPECT_EQ(force(4)[3], 18);
        // Outcomes 5 and 6 leave the random stops.
        SeedRandom(5);
        const std::vector<int32_t> random = force(5);
        SeedRandom(5);
        machine.forceFeature = 0;
        machine.Machine::ChooseReelStops();
        EXPECT_EQ(random,
                  std::vector<int32_t>(std::begin(machine.stopTargets), std::end(machine.stopTargets)));
    }
}

} // namespace
