// The rules of "Zozu Vadeduru" worked out by hand from its tables: line wins with the Snare drum wild,
// the Cymbals scatter, the bonus trigger on reels 1, 3 and 5, the strip sets and the developer force.
#include <set>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/BandDirector/BandDirectorFixture.h"

namespace {

using BandDirectorRules = BandDirectorTest;
using Machine = BandDirectorSlotGameClass;

TEST_F(BandDirectorRules, IdentityAndSettings) {
    TestBandDirector machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 30);
    EXPECT_STREQ(machine.GetTitle(), "Zozu Vadeduru");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 30u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 30u);
    // The bonus layout is set from construction on.
    EXPECT_EQ(machine.instrumentButtons[9].x, 180);
    EXPECT_EQ(machine.instrumentButtons[9].y, 470);
    EXPECT_EQ(machine.levelButtons[2].y, 425);
    EXPECT_EQ(machine.totalBox.right, 520);

    char text[64];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "DRUM UP SOME WINNINGS!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "TUNE IN SOME CASH!");
    EXPECT_TRUE(machine.marqueeIndex == 0 || machine.marqueeIndex == 1);
}

TEST_F(BandDirectorRules, PayTableAsPrinted) {
    TestBandDirector machine(nullptr, 0);
    const int32_t expected[11][5] = {
        {0, 0, 40, 100, 300}, {0, 0, 10, 20, 100},  {0, 0, 25, 80, 300},    {0, 0, 20, 50, 200},
        {0, 0, 15, 40, 200},  {0, 0, 50, 150, 400}, {0, 5, 50, 200, 500},   {0, 2, 5, 20, 100},
        {0, 2, 5, 20, 100},   {0, 0, 0, 0, 0},      {2, 10, 75, 400, 2000},
    };
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

using Strips = std::vector<std::vector<int32_t>>;

Strips StripsOf(TestBandDirector& machine, uint8_t dreamWorld) {
    machine.balanceMode = dreamWorld;
    machine.InitReelStrips();
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

int32_t CountOf(const std::vector<int32_t>& strip, int32_t symbol) {
    return static_cast<int32_t>(std::count(strip.begin(), strip.end(), symbol));
}

TEST_F(BandDirectorRules, StripSetsDifferInSixteenPositionsMostlyWilds) {
    TestBandDirector machine(nullptr, 0);
    const Strips real = StripsOf(machine, 0);
    const Strips dream = StripsOf(machine, 1);
    // (reel from 1, position from 0) where the DreamWorld set differs.
    const std::set<std::pair<int32_t, int32_t>> expected = {
        {1, 27}, {1, 39}, {1, 50}, {2, 15}, {2, 22}, {2, 42}, {2, 49}, {3, 14},
        {3, 20}, {3, 47}, {4, 12}, {4, 37}, {4, 49}, {5, 14}, {5, 22}, {5, 39},
    };
    std::set<std::pair<int32_t, int32_t>> differences;
    int32_t wildsAdded = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (real[reel][position] != dream[reel][position]) {
                differences.insert({reel + 1, position});
                wildsAdded += dream[reel][position] == Machine::SnareDrum;
            }
    EXPECT_EQ(differences, expected);
    EXPECT_EQ(wildsAdded, 14);
    EXPECT_EQ(real[1][42], 4);
    EXPECT_EQ(dream[1][42], 6);
    EXPECT_EQ(dream[3][49], Machine::Cymbals);

    // Zozu Vadeduru stands on reels 1, 3 and 5 only; two Cymbals a reel, three on DreamWorld reel 4.
    for (const Strips* strips : {&real, &dream})
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            EXPECT_EQ(CountOf((*strips)[reel], Machine::ZozuVadeduru) > 0, reel % 2 == 0) << reel;
            const int32_t cymbals = strips == &dream && reel == 3 ? 3 : 2;
            EXPECT_EQ(CountOf((*strips)[reel], Machine::Cymbals), cymbals) << reel;
        }

    // The mode decides at construction too.
    Preferences.startInDreamWorld = 1;
    TestBandDirector dreamMachine(nullptr, 0);
    EXPECT_EQ(dreamMachine.reelStrips[0][27], Machine::SnareDrum);
    Preferences.startInDreamWorld = 0;
    TestBandDirector realMachine(nullptr, 0);
    EXPECT_EQ(realMachine.reelStrips[0][27], Machine::Trombone);
}

struct LineCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t bet;
    int32_t run;    // the evaluator's answer: reels counted in the win, 0 for none
    int32_t symbol; // the paying symbol
    int32_t credits;
    uint8_t wildInWin;
};

