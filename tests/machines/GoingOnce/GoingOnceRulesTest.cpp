// The rules of "Vudoz Arer" on the reels: the line rule, golden spins on both strip sets, the sale's
// trigger, the kept bonus line and the developer's forced outcomes.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/GoingOnce/GoingOnceFixture.h"

namespace {

using GoingOnceRules = GoingOnceTest;
using M = GoingOnceSlotGameClass;

constexpr int32_t W = M::Wild;
constexpr int32_t B = M::Bonus;
constexpr int32_t S = M::Scatter;
constexpr int32_t A = M::AuctioneerSymbol;
constexpr int32_t L = M::SellerSymbol;

// Each case hands one five-symbol line to EvaluatePayline at line index 4. It then checks the run
// length returned, the pay stored in lineWins[4] and added to spinWin, the paying symbol, the wild
// flag, and whether a bonus kind was set. Pays scale with the bet per line: "five wilds" at 5 per
// line gives 2500 x 5 = 12500, and "two owl statues" at 3 per line gives 2 x 3 = 6.
TEST_F(GoingOnceRules, LineRule) {
    struct Case {
        const char* name;
        PaylineSymbols symbols;
        // Passed to Ready as the bet per line on 25 lines, so pay is the per-credit pay times
        // this.
        int32_t betPerLine;
        int32_t pay;
        int32_t symbol;
        // The run length EvaluatePayline returns; 0 when the line pays nothing and starts nothing.
        int32_t result;
        uint8_t wildInWin;
        int32_t bonus; // -1 none, else the bonus kind
    };
    const Case cases[] = {
        {"four wilds beat five lamps", {W, W, W, W, M::Lamp}, 1, 1000, W, 4, 0, -1},
        {"a lamp then wilds", {M::Lamp, W, W, W, W}, 1, 50, M::Lamp, 5, 1, -1},
        {"a lone wild before a scatter", {W, S, M::Lamp, M::Lamp, M::Lamp}, 1, 0, 0, 0, 0, -1},
        {"a lone wild before a bonus symbol", {W, B, B, A, 1}, 1, 0, 0, 0, 0, -1},
        {"scatters pay nothing on a line", {S, S, S, S, S}, 1, 0, 0, 0, 0, -1},
        {"Auctioneer line", {B, B, A, 1, 2}, 1, 0, B, 3, 0, M::AuctioneerBonus},
        {"Seller line", {B, B, L, 1, 2}, 1, 0, B, 3, 0, M::SellerBonus},
        {"the wild does not stand for the bonus symbol", {B, W, A, 1, 2}, 1, 0, 0, 0, 0, -1},
        {"two bonus symbols alone", {B, B, 1, 2, 3}, 1, 0, 0, 0, 0, -1},
        {"five wilds", {W, W, W, W, W}, 5, 12500, W, 5, 0, -1},
        {"equal pays go to the line symbol", {W, W, W, M::Cabinet, M::Cabinet}, 1, 200, M::Cabinet, 5, 1, -1},
        {"two wilds beat three lamps", {W, W, M::Lamp, S, S}, 1, 10, W, 2, 0, -1},
        {"chairs with a wild",
         {M::Chairs, M::Chairs, W, M::Chairs, M::OwlStatue},
         2,
         150,
         M::Chairs,
         4,
         1,
         -1},
        {"two owl statues", {M::OwlStatue, M::OwlStatue, 1, 2, 3}, 3, 6, M::OwlStatue, 2, 0, -1},
        {"two cabinets pay nothing", {M::Cabinet, M::Cabinet, 2, 3, 4}, 1, 0, 0, 0, 0, -1},
        {"five statues", {7, 7, 7, 7, 7}, 1, 2500, 7, 5, 0, -1},
    };
    // A fresh machine per case keeps wins, flags and bonusKind from one case out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGoingOnce machine(nullptr, 0);
        machine.Ready(25, c.betPerLine);
        machine.ClearWins();
        // The sentinel 7 lets the last check tell a bonus line that set the kind from one that
        // left it alone.
        machine.bonusKind = 7; // unchanged unless a bonus line says otherwise
        // The index is arbitrary, but lineWins and lineSymbol are read back at this same slot.
        const int32_t result = machine.EvaluatePayline(c.symbols, 4);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(machine.lineWins[4], c.pay);
        // spinWin equals the line pay only because ClearWins zeroed it and just this one line was
        // evaluated.
        EXPECT_EQ(machine.spinWin, c.pay);
        EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        EXPECT_EQ(machine.wildInWin, c.wildInWin);
        EXPECT_EQ(machine.bonusTriggered, c.bonus >= 0 ? 1 : 0);
        EXPECT_EQ(machine.bonusKind, c.bonus >= 0 ? c.bonus : 7);
    }
}

