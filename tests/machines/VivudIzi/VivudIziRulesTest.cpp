// The rules of "Divev Ozi" worked out by hand from its tables: line wins with the doubling Sun, the
// scatter pay, the free-spin trigger, the multiplier, the strip sets and the facts of the strips.
#include <set>
#include <tuple>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VivudIzi/VivudIziFixture.h"

namespace {

using Rules = VivudIziTest;

// These aliases let the tables below name the three special symbols instead of giving their
// numbers; every other symbol in this file is written as its number.
constexpr int32_t Sun = VivudIziSlotGameClass::Sun;
constexpr int32_t Scatter = VivudIziSlotGameClass::Scatter;
constexpr int32_t FreeSpins = VivudIziSlotGameClass::FreeSpins;

// Paylines take indexes 0 to 19 and the pseudo-lines follow them: scatter 20, bonus 21, in-game
// bonus 22, free spins 23. That is why later tests read the scatter pay from lineWins[20] and the
// spins a retrigger adds from lineWins[21].
TEST_F(Rules, IdentityAndSettings) {
    TestVivudIzi machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 48);
    EXPECT_STREQ(machine.GetTitle(), "Divev Ozi");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, 22);
    EXPECT_EQ(machine.freeSpinLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.freeSpinSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 11);
    // Outside free spins the multiplier rests at 1, so a fresh machine never shows 0.
    EXPECT_EQ(machine.freeSpinMultiplier, 1);
    EXPECT_EQ(machine.freeRoundOver, 0);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    // Both session statistics blocks are stamped with the game id when the machine is built, not
    // when a spin is recorded.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 48u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 48u);

    char text[64];
    // Indexes 2 and 3 give the same text, so the test checks four indexes rather than three.
    const char* expected[] = {"DIVEV OZI!", "MAY COCHIMETL GRANT YOU SUCCESS!!", "TENOCHTITLAN!",
                              "TENOCHTITLAN!"};
    for (int32_t index = 0; index < 4; ++index) {
        machine.GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, expected[index]) << index;
    }
    // A short buffer keeps the start of the text, ended.
    machine.GetMarqueeText(text, 6, 0);
    // A size of 6 leaves room for five characters and the terminator, so the first word comes back
    // whole and ended.
    EXPECT_STREQ(text, "DIVEV");
    // The count-up loop is used outside free spins only.
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    // Setting the running flag alone, without entering free spins, is enough to turn the count-up
    // loop off.
    machine.freeSpinsRunning = 1;
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
}

