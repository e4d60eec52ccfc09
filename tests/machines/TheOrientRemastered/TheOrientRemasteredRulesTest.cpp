// The rules of "Dad Edovoz Remastered" worked out by hand from its tables: the line rule with the
// multiplying Wild, the Scatter, the strip sets, the multipliers' draws and the developer key.
#include <set>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/TheOrientRemastered/TheOrientRemasteredFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using TheOrientRules = TheOrientTest;
using M = TheOrientRemasteredSlotGameClass;
namespace Tables = TheOrientRemastered;

// A machine built with no client carries these fixed settings: 25 lines, then the scatter, bonus,
// in-game bonus and free-spin results in the four line slots after them (25 to 28), the Scatter as
// symbol 9 and the Wild as 10.
TEST_F(TheOrientRules, IdentityAndSettings) {
    TestTheOrient machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 62);
    EXPECT_STREQ(machine.GetTitle(), "Dad Edovoz Remastered");
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_EQ(machine.scatterLineIndex, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 10);
    EXPECT_EQ(machine.bonusSymbol, -1);
    EXPECT_EQ(machine.inGameBonusSymbol, -1);
    EXPECT_EQ(machine.freeSpinSymbol, -1);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 429.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 62u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 62u);
    // Only the three middle reels hold a Wild multiplier. Reels 1 and 5 keep 0, and reels 2 to 4
    // start anywhere from 1 to 3.
    EXPECT_EQ(machine.wildMultipliers[0], 0);
    EXPECT_EQ(machine.wildMultipliers[4], 0);
    for (int32_t reel = 1; reel <= 3; ++reel)
        EXPECT_TRUE(machine.wildMultipliers[reel] >= 1 && machine.wildMultipliers[reel] <= 3);

    // Marquee index 0 and index 1 must give these two texts in this order.
    const char* texts[] = {"DAD EDOVOZ!!", "WILD WINNINGS!"};
    for (int32_t index = 0; index < 2; ++index) {
        char text[64] = "";
        machine.GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, texts[index]);
    }
}

