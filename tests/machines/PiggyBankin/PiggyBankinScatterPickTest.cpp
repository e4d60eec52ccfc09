// The scatter pick on the manual clock, its animations loaded (blank frames): the hidden values for 3, 4 and
// 5 scatters and their shuffle, the pick of a coin value or of the pig, what it pays and where, and the
// clicks it ignores.
#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "tests/machines/PiggyBankin/PiggyBankinFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = PiggyBankinSlotGameClass;
using Window = int32_t[ReelCount][RowCount];

// Scatters in the middle row of the first reels; the rest pays nothing.
constexpr Window ThreeScatters = {{1, 9, 3}, {4, 9, 6}, {7, 9, 1}, {3, 4, 5}, {6, 7, 8}};
constexpr Window FourScatters = {{1, 9, 3}, {4, 9, 6}, {7, 9, 1}, {9, 4, 5}, {6, 7, 8}};
constexpr Window FiveScatters = {{1, 9, 3}, {4, 6, 9}, {9, 7, 1}, {3, 9, 5}, {6, 7, 9}};

class PiggyBankinScatterPick : public PiggyBankinTest {
  protected:
    // The window evaluated as a spin's end does, then the engine's hand-over to the pick at 45 credits.
    void Start(TestPiggyBankin& machine, const Window& window) {
        // The pick is timed by its animations' frames.
        while (machine.loadProgress < 100)
            machine.LoadGraphics();
        machine.SetBet(9, 5);
        machine.ClearWins();
        machine.SetWindow(window);
        machine.EvaluateWins();
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        machine.spinState = SpinState::InGameBonus;
        machine.inGameBonusRunning = 1;
        machine.StartInGameBonus();
    }
    // The centre of the scatter on `reel` (-1 when the reel shows none).
    static Point ScatterOn(const TestPiggyBankin& machine, int32_t reel) {
        for (int32_t row = 0; row < RowCount; ++row)
            if (machine.reelWindow[reel][row] == M::Scatter) {
                const Point cell = machine.cellPositions[reel * RowCount + row];
                return {cell.x + 58, cell.y + 52};
            }
        return {-1, -1};
    }
    // Frames until the pick has paid (at most 10 s).
    void RunToPayment(TestPiggyBankin& machine) {
        for (uint32_t elapsed = 0; machine.inGameBonusTriggered && elapsed < 10000; elapsed += 16) {
            Frame(16);
            machine.UpdateBonusGame();
            machine.DrawBonusGame();
        }
        ASSERT_EQ(machine.inGameBonusTriggered, 0);
    }
};

TEST_F(PiggyBankinScatterPick, HiddenValuesByScatterCountAndTheirShuffle) {
    struct Case {
        const char* name;
        const Window* window;
        bool pigDraw; // three scatters: the draw that turns the first value into the pig
        std::array<int32_t, ReelCount> values;
        int32_t pig; // the pig's value, 0 for none
    };
    const Case cases[] = {
        {"three, no pig", &ThreeScatters, false, {1, 2, 3, 4, 5}, 0},
        {"three with the pig", &ThreeScatters, true, {6, 2, 3, 4, 5}, 6},
        {"four", &FourScatters, false, {40, 15, 20, 25, 30}, 40},
        {"five", &FiveScatters, false, {175, 75, 100, 125, 150}, 175},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPiggyBankin machine(nullptr, 0);
        const bool three = c.window == &ThreeScatters;
        const bool pigDraw = c.pigDraw;
        SeedSoNextDrawsAre({[three, pigDraw](uint32_t v) { return !three || ((v % 100 < 50) == pigDraw); }});
        Start(machine, *c.window);
        std::array<int32_t, ReelCount> values;
        std::copy(std::begin(machine.pickValues), std::end(machine.pickValues), values.begin());
        std::array<int32_t, ReelCount> expected = c.values;
        std::sort(values.begin(), values.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(values, expected);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.pickKinds[reel], machine.pickValues[reel] == c.pig ? 0 : 1) << reel;
        // The scatters wait unmarked, nothing picked.
        EXPECT_EQ(machine.MarkedCells(), 0);
        EXPECT_EQ(machine.chosenReel, -1);
        EXPECT_EQ(machine.picked, 0);
    }
    // The shuffle moves the values with their kinds, by 200 draws: one seed, one arrangement.
    std::vector<std::array<int32_t, ReelCount>> arrangements;
    for (int run = 0; run < 2; ++run) {
        TestPiggyBankin machine(nullptr, 0);
        SeedRandom(77);
        Start(machine, FiveScatters);
        std::array<int32_t, ReelCount> values;
        std::copy(std::begin(machine.pickValues), std::end(machine.pickValues), values.begin());
        arrangements.push_back(values);
        RandomGenerator mirror;
        mirror.Seed(77);
        for (int draw = 0; draw < 200; ++draw)
            mirror.NextUInt32();
        EXPECT_EQ(RandomUInt32(), mirror.NextUInt32());
    }
    EXPECT_EQ(arrangements[0], arrangements[1]);
}

