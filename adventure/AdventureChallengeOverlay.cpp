// The tracker's layer over the machine: progress button, text overlay, popups, and their input.
#include <algorithm>
#include <cstdio>

#include "adventure/AdventureChallengeTracker.h"
#include "casino/GameManager.h"
#include "casino/PlayerProfile.h"
#include "casino/ScreenIds.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

namespace {

// Draw reads the live cursor position through this, so a hover picture follows the mouse and not
// the last click.
bool MouseOver(const HitRect& rect) {
    Point mouse = GetMousePosition();
    return PointInRect(mouse.x, mouse.y, rect);
}

// The task of a step as the overlay words it; false for a type that has none.
bool FormatTask(char* text, size_t size, const ChallengeStep& step) {
    // The plain types print target with %lld and the three timed count types print the
    // FormatNumber text. Minutes are whole: 600000 ms reads as 10, 900000 as 15, and a remainder
    // under a minute is dropped.
    const long long target = step.target;
    const long long minutes = step.timeLimitMs / 60000;
    char targetText[kFormatBufferSize];
    char minutesText[kFormatBufferSize];
    FormatNumber(targetText, step.target, false);
    FormatNumber(minutesText, step.timeLimitMs / 60000, false);
    switch (static_cast<ChallengeType>(step.type)) {
    case ChallengeType::PlayForTime:
        std::snprintf(text, size, "Play for %lld minutes.", minutes);
        return true;
    case ChallengeType::WinCredits:
        std::snprintf(text, size, "Win %lld credits.", target);
        return true;
    case ChallengeType::PlayBonusRounds:
        std::snprintf(text, size, "Play %lld bonus rounds.", target);
        return true;
    case ChallengeType::LoseSpins:
        std::snprintf(text, size, "Lose %lld spins.", target);
        return true;
    case ChallengeType::WinSpins:
        std::snprintf(text, size, "Win %lld spins.", target);
        return true;
    case ChallengeType::SingleSpinWin:
        std::snprintf(text, size, "Win %lld credits with a single spin.", target);
        return true;
    case ChallengeType::WinCreditsInTime:
        std::snprintf(text, size, "Win %s credits in %s minutes.", targetText, minutesText);
        return true;
    case ChallengeType::WinSpinsInTime:
        std::snprintf(text, size, "Win %s spins in %s minutes.", targetText, minutesText);
        return true;
    case ChallengeType::LoseSpinsInTime:
        std::snprintf(text, size, "Lose %s spins in %s minutes.", targetText, minutesText);
        return true;
    case ChallengeType::MatchSymbolsOnLine:
        std::snprintf(text, size, "Match %lld symbols on a payline.", target);
        return true;
    }
    // A type value outside the enum reaches here, and the overlay then leaves its task row empty.
    return false;
}

} // namespace

bool AdventureChallengeTracker::ScreenBusy() {
    return TheGameManager && TheGameManager->IsScreenBusy();
}

void AdventureChallengeTracker::DrawPicture(ZandorSurface* picture, int x, int y) {
    if (picture) picture->Draw(x, y);
}

void AdventureChallengeTracker::DrawLine(const char* text, int y, uint8_t red, uint8_t green, uint8_t blue) {
    if (!font) return;
    font->SetColor(red, green, blue);
    font->DrawText(152, y, text, kFontCenter | kFontCenterVertical);
}

void AdventureChallengeTracker::Draw() {
    // While the machine is busy, CheckTimeOut is skipped as well, so a timed step can only time
    // out on a frame drawn after the screen frees.
    if (ScreenBusy()) return;
    switch (popup) {
    case ChallengePopup::None:
        if (!IsActive()) break;
        if (!overlayOpen) {
            // One pixel above its hit rectangle, as the open button is not.
            DrawPicture(progressButton, 306, 516);
            break;
        }
        DrawPicture(progressButtonActive, 306, 517);
        // The text rows DrawOverlayLines puts at y 511, 541 and 561 lie on this overlay.
        DrawPicture(textOverlay, 12, 491);
        DrawOverlayLines();
        break;
    case ChallengePopup::Congratulations:
        DrawPicture(congratsPopup, 202, 30);
        // The reward picture shares the popup's corner and is drawn after it so it lies on top.
        // When LoadRewardPicture found no path it is null, and DrawPicture skips it.
        DrawPicture(rewardPicture, 202, 30);
        if (MouseOver(continueRect)) DrawPicture(continueHover, 355, 226);
        break;
    case ChallengePopup::Failed:
        DrawPicture(failedPopup, 202, 30);
        if (MouseOver(retryRect)) DrawPicture(retryHover, 289, 226);
        if (MouseOver(returnToMapRect)) DrawPicture(returnToMapHover, 423, 226);
        break;
    case ChallengePopup::LeaveChallenge:
        DrawPicture(cashoutPopup, 202, 30);
        if (MouseOver(yesRect)) DrawPicture(yesHover, 289, 226);
        if (MouseOver(noRect)) DrawPicture(noHover, 424, 227);
        break;
    }
    // Timed steps are checked once per drawn frame, after the popup states; a popup this opens
    // shows from the next frame.
    CheckTimeOut();
}

