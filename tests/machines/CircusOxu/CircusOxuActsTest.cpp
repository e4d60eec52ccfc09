// The four acts of "Circus OXU" on the manual clock with a seeded generator: Bobbo's wild chances per
// reel and mode, the Elephant's deal, picks and parade, the Cannon's reel column and its single-reel
// spin, and Ivan's scatter pays, count-up and upward spin.
#include <functional>
#include <numeric>
#include <string>
#include <tuple>

#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "tests/machines/CircusOxu/CircusOxuFixture.h"

namespace {

using M = CircusOxuSlotGameClass;

// The first seed whose first outputs satisfy `wanted`.
uint32_t SeedWhere(const std::function<bool(RandomGenerator&)>& wanted) {
    for (uint32_t seed = 1;; ++seed) {
        RandomGenerator shadow;
        shadow.Seed(seed);
        if (wanted(shadow)) return seed;
    }
}

// The Elephant's awards, as multiples of the total bet, drawn uniformly.
constexpr int32_t ElephantAwards[12] = {1, 1, 2, 2, 3, 4, 4, 5, 6, 7, 9, 10};

// The Elephant's deal as a second generator makes it: the awards of the three places, then 75 swaps.
void ShadowDeal(RandomGenerator& shadow, int32_t totalBet, int32_t (&awards)[3], int32_t (&creditsOnly)[3]) {
    for (int32_t& award : awards)
        award = ElephantAwards[shadow.NextUInt32() % 12] * totalBet;
    creditsOnly[0] = creditsOnly[1] = 1;
    creditsOnly[2] = 0;
    for (int swap = 0; swap < 75; ++swap) {
        const uint32_t d = shadow.NextUInt32() % 3;
        const uint32_t e = shadow.NextUInt32() % 3;
        std::swap(awards[d], awards[e]);
        std::swap(creditsOnly[d], creditsOnly[e]);
    }
}

class CircusActs : public CircusTest {
  protected:
    void SetUp() override {
        CircusTest::SetUp();
        machine.balanceMode = 0;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        machine.ClearWins();
    }
    // Starts an act as the engine does once its trigger delay has passed.
    void StartAct(M::CircusFeature act) {
        machine.activeFeature = act;
        machine.inGameBonusTriggered = 1;
        machine.spinState = SpinState::InGameBonus;
        machine.inGameBonusRunning = 1;
        machine.StartInGameBonus();
    }
    // Frames until the state is `state` (or the act has ended); false when it never came.
    bool RunTo(int32_t state, uint32_t limitMs = 120000) {
        for (uint32_t elapsed = 0; elapsed < limitMs && machine.spinState != state; elapsed += 10) {
            if (machine.spinState == SpinState::ShowWins) return false;
            Step(machine);
        }
        return machine.spinState == state;
    }

