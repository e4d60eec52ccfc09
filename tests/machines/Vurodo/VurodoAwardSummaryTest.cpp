// The award summary on the manual clock: its stages, the count-up of the multiplied line pays, the
// clicks, and the whole road from the trigger through the pick and the free spins, after which the
// jukebox and the ambience the pick paused play again.
#include <string>
#include <utility>
#include <vector>

#include "casino/MP3PlayerClass.h"
#include "platform/Clock.h"
#include "tests/machines/Vurodo/VurodoFixture.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/SoundFixtures.h"

namespace {

using VurodoSummary = VurodoTest;
using M = VurodoSlotGameClass;

// The machine as the round's close leaves it: the figures of a round, the total booked and the
// multiplier's extra still to count.
void CloseRound(TestVurodo& machine, int32_t multiplier, int32_t linePays, int32_t spins, int32_t credits) {
    machine.freeSpinMultiplier = multiplier;
    machine.linePayTotal = linePays;
    machine.totalFreeSpins = spins;
    machine.bonusCreditsPerSpin = credits;
    machine.lineWins[18] = linePays + spins * credits;
    machine.OnFreeSpinsEnded();
    machine.spinState = SpinState::InGameBonus;
    machine.StartInGameBonus();
}

TEST_F(VurodoSummary, CountsTheMultipliedLinePaysUpAndShowsTheTotal) {
    TestVurodo machine(nullptr, 0);
    machine.LoadSounds();
    CloseRound(machine, 3, 100, 7, 50);
    EXPECT_EQ(machine.lineWins[18], 650);
    EXPECT_EQ(machine.freeSpinWin, 200);
    EXPECT_EQ(machine.spinState, M::AwardSummary);
    EXPECT_EQ(machine.awardStage, 0);

    // Stages 0 to 4 last more than 1100 ms each.
    for (int32_t stage = 1; stage <= 5; ++stage) {
        Frame(1100);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.awardStage, stage - 1);
        Frame(1);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.awardStage, stage);
    }

    // The count: 10 while 50 or more remain, then 5 while 20 or more remain, then 1; each step at
    // least 84 ms after the one before.
    std::vector<int32_t> steps;
    uint32_t lastStep = timeGetTime();
    int32_t shown = machine.linePayTotal;
    for (int frame = 0; frame < 2000 && machine.awardStage == 5; ++frame) {
        Frame(7);
        machine.UpdateBonusGame();
        if (machine.linePayTotal != shown) {
            EXPECT_GE(timeGetTime() - lastStep, 84u);
            lastStep = timeGetTime();
            steps.push_back(machine.linePayTotal - shown);
            shown = machine.linePayTotal;
        }
    }
    std::vector<int32_t> expected(16, 10);
    expected.insert(expected.end(), 5, 5);
    expected.insert(expected.end(), 15, 1);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(machine.linePayTotal, 300);
    EXPECT_EQ(machine.freeSpinWin, 0);
    EXPECT_EQ(machine.awardStage, 6);
    EXPECT_EQ(machine.lineWins[18], 650);

    // Stage 6 takes no click; stage 7 waits for one.
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.awardStage, 6);
    Frame(1101);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.awardStage, 7);
    Frame(5000);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.awardStage, 7);
    machine.spinWin = 650;
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    machine.UnloadSounds();
}

TEST_F(VurodoSummary, AtMultiplierOneTheCountPassesStraightOn) {
    TestVurodo machine(nullptr, 0);
    CloseRound(machine, 1, 80, 6, 100);
    EXPECT_EQ(machine.lineWins[18], 680);
    EXPECT_EQ(machine.freeSpinWin, 0);
    RunFrames(
        machine, [&] { return machine.awardStage == 5; }, 6000);
    Frame(84);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.awardStage, 6);
    EXPECT_EQ(machine.linePayTotal, 80);
    EXPECT_EQ(machine.lineWins[18], 680);
}