TEST_F(Rules, PayTableAsPrinted) {
    TestVivudIzi machine(nullptr, 0);
    // Row r holds symbol r + 1 and column c holds a run of c + 1, so row 8 is the Scatter (two pay
    // 1) and row 10 is the Sun, which pays even alone.
    const int32_t expected[11][5] = {
        {0, 0, 10, 40, 150}, {0, 0, 40, 80, 400}, {0, 0, 10, 25, 150},     {0, 0, 40, 80, 400},
        {0, 0, 5, 10, 50},   {0, 0, 20, 75, 250}, {0, 0, 5, 20, 75},       {0, 0, 20, 50, 250},
        {0, 1, 3, 10, 50},   {0, 0, 0, 0, 0},     {2, 10, 100, 400, 2000},
    };
    // The pay table is read up to 40 symbols, and every row past symbol 11 must stay zero.
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

// A fingerprint of each strip set: reel 1 at positions 6, 18 and 13.
std::tuple<int32_t, int32_t, int32_t> Fingerprint(const TestVivudIzi& machine) {
    // Any two of the four sets differ in at least one of these three cells. For example, base
    // RealWorld (10, 5, 9) and base DreamWorld (10, 11, 9) differ only at position 18.
    return {machine.reelStrips[0][6], machine.reelStrips[0][18], machine.reelStrips[0][13]};
}

// The free set follows either flag: triggered without running already selects it, as the door
// does. balanceMode alone chooses between RealWorld and DreamWorld.
TEST_F(Rules, StripSetChosenByFlagsAndMode) {
    struct Case {
        uint8_t dreamWorld;
        uint8_t triggered;
        uint8_t running;
        std::tuple<int32_t, int32_t, int32_t> fingerprint;
    };
    const auto baseRealWorld = std::make_tuple(10, 5, 9);
    const auto baseDreamWorld = std::make_tuple(10, 11, 9);
    const auto freeRealWorld = std::make_tuple(10, 5, 11);
    const auto freeDreamWorld = std::make_tuple(3, 5, 11);
    const Case cases[] = {
        {0, 0, 0, baseRealWorld},  {1, 0, 0, baseDreamWorld}, {0, 1, 0, freeRealWorld},
        {1, 1, 0, freeDreamWorld}, {0, 0, 1, freeRealWorld},  {1, 0, 1, freeDreamWorld},
        {1, 1, 1, freeDreamWorld},
    };
    // One machine serves every case, because each InitReelStrips call refills all reels and
    // nothing carries over from the case before.
    TestVivudIzi machine(nullptr, 0);
    for (const Case& c : cases) {
        machine.balanceMode = c.dreamWorld;
        machine.freeSpinsTriggered = c.triggered;
        machine.freeSpinsRunning = c.running;
        machine.InitReelStrips();
        EXPECT_EQ(Fingerprint(machine), c.fingerprint)
            << int(c.dreamWorld) << int(c.triggered) << int(c.running);
    }
}

TEST_F(Rules, ConstructionFillsTheStripsOfThePreferredMode) {
    // The constructor reads this global preference, so the value set just before each construction
    // decides which base set the strips start in.
    Preferences.startInDreamWorld = 1;
    TestVivudIzi dreamWorld(nullptr, 0);
    EXPECT_EQ(Fingerprint(dreamWorld), std::make_tuple(10, 11, 9));
    Preferences.startInDreamWorld = 0;
    TestVivudIzi realWorld(nullptr, 0);
    EXPECT_EQ(Fingerprint(realWorld), std::make_tuple(10, 5, 9));
}

using Strips = std::vector<std::vector<int32_t>>;

// Clearing the triggered flag leaves the running flag as the only thing that picks the free set.
// The strips are copied out because the next call refills the same arrays.
Strips StripsOf(TestVivudIzi& machine, uint8_t dreamWorld, bool free) {
    machine.balanceMode = dreamWorld;
    machine.freeSpinsTriggered = 0;
    machine.freeSpinsRunning = free ? 1 : 0;
    machine.InitReelStrips();
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

// (reel from 1, position from 0) of every entry that differs between two sets.
std::set<std::pair<int32_t, int32_t>> Differences(const Strips& a, const Strips& b) {
    // An ordered set gives a result that compares with the expected literal whatever order the
    // differences are found in.
    std::set<std::pair<int32_t, int32_t>> positions;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (a[reel][position] != b[reel][position]) positions.insert({reel + 1, position});
    return positions;
}

// The four sets are built one after another on one machine; each StripsOf call refills the strips
// before copying them.
TEST_F(Rules, DreamWorldSetsDifferInNinePositions) {
    TestVivudIzi machine(nullptr, 0);
    const Strips baseReal = StripsOf(machine, 0, false);
    const Strips baseDream = StripsOf(machine, 1, false);
    const Strips freeReal = StripsOf(machine, 0, true);
    const Strips freeDream = StripsOf(machine, 1, true);

    // Base: Suns added on reels 1, 2 and 3, a FreeSpins gone from reel 1, Scatters moved on reels 4
    // and 5, one Pottery turned Mask on reel 5.
    const std::set<std::pair<int32_t, int32_t>> base = {{1, 18}, {1, 62}, {2, 8},  {3, 16}, {4, 13},
                                                        {4, 43}, {5, 13}, {5, 20}, {5, 43}};
    EXPECT_EQ(Differences(baseReal, baseDream), base);
    EXPECT_EQ(baseDream[0][18], Sun);
    EXPECT_EQ(baseDream[1][8], Sun);
    EXPECT_EQ(baseDream[2][16], Sun);
    EXPECT_EQ(baseReal[0][62], FreeSpins);
    // In DreamWorld, symbol 3 takes the place of reel 1's FreeSpins at position 62.
    EXPECT_EQ(baseDream[0][62], 3);
    // Reel 5 position 20 turns symbol 7 (Pottery) into 5 (Mask).
    EXPECT_EQ(baseReal[4][20], 7);
    EXPECT_EQ(baseDream[4][20], 5);

    // Free spins: a Sun more on every reel, FreeSpins moved on reels 1 and 3.
    const std::set<std::pair<int32_t, int32_t>> free = {{1, 6},  {1, 15}, {1, 37}, {2, 49}, {3, 20},
                                                        {3, 24}, {3, 29}, {4, 31}, {5, 14}};
    EXPECT_EQ(Differences(freeReal, freeDream), free);
    // Five of the nine free differences are one Sun on each reel. The other four, on reels 1 and
    // 3, are where FreeSpins moved.
    for (auto [reel, position] :
         std::vector<std::pair<int, int>>{{1, 15}, {2, 49}, {3, 29}, {4, 31}, {5, 14}})
        EXPECT_EQ(freeDream[reel - 1][position], Sun) << reel << " " << position;
}

// All four sets are scanned, and every start position is taken as the top of a three-row window.
// Reels 2 and 4 (indexes 1 and 3) must hold no FreeSpins, and the other reels at least one.
TEST_F(Rules, FreeSpinsOnlyOnReels135AndNeverTwiceInAWindow) {
    TestVivudIzi machine(nullptr, 0);
    for (uint8_t dreamWorld : {0, 1}) {
        for (bool free : {false, true}) {
            const Strips strips = StripsOf(machine, dreamWorld, free);
            for (int32_t reel = 0; reel < ReelCount; ++reel) {
                int32_t freeSpinsSymbols = 0;
                for (int32_t position = 0; position < StripLength; ++position) {
                    freeSpinsSymbols += strips[reel][position] == FreeSpins;
                    int32_t windowFreeSpins = 0;
                    int32_t windowScatters = 0;
                    for (int32_t row = 0; row < RowCount; ++row) {
                        // The modulo wraps the window around the strip's end: the window starting
                        // at the last position also shows positions 0 and 1.
                        const int32_t symbol = strips[reel][(position + row) % StripLength];
                        windowFreeSpins += symbol == FreeSpins;
                        windowScatters += symbol == Scatter;
                    }
                    // At most one FreeSpins and one Scatter per window means each reel adds at
                    // most one to a count, so three FreeSpins need three different reels.
                    EXPECT_LE(windowFreeSpins, 1) << int(dreamWorld) << free << reel << position;
                    EXPECT_LE(windowScatters, 1) << int(dreamWorld) << free << reel << position;
                }
                if (reel == 1 || reel == 3) {
                    EXPECT_EQ(freeSpinsSymbols, 0) << int(dreamWorld) << free << reel;
                } else {
                    EXPECT_GT(freeSpinsSymbols, 0) << int(dreamWorld) << free << reel;
                }
            }
        }
    }
}

// ----- Golden spins: fixed stops in each set, at 20 lines and 1 credit a line -----

struct ExpectedLine {
    // Credits already include the Sun's doubling and any free-spin multiplier, at 1 credit a line.
    // Run is the length the machine records for the line.
    int32_t line; // from 1
    int32_t symbol;
    int32_t credits;
    int32_t run;
};

// The window is the expected result of the stops and is checked before the wins, so a strip change
// fails there first. scatterPay is the pay after the multiplier.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t multiplier; // 0: the base game, else free spins at this multiplier
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];
    std::vector<ExpectedLine> lines;
    int32_t scatterPay;
    bool freeSpinsSymbolsOnThree;
};

