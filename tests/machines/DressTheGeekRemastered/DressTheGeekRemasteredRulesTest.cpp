// The rules of "Zizir Ore Vevi Remastered" worked out by hand from its tables: line wins with the Geek
// wild, the Laptop scatter, the Logo trigger on reels 3, 4 and 5, the strip sets and the developer force.
#include <set>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DressTheGeekRemastered/DressTheGeekRemasteredFixture.h"

namespace {

using DressTheGeekRules = DressTheGeekTest;
using Machine = DressTheGeekRemasteredSlotGameClass;

// Checks the fixed settings of a new machine: identity, 20 lines with the scatter, bonus, in-game
// bonus and free-spin slots of lineWins numbered after them, the scatter and bonus symbols, the
// count-up loop timing, and that both session statistics blocks carry the game id.
TEST_F(DressTheGeekRules, IdentityAndSettings) {
    TestDressTheGeek machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 59);
    EXPECT_STREQ(machine.GetTitle(), "Zizir Ore Vevi Remastered");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, -1); // the machine leaves it unset
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 405.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 59u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 59u);

    // The buffer and its size go in together, and argument 1 or 0 picks which of the two marquee
    // texts is written.
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "ZIDAROVER 3000!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "ZIZIR ORE VEVI!");
}

TEST_F(DressTheGeekRules, PayTableAsPrinted) {
    TestDressTheGeek machine(nullptr, 0);
    // Row i holds the pays of symbol i + 1 for runs of 1 to 5 reels; row 9 (symbol 9) matches the
    // scatter pays and row 10 (the Logo) pays nothing.
    const int32_t expected[11][5] = {
        {0, 0, 5, 25, 100}, {0, 0, 25, 100, 250}, {0, 2, 10, 100, 300},   {0, 5, 10, 100, 500},
        {0, 0, 5, 25, 100}, {0, 0, 10, 50, 150},  {0, 0, 25, 50, 150},    {0, 0, 50, 100, 250},
        {0, 0, 5, 20, 50},  {0, 0, 0, 0, 0},      {0, 10, 50, 500, 5000},
    };
    // All 40 rows are walked, so any pay left in rows 11 to 39 fails as well as a wrong printed
    // pay.
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

using Strips = std::vector<std::vector<int32_t>>;

// Sets the mode, then rebuilds reelStrips with InitReelStrips and copies StripLength entries per
// reel into vectors, so a later mode change on the same machine leaves the returned strips as they
// were.
Strips StripsOf(TestDressTheGeek& machine, uint8_t dreamWorld) {
    machine.balanceMode = dreamWorld;
    machine.InitReelStrips();
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

TEST_F(DressTheGeekRules, DreamWorldAddsGeeks) {
    TestDressTheGeek machine(nullptr, 0);
    const Strips real = StripsOf(machine, 0);
    const Strips dream = StripsOf(machine, 1);
    // (reel from 1, position) -> (RealWorld, DreamWorld) where the sets differ.
    const std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> expected = {
        {1, 18, 3, 11}, {1, 33, 6, 11}, {1, 38, 5, 11}, {2, 15, 3, 11}, {2, 28, 8, 11}, {2, 39, 8, 1},
        {3, 10, 3, 11}, {3, 44, 2, 11}, {5, 10, 8, 11}, {5, 23, 2, 11}, {5, 30, 7, 11},
    };
    // Each entry is (reel from 1, position, RealWorld symbol, DreamWorld symbol); comparing whole
    // sets fails on an extra difference as well as a missing one, in any order.
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> differences;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (real[reel][position] != dream[reel][position])
                differences.insert({reel + 1, position, real[reel][position], dream[reel][position]});
    EXPECT_EQ(differences, expected);

    // Ten of the eleven differences turn a symbol into a Geek (11) and one turns an 8 into a 1, so
    // the counts rise from 6 in all to 16: reel 1 gains three, reels 2 and 3 two each, reel 5
    // three.
    const int32_t realGeeks[ReelCount] = {1, 1, 1, 2, 1};
    const int32_t dreamGeeks[ReelCount] = {4, 3, 3, 2, 4};
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        EXPECT_EQ(std::count(real[reel].begin(), real[reel].end(), Machine::Geek), realGeeks[reel]) << reel;
        EXPECT_EQ(std::count(dream[reel].begin(), dream[reel].end(), Machine::Geek), dreamGeeks[reel])
            << reel;
        // The Logo stands on reels 3, 4 and 5 only, never twice within three positions; so does the Laptop.
        for (const Strips* strips : {&real, &dream}) {
            const auto& strip = (*strips)[reel];
            // reel is zero-based, so reel >= 2 means reels 3, 4 and 5; this holds for both strip
            // sets.
            EXPECT_EQ(std::count(strip.begin(), strip.end(), Machine::Logo) > 0, reel >= 2) << reel;
            // Every top position is tried and (top + row) % StripLength wraps, so views that run
            // past the strip's end are checked too; inView counts the symbol among the RowCount
            // positions shown.
            for (int32_t top = 0; top < StripLength; ++top)
                for (int32_t symbol : {Machine::Logo, Machine::Laptop}) {
                    int32_t inView = 0;
                    for (int32_t row = 0; row < RowCount; ++row)
                        inView += strip[(top + row) % StripLength] == symbol;
                    EXPECT_LE(inView, 1) << "reel " << reel + 1 << " at " << top;
                }
        }
    }

    // A change of mode refills the strips at once.
    machine.balanceMode = 0;
    // Reel 1 position 18 holds 3 in RealWorld and the Geek in DreamWorld, so finding the Geek
    // without a call to InitReelStrips shows the switch rebuilt the strips itself.
    machine.SwitchBalanceMode(1);
    EXPECT_EQ(machine.reelStrips[0][18], Machine::Geek);
}

struct LineCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t run;    // the evaluator's answer: reels counted in the win, 0 for none
    int32_t symbol; // the paying symbol
    // Expected in both lineWins[0] and spinWin at 1 credit a line.
    int32_t credits;
    // Expected value of the machine's wildInWin flag after the line.
    uint8_t wildInWin;
};

