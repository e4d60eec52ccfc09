// The rules of "Vurodo" worked out by hand from its tables: the tarot multipliers, the wild line rule,
// the scatter pay, the bonus trigger and retrigger, the bonus credits of each free spin and the
// round's close.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Vurodo/VurodoFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using VurodoRules = VurodoTest;
using M = VurodoSlotGameClass;

// Paylines take indices 0 to 14, and the scatter, bonus, in-game bonus and free-spin pays are kept
// in the four slots after them. The bonus and the free spins share symbol 9.
TEST_F(VurodoRules, IdentityAndSettings) {
    TestVurodo machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 5);
    EXPECT_STREQ(machine.GetTitle(), "Vurodo");
    EXPECT_EQ(machine.lineCount, 15);
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.inGameBonusLineIndex, 17);
    EXPECT_EQ(machine.freeSpinLineIndex, 18);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.freeSpinSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_EQ(machine.inGameBonusSymbol, -1);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 51);
    EXPECT_EQ(machine.freeSpinMultiplier, 1);
    EXPECT_EQ(machine.pickSpinsWon + machine.bonusCreditsPerSpin + machine.totalFreeSpins +
                  machine.linePayTotal + machine.awardStage,
              0);
    // The game id is written into both statistics blocks, whichever balance mode is active.
    for (int32_t block = 0; block < 2; ++block)
        EXPECT_EQ(machine.sessionStats[block].words[StatisticsWord::GameId], 5u);

    // The flag passed to GetMarqueeText picks one of the two texts.
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "I FORE-SEE WINNINGS!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "DO THAT VURODO!");
}

// The renderer the manager hands over goes to the machine's movies.
TEST_F(VurodoRules, KeepsTheRendererForItsMovies) {
    // The pointer is kept as given and is checked only by its address.
    TestVurodo machine(nullptr, 0);
    int renderer = 0;
    machine.SetRenderer(&renderer);
    EXPECT_EQ(machine.movieRenderer, &renderer);
}

// Rows are symbols 1 to 11 and columns run counts 1 to 5. Only the wild (11) pays on one or two
// symbols, the bonus (9) pays nothing, and every row from 12 to 40 must be zero.
TEST_F(VurodoRules, PayTableAsPrinted) {
    TestVurodo machine(nullptr, 0);
    const int32_t expected[11][5] = {
        {0, 0, 5, 25, 100},   {0, 0, 10, 40, 150}, {0, 0, 5, 25, 100},      {0, 0, 15, 50, 200},
        {0, 0, 50, 100, 500}, {0, 0, 20, 75, 250}, {0, 0, 50, 100, 500},    {0, 0, 20, 50, 250},
        {0, 0, 0, 0, 0},      {0, 0, 5, 20, 100},  {2, 10, 100, 400, 2000},
    };
    machine.InitPayTable();
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

// Balance mode 0 and 1 select the two strip sets. Reels 2 and 4 carry no bonus symbol, so a
// trigger can only come from reels 1, 3 and 5.
TEST_F(VurodoRules, StripSetsAndTheirFacts) {
    struct Facts {
        int32_t bonuses[ReelCount];
        int32_t wilds[ReelCount];
        int32_t scatters[ReelCount];
    };
    const Facts facts[2] = {
        {{5, 0, 5, 0, 6}, {1, 1, 2, 2, 4}, {3, 3, 3, 3, 3}},
        {{6, 0, 5, 0, 6}, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 4}},
    };
    for (uint8_t dreamWorld : {0, 1}) {
        TestVurodo machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const int32_t* strip = machine.reelStrips[reel];
            EXPECT_EQ(std::count(strip, strip + StripLength, M::Bonus), facts[dreamWorld].bonuses[reel]);
            EXPECT_EQ(std::count(strip, strip + StripLength, M::Wild), facts[dreamWorld].wilds[reel]);
            EXPECT_EQ(std::count(strip, strip + StripLength, M::Scatter), facts[dreamWorld].scatters[reel]);
            // At most one bonus and one scatter in view per reel.
            for (int32_t position = 0; position < StripLength; ++position) {
                int32_t bonuses = 0, scatters = 0;
                for (int32_t row = 0; row < RowCount; ++row) {
                    // The three-row window wraps past the end of the strip, so positions near the
                    // end are checked with the strip's start.
                    const int32_t symbol = strip[(position + row) % StripLength];
                    bonuses += symbol == M::Bonus;
                    scatters += symbol == M::Scatter;
                }
                EXPECT_LE(bonuses, 1) << int(dreamWorld) << " reel " << reel << " at " << position;
                EXPECT_LE(scatters, 1) << int(dreamWorld) << " reel " << reel << " at " << position;
            }
        }
        // A few positions as printed.
        EXPECT_EQ(machine.reelStrips[0][0], 7);
        EXPECT_EQ(machine.reelStrips[4][63], 6);
        EXPECT_EQ(machine.reelStrips[2][1], dreamWorld ? 11 : 1);
        EXPECT_EQ(machine.reelStrips[4][27], dreamWorld ? 10 : 1);
    }
}

