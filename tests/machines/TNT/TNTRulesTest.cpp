// "R-U-R" rules: identity, the line rule, golden spins worked out by hand from the machine's tables, the
// triggers, the developer stops, the condemned stops and the statistics page.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "media/RandomGenerator.h"
#include "tests/machines/TNT/TNTFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using TNTRules = TNTTest;
using M = TNTSlotGameClass;

// Checks the fixed settings: the four extra line indices sit straight after the 20 paylines (20 to
// 23), both session statistics blocks carry game id 20, and each marquee text fits the 32-byte
// buffer.
TEST_F(TNTRules, IdentityAndSettings) {
    TestTNT machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "R-U-R");
    EXPECT_EQ(machine.gameId, 20);
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, 22);
    EXPECT_EQ(machine.freeSpinLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 9);
    EXPECT_EQ(machine.freeSpinSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 11);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 20u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 20u);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "EXPLOSIVE WINNINGS!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "DYNAMITE!");
}

TEST_F(TNTRules, LineRule) {
    TestTNT machine(nullptr, 0);
    // Two credits a line, so every case's credits are the pay-table value doubled: five bulldozers
    // pay 2500 x 2 = 5000, two do-not-enter signs pay 2 x 2 = 4, and four hard hats extended by
    // the wild pay 50 x 2 = 100.
    machine.SetBet(20, 2);
    const LineCase cases[] = {
        {"two wilds lead four demolition shakes: the run wins the tie", {12, 12, 3, 3, 1}, 20, 3, 4, true},
        {"two wilds before a bonus pay as wilds", {12, 12, 10, 4, 4}, 20, 12, 2, false},
        {"a wild before a scatter pays nothing", {12, 11, 4, 4, 4}, 0, 0, 0, false},
        {"five scatters pay nothing on a line", {11, 11, 11, 11, 11}, 0, 0, 0, false},
        {"wrecking balls pay nothing, even with a wild", {9, 12, 9, 9, 1}, 0, 0, 0, false},
        {"bulldozers for five", {2, 2, 2, 2, 2}, 5000, 2, 5, false},
        {"do-not-enter pays from two", {4, 4, 1, 1, 1}, 4, 4, 2, false},
        {"boarded windows need three", {1, 1, 3, 3, 3}, 0, 0, 0, false},
        {"a wild in the middle extends hard hats", {5, 12, 5, 5, 2}, 100, 5, 4, true},
    };
    // Each case gives the symbols on a line and expects its credits, the paying symbol and the run
    // length; a case that pays nothing expects symbol and length 0.
    ExpectLineCases(machine, cases);
}

// Five wilds pay 2500 times the line bet at both bets, but the five-wild statistics word grows
// only at the bet of 5; reading it before each evaluation makes the check independent of earlier
// counts.
TEST_F(TNTRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestTNT machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [bet, counted] : {std::pair{5, 1u}, std::pair{4, 0u}}) {
        const uint32_t before = fiveWildLines();
        machine.SetBet(20, bet);
        machine.ClearWins();
        // The second argument is the line index, so the pay lands in lineWins[0], and the return
        // value is the run length of 5.
        EXPECT_EQ(machine.EvaluatePayline({12, 12, 12, 12, 12}, 0), 5);
        EXPECT_EQ(machine.lineWins[0], 2500 * bet);
        EXPECT_EQ(fiveWildLines() - before, counted);
    }
}

// One spin on stops of a strip set, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    int32_t stops[ReelCount];
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits, symbol
    // Credits expected on the scatter's line index.
    int32_t scatter;
    // The spin's total: the line pays plus the scatter, as in 20 + 30 + 400 = 450 for the four
    // scatters.
    int32_t spinWin;
    // Expected inGameBonusTriggered, the wrecking-ball flag.
    int32_t wreckingBall;
    // Expected bonusTriggered, the bonus-game flag.
    int32_t bonus;
};