    TestCircus machine{nullptr, 0};
};

// ----- Bobbo -----

TEST_F(CircusActs, BobboWalksTheRowOfHisSymbol) {
    for (const auto& [row, y] : {std::pair{0, -4.0f}, std::pair{1, 94.0f}, std::pair{2, 209.0f}}) {
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
        window[4][row] = M::BobboBonus;
        machine.SetWindow(window);
        StartAct(M::Bobbo);
        EXPECT_EQ(machine.spinState, M::BobboFadeIn);
        EXPECT_EQ(machine.bobboRow, row);
        EXPECT_EQ(machine.bobboY, y);
        EXPECT_EQ(machine.bobboX, 800.0f);
        EXPECT_EQ(machine.bobboNextReel, 4);
    }
}

TEST_F(CircusActs, BobboWildChancesPerReelAndMode) {
    struct Case {
        int mode;
        int32_t reel; // 0 to 3
        int32_t draw;
        bool wild;
    };
    const Case cases[] = {
        {0, 0, 9, true},  {0, 0, 10, false}, {1, 0, 19, true}, {1, 0, 20, false},
        {0, 1, 19, true}, {0, 1, 20, false}, {1, 1, 29, true}, {1, 1, 30, false},
        {0, 2, 49, true}, {1, 2, 50, false}, {0, 3, 74, true}, {1, 3, 75, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " reel " + std::to_string(c.reel) + " draw " +
                     std::to_string(c.draw));
        machine.ClearWins();
        machine.balanceMode = static_cast<uint8_t>(c.mode);
        // Only the cell of the tested reel takes a draw: the others show a wild or an act symbol.
        int32_t window[ReelCount][RowCount] = {{16, 2, 3}, {13, 2, 3}, {16, 2, 3}, {14, 2, 3}, {12, 2, 3}};
        window[c.reel][0] = M::Seal;
        machine.SetWindow(window);
        const uint32_t seed = SeedWhere(
            [&](RandomGenerator& g) { return static_cast<int32_t>(g.NextUInt32() % 100) == c.draw; });
        SeedRandom(seed);
        RandomGenerator shadow;
        shadow.Seed(seed);
        StartAct(M::Bobbo);
        ASSERT_TRUE(RunActs(machine));
        EXPECT_EQ(machine.bobboWildCells[c.reel][0] != 0, c.wild);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (reel != c.reel) {
                EXPECT_EQ(machine.bobboWildCells[reel][0], 0) << reel;
            }
        // Exactly one draw was taken.
        shadow.NextUInt32();
        EXPECT_EQ(RandomUInt32(), shadow.NextUInt32());
        EXPECT_EQ(machine.featurePlayed[M::Bobbo], 1);
        EXPECT_EQ(CountBonusRounds(), 0); // no challenge runs
    }
}

TEST_F(CircusActs, BobboSkipsSpecialCellsWithoutADraw) {
    machine.SetWindow({{10, 2, 3}, {15, 2, 3}, {16, 2, 3}, {13, 2, 3}, {12, 2, 3}});
    SeedRandom(3);
    RandomGenerator shadow;
    shadow.Seed(3);
    StartAct(M::Bobbo);
    ASSERT_TRUE(RunActs(machine));
    EXPECT_EQ(RandomUInt32(), shadow.NextUInt32());
    for (const auto& reel : machine.bobboWildCells)
        for (uint8_t cell : reel)
            EXPECT_EQ(cell, 0);
}

TEST_F(CircusActs, BobboWildsArePaidByTheReevaluation) {
    // Top row: Calliope, Calliope, Cannon, wild, Bobbo. Reel 3 draws first (< 50 turns it wild), then
    // reels 2 and 1 draw above their chances.
    machine.SetWindow({{1, 2, 3}, {1, 3, 4}, {2, 4, 5}, {16, 5, 6}, {12, 6, 7}});
    const uint32_t seed = SeedWhere([](RandomGenerator& g) {
        return g.NextUInt32() % 100 < 50 && g.NextUInt32() % 100 >= 20 && g.NextUInt32() % 100 >= 10;
    });
    SeedRandom(seed);
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[1], 0);
    machine.spinState = SpinState::ReelsSpinning;
    machine.EndSpin();
    ASSERT_EQ(machine.activeFeature, M::Bobbo);
    ASSERT_TRUE(RunActs(machine));
    EXPECT_EQ(machine.bobboWildCells[2][0], 1);
    EXPECT_EQ(machine.bobboWildCells[4][0], 0);
    // Calliope, Calliope, wild, wild, then the Bobbo symbol ends the run: four Calliopes.
    EXPECT_EQ(machine.lineWins[1], 200);
    EXPECT_EQ(machine.lineSymbol[1], M::Calliope);
    EXPECT_EQ(machine.spinWin, std::accumulate(machine.lineWins, machine.lineWins + 15, 0));
    EXPECT_EQ(machine.lastWin, machine.spinWin);
}

// ----- Elephant -----

