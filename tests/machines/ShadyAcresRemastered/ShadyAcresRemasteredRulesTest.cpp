// The rules of "David Avuva Remastered" worked out by hand from its tables: the four strip sets, the
// line rule with the doubling Wild and the free spins' x 3, the scatter, the trigger and golden spins.
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/ShadyAcresRemastered/ShadyAcresRemasteredFixture.h"
#include "tests/support/LineCases.h"

namespace {

using ShadyAcresRules = ShadyAcresTest;
using Machine = ShadyAcresRemasteredSlotGameClass;
namespace Data = ShadyAcresRemastered;

// Checks the constants the machine reports and one switch that follows state: the count-up loop
// sound is used only while free spins are not running. The test sets freeSpinsRunning and then
// clears it, so the checks after it see base play again.
TEST_F(ShadyAcresRules, IdentityAndSettings) {
    TestShadyAcres machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 76);
    EXPECT_STREQ(machine.GetTitle(), "David Avuva Remastered");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, 22);
    EXPECT_EQ(machine.freeSpinLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 10);
    EXPECT_EQ(machine.freeSpinSymbol, 10);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_EQ(machine.freeSpinMultiplier, 3);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    machine.freeSpinsRunning = 1;
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
    machine.freeSpinsRunning = 0;
    EXPECT_EQ(machine.countUpLoopPeriodMs, 428.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    // Both session statistics blocks hold 76 in their GameId word, so either block identifies the
    // game.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 76u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 76u);

    char text[64];
    // The third argument selects the marquee message, and 1 and 0 give different texts; each is
    // written into the 64-byte buffer.
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "VUZERU DUDADIVA!!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "DAVID AVUVA!");
}

