// What the tracker draws over the machine and which input it keeps from it: the progress button, the
// text overlay's three lines, the three popups and their buttons.
#include <string>
#include <vector>

#include "tests/adventure/TrackerFixture.h"

namespace {

using Drawn = DrawRecordingTracker::Drawn;
using Overlay = TrackerTest;

// The open overlay's button is drawn one pixel lower than the closed button, which is drawn at
// 306,516 once the overlay is closed.
const Drawn OpenButton{"AdventureProgressBTN_Active", 306, 517, 0};
const Drawn TextOverlay{"AdventureProgressTextOverlay", 12, 491, 0};

// The three text lines share x 152 and sit on rows 511, 541 and 561. The clock is the only red
// line.
Drawn Task(const std::string& text) {
    return {text, 152, 511, kBlack};
}
Drawn Clock(const std::string& text) {
    return {text, 152, 561, kRed};
}
Drawn Count(const std::string& text) {
    return {text, 152, 541, kBlack};
}

// Each step type draws the task line if it has one, the clock only when the row says so, and the
// count only for types that count toward a target.
TEST_F(Overlay, TheTaskClockAndCountOfEveryStepType) {
    struct Row {
        int32_t type;
        int64_t target;
        int64_t limitMs;
        const char* task; // null: no task line
        bool clock, count;
    };
    const Row rows[] = {
        {0, 1, 600000, "Play for 10 minutes.", true, false},
        {1, 27000, 0, "Win 27000 credits.", false, true},
        {2, 5, 0, "Play 5 bonus rounds.", false, true},
        {3, 75, 0, "Lose 75 spins.", false, true},
        {4, 150, 0, "Win 150 spins.", false, true},
        {5, 700, 0, "Win 700 credits with a single spin.", false, false},
        {6, 16500, 900000, "Win 16500 credits in 15 minutes.", true, true},
        {7, 65, 600000, "Win 65 spins in 10 minutes.", true, true},
        {8, 75, 600000, "Lose 75 spins in 10 minutes.", true, true},
        {9, 5, 0, "Match 5 symbols on a payline.", false, false},
        {10, 5, 0, nullptr, false, false},
    };
    // Each row starts a fresh single-step challenge, so no state carries over between rows.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        // The time limit is given in milliseconds. For example, 600000 is the "10 minutes" in the
        // task text, and 900000 is "15 minutes".
        StartSteps({ChallengeStep(48, row.type, row.target, row.limitMs)});
        // Progress is set directly, without spinning, so the count line reads "2". The clock still
        // reads "Waiting..." because no spin has started it.
        tracker->steps[0].progress = 2;
        std::vector<Drawn> expected = {OpenButton, TextOverlay};
        if (row.task) expected.push_back(Task(row.task));
        if (row.clock) expected.push_back(Clock("Waiting..."));
        if (row.count) expected.push_back(Count("2"));
        // The drawing order is fixed: button, overlay, task, clock, count. A row without some
        // lines simply drops them from that sequence.
        EXPECT_EQ(Frame(), expected);
    }
}

// The clock is truncated to whole seconds and padded to two digits. From one minute on it shows
// minutes and seconds.
TEST_F(Overlay, TheClockCountsWholeSecondsFromTheFirstSpinUpToTheLimit) {
    Start(14); // 8500 credits in 10 minutes
    // Both wins add to the count, so 2000 + 400 gives "2400". The first spin also starts the
    // clock.
    Spin(2000);
    Spin(400);
    struct Row {
        uint32_t advanceMs;
        const char* clock;
    };
    const Row rows[] = {{7999, " 7s"}, {52000, "59s"}, {1, "1m:00s"}, {127000, "3m:07s"}, {412999, "9m:59s"}};
    for (const Row& row : rows) {
        // The advances add up across rows. At 7999 ms the clock shows " 7s", and 59999 ms gives
        // "59s". One more millisecond reaches 60000 and shows "1m:00s". 187000 ms gives "3m:07s",
        // and 599999 ms gives "9m:59s".
        platform.Advance(row.advanceMs);
        EXPECT_EQ(Frame(),
                  (std::vector<Drawn>{OpenButton, TextOverlay, Task("Win 8500 credits in 10 minutes."),
                                      Clock(row.clock), Count("2400")}));
    }
    // This jumps well past 600000 ms, yet the clock shows exactly "10m:00s", not the elapsed
    // total.
    platform.Advance(300000); // past the limit: the clock stops at it, then the step fails
    EXPECT_EQ(Frame(), (std::vector<Drawn>{OpenButton, TextOverlay, Task("Win 8500 credits in 10 minutes."),
                                           Clock("10m:00s"), Count("2400")}));
    EXPECT_EQ(tracker->popup, ChallengePopup::Failed);
}

