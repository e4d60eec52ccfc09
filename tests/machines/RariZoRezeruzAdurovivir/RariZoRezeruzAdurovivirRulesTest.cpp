// The rules of "Rudi Re Varided Remastered" worked out by hand from its tables: line and scatter pays
// with the free-spin multiplier, the four strip sets, the Logo trigger, the developer force, and the
// quiz's statement table.
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/RariZoRezeruzAdurovivir/RariZoRezeruzAdurovivirFixture.h"

namespace {

using RariZoRules = RariZoTest;
using Machine = RariZoRezeruzAdurovivirSlotGameClass;
namespace Data = RariZoRezeruzAdurovivir;

// The four special win slots sit right after the twenty pay lines, at indices 20 to 23, so a loop
// over lineWins[0] to lineWins[19] covers only the lines.
TEST_F(RariZoRules, IdentityAndSettings) {
    TestRariZo machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 46);
    EXPECT_STREQ(machine.GetTitle(), "Rudi Re Varided Remastered");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, 22);
    EXPECT_EQ(machine.freeSpinLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.freeSpinMultiplier, 1);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 500.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    // Both session statistics blocks carry the same game id as gameId, 46.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 46u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 46u);

    char text[64];
    // The third argument picks the marquee text. Index 1 and index 0 give different lines, each
    // written into the 64-byte buffer.
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "TRUE JACKPOTS!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "FACT OR FICTION!");
}

// Rows hold symbols 1 to 10 and columns counts 1 to 5, in credits per unit of line bet. Row 3
// (Cash) pays 2 for one and 20 for two, which the line cases below rely on. Row 9 (Scatter) pays
// 5, 10 and 75 for three, four and five. Row 10 (Logo) pays nothing.
TEST_F(RariZoRules, PayTableAsPrinted) {
    TestRariZo machine(nullptr, 0);
    const int32_t expected[10][5] = {
        {0, 0, 10, 40, 100},  {0, 0, 5, 20, 50},   {2, 20, 100, 500, 2500}, {2, 10, 25, 100, 500},
        {0, 0, 25, 100, 250}, {0, 0, 25, 80, 200}, {0, 0, 15, 60, 150},     {2, 10, 25, 100, 500},
        {0, 0, 5, 10, 75},    {0, 0, 0, 0, 0},
    };
    // All 40 rows are walked, so any row past the tenth must be zero. The failure message counts
    // symbols and counts from 1.
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 10 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

// ----- Strip sets -----

using Strips = std::vector<std::vector<int32_t>>;
using Change = std::tuple<int32_t, int32_t, int32_t, int32_t>; // reel from 1, position, before, after

// InitReelStrips picks one of the four sets from the DreamWorld flag in balanceMode and from
// freeSpinsTriggered. The strips are then copied StripLength positions per reel, so later refills
// cannot change the returned copy.
Strips StripsOf(TestRariZo& machine, uint8_t dreamWorld, bool freeSpins) {
    machine.balanceMode = dreamWorld;
    machine.freeSpinsTriggered = freeSpins ? 1 : 0;
    machine.freeSpinsRunning = 0;
    machine.InitReelStrips();
    // Clearing the trigger afterwards leaves the machine out of free spins. The strips already
    // loaded keep the chosen set.
    machine.freeSpinsTriggered = 0;
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

// Each position where two sets disagree becomes one tuple. A std::set makes the comparison with a
// change list ignore order.
std::set<Change> Differences(const Strips& from, const Strips& to) {
    std::set<Change> differences;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (from[reel][position] != to[reel][position])
                differences.insert({reel + 1, position, from[reel][position], to[reel][position]});
    return differences;
}

// Each change list names the symbol it replaces: the lists and the strips they change agree, and each set
// differs from the one it is built on exactly there.
TEST_F(RariZoRules, TheThreeChangeListsAreWhatTheSetsDifferBy) {
    TestRariZo machine(nullptr, 0);
    const Strips base = StripsOf(machine, 0, false);
    const Strips dreamBase = StripsOf(machine, 1, false);
    const Strips free = StripsOf(machine, 0, true);
    const Strips dreamFree = StripsOf(machine, 1, true);
    // For the set comparison to match, each list must give its reel counted from 1, as Differences
    // does.
    auto listed = [](std::span<const Data::StripChange> changes) {
        std::set<Change> set;
        for (const Data::StripChange& change : changes)
            set.insert({change.reel, change.position, change.from, change.to});
        return set;
    };
    // DreamWorld base and free spins are each built on the base set. DreamWorld free spins are
    // built on the free-spin set, not on DreamWorld base.
    EXPECT_EQ(Differences(base, dreamBase), listed(Data::DreamWorldBaseChanges));
    EXPECT_EQ(Differences(base, free), listed(Data::FreeSpinChanges));
    EXPECT_EQ(Differences(free, dreamFree), listed(Data::DreamWorldFreeSpinChanges));
    // These fix how many changes each list holds: 14, 31 and 11.
    EXPECT_EQ(std::size(Data::DreamWorldBaseChanges), 14u);
    EXPECT_EQ(std::size(Data::FreeSpinChanges), 31u);
    EXPECT_EQ(std::size(Data::DreamWorldFreeSpinChanges), 11u);

    // The free-spin sets hold no Logo at all, so the Logo trigger cannot arise during free spins.
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (const Strips* strips : {&free, &dreamFree})
            EXPECT_EQ(std::count((*strips)[reel].begin(), (*strips)[reel].end(), Machine::Logo), 0) << reel;
        for (const Strips* strips : {&base, &dreamBase}) {
            const auto& strip = (*strips)[reel];
            // The Logo stands on reels 1, 3 and 5 only, at least five positions apart.
            EXPECT_EQ(std::count(strip.begin(), strip.end(), Machine::Logo) > 0, reel % 2 == 0) << reel;
            // The modulo wraps past the last position to the first, so a Logo near the end of a
            // strip and one near its start also count as neighbours. d from 1 to 4 checks the next
            // four positions after every Logo.
            for (int32_t a = 0; a < StripLength; ++a)
                for (int32_t d = 1; d < 5; ++d)
                    if (strip[a] == Machine::Logo) {
                        EXPECT_NE(strip[(a + d) % StripLength], Machine::Logo) << reel << " at " << a;
                    }
        }
        // Every symbol in every set lies in 1 to 10, the rows the pay table fills.
        for (const Strips* strips : {&base, &dreamBase, &free, &dreamFree})
            for (int32_t symbol : (*strips)[reel])
                EXPECT_TRUE(symbol >= 1 && symbol <= 10) << reel;
    }

    // Free spins use their set with either flag, and a change of mode refills the strips at once.
    machine.balanceMode = 0;
    // freeSpinsRunning alone selects the free set here, with freeSpinsTriggered clear. Reel 1,
    // position 6 holds Cash in that set and the Logo in base, so this one cell tells the two sets
    // apart.
    machine.freeSpinsRunning = 1;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][6], Machine::Cash);
    machine.freeSpinsRunning = 0;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][6], Machine::Logo);
    // No InitReelStrips call follows the switch, yet reel 1, position 17 must already read Cash.
    machine.SwitchBalanceMode(1);
    EXPECT_EQ(machine.reelStrips[0][17], Machine::Cash);
}

