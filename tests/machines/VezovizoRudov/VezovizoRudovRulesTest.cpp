// The rules of "Vezovizo Rudov" worked out by hand from its tables: the line rule with its doubling
// wild, the strip sets, golden spins, the sign scatter's numbers, both triggers and the developer
// outcomes.
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VezovizoRudov/VezovizoRudovFixture.h"
#include "tests/support/LineCases.h"

namespace {

using VezovizoRudovRules = VezovizoRudovTest;
using Machine = VezovizoRudovSlotGameClass;

// The constructor alone sets these fields, with no spin needed. Both session statistics blocks
// carry the game id 13, and marquee indexes 0 and 1 give two different texts.
TEST_F(VezovizoRudovRules, IdentityAndSettings) {
    TestVezovizoRudov machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 13);
    EXPECT_STREQ(machine.GetTitle(), "Vezovizo Rudov");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 12);
    EXPECT_EQ(machine.inGameBonusSymbol, 11);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.freeSpinSymbol, -1);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 43);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, -4);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 717);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, -4);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 13u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 13u);
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "COOL REFRESHING CREDITS!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "FRESHLY SQUEEZED!");
}

// Rows are indexed by symbol number minus one and columns by run length minus one. So
// expected[12][4] is five of symbol 13, the wild, paying 5000 at one credit a line. Rows 9 to 11
// (symbols 10 to 12: scatter, in-game bonus and bonus) pay nothing on a line, and every row from
// 13 to 39 must be zero too.
TEST_F(VezovizoRudovRules, PayTableIsTheSameInBothModes) {
    const int32_t expected[13][5] = {
        {0, 0, 25, 100, 800},     {0, 0, 5, 25, 100}, {0, 2, 5, 25, 100},  {0, 0, 10, 50, 125},
        {0, 0, 10, 50, 250},      {0, 0, 5, 25, 100}, {0, 0, 10, 50, 250}, {0, 0, 5, 50, 100},
        {0, 0, 15, 100, 400},     {0, 0, 0, 0, 0},    {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},
        {0, 10, 200, 2000, 5000},
    };
    TestVezovizoRudov machine(nullptr, 0);
    // The table is rebuilt under each balance mode and must come out identical, so only the strips
    // tell the modes apart.
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitPayTable();
        for (int32_t symbol = 0; symbol < 40; ++symbol)
            for (int32_t count = 0; count < 5; ++count)
                EXPECT_EQ(machine.payTable[symbol][count], symbol < 13 ? expected[symbol][count] : 0)
                    << "symbol " << symbol + 1 << " count " << count + 1;
    }
}

using Strips = std::vector<std::vector<int32_t>>;

// The strips are copied out because the next call with the other mode overwrites reelStrips in
// place. The machine is left in the mode last asked for.
Strips StripsOf(TestVezovizoRudov& machine, uint8_t dreamWorld) {
    machine.balanceMode = dreamWorld;
    machine.InitReelStrips();
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

TEST_F(VezovizoRudovRules, StripSetsAndTheirFacts) {
    TestVezovizoRudov machine(nullptr, 0);
    const Strips real = StripsOf(machine, 0);
    const Strips dream = StripsOf(machine, 1);
    // A few positions of each set, as printed.
    EXPECT_EQ((std::vector<int32_t>{real[0][0], real[0][24], real[2][46], real[4][63]}),
              (std::vector<int32_t>{5, 13, 11, 13}));
    EXPECT_EQ((std::vector<int32_t>{dream[0][22], dream[1][10], dream[3][21], dream[4][20]}),
              (std::vector<int32_t>{1, 13, 13, 13}));

    // Over all five reels exactly 17 positions differ between the sets. Each dream strip holds
    // four wilds and each real strip no more. The pitcher bonus keeps to reels 1 to 3 and the
    // lemons bonus to reels 3 to 5, the reels the developer outcomes show them on.
    int32_t differences = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        int32_t realWilds = 0;
        int32_t dreamWilds = 0;
        for (int32_t position = 0; position < StripLength; ++position) {
            differences += real[reel][position] != dream[reel][position];
            realWilds += real[reel][position] == Machine::Reggy;
            dreamWilds += dream[reel][position] == Machine::Reggy;
            for (const Strips* set : {&real, &dream}) {
                const int32_t symbol = (*set)[reel][position];
                if (symbol == Machine::PitcherBonus) {
                    EXPECT_LT(reel, 3) << position;
                }
                if (symbol == Machine::LemonsBonus) {
                    EXPECT_GE(reel, 2) << position;
                }
                // Signs stand at least four positions apart: never two in one window.
                if (symbol != Machine::Sign) continue;
                // Only the next two positions are checked, and the modulo also covers the pair
                // that spans the strip's end and its start. That is enough to keep two signs out
                // of any three-row window.
                for (int32_t gap = 1; gap < 3; ++gap)
                    EXPECT_NE((*set)[reel][(position + gap) % StripLength], Machine::Sign)
                        << reel << position;
            }
        }
        EXPECT_EQ(dreamWilds, 4) << reel;
        EXPECT_LE(realWilds, dreamWilds) << reel;
    }
    EXPECT_EQ(differences, 17);
}

