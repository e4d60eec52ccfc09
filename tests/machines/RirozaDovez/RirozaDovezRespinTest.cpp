// The re-spin offer of "Zadode Vizuv"'s free spins on the manual clock: keeping the reels pays each
// win once and counts the retrigger; a clicked reel spins alone to a new stop drawn before its delay,
// turns at least three steps, and its window decides the retrigger; clicks while it spins do nothing;
// the hover sound plays once per reel change.
#include <numeric>
#include <tuple>

#include "media/RandomGenerator.h"
#include "platform/Input.h"
#include "tests/machines/RirozaDovez/RirozaDovezFixture.h"

namespace {

using M = RirozaDovezSlotGameClass;

// Reels at rest on these stops show the Bonus on reels 1 and 5 and five UFOs on the middle row.
constexpr int32_t BonusStops[ReelCount] = {3, 3, 3, 3, 3};
constexpr int32_t SpinX = 700;
constexpr int32_t SpinY = 430;

class ZadodeRespin : public ZadodeTest {
  protected:
    // Plays a free spin with scripted stops up to the re-spin offer.
    void PlayFreeSpinToOffer(const int32_t (&stops)[ReelCount], int32_t spinsLeft = 5) {
        machine.balanceMode = 0;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.freeSpinsRunning = 1;
        machine.freeSpinsLeft = spinsLeft;
        machine.spinState = SpinState::Idle;
        machine.moonMultiplier = 3;
        machine.scriptedStops.push_back({stops[0], stops[1], stops[2], stops[3], stops[4]});
        machine.ClearSpinResults();
        machine.Spin();
        for (int frame = 0; frame < 2000 && machine.spinState != M::RespinOffer; ++frame)
            Step();
        ASSERT_EQ(machine.spinState, M::RespinOffer);
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
    }
    void Step(uint32_t ms = 10) {
        Frame(ms);
        machine.UpdateSpin();
    }
    // Runs the re-spun reel until the spin has ended; answers the frames it took.
    int RunRespin() {
        int frames = 0;
        while (machine.spinState == M::RespinSpinning && frames < 5000) {
            Step();
            ++frames;
        }
        return frames;
    }
    int32_t LinesTotal() const { return std::accumulate(machine.lineWins, machine.lineWins + 21, 0); }

    TestZadode machine{nullptr, 0};
};

TEST_F(ZadodeRespin, KeepingPaysEachWinOnceAndCountsTheRetrigger) {
    PlayFreeSpinToOffer(BonusStops);
    // The first evaluation paid the UFO line but held the retrigger back.
    EXPECT_EQ(machine.freeSpinWin, 250);
    EXPECT_EQ(machine.freeSpinsLeft, 4);
    machine.lineWins[machine.freeSpinLineIndex] = 1000; // the round's total so far

    machine.HandleBonusGameClick(SpinX, SpinY);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.respinDecided, 1);
    EXPECT_EQ(machine.freeSpinWin, 250);
    EXPECT_EQ(machine.freeSpinsLeft, 11);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 7);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 1000);

    // The count-up moves exactly the one win into the round's total.
    for (int frame = 0; frame < 500 && machine.freeSpinWin > 0; ++frame)
        Step(20);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 1250);
}

TEST_F(ZadodeRespin, TheStopIsDrawnBeforeTheDelay) {
    PlayFreeSpinToOffer(BonusStops);
    for (uint32_t seed : {4u, 5u, 6u}) {
        SeedRandom(seed);
        RandomGenerator shadow;
        shadow.Seed(seed);
        machine.spinState = M::RespinOffer;
        machine.HandleBonusGameClick(300, 200);
        EXPECT_EQ(machine.spinState, M::RespinSpinning);
        EXPECT_EQ(machine.respinReel, 1);
        EXPECT_EQ(machine.stopTargets[1], static_cast<int32_t>(shadow.NextUInt32() & 63));
        const uint32_t spread = (shadow.NextUInt32() * 250u) % 3;
        EXPECT_EQ(machine.reelMotion.reelArmDelay, 500 + static_cast<int32_t>(spread));
        EXPECT_EQ(machine.reelMotion.scrollOffset, 52);
        EXPECT_EQ(machine.reelMotion.reelStepsScrolled, 0);
    }
}

