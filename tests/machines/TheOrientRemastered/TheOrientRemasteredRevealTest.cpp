// The multiplier reveal of "Dad Edovoz Remastered": after a spin whose paying lines used Wilds, reels 2
// to 4 show their multipliers in turn, 23 ticks of 68 ms for a reel with a winning Wild and one tick
// for a reel without, and only then is the spin ended and its win counted up.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "tests/machines/TheOrientRemastered/TheOrientRemasteredFixture.h"

namespace {

using TheOrientReveal = TheOrientTest;
using M = TheOrientRemasteredSlotGameClass;
using Paid = std::vector<std::pair<int32_t, int32_t>>;

// A machine whose multiplier sounds are loaded from files the test wrote.
class LoadedMachine {
  public:
    explicit LoadedMachine(TheOrientTest& test) {
        for (int multiplier = 1; multiplier <= 3; ++multiplier)
            test.WriteSoundFile("TORWild" + std::to_string(multiplier) + ".mp3");
        machine.LoadSounds();
    }
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestTheOrient machine{nullptr, 0};
};

// Which multiplier sounds play, by [reel 2 to 4][multiplier 1 to 3].
std::vector<std::pair<int32_t, int32_t>> PlayingSounds(const TestTheOrient& machine) {
    std::vector<std::pair<int32_t, int32_t>> playing;
    for (int32_t reel = 0; reel < 3; ++reel)
        for (int32_t multiplier = 0; multiplier < 3; ++multiplier)
            if (machine.multiplierSounds[reel][multiplier] &&
                machine.multiplierSounds[reel][multiplier]->IsPlaying())
                playing.emplace_back(reel + 2, multiplier + 1);
    return playing;
}

void StopSounds(TestTheOrient& machine) {
    for (auto& reel : machine.multiplierSounds)
        for (auto& sample : reel)
            if (sample) sample->Stop();
}

TEST_F(TheOrientReveal, GoldenSpinRevealsReelsTwoToFourThenPaysOnce) {
    LoadedMachine loaded(*this);
    TestTheOrient& machine = loaded.machine;
    machine.SetBet(25, 1);
    machine.creditMeter = 5000;
    machine.SetMultipliers(2, 1, 3);
    SpinOn(machine, {0, 13, 13, 12, 40});
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.featureStartDelay, 0);
    EXPECT_EQ(machine.PaidLines(),
              (Paid{{1, 300}, {8, 400}, {12, 20}, {14, 45}, {15, 30}, {18, 200}, {24, 60}, {25, 600}}));
    EXPECT_EQ(machine.spinWin, 1655);
    Frame(1);
    machine.UpdateSpin();
    ASSERT_EQ(machine.spinState, SpinState::InGameBonus);
    EXPECT_EQ(machine.revealMarks[0], 1);
    EXPECT_EQ(machine.revealMarks[1], 1);
    EXPECT_EQ(machine.revealMarks[2], 1);

    const int32_t multipliers[3] = {2, 1, 3};
    for (int32_t reel = 0; reel < 3; ++reel) {
        for (int32_t tick = 1; tick <= 23; ++tick) {
            Frame(67);
            machine.UpdateSpin();
            ASSERT_EQ(machine.revealReel, reel);
            Frame(1);
            StopSounds(machine);
            machine.UpdateSpin();
            // The reel's sound at its first tick only.
            const Paid expected = tick == 1 ? Paid{{reel + 2, multipliers[reel]}} : Paid{};
            EXPECT_EQ(PlayingSounds(machine), expected) << "reel " << reel + 2 << " tick " << tick;
            // A click changes nothing.
            uint8_t a = 0, b = 0;
            machine.HandleMouseDown(700, 430, &a, &b);
            ASSERT_EQ(machine.spinState, SpinState::InGameBonus);
            EXPECT_EQ(machine.paidMeter, 0);
        }
        EXPECT_EQ(machine.revealReel, reel + 1);
        EXPECT_EQ(machine.revealMarks[reel], 0);
    }
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::PaidSpins], 0u);
    Frame(68);
    machine.UpdateSpin();
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::PaidSpins], 1u);
    EXPECT_EQ(machine.lastWin, 1655);
    machine.CollectWin(true);
    EXPECT_EQ(machine.creditMeter, 5000 - 25 + 1655);
}

TEST_F(TheOrientReveal, OnlyTheReelWithAWinningWildIsRevealed) {
    TestTheOrient machine(nullptr, 0);
    machine.SetBet(25, 1);
    machine.SetMultipliers(1, 2, 3);
    // Tiger, Tiger, Tiger, Wild along the middle row: reel 4's Wild alone wins.
    machine.SetWindow({{1, 6, 5}, {4, 6, 3}, {7, 6, 2}, {3, 10, 5}, {6, 7, 8}});
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[0], 300);
    machine.lastWin = machine.spinWin;
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    machine.EndSpin();
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    // Leaving before reel 4 has shown its 3X pays lines 24 and 25 (10 each, no Wild), not line 1.
    EXPECT_EQ(machine.PaidLines(), (Paid{{1, 300}, {24, 10}, {25, 10}}));
    EXPECT_EQ(PendingWinOwed(machine), 20);
    Frame(1);
    machine.UpdateSpin();
    ASSERT_EQ(machine.spinState, SpinState::InGameBonus);
    EXPECT_EQ(machine.revealMarks[0], 0);
    EXPECT_EQ(machine.revealMarks[1], 0);
    EXPECT_EQ(machine.revealMarks[2], 1);
    // Reels 2 and 3 pass in a tick each, reel 4 takes 23, and one more ends the spin.
    for (int32_t tick = 1; tick <= 25; ++tick) {
        Frame(68);
        machine.UpdateSpin();
        ASSERT_EQ(machine.spinState, SpinState::InGameBonus) << tick;
        ASSERT_EQ(machine.revealReel, tick <= 2 ? tick : (tick < 25 ? 2 : 3)) << tick;
        EXPECT_EQ(PendingWinOwed(machine), tick < 25 ? 20 : 320) << tick;
    }
    Frame(68);
    machine.UpdateSpin();
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::PaidSpins], 1u);
}

} // namespace