// Reads the whole 40-by-5 pay table: rows 0 to 10 must match the printed table, and every later
// row must be all zero.
TEST_F(ShadyAcresRules, PayTableAsPrinted) {
    TestShadyAcres machine(nullptr, 0);
    // The row is the symbol minus one and the column is the run length minus one. For example,
    // expected[2][3] = 25 is the pay for four of symbol 3, and the row for symbol 10 is all zeros.
    const int32_t expected[11][5] = {
        {0, 0, 20, 100, 400}, {0, 0, 15, 50, 250},  {0, 0, 10, 25, 200},   {0, 0, 15, 50, 250},
        {0, 0, 10, 25, 200},  {0, 0, 10, 100, 400}, {0, 5, 50, 125, 500},  {0, 0, 5, 20, 100},
        {0, 1, 3, 5, 10},     {0, 0, 0, 0, 0},      {0, 5, 50, 500, 5000},
    };
    // The failure message prints symbol and count counted from 1, to match the printed table.
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

// ----- Strip sets -----

using Strips = std::vector<std::vector<int32_t>>;
using Change = std::tuple<int32_t, int32_t, int32_t>; // reel from 1, position, new symbol

// Switches the machine to the chosen set first, then copies StripLength entries of each reel's
// strip. Because these are copies, the returned vectors stay unchanged after the machine switches
// sets again.
Strips StripsOf(TestShadyAcres& machine, uint8_t dreamWorld, bool freeSpins) {
    machine.UseStrips(dreamWorld, freeSpins);
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

// Reports each differing position as (reel counted from 1, position, symbol in `to`). A std::set
// makes the comparison independent of order.
std::set<Change> Differences(const Strips& from, const Strips& to) {
    std::set<Change> differences;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (from[reel][position] != to[reel][position])
                differences.insert({reel + 1, position, to[reel][position]});
    return differences;
}

// The list's reel numbers are compared as they stand with the reels from Differences, which count
// from 1, so the list must also number reels from 1.
std::set<Change> Listed(std::span<const Data::StripChange> changes) {
    std::set<Change> set;
    for (const Data::StripChange& change : changes)
        set.insert({change.reel, change.position, change.to});
    return set;
}

// Every change replaces a different symbol, so each set differs from RealWorld exactly by its list, and
// every set keeps what the round and the developer key rely on.
TEST_F(ShadyAcresRules, TheFourStripSets) {
    TestShadyAcres machine(nullptr, 0);
    // All four sets come from one machine in turn; StripsOf copies, so each captured set survives
    // the next UseStrips.
    const Strips real = StripsOf(machine, 0, false);
    const Strips dream = StripsOf(machine, 1, false);
    const Strips realFree = StripsOf(machine, 0, true);
    const Strips dreamFree = StripsOf(machine, 1, true);
    EXPECT_EQ(Differences(real, dream), Listed(Data::DreamWorldChanges));
    // The RealWorld free-spin set changes one cell, reel 3 position 36, to symbol 6; the mode
    // check below reads that cell back as Machine::Trailer.
    EXPECT_EQ(Differences(real, realFree), (std::set<Change>{{3, 36, 6}}));
    // The DreamWorld free-spin set differs from RealWorld in four cells, and one of them is the
    // same reel 3 position 36 change.
    EXPECT_EQ(Differences(real, dreamFree),
              (std::set<Change>{{2, 35, 11}, {3, 32, 6}, {3, 33, 11}, {3, 36, 6}}));
    EXPECT_EQ(std::size(Data::DreamWorldChanges), 14u);
    EXPECT_EQ(real[0][0], 2);
    EXPECT_EQ(real[4][63], 6);

    for (const Strips* strips : {&real, &dream, &realFree, &dreamFree})
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const auto& strip = (*strips)[reel];
            // Even indices are reels 1, 3 and 5, and each must show Bonus at Data::ForcedStop.
            // Reels 2 and 4 hold no Bonus anywhere.
            if (reel % 2 == 0) {
                EXPECT_EQ(strip[Data::ForcedStop], Machine::Bonus) << reel;
            } else {
                EXPECT_EQ(std::count(strip.begin(), strip.end(), Machine::Bonus), 0) << reel;
            }
            // Three rows never show two scatters of one reel.
            for (int32_t top = 0; top < StripLength; ++top) {
                int32_t scatters = 0;
                for (int32_t row = 0; row < RowCount; ++row)
                    scatters += strip[(top + row) % StripLength] == Machine::Scatter;
                EXPECT_LE(scatters, 1) << reel << " at " << top;
            }
        }

    // Either free-spin flag picks the round's set; a change of mode refills the strips.
    machine.balanceMode = 0;
    // With balanceMode 0, freeSpinsRunning alone makes InitReelStrips load the free-spin set: reel
    // 3 position 36 reads Trailer, and clearing the flag brings back the Wild.
    machine.freeSpinsRunning = 1;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[2][36], Machine::Trailer);
    machine.freeSpinsRunning = 0;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[2][36], Machine::Wild);
    // SwitchBalanceMode refills the strips by itself, with no further InitReelStrips call.
    machine.SwitchBalanceMode(1);
    EXPECT_EQ(machine.reelStrips[0][28], Machine::Wild);
}

// The developer key stops reels 1, 3 and 5 on a Bonus in every set; the next evaluation triggers.
TEST_F(ShadyAcresRules, DeveloperKeyTriggersOnEverySet) {
    TestShadyAcres machine(nullptr, 0);
    // Twenty lines at 1 credit each.
    machine.SetBet(20, 1);
    for (uint8_t dreamWorld : {0, 1})
        for (bool freeSpins : {false, true}) {
            // Names the set in any failure from the four runs of the loop.
            SCOPED_TRACE(std::to_string(dreamWorld) + (freeSpins ? " free spins" : " base"));
            machine.UseStrips(dreamWorld, freeSpins);
            machine.forceFeature = 1;
            // The qualified call runs Machine's own ChooseReelStops non-virtually, skipping any
            // override in TestShadyAcres. It must clear forceFeature, so the key acts on one spin
            // only.
            machine.Machine::ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            // Shows the chosen targets so that the window and the evaluation both see the forced
            // stops.
            machine.ShowStops({machine.stopTargets[0], machine.stopTargets[1], machine.stopTargets[2],
                               machine.stopTargets[3], machine.stopTargets[4]});
            for (int32_t reel : {0, 2, 4}) {
                // On every set, stop 3 on each Bonus reel puts the Bonus in window row 2.
                EXPECT_EQ(machine.stopTargets[reel], 3);
                EXPECT_EQ(machine.reelWindow[reel][2], Machine::Bonus);
            }
            machine.Evaluate();
            EXPECT_TRUE(machine.freeSpinsTriggered);
            // The trigger gives a count of spins; clearing it lets the next set's trigger start
            // from nothing.
            machine.freeSpinsLeft = 0;
        }
}