const GoldenSpin GoldenSpins[] = {
    // Reel 1 shows the Sun on top: every line through it pays the Sun's own 2, and line 4
    // (Sun, Statue, Statue, Statue, Mask) pays four Statues, 50, doubled by the Sun.
    {"base RealWorld, Sun lines and a doubled Statue",
     0,
     0,
     {19, 25, 0, 61, 55},
     {{11, 5, 3}, {5, 8, 1}, {3, 6, 8}, {6, 8, 7}, {5, 1, 7}},
     {{2, Sun, 2, 1},
      {4, 8, 100, 4},
      {6, Sun, 2, 1},
      {10, Sun, 2, 1},
      {14, Sun, 2, 1},
      {16, Sun, 2, 1},
      {20, Sun, 2, 1}},
     0,
     false},
    {"base RealWorld, FreeSpins on reels 1, 3 and 5",
     0,
     0,
     {21, 22, 25, 32, 47},
     {{3, 10, 5}, {11, 3, 1}, {8, 10, 2}, {1, 5, 8}, {3, 8, 10}},
     {},
     0,
     true},
    // Two Scatters pay once the total bet.
    {"base RealWorld, two Scatters",
     0,
     0,
     {49, 44, 52, 29, 43},
     {{7, 1, 7}, {3, 9, 7}, {6, 1, 9}, {4, 6, 11}, {2, 3, 5}},
     {},
     20,
     false},
    {"base RealWorld, five Lions on line 14",
     0,
     0,
     {27, 34, 9, 54, 28},
     {{3, 10, 4}, {8, 3, 1}, {5, 3, 1}, {7, 3, 5}, {3, 4, 5}},
     {{14, 3, 150, 5}},
     0,
     false},
    // The DreamWorld Sun on reel 3 (position 16) completes three Masks and three Potteries, doubled.
    {"base DreamWorld, Suns doubling Masks and Potteries",
     1,
     0,
     {38, 22, 18, 28, 18},
     {{5, 10, 7}, {11, 3, 1}, {11, 5, 11}, {3, 4, 6}, {1, 7, 5}},
     {{2, 5, 10, 3}, {6, 5, 10, 3}, {10, 5, 10, 3}, {17, 7, 10, 3}},
     0,
     false},
    {"base DreamWorld, FreeSpins on reels 1, 3 and 5",
     1,
     0,
     {50, 41, 26, 33, 39},
     {{1, 7, 10}, {7, 5, 5}, {10, 2, 3}, {5, 8, 3}, {10, 5, 1}},
     {},
     0,
     true},
    // Four Potteries (20) and five Potteries (75), three times each.
    {"free RealWorld at 3x, Potteries",
     0,
     3,
     {40, 54, 49, 18, 40},
     {{7, 5, 7}, {7, 3, 1}, {7, 1, 7}, {7, 7, 2}, {5, 1, 7}},
     {{2, 7, 60, 4}, {17, 7, 225, 5}},
     0,
     false},
    {"free RealWorld at 2x, a retrigger and three Lions",
     0,
     2,
     {21, 46, 33, 49, 39},
     {{3, 10, 5}, {7, 3, 8}, {10, 8, 3}, {5, 1, 5}, {10, 5, 1}},
     {{4, 3, 20, 3}},
     0,
     true},
    // Three Scatters pay three times the total bet, four times over.
    {"free DreamWorld at 4x, three Scatters",
     1,
     4,
     {40, 39, 13, 45, 13},
     {{7, 5, 7}, {9, 3, 7}, {3, 5, 9}, {9, 7, 3}, {3, 5, 11}},
     {},
     240,
     false},
    {"free DreamWorld at 1x, a retrigger and three Potteries",
     1,
     1,
     {51, 40, 38, 44, 39},
     {{7, 10, 1}, {3, 7, 5}, {7, 10, 8}, {3, 9, 7}, {10, 5, 1}},
     {{20, 7, 5, 3}},
     0,
     true},
};

