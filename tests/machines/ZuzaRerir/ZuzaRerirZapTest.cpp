// Free spins of "Zire Duzor": the zap's balls, their flights and targets, its end and the evaluation
// after it, the lightning's shake of the screen, and the coils.
#include <set>
#include <string>

#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "tests/machines/ZuzaRerir/ZuzaRerirFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = ZuzaRerirSlotGameClass;

class ZuzaRerirZap : public ZuzaRerirTest {
  protected:
    // Frames of 10 ms with the bonus updated, until `done` or `limitMs`; true when it held.
    template <typename Done> bool RunBonus(TestZuzaRerir& machine, Done done, uint32_t limitMs = 60000) {
        for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += 10) {
            if (done()) return true;
            Frame(10);
            machine.UpdateBonusGame();
        }
        return done();
    }

    // A free spin at 9 x 1 whose evaluation has started the zap.
    static void ZapOn(TestZuzaRerir& machine, const int32_t (&columns)[ReelCount][RowCount], int32_t balls) {
        machine.SetBet(9, 1);
        machine.EnterFreeSpins(4);
        machine.zapBallCount = balls;
        machine.SetWindow(columns);
        machine.Evaluate();
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        ASSERT_EQ(machine.inGameBonusKind, M::ZapKind);
        machine.StartTriggeredBonus();
    }

    ~ZuzaRerirZap() override { SetDrawOffset(0, 0); }
};

TEST_F(ZuzaRerirZap, FlightDurationsByDistance) {
    struct Case {
        float dx, dy;
        uint32_t ms;
    };
    const Case cases[] = {
        {300, 0, 1000},  {100, 0, 250},   {600, 0, 2000},    {0, 249.9f, 250}, {-250, 0, 1000},
        {499, 40, 1000}, {0, -500, 2000}, {749.9f, 0, 2000}, {300, 600, 2000}, {0, 0, 250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M::FlightDuration(10, 20, 10 + c.dx, 20 + c.dy), c.ms) << c.dx << "," << c.dy;
}

// Two logos with five balls collected: two balls start from the logos (after the start movie) and
// three fly in from the screen's edges; no two share a target and none aims at 8, 9, 10 or 11.
TEST_F(ZuzaRerirZap, BallsFromTheLogosAndTheEdges) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        TestZuzaRerir machine(nullptr, 0);
        ZapOn(machine, {{10, 1, 2}, {11, 3, 4}, {9, 5, 6}, {1, 10, 2}, {8, 3, 4}}, 3);
        EXPECT_EQ(machine.zapBallCount, 5);
        EXPECT_EQ(machine.spinState, M::ZapStart);
        Frame(10);
        machine.UpdateBonusGame();
        ASSERT_EQ(machine.spinState, M::ZapFlying);
        EXPECT_EQ(machine.zapBallsLaunched, 5);
        std::set<int32_t> targets;
        for (int32_t i = 0; i < M::ZapBallPool; ++i) {
            const M::ZapBall& ball = machine.zapBalls[i];
            if (i >= 5) {
                EXPECT_EQ(ball.active, 0);
                continue;
            }
            ASSERT_EQ(ball.active, 1);
            const int32_t symbol = machine.reelWindow[ball.targetReel][ball.targetRow];
            EXPECT_TRUE(symbol >= 1 && symbol <= 7) << symbol;
            targets.insert(ball.targetReel * RowCount + ball.targetRow);
            const Point origin = machine.cellPositions[i == 0 ? 0 : 3 * RowCount + 1];
            if (i < 2) {
                EXPECT_EQ(ball.startX, origin.x);
                EXPECT_EQ(ball.startY, origin.y);
            } else {
                const bool sides =
                    (ball.startX == -116 || ball.startX == 800) && ball.startY >= -104 && ball.startY <= 600;
                const bool edges =
                    (ball.startY == -104 || ball.startY == 600) && ball.startX >= -116 && ball.startX <= 800;
                EXPECT_TRUE(sides || edges) << ball.startX << "," << ball.startY;
            }
            EXPECT_EQ(ball.duration, M::FlightDuration(ball.startX, ball.startY, ball.targetX, ball.targetY));
        }
        EXPECT_EQ(targets.size(), 5u);
    }
}

