// The rules of "Rar Aduri" worked out by hand from its tables: the line rule with its narrow Wild, the
// Bonus scatter, both triggers, the strip sets, golden spins and the developer outcomes.
#include <set>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VirEvari/VirEvariFixture.h"
#include "tests/support/LineCases.h"

namespace {

using VirEvariRules = VirEvariTest;
using Machine = VirEvariSlotGameClass;

// Slots 15, 16 and 17 follow the 15 paylines as the scatter, bonus and Jig results. The scatter
// and the bonus share symbol 10, and both statistics blocks carry the game id 15.
TEST_F(VirEvariRules, IdentityAndSettings) {
    TestVirEvari machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 15);
    EXPECT_STREQ(machine.GetTitle(), "Rar Aduri");
    EXPECT_EQ(machine.lineCount, 15);
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.inGameBonusLineIndex, 17);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 8);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_EQ(machine.freeSpinSymbol, -1);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 50);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, -6);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 720);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, -6);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 15u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 15u);

    // The buffer is 64 bytes, so each marquee string must fit within it; indexes 0 to 2 are read.
    char text[64];
    const char* expected[] = {"LURE IN SOME CASH!", "USE THE JACKPOT JIG!", "USE THE JACKPOT JIG!"};
    for (int32_t index = 0; index < 3; ++index) {
        machine.GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, expected[index]) << index;
    }
    // The Jig's cells: reel r at x 85 + 129 r, row at y 14 + 104 row.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            // Cells are stored reel-major at reel * RowCount + row. For example, reel 2 row 1 is
            // at index 7, at x 85 + 258 = 343 and y 14 + 104 = 118.
            EXPECT_EQ(machine.cellPositions[reel * RowCount + row].x, 85 + 129 * reel);
            EXPECT_EQ(machine.cellPositions[reel * RowCount + row].y, 14 + 104 * row);
        }
}

// Rows of expected are 0-based symbol indexes and columns are counts 1 to 5. Row 9, {0, 2, 3, 10,
// 50}, is symbol 10, the scatter. The table must be the same in both modes and zero for every
// symbol from 12 to 40.
TEST_F(VirEvariRules, PayTableAsPrinted) {
    TestVirEvari machine(nullptr, 0);
    const int32_t expected[11][5] = {
        {0, 0, 10, 50, 200}, {0, 10, 30, 250, 1250}, {0, 0, 15, 75, 200},    {0, 0, 20, 100, 500},
        {0, 0, 10, 30, 150}, {0, 0, 5, 25, 150},     {0, 0, 5, 20, 100},     {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},     {0, 2, 3, 10, 50},      {0, 10, 50, 500, 4000},
    };
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitPayTable();
        for (int32_t symbol = 0; symbol < 40; ++symbol)
            for (int32_t count = 0; count < 5; ++count)
                EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                    << "symbol " << symbol + 1 << " count " << count + 1;
    }
}

using Strips = std::vector<std::vector<int32_t>>;