// The preference is read when the machine is built, so it is set before each constructor; position
// 10 of reel 2 is a wild only in the dream set. Changing balanceMode and calling InitReelStrips
// swaps the strips afterwards. The pay table is not rebuilt here and still pays 800 for five of
// symbol 1.
TEST_F(VezovizoRudovRules, ModeSwitchSwapsTheStripsButNotThePays) {
    Preferences.startInDreamWorld = 1;
    TestVezovizoRudov dreamWorld(nullptr, 0);
    EXPECT_EQ(dreamWorld.reelStrips[1][10], 13);
    Preferences.startInDreamWorld = 0;
    TestVezovizoRudov realWorld(nullptr, 0);
    EXPECT_EQ(realWorld.reelStrips[1][10], 2);
    realWorld.balanceMode = 1;
    realWorld.InitReelStrips();
    EXPECT_EQ(realWorld.reelStrips[1][10], 13);
    EXPECT_EQ(realWorld.payTable[0][4], 800);
}

// ----- The line rule -----

TEST_F(VezovizoRudovRules, LineRule) {
    using M = Machine;
    // Each case gives a name, the five symbols of a line, the expected credits, the paying symbol,
    // the run length and whether the pay was doubled. The wilds' own leading run and the run of
    // the first other symbol, which wilds join, are priced separately. The larger pay wins, a tie
    // goes to the symbol, and only a symbol's run that holds a wild is doubled. Example: two wilds
    // pay 10, and Reggy Reggy MilkCow is MilkCow x3, also 10, so the tie pays 10 doubled to 20.
    const LineCase cases[] = {
        // The worked examples.
        {"four wilds beat five Hot",
         {M::Reggy, M::Reggy, M::Reggy, M::Reggy, M::Hot},
         2000,
         M::Reggy,
         4,
         false},
        {"one wild doubles five Hot", {M::Reggy, M::Hot, M::Hot, M::Hot, M::Hot}, 1600, M::Hot, 5, true},
        {"two wilds then a sign", {M::Reggy, M::Reggy, M::Sign, M::Lemon, M::Lemon}, 10, M::Reggy, 2, false},
        {"a sign leads: nothing", {M::Sign, M::Reggy, M::Reggy, M::Reggy, M::Reggy}, 0, 0, 0, false},
        {"a wild then a pitcher bonus",
         {M::Reggy, M::PitcherBonus, M::Lemon, M::Lemon, M::Lemon},
         0,
         0,
         0,
         false},
        {"five wilds", {M::Reggy, M::Reggy, M::Reggy, M::Reggy, M::Reggy}, 5000, M::Reggy, 5, false},
        // Doubling comes after the comparison: three wilds (200) beat four Straws (50, 100 doubled); five
        // Mower (250) beat them before doubling.
        {"three wilds beat four Straws",
         {M::Reggy, M::Reggy, M::Reggy, M::Straws, M::Lemon},
         200,
         M::Reggy,
         3,
         false},
        {"three wilds lose to five Mower",
         {M::Reggy, M::Reggy, M::Reggy, M::Mower, M::Mower},
         500,
         M::Mower,
         5,
         true},
        {"a tie goes to the symbol, doubled",
         {M::Reggy, M::Reggy, M::MilkCow, M::Hot, M::Hot},
         20,
         M::MilkCow,
         3,
         true},
        // A wild in the middle and at the end.
        {"Sunny with a wild inside",
         {M::Sunny, M::Reggy, M::Sunny, M::Lemon, M::Lemon},
         30,
         M::Sunny,
         3,
         true},
        {"a wild does not join a sign", {M::Sign, M::Sign, M::Reggy, M::Hot, M::Hot}, 0, 0, 0, false},
        {"a wild continues a run of 11, unpaid",
         {M::LemonsBonus, M::Reggy, M::LemonsBonus, M::Lemon, M::Lemon},
         0,
         0,
         0,
         false},
        {"wilds then 11: the wilds' own pay",
         {M::Reggy, M::Reggy, M::LemonsBonus, M::Hot, M::Hot},
         10,
         M::Reggy,
         2,
         false},
        // Rows of the pay table without wilds.
        {"Lemons x2", {M::Lemons, M::Lemons, M::Hot, M::Hot, M::Hot}, 2, M::Lemons, 2, false},
        {"Lemon x2 pays nothing", {M::Lemon, M::Lemon, M::Hot, M::Hot, M::Hot}, 0, 0, 0, false},
        {"Hot x3", {M::Hot, M::Hot, M::Hot, M::Lemon, M::Lemon}, 25, M::Hot, 3, false},
        {"Milk cow x5",
         {M::MilkCow, M::MilkCow, M::MilkCow, M::MilkCow, M::MilkCow},
         125,
         M::MilkCow,
         5,
         false},
        {"Pitcher x4", {M::Pitcher, M::Pitcher, M::Pitcher, M::Pitcher, M::Hot}, 25, M::Pitcher, 4, false},
        {"Straws x4", {M::Straws, M::Straws, M::Straws, M::Straws, M::Hot}, 50, M::Straws, 4, false},
        {"Sunny x5", {M::Sunny, M::Sunny, M::Sunny, M::Sunny, M::Sunny}, 400, M::Sunny, 5, false},
        {"Rainy x4", {M::Rainy, M::Rainy, M::Rainy, M::Rainy, M::Lemon}, 50, M::Rainy, 4, false},
        {"three signs pay nothing on a line", {M::Sign, M::Sign, M::Sign, M::Hot, M::Hot}, 0, 0, 0, false},
    };
    TestVezovizoRudov machine(nullptr, 0);
    // Nine lines at one credit a line, so every expected credit equals its pay table entry, or
    // twice it when doubled.
    machine.SetBet(9, 1);
    ExpectLineCases(machine, cases);
}

