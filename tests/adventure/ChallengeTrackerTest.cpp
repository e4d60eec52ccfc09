// The challenge tracker's counting: which events count for which step type, the check after a spin,
// the step clock and the moves between steps.
#include <string>

#include "platform/Clock.h"
#include "tests/adventure/TrackerFixture.h"

namespace {

using Tracker = AdventureChallengeTracker;
using Kind = ChallengeEventKind;

// The columns are timed, failsAtLimit, showsCount, timedCount, and whether pass 1 accumulates.
// Only types 5 and 9 judge each spin on its own, and every type, including 10 and -1 outside the
// table, accumulates on pass 2.
TEST(ChallengeTypeRules, ByType) {
    struct Row {
        int32_t type;
        bool timed, failsAtLimit, showsCount, timedCount, accumulates;
    };
    const Row rows[] = {
        {0, true, false, false, false, true},   {1, false, true, true, false, true},
        {2, false, true, true, false, true},    {3, false, true, true, false, true},
        {4, false, true, true, false, true},    {5, false, true, false, false, false},
        {6, true, true, true, true, true},      {7, true, true, true, true, true},
        {8, true, true, true, true, true},      {9, false, true, false, false, false},
        {10, false, false, false, false, true}, {-1, false, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(Tracker::HasTimeLimit(row.type), row.timed);
        EXPECT_EQ(Tracker::FailsWhenTimeRunsOut(row.type), row.failsAtLimit);
        EXPECT_EQ(Tracker::ShowsProgressCount(row.type), row.showsCount);
        EXPECT_EQ(Tracker::IsTimedCountType(row.type), row.timedCount);
        EXPECT_EQ(Tracker::AccumulatesEvents(row.type, 1), row.accumulates);
        EXPECT_TRUE(Tracker::AccumulatesEvents(row.type, 2));
    }
}

// In pass 2 only the timed count types 6 to 8 match TimeElapsed. Passes 0 and 3 match nothing. A
// free-spin round counts as a bonus round only on games 3, 20 and 70, not on 43.
TEST(ChallengeTypeRules, EventMatchesStepByTypeKindGameAndPass) {
    // One character per event kind 0 to 7: SpinPlayed, CreditsWon, BonusRoundEnded, WinningSpin,
    // LosingSpin, SymbolsMatched, TimeElapsed, FreeSpinRoundEnded.
    struct Row {
        int32_t type;
        int32_t gameId;
        int pass;
        const char* matches;
    };
    const Row rows[] = {
        {0, 43, 1, "00000010"}, {1, 43, 1, "01000000"},  {2, 43, 1, "00100000"},  {2, 3, 1, "00100001"},
        {2, 20, 1, "00100001"}, {2, 70, 1, "00100001"},  {3, 43, 1, "00001000"},  {4, 43, 1, "00010000"},
        {5, 43, 1, "01000000"}, {6, 43, 1, "01000000"},  {7, 43, 1, "00010000"},  {8, 43, 1, "00001000"},
        {9, 43, 1, "00000100"}, {10, 43, 1, "00000000"}, {-1, 43, 1, "00000000"}, {0, 43, 2, "00000000"},
        {1, 43, 2, "00000000"}, {2, 20, 2, "00000000"},  {5, 43, 2, "00000000"},  {6, 43, 2, "00000010"},
        {7, 43, 2, "00000010"}, {8, 43, 2, "00000010"},  {9, 43, 2, "00000000"},  {10, 43, 2, "00000000"},
        {6, 43, 3, "00000000"}, {1, 43, 0, "00000000"},  {7, 20, 1, "00010000"},
    };
    for (const Row& row : rows) {
        for (int kind = 0; kind < 8; ++kind) {
            SCOPED_TRACE("type " + std::to_string(row.type) + " game " + std::to_string(row.gameId) +
                         " pass " + std::to_string(row.pass) + " kind " + std::to_string(kind));
            // The cast depends on the eight kinds being numbered 0 to 7 in the order the string
            // lists them.
            EXPECT_EQ(Tracker::EventMatchesStep(row.gameId, row.type, static_cast<Kind>(kind), row.pass),
                      row.matches[kind] == '1');
        }
    }
}

using Counting = TrackerTest;

TEST_F(Counting, WinCreditsAdvancesAtTheCheckAfterTheWinningSpinThatReachesTheTarget) {
    // 53 wins of 500 make 26500, which is 500 short of the target.
    Start(1); // 27000 credits on game 66
    for (int spin = 0; spin < 53; ++spin)
        Spin(500);
    EXPECT_EQ(Step().progress, 26500);
    // The events are sent by hand without the check, to show that reaching the target alone
    // changes no popup.
    manager->StartChallengeTimer();
    manager->ReportChallengeEvent(Kind::SpinPlayed, 1);
    manager->ReportChallengeEvent(Kind::WinningSpin, 1);
    manager->ReportChallengeEvent(Kind::CreditsWon, 500);
    EXPECT_EQ(tracker->popup, ChallengePopup::None); // reached, but judged only at the check
    manager->CheckChallengeProgress();
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);
    EXPECT_TRUE(tracker->successSound->IsPlaying());
    EXPECT_FALSE(tracker->failureSound->IsPlaying());
}

TEST_F(Counting, SingleSpinWinJudgesEachSpinByItself) {
    Start(12); // 700 credits in one spin on game 18
    Spin(600);
    // A spin below the target leaves progress at 0 rather than recording the best win so far.
    EXPECT_EQ(Step().progress, 0);
    Spin(0);
    Spin(300);
    Spin(600);
    EXPECT_EQ(tracker->popup, ChallengePopup::None); // 600 + 300 + 600 never add up
    // The check after each spin clears newSpinPending.
    EXPECT_EQ(tracker->newSpinPending, 0);
    Spin(800);
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);
}