TEST_F(BandDirectorRules, LineRules) {
    const LineCase cases[] = {
        {"one leading Snare drum pays its own row", {11, 3, 5, 6, 7}, 1, 1, 11, 2, 0},
        {"two leading Snare drums then a stopper pay row 11 at two", {11, 11, 9, 3, 3}, 1, 2, 11, 10, 0},
        {"two Snare drums beat a smaller run they help", {11, 11, 8, 1, 1}, 3, 2, 11, 30, 0},
        {"Clefs behind a wild pay their run when larger", {11, 2, 2, 2, 2}, 1, 5, 2, 100, 1},
        {"Clefs behind three wilds pay the wild run", {11, 11, 11, 2, 3}, 1, 3, 11, 75, 0},
        {"a tie of Clefs and wilds pays the Clefs", {11, 11, 2, 8, 1}, 1, 3, 2, 10, 1},
        {"wild in the middle", {6, 11, 6, 6, 1}, 2, 4, 6, 300, 1},
        {"two Trumpets pay", {7, 7, 1, 1, 1}, 1, 2, 7, 5, 0},
        {"two Tuning forks pay", {8, 8, 3, 3, 3}, 5, 2, 8, 10, 0},
        {"two Clarinets do not", {1, 1, 3, 3, 3}, 1, 0, 0, 0, 0},
        {"five wilds", {11, 11, 11, 11, 11}, 1, 5, 11, 2000, 0},
        {"the wild stands in for no Cymbals", {9, 11, 9, 9, 9}, 1, 0, 0, 0, 0},
        {"nor for Zozu Vadeduru", {10, 11, 10, 10, 3}, 1, 0, 0, 0, 0},
        {"Zozu Vadeduru stops a wild run", {11, 10, 10, 3, 3}, 1, 1, 11, 2, 0},
    };
    TestBandDirector machine(nullptr, 0);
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
}

struct TriggerCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    bool triggers;
    int32_t cymbalsPay; // at 9 lines of 1
};

TEST_F(BandDirectorRules, ScatterAndTriggerAnywhereOnReelsOneThreeFive) {
    const TriggerCase cases[] = {
        {"reels 1 and 3 only", {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {4, 5, 6}}, false, 0},
        {"reels 1, 3 and 5 in any rows", {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {4, 5, 10}}, true, 0},
        {"reels 3 and 5 only", {{1, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {10, 5, 6}}, false, 0},
        {"one Cymbals pays nothing", {{9, 1, 2}, {3, 4, 5}, {6, 4, 7}, {1, 2, 3}, {4, 5, 6}}, false, 0},
        {"two Cymbals", {{9, 1, 2}, {3, 4, 5}, {6, 4, 7}, {1, 9, 3}, {4, 5, 6}}, false, 18},
        {"three Cymbals with the trigger",
         {{9, 10, 2}, {3, 9, 5}, {10, 4, 7}, {1, 9, 3}, {4, 5, 10}},
         true,
         45},
        {"five Cymbals", {{9, 1, 2}, {9, 4, 5}, {6, 9, 7}, {1, 2, 9}, {9, 5, 6}}, false, 900},
    };
    TestBandDirector machine(nullptr, 0);
    machine.SetBet(9, 1);
    for (const TriggerCase& c : cases) {
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered != 0, c.triggers) << c.name;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.cymbalsPay) << c.name;
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0) << c.name; // nothing paid at trigger time
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.window[reel][row];
                if (symbol == Machine::ZozuVadeduru) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.triggers) << c.name;
                }
                if (symbol == Machine::Cymbals) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.cymbalsPay > 0) << c.name;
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
};