// The five-wild line always pays 5000 times the line bet, but the FiveWildLines word rises only at
// 9 lines and 5 credits a line. The count lands in session block 1 in mode 0 and in block 0 in
// mode 1, and the other block stays at zero.
TEST_F(VezovizoRudovRules, FiveWildsAreCountedOnlyAtNineLinesOfFive) {
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    const PaylineSymbols fiveWilds = {13, 13, 13, 13, 13};
    for (const Case& c : {Case{9, 5, 1}, Case{9, 4, 0}, Case{8, 5, 0}, Case{9, 1, 0}}) {
        for (uint8_t dreamWorld : {0, 1}) {
            TestVezovizoRudov machine(nullptr, 0);
            machine.balanceMode = dreamWorld;
            machine.SetBet(c.lines, c.bet);
            EXPECT_EQ(machine.EvaluatePayline(fiveWilds, 0), 5);
            EXPECT_EQ(machine.lineWins[0], 5000 * c.bet);
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 0 : 1].words[StatisticsWord::FiveWildLines],
                      c.counted)
                << c.lines << "x" << c.bet;
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 1 : 0].words[StatisticsWord::FiveWildLines], 0u);
        }
    }
}

// ----- Golden spins: fixed stops in each set, at 9 lines and 1 credit a line -----

struct ExpectedLine {
    // Credits are at one credit a line; run is the length of the paying run.
    int32_t line; // from 1
    int32_t symbol;
    int32_t credits;
    int32_t run;
};

// One fixed spin: the balance mode, the stop of each reel, the window those stops must show, and
// the lines that must pay. Every other line of the nine must pay nothing.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount]; // each reel top to bottom
    std::vector<ExpectedLine> lines;
};