TEST_F(PiggyBankinScatterPick, FiveScattersWithThePigCollect625TimesTheBet) {
    TestPiggyBankin machine(nullptr, 0);
    Start(machine, FiveScatters);
    const int32_t pigReel =
        static_cast<int32_t>(std::find(std::begin(machine.pickKinds), std::end(machine.pickKinds), 0) -
                             std::begin(machine.pickKinds));
    ASSERT_LT(pigReel, ReelCount);
    const Point at = ScatterOn(machine, pigReel);
    EXPECT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    EXPECT_EQ(machine.chosenReel, pigReel);
    EXPECT_EQ(machine.MarkedCells(), 1);
    RunToPayment(machine);
    EXPECT_EQ(machine.collecting, 1);
    EXPECT_EQ(machine.collected, 1);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 625 * 45);
    EXPECT_EQ(machine.spinWin, 625 * 45);
    EXPECT_EQ(machine.lastWin, 625 * 45);
    EXPECT_EQ(machine.MarkedCells(), 5);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    // No bonus round is recorded.
    const int group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(machine.CurrentSessionBlock().words[group + FeatureGroupWord::Rounds], 0u);
    // The result stays on show until the next spin restarts the animations.
    machine.DrawWinningSymbols();
    machine.RestartAnimations();
    EXPECT_EQ(machine.collected, 0);
}

// The values behind the scatters are drawn on the reels only once the pick has paid: leaving before
// that pays nothing of them, and the frame that pays them pays more than leaving a frame before.
TEST_F(PiggyBankinScatterPick, ThePickShowsWhatItPaysOnlyAsItPays) {
    TestPiggyBankin machine(nullptr, 0);
    Start(machine, FiveScatters);
    EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::LastValueShownAsPaid);
    const Point at = ScatterOn(machine, 2);
    ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    EXPECT_EQ(PendingWinOwed(machine), 0);
    EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::LastValueShownAsPaid);
    RunToPayment(machine);
    EXPECT_GE(PendingWinOwed(machine), 75 * 45);
    EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::Kept);
}

TEST_F(PiggyBankinScatterPick, ACoinValuePaysItsReelAlone) {
    TestPiggyBankin machine(nullptr, 0);
    SeedSoNextDrawsAre({[](uint32_t v) { return v % 100 >= 50; }});
    Start(machine, ThreeScatters);
    // A click beside the scatters does nothing.
    const Point plain = {machine.cellPositions[3 * RowCount].x + 50,
                         machine.cellPositions[3 * RowCount].y + 50};
    EXPECT_FALSE(machine.HandleBonusGameClick(plain.x, plain.y));
    EXPECT_EQ(machine.picked, 0);
    // The select prompt blinks every 500 ms until the pick.
    Frame(501);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.selectBlink, 1);

    const Point at = ScatterOn(machine, 1);
    EXPECT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    EXPECT_EQ(machine.selectBlink, 0);
    EXPECT_EQ(machine.winCells[1][1], 1);
    // A second click, on another scatter, changes nothing.
    const Point other = ScatterOn(machine, 2);
    EXPECT_FALSE(machine.HandleBonusGameClick(other.x, other.y));
    EXPECT_EQ(machine.chosenReel, 1);
    RunToPayment(machine);
    const int32_t paid = machine.pickValues[1] * 45;
    EXPECT_GE(machine.pickValues[1], 1);
    EXPECT_LE(machine.pickValues[1], 5);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], paid);
    EXPECT_EQ(machine.spinWin, paid);
    EXPECT_EQ(machine.MarkedCells(), 1);
    EXPECT_EQ(machine.collecting, 0);
    EXPECT_FALSE(machine.HandleBonusGameClick(other.x, other.y));
    EXPECT_EQ(machine.spinWin, paid);
}

TEST_F(PiggyBankinScatterPick, ThreeScattersWithThePigPickedPayTheirReels) {
    TestPiggyBankin machine(nullptr, 0);
    // The pig lands behind a scatter's reel for some seeds; try them until it does.
    for (uint32_t seed = 1; seed < 200; ++seed) {
        SeedRandom(seed);
        machine.ClearWins();
        if (RandomUInt32() % 100 >= 50) continue;
        SeedRandom(seed);
        Start(machine, ThreeScatters);
        if (machine.pickKinds[0] == 0 || machine.pickKinds[1] == 0 || machine.pickKinds[2] == 0) break;
    }
    int32_t pigReel = -1;
    for (int32_t reel = 0; reel < 3; ++reel)
        if (machine.pickKinds[reel] == 0) pigReel = reel;
    ASSERT_GE(pigReel, 0);
    const Point at = ScatterOn(machine, pigReel);
    ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    RunToPayment(machine);
    const int32_t expected = (machine.pickValues[0] + machine.pickValues[1] + machine.pickValues[2]) * 45;
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], expected);
    EXPECT_EQ(machine.MarkedCells(), 3);
}

} // namespace
