// "Zozero Duvur Remastered" rules: the line rule in both games, the four strip sets, golden spins
// worked out by hand from the strips, the free-spin trigger and the hearts, and the developer force.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "tests/machines/ZozeroDuvurRemastered/ZozeroDuvurRemasteredFixture.h"

namespace {

using ZozeroDuvurRules = ZozeroDuvurTest;
using M = ZozeroDuvurRemasteredSlotGameClass;

// The four special line indices sit directly after the 25 paylines, at 25 to 28; the other tests
// read the heart count back from lineWins[bonusLineIndex].
TEST_F(ZozeroDuvurRules, IdentityAndSettings) {
    TestZozeroDuvur machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Zozero Duvur Remastered");
    EXPECT_EQ(machine.gameId, 58);
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_EQ(machine.scatterLineIndex, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 12);
    EXPECT_EQ(machine.freeSpinSymbol, 11);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    // Both statistics blocks, DreamWorld at [0] and RealWorld at [1], carry the machine's game id
    // 58.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 58);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 58);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "ZOZERO DUVUR!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "LOVE STRUCK!");
    // The delay is 3000 ms without a trigger and 4500 ms with one. The 4500 ms matches the
    // banner's timing in the presentation test: a 1000 ms slide-in, a 2000 ms hold and a 1500 ms
    // rise.
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 3000);
    machine.freeSpinsTriggered = 1;
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 4500);
}