// Every entry of the award table, each dealt first by a seed that draws it.
TEST_F(CircusActs, ElephantDealsEachAwardOfTheTable) {
    machine.SetBet(15, 1);
    for (uint32_t entry = 0; entry < 12; ++entry) {
        const uint32_t seed = SeedWhere([entry](RandomGenerator& g) { return g.NextUInt32() % 12 == entry; });
        SeedRandom(seed);
        RandomGenerator shadow;
        shadow.Seed(seed);
        machine.ShuffleElephantAwards();
        int32_t awards[3];
        int32_t creditsOnly[3];
        ShadowDeal(shadow, 15, awards, creditsOnly);
        for (int place = 0; place < 3; ++place)
            EXPECT_EQ(machine.elephantAwards[place], awards[place]) << entry << " place " << place;
    }
}

TEST_F(CircusActs, ElephantDealsAwardsAndSwapsInOrder) {
    machine.SetBet(15, 2);
    for (uint32_t seed : {11u, 12u}) {
        SeedRandom(seed);
        RandomGenerator shadow;
        shadow.Seed(seed);
        StartAct(M::Elephant);
        int32_t variants[3];
        int32_t frames[3];
        for (int place = 0; place < 3; ++place) {
            variants[place] = static_cast<int32_t>(shadow.NextUInt32() & 3);
            frames[place] = static_cast<int32_t>(shadow.NextUInt32() % 18);
        }
        int32_t awards[3];
        int32_t creditsOnly[3];
        ShadowDeal(shadow, 30, awards, creditsOnly);
        for (int place = 0; place < 3; ++place) {
            EXPECT_EQ(machine.elephantWalkers[place].variant, variants[place]);
            EXPECT_EQ(machine.elephantWalkers[place].frame, frames[place]);
            EXPECT_EQ(machine.elephantWalkers[place].x, -275.0f - 250.0f * place);
            EXPECT_EQ(machine.elephantAwards[place], awards[place]);
            EXPECT_EQ(machine.elephantCreditsOnly[place], creditsOnly[place]);
        }
        EXPECT_EQ(machine.elephantPicksLeft, 3);
        EXPECT_EQ(RandomUInt32(), shadow.NextUInt32());
    }
}

TEST_F(CircusActs, ElephantClicksOutsideTheHitRectanglesAreIgnored) {
    StartAct(M::Elephant);
    ASSERT_TRUE(RunTo(M::ElephantPick));
    for (const auto& [x, y] : {std::pair{552, 200}, std::pair{553, 156}, std::pair{774, 200},
                               std::pair{600, 332}, std::pair{45, 200}, std::pair{518, 200}}) {
        machine.HandleBonusGameClick(x, y);
        EXPECT_EQ(machine.spinState, M::ElephantPick) << x << "," << y;
    }
    // The edges belong to the rectangles.
    for (const auto& [x, y, place] : {std::tuple{553, 157, 0}, std::tuple{773, 331, 0},
                                      std::tuple{517, 331, 1}, std::tuple{46, 157, 2}}) {
        machine.spinState = M::ElephantPick;
        machine.elephantPicksLeft = 3;
        machine.HandleBonusGameClick(x, y);
        EXPECT_EQ(machine.spinState, M::ElephantReveal) << x << "," << y;
        EXPECT_EQ(machine.elephantChosen, place);
    }
}

TEST_F(CircusActs, TheExtraPickElephantPaysAndGivesThePickBack) {
    StartAct(M::Elephant);
    ASSERT_TRUE(RunTo(M::ElephantPick));
    int32_t extra = 0;
    while (machine.elephantCreditsOnly[extra])
        ++extra;
    const HitRect& rect = CircusOxu::ElephantHitRects[extra];
    machine.HandleBonusGameClick(rect.x + 10, rect.y + 10);
    EXPECT_EQ(machine.elephantPicksLeft, 2);
    const int32_t award = machine.elephantAwards[extra];
    ASSERT_TRUE(RunTo(M::ElephantRevealAll));
    EXPECT_EQ(machine.elephantPicksLeft, 3);
    EXPECT_EQ(machine.featureAward, award);
}