TEST_F(VurodoSummary, AClickBeforeTheCountStartsIt) {
    for (int32_t stage = 0; stage <= 4; ++stage) {
        TestVurodo machine(nullptr, 0);
        CloseRound(machine, 2, 60, 5, 0);
        RunFrames(
            machine, [&] { return machine.awardStage == stage; }, 6000);
        machine.HandleBonusGameClick(10, 10);
        EXPECT_EQ(machine.awardStage, 5) << stage;
        EXPECT_EQ(machine.countUpStepTime, timeGetTime()) << stage;
        // A click during the count finishes it; the next step shows the total.
        Frame(84);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.linePayTotal, 70) << stage;
        machine.HandleBonusGameClick(10, 10);
        EXPECT_EQ(machine.linePayTotal, 120) << stage;
        EXPECT_EQ(machine.freeSpinWin, 0) << stage;
        Frame(84);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.awardStage, 6) << stage;
    }
}

TEST_F(VurodoSummary, DrawsEveryStage) {
    TestVurodo machine(nullptr, 0);
    for (int step = 0; step < 40 && !machine.IsLoaded(); ++step)
        machine.LoadGraphics();
    CloseRound(machine, 3, 10, 5, 50);
    for (int32_t stage = 0; stage <= 7; ++stage) {
        machine.awardStage = stage;
        machine.DrawBonusGame();
    }
    machine.UnloadGraphics();
}

// The whole road from a forced trigger at the maximum bet: the pick (a blank at once), the free spins
// and the summary. The pick paused the jukebox and the ambience; they play again once the summary
// has closed, and no bonus round is reported.
TEST_F(VurodoSummary, TheJukeboxComesBackAfterTheRound) {
    delete manager->challengeTracker;
    auto* tracker = new ChallengeReportTracker;
    manager->challengeTracker = tracker;
    root.WriteFile("Rollbook2006MP3s/Song.mp3", SoundFixtures::SteadyWav(30.0));
    {
        MP3PlayerClass jukebox(nullptr);
        jukebox.LoadGraphics();
        TheJukebox = &jukebox;
        SetChallengeActive(true);
        jukebox.Play();
        {
            TestVurodo machine(nullptr, 0);
            machine.LoadSounds();
            machine.creditMeter = 1000;
            machine.SetBet(15, 5);
            machine.moneyEntryOpen = 0;
            machine.scriptedStops.push_back({3, 10, 3, 20, 3});
            machine.Spin();
            bool pickPaused = false;
            int32_t summaries = 0;
            for (int frame = 0; frame < 200000; ++frame) {
                const int32_t state = machine.spinState;
                if (state == M::PickIntro || state == M::PickWaiting) {
                    pickPaused = pickPaused || (jukebox.IsSuspended() && manager->ambiencePaused == 1);
                    int32_t blank = 0;
                    while (machine.prizeKinds[blank] != 0)
                        ++blank;
                    const Point at = SkullPoint(machine, blank);
                    machine.HandleBonusGameClick(at.x, at.y);
                } else if (state == M::PickFinished) {
                    machine.HandleBonusGameClick(400, 300);
                } else if (state == M::AwardSummary) {
                    summaries += machine.awardStage == 0;
                    EXPECT_TRUE(jukebox.IsSuspended());
                    if (machine.awardStage == 7) machine.HandleBonusGameClick(400, 300);
                } else if (state == SpinState::ShowWins && !machine.freeSpinsRunning && summaries > 0) {
                    break;
                }
                Frame(16);
                machine.Draw(0);
            }
            EXPECT_TRUE(pickPaused);
            EXPECT_GT(summaries, 0);
            ASSERT_EQ(machine.spinState, SpinState::ShowWins);
            EXPECT_EQ(machine.totalFreeSpins, 5);
            // The song may have ended over the round; the player's jukebox is back in any case.
            EXPECT_FALSE(jukebox.IsSuspended());
            EXPECT_TRUE(jukebox.IsButtonShown());
            EXPECT_EQ(manager->ambiencePaused, 0);
            EXPECT_EQ(machine.bonusGamePausedSounds, 0);
            int32_t bonusRounds = 0, freeSpinRounds = 0;
            for (const auto& [kind, amount] : tracker->reports) {
                bonusRounds += kind == static_cast<int32_t>(ChallengeEventKind::BonusRoundEnded);
                freeSpinRounds += kind == static_cast<int32_t>(ChallengeEventKind::FreeSpinRoundEnded);
            }
            EXPECT_EQ(bonusRounds, 0);
            EXPECT_EQ(freeSpinRounds, 1);
            machine.UnloadSounds();
        }
        TheJukebox = nullptr;
        jukebox.Shutdown();
    }
}

} // namespace
