/*
 * Tests how the game manager forwards challenge calls to its tracker. A fixture builds a manager
 * from recording builders and assigns a recording tracker that writes into the same log. With that
 * tracker, the tests check that calls do nothing until a step exists, and that events and checks
 * then reach the tracker. They also cover the step clock, the deferred switch to the current
 * step's machine, and clearing. Separate tests show busy detection through the screen's bonus
 * state and that every call is harmless when no tracker was ever assigned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/GameManager.h"
#include "tests/casino/FakeScreens.h"
#include "tests/support/TestPlatform.h"

namespace {

using Log = std::vector<std::string>;

class ChallengeServices : public ::testing::Test {
  protected:
    // Members are initialized in declaration order, so fake is complete before manager is built
    // from it; the tracker is assigned afterwards and shares fake's log.
    ChallengeServices() : manager(fake.Make()) {
        tracker = new RecordingTracker(fake.log);
        manager.challengeTracker = tracker;
    }

    HeadlessPlatform platform;
    FakeBuilders fake;
    GameManager manager;
    RecordingTracker* tracker;
};

// No step has been added, so the manager must keep every one of these calls from the tracker and
// request no switch.
TEST_F(ChallengeServices, OutsideAChallengeEventsAndChecksGoNowhere) {
    manager.ReportChallengeEvent(ChallengeEventKind::CreditsWon, 500);
    manager.CheckChallengeProgress();
    manager.StartChallengeTimer();
    manager.StartChallengeGame();
    EXPECT_TRUE(fake.log.empty());
    EXPECT_EQ(tracker->clockStarted, 0);
    EXPECT_EQ(manager.switchPending, 0);
    EXPECT_FALSE(manager.HasActiveChallenge());
}

TEST_F(ChallengeServices, DuringAChallengeTheyReachTheTracker) {
    manager.AddChallengeStep(ChallengeStep(20, 1, 27000, 0));
    ASSERT_TRUE(manager.HasActiveChallenge());
    manager.ReportChallengeEvent(ChallengeEventKind::CreditsWon, 500);
    manager.CheckChallengeProgress();
    // The log prints the event kind as an int, so 1 is the value of CreditsWon.
    EXPECT_EQ(fake.log, (Log{"tracker.ReportEvent(1,500)", "tracker.CheckProgress"}));
    // Past the last step the challenge is over.
    tracker->currentStep = 1;
    EXPECT_FALSE(manager.HasActiveChallenge());
}

// Advancing the platform clock by 5000 between the two calls would change stepStartTime if the
// second call restarted the clock.
TEST_F(ChallengeServices, OnlyTheFirstSpinOfAStepStartsItsClock) {
    manager.AddChallengeStep(ChallengeStep(20, 0, 0, 600000));
    manager.StartChallengeTimer();
    uint32_t started = tracker->stepStartTime;
    EXPECT_EQ(tracker->clockStarted, 1);
    platform.Advance(5000);
    manager.StartChallengeTimer();
    EXPECT_EQ(tracker->stepStartTime, started);
}

// The tracker's step index is still 0, so the requested screen is 43 from the first step, not 20;
// switchPending shows the switch is queued rather than done at once.
TEST_F(ChallengeServices, StartingTheGameAsksForTheCurrentStepsMachineAfterTheFrame) {
    manager.ClearChallenges();
    manager.SetChallengeIndex(12);
    manager.AddChallengeStep(ChallengeStep(43, 2, 3, 0));
    manager.AddChallengeStep(ChallengeStep(20, 1, 100, 0));
    tracker->newSpinPending = 1;
    manager.StartChallengeGame();
    EXPECT_EQ(tracker->challengeIndex, 12);
    EXPECT_EQ(tracker->newSpinPending, 0);
    EXPECT_EQ(manager.switchPending, 1);
    EXPECT_EQ(manager.requestedScreenId, 43);
    EXPECT_EQ(manager.clearChallengeOnSwitch, 0);
}

TEST_F(ChallengeServices, ClearingEmptiesTheChallengeAndReopensTheOverlay) {
    manager.AddChallengeStep(ChallengeStep(43, 2, 3, 0));
    tracker->currentStep = 1;
    tracker->clockStarted = 1;
    tracker->overlayOpen = 0;
    tracker->newSpinPending = 1;
    manager.ShowLeaveChallengePopup();
    EXPECT_EQ(tracker->popup, ChallengePopup::LeaveChallenge);
    manager.ClearChallenges();
    EXPECT_TRUE(tracker->steps.empty());
    EXPECT_EQ(tracker->currentStep, 0u);
    EXPECT_EQ(tracker->clockStarted, 0);
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    EXPECT_EQ(tracker->overlayOpen, 1);
    EXPECT_EQ(tracker->newSpinPending, 0);
}

// Only id 5 is known, so SwitchScreen builds screen5; the cast holds because the fake builder
// makes nothing but RecordingScreen.
TEST_F(ChallengeServices, TheScreenIsBusyDuringABonusGame) {
    EXPECT_FALSE(manager.IsScreenBusy()); // no screen
    fake.knownIds = {5};
    manager.SwitchScreen(5);
    EXPECT_FALSE(manager.IsScreenBusy());
    static_cast<RecordingScreen*>(manager.CurrentScreen())->bonusState = true;
    EXPECT_TRUE(manager.IsScreenBusy());
}

// Here challengeTracker is never assigned, so each call must return without effect and no
// challenge or switch may appear.
TEST(ChallengeServicesWithoutTracker, DoNothingBeforeTheTrackerExists) {
    HeadlessPlatform platform;
    FakeBuilders fake;
    GameManager manager(fake.Make());
    manager.AddChallengeStep(ChallengeStep(5, 1, 1, 0));
    manager.ShowLeaveChallengePopup();
    manager.SetChallengeIndex(3);
    manager.StartChallengeTimer();
    manager.StartChallengeGame();
    manager.ClearChallenges();
    EXPECT_FALSE(manager.HasActiveChallenge());
    EXPECT_EQ(manager.switchPending, 0);
}

} // namespace