// Pay table rows are indexed by symbol id minus one, so the failure message prints the id. For
// example, the Dragon (id 2) pays payTable[1] and the Scatter (id 9) pays payTable[8] = {0, 0, 2,
// 10, 50}.
TEST_F(TheOrientRules, PayTableAsPrinted) {
    TestTheOrient machine(nullptr, 0);
    const int32_t expected[9][5] = {
        {0, 0, 10, 25, 200}, {0, 5, 50, 1000, 5000}, {0, 5, 50, 125, 500},
        {0, 0, 10, 25, 200}, {0, 0, 15, 50, 250},    {0, 0, 10, 100, 400},
        {0, 0, 15, 50, 250}, {0, 0, 20, 100, 400},   {0, 0, 2, 10, 50},
    };
    // Every row from index 9 upward must be zero, including the Wild's row (id 10).
    for (int32_t symbol = 0; symbol < MaxSymbols; ++symbol)
        for (int32_t count = 0; count < ReelCount; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 9 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

TEST_F(TheOrientRules, DreamWorldStripsCarryThreeMoreWilds) {
    TestTheOrient machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t real[ReelCount][StripLength];
    // The balance-mode-0 strips are copied out here, because the second InitReelStrips overwrites
    // reelStrips in place.
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &real[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    // (reel from 1, stop, RealWorld id) of each added Wild.
    const std::set<std::pair<int32_t, int32_t>> added = {{2, 20}, {4, 27}, {4, 36}};
    // These checks prove that each of the three stops held a paying symbol in mode 0, so turning
    // it Wild is a real change.
    EXPECT_EQ(real[1][20], M::Dragon);
    EXPECT_EQ(real[3][27], M::Tiger);
    EXPECT_EQ(real[3][36], M::GreatWall);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position) {
            const int32_t dream = machine.reelStrips[reel][position];
            if (added.count({reel + 1, position})) {
                EXPECT_EQ(dream, M::Wild);
            } else {
                EXPECT_EQ(dream, real[reel][position]) << "reel " << reel + 1 << " stop " << position;
            }
            // In mode 1, reels 1 and 5 gain no Wild, which matches their multiplier of 0.
            if (reel == 0 || reel == 4) {
                EXPECT_NE(dream, M::Wild);
            }
        }
}

// With 25 lines and a line bet of 2, a line's pay is table pay x the sum of the multipliers of the
// Wilds inside the run x 2. For example, {8, 10, 10, 8, 5} gives four Women: 100 x (2 + 1) x 2 =
// 600. A run with no Wild counts once (x 1), and a Wild after the run adds nothing: {3, 3, 1, 10,
// 3} pays 5 x 2.
TEST_F(TheOrientRules, LineRuleMultipliesByTheWildsInTheRun) {
    TestTheOrient machine(nullptr, 0);
    machine.SetBet(25, 2);
    machine.SetMultipliers(2, 1, 3);
    const LineCase cases[] = {
        {"two Wilds on reels 2 and 3: (2 + 1) x", {8, 10, 10, 8, 5}, 100 * 3 * 2, 8, 4, true},
        {"Wilds on reels 2 and 4: (2 + 3) x", {8, 10, 8, 10, 8}, 400 * 5 * 2, 8, 5, true},
        {"the Scatter ends the run and no Wild stands for it", {8, 9, 8, 8, 8}, 0, 0, 0, false},
        {"a Scatter run pays nothing on a line", {9, 10, 10, 10, 9}, 0, 0, 0, false},
        {"a Wild outside the run counts nothing", {3, 3, 1, 10, 3}, 5 * 2, 3, 2, false},
        {"no Wild: the pay as it stands", {2, 2, 2, 4, 5}, 50 * 2, 2, 3, false},
        {"the Scroll pays on lines", {4, 4, 10, 1, 1}, 10 * 1 * 2, 4, 3, true},
        {"two of a kind that pays nothing, even through a Wild", {1, 10, 5, 5, 5}, 0, 0, 0, false},
    };
    ExpectLineCases(machine, cases);

    // The multipliers 3 and 3 give 6, not 9, which shows that they are added, not multiplied: 100
    // x 6 x 2 = 1200, against 200 without Wilds.
    machine.SetMultipliers(3, 3, 1);
    const LineCase sixTimes[] = {
        {"Wilds with 3 and 3: six times", {6, 10, 10, 6, 1}, 100 * 6 * 2, 6, 4, true},
        {"the same line without Wilds pays once", {6, 6, 6, 6, 1}, 100 * 2, 6, 4, false},
    };
    ExpectLineCases(machine, sixTimes);
}

// inGameBonusTriggered is set only when a line that actually pays passes through a Wild. A Wild
// that is merely on view, or that stands beside a paying line, leaves it at 0.
TEST_F(TheOrientRules, WildLineStartsTheRevealAndPlainLinesDoNot) {
    TestTheOrient machine(nullptr, 0);
    machine.SetBet(25, 1);
    machine.SetMultipliers(1, 1, 1);
    // A Wild on view that no paying line goes through.
    machine.SetWindow({{1, 5, 6}, {4, 7, 10}, {7, 1, 8}, {3, 4, 5}, {6, 7, 8}});
    // The window is [reel][row]. Here the Wild sits on reel 2's bottom row, where no paying line
    // meets it.
    machine.Evaluate();
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // A Wild on view beside a line that pays without it.
    machine.SetWindow({{1, 6, 5}, {4, 5, 10}, {5, 8, 7}, {3, 4, 5}, {6, 7, 8}});
    machine.Evaluate();
    EXPECT_EQ(machine.spinWin, 15);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // Tiger, Wild, Tiger along the middle row.
    machine.SetWindow({{1, 6, 5}, {4, 10, 3}, {7, 6, 2}, {3, 4, 5}, {6, 7, 8}});
    machine.Evaluate();
    // The middle row 6, 10, 6 pays through the Wild, so the reveal starts and wildInWin is marked.
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.wildInWin, 1);
}

// The FiveWildLines statistics word counts a line only in the first two cases: five Dragons, or
// Dragons with Wilds standing in, at a line bet of 5 with all three multipliers at 2. A 3
// multiplier, a bet of 4, a fifth symbol that is not a Dragon, or five Women all leave it at 0.
TEST_F(TheOrientRules, FiveDragonsAtTheMaximumBetCountOnlyWithEveryMultiplierTwo) {
    struct Case {
        std::array<int32_t, 3> multipliers;
        int32_t bet;
        PaylineSymbols symbols;
        uint32_t counted;
    };
    const Case cases[] = {
        {{2, 2, 2}, 5, {2, 2, 2, 2, 2}, 1}, {{2, 2, 2}, 5, {2, 10, 2, 10, 2}, 1},
        {{2, 2, 3}, 5, {2, 2, 2, 2, 2}, 0}, {{2, 2, 2}, 4, {2, 2, 2, 2, 2}, 0},
        {{2, 2, 2}, 5, {2, 2, 2, 2, 3}, 0}, {{2, 2, 2}, 5, {8, 8, 8, 8, 8}, 0},
    };
    for (const Case& c : cases) {
        // A fresh machine for each case keeps one case's count out of the next.
        TestTheOrient machine(nullptr, 0);
        machine.SetBet(25, c.bet);
        machine.SetMultipliers(c.multipliers[0], c.multipliers[1], c.multipliers[2]);
        machine.EvaluatePayline(c.symbols, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted);
    }
}

// The Scatter pays anywhere: count x 1 pay x the total bet of 25. Three Scatters pay 2 x 25 = 50,
// four pay 10 x 25 = 250 and five pay 50 x 25 = 1250, credited at lineWins[25], the scatter slot.
// Two pay nothing.
TEST_F(TheOrientRules, ScattersPayAnywhereTimesTheTotalBet) {
    TestTheOrient machine(nullptr, 0);
    machine.SetBet(25, 1);
    const std::pair<int32_t, int32_t> cases[] = {{2, 0}, {3, 50}, {4, 250}, {5, 1250}};
    for (const auto& [count, pay] : cases) {
        // The window is rebuilt each round from symbols with no Scatter or Wild. Scatters replace
        // row reel % 3 on the first `count` reels, so only the placed ones count.
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 1, 2}, {3, 4, 5}, {6, 7, 8}};
        for (int32_t reel = 0; reel < count; ++reel)
            window[reel][reel % RowCount] = M::Scatter;
        machine.SetWindow(window);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[25], pay) << count;
    }
}

