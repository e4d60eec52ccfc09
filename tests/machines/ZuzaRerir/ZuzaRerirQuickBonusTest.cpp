// The quick bonus of "Zire Duzor" on the manual clock with a scripted generator: prizes by the number
// of symbols, the picks and their states, the balls and what they pay, and the end of the bonus.
#include <set>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/ZuzaRerir/ZuzaRerirFixture.h"

namespace {

using M = ZuzaRerirSlotGameClass;

// An item's value, x the total bet, by the symbol of its cell (none for 0 and 9).
constexpr int32_t ItemFactors[12] = {0, 2, 5, 7, 9, 12, 14, 17, 22, 0, 25, 20};

class ZuzaRerirQuickBonus : public ZuzaRerirTest {
  protected:
    // Plain columns that pay nothing on any line, with the quick-bonus symbol on top of `reels`.
    static void SetQuickBonusWindow(TestZuzaRerir& machine, const std::vector<int32_t>& reels) {
        machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}});
        for (int32_t reel : reels)
            machine.reelWindow[reel][0] = M::QuickBonus;
    }

    // A machine at 9 x 1 whose evaluation has just started the quick bonus on `reels`, seeded with
    // `seed` before the start draws.
    static void StartOn(TestZuzaRerir& machine, const std::vector<int32_t>& reels, uint32_t seed) {
        machine.SetBet(9, 1);
        SetQuickBonusWindow(machine, reels);
        machine.Evaluate();
        SeedRandom(seed);
        machine.StartTriggeredBonus();
    }

    // The first seed whose start gives the cell on top of `reel` the prize `kind` (and passes `also`).
    template <typename Also>
    uint32_t SeedGiving(const std::vector<int32_t>& reels, int32_t reel, int32_t kind, Also also) {
        for (uint32_t seed = 1; seed < 5000; ++seed) {
            TestZuzaRerir machine(nullptr, 0);
            StartOn(machine, reels, seed);
            if (machine.cellPrizeKind[reel * RowCount] == kind && also(machine)) return seed;
        }
        ADD_FAILURE() << "no seed";
        return 1;
    }

    void Click(TestZuzaRerir& machine, int32_t cell) {
        const Point at = CellCentre(machine, cell);
        machine.HandleBonusGameClick(at.x, at.y);
    }

    // Frames of 10 ms with the bonus updated, until `done`; the time it took.
    template <typename Done> uint32_t RunBonus(TestZuzaRerir& machine, Done done, uint32_t limitMs = 60000) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(10);
            elapsed += 10;
            machine.UpdateBonusGame();
        }
        return elapsed;
    }
};

TEST_F(ZuzaRerirQuickBonus, PrizesByTheNumberOfSymbols) {
    struct Case {
        std::vector<int32_t> reels;
        int32_t ballsLow, ballsHigh, multipleLow, multipleHigh;
    };
    const Case cases[] = {
        {{0, 2, 4}, 2, 4, 1, 3},
        {{0, 1, 3, 4}, 3, 7, 10, 30},
        {{0, 1, 2, 3, 4}, 7, 10, 20, 60},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.reels.size()) + " symbols";
        std::set<int32_t> balls;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            TestZuzaRerir machine(nullptr, 0);
            StartOn(machine, c.reels, seed);
            ASSERT_EQ(machine.spinState, M::QuickBonusWaiting) << name;
            EXPECT_GE(machine.itemsToLaunch, c.ballsLow) << name;
            EXPECT_LE(machine.itemsToLaunch, c.ballsHigh) << name;
            balls.insert(machine.itemsToLaunch);
            int32_t kinds[3] = {};
            for (int32_t cell = 0; cell < M::CellCount; ++cell) {
                const bool symbol = machine.reelWindow[cell / RowCount][cell % RowCount] == M::QuickBonus;
                if (!symbol) {
                    EXPECT_EQ(machine.cellPrizeKind[cell], M::NoPrize) << name;
                    continue;
                }
                EXPECT_EQ(machine.winCells[cell / RowCount][cell % RowCount], 0) << name;
                const int32_t value = machine.cellValue[cell];
                EXPECT_EQ(value % 9, 0) << name;
                EXPECT_GE(value / 9, c.multipleLow) << name;
                EXPECT_LE(value / 9, c.multipleHigh) << name;
                ASSERT_GE(machine.cellPrizeKind[cell], 0);
                ++kinds[machine.cellPrizeKind[cell]];
            }
            // One reel holds the extra pick, one the balls, three plain credits.
            EXPECT_LE(kinds[M::CreditsAndPickPrize], 1) << name;
            EXPECT_LE(kinds[M::BallsPrize], 1) << name;
            if (c.reels.size() == 5) {
                EXPECT_EQ(kinds[M::CreditsPrize], 3) << name;
            }
        }
        EXPECT_EQ(static_cast<int32_t>(balls.size()), c.ballsHigh - c.ballsLow + 1) << name;
    }
}