// Every case is evaluated on line index 4 at 25 lines by 2 credits per line. Each expected line
// win and game total is therefore the per-credit pay times 2.
TEST_F(ZozeroDuvurRules, LineRule) {
    TestZozeroDuvur machine(nullptr, 0);
    struct Case {
        bool freeSpins;
        PaylineSymbols symbols;
        // pay is the per-credit amount and symbol is the symbol the line pays for. run is what
        // EvaluatePayline returns, and it is 0 when nothing pays.
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    // Worked cases. In free spins, {13,13,3,1,1} reads as three Diamonds at 50 x 4 = 200, which
    // beats two wilds at 10 x 2 = 20. In the base game, {14,14,1,9,9} gives three Aces and two
    // wilds, both paying 10, and the Ace reading wins the tie.
    for (const Case& c : {
             // Free spins: wild pays double, symbol pays four times with a wild and twice without.
             Case{true, {13, 13, 13, 5, 9}, 300, 13, 3, false},
             Case{true, {5, 5, 13, 9, 9}, 20, 5, 3, true},
             Case{true, {5, 5, 5, 9, 9}, 10, 5, 3, false},
             Case{true, {13, 13, 3, 1, 1}, 200, 3, 3, true},
             // Five free-spin wilds pay through the symbol reading: 3000 x 4, not 3000 x 2.
             Case{true, {13, 13, 13, 13, 13}, 12000, 13, 5, true},
             // A heart ends a run and pays nothing; one wild alone pays nothing.
             Case{true, {12, 13, 5, 5, 5}, 0, 0, 0, false},
             Case{true, {13, 12, 5, 5, 5}, 0, 0, 0, false},
             // Base game: the pays as the table gives them.
             Case{false, {14, 14, 14, 14, 14}, 3000, 14, 5, false},
             Case{false, {14, 14, 14, 1, 1}, 150, 14, 3, false},
             Case{false, {14, 14, 6, 6, 6}, 750, 6, 5, true},
             Case{false, {5, 14, 5, 11, 5}, 5, 5, 3, true},
             // A tie between the wilds and the symbol goes to the symbol.
             Case{false, {14, 14, 1, 9, 9}, 10, 1, 3, true},
             // A run that starts on the Bonus symbol ends there.
             Case{false, {11, 14, 5, 5, 5}, 0, 0, 0, false},
             // Two of a kind pay only for Diamonds and Nines.
             Case{false, {3, 3, 1, 1, 1}, 4, 3, 2, false},
             Case{false, {7, 7, 1, 1, 1}, 2, 7, 2, false},
             Case{false, {5, 5, 1, 1, 1}, 0, 0, 0, false},
             // Rows of the pay table.
             Case{false, {1, 1, 1, 1, 1}, 125, 1, 5, false},
             Case{false, {2, 2, 2, 2, 2}, 325, 2, 5, false},
             Case{false, {3, 3, 3, 3, 2}, 300, 3, 4, false},
             Case{false, {4, 4, 4, 4, 4}, 100, 4, 5, false},
             Case{false, {5, 5, 5, 5, 1}, 40, 5, 4, false},
             Case{false, {6, 6, 6, 1, 1}, 15, 6, 3, false},
             Case{false, {8, 8, 8, 9, 9}, 5, 8, 3, false},
             Case{false, {9, 9, 9, 9, 1}, 25, 9, 4, false},
             Case{false, {10, 10, 10, 10, 1}, 70, 10, 4, false},
             Case{false, {10, 10, 10, 10, 10}, 225, 10, 5, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols) + (c.freeSpins ? " free" : " base"));
        // The flag picks the multiplier rule, and it picks whether the win goes to freeSpinWin or
        // to spinWin.
        machine.freeSpinsRunning = c.freeSpins ? 1 : 0;
        machine.SetBet(25, 2);
        // Wins are cleared before each case so the totals checked below hold this case's win
        // alone.
        machine.ClearWins();
        // The returned run length counts the wilds that lead the run, as in {14,14,6,6,6}, which
        // returns 5.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 2);
        EXPECT_EQ(c.freeSpins ? machine.freeSpinWin : machine.spinWin, c.pay * 2);
        // The total of the game that is not running must stay untouched.
        EXPECT_EQ(c.freeSpins ? machine.spinWin : machine.freeSpinWin, 0);
        EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        // wildInWin is set only when a wild helps the paying symbol's run. A run of wilds alone
        // leaves it clear.
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

// A five-wild line is counted only at 25 lines by 5 per line. It goes into the block of the
// current balance mode: mode 1 writes block 0 and mode 0 writes block 1. Both 25 x 4 and 20 x 5
// count nothing.
TEST_F(ZozeroDuvurRules, FiveWildsCountOnlyAtTheMaximumBetInTheCurrentBlock) {
    TestZozeroDuvur machine(nullptr, 0);
    auto counted = [&](int block) {
        return machine.sessionStats[block].words[StatisticsWord::FiveWildLines];
    };
    for (const auto& [mode, lines, bet, wild, count] :
         {std::tuple{0, 25, 5, 14, 1}, std::tuple{0, 25, 4, 14, 0}, std::tuple{0, 20, 5, 14, 0},
          std::tuple{1, 25, 5, 14, 1}, std::tuple{0, 25, 5, 13, 1}}) {
        SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(lines) + " x " + std::to_string(bet));
        machine.balanceMode = static_cast<uint8_t>(mode);
        // Symbol 13 is the free-spin wild, so free spins run only for that case.
        machine.freeSpinsRunning = wild == 13;
        const int block = mode == 1 ? 0 : 1; // [0] DreamWorld, [1] RealWorld
        const uint32_t before = counted(block);
        const uint32_t otherBefore = counted(1 - block);
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({wild, wild, wild, wild, wild}, 1);
        EXPECT_EQ(counted(block) - before, static_cast<uint32_t>(count));
        // The count never leaks into the other balance mode's block.
        EXPECT_EQ(counted(1 - block), otherBefore);
    }
}

// A stop of one strip set: reel 1 to 5, stop, symbol.
using Stop = std::tuple<int32_t, int32_t, int32_t>;

// The real-world base strips serve as the reference. Every other set must differ from them at
// exactly the listed stops, given as a 1-based reel, a 0-based stop and a symbol.
TEST_F(ZozeroDuvurRules, FourStripSetsDifferFromTheReferenceOnlyWhereListed) {
    TestZozeroDuvur machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t reference[ReelCount][StripLength];
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength,
              &reference[0][0]);
    // These spot checks pin the reference: Bonus symbols at reel 1 stop 3 and reel 2 stop 14, and
    // a base wild at reel 5 stop 43.
    EXPECT_EQ(reference[0][3], 11);
    EXPECT_EQ(reference[4][43], 14);
    EXPECT_EQ(reference[1][14], 11);

    // On every reel, stops 3 and 55 become hearts (12). The remaining stops mostly become
    // free-spin wilds (13), with a few becoming plain symbols.
    const std::vector<Stop> realFree = {{1, 3, 12},  {1, 55, 12}, {2, 3, 12},  {2, 55, 12}, {3, 3, 12},
                                        {3, 55, 12}, {4, 3, 12},  {4, 55, 12}, {5, 3, 12},  {5, 55, 12},
                                        {1, 33, 13}, {1, 43, 13}, {2, 14, 4},  {2, 33, 2},  {2, 43, 13},
                                        {3, 33, 13}, {3, 43, 13}, {4, 26, 4},  {4, 33, 3},  {4, 43, 13},
                                        {5, 28, 13}, {5, 43, 13}};
    // The DreamWorld free strips are the real-world free strips with three more stops changed.
    std::vector<Stop> dreamFree = realFree;
    dreamFree.insert(dreamFree.end(), {{2, 18, 13}, {3, 16, 12}, {4, 18, 13}});
    const std::vector<Stop> dreamBase = {{1, 18, 14}, {2, 28, 14}, {3, 26, 14}, {4, 28, 14},
                                         {4, 42, 8},  {5, 23, 14}, {5, 34, 14}, {5, 42, 14}};
    struct Set {
        const char* name;
        uint8_t mode;
        bool freeSpins;
        // With freeSpinsTriggered set and the round not yet running, InitReelStrips must already
        // choose the free strips.
        bool triggeredOnly; // the set follows the trigger before the round runs
        const std::vector<Stop>* changes;
    };
    const std::vector<Stop> none;
    for (const Set& set :
         {Set{"real base", 0, false, false, &none}, Set{"dream base", 1, false, false, &dreamBase},
          Set{"real free", 0, true, false, &realFree}, Set{"dream free", 1, true, false, &dreamFree},
          Set{"dream triggered", 1, true, true, &dreamFree}}) {
        SCOPED_TRACE(set.name);
        machine.balanceMode = set.mode;
        machine.freeSpinsRunning = set.freeSpins && !set.triggeredOnly;
        machine.freeSpinsTriggered = set.triggeredOnly;
        machine.InitReelStrips();
        int32_t differences = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t stop = 0; stop < StripLength; ++stop)
                differences += machine.reelStrips[reel][stop] != reference[reel][stop];
        // Matching the total count to the list length proves that no unlisted stop differs.
        EXPECT_EQ(differences, static_cast<int32_t>(set.changes->size()));
        for (const auto& [reel, stop, symbol] : *set.changes)
            EXPECT_EQ(machine.reelStrips[reel - 1][stop], symbol) << "reel " << reel << " stop " << stop;

        // Each game keeps its own symbols, and no window shows two Bonus symbols on one reel.
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            for (int32_t stop = 0; stop < StripLength; ++stop) {
                const int32_t symbol = machine.reelStrips[reel][stop];
                // The free strips carry neither the Bonus symbol (11) nor the base wild (14). The
                // base strips carry neither the heart (12) nor the free-spin wild (13).
                if (set.freeSpins) {
                    EXPECT_NE(symbol, 11);
                    EXPECT_NE(symbol, 14);
                } else {
                    EXPECT_NE(symbol, 12);
                    EXPECT_NE(symbol, 13);
                }
                // A stop shows in the bottom row of its window. Reel 1's stop 3 holds 11, which is
                // the bottom of the forced window {6,10,11}. So the window ending at a stop covers
                // that stop and the RowCount - 1 stops before it. Adding StripLength keeps the
                // index non-negative when the window wraps, for example stop 0 looking back to
                // StripLength - 1.
                int32_t bonuses = 0;
                for (int32_t back = 0; back < RowCount; ++back)
                    bonuses += machine.reelStrips[reel][(stop - back + StripLength) % StripLength] == 11;
                EXPECT_LE(bonuses, 1) << "reel " << reel + 1 << " stop " << stop;
            }
        }
    }
}