// Only 25 lines at 5 per line is counted in FiveWildLines. Each of 25 x 4 and 24 x 5 misses one of
// the two conditions and must leave the word at 0.
TEST_F(GoingOnceRules, FiveWildsCountOnlyAtTheMaximumBet) {
    const std::pair<int32_t, int32_t> bets[] = {{25, 5}, {25, 4}, {24, 5}};
    for (const auto& [lines, bet] : bets) {
        TestGoingOnce machine(nullptr, 0);
        // Balance mode 1 selects the other strip set, so the count is taken on that set.
        machine.Ready(lines, bet, 1);
        machine.EvaluatePayline({W, W, W, W, W}, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines],
                  lines == 25 && bet == 5 ? 1u : 0u)
            << lines << " x " << bet;
    }
}

// One spin's expected outcome on fixed stops, with three lines played at one credit each. The
// cases give saleBase 1 for three scatters, 10 for four and 60 for five, and 0 when no sale
// starts.
struct Golden {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    std::vector<std::pair<int32_t, int32_t>> lines; // (line index, credits), lines 1 to 3 played
    int32_t spinWin;
    int32_t bonus;    // -1 none, else the kind
    int32_t saleBase; // 0 no sale
};

TEST_F(GoingOnceRules, GoldenSpins) {
    const Golden spins[] = {
        // Middle 11 11 12 10 10 (Auctioneer), top five Cabinets, bottom 9 9 9 6 6; two scatters.
        {"Auctioneer line", 0, {10, 10, 10, 10, 10}, {{0, 0}, {1, 200}, {2, 8}}, 208, M::AuctioneerBonus, 0},
        // Middle 11 11 13 7 7 (Seller), top 1 1 6 10 10, bottom 9 9 1 7 7 (two Owl Statues).
        {"Seller line", 0, {10, 10, 5, 20, 20}, {{0, 0}, {1, 0}, {2, 2}}, 2, M::SellerBonus, 0},
        // Scatters along the middle row: the sale from 60; top 14 14 14 1 1 ties with three wilds and
        // pays the Cabinets, bottom three Books.
        {"five scatters", 0, {14, 14, 14, 10, 10}, {{0, 0}, {1, 200}, {2, 10}}, 210, -1, 60},
        // Three scatters: top 14 14 14 8 1 pays the wilds over four Books, bottom three Books.
        {"three scatters", 0, {14, 14, 14, 40, 40}, {{0, 0}, {1, 200}, {2, 10}}, 210, -1, 1},
        // Four scatters: reel 4 adds its own.
        {"four scatters", 0, {14, 14, 14, 10, 40}, {{0, 0}, {1, 200}, {2, 10}}, 210, -1, 10},
        // The DreamWorld wilds at positions 38, 36, 28, 29 and 26 line up along the top; RealWorld shows
        // 8 5 2 7 3 there.
        {"dream world wilds", 1, {40, 38, 30, 31, 28}, {{0, 0}, {1, 2500}, {2, 0}}, 2500, -1, 0},
        {"real world on the same stops", 0, {40, 38, 30, 31, 28}, {{0, 0}, {1, 0}, {2, 0}}, 0, -1, 0},
    };
    // Each spin gets a fresh machine, so the strip set, wins and sale state come only from this
    // case.
    for (const Golden& g : spins) {
        SCOPED_TRACE(g.name);
        TestGoingOnce machine(nullptr, 0);
        // Three lines at one credit, with dreamWorld as the balance mode. The same stops therefore
        // read different windows in the last two cases.
        machine.Ready(3, 1, g.dreamWorld);
        // EvaluateStops shows the stops, clears the wins and evaluates, in that order, so nothing
        // is left from Ready.
        machine.EvaluateStops(g.stops);
        for (const auto& [line, credits] : g.lines)
            EXPECT_EQ(machine.lineWins[line], credits) << "line " << line + 1;
        // Scatters start the sale instead of paying, so spinWin is the line sum alone, e.g. 200 +
        // 10 = 210 for "five scatters".
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
        EXPECT_EQ(machine.spinWin, g.spinWin);
        EXPECT_EQ(machine.bonusTriggered, g.bonus >= 0 ? 1 : 0);
        if (g.bonus >= 0) {
            EXPECT_EQ(machine.bonusKind, g.bonus);
        }
        EXPECT_EQ(machine.inGameBonusTriggered, g.saleBase > 0 ? 1 : 0);
        if (g.saleBase > 0) {
            EXPECT_EQ(machine.saleBase, g.saleBase);
            // Adds up the winCells marks on scatter cells only. A sale must mark exactly its
            // scatters: 3 for base 1, 4 for base 10 and 5 for base 60.
            int32_t marked = 0;
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t row = 0; row < RowCount; ++row)
                    if (machine.reelWindow[reel][row] == S) marked += machine.winCells[reel][row];
            EXPECT_EQ(marked, g.saleBase == 1 ? 3 : g.saleBase == 10 ? 4 : 5);
        }
    }
}