TEST_F(Rules, GoldenSpins) {
    for (const GoldenSpin& spin : GoldenSpins) {
        SCOPED_TRACE(spin.name);
        TestVivudIzi machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        // EnterFreeSpins refills the strips itself. The base game only refills them, so the
        // balanceMode set just above picks the set in both branches.
        if (spin.multiplier > 0)
            machine.EnterFreeSpins(spin.multiplier);
        else
            machine.InitReelStrips();
        // Starting from 4 spins left makes a retrigger show as 14, and lets the base game prove it
        // leaves the count alone.
        machine.freeSpinsLeft = 4;
        machine.SetBet(20, 1);
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row])
                    << "reel " << reel + 1 << " row " << row;

        machine.EvaluateWins();

        int32_t total = spin.scatterPay;
        std::vector<ExpectedLine> paid;
        // A line counts as paid if it has credits or a recorded symbol, so a stray symbol with no
        // pay still makes the counts differ.
        for (int32_t line = 0; line < 20; ++line)
            if (machine.lineWins[line] != 0 || machine.lineSymbol[line] != 0)
                paid.push_back({line + 1, machine.lineSymbol[line], machine.lineWins[line],
                                machine.lineRunLength[line]});
        // ASSERT rather than EXPECT, so the loop below never reads past either vector.
        ASSERT_EQ(paid.size(), spin.lines.size());
        for (size_t i = 0; i < paid.size(); ++i) {
            EXPECT_EQ(paid[i].line, spin.lines[i].line);
            EXPECT_EQ(paid[i].symbol, spin.lines[i].symbol) << "line " << paid[i].line;
            EXPECT_EQ(paid[i].credits, spin.lines[i].credits) << "line " << paid[i].line;
            EXPECT_EQ(paid[i].run, spin.lines[i].run) << "line " << paid[i].line;
            total += spin.lines[i].credits;
        }
        EXPECT_EQ(machine.lineWins[20], spin.scatterPay);
        EXPECT_EQ(machine.scatterPaid, spin.scatterPay > 0 ? 1 : 0);
        // In free spins every win goes to freeSpinWin and spinWin stays 0. A retrigger adds 10
        // spins and records 10 on lineWins[21] instead of raising the in-game bonus flag.
        if (spin.multiplier > 0) {
            EXPECT_EQ(machine.freeSpinWin, total);
            EXPECT_EQ(machine.spinWin, 0);
            EXPECT_EQ(machine.inGameBonusTriggered, 0);
            EXPECT_EQ(machine.freeSpinsLeft, spin.freeSpinsSymbolsOnThree ? 14 : 4);
            EXPECT_EQ(machine.lineWins[21], spin.freeSpinsSymbolsOnThree ? 10 : 0);
        } else {
            // In the base game the total lands in spinWin, and three FreeSpins only raise
            // inGameBonusTriggered.
            EXPECT_EQ(machine.spinWin, total);
            EXPECT_EQ(machine.inGameBonusTriggered, spin.freeSpinsSymbolsOnThree ? 1 : 0);
            EXPECT_EQ(machine.freeSpinsLeft, 4);
        }
        // Evaluation sets neither flag; the free-spin flag is set later, when the door closes.
        EXPECT_EQ(machine.bonusTriggered, 0);
        EXPECT_EQ(machine.freeSpinsTriggered, 0);
        // Every FreeSpins symbol of a trigger lights up.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (spin.window[reel][row] == FreeSpins && spin.freeSpinsSymbolsOnThree) {
                    // Only a triggering window's FreeSpins cells are checked; other marked cells
                    // are left to the line and scatter checks.
                    EXPECT_EQ(machine.winCells[reel][row], 1) << reel << row;
                }
    }
}