// One spin evaluated on the window its stop targets show, with what the strips say it pays.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    bool freeSpins;
    int32_t stops[ReelCount];
    // Each reel's window is listed top to bottom, in the same order as reelWindow, and the last
    // entry is the strip symbol at the stop.
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    // The key is a 1-based line number. The value is the credits paid at 1 per line and the symbol
    // paid. Any line not listed must pay 0.
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per bet, symbol
    bool triggers;
    // hearts is the expected number of hearts in the window.
    int32_t hearts;
};

TEST_F(ZozeroDuvurRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"forced stops: five Bonus symbols",
         0,
         false,
         {3, 3, 5, 4, 3},
         {{6, 10, 11}, {6, 10, 11}, {11, 1, 5}, {10, 11, 1}, {6, 10, 11}},
         {},
         true,
         0},
        {"three Bonus symbols and three Torches on line 20",
         0,
         false,
         {4, 3, 4, 52, 46},
         {{10, 11, 1}, {6, 10, 11}, {10, 11, 1}, {8, 2, 1}, {1, 5, 8}},
         {{20, {15, 10}}},
         true,
         0},
        {"Bonus symbols on reels 1, 4 and 5; Diamonds pay from two",
         0,
         false,
         {55, 54, 47, 28, 56},
         {{9, 3, 11}, {1, 9, 3}, {5, 8, 3}, {11, 9, 10}, {3, 11, 6}},
         {{9, {4, 3}}, {13, {50, 3}}},
         true,
         0},
        {"four base wilds on the top row",
         0,
         false,
         {35, 35, 35, 35, 35},
         {{14, 1, 4}, {14, 1, 4}, {14, 1, 4}, {14, 1, 4}, {5, 1, 4}},
         {{1, {125, 1}},
          {2, {1500, 14}},
          {3, {100, 4}},
          {6, {10, 1}},
          {8, {10, 1}},
          {10, {50, 1}},
          {12, {125, 1}},
          {14, {50, 1}},
          {16, {25, 4}},
          {17, {100, 4}},
          {18, {125, 1}},
          {20, {50, 1}},
          {22, {25, 4}},
          {23, {100, 4}},
          {24, {50, 1}},
          {25, {10, 1}}},
         false,
         0},
        {"DreamWorld: five base wilds on the top row",
         1,
         false,
         {20, 30, 28, 30, 25},
         {{14, 4, 5}, {14, 9, 1}, {14, 9, 10}, {14, 9, 1}, {14, 2, 6}},
         {{2, {3000, 14}},
          {6, {10, 14}},
          {10, {100, 9}},
          {12, {25, 4}},
          {14, {100, 9}},
          {16, {125, 1}},
          {20, {100, 9}},
          {23, {40, 5}}},
         false,
         0},
        {"free spin: wild-helped Chocolates pay four times",
         0,
         true,
         {1, 33, 35, 63, 14},
         {{2, 3, 6}, {9, 10, 2}, {13, 1, 4}, {1, 5, 2}, {4, 7, 10}},
         {{16, {300, 2}}},
         false,
         0},
        {"free spin: Torches without a wild pay double",
         0,
         true,
         {11, 42, 16, 31, 44},
         {{6, 10, 1}, {8, 10, 2}, {10, 6, 2}, {9, 1, 9}, {2, 13, 1}},
         {{18, {30, 10}}},
         false,
         0},
        {"free spin: five free-spin wilds on the top row",
         0,
         true,
         {45, 45, 45, 45, 45},
         {{13, 1, 5}, {13, 1, 5}, {13, 1, 5}, {13, 1, 5}, {13, 1, 5}},
         {{1, {250, 1}},
          {2, {12000, 13}},
          {3, {200, 5}},
          {6, {40, 1}},
          {8, {40, 1}},
          {10, {500, 1}},
          {12, {500, 1}},
          {14, {500, 1}},
          {16, {400, 5}},
          {17, {400, 5}},
          {18, {500, 1}},
          {20, {500, 1}},
          {22, {400, 5}},
          {23, {400, 5}},
          {24, {500, 1}},
          {25, {20, 1}}},
         false,
         0},
        {"free spin: five hearts, the forced heart on reel 3",
         0,
         true,
         {5, 5, 3, 5, 5},
         {{12, 1, 5}, {12, 1, 5}, {6, 10, 12}, {12, 1, 5}, {12, 1, 5}},
         {},
         false,
         5},
        {"DreamWorld free spin: two hearts pay nothing",
         1,
         true,
         {20, 20, 18, 20, 5},
         {{10, 4, 5}, {13, 4, 5}, {12, 3, 10}, {13, 4, 5}, {12, 1, 5}},
         {},
         false,
         2},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        // A fresh machine per spin keeps free-spin counts and statistics from carrying over
        // between cases.
        TestZozeroDuvur machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.freeSpinsRunning = spin.freeSpins;
        machine.InitReelStrips();
        machine.SetBet(25, 1);
        // ShowStops fills reelWindow from the current strips. It therefore depends on
        // InitReelStrips having chosen the set for this mode and game.
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.ClearWins();
        // Starting at 4 spins left makes any heart visible as an added spin: 4 + hearts.
        machine.freeSpinsLeft = spin.freeSpins ? 4 : 0;
        machine.EvaluateWins();
        int32_t total = 0;
        // Line n is stored in lineWins[n - 1].
        for (int32_t line = 1; line <= 25; ++line) {
            const auto expected = spin.lines.find(line);
            const int32_t pay = expected == spin.lines.end() ? 0 : expected->second.first;
            EXPECT_EQ(machine.lineWins[line - 1], pay) << "line " << line;
            if (pay) {
                EXPECT_EQ(machine.lineSymbol[line - 1], expected->second.second) << "line " << line;
            }
            total += pay;
        }
        EXPECT_EQ(spin.freeSpins ? machine.freeSpinWin : machine.spinWin, total);
        EXPECT_EQ(machine.freeSpinsTriggered != 0, spin.triggers);
        // The heart count is kept in the bonus line slot rather than in a payline.
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], spin.hearts);
        if (spin.freeSpins) {
            EXPECT_EQ(machine.freeSpinsLeft, 4 + spin.hearts);
        }
    }
}