// ----- Line rule -----

TEST_F(ShadyAcresRules, LineRuleOutsideFreeSpins) {
    // Worked pays at 1 credit per line. Wild, Wild, 3, 3, Gnome is a run of four 3s: 25 in the
    // table, doubled to 50. Four wilds pay 500, against 10 doubled to 20 for five Gnomes, so the
    // wild pay wins. Three wilds pay 50 and four 3s pay 25 doubled to 50; that tie goes to the
    // symbol. Two Bubbas pay nothing because their row pays from three.
    const LineCase cases[] = {
        {"Wild, Wild, 3, 3, Gnome: doubled Flamingos over the wilds", {11, 11, 3, 3, 8}, 50, 3, 4, true},
        {"Wild, 3, 3, 3, 3: five doubled Flamingos", {11, 3, 3, 3, 3}, 400, 3, 5, true},
        {"3, 3, 3, Wild, 9: the wild helps, the scatter ends", {3, 3, 3, 11, 9}, 50, 3, 4, true},
        {"Wild, Wild, 9: two wilds alone", {11, 11, 9, 1, 1}, 5, 11, 2, false},
        {"Wild, 10: nothing", {11, 10, 10, 1, 1}, 0, 0, 0, false},
        {"three wilds then 3 tie and go to the symbol", {11, 11, 11, 3, 1}, 50, 3, 4, true},
        {"four wilds beat five doubled Gnomes", {11, 11, 11, 11, 8}, 500, 11, 4, false},
        {"five wilds", {11, 11, 11, 11, 11}, 5000, 11, 5, false},
        {"three Bubbas, no wild", {1, 1, 1, 2, 2}, 20, 1, 3, false},
        {"two Women pay", {7, 7, 1, 1, 1}, 5, 7, 2, false},
        {"two Bubbas do not", {1, 1, 2, 2, 2}, 0, 0, 0, false},
        {"a line of 9s", {9, 9, 9, 9, 9}, 0, 0, 0, false},
        {"a line of 10s", {10, 10, 10, 10, 10}, 0, 0, 0, false},
        {"no wild stands for a 9", {9, 11, 9, 9, 9}, 0, 0, 0, false},
        {"no wild stands for a 10", {10, 11, 10, 1, 1}, 0, 0, 0, false},
    };
    TestShadyAcres machine(nullptr, 0);
    machine.SetBet(20, 1);
    ExpectLineCases(machine, cases);
}

// One free-spin line case: its symbols, the credits expected on the line and the winning symbol
// recorded.
struct FreeSpinLineCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t credits;
    int32_t symbol;
};

// In free spins both pays are tripled, and the line's pay goes to the round.
TEST_F(ShadyAcresRules, LineRuleInFreeSpins) {
    // Each pay is the base-play pay times freeSpinMultiplier 3: five wilds 5000 x 3 = 15000, three
    // Bubbas 20 x 3 = 60, and the doubled 50 becomes 150.
    const FreeSpinLineCase cases[] = {
        {"five wilds", {11, 11, 11, 11, 11}, 15000, 11},
        {"Wild, Wild, 3, 3, Gnome", {11, 11, 3, 3, 8}, 150, 3},
        {"three wilds then 3 still tie", {11, 11, 11, 3, 1}, 150, 3},
        {"Wild, Wild, 9", {11, 11, 9, 1, 1}, 15, 11},
        {"three Bubbas", {1, 1, 1, 2, 2}, 60, 1},
        {"a line of 9s", {9, 9, 9, 9, 9}, 0, 0},
    };
    TestShadyAcres machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.freeSpinsRunning = 1;
    for (const FreeSpinLineCase& c : cases) {
        // Both totals and the line's slots are cleared for each case, so each check sees only this
        // evaluation's pay.
        machine.spinWin = 0;
        machine.freeSpinWin = 0;
        machine.lineWins[3] = 0;
        machine.lineSymbol[3] = 0;
        // Every case uses line index 3. The pay lands in lineWins[3] and in freeSpinWin, while
        // spinWin stays 0.
        machine.EvaluatePayline(c.symbols, 3);
        EXPECT_EQ(machine.lineWins[3], c.credits) << c.name;
        EXPECT_EQ(machine.lineSymbol[3], c.symbol) << c.name;
        EXPECT_EQ(machine.freeSpinWin, c.credits) << c.name;
        EXPECT_EQ(machine.spinWin, 0) << c.name;
    }
    machine.freeSpinsRunning = 0;
}

