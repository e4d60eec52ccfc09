// The rules of "Razizodud" worked out by hand from its tables: line wins with the Card wild, the
// Scatter paid anywhere, the bonus trigger on reels 1, 3 and 5, the strip sets and the developer force.
#include <set>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Chocolate/ChocolateFixture.h"

namespace {

using ChocolateRules = ChocolateTest;
using Machine = ChocolateSlotGameClass;

TEST_F(ChocolateRules, IdentityAndSettings) {
    TestChocolate machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 4);
    EXPECT_STREQ(machine.GetTitle(), "Razizodud");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 11);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, -1); // the Card is never written there
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 4u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 4u);
    // The overlays moved for this machine's plate; the bonus layout set from construction on.
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 48);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 6);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 721);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, 6);
    EXPECT_EQ(machine.boxTextRects[39].x, 368);
    EXPECT_EQ(machine.boxTextRects[39].y, 520);
    EXPECT_EQ(machine.boxTextRects[39].width, 72);
    EXPECT_EQ(machine.boxTextRects[39].height, 31);
    EXPECT_EQ(machine.heartRects[7].y, 478);
    EXPECT_EQ(machine.heartTextRects[3].bottom, 454);
    EXPECT_EQ(machine.chocolateRects[2].width, 226);
    EXPECT_EQ(machine.chocolateTextRects[1].left, 331);

    char text[64];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "CHOCOLATE!");
    // The bonus free spins draw the choice from 0 to 3: every choice but 1 is the other text.
    for (int32_t choice : {0, 2, 3}) {
        machine.GetMarqueeText(text, sizeof text, choice);
        EXPECT_STREQ(text, "MY VALENTINE!") << choice;
    }
}

TEST_F(ChocolateRules, StatisticsResetKeepsTheGameIdAndClearsTheBonusGroup) {
    TestChocolate machine(nullptr, 0);
    for (SlotStatisticsBlock& block : machine.sessionStats)
        for (int32_t word = 17; word <= 23; ++word)
            block.words[word] = 99;
    machine.ResetSessionStatistics();
    for (const SlotStatisticsBlock& block : machine.sessionStats) {
        EXPECT_EQ(block.words[17], 4u);
        for (int32_t word : {18, 20, 21, 22, 23})
            EXPECT_EQ(block.words[word], 0u) << word;
    }

    // A bonus round: one more round, its award in cents kept as the largest and added to the total.
    machine.denomination = 25;
    machine.bonusAward = 40;
    machine.RecordBonusStatistics();
    machine.bonusAward = 8;
    machine.RecordBonusStatistics();
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[18], 2u);
    EXPECT_EQ(block.words[20], 1000u);
    EXPECT_EQ(block.words[22], 1200u);
}

