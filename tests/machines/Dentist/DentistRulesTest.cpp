// The rules of "Dededov Idizara" worked out by hand from its tables: the line rule and its Wild, the
// pay table, the three strip sets, the scatter, both triggers, golden spins and the developer stops.
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Dentist/DentistFixture.h"
#include "tests/support/LineCases.h"

namespace {

using DentistRules = DentistTest;
using M = DentistSlotGameClass;
using Stops = std::array<int32_t, ReelCount>;

// Checks the fixed settings. The scatter, bonus, in-game bonus and free-spin pseudo-lines take
// indices 15 to 18, straight after the 15 paylines, so later tests read them from the same
// lineWins array (lineWins[15] for the scatter, lineWins[17] for spins added). The in-game bonus
// and the free spins share symbol 11. Both session statistics blocks carry the game id, and the
// marquee text depends on its last argument.
TEST_F(DentistRules, IdentityAndSettings) {
    TestDentist machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 1);
    EXPECT_STREQ(machine.GetTitle(), "Dededov Idizara");
    EXPECT_EQ(machine.lineCount, 15);
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.inGameBonusLineIndex, 17);
    EXPECT_EQ(machine.freeSpinLineIndex, 18);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 12);
    EXPECT_EQ(machine.inGameBonusSymbol, 11);
    EXPECT_EQ(machine.freeSpinSymbol, 11);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 13);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 50);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 0);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 721);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 1u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 1u);
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "GIVE ME NUMBOLIN!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "SAY AHH!");
}

TEST_F(DentistRules, PayTableAsPrinted) {
    TestDentist machine(nullptr, 0);
    // Rows are symbols 1 to 13 and columns are run lengths 1 to 5, in credits per line credit. Row
    // 13 is the Wild: five Wilds pay 5000, so at 2 credits a line they pay 10000, as the line rule
    // expects. Row 10 is the scatter, paid on the total bet. Rows 11 and 12 are the Cavity and the
    // Bonus, which pay nothing on a line.
    const int32_t expected[13][5] = {
        {0, 0, 20, 50, 200},    {0, 0, 25, 75, 400},  {0, 0, 20, 50, 200}, {0, 5, 50, 200, 800},
        {0, 0, 10, 25, 100},    {0, 3, 50, 150, 700}, {0, 0, 10, 25, 100}, {0, 2, 40, 100, 600},
        {0, 0, 5, 20, 100},     {0, 0, 3, 25, 100},   {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},
        {0, 10, 75, 500, 5000},
    };
    // The whole table is checked up to MaxSymbols, and every row past symbol 13 must be zero. The
    // failure message gives symbol and count from 1.
    for (int32_t symbol = 0; symbol < MaxSymbols; ++symbol)
        for (int32_t count = 0; count < ReelCount; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 13 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

// ----- Strip sets -----

struct Change {
    // Reels are counted from 1 here, so lookups subtract 1.
    int32_t reel; // 1 to 5
    // A strip index from 0, used directly as the second subscript.
    int32_t position;
    // The symbol the base set has at this position. The test checks it against the base snapshot,
    // so a wrong list fails here and cannot pass silently.
    int32_t base;
    // The symbol this set has at the same position.
    int32_t changed;
};

// The free-spin list applies whenever free spins are triggered or running, in either mode. It wins
// over the DreamWorld list, so the DreamWorld case with free spins triggered also expects
// freeSpins.
TEST_F(DentistRules, EachSetIsTheBaseWithItsChangesOnly) {
    // The two change lists as printed; every other position equals the base set.
    const std::vector<Change> dreamWorld = {
        {1, 3, 7, 13}, {1, 15, 5, 6}, {1, 24, 9, 8}, {1, 51, 13, 3}, {2, 3, 7, 3},  {2, 11, 3, 5},
        {2, 15, 5, 6}, {2, 24, 9, 8}, {3, 3, 7, 13}, {3, 15, 5, 6},  {3, 24, 9, 8}, {4, 15, 5, 6},
        {4, 24, 9, 8}, {5, 3, 7, 13}, {5, 7, 1, 5},  {5, 15, 5, 6},  {5, 24, 9, 8}, {5, 46, 11, 9}};
    const std::vector<Change> freeSpins = {{1, 3, 7, 13}, {1, 15, 5, 6}, {1, 24, 9, 8}, {2, 3, 7, 13},
                                           {2, 15, 5, 6}, {2, 24, 9, 8}, {3, 3, 7, 13}, {3, 15, 5, 6},
                                           {3, 24, 9, 8}, {4, 3, 7, 13}, {4, 15, 5, 6}, {4, 24, 9, 8},
                                           {5, 3, 7, 13}, {5, 7, 1, 5},  {5, 15, 5, 6}, {5, 24, 9, 8}};
    struct Case {
        const char* name;
        uint8_t mode;
        uint8_t freeSpinsTriggered;
        uint8_t freeSpinsRunning;
        const std::vector<Change>* changes;
    };
    const std::vector<Change> none;
    TestDentist machine(nullptr, 0);
    // The base set is built with mode 0 and both free-spin flags still clear on a fresh machine,
    // then copied, because later InitReelStrips calls overwrite reelStrips.
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t base[ReelCount][StripLength];
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &base[0][0]);
    // A few positions of the base set as printed.
    EXPECT_EQ(base[0][8], M::Cavity);
    EXPECT_EQ(base[0][51], M::Wild);
    EXPECT_EQ(base[2][16], M::Drill);
    EXPECT_EQ(base[4][55], M::Cavity);
    EXPECT_EQ(base[4][63], M::Teeth);
    // The same machine is reused, so every case sets all three inputs before rebuilding the
    // strips.
    for (const Case& c : {Case{"base", 0, 0, 0, &none}, Case{"DreamWorld", 1, 0, 0, &dreamWorld},
                          Case{"free spins triggered, RealWorld", 0, 1, 0, &freeSpins},
                          Case{"free spins triggered, DreamWorld", 1, 1, 0, &freeSpins},
                          Case{"free spins running, DreamWorld", 1, 0, 1, &freeSpins}}) {
        SCOPED_TRACE(c.name);
        machine.balanceMode = c.mode;
        machine.freeSpinsTriggered = c.freeSpinsTriggered;
        machine.freeSpinsRunning = c.freeSpinsRunning;
        machine.InitReelStrips();
        // Holds the cells named by the change list, so the full scan below skips them and demands
        // base equality everywhere else.
        std::set<std::pair<int32_t, int32_t>> changed;
        for (const Change& change : *c.changes) {
            EXPECT_EQ(base[change.reel - 1][change.position], change.base)
                << change.reel << ":" << change.position;
            EXPECT_EQ(machine.reelStrips[change.reel - 1][change.position], change.changed);
            changed.insert({change.reel - 1, change.position});
        }
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position)
                if (!changed.count({reel, position})) {
                    EXPECT_EQ(machine.reelStrips[reel][position], base[reel][position])
                        << reel << ":" << position;
                }
    }
}

