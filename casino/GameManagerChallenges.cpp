/*
 * Forwards the challenge services to the tracker and edits its shared state: the step list, the
 * current step, the clock and the popup. Most services first check HasActiveChallenge, so they do
 * nothing when there is no tracker or once the current step has passed the last one. The popup and
 * index setters need only a tracker.
 */
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "platform/Clock.h"

// The machines and the adventure screen never reach the tracker themselves; outside a challenge the
// guarded services do nothing.

bool GameManager::HasActiveChallenge() {
    // An empty step list counts as inactive, because currentStep 0 is not below size 0.
    return challengeTracker && challengeTracker->IsActive();
}

void GameManager::ReportChallengeEvent(ChallengeEventKind kind, int64_t amount) {
    if (HasActiveChallenge()) challengeTracker->ReportEvent(kind, amount);
}

void GameManager::CheckChallengeProgress() {
    if (HasActiveChallenge()) challengeTracker->CheckProgress();
}

// Only the first spin of a step starts its clock.
void GameManager::StartChallengeTimer() {
    if (!HasActiveChallenge() || challengeTracker->clockStarted) return;
    challengeTracker->clockStarted = 1;
    challengeTracker->stepStartTime = timeGetTime();
}

void GameManager::ShowLeaveChallengePopup() {
    if (challengeTracker) challengeTracker->popup = ChallengePopup::LeaveChallenge;
}

bool GameManager::IsScreenBusy() {
    return currentScreen && (currentScreen->IsInBonusState() || currentScreen->IsPayTableShown());
}

void GameManager::SetChallengeIndex(int index) {
    if (challengeTracker) challengeTracker->challengeIndex = index;
}

// The challenge index and the step start time are kept; only the step list, step position, clock
// flag, popup, overlay flag and pending-spin flag are reset.
void GameManager::ClearChallenges() {
    if (!challengeTracker) return;
    challengeTracker->steps.clear();
    challengeTracker->currentStep = 0;
    challengeTracker->clockStarted = 0;
    challengeTracker->popup = ChallengePopup::None;
    challengeTracker->overlayOpen = 1;
    challengeTracker->newSpinPending = 0;
}

void GameManager::AddChallengeStep(ChallengeStep step) {
    if (challengeTracker) challengeTracker->steps.push_back(step);
}

void GameManager::StartChallengeGame() {
    if (!HasActiveChallenge()) return;
    challengeTracker->newSpinPending = 0;
    // The index is in range because an active challenge has currentStep below the step count; the
    // switch itself waits until the frame ends.
    RequestScreenSwitch(challengeTracker->steps[challengeTracker->currentStep].gameId, false);
}

bool GameManager::HasMachine(int gameId) const {
    return !builders.hasMachine || builders.hasMachine(gameId);
}