TEST_F(DressTheGeekRules, LineRules) {
    // Where the Geek could pay alone or stand in, the larger pay wins: {11, 1, 1, 1, 1} pays five
    // BowTies (100) with wildInWin 1, since one Geek pays 0; {11, 11, 11, 11, 1} pays four Geeks
    // (500) over five BowTies (100).
    const LineCase cases[] = {
        {"Geek Geek Chess Chess Chess pays the Chess", {11, 11, 2, 2, 2}, 5, 2, 250, 1},
        {"four Geeks then a BowTie pay the Geek", {11, 11, 11, 11, 1}, 4, 11, 500, 0},
        {"a Laptop ends the wild run", {11, 11, 9, 3, 3}, 2, 11, 10, 0},
        {"a Laptop first pays nothing on the line", {9, 11, 11, 3, 3}, 0, 0, 0, 0},
        {"a Logo ends the wild run", {11, 10, 10, 10, 3}, 0, 0, 0, 0},
        {"five Geeks", {11, 11, 11, 11, 11}, 5, 11, 5000, 0},
        {"a Geek in the middle of a run", {7, 7, 11, 7, 1}, 4, 7, 50, 1},
        {"two Calculators", {4, 4, 1, 1, 2}, 2, 4, 5, 0},
        {"two Consoles", {3, 3, 2, 2, 1}, 2, 3, 2, 0},
        {"two TapePlayers pay nothing", {8, 8, 1, 2, 3}, 0, 0, 0, 0},
        {"three TapePlayers", {8, 8, 8, 2, 3}, 3, 8, 50, 0},
        {"a tie between a Geek and a BowTie pays the BowTie", {11, 1, 1, 1, 1}, 5, 1, 100, 1},
        {"Organizers", {5, 5, 5, 5, 2}, 4, 5, 25, 0},
    };
    TestDressTheGeek machine(nullptr, 0);
    machine.SetBet(20, 1);
    for (const LineCase& c : cases) {
        machine.spinWin = 0;
        machine.wildInWin = 0;
        machine.lineWins[0] = 0;
        machine.lineSymbol[0] = 0;
        // The return is the run length counted in the win, or 0 when nothing pays.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 0), c.run) << c.name;
        EXPECT_EQ(machine.lineWins[0], c.credits) << c.name;
        EXPECT_EQ(machine.spinWin, c.credits) << c.name;
        // lineSymbol is only checked when a win was paid.
        if (c.credits > 0) {
            EXPECT_EQ(machine.lineSymbol[0], c.symbol) << c.name;
        }
        EXPECT_EQ(machine.wildInWin, c.wildInWin) << c.name;
    }
}