// ----- Line rule and scatter -----

struct PayCase {
    const char* name;
    // Five symbol ids, reel 1 to reel 5.
    PaylineSymbols symbols;
    // Line bet, passed to SetBet with 20 lines.
    int32_t bet;
    int32_t multiplier; // 0: not in free spins
    int32_t credits;
    // Checked only when credits is above zero.
    int32_t symbol;
};

// Cases are traced from the table times the line bet times the multiplier. Five Cash pay 2500 × 2
// × 3 = 15000. Three Aces pay 10 × 1 × 2 = 20. Five Globes pay 250 × 2 = 500. One symbol 4 pays 2
// × 3 = 6.
TEST_F(RariZoRules, LinePaysWithTheFreeSpinMultiplier) {
    const PayCase cases[] = {
        {"Cash, King pays one Cash", {3, 2, 1, 2, 1}, 1, 0, 2, 3},
        {"Cash, Cash, Ace pays two Cash", {3, 3, 1, 2, 1}, 1, 0, 20, 3},
        {"one False and one True pay", {4, 1, 2, 1, 2}, 3, 0, 6, 4},
        {"one True", {8, 5, 5, 5, 5}, 1, 0, 2, 8},
        {"two Aces pay nothing", {1, 1, 2, 2, 2}, 1, 0, 0, 0},
        {"five Globes", {5, 5, 5, 5, 5}, 2, 0, 500, 5},
        {"four HistoryBooks", {6, 6, 6, 6, 1}, 1, 0, 80, 6},
        {"Scatters on a line pay nothing there", {9, 9, 9, 9, 9}, 1, 0, 0, 0},
        {"a run of Logos pays nothing", {10, 10, 10, 1, 1}, 1, 0, 0, 0},
        {"three Aces at 7X2", {1, 1, 1, 2, 3}, 1, 2, 20, 1},
        {"five Cash at x 3", {3, 3, 3, 3, 3}, 2, 3, 15000, 3},
        {"one Cash at x 1 in free spins", {3, 4, 4, 4, 4}, 1, 1, 2, 3},
    };
    TestRariZo machine(nullptr, 0);
    for (const PayCase& c : cases) {
        machine.SetBet(20, c.bet);
        machine.freeSpinsRunning = c.multiplier > 0;
        // The seven goes unused outside free spins. If the multiplier were ever applied there,
        // every base case would come out seven times too large.
        machine.freeSpinMultiplier = c.multiplier > 0 ? c.multiplier : 7; // unused outside free spins
        // Each case starts from zero wins, so what it reads is its own.
        machine.spinWin = 0;
        machine.freeSpinWin = 0;
        machine.lineWins[0] = 0;
        machine.lineSymbol[0] = 0;
        // The return value must be positive exactly when the line pays.
        const int32_t run = machine.EvaluatePayline(c.symbols, 0);
        EXPECT_EQ(run > 0, c.credits > 0) << c.name;
        EXPECT_EQ(machine.lineWins[0], c.credits) << c.name;
        if (c.credits > 0) {
            EXPECT_EQ(machine.lineSymbol[0], c.symbol) << c.name;
        }
        // The pay goes to the free-spin round while it runs, else to the spin.
        EXPECT_EQ(machine.spinWin, c.multiplier > 0 ? 0 : c.credits) << c.name;
        EXPECT_EQ(machine.freeSpinWin, c.multiplier > 0 ? c.credits : 0) << c.name;
    }
}

