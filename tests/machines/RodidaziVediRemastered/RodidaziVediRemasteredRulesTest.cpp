// The rules of "Rodidazi Vedi" on the reels: the line rule, the pay table, the longest Bonus line,
// golden spins on both strip sets, the InGameTrigger, the developer's forced outcomes and the
// statistics rows.
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "tests/machines/RodidaziVediRemastered/RodidaziVediRemasteredFixture.h"

namespace {

using RodidaziVediRules = RodidaziVediTest;
using M = RodidaziVediRemasteredSlotGameClass;

// One-letter aliases for the machine's own symbol codes keep each case table row on one line.
constexpr int32_t W = M::Wild;
constexpr int32_t B = M::Bonus;
constexpr int32_t S = M::Scatter;
constexpr int32_t T = M::InGameTrigger;

// Each case evaluates one payline into slot 4 of a fresh machine at 25 lines. It checks the
// returned run length, the pay in lineWins[4], and spinWin. The pay and spinWin agree because no
// other line is evaluated. It also checks the paying symbol, whether a Wild helped, and the bonus
// flag. For example, "five wilds" at 2 per line pays 2500 × 2 = 5000.
TEST_F(RodidaziVediRules, LineRule) {
    struct Case {
        const char* name;
        PaylineSymbols symbols;
        int32_t betPerLine;
        int32_t pay;
        int32_t symbol;
        int32_t run;
        int32_t wildInWin;
        int32_t bonus;
    };
    // The pays follow the pay table at the case's bet per line. In "four wilds beat five spiders",
    // four Wilds pay 800 against 50, so the Wild run of 4 is kept. In "five skulls beat four
    // wilds", the Wild counts as a Skull for 1000 against 800, so wildInWin is 1. In "tie", two
    // Wilds pay 10 and three Rats pay 10, so Rat wins.
    const Case cases[] = {
        // The Wilds never turn into the Bonus symbol: two Wilds pay and no bonus starts.
        {"wild wild bonus x3", {W, W, B, B, B}, 1, 10, W, 2, 0, 0},
        {"five wilds", {W, W, W, W, W}, 2, 5000, W, 5, 0, 0},
        {"scatter-led line", {S, S, S, W, W}, 1, 0, 0, 0, 0, 0},
        {"wild after a scatter", {S, W, W, W, W}, 1, 0, 0, 0, 0, 0},
        {"wild before a scatter", {W, W, S, M::Skull, M::Skull}, 1, 10, W, 2, 0, 0},
        {"three bonuses", {B, B, B, M::Rat, M::Tree}, 1, 0, B, 3, 0, 1},
        {"five bonuses", {B, B, B, B, B}, 1, 0, B, 5, 0, 1},
        {"a wild does not stand for the bonus", {B, W, B, B, B}, 1, 0, 0, 0, 0, 0},
        {"two bonuses", {B, B, M::Rat, M::Rat, M::Rat}, 1, 0, 0, 0, 0, 0},
        // Wilds stand in for the InGameTrigger, which pays nothing: the Wilds pay on their own.
        {"wilds before the trigger", {W, W, W, T, M::Rat}, 1, 100, W, 3, 0, 0},
        {"skull wild skull", {M::Skull, W, M::Skull, M::Rat, M::Rat}, 1, 30, M::Skull, 3, 1, 0},
        {"wild then four skulls", {W, M::Skull, M::Skull, M::Skull, M::Skull}, 1, 1000, M::Skull, 5, 1, 0},
        {"four wilds beat five spiders", {W, W, W, W, M::Spider}, 1, 800, W, 4, 0, 0},
        {"five skulls beat four wilds", {W, W, W, W, M::Skull}, 1, 1000, M::Skull, 5, 1, 0},
        // Equal pays go to the run symbol.
        {"tie", {W, W, M::Rat, M::Tree, M::Tree}, 1, 10, M::Rat, 3, 1, 0},
        // Rows of the pay table.
        {"two cauldrons", {M::Cauldron, M::Cauldron, M::Rat, M::Tree, M::Tree}, 3, 6, M::Cauldron, 2, 0, 0},
        {"two spiders", {M::Spider, M::Spider, M::Rat, M::Tree, M::Tree}, 1, 2, M::Spider, 2, 0, 0},
        {"two skulls", {M::Skull, M::Skull, M::Rat, M::Tree, M::Tree}, 1, 5, M::Skull, 2, 0, 0},
        {"two caves pay nothing", {M::Cave, M::Cave, M::Rat, M::Tree, M::Tree}, 1, 0, 0, 0, 0, 0},
        {"three caves", {M::Cave, M::Cave, M::Cave, M::Tree, M::Tree}, 1, 15, M::Cave, 3, 0, 0},
        {"four coffins", {M::Coffin, M::Coffin, M::Coffin, M::Coffin, M::Tree}, 1, 200, M::Coffin, 4, 0, 0},
        {"four scarecrows",
         {M::Scarecrow, M::Scarecrow, M::Scarecrow, M::Scarecrow, M::Rat},
         5,
         250,
         M::Scarecrow,
         4,
         0,
         0},
        {"five black cats",
         {M::BlackCat, M::BlackCat, M::BlackCat, M::BlackCat, M::BlackCat},
         1,
         200,
         M::BlackCat,
         5,
         0,
         0},
        {"five rats", {M::Rat, M::Rat, M::Rat, M::Rat, M::Rat}, 1, 150, M::Rat, 5, 0, 0},
        {"three trees", {M::Tree, M::Tree, M::Tree, M::Rat, M::Rat}, 2, 10, M::Tree, 3, 0, 0},
        {"three triggers", {T, T, T, M::Rat, M::Rat}, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A new machine per case stops spinWin and the bonus flags of earlier cases from adding
        // up.
        TestRodidaziVedi machine(nullptr, 0);
        machine.SetBet(25, c.betPerLine);
        // The second argument is the payline index, so every per-line result is read back at index
        // 4.
        const int32_t run = machine.EvaluatePayline(c.symbols, 4);
        EXPECT_EQ(run, c.run) << c.name;
        EXPECT_EQ(machine.lineWins[4], c.pay) << c.name;
        EXPECT_EQ(machine.spinWin, c.pay) << c.name;
        EXPECT_EQ(machine.lineSymbol[4], c.symbol) << c.name;
        EXPECT_EQ(machine.wildInWin, c.wildInWin) << c.name;
        EXPECT_EQ(machine.bonusTriggered, c.bonus) << c.name;
    }
}

// The five-Wild pay is 2500 per credit at any bet, but the FiveWildLines statistics word rises
// only at exactly 25 lines of 5. At 25 × 4 or 24 × 5 the line still pays, but nothing is counted.
TEST_F(RodidaziVediRules, FiveWildsCountOnlyAtTwentyFiveLinesOfFive) {
    const PaylineSymbols wilds = {W, W, W, W, W};
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    for (const Case c : {Case{25, 5, 1}, Case{25, 4, 0}, Case{24, 5, 0}}) {
        TestRodidaziVedi machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        machine.EvaluatePayline(wilds, 0);
        EXPECT_EQ(machine.lineWins[0], 2500 * c.bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted)
            << c.lines << " x " << c.bet;
    }
}

// Counts the played lines whose recorded symbol is the given one; used to prove that only one
// Bonus line survives evaluation.
int32_t CountLinesOf(const TestRodidaziVedi& machine, int32_t symbol) {
    int32_t count = 0;
    for (int32_t line = 0; line < machine.linesPlayed; ++line)
        count += machine.lineSymbol[line] == symbol;
    return count;
}

// The window is indexed [reel][row], with row 0 on top. EvaluateWins must keep a single Bonus
// line, the longest one, and the lowest line index when lengths tie. featureTriggerCount carries
// that length.
TEST_F(RodidaziVediRules, TheLongestBonusLineIsKeptTheLowestOnATie) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t keptLine;
        int32_t length;
    };
    const Case cases[] = {
        // Four along the top (line 2) beat three along the middle (line 1) and the other threes.
        {"longer", {{B, B, 1}, {B, B, 2}, {B, B, 3}, {B, 4, 5}, {6, 7, 8}}, 1, 4},
        // Three along the top and three along the middle: the middle line has the lower index.
        {"tie", {{B, B, 1}, {B, B, 2}, {B, B, 3}, {4, 5, 6}, {7, 8, 9}}, 0, 3},
    };
    for (const Case& c : cases) {
        TestRodidaziVedi machine(nullptr, 0);
        machine.SetBet(25, 1);
        machine.SetWindow(c.window);
        machine.EvaluateWins();
        EXPECT_EQ(machine.bonusTriggered, 1) << c.name;
        EXPECT_EQ(machine.featureTriggerCount, c.length) << c.name;
        EXPECT_EQ(machine.lineSymbol[c.keptLine], B) << c.name;
        EXPECT_EQ(machine.lineRunLength[c.keptLine], c.length) << c.name;
        EXPECT_EQ(CountLinesOf(machine, B), 1) << c.name;
        // paylines[line][reel] gives the row the kept line crosses on each reel. Only the reels
        // inside the run are marked in winCells. For example, with length 3, reels 3 and 4 stay 0.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.winCells[reel][machine.paylines[c.keptLine][reel]], reel < c.length ? 1 : 0)
                << c.name << " reel " << reel;
    }
}