// Each spin start makes four draws modulo 3, one per tarot in the order Judgement, Hanged Man,
// Death, Empress, whether or not free spins run. The same machine serves both cases, so the second
// case's draws must overwrite the first's.
TEST_F(VurodoRules, TarotsAreDrawnInOrderAtEveryStart) {
    TestVurodo machine(nullptr, 0);
    // Four draws % 3, symbols 5 to 8 in that order, in the base game and in free spins alike.
    struct Case {
        uint8_t freeSpins;
        uint32_t draws[4];
    };
    for (const Case& c : {Case{0, {2, 0, 1, 2}}, Case{1, {1, 1, 0, 0}}}) {
        std::vector<std::function<bool(uint32_t)>> wanted;
        for (uint32_t draw : c.draws)
            wanted.push_back([draw](uint32_t v) { return v % 3 == draw; });
        SeedSoNextDrawsAre(wanted);
        machine.freeSpinsRunning = c.freeSpins;
        machine.OnSpinStart();
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(machine.tarotMultiplierIndex[i], static_cast<int32_t>(c.draws[i])) << i;
    }
}

// ----- The line rule -----

TEST_F(VurodoRules, LineRule) {
    // At 2 credits a line, a pay is table pay times 2 times the tarot's multiplier, where index 0,
    // 1, 2 give x1, x2, x3. For example, wild-wild-Death x3 pays 50 * 3 * 2 = 300, which beats the
    // two wilds' 10 * 2 = 20. Four wilds pay 400 * 2 = 800, less than Death x5 at 500 * 3 * 2 =
    // 3000. Wild pays are never multiplied by a tarot.
    const LineCase cases[] = {
        // The worked cases (Death at index 2, Hanged Man at 1, Judgement and Empress at 0).
        {"wild wild Death x3 beats the two wilds", {11, 11, 7, 2, 3}, 150 * 2, M::Death, 3, true},
        {"three wilds before a scatter", {11, 11, 11, 10, 4}, 100 * 2, M::Wild, 3, true},
        {"a wild before a bonus", {11, 9, 9, 9, 1}, 2 * 2, M::Wild, 1, true},
        {"a run of bonus symbols pays nothing", {9, 9, 9, 1, 1}, 0, 0, 0, false},
        {"wilds do not extend a bonus run", {9, 11, 9, 11, 9}, 0, 0, 0, false},
        // By hand.
        {"five Hanged Men at x2", {6, 6, 6, 6, 6}, 250 * 2 * 2, M::HangedMan, 5, false},
        {"Judgement x4 at x1 through a wild", {5, 11, 5, 5, 1}, 100 * 2, M::Judgement, 4, true},
        {"four wilds beat shack x5", {11, 11, 11, 11, 2}, 400 * 2, M::Wild, 4, false},
        {"four wilds lose to Death x5 at x3", {11, 11, 11, 11, 7}, 500 * 3 * 2, M::Death, 5, true},
        {"a lone wild beats a drum pair", {11, 1, 4, 4, 4}, 2 * 2, M::Wild, 1, false},
        {"potion x3", {4, 4, 4, 2, 4}, 15 * 2, M::Potion, 3, false},
        {"two drums pay nothing", {1, 1, 2, 1, 1}, 0, 0, 0, false},
        {"scatters pay nothing on a line", {10, 10, 10, 10, 10}, 0, 0, 0, false},
        {"a wild after a scatter does not pay", {10, 11, 11, 11, 11}, 0, 0, 0, false},
        {"Empress x3 at x1", {8, 8, 8, 9, 8}, 20 * 2, M::Empress, 3, false},
    };
    TestVurodo machine(nullptr, 0);
    // Judgement x1, Hanged Man x2, Death x3, Empress x1, the multipliers the case names assume.
    machine.SetTarots(0, 1, 2, 0);
    machine.SetBet(15, 2);
    ExpectLineCases(machine, cases);
}