// The bottom row shows the strip position named by the stop: base[0][8] is a Cavity, and stop 8
// puts a Cavity at reelWindow[0][2]. Stops 19 and 8 are checked in the base, DreamWorld and
// free-spin sets, so none of the changes may touch positions 19 or 8 on those reels.
TEST_F(DentistRules, DeveloperStopsShowTheirFeatureInEverySet) {
    TestDentist machine(nullptr, 0);
    for (const auto& [mode, freeSpins] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}}) {
        machine.balanceMode = static_cast<uint8_t>(mode);
        machine.freeSpinsRunning = static_cast<uint8_t>(freeSpins);
        machine.InitReelStrips();
        // Stop 19: Bonus on the bottom row of reels 1, 3 and 5; stop 8: Cavity there on reels 1 and 5.
        machine.RestOn({19, 19, 19, 19, 19});
        for (int32_t reel : {0, 2, 4})
            EXPECT_EQ(machine.reelWindow[reel][2], M::Bonus) << mode << freeSpins << reel;
        machine.RestOn({8, 8, 8, 8, 8});
        for (int32_t reel : {0, 4})
            EXPECT_EQ(machine.reelWindow[reel][2], M::Cavity) << mode << freeSpins << reel;
    }
}

TEST_F(DentistRules, EveryCavityStopShowsOneSymbolOnAllReelsOfTheFreeSpinSet) {
    TestDentist machine(nullptr, 0);
    // The free-spin set is the same in both modes (both free-spin cases above use one change
    // list), so the strips are built once. Only the cavity stop table is refilled per mode.
    machine.freeSpinsRunning = 1;
    machine.InitReelStrips();
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        machine.FillCavityStopTable();
        int32_t stops = 0;
        for (int32_t position = 0; position < StripLength; ++position) {
            // Reel 0's table drives the scan. Every flagged position must also be flagged on all
            // five reels and show one symbol across them, in the range Bill to Toothpaste.
            if (!machine.cavityStopTable[0][position]) continue;
            ++stops;
            const int32_t symbol = machine.reelStrips[0][position];
            EXPECT_GE(symbol, M::Bill);
            EXPECT_LE(symbol, M::Toothpaste);
            for (int32_t reel = 0; reel < ReelCount; ++reel) {
                EXPECT_EQ(machine.cavityStopTable[reel][position], 1) << reel << ":" << position;
                EXPECT_EQ(machine.reelStrips[reel][position], symbol) << reel << ":" << position;
            }
        }
        // The DreamWorld table flags 7 positions and the RealWorld table 4.
        EXPECT_EQ(stops, mode ? 7 : 4);
    }
}