// This changes the machine's mode and rebuilds its strips, so the machine is left in the last mode
// asked for. It copies StripLength symbols from each reel.
Strips StripsOf(TestVirEvari& machine, uint8_t dreamWorld) {
    machine.balanceMode = dreamWorld;
    machine.InitReelStrips();
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

TEST_F(VirEvariRules, StripSetsAndTheirFacts) {
    TestVirEvari machine(nullptr, 0);
    const Strips real = StripsOf(machine, 0);
    const Strips dream = StripsOf(machine, 1);
    // First and last positions of reel 1 and reel 5 in each set, as printed.
    EXPECT_EQ((std::vector<int32_t>{real[0][0], real[0][3], real[0][8], real[0][63]}),
              (std::vector<int32_t>{2, 8, 10, 3}));
    // Reel 5 of the RealWorld set, at positions 3, 13 and 52.
    EXPECT_EQ((std::vector<int32_t>{real[4][3], real[4][13], real[4][52]}), (std::vector<int32_t>{9, 10, 6}));
    EXPECT_EQ((std::vector<int32_t>{dream[0][8], dream[0][21], dream[0][47]}),
              (std::vector<int32_t>{8, 10, 11}));
    EXPECT_EQ((std::vector<int32_t>{dream[4][17], dream[4][36], dream[4][49]}),
              (std::vector<int32_t>{11, 11, 2}));

    // The counts run over all reels and positions: 98 positions differ between the sets, and
    // RealWorld has 16 Wilds against DreamWorld's 20.
    int32_t differences = 0;
    int32_t realWilds = 0;
    int32_t dreamWilds = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        int32_t dreamBonus = 0;
        for (int32_t position = 0; position < StripLength; ++position) {
            differences += real[reel][position] != dream[reel][position];
            realWilds += real[reel][position] == Machine::Wild;
            dreamWilds += dream[reel][position] == Machine::Wild;
            dreamBonus += dream[reel][position] == Machine::Bonus;
            for (const Strips* set : {&real, &dream}) {
                const int32_t symbol = (*set)[reel][position];
                // Symbol 8 may appear only on the first reel and symbol 9 only on the last, in
                // both sets; the Jig needs one of each in a row.
                if (symbol == Machine::InGameBonus) {
                    EXPECT_EQ(reel, 0) << position;
                }
                if (symbol == Machine::InGameBonus1) {
                    EXPECT_EQ(reel, 4) << position;
                }
                // Bonus symbols are at least five positions apart: never two in one window.
                if (symbol != Machine::Bonus) continue;
                // The index wraps modulo StripLength, so the end of each strip is also checked
                // against its start. Four clear positions after each Bonus keep a 3-row window
                // from showing two.
                for (int32_t gap = 1; gap < 5; ++gap)
                    EXPECT_NE((*set)[reel][(position + gap) % StripLength], Machine::Bonus)
                        << reel << position;
            }
        }
        // Each DreamWorld reel holds exactly 3 Bonus symbols; the RealWorld count is not checked.
        EXPECT_EQ(dreamBonus, 3) << reel;
    }
    EXPECT_EQ(differences, 98);
    EXPECT_EQ(realWilds, 16);
    EXPECT_EQ(dreamWilds, 20);
}

TEST_F(VirEvariRules, ConstructionAndModeSwitchFillTheirSet) {
    // The preference picks the set at construction, seen at reel 1 position 8: 8 in DreamWorld and
    // 10 in RealWorld. Changing balanceMode alone does not change the strips; InitReelStrips
    // rebuilds them.
    Preferences.startInDreamWorld = 1;
    TestVirEvari dreamWorld(nullptr, 0);
    EXPECT_EQ(dreamWorld.reelStrips[0][8], 8);
    Preferences.startInDreamWorld = 0;
    TestVirEvari realWorld(nullptr, 0);
    EXPECT_EQ(realWorld.reelStrips[0][8], 10);
    realWorld.balanceMode = 1;
    realWorld.InitReelStrips();
    EXPECT_EQ(realWorld.reelStrips[0][8], 8);
}

// ----- The line rule -----