// The 18000-credit spin completes the first step. The second step's clock still waits 30 s later
// because that step has had no spin of its own.
TEST_F(Overlay, TheSecondStepWaitsForItsFirstSpin) {
    Start(29);
    Spin(18000);
    ASSERT_EQ(tracker->currentStep, 1u);
    platform.Advance(30000);
    EXPECT_EQ(Frame(), (std::vector<Drawn>{OpenButton, TextOverlay, Task("Win 18000 credits in 10 minutes."),
                                           Clock("Waiting..."), Count("0")}));
}

TEST_F(Overlay, ButtonAndPopupsWithTheirMouseOverPictures) {
    const Drawn congrats{"CongratsPopup", 202, 30, 0}, reward{"reward", 202, 30, 0};
    const Drawn failed{"FailedPopup", 202, 30, 0}, leave{"CashoutPopup", 202, 30, 0};
    Start(7);
    // The click falls inside the open button's rectangle, so it closes the overlay. After that
    // only the closed button is drawn.
    EXPECT_TRUE(Click(350, 540));
    EXPECT_EQ(Frame(), (std::vector<Drawn>{{"AdventureProgressBTN", 306, 516, 0}}));

    struct Row {
        ChallengePopup popup;
        int mouseX, mouseY;
        std::vector<Drawn> drawn;
    };
    // The Continue hot area runs from 355,226 through 447,288 inclusive. Retry is highlighted at
    // 384,288, and Return to map at 423,226. 400,250 falls between them. Yes is highlighted at
    // 289,226 and No at 519,289. 424,226 is one pixel above No.
    const Row rows[] = {
        {ChallengePopup::Congratulations, 0, 0, {congrats, reward}},
        {ChallengePopup::Congratulations, 355, 226, {congrats, reward, {"Continue_MO", 355, 226, 0}}},
        {ChallengePopup::Congratulations, 447, 288, {congrats, reward, {"Continue_MO", 355, 226, 0}}},
        {ChallengePopup::Congratulations, 448, 288, {congrats, reward}},
        {ChallengePopup::Failed, 384, 288, {failed, {"Retry_MO", 289, 226, 0}}},
        {ChallengePopup::Failed, 423, 226, {failed, {"ReturnToMap_MO", 423, 226, 0}}},
        {ChallengePopup::Failed, 400, 250, {failed}},
        {ChallengePopup::LeaveChallenge, 289, 226, {leave, {"Yes_MO", 289, 226, 0}}},
        {ChallengePopup::LeaveChallenge, 519, 289, {leave, {"No_MO", 424, 227, 0}}},
        {ChallengePopup::LeaveChallenge, 424, 226, {leave}},
    };
    // The popup is assigned directly in each row. This spin only has to win, so that the reward
    // picture is present for the Congratulations rows.
    Spin(14000); // won: the reward picture is loaded
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.mouseX) + "," + std::to_string(row.mouseY));
        tracker->popup = row.popup;
        MoveMouse(row.mouseX, row.mouseY);
        EXPECT_EQ(Frame(), row.drawn);
        // While the machine is in its bonus state nothing is drawn, not even an open popup.
        screen->bonusState = true;
        EXPECT_TRUE(Frame().empty());
        screen->bonusState = false;
    }
}