TEST_F(CircusActs, TheParadeMovesOnWithItsDrawsInOrder) {
    StartAct(M::Elephant);
    ASSERT_TRUE(RunTo(M::ElephantPick));
    const bool extraPick = machine.elephantCreditsOnly[0] == 0;
    machine.HandleBonusGameClick(600, 200);
    ASSERT_TRUE(RunTo(M::ElephantRevealAll));
    const CircusOxu::ElephantWalker front = machine.elephantWalkers[0];
    const CircusOxu::ElephantWalker second = machine.elephantWalkers[1];
    const CircusOxu::ElephantWalker third = machine.elephantWalkers[2];
    SeedRandom(21);
    RandomGenerator shadow;
    shadow.Seed(21);
    ASSERT_TRUE(RunTo(M::ParadeOn));
    const auto& walkers = machine.elephantWalkers;
    EXPECT_EQ(walkers[3].variant, front.variant);
    EXPECT_EQ(walkers[3].frame, static_cast<int32_t>(shadow.NextUInt32() % 18));
    EXPECT_EQ(walkers[3].toX, static_cast<float>(static_cast<int32_t>(front.x) + 260));
    EXPECT_EQ(walkers[0].variant, second.variant);
    EXPECT_EQ(walkers[0].frame, static_cast<int32_t>(shadow.NextUInt32() % 18));
    EXPECT_EQ(walkers[0].toX, 525.0f);
    EXPECT_EQ(walkers[1].variant, third.variant);
    EXPECT_EQ(walkers[1].frame, static_cast<int32_t>(shadow.NextUInt32() % 18));
    EXPECT_EQ(walkers[1].toX, 276.0f);
    EXPECT_EQ(walkers[2].variant, static_cast<int32_t>(shadow.NextUInt32() & 3));
    EXPECT_EQ(walkers[2].frame, static_cast<int32_t>(shadow.NextUInt32() % 18));
    EXPECT_EQ(walkers[2].fromX, -275.0f);
    EXPECT_EQ(walkers[2].toX, 15.0f);
    int32_t awards[3];
    int32_t creditsOnly[3];
    ShadowDeal(shadow, 15, awards, creditsOnly);
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(machine.elephantAwards[place], awards[place]);
        EXPECT_EQ(machine.elephantCreditsOnly[place], creditsOnly[place]);
    }
    EXPECT_EQ(machine.elephantChosen, -1);
    EXPECT_EQ(machine.elephantPicksLeft, extraPick ? 3 : 2);
    // All four walk to their places; then the next pick.
    ASSERT_TRUE(RunTo(M::ElephantPick));
    EXPECT_GE(static_cast<int32_t>(walkers[3].x), static_cast<int32_t>(front.x) + 260);
}

TEST_F(CircusActs, TheElephantTotalIsPaidAtTheCollectClick) {
    machine.denomination = 10;
    machine.spinWin = 20; // the spin's lines
    machine.lastWin = 20;
    StartAct(M::Elephant);
    int32_t rounds = 0;
    for (int guard = 0; guard < 100 && machine.spinState != M::ElephantCollect; ++guard) {
        ASSERT_TRUE(RunTo(M::ElephantPick) || machine.spinState == M::ElephantCollect);
        if (machine.spinState == M::ElephantCollect) break;
        machine.HandleBonusGameClick(100, 200);
        ++rounds;
        ASSERT_TRUE(RunTo(M::ElephantRevealAll));
        Step(machine, 1760);
    }
    ASSERT_EQ(machine.spinState, M::ElephantCollect);
    EXPECT_GE(rounds, 3);
    EXPECT_GE(machine.featureAward, 3 * machine.totalBet);
    // Nothing is paid before the click.
    EXPECT_EQ(machine.lineWins[17], 0);
    EXPECT_EQ(machine.spinWin, 20);
    machine.HandleBonusGameClick(5, 5);
    EXPECT_EQ(machine.lineWins[17], machine.featureAward);
    EXPECT_EQ(machine.spinWin, 20 + machine.featureAward);
    EXPECT_EQ(machine.lastWin, 20 + machine.featureAward);
    EXPECT_EQ(machine.sessionStats[1].words[18], 1u);
    EXPECT_EQ(machine.sessionStats[1].Get64(22), int64_t{machine.featureAward} * 10);
    ASSERT_TRUE(RunActs(machine));
    EXPECT_EQ(machine.featurePlayed[M::Elephant], 1);
}

