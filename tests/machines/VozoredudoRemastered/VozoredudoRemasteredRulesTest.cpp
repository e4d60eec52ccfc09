// The rules of "Vozoredudo Remastered" worked out by hand from its tables: the line rule with the Wild,
// the Scatter, the strip sets, the developer key and the machine's settings.
#include <set>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VozoredudoRemastered/VozoredudoRemasteredFixture.h"
#include "tests/support/LineCases.h"

namespace {

using VozoredudoRules = VozoredudoTest;
using M = VozoredudoRemasteredSlotGameClass;
namespace Tables = VozoredudoRemastered;

// The scatter pseudo-line follows the 20 played lines at index 20. The engine's wild-symbol
// setting is -1, although symbol 11 acts as the Wild in the line cases below. The game id 44 is
// also written into both session statistics blocks.
TEST_F(VozoredudoRules, IdentityAndSettings) {
    TestVozoredudo machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 44);
    EXPECT_STREQ(machine.GetTitle(), "Vozoredudo Remastered");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, -1);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 600.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 44u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 44u);

    const char* texts[] = {"VOZOREDUDO!", "SUMMON A JACKPOT!", "CONJURE UP SOME CREDITS!"};
    for (int32_t index = 0; index < 3; ++index) {
        char text[64] = "";
        // Indexes 0 to 2 each fill the buffer with their own text.
        machine.GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, texts[index]);
    }
    // Index 3 is past the three texts, so the buffer is filled beforehand to show that
    // GetMarqueeText leaves it untouched.
    char text[64] = "unchanged";
    machine.GetMarqueeText(text, sizeof text, 3);
    EXPECT_STREQ(text, "unchanged");
    // The choice is random, so thirty draws can only check that every index stays in 0 to 2.
    for (int draw = 0; draw < 30; ++draw) {
        const int32_t index = machine.ChooseMarqueeText();
        EXPECT_TRUE(index >= 0 && index <= 2) << index;
    }
}

TEST_F(VozoredudoRules, PayTableAsPrinted) {
    TestVozoredudo machine(nullptr, 0);
    // Rows are symbols 1 to 11 and columns are runs of 1 to 5. Row 9, the Scatter, holds
    // multipliers of the total bet, so three Scatters at a total bet of 20 pay 2 × 20 = 40. Symbol
    // 10 and the Wild (11) have no pays of their own.
    const int32_t expected[11][5] = {
        {0, 0, 10, 20, 150},   {0, 0, 10, 20, 100}, {0, 0, 5, 20, 100},      {0, 0, 5, 20, 100},
        {0, 5, 20, 100, 1000}, {0, 0, 20, 50, 200}, {0, 5, 100, 1000, 2000}, {0, 5, 20, 100, 1000},
        {0, 0, 2, 10, 100},    {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},
    };
    // Both balance modes must build the same table.
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        machine.InitPayTable();
        // Every row up to MaxSymbols is checked, so rows from symbol 12 upward must be zero.
        for (int32_t symbol = 0; symbol < MaxSymbols; ++symbol)
            for (int32_t count = 0; count < ReelCount; ++count)
                EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                    << "symbol " << symbol + 1 << " count " << count + 1;
    }
}

TEST_F(VozoredudoRules, DreamWorldStripsDifferAtTheTwentyTwoListedStops) {
    TestVozoredudo machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    // The real-world strips are copied out before the second InitReelStrips overwrites reelStrips.
    int32_t real[ReelCount][StripLength];
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &real[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();

    ASSERT_EQ(std::size(Tables::DreamWorldChanges), 22u);
    // The set catches a stop listed twice: that would leave fewer than 22 entries while the list
    // still holds 22.
    std::set<std::pair<int32_t, int32_t>> listed;
    for (const Tables::StripChange& change : Tables::DreamWorldChanges) {
        EXPECT_EQ(real[change.reel][change.position], change.realWorld)
            << "reel " << change.reel + 1 << " stop " << change.position;
        EXPECT_EQ(machine.reelStrips[change.reel][change.position], change.dreamWorld)
            << "reel " << change.reel + 1 << " stop " << change.position;
        listed.insert({change.reel, change.position});
    }
    EXPECT_EQ(listed.size(), 22u);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position) {
            // A stop that is not listed must be the same in both sets.
            if (!listed.count({reel, position})) {
                EXPECT_EQ(machine.reelStrips[reel][position], real[reel][position])
                    << "reel " << reel + 1 << " stop " << position;
            }
            // Only reels 2 to 4 carry the Wild, and no strip ever carries symbol 10.
            for (const int32_t* strip : {real[reel], machine.reelStrips[reel]}) {
                // Index 0 and index 4 are reels 1 and 5.
                if (reel == 0 || reel == 4) {
                    EXPECT_NE(strip[position], M::Wild) << reel + 1;
                }
                EXPECT_NE(strip[position], M::Unused);
            }
        }
    // A few stops read against the printed strips.
    EXPECT_EQ(real[0][31], M::Scatter);
    EXPECT_EQ(real[3][17], M::Wild);
    EXPECT_EQ(real[4][63], M::Potion);
}