// Five wilds pay 2000 times the line bet at any bet, but the FiveWildLines word counts only at 15
// lines of 5. It is booked in block 1 in mode 0 and in block 0 in mode 1, and the other block
// stays at 0.
TEST_F(VurodoRules, FiveWildsAreCountedOnlyAtFifteenLinesOfFive) {
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    const PaylineSymbols fiveWilds = {11, 11, 11, 11, 11};
    for (const Case& c : {Case{15, 5, 1}, Case{15, 4, 0}, Case{14, 5, 0}}) {
        for (uint8_t dreamWorld : {0, 1}) {
            TestVurodo machine(nullptr, 0);
            machine.balanceMode = dreamWorld;
            machine.SetBet(c.lines, c.bet);
            EXPECT_EQ(machine.EvaluatePayline(fiveWilds, 0), 5);
            EXPECT_EQ(machine.lineWins[0], 2000 * c.bet);
            EXPECT_EQ(machine.lineSymbol[0], M::Wild);
            EXPECT_EQ(machine.wildInWin, 1); // a pure wild line pays through the symbol branch
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 0 : 1].words[StatisticsWord::FiveWildLines],
                      c.counted)
                << c.lines << "x" << c.bet;
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 1 : 0].words[StatisticsWord::FiveWildLines], 0u);
        }
    }
}

// ----- Golden spins: fixed stops in each set, at 15 lines and 1 credit a line -----

struct ExpectedLine {
    int32_t line; // from 1
    int32_t symbol;
    int32_t credits;
    int32_t run;
};

// One spin from fixed stops: the tarot indices, the window the stops must show, the paying lines
// at 1 credit a line, the scatter pay at a total bet of 15, and whether the same window triggers
// at the maximum bet.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t tarots[4];
    int32_t window[ReelCount][RowCount]; // each reel top to bottom
    std::vector<ExpectedLine> lines;
    int32_t scatterPay;
    int32_t bonusTriggered; // at 75 credits
};