// Spins worked out from the strips and the pay table at 25 lines of 1 credit. A stop target puts that
// strip position on the bottom row, the one before it in the middle and the one before that on top.
struct Golden {
    // Label used in failure messages.
    const char* name;
    // Copied into balanceMode; 0 selects the real-world strips and 1 the DreamWorld strips.
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    // Kept in ascending line order, because the test collects the paying lines in that order
    // before comparing.
    std::vector<std::pair<int32_t, int32_t>> lines; // (line index, credits), every paying line
    // Expected win at scatterLineIndex, kept apart from the line pays.
    int32_t scatter;
    int32_t spinWin;
    int32_t bonusLength; // featureTriggerCount, 0 without a bonus
    // Expected value of inGameBonusTriggered.
    int32_t wildReel;
};

// The totals add up. For "forced bonus", 15 + 5 + 2 + 2 = 24. For "wilds", the seven lines make
// 285. For "five scatters", 100 + 40 + 10 + 5 + 5 = 160 plus 1875 for the scatter, which is 75 ×
// the total bet of 25, making 2035.
TEST_F(RodidaziVediRules, GoldenSpins) {
    const Golden spins[] = {
        // The forced bonus without reels 4 and 5: Bonus on the middle row of reels 1 to 3; Caves along
        // the top, Cauldrons along the bottom and on lines 7 and 11.
        {"forced bonus", 0, {9, 9, 9, 1, 1}, {{1, 15}, {2, 5}, {6, 2}, {10, 2}}, 0, 24, 3, 0},
        // The forced InGameTrigger: reel 5 shows 5 10 1.
        {"forced wild reel", 0, {1, 2, 3, 5, 4}, {{4, 15}, {7, 5}, {11, 5}}, 0, 25, 0, 1},
        // Four Coffins with three Wilds on line 9 among others.
        {"wilds",
         0,
         {20, 21, 22, 23, 24},
         {{4, 5}, {6, 20}, {7, 20}, {8, 200}, {10, 20}, {14, 5}, {21, 15}},
         0,
         285,
         0,
         0},
        {"five scatters",
         0,
         {14, 14, 14, 14, 14},
         {{0, 100}, {2, 40}, {20, 10}, {23, 5}, {24, 5}},
         1875,
         2035,
         0,
         0},
        // The same stops in both sets: the DreamWorld Wilds at position 5 of reels 1 to 4.
        {"real world", 0, {6, 6, 6, 6, 6}, {{0, 10}, {1, 200}, {2, 100}, {23, 10}, {24, 10}}, 0, 330, 0, 0},
        {"dream world",
         1,
         {6, 6, 6, 6, 6},
         {{0, 800},
          {1, 200},
          {2, 100},
          {5, 10},
          {6, 5},
          {7, 10},
          {8, 5},
          {9, 200},
          {10, 100},
          {11, 40},
          {12, 20},
          {13, 200},
          {14, 100},
          {17, 40},
          {18, 20},
          {19, 200},
          {20, 100},
          {23, 200},
          {24, 100}},
         0,
         2450,
         0,
         0},
        // Bonus symbols on four reels but never three in a row on a line.
        {"scattered bonuses", 1, {27, 40, 17, 17, 60}, {{0, 100}, {8, 5}, {23, 15}, {24, 15}}, 0, 135, 0, 0},
    };
    for (const Golden& g : spins) {
        TestRodidaziVedi machine(nullptr, 0);
        // balanceMode has to be set before InitReelStrips, which builds reelStrips from it.
        machine.balanceMode = g.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(25, 1);
        machine.ShowStops(g.stops);
        machine.EvaluateWins();
        std::vector<std::pair<int32_t, int32_t>> paid;
        // Only the 25 line slots are scanned; the scatter pay is checked separately through
        // scatterLineIndex.
        for (int32_t line = 0; line < 25; ++line)
            if (machine.lineWins[line] > 0) paid.emplace_back(line, machine.lineWins[line]);
        EXPECT_EQ(paid, g.lines) << g.name;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], g.scatter) << g.name;
        EXPECT_EQ(machine.spinWin, g.spinWin) << g.name;
        EXPECT_EQ(machine.bonusTriggered, g.bonusLength > 0 ? 1 : 0) << g.name;
        EXPECT_EQ(machine.featureTriggerCount, g.bonusLength) << g.name;
        EXPECT_EQ(machine.inGameBonusTriggered, g.wildReel) << g.name;
    }
}