// Five Geeks count in the five-wild word only at the maximum bet (5 credits on every line), never for
// 5 credits on a single line.
TEST_F(DressTheGeekRules, FiveGeeksCountOnlyAtTheMaximumBet) {
    struct Case {
        int32_t lines, bet, counted;
    };
    // Fields are lines, credits a line, and how much the five-wild word should rise; only 20 lines
    // of 5 counts, so 5 a line on one line and 4 a line on all 20 both stay at 0.
    for (const Case& c : {Case{1, 5, 0}, Case{20, 4, 0}, Case{20, 5, 1}}) {
        TestDressTheGeek machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        // Read before evaluating so that only this one line's effect on the word is measured.
        const uint64_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        machine.spinWin = 0;
        machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
        // The pay is 5000 times the bet a line, whatever the number of lines.
        EXPECT_EQ(machine.lineWins[0], 5000 * c.bet) << c.lines << " x " << c.bet;
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before,
                  static_cast<uint64_t>(c.counted))
            << c.lines << " x " << c.bet;
    }
}

struct TriggerCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    bool triggers;
    // Scatter pays multiply the total bet: three Laptops 5 x 20 = 100, four 20 x 20 = 400, five 50
    // x 20 = 1000.
    int32_t laptopPay; // at 20 lines of 1
};

TEST_F(DressTheGeekRules, ScatterAndTrigger) {
    const TriggerCase cases[] = {
        {"Logos on reels 3 and 4 only", {{1, 2, 3}, {3, 4, 5}, {6, 10, 7}, {10, 2, 3}, {4, 5, 6}}, false, 0},
        {"a Logo on each of reels 3, 4 and 5",
         {{1, 2, 3}, {3, 4, 5}, {10, 1, 7}, {1, 2, 10}, {4, 10, 6}},
         true,
         0},
        {"two Laptops pay nothing", {{9, 1, 2}, {3, 4, 5}, {6, 4, 7}, {1, 9, 3}, {4, 5, 6}}, false, 0},
        {"three Laptops off every line pay",
         {{9, 1, 2}, {3, 4, 9}, {9, 4, 7}, {1, 2, 3}, {4, 5, 6}},
         false,
         100},
        {"four Laptops", {{9, 1, 2}, {3, 4, 9}, {9, 4, 7}, {1, 9, 3}, {4, 5, 6}}, false, 400},
        {"five Laptops with the trigger",
         {{9, 1, 2}, {3, 4, 9}, {9, 10, 7}, {10, 9, 3}, {4, 9, 10}},
         true,
         1000},
    };
    TestDressTheGeek machine(nullptr, 0);
    machine.SetBet(20, 1);
    for (const TriggerCase& c : cases) {
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered != 0, c.triggers) << c.name;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.laptopPay) << c.name;
        // Every Logo must be marked in winCells exactly when the bonus triggers, and every Laptop
        // exactly when the scatter pays.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.window[reel][row];
                if (symbol == Machine::Logo) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.triggers) << c.name;
                }
                if (symbol == Machine::Laptop) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.laptopPay > 0) << c.name;
                }
            }
    }
}

// A spin worked out from the strips: stops, the window rows top to bottom, and what it pays.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    // Indexed [row][reel] so the literal reads like the screen; the check below compares it with
    // reelWindow[reel][row].
    int32_t rows[RowCount][ReelCount];
    std::vector<std::pair<int32_t, int32_t>> lineWins; // (line from 1, credits)
    // Credits expected in the scatter slot of lineWins.
    int32_t scatter;
    bool triggers;
};