// ----- The line rule -----

TEST_F(DentistRules, LineRule) {
    // At 2 credits a line every pay is doubled. The Wild-only run and the run of the symbol after
    // the Wilds are both priced, and the larger pays. For example, Teeth x4 pays 200 against 20
    // for two Wilds. On a tie the symbol is named: Patient x3 and two Wilds both pay 20. Scatter,
    // Bonus and Cavity end the Wild run and are never substituted.
    const LineCase cases[] = {
        {"five Wilds", {M::Wild, M::Wild, M::Wild, M::Wild, M::Wild}, 10000, M::Wild, 5, true},
        {"Teeth x4 beats two Wilds", {M::Wild, M::Wild, M::Teeth, M::Teeth, M::Bill}, 200, M::Teeth, 4, true},
        {"three Wilds beat Mouthwash x4",
         {M::Wild, M::Wild, M::Wild, M::Mouthwash, M::Bill},
         150,
         M::Wild,
         3,
         false},
        {"Wilds stop before a Scatter",
         {M::Wild, M::Wild, M::Scatter, M::Bill, M::Bill},
         20,
         M::Wild,
         2,
         true},
        {"Wilds stop before a Bonus", {M::Wild, M::Wild, M::Bonus, M::Bonus, M::Bonus}, 20, M::Wild, 2, true},
        {"a Wild never joins a Bonus run", {M::Bonus, M::Wild, M::Bonus, M::Bill, M::Bill}, 0, 0, 0, false},
        {"a Scatter line pays nothing",
         {M::Scatter, M::Scatter, M::Scatter, M::Wild, M::Wild},
         0,
         0,
         0,
         false},
        {"Scatter then Wilds", {M::Scatter, M::Wild, M::Wild, M::Wild, M::Wild}, 0, 0, 0, false},
        {"Bill x5 beats three Wilds", {M::Wild, M::Wild, M::Wild, M::Bill, M::Bill}, 400, M::Bill, 5, true},
        {"Drill x3 through a Wild", {M::Wild, M::Drill, M::Drill, M::Bill, M::Bill}, 40, M::Drill, 3, true},
        {"a tie goes to the symbol: Patient x3 against two Wilds",
         {M::Wild, M::Wild, M::Patient, M::Bill, M::Bill},
         20,
         M::Patient,
         3,
         true},
        {"Floss x2 through a leading Wild",
         {M::Wild, M::Floss, M::Bill, M::Bill, M::Bill},
         10,
         M::Floss,
         2,
         true},
        {"a Wild does not stand in for a Cavity's pay",
         {M::Cavity, M::Wild, M::Cavity, M::Bill, M::Bill},
         0,
         0,
         0,
         false},
        {"Wilds take the Cavity as their symbol and keep their own pay",
         {M::Wild, M::Wild, M::Cavity, M::Bill, M::Bill},
         20,
         M::Wild,
         2,
         false},
        // Rows of the pay table.
        {"Floss x2", {M::Floss, M::Floss, M::Bill, M::Drill, M::Drill}, 10, M::Floss, 2, false},
        {"Numbolin x2", {M::Numbolin, M::Numbolin, M::Bill, M::Drill, M::Drill}, 6, M::Numbolin, 2, false},
        {"Teeth x2", {M::Teeth, M::Teeth, M::Bill, M::Drill, M::Drill}, 4, M::Teeth, 2, false},
        {"Bill x2 pays nothing", {M::Bill, M::Bill, M::Drill, M::Drill, M::Drill}, 0, 0, 0, false},
        {"Dentist x5",
         {M::Dentist, M::Dentist, M::Dentist, M::Dentist, M::Dentist},
         800,
         M::Dentist,
         5,
         false},
        {"Patient x3", {M::Patient, M::Patient, M::Patient, M::Bill, M::Bill}, 20, M::Patient, 3, false},
        {"Toothpaste x4",
         {M::Toothpaste, M::Toothpaste, M::Toothpaste, M::Toothpaste, M::Bill},
         40,
         M::Toothpaste,
         4,
         false},
        {"one Wild alone pays nothing", {M::Wild, M::Bill, M::Drill, M::Drill, M::Drill}, 0, 0, 0, false},
    };
    TestDentist machine(nullptr, 0);
    // 15 lines at 2 credits each.
    machine.SetBet(15, 2);
    ExpectLineCases(machine, cases);
}