// Both strip sets are checked for two rules. The trigger appears only at reel index 4, positions 3
// and 33. No three consecutive positions, wrapping past the end of the strip, ever hold two
// Scatters.
TEST_F(RodidaziVediRules, StripsHoldTheTriggerOnlyOnReelFiveAndNeverTwoScattersInAWindow) {
    TestRodidaziVedi machine(nullptr, 0);
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        std::vector<std::pair<int32_t, int32_t>> triggers;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position) {
                if (machine.reelStrips[reel][position] == T) triggers.emplace_back(reel, position);
                int32_t scatters = 0;
                // Each start position is treated as a possible window of RowCount stops, and the
                // modulo wraps windows that run off the end of the strip.
                for (int32_t k = 0; k < RowCount; ++k)
                    scatters += machine.reelStrips[reel][(position + k) % StripLength] == S;
                EXPECT_LE(scatters, 1) << int{dreamWorld} << " reel " << reel << " at " << position;
            }
        EXPECT_EQ(triggers, (std::vector<std::pair<int32_t, int32_t>>{{4, 3}, {4, 33}})) << int{dreamWorld};
    }
    // The seven DreamWorld Wilds are the only difference, and reel 5 is the same.
    const std::vector<std::pair<int32_t, int32_t>> wilds = {{0, 5},  {0, 26}, {1, 5}, {2, 5},
                                                            {2, 16}, {3, 5},  {3, 16}};
    std::vector<std::pair<int32_t, int32_t>> differences;
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t realWorld[ReelCount][StripLength];
    // Copies the real-world strips, because the next InitReelStrips overwrites reelStrips in
    // place.
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength,
              &realWorld[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    // Scanning reel by reel and position by position yields the differences in the same order as
    // the wilds list, so a direct vector comparison works.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (machine.reelStrips[reel][position] != realWorld[reel][position]) {
                differences.emplace_back(reel, position);
                EXPECT_EQ(machine.reelStrips[reel][position], W);
            }
    EXPECT_EQ(differences, wilds);
}