TEST_F(VezovizoRudovRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        // Top row Lemon x3 (5); the bottom row's two wilds run into 11, which pays nothing, so they pay
        // their own 10; line 7 (13 13 1 1 1) five Hot helped by wilds: 800 doubled.
        {"RealWorld doubled Hot",
         0,
         {51, 54, 54, 9, 59},
         {{2, 7, 13}, {2, 6, 13}, {2, 1, 11}, {1, 6, 1}, {1, 5, 7}},
         {{2, 2, 5, 3}, {3, 13, 10, 2}, {7, 1, 1600, 5}}},
        // Line 6 (2 2 2 8 7) Lemon x3 (5); line 7 (13 13 2 2 2) five Lemon helped by wilds: 100 doubled;
        // the bottom row's wilds (10) beat Lemons x3 (5).
        {"RealWorld doubled Lemon",
         0,
         {51, 54, 11, 20, 51},
         {{2, 7, 13}, {2, 6, 13}, {4, 2, 3}, {2, 11, 8}, {2, 5, 7}},
         {{3, 13, 10, 2}, {6, 2, 5, 3}, {7, 2, 200, 5}}},
        // The top row (13 13 2 10 13): the wilds' 10 beat Lemon x3 (5); line 6 (13 13 7 13 8) Rainy x4
        // doubled (100); line 7 (7 7 7 10 13) Rainy x3 (10).
        {"DreamWorld wilds and Rainy",
         1,
         {59, 59, 52, 51, 62},
         {{13, 5, 7}, {13, 4, 7}, {2, 7, 2}, {10, 1, 13}, {13, 4, 8}},
         {{2, 13, 10, 2}, {6, 7, 100, 4}, {7, 7, 10, 3}}},
        // Bottom row 13 13 3 7 11: the wilds' 10 beat Lemons x3 (5); lines 7 and 9 Sunny x4 through a
        // wild (100 doubled each); line 8 Sunny x3 (15).
        {"DreamWorld Sunny lines",
         1,
         {57, 27, 5, 59, 8},
         {{1, 9, 13}, {9, 1, 13}, {12, 9, 3}, {13, 3, 7}, {6, 7, 11}},
         {{3, 13, 10, 2}, {7, 9, 200, 4}, {8, 9, 15, 3}, {9, 9, 200, 4}}},
    };
    for (const GoldenSpin& spin : spins) {
        TestVezovizoRudov machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        int32_t total = 0;
        std::set<int32_t> paid;
        for (const ExpectedLine& line : spin.lines) {
            EXPECT_EQ(machine.lineWins[line.line - 1], line.credits) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineSymbol[line.line - 1], line.symbol) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineRunLength[line.line - 1], line.run) << spin.name << " line " << line.line;
            total += line.credits;
            paid.insert(line.line - 1);
        }
        for (int32_t line = 0; line < 9; ++line)
            if (!paid.count(line)) {
                EXPECT_EQ(machine.lineWins[line], 0) << spin.name << " line " << line + 1;
            }
        // With no scatter or bonus paid, the spin's win is exactly the sum of the listed lines,
        // and neither trigger may fire.
        EXPECT_EQ(machine.spinWin, total) << spin.name;
        EXPECT_EQ(machine.bonusTriggered, 0) << spin.name;
        EXPECT_EQ(machine.inGameBonusTriggered, 0) << spin.name;
    }
}

// ----- The sign scatter -----

// The draws of AssignSignNumbers: the row, then one -1/0/+1 step per sign reel.
void ScriptSignDraws(uint32_t row, std::vector<int32_t> steps) {
    // The first predicate accepts a draw whose low two bits equal the wanted row. Each later one
    // accepts a draw whose remainder by 3, less 1, equals the wanted step, in the order
    // AssignSignNumbers draws them.
    std::vector<std::function<bool(uint32_t)>> draws{[row](uint32_t r) { return (r & 3) == row; }};
    for (int32_t step : steps)
        draws.push_back([step](uint32_t r) { return static_cast<int32_t>(r % 3) - 1 == step; });
    SeedSoNextDrawsAre(draws);
}