// Worked pays: Death x4 is 100 credits, so 300 at x3 and 100 at x1; five scatters pay 100 times
// the total bet of 15, which is 1500; Hanged Man x3 pays 20 * 2 = 40.
TEST_F(VurodoRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"RealWorld Death x4 through a wild at x3 and two drum lines",
         0,
         {1, 37, 32, 47, 8},
         {0, 0, 2, 0},
         {{6, 7, 1}, {7, 3, 1}, {4, 11, 2}, {8, 3, 7}, {5, 6, 9}},
         {{7, M::Drum, 5, 3}, {8, M::Death, 300, 4}, {11, M::Drum, 5, 3}},
         0,
         0},
        {"RealWorld the same Death line at x1",
         0,
         {1, 37, 32, 47, 8},
         {2, 2, 0, 2},
         {{6, 7, 1}, {7, 3, 1}, {4, 11, 2}, {8, 3, 7}, {5, 6, 9}},
         {{7, M::Drum, 5, 3}, {8, M::Death, 100, 4}, {11, M::Drum, 5, 3}},
         0,
         0},
        {"RealWorld five scatters and Hanged Man x3 at x2",
         0,
         {15, 16, 17, 31, 60},
         {1, 1, 1, 1},
         {{1, 6, 10}, {3, 10, 6}, {10, 6, 4}, {5, 8, 10}, {8, 6, 10}},
         {{9, M::HangedMan, 40, 3}},
         100 * 15,
         0},
        {"RealWorld forced stops: three bonus symbols and Empress x3",
         0,
         {3, 10, 3, 20, 3},
         {0, 0, 0, 0},
         {{1, 8, 9}, {3, 8, 3}, {1, 8, 9}, {6, 1, 2}, {1, 8, 9}},
         {{1, M::Empress, 20, 3}},
         0,
         1},
        {"DreamWorld forced stops show the bonus symbols too",
         1,
         {3, 10, 3, 20, 3},
         {0, 0, 0, 0},
         {{1, 8, 9}, {3, 8, 3}, {11, 8, 9}, {6, 1, 2}, {1, 8, 9}},
         {{1, M::Empress, 20, 3}},
         0,
         1},
        {"DreamWorld wilds everywhere",
         1,
         {10, 5, 2, 10, 30},
         {2, 1, 0, 0},
         {{9, 11, 6}, {3, 11, 2}, {7, 11, 8}, {3, 11, 3}, {11, 3, 4}},
         {{1, M::Wild, 400, 4},
          {8, M::Skull, 100, 5},
          {9, M::Shack, 10, 3},
          {12, M::Wild, 2, 1},
          {13, M::Wild, 2, 1},
          {15, M::HangedMan, 150, 4}},
         0,
         0},
    };
    for (const GoldenSpin& spin : spins) {
        TestVurodo machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        machine.SetTarots(spin.tarots[0], spin.tarots[1], spin.tarots[2], spin.tarots[3]);
        // The window is asserted before any pay, so a change in the strips shows up as a wrong
        // window rather than as a wrong pay.
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        // spinWin includes the scatter pay as well as the line pays, so the expected total starts
        // from it.
        int32_t total = spin.scatterPay;
        std::set<int32_t> paid;
        for (const ExpectedLine& line : spin.lines) {
            EXPECT_EQ(machine.lineWins[line.line - 1], line.credits) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineSymbol[line.line - 1], line.symbol) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineRunLength[line.line - 1], line.run) << spin.name << " line " << line.line;
            total += line.credits;
            paid.insert(line.line - 1);
        }
        // Every line not listed must pay nothing, which catches stray pays.
        for (int32_t line = 0; line < 15; ++line)
            if (!paid.count(line)) {
                EXPECT_EQ(machine.lineWins[line], 0) << spin.name << " line " << line + 1;
            }
        EXPECT_EQ(machine.lineWins[15], spin.scatterPay) << spin.name;
        EXPECT_EQ(machine.spinWin, total) << spin.name;
        EXPECT_EQ(machine.bonusTriggered, 0) << spin.name << ": 15 credits start nothing";

        // At the maximum bet the bonus symbols start the pick and are marked.
        machine.SetBet(15, 5);
        // The fixture's Evaluate clears all results first, so this second evaluation at 75 credits
        // does not add to the first.
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered, spin.bonusTriggered) << spin.name;
        // When it triggers, the bonus symbols sit in row 2 of reels 1, 3 and 5, and those cells
        // are marked.
        for (int32_t reel : {0, 2, 4})
            if (spin.bonusTriggered) {
                EXPECT_EQ(machine.reelWindow[reel][2], M::Bonus) << spin.name;
                EXPECT_EQ(machine.winCells[reel][2], 1) << spin.name;
            }
    }
}