// Five wilds count in word 58 only at 5 on all 20 lines.
TEST_F(ShadyAcresRules, FiveWildsCountOnlyAtTheMaximumBet) {
    // Each entry is (lines, bet per line, expected rise of the FiveWildLines word). Only 20 lines
    // at 5 adds one; fewer lines or a lower bet leave the word unchanged.
    const std::tuple<int32_t, int32_t, uint32_t> bets[] = {{20, 5, 1}, {20, 4, 0}, {19, 5, 0}, {20, 1, 0}};
    for (const auto& [lines, bet, counted] : bets) {
        // A new machine for each bet, so each case reads its own statistics block.
        TestShadyAcres machine(nullptr, 0);
        machine.SetBet(lines, bet);
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before, counted)
            << lines << " x " << bet;
        // The line still pays 5000 per credit of line bet in every case, for example 20000 at bet
        // 4.
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
    }
}

// ----- Scatter and trigger -----

struct WindowCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    bool freeSpins;
    int32_t scatter; // at a total bet of 20
    bool triggers;   // a round starts (or, in free spins, 15 are added)
};

TEST_F(ShadyAcresRules, ScatterAndTrigger) {
    // At a total bet of 20, a single scatter pays 0, two pay 20 and five pay 200; free spins
    // triple these to 60 and 600. The trigger needs a 10 on each of reels 1, 3 and 5, and extra
    // 10s on those reels change nothing.
    const WindowCase cases[] = {
        {"one scatter pays and marks nothing",
         {{9, 1, 2}, {3, 4, 5}, {6, 4, 7}, {1, 2, 3}, {4, 5, 6}},
         false,
         0,
         false},
        {"two scatters", {{9, 1, 2}, {3, 4, 9}, {6, 4, 7}, {1, 2, 3}, {4, 5, 6}}, false, 20, false},
        {"two scatters in free spins",
         {{9, 1, 2}, {3, 4, 9}, {6, 4, 7}, {1, 2, 3}, {4, 5, 6}},
         true,
         60,
         false},
        {"five scatters", {{9, 1, 2}, {3, 4, 9}, {9, 4, 7}, {1, 9, 3}, {9, 5, 6}}, false, 200, false},
        {"five scatters in free spins",
         {{9, 1, 2}, {3, 4, 9}, {9, 4, 7}, {1, 9, 3}, {9, 5, 6}},
         true,
         600,
         false},
        {"10s on reels 1 and 3 only",
         {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {4, 5, 6}},
         false,
         0,
         false},
        {"10s on reels 1 and 5 only",
         {{10, 1, 2}, {3, 4, 5}, {6, 4, 7}, {1, 2, 3}, {4, 5, 10}},
         false,
         0,
         false},
        {"10s on reels 1, 3 and 5",
         {{1, 2, 10}, {3, 4, 5}, {10, 4, 7}, {1, 2, 3}, {4, 10, 6}},
         false,
         0,
         true},
        {"several 10s on reels 1, 3 and 5",
         {{10, 2, 10}, {3, 4, 5}, {10, 4, 10}, {1, 2, 3}, {10, 5, 10}},
         false,
         0,
         true},
        {"10s on reels 1, 3 and 5 in free spins",
         {{1, 10, 2}, {3, 4, 5}, {6, 4, 10}, {1, 2, 3}, {10, 5, 6}},
         true,
         0,
         true},
    };
    TestShadyAcres machine(nullptr, 0);
    machine.SetBet(20, 1);
    for (const WindowCase& c : cases) {
        // In free spins freeSpinsLeft starts at 4, so a retrigger's 15 shows as 19. In base play
        // it starts at 0, so a trigger shows as 15.
        machine.freeSpinsRunning = c.freeSpins;
        machine.freeSpinsLeft = c.freeSpins ? 4 : 0;
        // Nothing between cases clears the wins, so each check relies on Evaluate setting its own
        // results for this window.
        machine.SetWindow(c.window);
        machine.Evaluate();
        // No window pays on a line: the whole win is the scatter's.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.scatter) << c.name;
        EXPECT_EQ(c.freeSpins ? machine.freeSpinWin : machine.spinWin, c.scatter) << c.name;
        EXPECT_EQ(machine.scatterPaid != 0, c.scatter > 0) << c.name;
        if (c.freeSpins) {
            // A retrigger adds a count of spins, never credits, and never sets the trigger.
            EXPECT_FALSE(machine.freeSpinsTriggered) << c.name;
            EXPECT_EQ(machine.freeSpinsLeft, c.triggers ? 19 : 4) << c.name;
            EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], c.triggers ? 15 : 0) << c.name;
        } else {
            EXPECT_EQ(machine.freeSpinsTriggered != 0, c.triggers) << c.name;
            EXPECT_EQ(machine.freeSpinsLeft, c.triggers ? 15 : 0) << c.name;
        }
        // A Bonus cell is marked as a win only when the round triggers, and a scatter cell only
        // when the scatter pays.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.window[reel][row];
                if (symbol == Machine::Bonus) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.triggers) << c.name;
                }
                if (symbol == Machine::Scatter) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.scatter > 0) << c.name;
                }
            }
    }
    // Returns the machine to base play.
    machine.freeSpinsRunning = 0;
}