struct ScatterCase {
    const char* name;
    // Indexed [reel][row], the same order as SetWindow and winCells.
    int32_t window[ReelCount][RowCount];
    int32_t multiplier; // 0: not in free spins
    int32_t pay;        // at a total bet of 20
    bool triggers;
};

// Scatter pays are the table value times the total bet of 20, times the multiplier in free spins.
// Three pay 5 × 20 = 100, or 200 at x 2. Four pay 10 × 20 = 200. Five at x 3 pay 75 × 20 × 3 =
// 4500. The trigger needs a Logo on each of reels 1, 3 and 5.
TEST_F(RariZoRules, ScatterAndTrigger) {
    const ScatterCase cases[] = {
        {"two Scatters pay nothing", {{9, 1, 2}, {3, 4, 5}, {6, 4, 7}, {1, 9, 3}, {4, 5, 6}}, 0, 0, false},
        {"three Scatters", {{9, 1, 2}, {3, 4, 9}, {9, 4, 7}, {1, 2, 3}, {4, 5, 6}}, 0, 100, false},
        {"three Scatters at 7X2", {{9, 1, 2}, {3, 4, 9}, {9, 4, 7}, {1, 2, 3}, {4, 5, 6}}, 2, 200, false},
        {"four Scatters", {{9, 1, 2}, {3, 4, 9}, {9, 4, 7}, {1, 9, 3}, {4, 5, 6}}, 0, 200, false},
        {"five Scatters at x 3", {{9, 1, 2}, {3, 4, 9}, {9, 4, 7}, {1, 9, 3}, {9, 5, 6}}, 3, 4500, false},
        {"a Logo on reels 1 and 3 only",
         {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {4, 5, 6}},
         0,
         0,
         false},
        {"a Logo on reels 1, 3 and 5",
         {{1, 10, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {10, 5, 6}},
         0,
         0,
         true},
    };
    TestRariZo machine(nullptr, 0);
    for (const ScatterCase& c : cases) {
        // Twenty lines at 1 make the total bet of 20 that the scatter pay is scaled by.
        machine.SetBet(20, 1);
        machine.freeSpinsRunning = c.multiplier > 0;
        machine.freeSpinMultiplier = c.multiplier > 0 ? c.multiplier : 5;
        machine.SetWindow(c.window);
        machine.Evaluate();
        // Each window is chosen so that no line pays: the whole win is the scatter's.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.pay) << c.name;
        EXPECT_EQ(c.multiplier > 0 ? machine.freeSpinWin : machine.spinWin, c.pay) << c.name;
        // scatterPaid is set only when scatters actually pay, not for two.
        EXPECT_EQ(machine.scatterPaid != 0, c.pay > 0) << c.name;
        EXPECT_EQ(machine.bonusTriggered != 0, c.triggers) << c.name;
        // Logos light up only when they trigger, and Scatters only when they pay.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.window[reel][row];
                if (symbol == Machine::Logo) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.triggers) << c.name;
                }
                if (symbol == Machine::Scatter) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.pay > 0) << c.name;
                }
            }
    }
    machine.freeSpinsRunning = 0;
}