TEST_F(Counting, MatchSymbolsOnLineKeepsTheLongestRunOfTheSpin) {
    Start(34); // 5 symbols on game 66
    // The longest run, 4, is short of 5, so nothing is kept. The next spin's run of 5 reaches the
    // target and is recorded as the progress.
    Spin(40, {3, 4, 2});
    EXPECT_EQ(Step().progress, 0);
    Spin(90, {2, 5, 3});
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);
    EXPECT_EQ(Step().progress, 5);
}

TEST_F(Counting, PlayBonusRoundsCountsFreeSpinRoundsOnlyOnTheirMachines) {
    Start(4); // two bonus rounds on game 20
    // Game 20 counts a free-spin round as a bonus round, so progress reaches 1 here, while game 43
    // below ignores it.
    manager->ReportChallengeEvent(Kind::FreeSpinRoundEnded, 1);
    Spin(100);
    EXPECT_EQ(Step().progress, 1);
    manager->ReportChallengeEvent(Kind::BonusRoundEnded, 1);
    Spin(100);
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);

    Start(2); // one bonus round on game 43
    manager->ReportChallengeEvent(Kind::FreeSpinRoundEnded, 1);
    Spin(100);
    EXPECT_EQ(Step().progress, 0);
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    manager->ReportChallengeEvent(Kind::BonusRoundEnded, 1);
    Spin(100);
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);
}

TEST_F(Counting, LoseSpinsInTimeFailsAtTheFirstFrameAfterItsLimitAndIgnoresWhatFollows) {
    Start(37); // 75 losing spins in 10 minutes on game 0
    // The frame and the 5 seconds before the first spin do not count against the limit.
    Frame();
    platform.Advance(5000);
    Spin(0); // the clock starts here
    for (int spin = 0; spin < 9; ++spin)
        Spin(0);
    // 599999 ms after the first spin, the limit is not yet reached, and one more millisecond
    // reaches it.
    platform.Advance(599999);
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    platform.Advance(1);
    // StartChallengeTimer does not restart a clock that is already running, so the next frame
    // still fails the step.
    manager->StartChallengeTimer(); // the reels of the next spin turn
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::Failed);
    EXPECT_TRUE(tracker->failureSound->IsPlaying());
    // After Failed, spins add nothing (progress stays at 10 losses) and the challenge stays
    // active.
    Spin(0);
    EXPECT_EQ(Step().progress, 10);
    EXPECT_EQ(tracker->popup, ChallengePopup::Failed);
    EXPECT_TRUE(manager->HasActiveChallenge());
}

TEST_F(Counting, PlayForTimeEndsByItsClockWhichStartsAtTheFirstSpin) {
    Start(0); // 10 minutes on game 8
    // 900000 ms before any spin neither starts the clock nor ends the step.
    platform.Advance(900000);
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    EXPECT_EQ(tracker->clockStarted, 0);
    Spin(0);
    platform.Advance(599999);
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    platform.Advance(1); // no more spins
    Frame();
    // Type 0 does not fail when its time runs out: the limit completes it.
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);
    EXPECT_TRUE(tracker->successSound->IsPlaying());
}

TEST_F(Counting, TheClockRunsThroughABonusGameAndEndsTheStepAfterIt) {
    Start(14); // 8500 credits in 10 minutes on game 0
    Spin(100);
    // The limit passes during the bonus (700000 > 600000 ms), but no verdict is given until the
    // bonus ends.
    screen->bonusState = true;
    platform.Advance(700000);
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    screen->bonusState = false;
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::Failed);
}