// Five Wilds always pay 5000 a credit. The five-Wild statistic counts only at 15 lines of 5
// credits, a 75-credit total bet. That is why 15x4, 14x5 and 15x1 all leave it at 0.
TEST_F(DentistRules, FiveWildsAreCountedOnlyAtSeventyFiveCredits) {
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    const PaylineSymbols fiveWilds = {13, 13, 13, 13, 13};
    for (const Case& c : {Case{15, 5, 1}, Case{15, 4, 0}, Case{14, 5, 0}, Case{15, 1, 0}}) {
        for (uint8_t dreamWorld : {0, 1}) {
            // A new machine each pass, so the counters start from zero.
            TestDentist machine(nullptr, 0);
            machine.balanceMode = dreamWorld;
            machine.SetBet(c.lines, c.bet);
            EXPECT_EQ(machine.EvaluatePayline(fiveWilds, 0), 5);
            EXPECT_EQ(machine.lineWins[0], 5000 * c.bet);
            EXPECT_EQ(machine.lineSymbol[0], M::Wild);
            // Counts go to block 1 in RealWorld (mode 0) and to block 0 in DreamWorld. The other
            // block must stay untouched.
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 0 : 1].words[StatisticsWord::FiveWildLines],
                      c.counted)
                << c.lines << "x" << c.bet;
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 1 : 0].words[StatisticsWord::FiveWildLines], 0u);
        }
    }
}

// ----- Golden spins at 15 lines of 1 credit -----

struct ExpectedLine {
    // Paylines are numbered from 1 here and read at index line - 1.
    int32_t line; // from 1
    int32_t symbol;
    int32_t credits;
    // The run length the line rule reports for that line.
    int32_t run;
};

struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    Stops stops;
    // Indexed [reel][row], with row 0 at the top.
    int32_t window[ReelCount][RowCount];
    std::vector<ExpectedLine> lines;
    // Credits expected on the scatter pseudo-line, lineWins[15].
    int32_t scatter;
    int32_t bonusTriggered;
    int32_t freeSpinsTriggered;
};