// ----- One line at a time -----

struct LineCase {
    // A multiplier of -1 stands for entering free spins at multiplier 0, because 0 already means
    // the base game.
    const char* name;
    int32_t symbols[ReelCount];
    int32_t multiplier; // 0: base game
    int32_t credits;    // at 1 credit a line
    int32_t symbol;
    int32_t run;
    bool wildInWin;
};

// Each case runs on a fresh machine. For Sun, Sun, Sun, Sun, Lion, the Suns' run of four pays 400,
// while five Lions doubled would pay 300, so the Suns win and nothing is doubled. At 5x, three
// Lions pay 10 × 2 × 5 = 100. At 25, the multiplier is held to 20, so the Sun's 2 becomes 40.
TEST_F(Rules, LineWinsWithTheDoublingSun) {
    const LineCase cases[] = {
        {"Sun, Scatter: the Sun's own row at one", {Sun, Scatter, 1, 1, 1}, 0, 2, Sun, 1, false},
        {"Sun, FreeSpins: the Sun is not taken for FreeSpins",
         {Sun, FreeSpins, 10, 1, 1},
         0,
         2,
         Sun,
         1,
         false},
        {"Sun, Sun, Lion, Lion, Mask: four Lions doubled", {Sun, Sun, 3, 3, 5}, 0, 50, 3, 4, true},
        {"Lion, Sun, Lion, Mask, Mask: three Lions doubled", {3, Sun, 3, 5, 5}, 0, 20, 3, 3, true},
        {"Sun, Sun, Sun, Jewels, Jewels: Jewels at five doubled", {Sun, Sun, Sun, 2, 2}, 0, 800, 2, 5, true},
        {"Sun, Sun, Sun, Sun, Lion: the Suns' 400 beat the Lions' 150",
         {Sun, Sun, Sun, Sun, 3},
         0,
         400,
         Sun,
         4,
         false},
        {"Sun, Sun, Mask, Mask, Lion: a tie goes to the symbol", {Sun, Sun, 5, 5, 3}, 0, 20, 5, 4, true},
        {"five Suns pay their own row, undoubled", {Sun, Sun, Sun, Sun, Sun}, 0, 2000, Sun, 5, false},
        {"five Fire pots", {1, 1, 1, 1, 1}, 0, 150, 1, 5, false},
        {"a Scatter line pays nothing", {Scatter, Scatter, Scatter, Sun, Sun}, 0, 0, 0, 0, false},
        {"FreeSpins are not substituted", {FreeSpins, Sun, FreeSpins, 1, 1}, 0, 0, 0, 0, false},
        {"two of a symbol pay nothing", {6, 6, 1, 1, 1}, 0, 0, 0, 0, false},
        {"free spins at 5x: three Lions doubled", {3, Sun, 3, 5, 5}, 5, 100, 3, 3, true},
        {"free spins at 0 count as 1x", {1, 1, 1, 2, 2}, -1, 10, 1, 3, false},
        {"free spins at 25 count as 20x", {Sun, Scatter, 1, 1, 1}, 25, 40, Sun, 1, false},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestVivudIzi machine(nullptr, 0);
        // The negative marker maps to 0 here, which shows the clamp counting a 0 multiplier as 1x.
        if (c.multiplier != 0) machine.EnterFreeSpins(c.multiplier < 0 ? 0 : c.multiplier);
        machine.SetBet(20, 1);
        PaylineSymbols symbols;
        std::copy(std::begin(c.symbols), std::end(c.symbols), symbols.begin());
        // EvaluatePayline returns the run length and writes its results into the line slot it is
        // given, 6 here.
        EXPECT_EQ(machine.EvaluatePayline(symbols, 6), c.run);
        EXPECT_EQ(machine.lineWins[6], c.credits);
        EXPECT_EQ(machine.lineSymbol[6], c.symbol);
        EXPECT_EQ(machine.wildInWin, c.wildInWin ? 1 : 0);
        // The line's credits are also added to the running win of the current mode.
        EXPECT_EQ(c.multiplier != 0 ? machine.freeSpinWin : machine.spinWin, c.credits);
    }
}