TEST_F(DressTheGeekRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        // Four Consoles along the top (line 2) and on line 10, two Calculators on line 6.
        {"RealWorld 20, 17, 12, 20, 12",
         0,
         {20, 17, 12, 20, 12},
         {{3, 3, 3, 3, 8}, {4, 7, 11, 4, 1}, {6, 5, 1, 6, 4}},
         {{2, 100}, {6, 10}, {10, 100}},
         0,
         false},
        // The same stops with DreamWorld's Geeks on reels 1, 2 and 5: 725 on eight lines.
        {"DreamWorld 20, 17, 12, 20, 12",
         1,
         {20, 17, 12, 20, 12},
         {{11, 11, 11, 3, 11}, {4, 7, 11, 4, 1}, {6, 5, 1, 6, 4}},
         {{2, 300}, {6, 50}, {8, 10}, {10, 300}, {12, 10}, {14, 25}, {16, 5}, {20, 25}},
         0,
         false},
        // Three Laptops off the lines (5 x 20) and four lines of two Calculators.
        {"RealWorld three Laptops",
         0,
         {31, 5, 33, 58, 43},
         {{4, 4, 9, 3, 3}, {1, 8, 1, 4, 11}, {9, 1, 3, 5, 9}},
         {{2, 5}, {6, 5}, {9, 5}, {10, 5}},
         100,
         false},
        // The developer's stops on reels 3 to 5: a Logo on each, and two Consoles on three lines.
        {"RealWorld forced Logos",
         0,
         {3, 3, 16, 17, 16},
         {{3, 3, 8, 7, 7}, {7, 2, 7, 10, 3}, {5, 4, 10, 7, 10}},
         {{2, 2}, {6, 2}, {10, 2}},
         0,
         true},
    };
    TestDressTheGeek machine(nullptr, 0);
    for (const GoldenSpin& spin : spins) {
        // Strips are rebuilt for each spin's mode before ShowStops, so the stops index the right
        // strip set; SetBet also sets 20 lines of 1 before the window is evaluated.
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.ShowStops(spin.stops);
        for (int32_t row = 0; row < RowCount; ++row)
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.rows[row][reel])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        // Lines not listed stay 0, so a win on any other line fails the per-line check.
        int32_t expectedLines[20] = {};
        // The spin total is the scatter plus each listed line: RealWorld three Laptops gives 100 +
        // 4 x 5 = 120.
        int32_t total = spin.scatter;
        for (const auto& [line, credits] : spin.lineWins) {
            expectedLines[line - 1] = credits;
            total += credits;
        }
        for (int32_t line = 0; line < 20; ++line)
            EXPECT_EQ(machine.lineWins[line], expectedLines[line]) << spin.name << " line " << line + 1;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatter) << spin.name;
        EXPECT_EQ(machine.spinWin, total) << spin.name;
        EXPECT_EQ(machine.bonusTriggered != 0, spin.triggers) << spin.name;
    }
}

TEST_F(DressTheGeekRules, DeveloperForceShowsTheTriggerOnBothStripSets) {
    TestDressTheGeek machine(nullptr, 0);
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.forceFeature = 1;
        machine.forcedOutcome = 3; // not consulted
        // The qualified call runs the machine's own ChooseReelStops and not an override in the
        // test wrapper.
        machine.Machine::ChooseReelStops();
        // The force is used once and then cleared.
        EXPECT_EQ(machine.forceFeature, 0);
        // Reels 3 to 5 stop at 16, 17 and 16 on both strip sets; the stops of reels 1 and 2 are
        // not checked, only that the trigger follows.
        EXPECT_EQ(machine.stopTargets[2], 16);
        EXPECT_EQ(machine.stopTargets[3], 17);
        EXPECT_EQ(machine.stopTargets[4], 16);
        machine.ShowStops({machine.stopTargets[0], machine.stopTargets[1], machine.stopTargets[2],
                           machine.stopTargets[3], machine.stopTargets[4]});
        // A bet is set before Evaluate so the window is scored at 20 lines of 1.
        machine.SetBet(20, 1);
        machine.Evaluate();
        EXPECT_TRUE(machine.bonusTriggered) << int(dreamWorld);
    }
}

} // namespace