// Leaving during the Elephant pays the spin's lines, which it leaves standing, with the awards shown;
// leaving during an act that changes the window pays only what earlier acts of the spin awarded.
TEST_F(CircusActs, LeavingMidActPaysTheSpinsWinOnlyWhereTheWindowStays) {
    machine.spinWin = 20; // the spin's lines
    StartAct(M::Elephant);
    EXPECT_EQ(PendingWinOwed(machine), 20);
    ASSERT_TRUE(RunTo(M::ElephantPick));
    machine.HandleBonusGameClick(100, 200);
    ASSERT_EQ(machine.spinState, M::ElephantReveal);
    const int32_t revealed = machine.elephantAwards[machine.elephantChosen];
    EXPECT_EQ(PendingWinOwed(machine), 20 + revealed);
    ASSERT_TRUE(RunTo(M::ElephantRevealAll));
    EXPECT_EQ(machine.featureAward, revealed);
    EXPECT_EQ(PendingWinOwed(machine), 20 + revealed);

    machine.lineWins[17] = 45; // an Elephant earlier in the spin
    StartAct(M::CannonAct);
    EXPECT_EQ(PendingWinOwed(machine), 45);
}

// The acts that change the window show the lines they pay anew only in the frame that pays them; the
// Elephant leaves the window, and what it shows, as it is.
TEST_F(CircusActs, OnlyTheActsThatChangeTheWindowShowTheirLinesAsTheyPay) {
    const std::pair<M::CircusFeature, ShownWinRule> acts[] = {
        {M::Bobbo, ShownWinRule::LastValueShownAsPaid},
        {M::Ivan, ShownWinRule::LastValueShownAsPaid},
        {M::CannonAct, ShownWinRule::LastValueShownAsPaid},
        {M::Elephant, ShownWinRule::Kept},
    };
    for (const auto& [act, rule] : acts) {
        SCOPED_TRACE(act);
        StartAct(act);
        EXPECT_EQ(machine.ShownWinRuleNow(), rule);
        ASSERT_TRUE(RunActs(machine));
        EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::Kept);
    }
}

// ----- Cannon -----

TEST_F(CircusActs, CannonReelColumnOfAnX) {
    for (const auto& [x, reel] :
         {std::pair{0, 0}, std::pair{213, 0}, std::pair{214, 1}, std::pair{342, 1}, std::pair{343, 2},
          std::pair{471, 2}, std::pair{472, 3}, std::pair{600, 3}, std::pair{601, 4}, std::pair{799, 4}})
        EXPECT_EQ(machine.ReelColumnOf(x), reel) << x;
    // A click anywhere, even below the reels, chooses the column under it.
    StartAct(M::CannonAct);
    ASSERT_TRUE(RunTo(M::ChooseReel));
    machine.HandleBonusGameClick(480, 590);
    EXPECT_EQ(machine.spinState, M::ClimbIn);
    EXPECT_EQ(machine.cannonReel, 3);
}