TEST_F(ChocolateRules, PayTableAsPrinted) {
    TestChocolate machine(nullptr, 0);
    const int32_t expected[12][5] = {
        {0, 0, 10, 60, 250},  {0, 0, 20, 75, 250}, {0, 0, 35, 100, 400}, {0, 0, 10, 50, 125},
        {0, 5, 50, 200, 600}, {0, 0, 10, 50, 125}, {0, 0, 5, 25, 100},   {0, 0, 5, 30, 100},
        {0, 2, 5, 25, 100},   {0, 0, 0, 0, 0},     {0, 0, 7, 25, 100},   {0, 10, 200, 1000, 4000},
    };
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 12 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

using Strips = std::vector<std::vector<int32_t>>;

Strips StripsOf(TestChocolate& machine, uint8_t dreamWorld) {
    machine.balanceMode = dreamWorld;
    machine.InitReelStrips();
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

TEST_F(ChocolateRules, StripSetsAndWhereTheBonusLies) {
    TestChocolate machine(nullptr, 0);
    const Strips real = StripsOf(machine, 0);
    const Strips dream = StripsOf(machine, 1);
    int32_t differences = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            differences += real[reel][position] != dream[reel][position];
    EXPECT_EQ(differences, 36);
    // A few by hand: reel 1 position 9 (7 becomes a Card), reel 3 position 60 (8 becomes 2), reel 5
    // position 15 (9 becomes a Card).
    EXPECT_EQ(real[0][9], 7);
    EXPECT_EQ(dream[0][9], 12);
    EXPECT_EQ(real[2][60], 8);
    EXPECT_EQ(dream[2][60], 2);
    EXPECT_EQ(real[4][15], 9);
    EXPECT_EQ(dream[4][15], 12);

    const std::set<int32_t> outer = {3, 8, 18, 48, 54};
    const std::set<int32_t> middle = {3, 8, 38, 42, 48, 54};
    for (const Strips* strips : {&real, &dream})
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            std::set<int32_t> bonus;
            for (int32_t position = 0; position < StripLength; ++position)
                if ((*strips)[reel][position] == Machine::Bonus) bonus.insert(position);
            const std::set<int32_t> expected = reel == 2       ? middle
                                               : reel % 2 == 0 ? outer
                                                               : std::set<int32_t>{};
            EXPECT_EQ(bonus, expected) << "reel " << reel + 1;
        }

    // The mode decides at construction too.
    Preferences.startInDreamWorld = 1;
    TestChocolate dreamMachine(nullptr, 0);
    EXPECT_EQ(dreamMachine.reelStrips[0][9], Machine::Card);
    Preferences.startInDreamWorld = 0;
    TestChocolate realMachine(nullptr, 0);
    EXPECT_EQ(realMachine.reelStrips[0][9], Machine::HeartAndArrow);
}

struct LineCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t bet;
    int32_t run; // the evaluator's answer: reels counted in the win, 0 for none
    int32_t symbol;
    int32_t credits;
    uint8_t wildInWin;
};

TEST_F(ChocolateRules, LineRules) {
    const LineCase cases[] = {
        {"two Cards beat three Hearts and arrows", {12, 12, 7, 8, 1}, 1, 2, 12, 10, 0},
        {"four Teddies with two Cards", {12, 12, 9, 9, 8}, 1, 4, 9, 25, 1},
        {"a Card makes two boxes", {5, 12, 8, 1, 2}, 1, 2, 5, 5, 1},
        {"two Teddies pay", {9, 9, 1, 2, 3}, 2, 2, 9, 4, 0},
        {"three Cards beat the Strawberries after them", {12, 12, 12, 8, 8}, 1, 3, 12, 200, 0},
        {"five Cards at the maximum bet", {12, 12, 12, 12, 12}, 5, 5, 12, 20000, 1},
        {"five Three chocolates", {3, 3, 3, 3, 3}, 1, 5, 3, 400, 0},
        {"a Card between Candy hearts", {4, 12, 4, 4, 1}, 3, 4, 4, 150, 1},
        {"two Cupids pay nothing", {6, 6, 1, 2, 3}, 1, 0, 0, 0, 0},
        {"a Scatter-led line pays nothing", {11, 11, 11, 12, 12}, 1, 0, 0, 0, 0},
        {"a Bonus-led line pays nothing", {10, 12, 10, 10, 10}, 1, 0, 0, 0, 0},
        {"a Card before a Scatter pays nothing", {12, 11, 1, 1, 1}, 1, 0, 0, 0, 0},
    };
    TestChocolate machine(nullptr, 0);
    for (const LineCase& c : cases) {
        machine.SetBet(9, c.bet);
        machine.spinWin = 0;
        machine.wildInWin = 0;
        machine.lineWins[0] = 0;
        machine.lineSymbol[0] = 0;
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 0), c.run) << c.name;
        EXPECT_EQ(machine.lineWins[0], c.credits) << c.name;
        EXPECT_EQ(machine.spinWin, c.credits) << c.name;
        if (c.credits > 0) {
            EXPECT_EQ(machine.lineSymbol[0], c.symbol) << c.name;
        }
        EXPECT_EQ(machine.wildInWin, c.wildInWin) << c.name;
    }
    // Word 58 counts five Cards on a line only at 9 lines x 5.
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], 1u);
    machine.SetBet(9, 4);
    machine.EvaluatePayline({12, 12, 12, 12, 12}, 0);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], 1u);
}

