// The scatter count-up on the manual clock with a scripted generator: the final multiplier, the
// bounces, the pay at the top (at once or after the pause) and the hand-over to Jury Duty.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "tests/machines/VivivUrAdoDavaz/VivivUrAdoDavazFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using VivivUrAdoDavazCountUp = VivivUrAdoDavazTest;
using Machine = VivivUrAdoDavazSlotGameClass;

constexpr int32_t ThreeScatters[ReelCount][RowCount] = {
    {10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {4, 5, 10}};
constexpr int32_t FiveScatters[ReelCount][RowCount] = {
    {10, 1, 2}, {3, 10, 5}, {6, 4, 10}, {10, 2, 3}, {4, 10, 6}};

TEST_F(VivivUrAdoDavazCountUp, FinalMultiplierWrapsAt32Bits) {
    struct Case {
        uint32_t draw;
        int32_t finals[3]; // for bases 2, 10 and 50
    };
    const Case cases[] = {
        {0u, {2, 10, 50}}, {0x80000000u, {2, 12, 50}}, {0xFFFFFFFFu, {4, 11, 50}},
        {1u, {4, 13, 54}}, {5u, {6, 13, 52}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Machine::CountUpFinal(2, c.draw), c.finals[0]) << c.draw;
        EXPECT_EQ(Machine::CountUpFinal(10, c.draw), c.finals[1]) << c.draw;
        EXPECT_EQ(Machine::CountUpFinal(50, c.draw), c.finals[2]) << c.draw;
    }
    // Every draw lands on the documented values.
    RandomGenerator generator;
    generator.Seed(23);
    std::set<int32_t> seen[3];
    for (int i = 0; i < 2000; ++i) {
        const uint32_t draw = generator.NextUInt32();
        seen[0].insert(Machine::CountUpFinal(2, draw));
        seen[1].insert(Machine::CountUpFinal(10, draw));
        seen[2].insert(Machine::CountUpFinal(50, draw));
    }
    EXPECT_EQ(seen[0], (std::set<int32_t>{2, 4, 6}));
    EXPECT_EQ(seen[1], (std::set<int32_t>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(seen[2], (std::set<int32_t>{50, 52, 54}));
}

// A machine showing the window, its count-up triggered as a spin leaves it.
class CountUpMachine {
  public:
    explicit CountUpMachine(const int32_t (*window)[RowCount]) {
        machine.SetBet(20, 1);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                machine.reelWindow[reel][row] = window[reel][row];
        machine.Evaluate();
        machine.spinState = Machine::CountUp;
        machine.inGameBonusRunning = 1;
    }
    // One count-up step: 68 ms on and an update.
    template <class Test> void Step(Test& test, uint32_t ms = 68) {
        test.Frame(ms);
        machine.UpdateBonusGame();
    }
    TestVivivUrAdoDavaz machine{nullptr, 0};
};

// Each scripted run: the final multiplier's draw, then the draws the first rise and the top take.
struct TopCase {
    const char* name;
    const int32_t (*window)[RowCount];
    int32_t base;
    bool pause;       // the top draws a pause
    uint32_t pauseMs; // its length
};

TEST_F(VivivUrAdoDavazCountUp, AFinalEqualToTheBasePaysAtTheFirstTop) {
    const TopCase cases[] = {
        {"three scatters, at once", ThreeScatters, 2, false, 0},
        {"three scatters, after a pause of 1000 ms", ThreeScatters, 2, true, 1000},
        {"five scatters, after a pause of 1002 ms", FiveScatters, 50, true, 1002},
        {"five scatters, at once", FiveScatters, 50, false, 0},
    };
    for (const TopCase& c : cases) {
        SCOPED_TRACE(c.name);
        CountUpMachine run(c.window);
        TestVivivUrAdoDavaz& machine = run.machine;
        ASSERT_EQ(machine.countUpBase, c.base);
        const int32_t base = c.base;
        const bool pause = c.pause;
        const uint32_t pauseMs = c.pauseMs;
        SeedSoNextDrawsAre({
            [base](uint32_t d) { return Machine::CountUpFinal(base, d) == base; },
            [](uint32_t) { return true; }, // the call for order at frame 7
            [pause](uint32_t d) { return (d % 3u == 0) == pause; },
            [pause, pauseMs](uint32_t d) { return !pause || (((0u - d) * 2u) & 3u) == pauseMs - 1000; },
        });
        machine.StartInGameBonus();
        EXPECT_EQ(machine.spinState, Machine::CountUp);
        EXPECT_EQ(machine.finalMultiplier, base);
        EXPECT_EQ(machine.shownMultiplier, base);
        // Clicks do not hurry it.
        EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
        // The first rise: frames 1 to 13, nothing paid.
        for (int32_t frame = 1; frame <= 13; ++frame) {
            run.Step(*this);
            EXPECT_EQ(machine.countUpFrame, frame);
        }
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
        run.Step(*this);
        if (pause) {
            EXPECT_TRUE(machine.countUpPaused);
            EXPECT_EQ(machine.countUpPauseMs, pauseMs);
            run.Step(*this, pauseMs); // exactly the pause: not yet
            EXPECT_EQ(machine.spinState, Machine::CountUp);
            run.Step(*this, 1);
        }
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], base * 20);
        EXPECT_EQ(machine.spinWin, base * 20);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }
}

TEST_F(VivivUrAdoDavazCountUp, TheNumberClimbsOnePerBounceAndPaysOnlyAtTheTop) {
    for (int32_t target : {4, 6}) {
        SCOPED_TRACE(target);
        CountUpMachine run(ThreeScatters);
        TestVivivUrAdoDavaz& machine = run.machine;
        // Never a pause: every top decides at once.
        std::vector<std::function<bool(uint32_t)>> draws = {
            [target](uint32_t d) { return Machine::CountUpFinal(2, d) == target; }};
        for (int i = 0; i < 12; ++i)
            draws.push_back([](uint32_t d) { return d % 3u != 0 && (d & 3u) != 0; });
        SeedSoNextDrawsAre(draws);
        machine.StartInGameBonus();
        int32_t bottoms = 0;
        for (int step = 0; step < 200 && machine.spinState == Machine::CountUp; ++step) {
            const int32_t shown = machine.shownMultiplier;
            run.Step(*this);
            if (machine.spinState != Machine::CountUp) {
                // Paid at the top with the number arrived.
                EXPECT_EQ(machine.countUpFrame, 13);
                EXPECT_EQ(machine.shownMultiplier, target);
                break;
            }
            EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
            if (machine.shownMultiplier != shown) {
                ++bottoms;
                EXPECT_EQ(machine.shownMultiplier, shown + 1);
                EXPECT_EQ(machine.countUpFrame, 10);
            }
        }
        EXPECT_EQ(bottoms, target - 2);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], target * 20);
    }
}