// Every spin is evaluated on both strip sets with the same stops and must pay the same in each;
// the four-scatter pay of 400 is 20 times the total bet of 20, and spin 0 and spin 1 use the stops
// the developer outcomes force.
TEST_F(TNTRules, GoldenSpinsInBothSets) {
    const GoldenSpin spins[] = {
        {"scared TNT on lines 2 and 20, the wrecking ball",
         {60, 25, 43, 26, 61},
         {{2, {15, 8}}, {20, {50, 8}}},
         0,
         65,
         1,
         0},
        {"developer outcome 0: the Bonus on reels 2 to 4", {0, 8, 8, 54, 0}, {{1, {20, 5}}}, 0, 20, 0, 1},
        {"developer outcome 1: wrecking balls on reels 1 and 5", {54, 0, 0, 0, 21}, {}, 0, 0, 1, 0},
        {"four scatters", {13, 13, 13, 13, 1}, {{1, {20, 6}}, {2, {30, 1}}}, 400, 450, 0, 0},
    };
    // Balance mode 0 is traced as RealWorld and 1 as DreamWorld.
    for (uint8_t dreamWorld : {0, 1})
        for (const GoldenSpin& spin : spins) {
            SCOPED_TRACE(std::string(spin.name) + (dreamWorld ? " (DreamWorld)" : " (RealWorld)"));
            TestTNT machine(nullptr, 0);
            machine.SetBet(20, 1);
            machine.EvaluateStops(dreamWorld, spin.stops);
            // Lines are numbered from 1 here and indexed from 0 in lineWins; a line missing from
            // the map must pay 0, and its symbol is checked only when it pays.
            for (int32_t line = 1; line <= 20; ++line) {
                const auto found = spin.lines.find(line);
                const int32_t credits = found == spin.lines.end() ? 0 : found->second.first;
                EXPECT_EQ(machine.lineWins[line - 1], credits) << "line " << line;
                if (credits) {
                    EXPECT_EQ(machine.lineSymbol[line - 1], found->second.second) << "line " << line;
                }
            }
            EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatter);
            EXPECT_EQ(machine.spinWin, spin.spinWin);
            EXPECT_EQ(machine.inGameBonusTriggered, spin.wreckingBall);
            EXPECT_EQ(machine.bonusTriggered, spin.bonus);
        }
}

// A wrecking ball (9) triggers only with balls on both reels 1 and 5, and the bonus (10) only with
// one on each of reels 2 to 4; windows are written [reel][row].
TEST_F(TNTRules, TriggersNeedEveryReelOfTheirSet) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t wreckingBall;
        int32_t bonus;
    };
    const Case cases[] = {
        {"ball on reel 1 only", {{9, 1, 2}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 0, 0},
        {"ball on reel 5 only", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 9}}, 0, 0},
        {"balls on reels 1 and 5", {{1, 9, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {9, 2, 3}}, 1, 0},
        {"bonus on reels 2 and 3", {{1, 2, 3}, {10, 2, 3}, {1, 10, 3}, {1, 2, 3}, {1, 2, 3}}, 0, 0},
        {"bonus on reels 2 to 4", {{1, 2, 3}, {10, 2, 3}, {1, 10, 3}, {1, 2, 10}, {1, 2, 3}}, 0, 1},
    };
    // The same machine serves every case, so ClearWins comes first in each to drop the flags and
    // winCells left by the case before.
    TestTNT machine(nullptr, 0);
    machine.SetBet(20, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.ClearWins();
        machine.SetWindow(c.window);
        machine.CheckInGameBonusTrigger();
        machine.CheckBonusTrigger();
        EXPECT_EQ(machine.inGameBonusTriggered, c.wreckingBall);
        EXPECT_EQ(machine.bonusTriggered, c.bonus);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.window[reel][row];
                // Only the symbols of a trigger that fired are marked; a lone ball or two bonus
                // symbols mark no cell.
                const bool marked = (symbol == 9 && c.wreckingBall) || (symbol == 10 && c.bonus);
                EXPECT_EQ(machine.winCells[reel][row] != 0, marked) << reel << "," << row;
            }
    }
}