// Each sign's number is the table entry for its column in the drawn row, plus its step. Worked:
// four signs on row 2 (3 3 5 5) with steps +1, 0, -1, 0 give 4, 3, 4, 5 on reels 2 to 5. The
// scatter line pays the sum times the total bet, so five signs summing 66 at 9 lines of 2 credits
// pay 66 x 18 = 1188.
TEST_F(VezovizoRudovRules, SignNumbersComeFromTheDrawnRowByColumn) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        uint32_t row;
        std::vector<int32_t> steps;
        int32_t numbers[ReelCount];
    };
    const Case cases[] = {
        // Reels 1, 3 and 5 take columns 0, 1 and 2 of row 3 of the three-sign table (3 4 5).
        {"three on reels 1, 3, 5",
         {{10, 1, 2}, {1, 2, 3}, {2, 10, 3}, {4, 5, 6}, {1, 2, 10}},
         3,
         {0, 0, 0},
         {3, 0, 4, 0, 5}},
        {"three with steps",
         {{10, 1, 2}, {1, 2, 3}, {2, 10, 3}, {4, 5, 6}, {1, 2, 10}},
         1,
         {-1, 1, 0},
         {1, 0, 4, 0, 5}},
        // Four signs, row 2 (3 3 5 5), on reels 2 to 5.
        {"four on reels 2 to 5",
         {{1, 2, 3}, {10, 2, 3}, {2, 10, 3}, {10, 5, 6}, {1, 2, 10}},
         2,
         {1, 0, -1, 0},
         {0, 4, 3, 4, 5}},
        // Five signs, row 1 (5 10 15 15 20).
        {"five",
         {{10, 1, 2}, {10, 2, 3}, {2, 10, 3}, {10, 5, 6}, {1, 2, 10}},
         1,
         {0, 0, 0, 0, 1},
         {5, 10, 15, 15, 21}},
    };
    for (const Case& c : cases) {
        TestVezovizoRudov machine(nullptr, 0);
        machine.SetBet(9, 2);
        machine.SetWindow(c.window);
        // The draws are scripted after the window is set and before Evaluate, whose draws they
        // fix.
        ScriptSignDraws(c.row, c.steps);
        machine.Evaluate();
        int32_t sum = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            EXPECT_EQ(machine.signNumbers[reel], c.numbers[reel]) << c.name << " reel " << reel + 1;
            sum += c.numbers[reel];
            const bool hasSign = c.numbers[reel] != 0;
            EXPECT_EQ(machine.reelHasSign[reel], hasSign ? 1 : 0) << c.name << " reel " << reel + 1;
            for (int32_t row = 0; row < RowCount; ++row)
                if (c.window[reel][row] == Machine::Sign) {
                    EXPECT_EQ(machine.winCells[reel][row], 1) << c.name;
                }
        }
        // Line index 9 is the scatter line, and the spin's win adds it to whatever the nine
        // paylines pay on this window.
        EXPECT_EQ(machine.lineWins[9], sum * 18) << c.name;
        int32_t lines = 0;
        for (int32_t line = 0; line < 9; ++line)
            lines += machine.lineWins[line];
        EXPECT_EQ(machine.spinWin, lines + sum * 18) << c.name;
        EXPECT_EQ(machine.inGameBonusTriggered, 1) << c.name;
    }
}

// Two signs are one short of the trigger. There is no scatter pay and no in-game bonus, the sign
// cell stays unmarked and every sign number is zero.
TEST_F(VezovizoRudovRules, TwoSignsPayAndRevealNothing) {
    TestVezovizoRudov machine(nullptr, 0);
    machine.SetBet(9, 1);
    const int32_t window[ReelCount][RowCount] = {{10, 1, 2}, {1, 2, 3}, {2, 3, 4}, {4, 5, 6}, {1, 2, 10}};
    machine.SetWindow(window);
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[9], 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.winCells[0][0], 0);
    for (int32_t number : machine.signNumbers)
        EXPECT_EQ(number, 0);
}

// ----- Bonus triggers -----