TEST_F(Overlay, WhatInputTheTrackerTakes) {
    struct Row {
        bool popup, active, busy;
        bool takesEvents, takesClickElsewhere, takesClickOnOverlay;
    };
    // A busy machine gets every input back. Otherwise a popup takes everything. An active
    // challenge without a popup takes only clicks in the text overlay's area, even while the
    // overlay is closed. With neither, nothing is taken.
    const Row rows[] = {
        {false, false, false, false, false, false}, {false, false, true, false, false, false},
        {false, true, false, false, false, true},   {false, true, true, false, false, false},
        {true, false, false, true, true, true},     {true, false, true, false, false, false},
        {true, true, false, true, true, true},      {true, true, true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.popup) + std::to_string(row.active) + std::to_string(row.busy));
        manager->ClearChallenges();
        if (row.active) Start(16);
        // The overlay is closed so the rows show that its area still keeps clicks without
        // reopening it.
        tracker->overlayOpen = 0;
        if (row.popup) manager->ShowLeaveChallengePopup();
        screen->bonusState = row.busy;
        uint8_t a = 0, b = 0;
        EXPECT_EQ(tracker->HandleRightMouseDown(400, 300, &a, &b), row.takesEvents);
        EXPECT_EQ(tracker->HandleMouseEvent(400, 300), row.takesEvents);
        EXPECT_EQ(tracker->HandleChar('x', 400, 300, &a, &b), row.takesEvents);
        EXPECT_EQ(tracker->HandleKeyEvent(0x1B, 400, 300), row.takesEvents);
        EXPECT_EQ(tracker->HandleKeyEvent(400, 300, -120), row.takesEvents);
        EXPECT_EQ(Click(700, 100), row.takesClickElsewhere);
        EXPECT_EQ(Click(12, 491), row.takesClickOnOverlay);
        EXPECT_EQ(Click(292, 596), row.takesClickOnOverlay);
        // 293,596 is one pixel right of the overlay area. The check is skipped with a popup
        // because then every click is taken.
        if (!row.popup) {
            EXPECT_FALSE(Click(293, 596));
        }
        // Nothing of that had an effect.
        EXPECT_EQ(tracker->popup, row.popup ? ChallengePopup::LeaveChallenge : ChallengePopup::None);
        // A taken click in the overlay area must not toggle the overlay, and no popup answer may
        // set the switch flag.
        EXPECT_EQ(tracker->overlayOpen, 0);
        EXPECT_EQ(manager->clearChallengeOnSwitch, 0);
    }
}

TEST_F(Overlay, TheProgressButtonTogglesTheOverlay) {
    Start(16);
    // The button's rectangle runs from 306,517 to 396,558 inclusive. Its corners toggle the
    // overlay both ways.
    EXPECT_TRUE(Click(306, 517));
    EXPECT_EQ(tracker->overlayOpen, 0);
    EXPECT_TRUE(Click(396, 558));
    EXPECT_EQ(tracker->overlayOpen, 1);
    EXPECT_FALSE(Click(306, 516)); // where the closed button is drawn, above its rectangle
    EXPECT_FALSE(Click(397, 558));
    EXPECT_EQ(tracker->overlayOpen, 1);
}