// The trigger is placed on each row of reel index 4 in turn. It must start the in-game bonus
// unless wildReelActive is already set. Moved to reel index 3, it must start nothing.
TEST_F(RodidaziVediRules, InGameTriggerOnAnyRowOfReelFiveOnly) {
    for (int32_t row = 0; row < RowCount; ++row) {
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}};
        window[4][row] = T;
        TestRodidaziVedi machine(nullptr, 0);
        machine.SetBet(25, 1);
        machine.SetWindow(window);
        machine.EvaluateWins();
        EXPECT_EQ(machine.inGameBonusTriggered, 1) << row;
        // Once the reel is wild it cannot start again.
        TestRodidaziVedi wild(nullptr, 0);
        wild.SetBet(25, 1);
        wild.SetWindow(window);
        wild.wildReelActive = 1;
        wild.EvaluateWins();
        EXPECT_EQ(wild.inGameBonusTriggered, 0) << row;
        // Elsewhere it starts nothing.
        window[4][row] = 6;
        window[3][row] = T;
        TestRodidaziVedi other(nullptr, 0);
        other.SetWindow(window);
        other.EvaluateWins();
        EXPECT_EQ(other.inGameBonusTriggered, 0) << row;
    }
}

// A second generator seeded the same way replays the draws ChooseReelStops makes. Five draws are
// masked to 0..63, and reels 1 to 3 are forced to stop 9. Reels 4 and 5 each get 9 only when a
// further draw's low bit is 0. forceFeature is cleared each time, and forcedOutcome alternates
// between 0 and 1.
TEST_F(RodidaziVediRules, ForcedOutcomesAlternateBonusAndWildReel) {
    TestRodidaziVedi machine(nullptr, 0);
    machine.SetBet(25, 1);
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SeedRandom(seed);
        RandomGenerator replay;
        replay.Seed(seed);
        machine.forceFeature = 1;
        machine.forcedOutcome = 0;
        // The qualified name bypasses virtual dispatch, so the machine class's own ChooseReelStops
        // runs rather than any override in the test wrapper.
        machine.RodidaziVediRemasteredSlotGameClass::ChooseReelStops();
        int32_t expected[ReelCount];
        for (int32_t& stop : expected)
            stop = static_cast<int32_t>(replay.NextUInt32() & 63);
        expected[0] = expected[1] = expected[2] = 9;
        if ((replay.NextUInt32() & 1) == 0) expected[3] = 9;
        if ((replay.NextUInt32() & 1) == 0) expected[4] = 9;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], expected[reel]) << seed << " reel " << reel;
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.forcedOutcome, 1);
        machine.ShowStops(machine.stopTargets);
        EXPECT_EQ(machine.reelWindow[0][1], B);
        EXPECT_EQ(machine.reelWindow[1][1], B);
        EXPECT_EQ(machine.reelWindow[2][1], B);

        machine.forceFeature = 1;
        machine.RodidaziVediRemasteredSlotGameClass::ChooseReelStops();
        // Stop 4 places strip position 3 in the middle row, which is where the strips test finds
        // the trigger on reel 5.
        EXPECT_EQ(machine.stopTargets[4], 4);
        EXPECT_EQ(machine.forcedOutcome, 0);
        machine.ShowStops(machine.stopTargets);
        EXPECT_EQ(machine.reelWindow[4][1], T);
    }
    // Any other outcome leaves the generator's stops and goes back to the bonus.
    SeedRandom(9);
    RandomGenerator replay;
    replay.Seed(9);
    machine.forceFeature = 1;
    // An outcome other than 0 or 1 leaves the random stops untouched and resets forcedOutcome to
    // 0, so the next forced spin is the bonus again.
    machine.forcedOutcome = 4;
    machine.RodidaziVediRemasteredSlotGameClass::ChooseReelStops();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        EXPECT_EQ(machine.stopTargets[reel], static_cast<int32_t>(replay.NextUInt32() & 63));
    EXPECT_EQ(machine.forcedOutcome, 0);
}