TEST_F(TNTRules, FeatureDelays) {
    struct Case {
        const char* name;
        uint8_t freeSpins;
        int32_t bonus, inGame;
        int32_t delay;
    };
    for (const Case& c : {Case{"bonus game", 0, 1, 0, 3000}, Case{"wrecking ball", 0, 0, 1, 3000},
                          Case{"ball pass", 1, 0, 1, 0}, Case{"bonus beside the pass", 1, 1, 1, 3000}}) {
        TestTNT machine(nullptr, 0);
        // The preset 1234 shows that every case overwrites the delay, including with 0 for a ball
        // during free spins, while a bonus beside it still waits 3000 ms.
        machine.featureStartDelay = 1234;
        machine.freeSpinsRunning = c.freeSpins;
        machine.bonusTriggered = c.bonus;
        machine.inGameBonusTriggered = c.inGame;
        machine.SetFeatureStartDelay();
        EXPECT_EQ(machine.featureStartDelay, c.delay) << c.name;
        machine.freeSpinsRunning = 0;
    }
}

// forcedOutcome starts at 0, and each forced spin sets its stops, flips the outcome 0, 1, 0 and
// clears forceFeature; the qualified call runs TNTSlotGameClass's own ChooseReelStops rather than
// any override.
TEST_F(TNTRules, DeveloperKeysAlternateBetweenTwoOutcomes) {
    TestTNT machine(nullptr, 0);
    const std::vector<std::pair<int32_t, std::vector<std::pair<int32_t, int32_t>>>> expected = {
        {0, {{1, 8}, {2, 8}, {3, 54}}}, {1, {{0, 54}, {4, 21}}}, {0, {{1, 8}, {2, 8}, {3, 54}}}};
    for (const auto& [outcome, stops] : expected) {
        EXPECT_EQ(machine.forcedOutcome, outcome);
        machine.forceFeature = 1;
        machine.TNTSlotGameClass::ChooseReelStops();
        for (const auto& [reel, stop] : stops)
            EXPECT_EQ(machine.stopTargets[reel], stop) << "outcome " << outcome << " reel " << reel;
        EXPECT_EQ(machine.forceFeature, 0);
    }
    // An outcome of 2 to 6 forces nothing and starts the turn again.
    machine.forcedOutcome = 4;
    machine.forceFeature = 1;
    machine.TNTSlotGameClass::ChooseReelStops();
    EXPECT_EQ(machine.forcedOutcome, 0);
}

// Each line-symbol position takes one draw and is marked when the draw divides by 6; the scripted
// draws give reel 1 positions 0 to 2 the pattern marked, unmarked, marked.
TEST_F(TNTRules, CondemnedStopsAreRolledInOrderOnTheStripsInUse) {
    TestTNT machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    // Reel 1 of RealWorld: positions 0 to 2 hold 2, 3 and 8 and take the first three draws; the
    // feature symbols' positions take none.
    const std::vector<std::function<bool(uint32_t)>> draws = {[](uint32_t v) { return v % 6 == 0; },
                                                              [](uint32_t v) { return v % 6 != 0; },
                                                              [](uint32_t v) { return v % 6 == 0; }};
    SeedSoNextDrawsAre(draws);
    machine.RollCondemnedStops();
    EXPECT_EQ(machine.condemnedStopMask[0][0], 1);
    EXPECT_EQ(machine.condemnedStopMask[0][1], 0);
    EXPECT_EQ(machine.condemnedStopMask[0][2], 1);
    int32_t marked = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position) {
            // Symbols 9 and up are the feature symbols; their positions take no draw and stay
            // unmarked.
            if (TNT::RealWorldStrips[reel][position] >= 9) {
                EXPECT_EQ(machine.condemnedStopMask[reel][position], 0) << reel << "," << position;
            }
            marked += machine.condemnedStopMask[reel][position];
        }
    // About one in six of the line symbols' positions.
    EXPECT_GT(marked, 20);
    // Loose bounds around one in six, since the other draws are free.
    EXPECT_LT(marked, 90);
}