TEST_F(CircusActs, TheCannonTurnsOneStepAtATimeAndFiresStraightAtReelThree) {
    for (const auto& [reel, turns] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{4, 2}, std::pair{3, 1}}) {
        StartAct(M::CannonAct);
        ASSERT_TRUE(RunTo(M::ChooseReel));
        machine.HandleBonusGameClick(machine.cellPositions[reel * RowCount].x, 100);
        ASSERT_TRUE(RunTo(M::Aim));
        int32_t aims = 0;
        int32_t aim = machine.cannonAim;
        while (machine.spinState == M::Aim) {
            Step(machine);
            if (machine.cannonAim != aim) ++aims;
            aim = machine.cannonAim;
        }
        EXPECT_EQ(machine.spinState, M::Fire);
        EXPECT_EQ(machine.cannonAim, reel);
        EXPECT_EQ(aims, turns);
        ASSERT_TRUE(RunTo(M::Smash));
        EXPECT_EQ(machine.smashShown, 1);
        ASSERT_TRUE(RunActs(machine));
        machine.ClearWins();
    }
}

TEST_F(CircusActs, TheSmashedReelMayTakeItsOldStopAndStillTurnsFiveSteps) {
    machine.SetFeatureCells(M::Ringmaster, M::Clown);
    machine.RestOn({20, 20, 3, 20, 20});
    StartAct(M::CannonAct);
    ASSERT_TRUE(RunTo(M::ChooseReel));
    machine.HandleBonusGameClick(100, 100);
    ASSERT_TRUE(RunTo(M::CannonReelSpin));
    // Every win of the spin is cleared while the reel spins.
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(std::accumulate(machine.lineWins, machine.lineWins + 15, 0), 0);
    machine.stopTargets[0] = 20;
    int32_t stepsAtStop = -1;
    for (int frame = 0; frame < 5000 && machine.spinState == M::CannonReelSpin; ++frame) {
        Step(machine);
        if (stepsAtStop < 0 && machine.reelMotion.reelBouncing)
            stepsAtStop = machine.reelMotion.reelStepsScrolled;
    }
    EXPECT_GE(stepsAtStop, 5);
    EXPECT_EQ(machine.reelPositions[0][0], 20);
    for (int32_t row = 0; row < RowCount; ++row)
        EXPECT_EQ(machine.reelWindow[0][row], machine.reelStrips[0][18 + row]);
    EXPECT_GT(machine.smashOffset, 0.0f);
    // The cannonball still on reel 3 does not start the act again.
    EXPECT_EQ(machine.featurePlayed[M::CannonAct], 1);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    // The lines were paid on the new window, and only them.
    int32_t lines[15];
    std::copy(machine.lineWins, machine.lineWins + 15, lines);
    const int32_t win = machine.spinWin;
    machine.ClearWins();
    machine.featurePlayed[M::CannonAct] = 1;
    EXPECT_EQ(machine.Evaluate(), win);
    for (int line = 0; line < 15; ++line)
        EXPECT_EQ(machine.lineWins[line], lines[line]) << line;
}

// ----- Ivan -----

TEST_F(CircusActs, IvanScatterPaysByCount) {
    machine.SetBet(15, 2);
    for (int32_t count = 1; count <= 9; ++count) {
        SCOPED_TRACE(count);
        // Reel 3 shows a Seal, a Calliope and a Cannon; other Seals stand elsewhere, Jugglers fill the rest.
        int32_t window[ReelCount][RowCount] = {{3, 3, 3}, {3, 3, 3}, {7, 1, 2}, {3, 3, 3}, {3, 3, 3}};
        int32_t placed = 1;
        for (int32_t reel : {0, 1, 3, 4})
            for (int32_t row = 0; row < RowCount && placed < count; ++row, ++placed)
                window[reel][row] = M::Seal;
        machine.SetWindow(window);
        machine.ivanCountUpLeft = 0;
        machine.PayIvanScatters();
        const int32_t pays[] = {1, 2, 5, 15, 30, 50, 100, 100, 100};
        EXPECT_EQ(machine.ivanCounts[0], count);
        EXPECT_EQ(machine.ivanAwards[0], pays[count - 1] * 30);
        EXPECT_EQ(machine.ivanAwards[1], 30);
        EXPECT_EQ(machine.ivanAwards[2], 30);
        EXPECT_EQ(machine.ivanCountUpLeft, (pays[count - 1] + 2) * 30);
    }
    // One symbol in all three rows is paid three times, each with the same count; wilds count as themselves.
    machine.SetWindow({{16, 3, 3}, {3, 3, 3}, {16, 16, 16}, {3, 3, 3}, {3, 3, 16}});
    machine.ivanCountUpLeft = 0;
    machine.PayIvanScatters();
    for (int32_t row = 0; row < RowCount; ++row) {
        EXPECT_EQ(machine.ivanSymbols[row], M::Wild);
        EXPECT_EQ(machine.ivanCounts[row], 5);
        EXPECT_EQ(machine.ivanAwards[row], 30 * 30);
    }
}