// The in-game trigger starts with no delay and plays the in-game bonus sample. The Bonus trigger
// waits 3000 and plays the bonus sample, and the spin music moves to the second storyboard track.
TEST_F(RodidaziVediRules, FeatureTriggersSoundAndWait) {
    TestRodidaziVedi machine(nullptr, 0);
    machine.LoadSounds();
    machine.inGameBonusTriggered = 1;
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 0);
    machine.PlayFeatureTriggerSound();
    EXPECT_NE(machine.featureTriggerSample->Path().find("CCInGameBonus.mp3"), std::string::npos);
    machine.inGameBonusTriggered = 0;
    machine.bonusTriggered = 1;
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 3000);
    machine.PlayFeatureTriggerSound();
    EXPECT_NE(machine.featureTriggerSample->Path().find("CCBonus.mp3"), std::string::npos);
    EXPECT_NE(machine.spinMusicSample->Path().find("CCStoryboard2.mp3"), std::string::npos);
    machine.UnloadSounds();
}

// The game id is stamped into both session statistics blocks. Marquee mode 1 gives the bonus text,
// while modes 0 and 2 give the same default text.
TEST_F(RodidaziVediRules, IdentityAndMarquee) {
    TestRodidaziVedi machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Rodidazi Vedi Remastered");
    EXPECT_EQ(machine.gameId, 47);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 47u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 47u);
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    char text[64] = "unchanged";
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "QUICK! FIND THE EXIT!!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "CREEPY CREDITS!");
    machine.GetMarqueeText(text, sizeof text, 2);
    EXPECT_STREQ(text, "CREEPY CREDITS!");
}