TEST_F(Overlay, ContinuePaysAndAdvancesOnlyTheNewestChallenge) {
    struct Row {
        int index, progress;
        int64_t dreamWorld, realWorld;
        int progressAfter;
        uint8_t pathMovieShown, journalPending;
    };
    // Each row is: index, progress before, dream-world reward, real-world reward, progress after,
    // path-movie flag, journal flag. The reward is paid whatever the progress. Only when progress
    // equals the index do the flags change: below 14 progress also moves up by one, and for 14, 29
    // and 44 progress stays and the journal is flagged. Index 45 at progress 45 pays nothing and
    // changes nothing.
    const Row rows[] = {
        {5, 5, 0, 5000, 6, 0, 0},     {3, 7, 0, 5000, 7, 1, 0},     {14, 14, 25000, 0, 14, 0, 1},
        {14, 16, 25000, 0, 16, 1, 0}, {29, 29, 40000, 0, 29, 0, 1}, {44, 44, 50000, 0, 44, 0, 1},
        {44, 45, 50000, 0, 45, 1, 0}, {45, 45, 0, 0, 45, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        PlayerProfile& profile = *CurrentProfile;
        // The balances start at 100 and 200, so an unchanged sum of 300 proves the miss below paid
        // nothing.
        profile.dreamWorldBalance = 100;
        profile.realWorldBalance = 200;
        profile.adventureProgress = row.progress;
        profile.pathMovieShown = 1;
        profile.journalPending = 0;
        // This is a single "win credits" step with a target of 1. Winning 3 credits completes the
        // challenge at once.
        StartSteps({ChallengeStep(48, 1, 1, 0)}, row.index);
        Spin(3);
        ASSERT_EQ(tracker->popup, ChallengePopup::Congratulations);
        // This point is one pixel left of Continue. The click is still taken, as every click is
        // while a popup is up.
        EXPECT_TRUE(Click(354, 226)); // beside Continue: nothing happens
        EXPECT_EQ(profile.dreamWorldBalance + profile.realWorldBalance, 300);
        // The pending switch is cleared so that the checks after Continue show Continue requested
        // the switch itself.
        manager->switchPending = 0;

        EXPECT_TRUE(Click(400, 250));
        EXPECT_EQ(profile.dreamWorldBalance, 100 + row.dreamWorld);
        EXPECT_EQ(profile.realWorldBalance, 200 + row.realWorld);
        EXPECT_EQ(profile.adventureProgress, row.progressAfter);
        EXPECT_EQ(profile.pathMovieShown, row.pathMovieShown);
        EXPECT_EQ(profile.journalPending, row.journalPending);
        // For index 45 the saved profile is not compared.
        if (row.index < 45) {
            const PlayerProfile saved = Saved();
            EXPECT_EQ(saved.adventureProgress, row.progressAfter);
            EXPECT_EQ(saved.pathMovieShown, row.pathMovieShown);
        }
        EXPECT_EQ(tracker->popup, ChallengePopup::None);
        EXPECT_EQ(tracker->clockStarted, 0);
        EXPECT_EQ(manager->switchPending, 1);
        EXPECT_EQ(manager->requestedScreenId, kAdventureScreenId);
        EXPECT_EQ(manager->clearChallengeOnSwitch, 1);
    }
}

TEST_F(Overlay, RetryStartsTheWholeChallengeAgainOnItsFirstMachine) {
    Preferences.effectsVolume = 128;
    Start(44);
    // The 20000-credit spin finishes the first of the three steps. The following spin only adds
    // progress to the second step before time runs out.
    Spin(20000);
    ASSERT_EQ(tracker->currentStep, 1u);
    Spin(3000);
    // The overlay is closed here so the later check shows that Retry reopens it.
    tracker->overlayOpen = 0;
    platform.Advance(600000);
    Frame();
    ASSERT_EQ(tracker->popup, ChallengePopup::Failed);
    // With an effects volume of 128, the failure sound plays at 50.
    EXPECT_EQ(tracker->failureSound->GetVolume(), 50);
    EXPECT_TRUE(Click(600, 100)); // elsewhere: the popup stays
    EXPECT_EQ(tracker->popup, ChallengePopup::Failed);

    // Retry resets every step, not just the failed one, and keeps the same challenge. It sends the
    // player back to screen 14 without clearing the challenge.
    EXPECT_TRUE(Click(289, 226));
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    EXPECT_EQ(tracker->currentStep, 0u);
    ASSERT_EQ(tracker->steps.size(), 3u);
    for (const ChallengeStep& step : tracker->steps) {
        EXPECT_EQ(step.progress, 0);
        EXPECT_EQ(step.elapsedMs, 0);
    }
    EXPECT_EQ(tracker->clockStarted, 0);
    EXPECT_EQ(tracker->overlayOpen, 1);
    EXPECT_EQ(tracker->challengeIndex, 44);
    EXPECT_EQ(manager->requestedScreenId, 14);
    EXPECT_EQ(manager->clearChallengeOnSwitch, 0);

    // Failing a second time brings the Failed popup back. Return to map then sends the player to
    // the adventure screen and clears the challenge.
    Spin(100);
    platform.Advance(600000);
    Frame();
    EXPECT_TRUE(Click(518, 288)); // Return to map
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    EXPECT_EQ(manager->requestedScreenId, kAdventureScreenId);
    EXPECT_EQ(manager->clearChallengeOnSwitch, 1);
}

TEST_F(Overlay, TheLeaveQuestionLetsTheStepClockRun) {
    Start(37); // 75 losing spins in 10 minutes
    // A losing spin starts the clock, so the ten minutes below run out while the question is up.
    Spin(0);
    manager->ShowLeaveChallengePopup();
    platform.Advance(600000);
    // Even though the limit has passed, the question stays up. Failure shows only on the next
    // frame after No.
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::LeaveChallenge);
    EXPECT_TRUE(Click(300, 300)); // neither answer
    EXPECT_TRUE(Click(424, 227)); // No
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    EXPECT_EQ(manager->switchPending, 1); // only the first machine's, from the start
    EXPECT_EQ(manager->requestedScreenId, 0);
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::Failed);

    // The same wait on a play-time step ends in Congratulations instead, because staying for the
    // limit is the goal.
    Start(0); // 10 minutes of play
    Spin(0);
    manager->ShowLeaveChallengePopup();
    platform.Advance(600000);
    Frame();
    // This point lies inside No's area, which runs from 424,227 to 519,289.
    EXPECT_TRUE(Click(500, 260));
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);

    Start(37);
    Spin(0);
    manager->ShowLeaveChallengePopup();
    // Answering Yes must also drop a spin that is still waiting to be counted.
    tracker->newSpinPending = 1;
    EXPECT_TRUE(Click(384, 288)); // Yes
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    EXPECT_EQ(tracker->newSpinPending, 0);
    EXPECT_EQ(manager->requestedScreenId, kAdventureScreenId);
    EXPECT_EQ(manager->clearChallengeOnSwitch, 1);
}

} // namespace