// Two scatters are one short of the three that start a sale in the golden spins. So there is no
// sale, no scatter pay, and reel 1's top scatter stays unmarked.
TEST_F(GoingOnceRules, TwoScattersStartNothingAndPayNothing) {
    TestGoingOnce machine(nullptr, 0);
    machine.Ready();
    machine.SetWindow({{S, 1, 2}, {3, 4, 5}, {6, S, 7}, {1, 2, 3}, {4, 5, 6}});
    machine.ClearWins();
    machine.EvaluateWins();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
    EXPECT_EQ(machine.winCells[0][0], 0);
}

TEST_F(GoingOnceRules, OfTwoBonusLinesTheLowerIsKept) {
    TestGoingOnce machine(nullptr, 0);
    machine.Ready();
    // Lines 1, 24 and 25 read the middle cells of reels 1 to 3 (11 11 12); line 18 takes reel 3's top
    // cell, another 12.
    machine.SetWindow({{2, B, 3}, {4, B, 3}, {A, A, 3}, {1, 2, 3}, {4, 5, 6}});
    // Wins are cleared first so every lineSymbol and lineRunLength checked below comes from this
    // evaluation.
    machine.ClearWins();
    machine.EvaluateWins();
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.lineSymbol[0], B);
    EXPECT_EQ(machine.lineRunLength[0], 3);
    for (int32_t line : {17, 23, 24}) {
        EXPECT_EQ(machine.lineSymbol[line], -1) << line + 1;
        EXPECT_EQ(machine.lineRunLength[line], 0) << line + 1;
    }
    EXPECT_EQ(machine.winCells[2][0], 0);
    for (int32_t reel = 0; reel < 3; ++reel)
        EXPECT_EQ(machine.winCells[reel][1], 1);
}

// On both strip sets, forcedOutcome 0 gives the Auctioneer line and advances to 1. Outcome 1 gives
// the Seller line and advances to 2, and outcome 2 gives the sale, with reels 1 to 3 on stop 14,
// and wraps to 0. forceFeature is cleared after the first use.
TEST_F(GoingOnceRules, ForcedOutcomesCycleAndHoldOnBothSets) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        TestGoingOnce machine(nullptr, 0);
        machine.Ready(25, 1, mode);
        // Runs the path a spin takes after its stops are chosen: choose, clear, show the targets,
        // evaluate.
        auto forced = [&](int32_t outcome) {
            machine.forceFeature = 1;
            machine.forcedOutcome = outcome;
            machine.ChooseReelStops();
            machine.ClearWins();
            machine.ShowStops(machine.stopTargets);
            machine.EvaluateWins();
        };
        forced(0);
        EXPECT_EQ(machine.forcedOutcome, 1);
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.bonusTriggered, 1);
        EXPECT_EQ(machine.bonusKind, M::AuctioneerBonus);
        EXPECT_EQ(machine.lineSymbol[0], B);
        // Passes the counter forced(0) left behind, so the cycle is followed rather than set by
        // hand.
        forced(machine.forcedOutcome);
        EXPECT_EQ(machine.forcedOutcome, 2);
        EXPECT_EQ(machine.bonusKind, M::SellerBonus);
        EXPECT_EQ(machine.bonusTriggered, 1);
        forced(machine.forcedOutcome);
        EXPECT_EQ(machine.forcedOutcome, 0);
        EXPECT_EQ(machine.inGameBonusTriggered, 1);
        for (int32_t reel = 0; reel < 3; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], 14);
        // For 3 and 6 each stop is just the low six bits (0 to 63) of one draw, and forcedOutcome
        // goes back to 0.
        for (int32_t outcome : {3, 6}) {
            // Seeding the machine's generator and a mirror with 11 lets the test predict the five
            // stop draws.
            SeedRandom(11);
            RandomGenerator mirror;
            mirror.Seed(11);
            std::array<int32_t, ReelCount> expected{};
            for (int32_t& stop : expected)
                stop = static_cast<int32_t>(mirror.NextUInt32() & 63);
            machine.forceFeature = 1;
            machine.forcedOutcome = outcome;
            machine.ChooseReelStops();
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                EXPECT_EQ(machine.stopTargets[reel], expected[reel]) << outcome;
            EXPECT_EQ(machine.forcedOutcome, 0) << outcome;
        }
    }
}