// ----- Golden spins -----

// A spin worked out from the strips: the set, stops, the window rows top to bottom, and what it pays.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t multiplier; // 0: the base set
    // Stop position on each reel, reel 1 first.
    int32_t stops[ReelCount];
    // Indexed [row][reel], the opposite of reelWindow[reel][row], so each row reads across the
    // reels.
    int32_t rows[RowCount][ReelCount];
    // Lines not listed must pay nothing.
    std::vector<std::pair<int32_t, int32_t>> lineWins; // (line from 1, credits)
    // Scatter credits, already times the multiplier.
    int32_t scatter;
    bool triggers;
};

TEST_F(RariZoRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        // Ace, Ace, Ace, King on line 15.
        {"base 44, 30, 45, 55, 30",
         0,
         0,
         {44, 30, 45, 55, 30},
         {{2, 4, 9, 7, 2}, {9, 1, 1, 2, 1}, {1, 6, 7, 1, 6}},
         {{15, 10}},
         0,
         false},
        // DreamWorld's Scatter at reel 5, position 29 makes three.
        {"DreamWorld base 44, 30, 45, 55, 30",
         1,
         0,
         {44, 30, 45, 55, 30},
         {{2, 4, 9, 7, 2}, {9, 1, 1, 2, 9}, {1, 6, 7, 1, 6}},
         {{15, 10}},
         100,
         false},
        // Four Aces on line 13 and four TFScales on line 14, at x 1.
        {"free spins 54, 53, 45, 45, 18",
         0,
         1,
         {54, 53, 45, 45, 18},
         {{1, 6, 9, 9, 4}, {7, 1, 1, 1, 1}, {6, 7, 7, 7, 2}},
         {{13, 60}, {14, 40}},
         0,
         false},
        // The same at x 3, in DreamWorld where reel 5 shows a third Scatter.
        {"DreamWorld free spins 54, 53, 45, 45, 18 at x 3",
         1,
         3,
         {54, 53, 45, 45, 18},
         {{1, 6, 9, 9, 4}, {7, 1, 1, 1, 1}, {6, 7, 7, 7, 9}},
         {{13, 180}, {14, 120}},
         300,
         false},
        // The developer's stops: a Logo in the middle of reels 1, 3 and 5 and five Globes along the top,
        // which pay on line 2 alone.
        {"base forced outcome 1",
         0,
         0,
         {7, 7, 7, 7, 7},
         {{5, 5, 5, 5, 5}, {10, 2, 10, 2, 10}, {2, 3, 2, 3, 3}},
         {{2, 250}},
         0,
         true},
    };
    TestRariZo machine(nullptr, 0);
    for (const GoldenSpin& spin : spins) {
        machine.balanceMode = spin.dreamWorld;
        // As in StripsOf, freeSpinsTriggered loads the set and is then cleared. freeSpinsRunning
        // is set only for the evaluation, so wins go to freeSpinWin with the multiplier.
        machine.freeSpinsTriggered = spin.multiplier > 0;
        machine.freeSpinsRunning = 0;
        machine.InitReelStrips();
        machine.freeSpinsTriggered = 0;
        machine.freeSpinsRunning = spin.multiplier > 0;
        machine.freeSpinMultiplier = spin.multiplier > 0 ? spin.multiplier : 1;
        machine.SetBet(20, 1);
        // ShowStops fills reelWindow from the stops on the strips just loaded.
        machine.ShowStops(spin.stops);
        for (int32_t row = 0; row < RowCount; ++row)
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.rows[row][reel])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        // Zeros for every unlisted line make any extra line win fail.
        int32_t expectedLines[20] = {};
        // All lines and the scatter land in one running total, spinWin in the base game or
        // freeSpinWin in free spins.
        int32_t total = spin.scatter;
        for (const auto& [line, credits] : spin.lineWins) {
            expectedLines[line - 1] = credits;
            total += credits;
        }
        for (int32_t line = 0; line < 20; ++line)
            EXPECT_EQ(machine.lineWins[line], expectedLines[line]) << spin.name << " line " << line + 1;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatter) << spin.name;
        EXPECT_EQ(spin.multiplier > 0 ? machine.freeSpinWin : machine.spinWin, total) << spin.name;
        EXPECT_EQ(machine.bonusTriggered != 0, spin.triggers) << spin.name;
    }
    machine.freeSpinsRunning = 0;
}