// Ten balls collected and only three cells that may turn wild: three balls fly, and the zap ends once
// they have turned their cells instead of waiting for ten.
TEST_F(ZuzaRerirZap, FewerCellsThanBallsStillEnds) {
    TestZuzaRerir machine(nullptr, 0);
    ZapOn(machine, {{11, 1, 11}, {8, 11, 8}, {8, 11, 8}, {11, 2, 11}, {8, 3, 8}}, 10);
    EXPECT_EQ(machine.spinState, M::ZapFlying);
    EXPECT_EQ(machine.zapBallsLaunched, 3);
    ASSERT_TRUE(RunBonus(machine, [&] { return machine.inGameBonusTriggered == 0; }));
    EXPECT_EQ(machine.zapReevaluated, 1);
    EXPECT_EQ(machine.reelWindow[0][1], M::Wild);
    EXPECT_EQ(machine.reelWindow[3][1], M::Wild);
    EXPECT_EQ(machine.reelWindow[4][1], M::Wild);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    // A zap with no cell to turn at all ends at once.
    TestZuzaRerir full(nullptr, 0);
    ZapOn(full, {{11, 11, 11}, {8, 11, 8}, {8, 11, 8}, {11, 11, 11}, {8, 11, 8}}, 4);
    EXPECT_EQ(full.zapBallsLaunched, 0);
    ASSERT_TRUE(RunBonus(
        full, [&] { return full.inGameBonusTriggered == 0; }, 100));
}

// A ball lands, turns its cell wild over 60 frames, and the spin is evaluated with the new wild: the
// lines pay once (the first evaluation's 300 are not kept beside the new pays), the free spin of symbol
// 8 on reel 5 is added once, and the logo is marked.
TEST_F(ZuzaRerirZap, TheZappedSpinIsEvaluatedAgain) {
    TestZuzaRerir machine(nullptr, 0);
    ZapOn(machine, {{7, 7, 7}, {11, 3, 11}, {7, 11, 7}, {9, 10, 9}, {11, 8, 11}}, 0);
    EXPECT_EQ(machine.zapBallCount, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 4);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 0);
    EXPECT_EQ(machine.freeSpinWin, 300);
    // Leaving during the zap pays the window as it stands; its new reading shows only as it is paid.
    EXPECT_EQ(PendingWinOwed(machine), 300);
    EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::LastValueShownAsPaid);
    Frame(10);
    machine.UpdateBonusGame();
    ASSERT_EQ(machine.zapBallsLaunched, 1);
    const M::ZapBall& ball = machine.zapBalls[0];
    const int32_t symbol = machine.reelWindow[ball.targetReel][ball.targetRow];
    ASSERT_TRUE(RunBonus(machine, [&] { return ball.arrived == 1; }));
    EXPECT_EQ(machine.reelWindow[ball.targetReel][ball.targetRow], symbol);
    ASSERT_TRUE(RunBonus(machine, [&] { return machine.inGameBonusTriggered == 0; }));
    EXPECT_EQ(machine.reelWindow[ball.targetReel][ball.targetRow], M::Wild);
    int32_t linePays = 0;
    for (int32_t line = 0; line < 9; ++line)
        linePays += machine.lineWins[line];
    EXPECT_GT(linePays, 300);
    EXPECT_EQ(machine.freeSpinWin, linePays);
    EXPECT_EQ(machine.lastWin, linePays);
    EXPECT_EQ(PendingWinOwed(machine), linePays);
    EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::Kept);
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 1);
    EXPECT_EQ(machine.winCells[3][1], 1);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
}