TEST_F(CircusActs, AClickCompletesIvansCountUp) {
    StartAct(M::Ivan);
    ASSERT_TRUE(RunTo(M::IvanReveal));
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, M::IvanReveal);
    ASSERT_TRUE(RunTo(M::IvanCountUp));
    Step(machine, 150);
    ASSERT_GT(machine.ivanCountUpLeft, 0);
    const int32_t total = machine.ivanCountUpLeft + machine.featureAward;
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.ivanCountUpLeft, 0);
    EXPECT_EQ(machine.featureAward, total);
    EXPECT_EQ(machine.winCycleDone, 1);
    // 2000 ms after the click the act moves on.
    Step(machine, 1990);
    EXPECT_EQ(machine.spinState, M::IvanCountUp);
    Step(machine, 20);
    EXPECT_EQ(machine.spinState, M::IvanFadeOut);
    ASSERT_TRUE(RunActs(machine));
    EXPECT_EQ(machine.lineWins[16], total);
    EXPECT_EQ(machine.sessionStats[1].words[24], 1u);
}

TEST_F(CircusActs, IvansUpwardSpinEndsReadingUpTheStrip) {
    for (int32_t stop : {20, 63, 0}) {
        SCOPED_TRACE(stop);
        machine.ClearWins();
        machine.SetFeatureCells(M::StrongmanBonus, M::Clown);
        machine.RestOn({3, 20, 40, 20, 20});
        machine.Evaluate();
        ASSERT_EQ(machine.activeFeature, M::Ivan);
        StartAct(M::Ivan);
        ASSERT_TRUE(RunTo(M::IvanReelSpin));
        machine.stopTargets[2] = stop;
        ASSERT_TRUE(RunTo(M::IvanStand));
        const int32_t* strip = machine.reelStrips[2];
        EXPECT_EQ(machine.reelWindow[2][0], strip[(stop + 2) % 64]);
        EXPECT_EQ(machine.reelWindow[2][1], strip[(stop + 1) % 64]);
        EXPECT_EQ(machine.reelWindow[2][2], strip[stop]);
        // Reel 1's strongman keeps its mark through the spin.
        EXPECT_EQ(machine.winCells[0][1], 1);
        ASSERT_TRUE(RunActs(machine));
        EXPECT_EQ(machine.ivanScatterCells[2][0], 1);
        // The next spin starts cleanly from there and stops where it is told.
        if (machine.spinWin > 0) machine.CollectWin(true);
        machine.ClearSpinResults();
        machine.spinState = SpinState::Idle;
        machine.creditMeter = 1000;
        machine.scriptedStops.push_back({30, 30, 30, 30, 30});
        machine.Spin();
        for (int frame = 0; frame < 3000 && machine.spinState != SpinState::ShowWins &&
                            machine.spinState != SpinState::FeaturePending;
             ++frame)
            Step(machine);
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.reelWindow[2][row], strip[28 + row]) << row;
        machine.spinState = SpinState::Idle;
    }
}

} // namespace