void AdventureChallengeTracker::DrawOverlayLines() {
    // Draw calls this only with no popup open and a challenge active, so currentStep names the
    // running step.
    const ChallengeStep& step = steps[currentStep];
    char text[96];
    if (FormatTask(text, sizeof text, step)) DrawLine(text, 511, 0, 0, 0);
    if (HasTimeLimit(step.type)) {
        if (!clockStarted) {
            DrawLine("Waiting...", 561, 255, 0, 0);
        } else {
            // The shown time is capped at the limit. A 600000 ms step whose clock has run 601500
            // ms shows 600 seconds, and FormatDuration gets whole seconds.
            const int64_t shownMs = std::min<int64_t>(timeGetTime() - stepStartTime, step.timeLimitMs);
            char clock[kFormatBufferSize];
            FormatDuration(clock, static_cast<uint32_t>(shownMs / 1000));
            DrawLine(clock, 561, 255, 0, 0);
        }
    }
    // Types 1, 2, 3, 4, 6, 7 and 8 show their running count; play-for-time and the best-single
    // types show none.
    if (ShowsProgressCount(step.type)) {
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(step.progress));
        DrawLine(text, 541, 0, 0, 0);
    }
}

bool AdventureChallengeTracker::TakesEvent() const {
    // Non-left input goes to the machine unless a popup is open. With no popup this answers false
    // whether or not a challenge runs, and a busy screen lets input through as well.
    if (popup == ChallengePopup::None && !IsActive()) return false;
    if (ScreenBusy()) return false;
    return popup != ChallengePopup::None;
}

bool AdventureChallengeTracker::HandleMouseDown(int x, int y, uint8_t*, uint8_t*) {
    // Same gate as TakesEvent, but with no popup a left press can still be taken by the progress
    // button or the overlay area.
    if (popup == ChallengePopup::None && !IsActive()) return false;
    if (ScreenBusy()) return false;
    switch (popup) {
    case ChallengePopup::None:
        if (PointInRect(x, y, progressButtonRect)) {
            // Toggles between the closed button and the open overlay; Draw picks its pictures from
            // this flag.
            overlayOpen = overlayOpen ? 0 : 1;
            return true;
        }
        // The overlay's area is the tracker's whether the overlay shows or not.
        return PointInRect(x, y, textOverlayRect);
    case ChallengePopup::Congratulations:
        // While a popup shows, every left press is taken so the machine never sees it; a press off
        // the buttons does nothing.
        if (!PointInRect(x, y, continueRect)) return true;
        PayReward();
        // PayReward may have lowered both the profile's progress and challengeIndex, so this runs
        // on the lowered values. Winning 14 as the newest: both drop to 13, this raises progress
        // to 14, and the map-end page adds the last step. A newest ordinary win at 5 goes from 5
        // to 6. A replay below the progress changes nothing.
        if (IsChallengeIndex(challengeIndex) && CurrentProfile->adventureProgress == challengeIndex) {
            ++CurrentProfile->adventureProgress;
            // With the flag clear, the map walks the path to the new marker on its next click.
            CurrentProfile->pathMovieShown = 0;
            CurrentProfile->Save();
        }
        // The clock and the pending spin are cleared so nothing from this run counts once the map
        // takes over.
        clockStarted = 0;
        newSpinPending = 0;
        popup = ChallengePopup::None;
        if (TheGameManager) TheGameManager->RequestScreenSwitch(kAdventureScreenId, true);
        return true;
    case ChallengePopup::Failed:
        if (PointInRect(x, y, returnToMapRect)) {
            popup = ChallengePopup::None;
            if (TheGameManager) TheGameManager->RequestScreenSwitch(kAdventureScreenId, true);
            newSpinPending = 0;
        } else if (PointInRect(x, y, retryRect)) {
            // Retry keeps challengeIndex and the step list, zeroes each step's counters and
            // returns to step 0 with the overlay open.
            popup = ChallengePopup::None;
            for (ChallengeStep& step : steps) {
                step.progress = 0;
                step.elapsedMs = 0;
            }
            clockStarted = 0;
            overlayOpen = 1;
            newSpinPending = 0;
            currentStep = 0;
            // The first machine is built again from scratch; the index and the steps stay.
            if (TheGameManager && !steps.empty()) TheGameManager->RequestScreenSwitch(steps[0].gameId, false);
        }
        return true;
    case ChallengePopup::LeaveChallenge:
        if (PointInRect(x, y, noRect)) {
            // No only closes the popup; the challenge goes on from where it was.
            popup = ChallengePopup::None;
        } else if (PointInRect(x, y, yesRect)) {
            // Yes leaves the challenge with nothing paid and returns to the adventure screen.
            newSpinPending = 0;
            popup = ChallengePopup::None;
            if (TheGameManager) TheGameManager->RequestScreenSwitch(kAdventureScreenId, true);
        }
        return true;
    }
    return true;
}

// Every input handler other than the left press shares TakesEvent, so each is taken only while a
// popup is open.
bool AdventureChallengeTracker::HandleRightMouseDown(int, int, uint8_t*, uint8_t*) {
    return TakesEvent();
}

bool AdventureChallengeTracker::HandleMouseEvent(int, int) {
    return TakesEvent();
}

bool AdventureChallengeTracker::HandleChar(uint8_t, int, int, uint8_t*, uint8_t*) {
    return TakesEvent();
}

bool AdventureChallengeTracker::HandleKeyEvent(int, int, int) {
    return TakesEvent();
}