// A plain pick: its credits after 2000 ms, the end 1000 ms later; clicks meanwhile do nothing.
TEST_F(ZuzaRerirQuickBonus, ACreditsPickPaysAndEnds) {
    const std::vector<int32_t> reels = {0, 2, 4};
    const uint32_t seed = SeedGiving(reels, 0, M::CreditsPrize, [](TestZuzaRerir&) { return true; });
    TestZuzaRerir machine(nullptr, 0);
    StartOn(machine, reels, seed);
    machine.spinWin = 7; // the spin's own line pays
    machine.lastWin = 7;
    // A click beside every quick-bonus symbol does nothing.
    machine.HandleBonusGameClick(5, 5);
    EXPECT_EQ(machine.spinState, M::QuickBonusWaiting);
    Click(machine, 0);
    EXPECT_EQ(machine.spinState, M::QuickBonusOpening);
    EXPECT_EQ(machine.cellOpened[0], 1);
    EXPECT_EQ(machine.winCells[0][0], 1);
    EXPECT_EQ(machine.pickReel[0], 0);
    EXPECT_EQ(machine.pickRow[0], 0);

    // Clicks in the states that follow are ignored.
    std::set<int32_t> statesClicked;
    const uint32_t prizeMs = RunBonus(machine, [&] {
        if (machine.spinState != M::QuickBonusWaiting && machine.inGameBonusTriggered) {
            statesClicked.insert(machine.spinState);
            const int32_t state = machine.spinState;
            Click(machine, 2 * RowCount);
            EXPECT_EQ(machine.spinState, state);
            EXPECT_EQ(machine.cellOpened[2 * RowCount], 0);
        }
        return machine.spinState == M::QuickBonusEnd;
    });
    const int32_t value = machine.cellValue[0];
    EXPECT_GE(prizeMs, 2000u);
    EXPECT_LE(prizeMs, 2030u);
    EXPECT_EQ(machine.quickBonusTotal, value);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], value);
    EXPECT_EQ(machine.spinWin, 7);
    const uint32_t endMs = RunBonus(machine, [&] {
        if (machine.inGameBonusTriggered) Click(machine, 2 * RowCount);
        return machine.inGameBonusTriggered == 0;
    });
    EXPECT_GE(endMs, 1000u);
    EXPECT_LE(endMs, 1020u);
    EXPECT_EQ(statesClicked, (std::set<int32_t>{M::QuickBonusOpening, M::QuickBonusPrize, M::QuickBonusEnd}));
    EXPECT_EQ(machine.spinWin, 7 + value);
    EXPECT_EQ(machine.lastWin, 7 + value);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    // Feature group A: one round of that many credits, in cents.
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1u);
    EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + 4), int64_t{value} * machine.denomination);
}

// The extra pick pays and hands back a second pick; the opened cell cannot be picked again.
TEST_F(ZuzaRerirQuickBonus, TheExtraPickGivesASecondPick) {
    const std::vector<int32_t> reels = {0, 2, 4};
    const uint32_t seed = SeedGiving(reels, 0, M::CreditsAndPickPrize, [](TestZuzaRerir& m) {
        return m.cellPrizeKind[2 * RowCount] == M::CreditsPrize;
    });
    TestZuzaRerir machine(nullptr, 0);
    StartOn(machine, reels, seed);
    Click(machine, 0);
    RunBonus(machine, [&] { return machine.spinState == M::QuickBonusWaiting; });
    EXPECT_EQ(machine.pickIndex, 1);
    EXPECT_EQ(machine.quickBonusTotal, machine.cellValue[0]);
    Click(machine, 0);
    EXPECT_EQ(machine.spinState, M::QuickBonusWaiting);
    Click(machine, 2 * RowCount);
    EXPECT_EQ(machine.spinState, M::QuickBonusOpening);
    EXPECT_EQ(machine.pickReel[1], 2);
    RunBonus(machine, [&] { return machine.inGameBonusTriggered == 0; });
    EXPECT_EQ(machine.spinWin, machine.cellValue[0] + machine.cellValue[2 * RowCount]);
}