TEST_F(VivivUrAdoDavazCountUp, NumberShowsFromFrameElevenOnTheScatterCells) {
    // The count-up leaves every scatter to its own drawing; the number needs frame 11.
    CountUpMachine run(ThreeScatters);
    TestVivivUrAdoDavaz& machine = run.machine;
    machine.LoadAllGraphics();
    SeedSoNextDrawsAre({[](uint32_t d) { return Machine::CountUpFinal(2, d) == 6; }});
    machine.StartInGameBonus();
    for (int step = 0; step < 300 && machine.spinState == Machine::CountUp; ++step) {
        run.Step(*this);
        machine.DrawBonusGame(); // draws without pictures or fonts on file
    }
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 6 * 20);
    machine.DrawWinningSymbols();
}

TEST_F(VivivUrAdoDavazCountUp, BothTriggersPlayTheCountUpThenJuryDuty) {
    TestVivivUrAdoDavaz machine(nullptr, 0);
    machine.SetBet(20, 1);
    // Four scatters, and bonus symbols on reels 1, 3 and 5.
    machine.SetWindow({{10, 9, 2}, {3, 10, 5}, {9, 2, 10}, {10, 2, 3}, {4, 9, 6}});
    machine.Evaluate();
    ASSERT_TRUE(machine.inGameBonusTriggered && machine.bonusTriggered);
    machine.EndSpin();
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    SeedSoNextDrawsAre({[](uint32_t d) { return Machine::CountUpFinal(10, d) == 10; }});
    Frame(3001);
    machine.UpdateSpin();
    ASSERT_EQ(machine.spinState, Machine::CountUp);
    for (int step = 0; step < 400 && machine.spinState == Machine::CountUp; ++step) {
        Frame(68);
        machine.UpdateSpin();
    }
    // The count-up paid, then the feature pause again for Jury Duty.
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 200);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.bonusTriggered, 1);
    Frame(3001);
    machine.UpdateSpin();
    EXPECT_EQ(machine.spinState, Machine::Intro);
    EXPECT_EQ(machine.bonusGameRunning, 1);
}

} // namespace