// The first block holds Find The Exit in words 18 to 22 and Tina Escape in words 24 to 28. Money
// is stored in cents, so 250000 over 2 rounds shows $2,500 total and $1,250 average. Likewise 3000
// over 4 rounds shows $30 and $7.50. Without a stored record, the same rows read zero.
TEST_F(RodidaziVediRules, StatisticsRowsOfBothBonusGames) {
    const std::vector<std::pair<std::string, std::string>> labels = {
        {"", ""},
        {"Find The Exit Bonus Rounds:", "2"},
        {"Average Find The Exit Bonus Win:", "$1,250"},
        {"Largest Find The Exit  Bonus Win:", "$1,500"},
        {"Total Find The Exit Bonus Winnings:", "$2,500"},
        {"", ""},
        {"Number of Tina Escape Bonus Rounds:", "4"},
        {"Average Tina Escape Bonus Win:", "$7.50"},
        {"Largest Tina Escape Bonus Win:", "$10"},
        {"Total Tina Escape Bonus Winnings:", "$30"},
    };
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.Block(0);
    block.words[18] = 2;
    block.Set64(20, 150000);
    block.Set64(22, 250000);
    block.words[24] = 4;
    block.Set64(26, 1000);
    block.Set64(28, 3000);
    for (bool stored : {true, false}) {
        TestRodidaziVedi machine(nullptr, 0);
        machine.balanceMode = 0;
        ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
        list.AddColumn(175, 0, true, false, nullptr);
        list.AddColumn(102, 0, true, false, nullptr);
        machine.FillStatisticsPanel(&list, stored ? &record : nullptr);
        // The machine's rows come last: indices 22 to 31 of 32, compared one to one with labels.
        ASSERT_EQ(list.RowCount(), 32);
        for (int row = 22; row < 32; ++row) {
            EXPECT_EQ(std::string(list.Cell(row, 0).text), labels[row - 22].first) << row;
            // A new player's session has no rounds: every amount and average is nothing.
            const std::string value = labels[row - 22].second;
            const std::string fresh = value.empty() ? "" : (value[0] == '$' ? "$0" : "0");
            EXPECT_EQ(std::string(list.Cell(row, 1).text), stored ? value : fresh) << row;
        }
    }
}

} // namespace