// Each spin rests the reels on fixed stops and asserts the whole window before evaluating, so a
// strip error stops the case before any pay is judged. At 1 credit a line, Teeth x3 pays 40 and
// three Scatters pay 3 x 15 = 45.
TEST_F(DentistRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        // Line 4 (8 8 2 ..) Teeth x2; line 14 (8 8 8 3 ..) Teeth x3.
        {"Teeth lines",
         0,
         {16, 0, 0, 26, 27},
         {{8, 5, 4}, {9, 8, 2}, {9, 8, 2}, {9, 3, 1}, {12, 1, 4}},
         {{4, 8, 2, 2}, {14, 8, 40, 3}},
         0,
         0,
         0},
        // Lines 5 (13 5 13 7 ..), 14 (5 5 5 7 ..) and 15 (13 5 5 7 ..) Mouthwash x3; the bottom line
        // (13 9 1 ..) pays nothing: Toothpaste x2 and one Wild both pay 0.
        {"Mouthwash through Wilds",
         0,
         {51, 2, 53, 46, 48},
         {{5, 7, 13}, {2, 5, 9}, {13, 5, 1}, {9, 7, 9}, {11, 4, 3}},
         {{5, 5, 10, 3}, {14, 5, 10, 3}, {15, 5, 10, 3}},
         0,
         0,
         0},
        // Bonus on reels 1, 3 and 5: the tooth bonus.
        {"tooth bonus",
         0,
         {21, 21, 37, 40, 25},
         {{12, 1, 3}, {2, 1, 3}, {1, 6, 12}, {9, 8, 7}, {2, 9, 12}},
         {},
         0,
         1,
         0},
        // A Cavity on reel 1 only: no free spins; Drill and Toothpaste lines through Wilds.
        {"DreamWorld, Cavity on reel 1 only",
         1,
         {10, 51, 4, 30, 44},
         {{11, 3, 9}, {5, 7, 13}, {9, 13, 4}, {5, 7, 3}, {5, 10, 9}},
         {{7, 9, 5, 3}, {9, 3, 20, 3}, {11, 9, 5, 3}},
         0,
         0,
         0},
        // Three Scatters pay 3 x 15.
        {"DreamWorld scatter",
         1,
         {15, 31, 59, 44, 45},
         {{10, 8, 6}, {7, 3, 7}, {9, 2, 8}, {5, 10, 9}, {10, 9, 7}},
         {},
         45,
         0,
         0},
        // The developer's free-spin stops: Cavity on reels 1 and 5; Patient x5 on the top line and
        // Mouthwash x4 on the middle one.
        {"free spins",
         0,
         {8, 8, 8, 8, 8},
         {{7, 5, 11}, {7, 5, 8}, {7, 5, 2}, {7, 5, 8}, {7, 1, 11}},
         {{1, 5, 25, 4}, {2, 7, 100, 5}},
         0,
         0,
         1},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestDentist machine(nullptr, 0);
        // Starts with 1000 credits on 15 lines of 1 credit, in the given mode.
        machine.Ready(1000, 15, 1, spin.dreamWorld);
        machine.RestOn(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row])
                    << "reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        // The expected total starts from the scatter pay and adds every listed line. spinWin must
        // match it, and every unlisted payline must be zero.
        int32_t total = spin.scatter;
        std::set<int32_t> paid;
        for (const ExpectedLine& line : spin.lines) {
            EXPECT_EQ(machine.lineWins[line.line - 1], line.credits) << "line " << line.line;
            EXPECT_EQ(machine.lineSymbol[line.line - 1], line.symbol) << "line " << line.line;
            EXPECT_EQ(machine.lineRunLength[line.line - 1], line.run) << "line " << line.line;
            total += line.credits;
            paid.insert(line.line - 1);
        }
        for (int32_t line = 0; line < 15; ++line)
            if (!paid.count(line)) {
                EXPECT_EQ(machine.lineWins[line], 0) << "line " << line + 1;
            }
        EXPECT_EQ(machine.lineWins[15], spin.scatter);
        EXPECT_EQ(machine.spinWin, total);
        EXPECT_EQ(machine.bonusTriggered, spin.bonusTriggered);
        EXPECT_EQ(machine.freeSpinsTriggered, spin.freeSpinsTriggered);
        // None of these spins is a free spin, so the in-game bonus never triggers.
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }
}

// One Scatter is put on each of the first count reels, at row reel % 3, so a reel never shows two.
// Pays are the scatter row times the 30-credit total bet: 3 x 30 = 90, 25 x 30 = 750, 100 x 30 =
// 3000.
TEST_F(DentistRules, ScatterCounts) {
    TestDentist machine(nullptr, 0);
    machine.Ready(1000, 15, 2);
    for (const auto& [count, pay] :
         {std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 90}, std::pair{4, 750}, std::pair{5, 3000}}) {
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}};
        for (int32_t reel = 0; reel < count; ++reel)
            window[reel][reel % RowCount] = M::Scatter;
        machine.SetWindow(window);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[15], pay) << count;
        EXPECT_EQ(machine.scatterPaid != 0, pay > 0) << count;
        // Cell [0][0] holds the first Scatter and is lit only when the scatter pays.
        EXPECT_EQ(machine.winCells[0][0] != 0, pay > 0) << count;
        // scatterPaid is not reset by Evaluate on this reused machine, so it is cleared before the
        // next count is checked.
        machine.scatterPaid = 0;
    }
}