// A Bonus symbol is placed in the middle row of each listed reel. Any three reels trigger, whether
// or not they are adjacent and in any order, as {4,5,1} shows. Two Bonus symbols do not trigger.
TEST_F(ZozeroDuvurRules, ThreeOrMoreBonusSymbolsAnywhereStartEightFreeSpins) {
    struct Case {
        std::initializer_list<int> reels; // 1 to 5, a Bonus in the middle row
        bool triggers;
    };
    for (const Case& c :
         {Case{{1, 3, 5}, true}, Case{{1, 2, 3, 4, 5}, true}, Case{{2, 5}, false}, Case{{4, 5, 1}, true}}) {
        std::string name;
        for (int reel : c.reels)
            name += std::to_string(reel);
        SCOPED_TRACE(name);
        TestZozeroDuvur machine(nullptr, 0);
        machine.SetBet(25, 1);
        machine.SetWindow({{1, 2, 4}, {4, 5, 7}, {8, 9, 1}, {2, 4, 5}, {7, 8, 9}});
        for (int reel : c.reels)
            machine.reelWindow[reel - 1][1] = M::Bonus;
        machine.ClearWins();
        // Moving the clock first makes the bannerPhaseStart check meaningful, because it must
        // equal the moment of evaluation.
        Frame(777);
        machine.EvaluateWins();
        EXPECT_EQ(machine.freeSpinsTriggered, c.triggers ? 1 : 0);
        EXPECT_EQ(machine.freeSpinsLeft, c.triggers ? 8 : 0);
        EXPECT_EQ(machine.bannerSlidingIn, c.triggers ? 1 : 0);
        if (c.triggers) {
            EXPECT_EQ(machine.bannerPhaseStart, timeGetTime());
        }
        // On a trigger exactly the Bonus cells are marked. Without one, no cell is marked.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.winCells[reel][row],
                          c.triggers && machine.reelWindow[reel][row] == M::Bonus)
                    << reel << "," << row;
        // The trigger itself pays no credits.
        EXPECT_EQ(machine.spinWin, 0);
    }
}