// Four Lions pay 25 a credit; at 3 credits a line that is 75, doubled by the Suns to 150.
TEST_F(Rules, LinePayScalesWithTheBetPerLine) {
    TestVivudIzi machine(nullptr, 0);
    machine.SetBet(20, 3);
    EXPECT_EQ(machine.EvaluatePayline({Sun, Sun, 3, 3, 5}, 0), 4);
    EXPECT_EQ(machine.lineWins[0], 150); // 25 x 3, doubled
}

// The pay always scales with the bet, but the statistics count five Suns only at 20 lines and 5
// credits a line; 19 lines or 4 credits do not count.
TEST_F(Rules, FiveSunsCountedOnlyAtMaximumBet) {
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    for (const Case& c : {Case{20, 5, 1}, Case{20, 4, 0}, Case{19, 5, 0}}) {
        TestVivudIzi machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        machine.EvaluatePayline({Sun, Sun, Sun, Sun, Sun}, 0);
        EXPECT_EQ(machine.lineWins[0], 2000 * c.bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted)
            << c.lines << " x " << c.bet;
    }
}

// ----- Scatters and the trigger -----

TEST_F(Rules, ScatterPays) {
    struct Case {
        const char* name;
        int32_t scatters;
        int32_t multiplier;
        int32_t pay; // at a total bet of 20
    };
    // Pays are the Scatter row times the total bet of 20, for example five pay 50 × 20 = 1000. In
    // free spins they are multiplied again: 1000 × 7 = 7000.
    const Case cases[] = {
        {"one Scatter pays nothing", 1, 0, 0}, {"two pay once the bet", 2, 0, 20},
        {"three pay three times", 3, 0, 60},   {"four pay ten times", 4, 0, 200},
        {"five pay fifty times", 5, 0, 1000},  {"five at 7x in free spins", 5, 7, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestVivudIzi machine(nullptr, 0);
        if (c.multiplier) machine.EnterFreeSpins(c.multiplier);
        machine.SetBet(20, 1);
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}};
        // Each Scatter goes on a different reel at row reel % 3, so four Scatters sit on rows 0,
        // 1, 2 and 0.
        for (int32_t reel = 0; reel < c.scatters; ++reel)
            window[reel][reel % RowCount] = Scatter;
        machine.SetWindow(window);
        machine.PayScatters();
        EXPECT_EQ(machine.lineWins[20], c.pay);
        EXPECT_EQ(machine.scatterPaid, c.pay > 0 ? 1 : 0);
        EXPECT_EQ(c.multiplier ? machine.freeSpinWin : machine.spinWin, c.pay);
        // Scatter cells are marked only when the scatters pay, so a single Scatter stays unmarked.
        for (int32_t reel = 0; reel < c.scatters; ++reel)
            EXPECT_EQ(machine.winCells[reel][reel % RowCount], c.pay > 0 ? 1 : 0);
    }
}