TEST_F(VirEvariRules, LineRule) {
    using M = Machine;
    // Credits are for 2 a line, so each is the table pay times 2: Fisher x4 is 250 x 2 = 500 and
    // five Wilds 4000 x 2 = 8000. The Wild stands in for Fisher, OrangeLure and RedReel, but not
    // for BlueLure or TigerLure. When the Wild run and the symbol run both pay, the larger wins,
    // and the symbol wins a tie: RedReel x5 at 1000 beats four Wilds at 1000, while four Wilds at
    // 1000 beat OrangeLure x5 at 400.
    const LineCase cases[] = {
        // The Part's cases.
        {"two Wilds lead Fisher x4",
         {M::Wild, M::Wild, M::Fisher, M::Fisher, M::Worms},
         500,
         M::Fisher,
         4,
         true},
        {"Wild does not join BlueLure",
         {M::Wild, M::Wild, M::BlueLure, M::BlueLure, M::BlueLure},
         20,
         M::Wild,
         2,
         true},
        {"BlueLure-Wild-BlueLure ends at once",
         {M::BlueLure, M::Wild, M::BlueLure, M::Worms, M::Worms},
         0,
         0,
         0,
         false},
        {"RedReel x5 through Wilds",
         {M::Wild, M::RedReel, M::Wild, M::RedReel, M::Wild},
         1000,
         M::RedReel,
         5,
         true},
        {"five Wilds", {M::Wild, M::Wild, M::Wild, M::Wild, M::Wild}, 8000, M::Wild, 5, true},
        {"Bonus-led line pays nothing", {M::Bonus, M::Bonus, M::Bonus, M::Worms, M::Worms}, 0, 0, 0, false},
        // Rows of the pay table.
        {"BlueLure x3",
         {M::BlueLure, M::BlueLure, M::BlueLure, M::Worms, M::Worms},
         20,
         M::BlueLure,
         3,
         false},
        {"BlueLure x2 pays nothing",
         {M::BlueLure, M::BlueLure, M::Worms, M::Worms, M::Worms},
         0,
         0,
         0,
         false},
        {"Fisher x2", {M::Fisher, M::Fisher, M::Worms, M::Worms, M::Worms}, 20, M::Fisher, 2, false},
        {"Fisher x5", {M::Fisher, M::Fisher, M::Fisher, M::Fisher, M::Fisher}, 2500, M::Fisher, 5, false},
        {"OrangeLure x4 with a Wild",
         {M::OrangeLure, M::Wild, M::OrangeLure, M::OrangeLure, M::Worms},
         150,
         M::OrangeLure,
         4,
         true},
        {"TigerLure x5",
         {M::TigerLure, M::TigerLure, M::TigerLure, M::TigerLure, M::TigerLure},
         300,
         M::TigerLure,
         5,
         false},
        {"Wild does not stand in for TigerLure",
         {M::TigerLure, M::Wild, M::TigerLure, M::Worms, M::Worms},
         0,
         0,
         0,
         false},
        {"WaspLure x4",
         {M::WaspLure, M::WaspLure, M::WaspLure, M::WaspLure, M::Worms},
         50,
         M::WaspLure,
         4,
         false},
        {"Worms x3", {M::Worms, M::Worms, M::Worms, M::Fisher, M::Fisher}, 10, M::Worms, 3, false},
        {"OrangeLure x4 beats three Wilds",
         {M::Wild, M::Wild, M::Wild, M::OrangeLure, M::Worms},
         150,
         M::OrangeLure,
         4,
         true},
        {"RedReel x5 wins a tie with four Wilds",
         {M::Wild, M::Wild, M::Wild, M::Wild, M::RedReel},
         1000,
         M::RedReel,
         5,
         true},
        {"four Wilds beat OrangeLure x5",
         {M::Wild, M::Wild, M::Wild, M::Wild, M::OrangeLure},
         1000,
         M::Wild,
         4,
         false},
        {"four Wilds alone", {M::Wild, M::Wild, M::Wild, M::Wild, M::Worms}, 1000, M::Wild, 4, true},
        {"one Wild alone", {M::Wild, M::Worms, M::Worms, M::Worms, M::Worms}, 0, 0, 0, false},
        {"jig symbols pay nothing",
         {M::InGameBonus, M::Worms, M::Worms, M::Worms, M::InGameBonus1},
         0,
         0,
         0,
         false},
    };
    TestVirEvari machine(nullptr, 0);
    machine.SetBet(15, 2);
    ExpectLineCases(machine, cases);
}

// At a bet of c.bet a line, five Wilds pay 4000 x c.bet. They are counted only at 15 lines and 5 a
// line, and only in the block of the mode played; block 0 is DreamWorld and block 1 is RealWorld.
TEST_F(VirEvariRules, FiveWildsAreCountedOnlyAtFifteenLinesOfFive) {
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    const PaylineSymbols fiveWilds = {11, 11, 11, 11, 11};
    for (const Case& c : {Case{15, 5, 1}, Case{15, 4, 0}, Case{14, 5, 0}, Case{15, 1, 0}}) {
        for (uint8_t dreamWorld : {0, 1}) {
            TestVirEvari machine(nullptr, 0);
            machine.balanceMode = dreamWorld;
            machine.SetBet(c.lines, c.bet);
            EXPECT_EQ(machine.EvaluatePayline(fiveWilds, 0), 5);
            EXPECT_EQ(machine.lineWins[0], 4000 * c.bet);
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 0 : 1].words[StatisticsWord::FiveWildLines],
                      c.counted)
                << c.lines << "x" << c.bet;
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 1 : 0].words[StatisticsWord::FiveWildLines], 0u);
        }
    }
}