// ChooseReelStops takes five draws for the stops, then one for each of reels 2, 3 and 4, with
// multiplier = draw % 3 + 1. Draws with remainder 2, 0 and 1 therefore give 3, 1 and 2.
TEST_F(TheOrientRules, StopsThenTheThreeMultipliersAndTheDeveloperKey) {
    TestTheOrient machine(nullptr, 0);
    auto any = [](uint32_t) { return true; };
    SeedSoNextDrawsAre({any, any, any, any, any, [](uint32_t v) { return v % 3 == 2; },
                        [](uint32_t v) { return v % 3 == 0; }, [](uint32_t v) { return v % 3 == 1; }});
    machine.ChooseReelStops();
    EXPECT_EQ(machine.wildMultipliers[1], 3);
    EXPECT_EQ(machine.wildMultipliers[2], 1);
    EXPECT_EQ(machine.wildMultipliers[3], 2);

    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        machine.InitReelStrips();
        // forceFeature with outcome 5 chooses fixed stops {0, 13, 13, 12} on the first four reels
        // under both strip sets, then clears the flag.
        machine.forceFeature = 1;
        machine.forcedOutcome = 5;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        const int32_t expected[4] = {0, 13, 13, 12};
        for (int32_t reel = 0; reel < 4; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], expected[reel]) << reel + 1;
        // Shown, those stops put Wilds at reel 2 row 1, reel 3 row 1 and reel 4 row 2.
        machine.ShowStops(machine.stopTargets);
        EXPECT_EQ(machine.reelWindow[1][1], M::Wild);
        EXPECT_EQ(machine.reelWindow[2][1], M::Wild);
        EXPECT_EQ(machine.reelWindow[3][2], M::Wild);
    }
}

} // namespace