// ----- Golden spins -----

TEST_F(ShadyAcresRules, GoldenSpins) {
    TestShadyAcres machine(nullptr, 0);
    machine.SetBet(20, 1);
    const int32_t stops[ReelCount] = {50, 14, 37, 15, 10};

    // RealWorld: Flamingo, Flamingo, Wild on line 8 (doubled), three Flamingos on line 12, three scatters.
    machine.UseStrips(0, false);
    machine.ShowStops(stops);
    // The rows are written row by row for reading; the check swaps the indices because reelWindow
    // is indexed by reel first.
    const int32_t rows[RowCount][ReelCount] = {{9, 3, 3, 9, 10}, {3, 9, 11, 4, 2}, {1, 4, 3, 5, 8}};
    for (int32_t row = 0; row < RowCount; ++row)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.reelWindow[reel][row], rows[row][reel]) << reel << ", " << row;
    machine.Evaluate();
    for (int32_t line = 0; line < 20; ++line)
        EXPECT_EQ(machine.lineWins[line], line == 7 ? 20 : line == 11 ? 10 : 0) << "line " << line + 1;
    EXPECT_EQ(machine.lineSymbol[7], Machine::Flamingo);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 60);
    EXPECT_EQ(machine.spinWin, 90);

    // The same stops on the RealWorld free-spin set, where reel 3 shows a Trailer for the Wild.
    machine.UseStrips(0, true);
    machine.freeSpinsRunning = 1;
    machine.ShowStops(stops);
    // The Trailer ends payline 8's run after two Flamingos, so that line pays nothing on this set.
    EXPECT_EQ(machine.reelWindow[2][1], Machine::Trailer);
    machine.Evaluate();
    for (int32_t line = 0; line < 20; ++line)
        EXPECT_EQ(machine.lineWins[line], line == 11 ? 30 : 0) << "line " << line + 1;
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 180);
    EXPECT_EQ(machine.freeSpinWin, 210);
    EXPECT_EQ(machine.spinWin, 0);
    machine.freeSpinsRunning = 0;
}

} // namespace
