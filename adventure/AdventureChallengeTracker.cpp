#include "adventure/AdventureChallengeTracker.h"

#include "casino/GameManager.h"

AdventureChallengeTracker::AdventureChallengeTracker() {
    popup = ChallengePopup::None;
    clockStarted = 0;
}

AdventureChallengeTracker::~AdventureChallengeTracker() = default;

bool AdventureChallengeTracker::PopupTakesInput() const {
    return popup != ChallengePopup::None && !(TheGameManager && TheGameManager->IsScreenBusy());
}

void AdventureChallengeTracker::Draw() {}

bool AdventureChallengeTracker::HandleMouseDown(int, int, uint8_t*, uint8_t*) {
    return PopupTakesInput();
}

bool AdventureChallengeTracker::HandleRightMouseDown(int, int, uint8_t*, uint8_t*) {
    return PopupTakesInput();
}

bool AdventureChallengeTracker::HandleMouseEvent(int, int) {
    return PopupTakesInput();
}

bool AdventureChallengeTracker::HandleChar(uint8_t, int, int, uint8_t*, uint8_t*) {
    return PopupTakesInput();
}

bool AdventureChallengeTracker::HandleKeyEvent(int, int, int) {
    return PopupTakesInput();
}

void AdventureChallengeTracker::ReportEvent(ChallengeEventKind, int64_t) {}

void AdventureChallengeTracker::CheckProgress() {}