TEST_F(ZadodeRespin, TheReelTurnsAtLeastThreeStepsAndStopsOnItsNewStop) {
    struct Case {
        const char* name;
        int32_t stop;     // the new stop of reel 2 (it rested on 3)
        int32_t minSteps; // whole steps before it stops
        int32_t maxSteps;
    };
    for (const Case& c : {
             // The old stop comes back in once the delay has passed: a whole turn through the feed.
             Case{"its old stop", 3, 15, 20},
             // Three steps down the strip it lies in the way: it stops there without waiting.
             Case{"three below", 0, 3, 3},
             Case{"five below", 62, 5, 5},
             Case{"far away", 40, 15, 20},
         }) {
        SCOPED_TRACE(c.name);
        PlayFreeSpinToOffer(BonusStops);
        machine.HandleBonusGameClick(300, 200);
        machine.stopTargets[1] = c.stop;
        int32_t stepsAtStop = -1;
        int frames = 0;
        while (machine.spinState == M::RespinSpinning && frames++ < 5000) {
            Step();
            if (stepsAtStop < 0 && machine.reelMotion.reelBouncing)
                stepsAtStop = machine.reelMotion.reelStepsScrolled;
        }
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_GE(stepsAtStop, c.minSteps);
        EXPECT_LE(stepsAtStop, c.maxSteps);
        EXPECT_EQ(machine.reelPositions[1][0], c.stop);
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.reelWindow[1][row], machine.reelStrips[1][(c.stop - 2 + row + 64) % 64]) << row;
        // The other reels held.
        EXPECT_EQ(machine.reelWindow[0][2], M::Bonus);
        EXPECT_EQ(machine.moonMultiplier, 3);
        EXPECT_EQ(machine.freeSpinWin, LinesTotal());
        // The Bonus symbols on reels 1 and 5 stayed: the retrigger counts.
        EXPECT_EQ(machine.freeSpinsLeft, 11);
        machine.freeSpinsRunning = 0;
    }
}

TEST_F(ZadodeRespin, RespinningReelFiveCanLoseTheRetrigger) {
    PlayFreeSpinToOffer(BonusStops);
    machine.HandleBonusGameClick(650, 100);
    ASSERT_EQ(machine.respinReel, 4);
    // Cleared at once: nothing of the first evaluation is on show or paid.
    EXPECT_EQ(machine.freeSpinWin, 0);
    EXPECT_EQ(LinesTotal(), 0);
    machine.stopTargets[4] = 30; // Milking, Moon, Beef cuts: no Bonus
    RunRespin();
    ASSERT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.CountOnView(M::Bonus), 1);
    EXPECT_EQ(machine.freeSpinsLeft, 4);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    // Four UFOs from reel 1 still pay, once.
    EXPECT_EQ(machine.lineWins[0], 50);
    EXPECT_EQ(machine.freeSpinWin, LinesTotal());
}

TEST_F(ZadodeRespin, ClicksWhileTheReelSpinsDoNothing) {
    PlayFreeSpinToOffer(BonusStops);
    machine.HandleBonusGameClick(100, 200);
    const int32_t stop = machine.stopTargets[0];
    for (const auto& [x, y] : {std::pair{SpinX, SpinY}, std::pair{650, 100}}) {
        machine.HandleBonusGameClick(x, y);
        EXPECT_EQ(machine.spinState, M::RespinSpinning);
        EXPECT_EQ(machine.respinReel, 0);
        EXPECT_EQ(machine.stopTargets[0], stop);
    }
}

TEST_F(ZadodeRespin, AClickAnywhereButSpinPicksTheColumnUnderIt) {
    for (const auto& [x, y, reel] :
         {std::tuple{0, 500, 0}, std::tuple{213, 100, 0}, std::tuple{214, 590, 1}, std::tuple{400, 500, 2},
          std::tuple{600, 10, 3}, std::tuple{601, 200, 4}, std::tuple{799, 599, 4}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        PlayFreeSpinToOffer(BonusStops);
        machine.HandleBonusGameClick(x, y);
        EXPECT_EQ(machine.spinState, M::RespinSpinning);
        EXPECT_EQ(machine.respinReel, reel);
        RunRespin();
        machine.freeSpinsRunning = 0;
    }
}

TEST_F(ZadodeRespin, HoverSoundPlaysOncePerReelChange) {
    WriteAllSounds();
    machine.LoadSounds();
    PlayFreeSpinToOffer(BonusStops);
    struct Move {
        int32_t x;
        bool plays;
    };
    // The first reading always plays; moving within a reel plays nothing.
    for (const Move& move : {Move{250, true}, Move{300, false}, Move{400, true}, Move{460, false},
                             Move{350, false}, Move{100, true}, Move{780, true}}) {
        machine.reelHoverSample->Stop();
        GetInputRecord().mouseX = move.x;
        GetInputRecord().mouseY = 200;
        machine.UpdateSpin();
        EXPECT_EQ(machine.reelHoverSample->IsPlaying(), move.plays) << move.x;
        EXPECT_EQ(machine.hoveredReel, machine.ReelUnder(move.x));
    }
    machine.UnloadSounds();
}

TEST_F(ZadodeRespin, TheOfferIsSilentAndEveryFreeSpinMakesIt) {
    WriteAllSounds();
    machine.LoadSounds();
    for (int spin = 0; spin < 2; ++spin) {
        PlayFreeSpinToOffer(BonusStops);
        EXPECT_FALSE(machine.featureTriggerSample->IsPlaying());
        EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
        machine.HandleBonusGameClick(SpinX, SpinY);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    }
    // A base-game trigger has its sound back.
    machine.freeSpinsRunning = 0;
    machine.inGameBonusTriggered = 0;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), "..\\Sounds\\SlotGames\\RirozaDovez\\BBBonus.mp3");
    machine.UnloadSounds();
}

} // namespace