// Each heart adds one free spin, so 3 + 2 = 5. Bonus symbols neither pay nor retrigger during the
// round.
TEST_F(ZozeroDuvurRules, DuringFreeSpinsHeartsAddSpinsAndBonusSymbolsDoNothing) {
    TestZozeroDuvur machine(nullptr, 0);
    machine.SetBet(25, 1);
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 3;
    // Three Bonus symbols (never on the free-spin strips, but set here) and two hearts.
    machine.SetWindow({{11, 2, 4}, {4, 12, 7}, {11, 9, 1}, {2, 4, 12}, {11, 8, 9}});
    machine.ClearWins();
    machine.EvaluateWins();
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 2);
    EXPECT_EQ(machine.freeSpinWin, 0);
    // The two heart cells are marked, while the Bonus cell at reel 1, row 0 is not.
    EXPECT_EQ(machine.winCells[1][1], 1);
    EXPECT_EQ(machine.winCells[3][2], 1);
    EXPECT_EQ(machine.winCells[0][0], 0);
}

TEST_F(ZozeroDuvurRules, DeveloperKeyForcesTheBonusStopsOrAHeart) {
    TestZozeroDuvur machine(nullptr, 0);
    // The developer key lasts for one call, and ChooseReelStops clears it.
    machine.forceFeature = 1;
    machine.ChooseReelStops();
    EXPECT_EQ(machine.forceFeature, 0);
    // These stops show one Bonus symbol on each of the five reels, the window the first golden
    // spin reads.
    constexpr int32_t Forced[ReelCount] = {3, 3, 5, 4, 3};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        EXPECT_EQ(machine.stopTargets[reel], Forced[reel]);
    machine.ShowStops(Forced);
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        const auto& column = machine.reelWindow[reel];
        EXPECT_EQ(std::count(std::begin(column), std::end(column), M::Bonus), 1) << reel;
    }

    // In free spins the key forces only reel 3, onto stop 3, which holds a heart on the free
    // strips.
    machine.freeSpinsRunning = 1;
    machine.InitReelStrips();
    machine.forceFeature = 1;
    machine.ChooseReelStops();
    EXPECT_EQ(machine.forceFeature, 0);
    EXPECT_EQ(machine.stopTargets[2], 3);
    EXPECT_EQ(machine.reelStrips[2][3], M::FreeSpinHeart);

    // Without the key the stops are the generator's own.
    machine.ChooseReelStops();
    // Unforced stops only need to land on the strip, within 0 to StripLength - 1.
    for (int32_t target : machine.stopTargets) {
        EXPECT_GE(target, 0);
        EXPECT_LT(target, StripLength);
    }
}

} // namespace