// Outcome 0 brings the quiz, outcome 1 five Globes on the top row, any other index nothing; the index
// returns to 0 and the cheat byte is cleared every time.
TEST_F(RariZoRules, DeveloperForceOnBothBaseSets) {
    TestRariZo machine(nullptr, 0);
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        // Each pass loads a base set, plain or DreamWorld, before forcing.
        machine.InitReelStrips();
        for (int32_t outcome : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(dreamWorld) + " outcome " + std::to_string(outcome));
            // The force is armed for one draw at a time.
            machine.forceFeature = 1;
            machine.forcedOutcome = outcome;
            // The qualified call runs the machine class's own ChooseReelStops rather than a
            // version TestRariZo may override.
            machine.Machine::ChooseReelStops();
            // After every call the arm flag is cleared and the index returns to 0, whatever the
            // outcome.
            EXPECT_EQ(machine.forceFeature, 0);
            EXPECT_EQ(machine.forcedOutcome, 0);
            if (outcome == 2) continue;
            machine.ShowStops({machine.stopTargets[0], machine.stopTargets[1], machine.stopTargets[2],
                               machine.stopTargets[3], machine.stopTargets[4]});
            // Stop 7 on reels 1, 3 and 5 puts a Logo in the middle row in both base sets.
            for (int32_t reel : {0, 2, 4}) {
                EXPECT_EQ(machine.stopTargets[reel], 7);
                EXPECT_EQ(machine.reelWindow[reel][1], Machine::Logo);
            }
            if (outcome == 1) {
                for (int32_t reel = 0; reel < ReelCount; ++reel)
                    EXPECT_EQ(machine.reelWindow[reel][0], Machine::Globe) << reel;
            }
            machine.SetBet(20, 1);
            // The three Logos must trigger the bonus under Evaluate on either set.
            machine.Evaluate();
            EXPECT_TRUE(machine.bonusTriggered);
        }
    }
    // Index 2 leaves the engine's random stops as they were drawn.
    SeedRandom(5);
    machine.forceFeature = 0;
    machine.Machine::ChooseReelStops();
    int32_t drawn[ReelCount];
    std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), drawn);
    SeedRandom(5);
    machine.forceFeature = 1;
    machine.forcedOutcome = 2;
    machine.Machine::ChooseReelStops();
    EXPECT_TRUE(std::equal(std::begin(drawn), std::end(drawn), std::begin(machine.stopTargets)));
    EXPECT_EQ(machine.forceFeature, 0);
}

// ----- The statements -----

TEST_F(RariZoRules, StatementTable) {
    // Collects each statement, so a repeat shows as a failed insert.
    std::set<std::string> seen;
    for (int32_t entry = 0; entry < Data::StatementCount; ++entry) {
        const char* text = Data::QuizStatementTable[entry];
        ASSERT_NE(text, nullptr) << entry;
        const size_t length = std::strlen(text);
        // Every statement must be 18 to 121 characters long.
        EXPECT_GE(length, 18u) << text;
        EXPECT_LE(length, 121u) << text;
        for (const char* c = text; *c; ++c) {
            // Only letters, digits, the space and the seven marks listed are allowed.
            const bool allowed = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') ||
                                 (*c >= '0' && *c <= '9') || std::strchr(" .,'-/#%", *c) != nullptr;
            EXPECT_TRUE(allowed) << text;
        }
        EXPECT_TRUE(seen.insert(text).second) << "twice: " << text;
    }
    // 208 distinct statements, twice StatementsPerKind.
    EXPECT_EQ(seen.size(), 208u);
    EXPECT_EQ(Data::StatementsPerKind, 104);
}

} // namespace