// ----- Golden spins: fixed stops in each set, at 15 lines and 1 credit a line -----

struct ExpectedLine {
    // Lines are numbered from 1 here and read at line - 1.
    int32_t line; // from 1
    int32_t symbol;
    int32_t credits;
    int32_t run;
};

struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    // The window is checked before any evaluation, so a wrong strip or stop fails at once and
    // never as a confusing win.
    int32_t window[ReelCount][RowCount]; // each reel top to bottom
    std::vector<ExpectedLine> lines;
    int32_t scatter;
    int32_t bonusTriggered;
    // A row here means the Jig's row flag must be set, and only for that row.
    int32_t jigRow; // -1: no Jig
};

// At 15 lines and 1 a line, credits are the table pays and three Bonus symbols pay 3 x 15 = 45.
// Each spin rebuilds its mode's strips before showing its stops.
TEST_F(VirEvariRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        // Bottom row 11 2 10 1 5: a Wild leads Fisher x2 (10); lines 7 (11 2 2 6 6) and 11 (11 2 2 1 5)
        // Fisher x3 (30 each); one Bonus pays nothing.
        {"RealWorld Fisher lines",
         0,
         {16, 0, 48, 10, 22},
         {{1, 4, 11}, {6, 3, 2}, {7, 2, 10}, {6, 4, 1}, {6, 9, 5}},
         {{3, 2, 10, 2}, {7, 2, 30, 3}, {11, 2, 30, 3}},
         0,
         0,
         -1},
        // 8 and 9 on the top row: the Jig; no line pays.
        {"RealWorld Jig on the top row",
         0,
         {5, 47, 58, 48, 5},
         {{8, 5, 6}, {6, 7, 2}, {4, 11, 1}, {7, 2, 10}, {9, 5, 6}},
         {},
         0,
         0,
         0},
        // Three Bonus symbols: 3 x 15 as a scatter and the fishing bonus.
        {"RealWorld fishing bonus",
         0,
         {44, 49, 49, 38, 46},
         {{4, 7, 5}, {2, 10, 6}, {2, 10, 6}, {3, 7, 10}, {5, 6, 7}},
         {},
         45,
         1,
         -1},
        // Three Bonus symbols and the Jig pair on the bottom row: both features, no line win (the
        // bottom line starts with symbol 8).
        {"RealWorld both features",
         0,
         {3, 28, 28, 38, 3},
         {{3, 1, 8}, {6, 7, 10}, {6, 7, 10}, {3, 7, 10}, {3, 1, 9}},
         {},
         45,
         1,
         2},
        // Line 8 (11 2 11 2 1) Fisher x4 250; line 9 (11 11 11 3 1) OrangeLure x4 75 beats three Wilds
        // (50); line 12 (11 2 1 ..) Fisher x2 10; line 13 (11 11 4 2 ..) RedReel x3 20 beats two Wilds
        // (10); the middle row (11 1 ..) pays nothing; the Jig pair on the bottom row.
        {"DreamWorld Wild lines and the Jig",
         1,
         {60, 59, 60, 3, 3},
         {{1, 11, 8}, {2, 1, 11}, {1, 11, 4}, {3, 11, 2}, {3, 1, 9}},
         {{8, 2, 250, 4}, {9, 3, 75, 4}, {12, 2, 10, 2}, {13, 4, 20, 3}},
         0,
         0,
         2},
        // Lines 2, 6 and 10 start with two Wilds and pay the Wild row (10 each); line 5 TigerLure x4 (30);
        // the middle row holds 8 but reel 5 shows 4 there: no Jig.
        {"DreamWorld runs of Wilds",
         1,
         {61, 35, 32, 20, 10},
         {{11, 8, 5}, {11, 5, 6}, {5, 7, 1}, {1, 5, 6}, {9, 4, 1}},
         {{2, 11, 10, 2}, {5, 5, 30, 4}, {6, 11, 10, 2}, {10, 11, 10, 2}},
         0,
         0,
         -1},
        {"DreamWorld fishing bonus",
         1,
         {21, 39, 47, 39, 35},
         {{5, 6, 10}, {7, 10, 6}, {6, 3, 11}, {7, 10, 6}, {11, 5, 6}},
         {},
         45,
         1,
         -1},
    };
    for (const GoldenSpin& spin : spins) {
        TestVirEvari machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        // The expected spin win is the scatter plus every listed line; every line not listed must
        // pay 0.
        int32_t total = spin.scatter;
        std::set<int32_t> paid;
        for (const ExpectedLine& line : spin.lines) {
            EXPECT_EQ(machine.lineWins[line.line - 1], line.credits) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineSymbol[line.line - 1], line.symbol) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineRunLength[line.line - 1], line.run) << spin.name << " line " << line.line;
            total += line.credits;
            paid.insert(line.line - 1);
        }
        for (int32_t line = 0; line < 15; ++line)
            if (!paid.count(line)) {
                EXPECT_EQ(machine.lineWins[line], 0) << spin.name << " line " << line + 1;
            }
        // Slot 15 holds the scatter pay in credits.
        EXPECT_EQ(machine.lineWins[15], spin.scatter) << spin.name;
        EXPECT_EQ(machine.spinWin, total) << spin.name;
        EXPECT_EQ(machine.bonusTriggered, spin.bonusTriggered) << spin.name;
        EXPECT_EQ(machine.inGameBonusTriggered, spin.jigRow >= 0 ? 1 : 0) << spin.name;
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.jigRowFlags[row], row == spin.jigRow ? 1 : 0) << spin.name << " row " << row;
    }
}