// Only 15 lines of 5 credits triggers; 15 x 4 = 60, 14 x 5 = 70 and 1 x 1 do not. Either way the
// bonus line itself pays nothing.
TEST_F(VurodoRules, ThreeBonusSymbolsNeedTheMaximumBet) {
    struct Case {
        int32_t lines, bet, triggered;
    };
    const int32_t window[ReelCount][RowCount] = {{1, 8, 9}, {3, 8, 3}, {1, 8, 9}, {6, 1, 2}, {1, 8, 9}};
    for (const Case& c : {Case{15, 5, 1}, Case{15, 4, 0}, Case{14, 5, 0}, Case{1, 1, 0}}) {
        TestVurodo machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        machine.SetWindow(window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered, c.triggered) << c.lines * c.bet;
        EXPECT_EQ(machine.winCells[4][2], c.triggered) << c.lines * c.bet;
        EXPECT_EQ(machine.lineWins[16], 0);
    }
}

// Calling the method through VurodoSlotGameClass:: runs that class's version directly, bypassing
// any override in the test machine. One call consumes the force flag and stops reels 1, 3 and 5 at
// position 3, where both strip sets hold a bonus symbol.
TEST_F(VurodoRules, ForcedStopsShowTheBonusSymbolsOnReels135) {
    for (uint8_t dreamWorld : {0, 1}) {
        TestVurodo machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.forceFeature = 1;
        machine.VurodoSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        for (int32_t reel : {0, 2, 4}) {
            EXPECT_EQ(machine.stopTargets[reel], 3);
            EXPECT_EQ(machine.reelStrips[reel][3], M::Bonus);
        }
    }
}

// ----- Free spins -----

TEST_F(VurodoRules, EveryFreeSpinPaysItsBonusCreditsAndRetriggersAddFive) {
    TestVurodo machine(nullptr, 0);
    machine.SetBet(1, 1); // a retrigger needs no bet
    machine.SetTarots(0, 0, 0, 0);
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 3;
    machine.totalFreeSpins = 7;
    machine.bonusCreditsPerSpin = 50;
    // Expected: line pays 100 + 20 = 120; freeSpinWin is the Empress 20 plus the 50 bonus credits;
    // the in-game bonus line holds the 50 credits; the bonus line records 5 added spins, so spins
    // left go from 3 to 8 and the total from 7 to 12. Nothing reaches spinWin or bonusTriggered.
    machine.linePayTotal = 100;
    // Line 1 pays Empress x3 (20) and three bonus symbols show on reels 1, 3 and 5.
    const int32_t window[ReelCount][RowCount] = {{1, 8, 9}, {3, 8, 3}, {1, 8, 9}, {6, 1, 2}, {1, 8, 9}};
    machine.SetWindow(window);
    machine.Evaluate();
    EXPECT_EQ(machine.linePayTotal, 120);
    EXPECT_EQ(machine.freeSpinWin, 70);
    EXPECT_EQ(machine.lineWins[17], 50);
    EXPECT_EQ(machine.lineWins[16], 5);
    EXPECT_EQ(machine.freeSpinsLeft, 8);
    EXPECT_EQ(machine.totalFreeSpins, 12);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.winCells[2][2], 1);

    // A spin that wins nothing still pays the credits; no retrigger adds spins twice.
    const int32_t blank[ReelCount][RowCount] = {{1, 2, 3}, {4, 1, 2}, {3, 4, 1}, {2, 3, 4}, {1, 2, 3}};
    machine.SetWindow(blank);
    // Evaluate resets freeSpinWin, so the blank spin shows only the 50 bonus credits, and the
    // line-pay total is unchanged.
    machine.Evaluate();
    EXPECT_EQ(machine.linePayTotal, 120);
    EXPECT_EQ(machine.freeSpinWin, 50);
    EXPECT_EQ(machine.lineWins[16], 0);
    EXPECT_EQ(machine.freeSpinsLeft, 8);
    EXPECT_EQ(machine.totalFreeSpins, 12);

    // Outside free spins nothing of this is paid.
    machine.freeSpinsRunning = 0;
    // With free spins off, neither the bonus credits nor a retrigger is paid on the same window.
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[17], 0);
    EXPECT_EQ(machine.spinWin, 0);
}