// The round end flag is set first, to show that a trigger clears it and a non-trigger leaves it.
TEST_F(Rules, ThreeFreeSpinsSymbolsTriggerAnywhere) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        bool triggers;
    };
    const Case cases[] = {
        {"two never trigger", {{10, 1, 2}, {3, 4, 5}, {1, 10, 2}, {3, 4, 5}, {1, 2, 3}}, false},
        {"three on the top rows", {{10, 1, 2}, {3, 4, 5}, {10, 1, 2}, {3, 4, 5}, {10, 2, 3}}, true},
        {"three on mixed rows", {{1, 2, 10}, {3, 4, 5}, {1, 10, 2}, {3, 4, 5}, {10, 2, 3}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestVivudIzi machine(nullptr, 0);
        // One line played: the trigger does not care about lines.
        machine.SetBet(1, 1);
        machine.freeRoundOver = 1;
        machine.SetWindow(c.window);
        machine.EvaluateWins();
        EXPECT_EQ(machine.inGameBonusTriggered, c.triggers ? 1 : 0);
        EXPECT_EQ(machine.freeRoundOver, c.triggers ? 0 : 1);
        EXPECT_EQ(machine.freeSpinsTriggered, 0);
        // The FreeSpins row of the pay table is all zeros, so the trigger adds no credits.
        EXPECT_EQ(machine.spinWin, 0); // nothing is paid for the trigger itself
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.winCells[reel][row],
                          c.triggers && c.window[reel][row] == FreeSpins ? 1 : 0);
    }
}

// With no spins left at 10x, a retrigger brings the count to exactly 10 and leaves both the
// in-game bonus flag and the round's win untouched.
TEST_F(Rules, RetriggerAddsTenSpinsAndNoFlag) {
    TestVivudIzi machine(nullptr, 0);
    machine.EnterFreeSpins(10);
    machine.freeSpinsLeft = 0;
    machine.SetBet(20, 1);
    machine.SetWindow({{10, 1, 2}, {3, 4, 5}, {10, 1, 2}, {3, 4, 5}, {10, 2, 3}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.freeSpinsLeft, 10);
    EXPECT_EQ(machine.lineWins[21], 10);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.freeSpinWin, 0); // the added spins pay nothing themselves
}

// The forcing flag is used once: choosing the stops clears it. Only reels 1, 3 and 5 are checked.
TEST_F(Rules, DeveloperForceStopsReels135AtSeven) {
    TestVivudIzi machine(nullptr, 0);
    machine.forceFeature = 1;
    machine.ChooseReelStops();
    EXPECT_EQ(machine.stopTargets[0], 7);
    EXPECT_EQ(machine.stopTargets[2], 7);
    EXPECT_EQ(machine.stopTargets[4], 7);
    EXPECT_EQ(machine.forceFeature, 0);
    // In the base RealWorld set those stops show FreeSpins on the three reels.
    machine.ShowStops({7, 7, 7, 7, 7});
    machine.SetBet(20, 1);
    machine.EvaluateWins();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
}

// A fresh trigger waits 3000 ms before the door. An ended round goes straight to the award screen,
// with no delay. The free-spin flag alone also gives no delay, and with no flags the delay stays
// at 3000.
TEST_F(Rules, FeatureStartDelays) {
    struct Case {
        int32_t inGameBonus;
        int32_t roundOver;
        uint8_t freeSpins;
        int32_t delay;
    };
    const Case cases[] = {{1, 0, 0, 3000}, {1, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 3000}};
    // All three inputs are set in every case, so the reused machine carries nothing from one case
    // to the next.
    TestVivudIzi machine(nullptr, 0);
    for (const Case& c : cases) {
        machine.inGameBonusTriggered = c.inGameBonus;
        machine.freeRoundOver = c.roundOver;
        machine.freeSpinsTriggered = c.freeSpins;
        machine.SetFeatureStartDelay();
        EXPECT_EQ(machine.featureStartDelay, c.delay) << c.inGameBonus << c.roundOver << int(c.freeSpins);
    }
}

} // namespace