TEST_F(VirEvariRules, Triggers) {
    using M = Machine;
    TestVirEvari machine(nullptr, 0);
    // At 10 lines and 3 a line the total bet is 30, so two Bonus symbols pay 2 x 30 = 60 and five
    // pay 50 x 30 = 1500.
    machine.SetBet(10, 3);

    // Two Bonus symbols pay 2 x the total bet and start nothing.
    const int32_t twoBonus[ReelCount][RowCount] = {{1, 10, 5}, {6, 7, 5}, {5, 6, 10}, {6, 5, 7}, {7, 6, 5}};
    machine.SetWindow(twoBonus);
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[15], 60);
    EXPECT_EQ(machine.bonusTriggered, 0);
    // Bonus cells are marked as winning even when the pair only pays and starts nothing.
    EXPECT_EQ(machine.winCells[0][1], 1);
    EXPECT_EQ(machine.winCells[2][2], 1);

    // Four and five: 10 and 50 times, with the fishing bonus; every Bonus cell is marked.
    const int32_t fiveBonus[ReelCount][RowCount] = {
        {10, 1, 5}, {6, 10, 5}, {5, 6, 10}, {10, 5, 7}, {7, 10, 5}};
    machine.SetWindow(fiveBonus);
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[15], 1500);
    EXPECT_EQ(machine.bonusTriggered, 1);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.winCells[reel][row], fiveBonus[reel][row] == M::Bonus ? 1 : 0);

    // 8 and 9 in different rows start nothing.
    const int32_t apart[ReelCount][RowCount] = {{8, 1, 5}, {6, 7, 5}, {5, 6, 7}, {6, 5, 7}, {7, 9, 5}};
    machine.SetWindow(apart);
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // Neither the 8 cell nor the 9 cell is marked when they are in different rows.
    EXPECT_EQ(machine.winCells[0][0] + machine.winCells[4][1], 0);

    // In the same row they do, in each row.
    for (int32_t row = 0; row < RowCount; ++row) {
        // The window has no Bonus symbol, and the pair is placed on reels 1 and 5 of the row being
        // tested.
        int32_t window[ReelCount][RowCount] = {{1, 5, 6}, {6, 7, 5}, {5, 6, 7}, {6, 5, 7}, {7, 6, 5}};
        window[0][row] = M::InGameBonus;
        window[4][row] = M::InGameBonus1;
        machine.SetWindow(window);
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered, 1) << row;
        for (int32_t flag = 0; flag < RowCount; ++flag)
            EXPECT_EQ(machine.jigRowFlags[flag], flag == row ? 1 : 0) << row;
        EXPECT_EQ(machine.winCells[0][row], 1);
        EXPECT_EQ(machine.winCells[4][row], 1);
    }

    // Each new spin starts with the row flags clear.
    machine.RestartAnimations();
    for (int32_t flag : machine.jigRowFlags)
        EXPECT_EQ(flag, 0);
}