struct TriggerCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    bool triggers;
    int32_t scatterPay; // at 9 lines of 1
};

TEST_F(ChocolateRules, ScatterAnywhereAndTheTriggerOnReelsOneThreeFive) {
    const TriggerCase cases[] = {
        {"Bonus on reels 1 and 3 only", {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {4, 5, 6}}, false, 0},
        {"Bonus on reels 1, 3 and 5", {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {4, 5, 10}}, true, 0},
        {"two Scatters pay nothing", {{11, 1, 2}, {3, 4, 5}, {6, 4, 7}, {1, 11, 3}, {4, 5, 6}}, false, 0},
        {"three Scatters", {{11, 1, 2}, {3, 11, 5}, {6, 4, 7}, {1, 11, 3}, {4, 5, 6}}, false, 63},
        {"four Scatters", {{11, 1, 2}, {3, 11, 5}, {11, 4, 7}, {1, 11, 3}, {4, 5, 6}}, false, 225},
        {"five Scatters with the trigger",
         {{11, 10, 2}, {3, 11, 5}, {11, 10, 7}, {1, 11, 3}, {4, 10, 11}},
         true,
         900},
    };
    TestChocolate machine(nullptr, 0);
    machine.SetBet(9, 1);
    for (const TriggerCase& c : cases) {
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered != 0, c.triggers) << c.name;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.scatterPay) << c.name;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.window[reel][row];
                if (symbol == Machine::Bonus) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.triggers) << c.name;
                }
                if (symbol == Machine::Scatter) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.scatterPay > 0) << c.name;
                }
            }
    }
}

// A spin worked out from the strips: stops, the window rows top to bottom, and what it pays.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t rows[RowCount][ReelCount];
    std::vector<std::pair<int32_t, int32_t>> lineWins; // (line from 1, credits)
    int32_t scatter;
    bool triggers;
    uint8_t wildInWin;
};