TEST_F(VozoredudoRules, LineRuleWithTheWild) {
    TestVozoredudo machine(nullptr, 0);
    // Twenty lines at 2 credits each, so every line pays twice its table value. For example, five
    // Hats pay 2000 × 2 = 4000 and three Aces pay 10 × 2 = 20.
    machine.SetBet(20, 2);
    // Each case gives a name, the five symbols on the line, the credits, the symbol and run length
    // it is paid as, and whether a Wild took part.
    const LineCase cases[] = {
        {"five Hats through three Wilds", {7, 11, 11, 11, 7}, 4000, 7, 5, true},
        {"a Scatter leads: Wilds after it pay nothing", {9, 11, 11, 11, 3}, 0, 0, 0, false},
        {"three Scatters on a line pay nothing there", {9, 9, 9, 1, 2}, 0, 0, 0, false},
        {"two BlackCats", {5, 5, 1, 2, 3}, 10, 5, 2, false},
        {"a BlackCat and a Wild make two", {5, 11, 1, 2, 3}, 10, 5, 2, true},
        {"two Aces pay nothing", {1, 1, 2, 3, 4}, 0, 0, 0, false},
        {"three Aces", {1, 1, 1, 2, 3}, 20, 1, 3, false},
        {"five Aces", {1, 1, 1, 1, 1}, 300, 1, 5, false},
        {"four CrystalBalls with a Wild", {6, 6, 11, 6, 1}, 100, 6, 4, true},
        {"the Wild does not stand in for the Scatter", {7, 9, 7, 7, 7}, 0, 0, 0, false},
        {"leading Wilds take the first symbol", {11, 11, 11, 2, 4}, 40, 2, 4, true},
        {"Wilds alone pay nothing", {11, 11, 11, 11, 11}, 0, 0, 0, false},
        {"five Potions", {8, 8, 8, 8, 8}, 2000, 8, 5, false},
    };
    ExpectLineCases(machine, cases);
}

TEST_F(VozoredudoRules, ScattersPayAnywhereTimesTheTotalBet) {
    TestVozoredudo machine(nullptr, 0);
    // Total bet 20 × 1, so 3, 4 and 5 Scatters pay 2, 10 and 100 times 20: 40, 200 and 2000.
    machine.SetBet(20, 1);
    struct Case {
        int32_t window[ReelCount][RowCount];
        int32_t pay;
    };
    const Case cases[] = {
        {{{9, 1, 2}, {3, 4, 9}, {1, 2, 3}, {4, 1, 2}, {3, 4, 1}}, 0},
        {{{9, 1, 2}, {3, 4, 9}, {1, 2, 3}, {4, 9, 2}, {3, 4, 1}}, 40},
        {{{9, 1, 2}, {3, 4, 9}, {1, 9, 3}, {4, 9, 2}, {3, 4, 1}}, 200},
        {{{9, 1, 2}, {3, 4, 9}, {1, 9, 3}, {4, 9, 2}, {3, 4, 9}}, 2000},
    };
    for (const Case& c : cases) {
        machine.SetWindow(c.window);
        machine.Evaluate();
        // The scatter pay lands on the scatter pseudo-line, index 20.
        EXPECT_EQ(machine.lineWins[20], c.pay);
        EXPECT_EQ(machine.scatterPaid != 0, c.pay > 0);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (c.window[reel][row] == M::Scatter) {
                    // Scatter cells are marked as winning only when the scatters paid.
                    EXPECT_EQ(machine.winCells[reel][row], c.pay > 0 ? 1 : 0);
                }
        // The fixture's Evaluate does not reset scatterPaid, so it is cleared here before the next
        // case.
        machine.scatterPaid = 0;
    }
}

TEST_F(VozoredudoRules, DeveloperKeyBringsAWildOntoReelsTwoToFourInBothSets) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        TestVozoredudo machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        // The developer key is a single-use request: ChooseReelStops clears forceFeature but keeps
        // the outcome number.
        machine.forceFeature = 1;
        machine.forcedOutcome = 4;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.forcedOutcome, 4);
        // In both strip sets, stops 28, 17 and 28 put a Wild in the middle row of reels 2 to 4.
        EXPECT_EQ(machine.stopTargets[1], 28);
        EXPECT_EQ(machine.stopTargets[2], 17);
        EXPECT_EQ(machine.stopTargets[3], 28);
        machine.ShowStops(machine.stopTargets);
        for (int32_t reel = 1; reel <= 3; ++reel)
            EXPECT_EQ(machine.reelWindow[reel][1], M::Wild) << reel + 1;
        machine.SetBet(20, 1);
        machine.Evaluate();
        // Those Wilds are enough to start the wild-reels feature on evaluation.
        EXPECT_EQ(machine.inGameBonusTriggered, 1);
    }
}

} // namespace