// Each forced outcome fixes some stops and leaves the others to the draw. Outcome 0 gives the
// fishing bonus with a 3 x scatter, 1 the Jig on the bottom row, 2 the Jig on the top row, and 3 a
// 2 x scatter with no bonus. The same stops work in both sets.
TEST_F(VirEvariRules, DeveloperOutcomesCycle) {
    struct Expected {
        int32_t stops[ReelCount]; // -1: the drawn stop
        bool fishing;
        int32_t jigRow;
        int32_t scatter; // x total bet
    };
    const Expected outcomes[4] = {
        {{54, 38, -1, -1, 54}, true, -1, 3},
        {{48, -1, -1, -1, 48}, false, 2, -1},
        {{50, -1, -1, -1, 50}, false, 0, -1},
        {{54, 38, -1, -1, -1}, false, -1, 2},
    };
    for (uint8_t dreamWorld : {0, 1}) {
        TestVirEvari machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        // Eight rounds take the cycle of four round twice; each call clears forceFeature and moves
        // forcedOutcome to the next entry.
        for (int32_t round = 0; round < 8; ++round) {
            const int32_t outcome = round % 4;
            EXPECT_EQ(machine.forcedOutcome, outcome);
            machine.forceFeature = 1;
            // The qualified name turns off virtual dispatch, so VirEvariSlotGameClass's own
            // ChooseReelStops runs.
            machine.VirEvariSlotGameClass::ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            const Expected& expected = outcomes[outcome];
            int32_t stops[ReelCount];
            for (int32_t reel = 0; reel < ReelCount; ++reel) {
                stops[reel] = machine.stopTargets[reel];
                if (expected.stops[reel] >= 0) {
                    EXPECT_EQ(stops[reel], expected.stops[reel]) << outcome;
                }
            }
            // The reels left to the draw are shown at position 6, which holds no Bonus, 8 or 9 in view.
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                if (expected.stops[reel] < 0) stops[reel] = 6;
            machine.ShowStops(stops);
            machine.Evaluate();
            EXPECT_EQ(machine.bonusTriggered, expected.fishing ? 1 : 0) << int(dreamWorld) << outcome;
            EXPECT_EQ(machine.inGameBonusTriggered, expected.jigRow >= 0 ? 1 : 0)
                << int(dreamWorld) << outcome;
            if (expected.jigRow >= 0) {
                EXPECT_EQ(machine.jigRowFlags[expected.jigRow], 1);
            }
            if (expected.scatter >= 0) {
                // The scatter is checked in credits as its multiple of the total bet of 15, such
                // as 3 x 15 = 45 for outcome 0.
                EXPECT_EQ(machine.lineWins[15], expected.scatter * 15) << outcome;
            }
        }
    }
    // An outcome outside the table forces nothing and starts the cycle again.
    TestVirEvari machine(nullptr, 0);
    // 5 is past the four entries, so the call forces nothing and sets the cycle back to outcome 0.
    machine.forcedOutcome = 5;
    machine.forceFeature = 1;
    machine.VirEvariSlotGameClass::ChooseReelStops();
    EXPECT_EQ(machine.forcedOutcome, 0);
}

} // namespace