TEST_F(ChocolateRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        // Stop 3 everywhere: One chocolate across the middle (250), three Hearts and arrows on line 2
        // (5) and a Bonus on reels 1, 3 and 5; the same in DreamWorld, where reel 5 shows a Card on top.
        {"RealWorld, all stops 3",
         0,
         {3, 3, 3, 3, 3},
         {{7, 7, 7, 9, 7}, {1, 1, 1, 1, 1}, {10, 4, 10, 8, 10}},
         {{1, 250}, {2, 5}},
         0,
         true,
         0},
        {"DreamWorld, all stops 3",
         1,
         {3, 3, 3, 3, 3},
         {{7, 7, 7, 9, 12}, {1, 1, 1, 1, 1}, {10, 4, 10, 9, 10}},
         {{1, 250}, {2, 5}},
         0,
         true,
         0},
        // Reels 1 and 3 show the Bonus, reel 5 does not: no bonus. DreamWorld reel 2 shows a Card that
        // makes line 9 three One chocolates.
        {"RealWorld, Bonus on reels 1 and 3",
         0,
         {3, 10, 3, 20, 20},
         {{7, 6, 7, 6, 10}, {1, 1, 1, 11, 6}, {10, 9, 10, 4, 4}},
         {{1, 10}},
         0,
         true,
         0},
        {"DreamWorld, a Card on line 9",
         1,
         {3, 10, 3, 20, 20},
         {{7, 6, 7, 6, 10}, {1, 1, 1, 11, 6}, {10, 12, 10, 4, 4}},
         {{1, 10}, {9, 10}},
         0,
         true,
         1},
        // Three Cards lead line 2 (200 beats five Teddies' 100), two Cards lead line 6 (10 beats three
        // Strawberries' 5), Cupids on line 3, and a Card helps three Strawberries on line 8.
        {"RealWorld, Cards on the top row",
         0,
         {30, 30, 30, 30, 30},
         {{12, 12, 12, 9, 12}, {8, 3, 8, 6, 8}, {6, 6, 6, 9, 3}},
         {{2, 200}, {3, 10}, {6, 10}, {8, 5}},
         0,
         false,
         1},
        // DreamWorld reel 4 turns the Teddy into a Card: five Cards pay 4000.
        {"DreamWorld, five Cards",
         1,
         {30, 30, 30, 30, 30},
         {{12, 12, 12, 12, 12}, {8, 3, 8, 6, 8}, {6, 6, 6, 9, 3}},
         {{2, 4000}, {3, 10}, {6, 10}, {8, 5}},
         0,
         false,
         1},
        // Three Scatters along the bottom: 7 x 9 anywhere, nothing on the line they lie on.
        {"RealWorld, three Scatters",
         0,
         {23, 15, 15, 3, 5},
         {{9, 7, 7, 9, 10}, {7, 4, 2, 1, 6}, {11, 11, 11, 8, 4}},
         {},
         63,
         false,
         0},
        // DreamWorld: two Cards on the top row, a box with a Card on line 8, two chocolates helped on
        // line 6.
        {"DreamWorld, three Scatters and Cards",
         1,
         {23, 15, 15, 3, 5},
         {{12, 12, 7, 9, 10}, {5, 4, 2, 1, 6}, {11, 11, 11, 9, 4}},
         {{2, 10}, {6, 20}, {8, 5}},
         63,
         false,
         1},
    };
    TestChocolate machine(nullptr, 0);
    for (const GoldenSpin& spin : spins) {
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        machine.ShowStops(spin.stops);
        for (int32_t row = 0; row < RowCount; ++row)
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.rows[row][reel])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        int32_t expectedLines[9] = {};
        int32_t total = spin.scatter;
        for (const auto& [line, credits] : spin.lineWins) {
            expectedLines[line - 1] = credits;
            total += credits;
        }
        for (int32_t line = 0; line < 9; ++line)
            EXPECT_EQ(machine.lineWins[line], expectedLines[line]) << spin.name << " line " << line + 1;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatter) << spin.name;
        EXPECT_EQ(machine.spinWin, total) << spin.name;
        EXPECT_EQ(machine.bonusTriggered != 0, spin.triggers) << spin.name;
        EXPECT_EQ(machine.wildInWin, spin.wildInWin) << spin.name;
    }
}

TEST_F(ChocolateRules, DeveloperForceShowsTheTriggerOnBothStripSets) {
    TestChocolate machine(nullptr, 0);
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.stopTargets[0], 3);
        EXPECT_EQ(machine.stopTargets[2], 3);
        EXPECT_EQ(machine.stopTargets[4], 3);
        machine.ShowStops({machine.stopTargets[0], machine.stopTargets[1], machine.stopTargets[2],
                           machine.stopTargets[3], machine.stopTargets[4]});
        machine.SetBet(9, 1);
        machine.Evaluate();
        EXPECT_TRUE(machine.bonusTriggered) << int(dreamWorld);
    }
}

// A forced spin on the engine's road: the reels stop, the Bonus cells light and the bonus opens on the
// box pick 3000 ms later.
TEST_F(ChocolateRules, ForcedSpinStartsTheBonusAfterThreeSeconds) {
    TestChocolate machine(nullptr, 0);
    machine.creditMeter = 1000;
    machine.SetBet(9, 1);
    machine.scriptedStops.push_back({3, 10, 3, 20, 3});
    machine.Spin();
    for (int i = 0; i < 2000 && machine.spinState != SpinState::FeaturePending; ++i) {
        Frame(10);
        machine.Draw(0);
    }
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_TRUE(machine.bonusTriggered);
    EXPECT_EQ(machine.winCells[0][2], 1);
    EXPECT_EQ(machine.winCells[2][2], 1);
    EXPECT_EQ(machine.winCells[4][2], 1);
    Frame(2900);
    machine.Draw(0);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    Frame(200);
    machine.Draw(0);
    EXPECT_EQ(machine.spinState, Machine::PickState);
    EXPECT_EQ(machine.bonusScreen, Machine::BoxPickScreen);
}

} // namespace