TEST_F(Counting, TheSpinThatClosesABonusMayStillReachTheTargetAfterTheLimit) {
    Start(14);
    Spin(100);
    screen->bonusState = true;
    platform.Advance(700000);
    Frame();
    screen->bonusState = false;
    // 100 + 8400 reaches 8500 at the spin's check, which runs before the frame could fail the step
    // on time.
    Spin(8400); // the machine's update runs before the tracker's drawing
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);
}

TEST_F(Counting, TheStepClockIsTheDifferenceOfTwoWrappingMilliseconds) {
    // The clock is 1000 ms short of wrapping. After 599999 ms it reads 598999, and the unsigned
    // difference is still 599999, one short of the limit.
    SetManualTime(0xFFFFFFFFu - 999); // 1 s before the clock wraps
    Start(26);                        // 20000 credits in 10 minutes on game 48
    Spin(100);
    platform.Advance(599999);
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    platform.Advance(1);
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::Failed);
}

TEST_F(Counting, AThreeStepChallengeMovesMachineByMachine) {
    Start(44);
    EXPECT_EQ(manager->requestedScreenId, 14);
    EXPECT_EQ(manager->clearChallengeOnSwitch, 0);
    // 12000, and then 8000 a minute later, make 20000 and complete the first step.
    Spin(12000);
    platform.Advance(60000);
    Spin(8000);
    EXPECT_EQ(tracker->currentStep, 1u);
    // The move resets the step clock and asks for game 70 without clearing the challenge.
    EXPECT_EQ(tracker->clockStarted, 0);
    EXPECT_EQ(manager->requestedScreenId, 70);
    EXPECT_EQ(manager->clearChallengeOnSwitch, 0);
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    // The second machine's clock waits for its first spin.
    platform.Advance(600000);
    Frame();
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    Spin(15000);
    EXPECT_EQ(tracker->currentStep, 2u);
    EXPECT_EQ(manager->requestedScreenId, 15);
    // The final step's 15000 completes the challenge, and the index does not move past the last
    // step.
    Spin(15000);
    EXPECT_EQ(tracker->currentStep, 2u); // the last step stays current
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);
    // A finished step keeps its progress after the move.
    EXPECT_EQ(tracker->steps[0].progress, 20000);
}

TEST_F(Counting, WhileCongratulationsShowTheChallengeStaysActiveAndCountsNothing) {
    Start(7); // 14000 credits on game 3
    Spin(14000);
    ASSERT_EQ(tracker->popup, ChallengePopup::Congratulations);
    // A spin, a bonus event and an hour's wait all change nothing once Congratulations is up.
    Spin(3000);
    manager->ReportChallengeEvent(Kind::BonusRoundEnded, 1);
    platform.Advance(3600000);
    Frame();
    EXPECT_EQ(Step().progress, 14000);
    EXPECT_EQ(tracker->popup, ChallengePopup::Congratulations);
    EXPECT_TRUE(manager->HasActiveChallenge());
}

TEST_F(Counting, NothingCountsWithoutAChallenge) {
    // Without a challenge, direct reports, checks and drawing do nothing.
    tracker->ReportEvent(Kind::CreditsWon, 500);
    tracker->CheckProgress();
    Spin(500);
    Frame();
    EXPECT_TRUE(tracker->drawn.empty());
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    EXPECT_FALSE(manager->HasActiveChallenge());
    EXPECT_EQ(tracker->newSpinPending, 0);
}

TEST_F(Counting, TimedCountStepsFailOnCountedTimeAtTheCheck) {
    // No machine reports elapsed time; a step that is told of it fails at the next check.
    StartSteps({ChallengeStep(48, 7, 50, 600000)});
    // A WinSpinsInTime step on game 48 (target 50, 600000 ms) gets one winning spin, so progress
    // is 1.
    Spin(100);
    manager->ReportChallengeEvent(Kind::TimeElapsed, 599999);
    manager->CheckChallengeProgress();
    EXPECT_EQ(tracker->popup, ChallengePopup::None);
    manager->ReportChallengeEvent(Kind::TimeElapsed, 1);
    // Time events add to elapsedMs, not to progress: 599999 + 1 equals the limit, which the next
    // check fails.
    EXPECT_EQ(Step().elapsedMs, 600000);
    EXPECT_EQ(Step().progress, 1);
    manager->CheckChallengeProgress();
    EXPECT_EQ(tracker->popup, ChallengePopup::Failed);
}

} // namespace