// Forced outcome 2 is tried on seeds 1 to 199. The mirror skips the five stop draws and replays
// the next two, and a value divisible by 5 must put that reel on stop 10. The final check makes
// sure the seeds reached all four combinations.
TEST_F(GoingOnceRules, TheSaleOutcomeAddsScattersOnReelsFourAndFive) {
    // Each seed's two draws after the stops decide whether reels 4 and 5 stop on a scatter.
    bool seen[2][2] = {};
    for (uint32_t seed = 1; seed < 200; ++seed) {
        RandomGenerator mirror;
        mirror.Seed(seed);
        for (int i = 0; i < ReelCount; ++i)
            mirror.NextUInt32();
        const bool reel4 = mirror.NextUInt32() % 5 == 0;
        const bool reel5 = mirror.NextUInt32() % 5 == 0;
        seen[reel4][reel5] = true;
        TestGoingOnce machine(nullptr, 0);
        machine.Ready();
        SeedRandom(seed);
        machine.forceFeature = 1;
        machine.forcedOutcome = 2;
        machine.ChooseReelStops();
        if (reel4) {
            EXPECT_EQ(machine.stopTargets[3], 10) << seed;
        }
        if (reel5) {
            EXPECT_EQ(machine.stopTargets[4], 10) << seed;
        }
        machine.ClearWins();
        machine.ShowStops(machine.stopTargets);
        machine.EvaluateWins();
        // Two extra scatters make five, which gives a base of 60 as in the golden "five scatters"
        // spin.
        if (reel4 && reel5) {
            EXPECT_EQ(machine.saleBase, 60);
        }
        // Whatever the two draws give, the three forced scatters start the sale.
        EXPECT_EQ(machine.inGameBonusTriggered, 1);
    }
    EXPECT_TRUE(seen[1][1] && seen[0][0] && seen[1][0] && seen[0][1]);
}

// At denomination 25, two Auctioneer rounds of 10 and 30 credits go to group A: count 2, largest
// 30 x 25 = 750, total 40 x 25 = 1000. The one Seller round of 40 credits goes to group B: count
// 1, total 1000.
TEST_F(GoingOnceRules, StatisticsGroupsFollowTheBonusKind) {
    TestGoingOnce machine(nullptr, 0);
    machine.Ready();
    machine.denomination = 25;
    machine.bonusKind = M::SellerBonus;
    machine.bonusTotal = 40;
    machine.RecordBonusStatistics();
    machine.bonusKind = M::AuctioneerBonus;
    machine.bonusTotal = 10;
    machine.RecordBonusStatistics();
    machine.bonusTotal = 30;
    machine.RecordBonusStatistics();
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::GameId], 68u);
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 2u);
    EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Largest), 750);
    EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total), 1000);
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB], 1u);
    EXPECT_EQ(block.Get64(int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Total), 1000);

    // Two columns, one for labels and one for values. The panel must fill 32 rows, with the
    // Auctioneer round count in row 23's value column.
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    machine.FillStatisticsPanel(&list, nullptr);
    ASSERT_EQ(list.RowCount(), 32);
    EXPECT_EQ(std::string(list.Cell(23, 0).text), "Number of Auctioneer Rounds:");
    EXPECT_EQ(std::string(list.Cell(23, 1).text), "2");
    EXPECT_EQ(std::string(list.Cell(28, 0).text), "Number of Seller Rounds:");
    EXPECT_EQ(std::string(list.Cell(31, 0).text), "Total Seller Bonus Winnings:");
}

// Checked on a machine just constructed, with no Ready call, so these are the values construction
// leaves.
TEST_F(GoingOnceRules, TitleMarqueeAndLayout) {
    TestGoingOnce machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Vudoz Arer");
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "SOLD!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "GOING ONCE!");
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 54);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 721);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.bonusKind, M::AuctioneerBonus);
}

} // namespace
