/*
 * Tests the machine's features around a spin on the fixture's manual clock, which only moves
 * through platform.Advance. The machine's hooks (evaluator, scatterRule, bonusRule,
 * inGameBonusRule, bonusUpdate) are swapped for lambdas that set wins and triggers directly, and
 * each test watches spinState, the meters, lineWins and the names recorded in calls. The cases
 * cover the hand-over from FeaturePending to a feature after its delay, bonus states that pass
 * every frame to the machine, and re-evaluation of a changed window. They also cover the bonus
 * game pausing and resuming the jukebox and ambience, and a whole free-spin round with its total
 * and each ContinueFreeSpins branch. The last cases cover the round's count-up and pauses, and a
 * hand-pay cheque held back until the round has ended.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "casino/MP3PlayerClass.h"
#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/engine/SpinFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {
using SpinFeatures = SpinTest;
using Reports = std::vector<std::pair<int32_t, int64_t>>;

// Counts the exact matches in machine.calls; these tests use it for InitReelStrips and
// InitPayTable, and use machine.Count for every other name.
int CountCalls(const SpinMachine& machine, const std::string& call) {
    return static_cast<int>(std::count(machine.calls.begin(), machine.calls.end(), call));
}

// The flags choose which triggers are set, state is the spinState expected once the delay has
// passed, and started names the call that must happen exactly once.
struct HandOverCase {
    const char* name;
    bool freeSpins, inGameBonus, bonusGame;
    int32_t state;
    const char* started;
};

class FeatureHandOver : public SpinTest, public ::testing::WithParamInterface<HandOverCase> {};

// A triggered feature starts once more than featureStartDelay ms have passed: free spins first, then the
// in-game bonus, else the bonus game.
TEST_P(FeatureHandOver, StartsTheTriggeredFeatureAfterTheDelay) {
    const HandOverCase& c = GetParam();
    SpinMachine machine;
    machine.freeSpinsTriggered = c.freeSpins ? 1 : 0;
    machine.freeSpinsLeft = c.freeSpins ? 5 : 0;
    machine.inGameBonusTriggered = c.inGameBonus ? 1 : 0;
    machine.bonusTriggered = c.bonusGame ? 1 : 0;
    // With any trigger set, EndSpin must stop at FeaturePending rather than going on to show wins.
    machine.EndSpin();
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    // Clearing here means only calls made by the hand-over itself are counted below.
    machine.calls.clear();
    // After exactly 3000 ms the machine is still pending; one more millisecond starts the feature,
    // so the delay must be strictly exceeded.
    platform.Advance(3000);
    machine.Frame();
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    platform.Advance(1);
    machine.Frame();
    // Free spins hand back to Idle, where the round's spins begin; the other features have their
    // own states.
    EXPECT_EQ(machine.spinState, c.state);
    EXPECT_EQ(machine.Count(c.started), 1);
    EXPECT_EQ(machine.freeSpinsRunning, c.freeSpins ? 1 : 0);
    // Only the chosen feature runs: in InGameBeforeBonus both triggers are set, yet
    // bonusGameRunning stays 0.
    EXPECT_EQ(machine.inGameBonusRunning, c.state == SpinState::InGameBonus ? 1 : 0);
    EXPECT_EQ(machine.bonusGameRunning, c.state == SpinState::BonusGame ? 1 : 0);
    // Free spins refill the strips and pays for the round.
    EXPECT_EQ(CountCalls(machine, "InitReelStrips"), c.freeSpins ? 1 : 0);
    EXPECT_EQ(CountCalls(machine, "InitPayTable"), c.freeSpins ? 1 : 0);
    if (c.state == SpinState::InGameBonus) {
        // Starting the in-game bonus stamps leverStepTime with the current clock.
        EXPECT_EQ(machine.leverStepTime, timeGetTime());
    }
    // Of the states reached here, only InGameBonus and BonusGame are numbered above
    // FeaturePending; Idle is not.
    EXPECT_EQ(machine.IsInBonusState(), c.state > SpinState::FeaturePending);
    EXPECT_EQ(manager->ambiencePaused, 0); // no jukebox in this test
}

// Each case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeatureHandOver,
    ::testing::Values(
        HandOverCase{"FreeSpins", true, false, false, SpinState::Idle, "StartFreeSpinMusic"},
        HandOverCase{"InGameBonus", false, true, false, SpinState::InGameBonus, "StartInGameBonus"},
        HandOverCase{"BonusGame", false, false, true, SpinState::BonusGame, "StartBonusGame"},
        HandOverCase{"InGameBeforeBonus", false, true, true, SpinState::InGameBonus, "StartInGameBonus"},
        HandOverCase{"FreeSpinsBeforeBonus", true, false, true, SpinState::Idle, "StartFreeSpinMusic"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinFeatures, BonusStateHandsEveryFrameToTheMachine) {
    SpinMachine machine;
    machine.moneyEntryOpen = 0;
    // 14 is no SpinState constant; the check that follows shows such a state still counts as a
    // bonus state and its frames go to UpdateBonusGame.
    machine.spinState = 14; // a machine's own bonus state
    machine.Frame();
    machine.Frame();
    // One UpdateBonusGame event per Frame call, with money entry closed.
    EXPECT_EQ(machine.events, (std::vector<std::string>{"UpdateBonusGame", "UpdateBonusGame"}));
    EXPECT_TRUE(machine.IsInBonusState());
    machine.spinState = SpinState::FeaturePending;
    EXPECT_FALSE(machine.IsInBonusState());
}

// The road: the in-game bonus ends while the bonus game is still triggered, so the spin goes back
// to state 9 and then into the bonus game; the triggering spin's line wins and both awards are paid at
// the end.
TEST_F(SpinFeatures, InGameBonusEndingWithTheBonusStillTriggeredLeadsIntoTheBonusGame) {
    SpinMachine machine;
    // This spin's bet of 25 leaves 975 on the meter, which the check at 232 expects on every
    // frame.
    Ready(machine, 1000, 25, 1);
    // An empty scatter rule keeps scatters from adding to the win.
    machine.scatterRule = [] {};
    machine.evaluator = [&machine](PaylineSymbols, int32_t line) {
        if (line != 2) return 0;
        machine.PayLine(line, 4, 12);
        return 3;
    };
    machine.inGameBonusRule = [&machine] { machine.inGameBonusTriggered = 1; };
    machine.bonusRule = [&machine] { machine.bonusTriggered = 1; };
    // Each branch clears its own trigger before EndSpin, so after the in-game bonus only the bonus
    // game is still triggered and EndSpin goes back to FeaturePending; after the bonus game
    // nothing is triggered and EndSpin reaches ShowWins.
    machine.bonusUpdate = [&machine] {
        if (machine.spinState == SpinState::InGameBonus) {
            machine.lineWins[machine.inGameBonusLineIndex] = 40;
            machine.spinWin += 40;
            machine.lastWin += 40;
            machine.inGameBonusTriggered = 0;
            machine.EndSpin();
        } else if (machine.spinState == SpinState::BonusGame) {
            machine.lineWins[machine.bonusLineIndex] = 100;
            machine.spinWin += 100;
            machine.lastWin += 100;
            machine.EndBonusGame();
            machine.bonusTriggered = 0;
            machine.EndSpin();
        }
    };
    machine.Spin();
    ASSERT_TRUE(RunSpin(machine));
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.spinWin, 12);

    std::vector<int32_t> states{machine.spinState};
    ASSERT_TRUE(machine.RunUntil([&] {
        if (states.back() != machine.spinState) states.push_back(machine.spinState);
        EXPECT_EQ(machine.creditMeter, 975); // nothing is paid until the features are over
        return machine.spinState == SpinState::ShowWins;
    }));
    // In numbers: FeaturePending 9, InGameBonus 11, FeaturePending 9 again, BonusGame 10, then
    // ShowWins 6.
    EXPECT_EQ(states, (std::vector<int32_t>{9, 11, 9, 10, 6}));
    EXPECT_EQ(machine.Count("StartInGameBonus"), 1);
    EXPECT_EQ(machine.Count("StartBonusGame"), 1);
    EXPECT_EQ(machine.Count("RecordSpinStatistics"), 1);
    // 12 from the line, 40 from the in-game bonus and 100 from the bonus game.
    EXPECT_EQ(machine.spinWin, 152);
    EXPECT_EQ(machine.lastWin, 152);
    // The count-up then moves all 152 onto the meter, 975 + 152 = 1127.
    ASSERT_TRUE(machine.RunUntil([&] { return machine.spinWin == 0; }, 101));
    EXPECT_EQ(machine.creditMeter, 975 + 152);
}

TEST_F(SpinFeatures, ReevaluateSpinPaysTheChangedWindow) {
    // Symbol 5 pays from three on a line; 7 pays nothing.
    const int32_t window[5][3] = {{7, 5, 7}, {7, 5, 7}, {7, 5, 7}, {7, 5, 7}, {10, 5, 7}};
    for (bool uncoversBonus : {false, true}) {
        SpinMachine machine;
        Ready(machine, 0, 25, 1);
        machine.scatterRule = [] {};
        // The rule looks at the window after SetWindow, so it only finds the 10 on reel 4's top
        // row when the case asks for it.
        machine.bonusRule = [&machine, uncoversBonus] {
            if (uncoversBonus && machine.reelWindow[4][0] == 10) machine.bonusTriggered = 1;
        };
        machine.spinState = 11;
        machine.inGameBonusTriggered = 1;
        machine.spinWin = 99;
        machine.paidMeter = 4;
        machine.lineWins[7] = 30;
        machine.lineSymbol[7] = 2;
        machine.SetWindow(window);
        machine.ReevaluateSpin();
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        EXPECT_EQ(machine.paidMeter, 0);
        EXPECT_EQ(machine.lineWins[0], 100);
        EXPECT_EQ(machine.lineWins[7], 0);
        EXPECT_EQ(machine.lineSymbol[7], 0);
        EXPECT_EQ(machine.spinWin, 110); // line 1 for five, lines 24 and 25 for three
        EXPECT_EQ(machine.lastWin, 110);
        // A bonus uncovered by the new window sends the spin back to FeaturePending instead of
        // showing wins.
        EXPECT_EQ(machine.spinState, uncoversBonus ? SpinState::FeaturePending : SpinState::ShowWins);
    }
}

TEST_F(SpinFeatures, BonusGameMakesWayForItsSounds) {
    // A null audio device and a 30-second steady WAV written under the jukebox's folder give it a
    // song to play without real output.
    AudioDevice::Open(AudioDeviceKind::Null);
    ZandorSample::InitSoundSystem();
    root.WriteFile("Rollbook2006MP3s/Song.mp3", SoundFixtures::SteadyWav(30.0));
    {
        MP3PlayerClass jukebox(nullptr);
        jukebox.LoadGraphics();
        TheJukebox = &jukebox;
        SetChallengeActive(true);
        // Each case runs with the jukebox first playing, then stopped, to show EndBonusGame only
        // restarts what was playing.
        for (bool playing : {true, false}) {
            SpinMachine machine;
            if (playing) jukebox.Play();
            tracker->reports.clear();
            // Beginning the bonus game stops and suspends the jukebox, hides its button and pauses
            // the ambience.
            machine.BeginBonusGame();
            EXPECT_FALSE(jukebox.IsPlaying());
            EXPECT_TRUE(jukebox.IsSuspended());
            EXPECT_FALSE(jukebox.IsButtonShown());
            EXPECT_EQ(manager->ambiencePaused, 1);
            machine.EndBonusGame();
            EXPECT_EQ(jukebox.IsPlaying(), playing);
            EXPECT_FALSE(jukebox.IsSuspended());
            EXPECT_TRUE(jukebox.IsButtonShown());
            EXPECT_EQ(manager->ambiencePaused, 0);
            // With a challenge active, the end of the bonus game makes one report, {2, 1}.
            EXPECT_EQ(tracker->reports, (Reports{{2, 1}}));
            // Stopping the jukebox makes the unpaired end below start from silence.
            jukebox.Pause();
            // A second end, unpaired, resumes nothing: an ambience paused elsewhere stays paused.
            manager->PauseAmbience();
            machine.EndBonusGame();
            EXPECT_EQ(manager->ambiencePaused, 1);
            EXPECT_FALSE(jukebox.IsPlaying());
            // The unpaired end still reports the round again, though it restores no sound.
            EXPECT_EQ(tracker->reports, (Reports{{2, 1}, {2, 1}}));
            // This balances the manual pause so the next case starts with the ambience running.
            manager->ResumeAmbience();
        }
        // The global pointer is cleared before the jukebox leaves its scope and is destroyed.
        TheJukebox = nullptr;
        jukebox.Shutdown();
    }
    // The sound system is shut down only after the jukebox has been shut down and destroyed.
    ShutdownSoundSystem();
}

// The resume half alone: what BeginBonusGame paused comes back with no bonus round reported; an
// unpaired call resumes nothing.
TEST_F(SpinFeatures, ResumeAfterBonusGameReportsNoRound) {
    AudioDevice::Open(AudioDeviceKind::Null);
    ZandorSample::InitSoundSystem();
    root.WriteFile("Rollbook2006MP3s/Song.mp3", SoundFixtures::SteadyWav(30.0));
    {
        MP3PlayerClass jukebox(nullptr);
        jukebox.LoadGraphics();
        TheJukebox = &jukebox;
        SetChallengeActive(true);
        SpinMachine machine;
        jukebox.Play();
        machine.BeginBonusGame();
        ASSERT_TRUE(jukebox.IsSuspended());
        // Unlike EndBonusGame, this restores the sounds and resets bonusGamePausedSounds to 0
        // without any report.
        machine.ResumeAfterBonusGame();
        EXPECT_TRUE(jukebox.IsPlaying());
        EXPECT_FALSE(jukebox.IsSuspended());
        EXPECT_TRUE(jukebox.IsButtonShown());
        EXPECT_EQ(manager->ambiencePaused, 0);
        EXPECT_EQ(machine.bonusGamePausedSounds, 0);
        jukebox.Pause();
        manager->PauseAmbience();
        // After the jukebox and ambience were paused by hand, a second call restores neither.
        machine.ResumeAfterBonusGame();
        EXPECT_FALSE(jukebox.IsPlaying());
        EXPECT_EQ(manager->ambiencePaused, 1);
        EXPECT_TRUE(tracker->reports.empty());
        manager->ResumeAmbience();
        TheJukebox = nullptr;
        jukebox.Shutdown();
    }
    ShutdownSoundSystem();
}

struct RoundCase {
    const char* name;
    int32_t freeSpinSymbol;
    bool challenge;
    bool strikeOutLine2;
    int32_t line1After, line2After, roundTotalAfter;
};

class FreeSpinRound : public SpinTest, public ::testing::WithParamInterface<RoundCase> {};

// A whole round with no click: three free spins of 30 each start by themselves and cost nothing, the
// base window fades back in, is paid again (7) and the round total joins it.
TEST_P(FreeSpinRound, PlaysItselfAndPaysTheTotalWithTheBaseWin) {
    const RoundCase& c = GetParam();
    SetChallengeActive(c.challenge);
    SpinMachine machine;
    Ready(machine, 1000, 25, 1);
    // In a challenge the bet is not taken, so the meter stays at 1000.
    const int32_t meterAfterBet = c.challenge ? 1000 : 975;
    machine.freeSpinSymbol = c.freeSpinSymbol;
    machine.scatterRule = [] {};
    machine.evaluator = [&machine, &c](PaylineSymbols, int32_t line) {
        if (machine.freeSpinsRunning) {
            if (line != 0) return 0;
            machine.PayLine(0, 2, 30);
            return 3;
        }
        if (line == 1 && c.strikeOutLine2) machine.lineSymbol[1] = -1;
        if (line != 0) return 0;
        machine.PayLine(0, 1, 7);
        return 3;
    };
    // The flag keeps the trigger to the base spin; when the base window is paid again after the
    // round, the rule must not start a second round.
    bool triggered = false;
    machine.bonusRule = [&machine, &triggered] {
        if (machine.freeSpinsRunning || triggered) return;
        triggered = true;
        machine.freeSpinsTriggered = 1;
        machine.freeSpinsLeft = 3;
    };
    machine.Spin();
    ASSERT_TRUE(RunSpin(machine));
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    int32_t baseWindow[ReelCount][RowCount];
    // 15 cells are the whole 5 by 3 window, kept to compare with the saved and the restored
    // window.
    std::copy(&machine.reelWindow[0][0], &machine.reelWindow[0][0] + 15, &baseWindow[0][0]);
    tracker->reports.clear();
    machine.calls.clear();

    // When the round starts the machine is Idle with no win, and the base window has been saved.
    ASSERT_TRUE(machine.RunUntil([&] { return machine.freeSpinsRunning != 0; }));
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_TRUE(std::equal(&baseWindow[0][0], &baseWindow[0][0] + 15, &machine.savedReelWindow[0][0]));

    uint32_t exhaustedAt = 0;
    ASSERT_TRUE(machine.RunUntil(
        [&] {
            EXPECT_EQ(machine.creditMeter, meterAfterBet);
            // Records the time of the first exhaustion so the fade's length can be measured once
            // the round is recorded.
            if (!exhaustedAt && machine.Count("OnFreeSpinsExhausted") > 0) exhaustedAt = timeGetTime();
            return machine.Count("RecordFreeSpinStatistics") > 0;
        },
        3));
    EXPECT_GE(timeGetTime() - exhaustedAt, 2550u); // the base window fades back in
    EXPECT_EQ(machine.freeSpinsRunning, 0);
    EXPECT_EQ(machine.freeSpinsPlayed, 3);
    EXPECT_EQ(machine.freeSpinsLeft, 0);
    EXPECT_EQ(machine.Count("OnFreeSpinsEnded"), 1);
    EXPECT_EQ(machine.Count("StopFreeSpinMusic"), 1);
    EXPECT_EQ(CountCalls(machine, "InitReelStrips"), 2); // the round's strips, then the base game's
    EXPECT_TRUE(std::equal(&baseWindow[0][0], &baseWindow[0][0] + 15, &machine.reelWindow[0][0]));
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    // The base win of 7 plus three free spins of 30.
    EXPECT_EQ(machine.spinWin, 7 + 90);
    EXPECT_EQ(machine.lastWin, 7 + 90);
    EXPECT_EQ(machine.lineWins[0], c.line1After);
    EXPECT_EQ(machine.lineWins[1], c.line2After);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], c.roundTotalAfter);
    EXPECT_EQ(machine.recordedRoundTotal, 90); // wherever the total went, the round is recorded whole
    EXPECT_EQ(machine.Count("RecordSpinStatistics"), 1);
    if (c.challenge) {
        EXPECT_EQ(tracker->reports, (Reports{{7, 1}, {0, 1}, {3, 1}, {1, 97}, {-1, 0}}));
    }

    ASSERT_TRUE(machine.RunUntil([&] { return machine.spinWin == 0; }, 101));
    // Only the count-up after the round puts the 97 on the meter.
    EXPECT_EQ(machine.creditMeter, meterAfterBet + 97);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeSpinRound,
                         ::testing::Values(RoundCase{"TotalInItsOwnLine", 5, false, false, 7, 0, 90},
                                           RoundCase{"TotalOnTheTriggerLine", 1, true, false, 90, 0, 0},
                                           RoundCase{"StruckOutLineIsNoTriggerLine", -1, false, true, 7, 0,
                                                     90}),
                         [](const auto& info) { return std::string(info.param.name); });

// state, freeSpinWin and freeSpinsLeft are set before the call; the rest are the expected state,
// round total, spins left, exhaustion count and winCycleDone afterwards.
struct ContinueCase {
    const char* name;
    int32_t state, freeSpinWin, freeSpinsLeft;
    int32_t stateAfter, totalAfter, leftAfter, exhausted;
    bool cycleDone;
};

class ContinueFreeSpins : public SpinTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueFreeSpins, EveryBranch) {
    const ContinueCase& c = GetParam();
    // With 20 lines, the round total sits in lineWins[23], which starts at 50 here.
    SpinMachine machine({.lines = 20});
    machine.SetBet(20, 1);
    machine.freeSpinsRunning = 1;
    machine.spinState = c.state;
    machine.freeSpinWin = c.freeSpinWin;
    machine.freeSpinsLeft = c.freeSpinsLeft;
    machine.lineWins[23] = 50;
    machine.winCycleDone = 0;
    machine.freeSpinFadeStart = 0;
    // Every branch returns 0 and pays nothing onto the meter.
    EXPECT_EQ(machine.ContinueFreeSpins(), 0);
    EXPECT_EQ(machine.spinState, c.stateAfter);
    EXPECT_EQ(machine.lineWins[23], c.totalAfter);
    EXPECT_EQ(machine.freeSpinsLeft, c.leftAfter);
    EXPECT_EQ(machine.Count("OnFreeSpinsExhausted"), c.exhausted);
    EXPECT_EQ(machine.winCycleDone, c.cycleDone ? 1 : 0);
    // A win shown in ShowWins moves whole into the total and stamps the fade and cycle times with
    // the current clock.
    if (c.freeSpinWin > 0 && c.state == SpinState::ShowWins) {
        EXPECT_EQ(machine.freeSpinWin, 0);
        EXPECT_EQ(machine.freeSpinFadeStart, timeGetTime());
        EXPECT_EQ(machine.winCycleDoneTime, timeGetTime());
    }
    EXPECT_EQ(machine.creditMeter, 0);
}

// In numbers: 6 is ShowWins, 1 Idle, 2 the state a spin starts in, 4 spinning. A win of 20 makes
// the total 70; with spins left the machine goes Idle without using one. With no win a spin starts
// and uses one. While spinning nothing changes.
INSTANTIATE_TEST_SUITE_P(Cases, ContinueFreeSpins,
                         ::testing::Values(ContinueCase{"WinAndSpinsLeft", 6, 20, 2, 1, 70, 2, 0, true},
                                           ContinueCase{"WinAndNoSpinsLeft", 6, 20, 0, 6, 70, 0, 1, true},
                                           ContinueCase{"NoWinAndSpinsLeft", 6, 0, 2, 2, 50, 1, 0, false},
                                           ContinueCase{"NoWinAndNoSpinsLeft", 6, 0, 0, 6, 50, 0, 1, false},
                                           ContinueCase{"IdleWithSpinsLeft", 1, 0, 2, 2, 50, 1, 0, false},
                                           ContinueCase{"IdleWithNoSpinsLeft", 1, 0, 0, 1, 50, 0, 1, false},
                                           ContinueCase{"WhileSpinning", 4, 0, 2, 4, 50, 2, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The round's count-up moves the win into the round's total, never onto the meter, in the same steps.
TEST_F(SpinFeatures, FreeSpinCountUpFillsTheRoundTotal) {
    SpinMachine machine;
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 1;
    machine.creditMeter = 49995;
    machine.freeSpinWin = 100;
    machine.winCycleDoneTime = 0;
    // Time 0 as the last step lets the first step run at once; it moves 5 credits from the win
    // into lineWins[28], the total of the default machine, and not onto the meter.
    machine.CountUpFreeSpinWin();
    EXPECT_EQ(machine.freeSpinWin, 95);
    EXPECT_EQ(machine.lineWins[28], 5);
    EXPECT_EQ(machine.creditMeter, 49995);
    EXPECT_EQ(machine.winCycleDoneTime, timeGetTime());

    machine.creditMeter = 0;
    machine.freeSpinsLeft = 0;
    machine.freeSpinWin = 2;
    // This step was taken at the same clock reading as the last, so nothing moves and the round is
    // not exhausted.
    machine.CountUpFreeSpinWin();
    EXPECT_EQ(machine.Count("OnFreeSpinsExhausted"), 0);
    platform.Advance(5);
    // 5 ms later the remaining 2, less than a full step, move in together, making the total 7;
    // with no spins left this exhausts the round and stamps the fade start.
    machine.CountUpFreeSpinWin();
    EXPECT_EQ(machine.freeSpinWin, 0);
    EXPECT_EQ(machine.lineWins[28], 7);
    EXPECT_EQ(machine.Count("OnFreeSpinsExhausted"), 1);
    EXPECT_EQ(machine.freeSpinFadeStart, timeGetTime());
    machine.CountUpFreeSpinWin(); // nothing left: called on every step
    EXPECT_EQ(machine.Count("OnFreeSpinsExhausted"), 2);
    // Exhausting the round does not end it; freeSpinsRunning is still set.
    EXPECT_EQ(machine.freeSpinsRunning, 1);
}

TEST_F(SpinFeatures, FreeSpinPauseBetweenSpinsAndBeforeTheFade) {
    SpinMachine machine;
    machine.freeSpinsRunning = 1;
    machine.spinState = SpinState::ShowWins;
    machine.freeSpinsLeft = 2;
    machine.winCycleDone = 1;
    machine.winCycleDoneTime = timeGetTime();
    // 2000 ms after the cycle ended is not yet enough to start the next spin.
    platform.Advance(2000);
    EXPECT_FALSE(machine.UpdateFreeSpinPause());
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    platform.Advance(1);
    machine.freeSpinWin = 3; // a win still counting holds the round
    machine.UpdateFreeSpinPause();
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    machine.freeSpinWin = 0;
    EXPECT_FALSE(machine.UpdateFreeSpinPause());
    // At 2001 ms, with no win counting, the next spin starts from Idle and the scroll clock is
    // stamped; the call still returns false.
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    EXPECT_EQ(machine.reelMotion.reelScrollTime, timeGetTime());

    // After the last spin the fade is held back until the wins have been on show for 2000 ms.
    machine.spinState = SpinState::ShowWins;
    machine.freeSpinsLeft = 0;
    machine.winCycleDoneTime = timeGetTime();
    platform.Advance(2000);
    EXPECT_FALSE(machine.UpdateFreeSpinPause());
    // While held back, each call moves the fade start to the current time.
    EXPECT_EQ(machine.freeSpinFadeStart, timeGetTime());
    platform.Advance(1);
    EXPECT_TRUE(machine.UpdateFreeSpinPause());
    // At 2001 ms the call returns true and leaves the fade start at the previous reading.
    EXPECT_EQ(machine.freeSpinFadeStart, timeGetTime() - 1);
}

// A round triggered in a challenge with the meter past the hand-pay limit, the challenge ending while it
// runs: a cheque shown during the round could never be clicked, since every click goes to the round. The
// round plays out and is paid, then the cheque shows and its click cashes everything out.
TEST_F(SpinFeatures, HandPayWaitsForTheEndOfAFreeSpinRound) {
    SpinMachine machine;
    Ready(machine, 60000, 25, 1);
    // Money counts both profile balances plus the credits at their denomination, so the cash-out
    // can be checked as a whole.
    auto money = [&machine] {
        return CurrentProfile->realWorldBalance + CurrentProfile->dreamWorldBalance +
               int64_t{machine.creditMeter} * machine.denomination;
    };
    const int64_t start = money();
    machine.scatterRule = [] {};
    machine.evaluator = [&machine](PaylineSymbols, int32_t line) {
        if (line != 0) return 0;
        machine.PayLine(0, 2, machine.freeSpinsRunning ? 30 : 7);
        return 3;
    };
    machine.bonusRule = [&machine] {
        if (machine.freeSpinsRunning || machine.freeSpinsPlayed > 0) return;
        machine.freeSpinsTriggered = 1;
        machine.freeSpinsLeft = 3;
    };
    SetChallengeActive(true);
    machine.Spin();
    ASSERT_TRUE(RunSpin(machine));
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    ASSERT_TRUE(machine.RunUntil([&] { return machine.freeSpinsRunning != 0; }));
    // The challenge ends while the round is running.
    SetChallengeActive(false);

    // Clicks while the round runs keep it going; none of them reaches a cheque.
    int frame = 0;
    ASSERT_TRUE(machine.RunUntil(
        [&] {
            EXPECT_NE(machine.spinState, SpinState::HandPay);
            EXPECT_EQ(machine.creditMeter, 60000);
            // A click at the screen's middle every 500 frames must not bring up a cheque or change
            // the meter.
            if (++frame % 500 == 0) machine.HandleMouseDown(400, 300, nullptr, nullptr);
            return machine.freeSpinsRunning == 0;
        },
        3));
    EXPECT_EQ(machine.freeSpinsPlayed, 3);
    EXPECT_EQ(machine.spinWin, 7 + 90);

    // The first spin end after the round applies the limit to the round's own payment.
    machine.Frame();
    ASSERT_EQ(machine.spinState, SpinState::HandPay);
    EXPECT_EQ(machine.creditMeter, 60000 + 97);
    EXPECT_EQ(machine.paidMeter, 97);
    machine.HandleMouseDown(400, 300, nullptr, nullptr);
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    EXPECT_EQ(machine.creditMeter, 0);
    // The bet was never taken in the challenge, so all money gains exactly the 97 credits at the
    // denomination.
    EXPECT_EQ(money(), start + int64_t{97} * machine.denomination);
}
} // namespace