// A zap after a quick bonus in the same free spin: the new evaluation's line pays and the quick-bonus
// total make the spin's win, once; the first evaluation's pays are not kept beside them.
TEST_F(ZuzaRerirZap, AZappedSpinAfterAQuickBonusPaysOnce) {
    TestZuzaRerir machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.EnterFreeSpins(4);
    machine.zapBallCount = 2;
    // After the zap: Cherry Wild Cherry on line 2 (50) and Cherry Wild on line 6 (5).
    machine.SetWindow({{7, 1, 2}, {11, 4, 5}, {7, 2, 3}, {4, 5, 6}, {1, 2, 3}});
    // The first evaluation paid 20 in lines, then the quick bonus 40.
    machine.lineWins[machine.scatterLineIndex] = 40;
    machine.freeSpinWin = 20 + 40;
    machine.zapReevaluated = 1;
    machine.ReevaluateAfterZap();
    EXPECT_EQ(machine.lineWins[1], 50);
    EXPECT_EQ(machine.lineWins[5], 5);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 40);
    EXPECT_EQ(machine.freeSpinWin, 50 + 5 + 40);
    EXPECT_EQ(machine.lastWin, 95);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
}

// The shake of a flash moves the screen; the flash's end, the round's end and leaving the machine all
// put it back.
TEST_F(ZuzaRerirZap, TheShakeOfAFlashIsUndone) {
    const auto nonZero = [](uint32_t draw) { return draw % 3 != 0; };
    TestZuzaRerir machine(nullptr, 0);
    machine.EnterFreeSpins(2);
    const auto shakeNow = [&] {
        const uint32_t now = timeGetTime();
        machine.lightningOn = 1;
        machine.lightningStart = now - 300;
        machine.lightningTime = now - 40;
        SeedSoNextDrawsAre({nonZero, nonZero});
        machine.UpdateSounds();
        const Point offset = GetDrawOffset();
        EXPECT_NE(offset.x, 0);
        EXPECT_NE(offset.y, 0);
    };
    shakeNow();
    Frame(450);
    machine.UpdateSounds();
    EXPECT_EQ(machine.lightningOn, 0);
    EXPECT_EQ(GetDrawOffset().x, 0);
    EXPECT_EQ(GetDrawOffset().y, 0);
    EXPECT_GE(machine.lightningInterval, 7000u);
    EXPECT_LE(machine.lightningInterval, 15000u);

    shakeNow();
    machine.StopFreeSpinMusic();
    EXPECT_EQ(GetDrawOffset().x, 0);
    EXPECT_EQ(GetDrawOffset().y, 0);

    shakeNow();
    machine.UnloadGraphics();
    EXPECT_EQ(GetDrawOffset().x, 0);
    EXPECT_EQ(GetDrawOffset().y, 0);
}

// The coils extend over 60 steps with fast flashes, loop, and retract when the round ends.
TEST_F(ZuzaRerirZap, TheCoilsExtendLoopAndRetract) {
    TestZuzaRerir machine(nullptr, 0);
    machine.EnterFreeSpins(2);
    machine.StartFreeSpinMusic();
    EXPECT_EQ(machine.electrodes[0].state, 1);
    EXPECT_EQ(machine.lightningInterval, 100u);
    bool flashed = false;
    for (int32_t frame = 0; frame < 400 && machine.electrodes[0].state == 1; ++frame) {
        Frame(10);
        machine.UpdateSounds();
        flashed = flashed || machine.lightningOn;
    }
    EXPECT_TRUE(flashed);
    EXPECT_EQ(machine.electrodes[0].state, 2);
    EXPECT_EQ(machine.electrodes[1].state, 2);
    EXPECT_GE(machine.lightningInterval, 7000u);
    machine.StopFreeSpinMusic();
    EXPECT_EQ(machine.electrodes[0].state, 3);
    EXPECT_EQ(machine.electrodes[0].frame, 59);
    for (int32_t frame = 0; frame < 400 && machine.electrodes[0].state == 3; ++frame) {
        Frame(10);
        machine.UpdateSounds();
    }
    EXPECT_EQ(machine.electrodes[0].state, 0);
    EXPECT_EQ(machine.electrodes[0].frame, 0);
}

} // namespace