// The engine's count of 450 is 100 in line pays plus 7 * 50 in credits. A multiplier m adds (m -
// 1) * 100: x3 gives 650 with 200 left in freeSpinWin for the summary to count, and x1 adds
// nothing. The close also clears the feature delay and raises the in-game bonus.
TEST_F(VurodoRules, TheRoundEndMultipliesTheLinePays) {
    struct Case {
        const char* name;
        int32_t multiplier;
        int32_t engineCount;
        int32_t total;
        int32_t extra;
    };
    // 100 credits of line pays over 7 spins with 50 bonus credits a spin.
    for (const Case& c : {Case{"x1 keeps the engine's count", 1, 450, 450, 0}, Case{"x3", 3, 450, 650, 200},
                          Case{"x2", 2, 450, 550, 100}}) {
        TestVurodo machine(nullptr, 0);
        machine.freeSpinMultiplier = c.multiplier;
        machine.linePayTotal = 100;
        machine.totalFreeSpins = 7;
        machine.bonusCreditsPerSpin = 50;
        machine.lineWins[18] = c.engineCount;
        machine.featureStartDelay = 3000;
        machine.OnFreeSpinsEnded();
        EXPECT_EQ(machine.lineWins[18], c.total) << c.name;
        EXPECT_EQ(machine.freeSpinWin, c.extra) << c.name;
        EXPECT_EQ(machine.featureStartDelay, 0) << c.name;
        EXPECT_EQ(machine.inGameBonusTriggered, 1) << c.name;
    }
}

// A bonus trigger sets the delay to 3000, an in-game bonus sets it to 0, and with neither the
// delay is left at 777.
TEST_F(VurodoRules, FeatureStartDelays) {
    TestVurodo machine(nullptr, 0);
    struct Case {
        int32_t bonus, inGame, delay;
    };
    for (const Case& c : {Case{1, 0, 3000}, Case{0, 1, 0}, Case{0, 0, 777}}) {
        machine.featureStartDelay = 777;
        machine.bonusTriggered = c.bonus;
        machine.inGameBonusTriggered = c.inGame;
        machine.SetFeatureStartDelay();
        EXPECT_EQ(machine.featureStartDelay, c.delay) << c.bonus << c.inGame;
    }
}

// The award summary starts in silence; the sample it replaces is freed (the sanitizer checks the
// handle), and the next trigger reopens the trigger sound.
TEST_F(VurodoRules, TheSummaryStartsInSilenceAndThePickWithItsSound) {
    TestVurodo machine(nullptr, 0);
    machine.LoadSounds();
    // Two rounds show that each in-game trigger makes a new, silent sample, and that the bonus
    // trigger after it reopens its own sound.
    for (int round = 0; round < 2; ++round) {
        machine.inGameBonusTriggered = 1;
        ZandorSample* before = machine.featureTriggerSample;
        machine.PlayFeatureTriggerSound();
        ASSERT_NE(machine.featureTriggerSample.get(), nullptr);
        EXPECT_NE(machine.featureTriggerSample.get(), before);
        EXPECT_TRUE(machine.featureTriggerSample->Path().empty());

        machine.inGameBonusTriggered = 0;
        machine.bonusTriggered = 1;
        machine.PlayFeatureTriggerSound();
        EXPECT_NE(machine.featureTriggerSample->Path().find("VurodoMoolah\\VMBonus.mp3"), std::string::npos);
    }
    machine.UnloadSounds();
}

} // namespace