TEST_F(DentistRules, FreeSpinTrigger) {
    struct Case {
        const char* name;
        uint8_t mode;
        uint8_t running;
        uint8_t revealed;
        // Cavities go on the middle row of the named reels (0-based). Both reel 1 and reel 5 are
        // needed to trigger.
        int32_t cavityReels[2]; // reels showing a Cavity, -1 none
        uint8_t triggered;
        // The count after evaluating, starting from 3: a base-game trigger leaves 7 in RealWorld
        // and 21 in DreamWorld. After the reveal in a running round, 7 are added in either mode, 3
        // to 10.
        int32_t spinsLeft; // from 3
        int32_t added;     // in-game pseudo-line
    };
    for (const Case& c : {
             Case{"RealWorld trigger", 0, 0, 0, {0, 4}, 1, 7, 0},
             Case{"DreamWorld trigger", 1, 0, 0, {0, 4}, 1, 21, 0},
             Case{"reel 1 only", 0, 0, 0, {0, -1}, 0, 3, 0},
             Case{"reel 5 only", 0, 0, 0, {-1, 4}, 0, 3, 0},
             Case{"first evaluation of a free spin adds nothing", 0, 1, 0, {0, 4}, 0, 3, 0},
             Case{"after the reveal: 7 more", 0, 1, 1, {0, 4}, 0, 10, 7},
             Case{"after the reveal in DreamWorld: 7 more, not 21", 1, 1, 1, {0, 4}, 0, 10, 7},
         }) {
        SCOPED_TRACE(c.name);
        TestDentist machine(nullptr, 0);
        machine.Ready(1000, 15, 1, c.mode);
        machine.freeSpinsRunning = c.running;
        machine.cavitiesRevealed = c.revealed;
        machine.freeSpinsLeft = 3;
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}};
        for (int32_t reel : c.cavityReels)
            if (reel >= 0) window[reel][1] = M::Cavity;
        machine.SetWindow(window);
        // Cleared first, so an entry of 1 afterwards shows the trigger refilled the table.
        machine.cavityStopTable[0][1] = 0;
        machine.Evaluate();
        EXPECT_EQ(machine.freeSpinsTriggered, c.triggered);
        EXPECT_EQ(machine.freeSpinsLeft, c.spinsLeft);
        EXPECT_EQ(machine.lineWins[17], c.added);
        const bool both = c.cavityReels[0] >= 0 && c.cavityReels[1] >= 0;
        // The Cavity cell is lit whenever both reels show one, even in running cases that do not
        // trigger.
        EXPECT_EQ(machine.winCells[0][1] != 0, both);
        if (c.triggered) {
            EXPECT_EQ(machine.cavityStopTable[0][1], 1);
            // After a trigger the table is filled for the current mode: position 17 is flagged
            // only in DreamWorld.
            EXPECT_EQ(machine.cavityStopTable[0][17], c.mode);
        }
        // The in-game trigger: on every free spin before its reveal, never in the base game.
        EXPECT_EQ(machine.inGameBonusTriggered, c.running && !c.revealed ? 1 : 0);
    }
}

// Outcome 0 forces Bonus stops 19 on reels 1, 3 and 5 and moves to 1. Outcome 1 forces Cavity
// stops 8 on reels 1 and 5 and goes back to 0. Any other index forces nothing and resets to 0.
// Each call clears forceFeature.
TEST_F(DentistRules, ForcedOutcomesAlternate) {
    TestDentist machine(nullptr, 0);
    machine.soundOn = 0;
    struct Case {
        int32_t index;
        Stops expected; // -1: not forced
        int32_t next;
    };
    for (const Case& c : {Case{0, {19, -1, 19, -1, 19}, 1}, Case{1, {8, -1, -1, -1, 8}, 0},
                          Case{2, {-1, -1, -1, -1, -1}, 0}, Case{6, {-1, -1, -1, -1, -1}, 0}}) {
        machine.forcedOutcome = c.index;
        machine.forceFeature = 1;
        // The qualified call runs the game class's own stop choice, with no virtual dispatch to a
        // TestDentist override.
        machine.DentistSlotGameClass::ChooseReelStops();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (c.expected[reel] >= 0) {
                EXPECT_EQ(machine.stopTargets[reel], c.expected[reel]) << c.index << " reel " << reel;
            }
        EXPECT_EQ(machine.forcedOutcome, c.next) << c.index;
        EXPECT_EQ(machine.forceFeature, 0);
    }
}

// The cavity state of the last spin goes before the next one's stops are drawn.
TEST_F(DentistRules, StopsClearTheCavityState) {
    TestDentist machine(nullptr, 0);
    machine.soundOn = 0;
    machine.cavitiesRevealed = 1;
    machine.cavityCells[4] = 1;
    // Drawing stops must clear the revealed flag and each cavity cell left from the previous spin.
    machine.DentistSlotGameClass::ChooseReelStops();
    EXPECT_EQ(machine.cavitiesRevealed, 0);
    EXPECT_EQ(machine.cavityCells[4], 0);
}

} // namespace