TEST_F(VezovizoRudovRules, BonusTriggers) {
    // bonusKind is preset to -1, so a spin without a trigger must leave it untouched. Three 12s on
    // reels 1 to 3 start the lemonade stand, and three 11s on reels 3 to 5 start the shell game;
    // when both land, only the lemonade stand is chosen. 12s that miss reel 3, or 11s that miss
    // reel 5, trigger nothing.
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t triggered;
        int32_t kind;
    };
    const Case cases[] = {
        {"12 on reels 1 to 3",
         {{12, 1, 2}, {1, 12, 3}, {2, 3, 12}, {4, 5, 6}, {1, 2, 4}},
         1,
         Machine::LemonadeStand},
        {"11 on reels 3 to 5",
         {{1, 2, 3}, {1, 2, 3}, {11, 3, 4}, {4, 11, 6}, {1, 2, 11}},
         1,
         Machine::ShellGame},
        {"both: only the lemonade stand",
         {{12, 1, 2}, {1, 12, 3}, {12, 11, 4}, {4, 11, 6}, {1, 2, 11}},
         1,
         Machine::LemonadeStand},
        {"12 on reels 1 and 2 only", {{12, 1, 2}, {1, 12, 3}, {2, 3, 4}, {4, 5, 6}, {12, 2, 4}}, 0, -1},
        {"11 on reels 2 to 4 only", {{1, 2, 3}, {11, 2, 3}, {11, 3, 4}, {4, 11, 6}, {1, 2, 4}}, 0, -1},
    };
    for (const Case& c : cases) {
        TestVezovizoRudov machine(nullptr, 0);
        machine.SetBet(9, 1);
        machine.bonusKind = -1;
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered, c.triggered) << c.name;
        EXPECT_EQ(machine.bonusKind, c.kind) << c.name;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                // Only the bonus symbols' cells: the line wins of the window mark others.
                const int32_t symbol = c.window[reel][row];
                if (symbol != 11 && symbol != 12) continue;
                // A triggered bonus marks only its own symbol's cells: every 12 for the lemonade
                // stand, or only the 11s on reels 3 to 5 for the shell game. The other bonus
                // symbol stays unmarked.
                const bool marked =
                    c.triggered && ((c.kind == Machine::LemonadeStand && symbol == 12) ||
                                    (c.kind == Machine::ShellGame && symbol == 11 && reel >= 2));
                EXPECT_EQ(machine.winCells[reel][row], marked ? 1 : 0) << c.name << " " << reel << row;
            }
    }
}

// forcedOutcome walks 0, 1, 2 and wraps, one step per forced spin, so six presses cycle twice in
// each strip set, and ChooseReelStops clears forceFeature each time. Outcome 0 must show the
// pitcher bonus on reels 1 to 3 and outcome 1 the lemons bonus on reels 3 to 5. Outcome 2 must
// show a sign on reels 1, 2, 3 and 5.
TEST_F(VezovizoRudovRules, DeveloperOutcomesCycleInBothSets) {
    for (uint8_t dreamWorld : {0, 1}) {
        TestVezovizoRudov machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        for (int32_t press = 0; press < 6; ++press) {
            const int32_t outcome = press % 3;
            EXPECT_EQ(machine.forcedOutcome, outcome);
            machine.forceFeature = 1;
            machine.ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            machine.ShowStops(machine.stopTargets);
            const auto shows = [&](int32_t reel, int32_t symbol) {
                const auto& column = machine.reelWindow[reel];
                return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
            };
            if (outcome == 0) {
                for (int32_t reel : {0, 1, 2})
                    EXPECT_TRUE(shows(reel, Machine::PitcherBonus)) << int(dreamWorld) << reel;
            }
            if (outcome == 1) {
                for (int32_t reel : {2, 3, 4})
                    EXPECT_TRUE(shows(reel, Machine::LemonsBonus)) << int(dreamWorld) << reel;
            }
            if (outcome == 2) {
                for (int32_t reel : {0, 1, 2, 4})
                    EXPECT_TRUE(shows(reel, Machine::Sign)) << int(dreamWorld) << reel;
            }
        }
    }
    // An index past the features spins normally and starts the cycle again.
    TestVezovizoRudov machine(nullptr, 0);
    // With an index past the three features, the override's stops must equal the base class's
    // stops drawn from the same seed, so the generator is reseeded before each call. For both 3
    // and 6, the index then returns to 0.
    for (int32_t index : {3, 6}) {
        machine.forcedOutcome = index;
        machine.forceFeature = 1;
        SeedRandom(5);
        machine.ChooseReelStops();
        int32_t drawn[ReelCount];
        std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), drawn);
        SeedRandom(5);
        machine.FiveReelSlotGameClass::ChooseReelStops();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(drawn[reel], machine.stopTargets[reel]) << index;
        EXPECT_EQ(machine.forcedOutcome, 0);
    }
}

} // namespace