TEST_F(BandDirectorRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        // Stop 3 everywhere: Flutes across the middle (300), Tuning forks across the top (100), two
        // Tuning forks on line 6 (2), and Zozu Vadeduru on reels 1, 3 and 5.
        {"RealWorld, all stops 3",
         0,
         {3, 3, 3, 3, 3},
         {{8, 8, 8, 8, 8}, {3, 3, 3, 3, 3}, {10, 1, 10, 2, 10}},
         {{1, 300}, {2, 100}, {6, 2}},
         0,
         true},
        // Reel 5 moved off Zozu Vadeduru: reels 1 and 3 alone do not start the bonus.
        {"RealWorld, Zozu Vadeduru on reels 1 and 3",
         0,
         {3, 10, 3, 20, 20},
         {{8, 4, 8, 8, 1}, {3, 6, 3, 4, 4}, {10, 1, 10, 3, 3}},
         {},
         0,
         false},
        // Stop 60 everywhere: Clarinets across the middle, Flutes across the top, five Cymbals
        // (100 x 9).
        {"RealWorld, five Cymbals",
         0,
         {60, 60, 60, 60, 60},
         {{3, 3, 3, 3, 3}, {1, 1, 1, 1, 1}, {9, 9, 9, 9, 9}},
         {{1, 300}, {2, 300}},
         900,
         false},
        // Two Cymbals (2 x 9) and three Clarinets on line 8.
        {"RealWorld, two Cymbals",
         0,
         {60, 5, 60, 5, 5},
         {{3, 1, 3, 2, 10}, {1, 4, 1, 4, 4}, {9, 5, 9, 5, 5}},
         {{8, 40}},
         18,
         false},
        // Reel 1 at 27 shows a Trombone in RealWorld and a Snare drum in DreamWorld: the bottom row pays
        // three Note papers in DreamWorld, and lines 5 and 7 a single leading Snare drum each.
        {"RealWorld, no Snare drum",
         0,
         {27, 5, 20, 30, 9},
         {{3, 1, 2, 7, 1}, {2, 4, 4, 2, 10}, {6, 5, 3, 4, 6}},
         {},
         0,
         false},
        {"DreamWorld, Snare drums",
         1,
         {27, 5, 20, 30, 9},
         {{3, 1, 2, 7, 1}, {2, 4, 4, 2, 10}, {11, 5, 11, 4, 6}},
         {{3, 15}, {5, 2}, {7, 2}},
         0,
         false},
        // DreamWorld reel 4 at 49 shows its third Cymbals: one alone pays nothing. Three Trombones
        // across the middle, three Clarinets along the bottom, and the trigger.
        {"DreamWorld, trigger with line wins",
         1,
         {10, 10, 10, 49, 10},
         {{10, 4, 10, 7, 10}, {6, 6, 6, 5, 6}, {1, 1, 1, 9, 1}},
         {{1, 50}, {3, 40}},
         0,
         true},
    };
    TestBandDirector machine(nullptr, 0);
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
    }
}

TEST_F(BandDirectorRules, DeveloperForceShowsTheTriggerOnBothStripSets) {
    TestBandDirector machine(nullptr, 0);
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        machine.ShowStops({machine.stopTargets[0], machine.stopTargets[1], machine.stopTargets[2],
                           machine.stopTargets[3], machine.stopTargets[4]});
        machine.SetBet(9, 1);
        machine.Evaluate();
        EXPECT_TRUE(machine.bonusTriggered) << int(dreamWorld);
    }
    // Without the flag the stops are the engine's random ones, and the flag stays clear.
    machine.ChooseReelStops();
    EXPECT_EQ(machine.forceFeature, 0);
}

} // namespace