TEST_F(TNTRules, AFeatureSymbolAfterTheSwitchIsNeverCondemned) {
    TestTNT machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    // Marks are kept by strip position, not by symbol.
    machine.CondemnOnly({{0, 28}, {0, 27}});
    EXPECT_TRUE(machine.IsCondemnedStop(0, 28)); // a 3 in RealWorld
    machine.balanceMode = 1;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][28], M::Wild);
    // After the switch to DreamWorld, position 28 holds the wild, so the same mark no longer
    // condemns it while position 27 keeps its mark.
    EXPECT_FALSE(machine.IsCondemnedStop(0, 28));
    EXPECT_TRUE(machine.IsCondemnedStop(0, 27));
}

// Each machine rolls its marks from the shared generator when it is built; building a second
// machine under another seed leaves the first one's mask as it was and gives the second a
// different one.
TEST_F(TNTRules, EachMachineKeepsItsOwnCondemnedStops) {
    SeedRandom(5);
    TestTNT first(nullptr, 0);
    uint8_t before[ReelCount][StripLength];
    std::copy(&first.condemnedStopMask[0][0], &first.condemnedStopMask[0][0] + ReelCount * StripLength,
              &before[0][0]);
    // A second machine (as the statistics screen makes one) rolls its own marks.
    SeedRandom(77);
    TestTNT second(nullptr, 0);
    EXPECT_TRUE(
        std::equal(&before[0][0], &before[0][0] + ReelCount * StripLength, &first.condemnedStopMask[0][0]));
    EXPECT_FALSE(
        std::equal(&before[0][0], &before[0][0] + ReelCount * StripLength, &second.condemnedStopMask[0][0]));
}

TEST_F(TNTRules, StatisticsPageAndRecords) {
    TestTNT machine(nullptr, 0);
    // A denomination of 25, so each credit counts 25 in the 64-bit money words: the largest bonus
    // of 30 credits is 750 and the bonus total of 42 is 1050.
    machine.denomination = 25;
    machine.balanceMode = 0;
    // Two bonus rounds and a free-spin round of nothing, then one of 40 credits.
    for (int32_t win : {12, 30}) {
        machine.bonusWin = win;
        machine.RecordBonusStatistics();
    }
    // A free-spin round of 0 credits still counts as a round, so two rounds are recorded and both
    // the largest and the total come to 40 x 25 = 1000.
    for (int32_t total : {0, 40}) {
        machine.lineWins[machine.freeSpinLineIndex] = total;
        machine.RecordFreeSpinStatistics();
    }
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[18], 2u);
    EXPECT_EQ(block.Get64(20), 750);
    EXPECT_EQ(block.Get64(22), 1050);
    EXPECT_EQ(block.words[24], 0u);
    EXPECT_EQ(block.words[25], 2u);
    EXPECT_EQ(block.Get64(26), 1000);
    EXPECT_EQ(block.Get64(28), 1000);

    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    machine.FillStatisticsPanel(&list, nullptr);
    // The page has 32 rows; the bonus and free-spin block checked below fills rows 22 to 31, each
    // section led by an empty row.
    ASSERT_EQ(list.RowCount(), 32);
    // The averages divide the totals by the round counts: 1050 / 2 gives $5.25 and 1000 / 2 gives
    // $5; whole-dollar amounts show no cents.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"", ""},
        {"Number of Bonus Rounds:", "2"},
        {"Average Bonus Win:", "$5.25"},
        {"Largest Bonus Win:", "$7.50"},
        {"Total Bonus Winnings:", "$10.50"},
        {"", ""},
        {"Number of Free Spin Rounds:", "2"},
        {"Average Free Spins Win:", "$5"},
        {"Largest Free Spins Win:", "$10"},
        {"Total Free Spin Winnings:", "$10"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = 22 + static_cast<int>(i);
        EXPECT_EQ(std::string(list.Cell(row, 0).text), rows[i].first) << row;
        EXPECT_EQ(std::string(list.Cell(row, 1).text), rows[i].second) << row;
    }
}

} // namespace