// Five symbols may draw ten balls: all ten fly, to ten different cells none of which shows the
// symbol, and each pays its cell's value once; the end comes 1500 + 1000 ms after the last pays.
TEST_F(ZuzaRerirQuickBonus, TenBallsLandOnTenCellsAndPayOnce) {
    const std::vector<int32_t> reels = {0, 1, 2, 3, 4};
    uint32_t seed = 0;
    int32_t ballsReel = -1;
    for (uint32_t candidate = 1; candidate < 5000 && seed == 0; ++candidate) {
        TestZuzaRerir probe(nullptr, 0);
        StartOn(probe, reels, candidate);
        if (probe.itemsToLaunch != 10) continue;
        seed = candidate;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (probe.cellPrizeKind[reel * RowCount] == M::BallsPrize) ballsReel = reel;
    }
    ASSERT_NE(seed, 0u);
    ASSERT_GE(ballsReel, 0);
    TestZuzaRerir machine(nullptr, 0);
    // Every credits sound copy a landing ball may take is there.
    machine.LoadSounds();
    StartOn(machine, reels, seed);
    Click(machine, ballsReel * RowCount);
    // Clicks on the other symbols while the balls fly do nothing.
    const int32_t other = (ballsReel == 0 ? 1 : 0) * RowCount;
    std::set<int32_t> statesClicked;
    RunBonus(machine, [&] {
        statesClicked.insert(machine.spinState);
        const int32_t state = machine.spinState;
        Click(machine, other);
        EXPECT_EQ(machine.spinState, state);
        return machine.spinState == M::QuickBonusPause;
    });
    EXPECT_EQ(statesClicked, (std::set<int32_t>{M::QuickBonusOpening, M::QuickBonusToBalls,
                                                M::QuickBonusBallsFlying, M::QuickBonusPause}));
    EXPECT_EQ(machine.cellOpened[other], 0);
    EXPECT_EQ(machine.itemsLaunched, 10);
    EXPECT_EQ(machine.itemsPaid, 10);
    EXPECT_EQ(machine.creditsSoundIndex, 10);
    std::set<int32_t> targets;
    int32_t paid = 0;
    for (const M::QuickBonusItem& item : machine.quickBonusItems) {
        ASSERT_EQ(item.active, 1);
        EXPECT_EQ(item.paid, 1);
        const int32_t symbol = machine.reelWindow[item.targetReel][item.targetRow];
        EXPECT_NE(symbol, M::QuickBonus);
        EXPECT_EQ(item.value, ItemFactors[symbol] * 9);
        targets.insert(item.targetReel * RowCount + item.targetRow);
        paid += item.value;
    }
    EXPECT_EQ(targets.size(), 10u);
    // The balls cell pays nothing of its own.
    EXPECT_EQ(machine.quickBonusTotal, paid);
    EXPECT_EQ(machine.ballCellTotal, paid);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], paid);
    const uint32_t pauseMs = RunBonus(machine, [&] { return machine.spinState == M::QuickBonusEnd; });
    EXPECT_GE(pauseMs, 1500u);
    EXPECT_LE(pauseMs, 1510u);
    const uint32_t endMs = RunBonus(machine, [&] { return machine.inGameBonusTriggered == 0; });
    EXPECT_GE(endMs, 1000u);
    EXPECT_LE(endMs, 1010u);
    EXPECT_EQ(machine.spinWin, paid);
    EXPECT_EQ(machine.lastWin, paid);
}

// During free spins the total joins the free-spin win, and a logo of the spin then starts the zap.
TEST_F(ZuzaRerirQuickBonus, DuringFreeSpinsTheZapFollows) {
    const std::vector<int32_t> reels = {0, 2, 4};
    const uint32_t seed = SeedGiving(reels, 0, M::CreditsPrize, [](TestZuzaRerir&) { return true; });
    TestZuzaRerir machine(nullptr, 0);
    machine.EnterFreeSpins(4);
    machine.SetBet(9, 1);
    SetQuickBonusWindow(machine, reels);
    machine.reelWindow[1][1] = M::Logo;
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusKind, M::QuickBonusKind);
    EXPECT_EQ(machine.zapBallCount, 0);
    SeedRandom(seed);
    machine.StartTriggeredBonus();
    Click(machine, 0);
    RunBonus(machine,
             [&] { return machine.inGameBonusTriggered == 0 || machine.spinState < M::QuickBonusWaiting; });
    EXPECT_EQ(machine.freeSpinWin, machine.cellValue[0]);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.zapBallCount, 1);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusKind, M::ZapKind);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.featureStartDelay, 0);
}

} // namespace
