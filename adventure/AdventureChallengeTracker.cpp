/*
 * Runs one adventure challenge over the slot machines. Machines report events through ReportEvent,
 * which tests each event against the current step in two passes: pass 1 feeds progress and pass 2
 * feeds elapsedMs. After each spin, CheckProgress decides whether the step is reached, has failed
 * on its counted time, or (best-single types) starts again from nothing. The wall-clock time-out
 * comes separately from CheckTimeOut, which the overlay's Draw calls each frame. A reached step
 * switches to the next step's machine or, after the last, opens the congratulations popup;
 * PayReward runs later, from the Continue click. The constructor loads the pictures, font and
 * sounds, and the destructor frees them with the reward picture.
 */
#include "adventure/AdventureChallengeTracker.h"

#include "casino/GameManager.h"
#include "casino/LocalPreferences.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "casino/ProfileSums.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

namespace {

constexpr const char* kPictureFolder = "..\\Gfx\\Vantaro\\Adventure\\SlotAdditionFiles\\";

ZandorSurface* LoadPicture(const char* name) {
    // The picture is returned whether or not Load succeeds; the tracker keeps it and the
    // destructor frees it.
    auto* picture = new ZandorSurface();
    picture->Load(std::string(kPictureFolder) + name, true);
    return picture;
}

ZandorSample* OpenSound(const char* path) {
    auto* sound = new ZandorSample();
    sound->OpenStream(path);
    return sound;
}

// Enum bounds; a stored int32 outside 0 to 9 fails every type rule below.
bool IsKnownType(int32_t type) {
    return type >= static_cast<int32_t>(ChallengeType::PlayForTime) &&
           type <= static_cast<int32_t>(ChallengeType::MatchSymbolsOnLine);
}

int EffectsVolumePercent() {
    // Preferences store 0 to 255, and integer division gives a percent: 255 gives 100, 128 gives
    // 50.
    return Preferences.effectsVolume * 100 / 255;
}

} // namespace

AdventureChallengeTracker::AdventureChallengeTracker() {
    progressButton = LoadPicture("AdventureProgressBTN.psd");
    progressButtonActive = LoadPicture("AdventureProgressBTN_Active.psd");
    textOverlay = LoadPicture("AdventureProgressTextOverlay.psd");
    congratsPopup = LoadPicture("CongratsPopup.psd");
    continueHover = LoadPicture("Continue_MO.psd");
    failedPopup = LoadPicture("FailedPopup.psd");
    retryHover = LoadPicture("Retry_MO.psd");
    returnToMapHover = LoadPicture("ReturnToMap_MO.psd");
    cashoutPopup = LoadPicture("CashoutPopup.psd");
    yesHover = LoadPicture("Yes_MO.psd");
    noHover = LoadPicture("No_MO.psd");
    font = new FontClass();
    font->LoadFnt("..\\Gfx\\Fonts\\DashInfoFont25x25.fnt");
    // Only a starting colour: DrawLine sets its own colour before each line.
    font->SetColor(220, 0, 0);
    successSound = OpenSound("..\\Sounds\\Vantaro\\WinChallenge.mp3");
    failureSound = OpenSound("..\\Sounds\\Vantaro\\FailChallenge.mp3");
    // Each button rectangle starts at the corner where Draw puts its hover picture, so the
    // highlight lands on the hit area.
    progressButtonRect = {306, 517, 90, 41};
    textOverlayRect = {12, 491, 280, 105};
    continueRect = {355, 226, 92, 62};
    retryRect = {289, 226, 95, 62};
    returnToMapRect = {423, 226, 95, 62};
    yesRect = {289, 226, 95, 62};
    noRect = {424, 227, 95, 62};
    popup = ChallengePopup::None;
    clockStarted = 0;
}

AdventureChallengeTracker::~AdventureChallengeTracker() {
    // rewardPicture is freed with the fixed pictures because LoadRewardPicture replaces it on each
    // win.
    for (ZandorSurface** picture :
         {&progressButton, &progressButtonActive, &textOverlay, &congratsPopup, &continueHover, &failedPopup,
          &retryHover, &returnToMapHover, &cashoutPopup, &yesHover, &noHover, &rewardPicture})
        DeleteAndClear(*picture);
    DeleteAndClear(font);
    DeleteAndClear(successSound);
    DeleteAndClear(failureSound);
    steps.clear();
}

bool AdventureChallengeTracker::HasTimeLimit(int32_t type) {
    switch (static_cast<ChallengeType>(type)) {
    case ChallengeType::PlayForTime:
    case ChallengeType::WinCreditsInTime:
    case ChallengeType::WinSpinsInTime:
    case ChallengeType::LoseSpinsInTime:
        return true;
    default:
        return false;
    }
}

bool AdventureChallengeTracker::IsTimedCountType(int32_t type) {
    // True for 6, 7 and 8, the types that count toward a target and also take TimeElapsed into
    // elapsedMs.
    return HasTimeLimit(type) && static_cast<ChallengeType>(type) != ChallengeType::PlayForTime;
}

bool AdventureChallengeTracker::FailsWhenTimeRunsOut(int32_t type) {
    // Only CheckTimeOut asks this, after HasTimeLimit, so there types 6, 7 and 8 fail on the clock
    // while type 0 advances.
    return IsKnownType(type) && static_cast<ChallengeType>(type) != ChallengeType::PlayForTime;
}

bool AdventureChallengeTracker::ShowsProgressCount(int32_t type) {
    switch (static_cast<ChallengeType>(type)) {
    case ChallengeType::PlayForTime:
    case ChallengeType::SingleSpinWin:
    case ChallengeType::MatchSymbolsOnLine:
        return false;
    default:
        // Among the other values only known types show a count.
        return IsKnownType(type);
    }
}

bool AdventureChallengeTracker::AccumulatesEvents(int32_t type, int pass) {
    // Pass 2 always adds.
    if (pass != 1) return true;
    auto value = static_cast<ChallengeType>(type);
    return value != ChallengeType::SingleSpinWin && value != ChallengeType::MatchSymbolsOnLine;
}

bool AdventureChallengeTracker::EventMatchesStep(int32_t gameId, int32_t type, ChallengeEventKind kind,
                                                 int pass) {
    // Pass 2 takes TimeElapsed only for timed count types, so a type-0 step gets its time as
    // progress in pass 1, not as elapsedMs.
    if (pass == 2) return kind == ChallengeEventKind::TimeElapsed && IsTimedCountType(type);
    if (pass != 1) return false;
    switch (static_cast<ChallengeType>(type)) {
    case ChallengeType::PlayForTime:
        return kind == ChallengeEventKind::TimeElapsed;
    case ChallengeType::WinCredits:
    case ChallengeType::SingleSpinWin:
    case ChallengeType::WinCreditsInTime:
        return kind == ChallengeEventKind::CreditsWon;
    case ChallengeType::PlayBonusRounds:
        // These three machines play their main feature as a free-spin round.
        return kind == ChallengeEventKind::BonusRoundEnded ||
               (kind == ChallengeEventKind::FreeSpinRoundEnded &&
                (gameId == 3 || gameId == 20 || gameId == 70));
    case ChallengeType::LoseSpins:
    case ChallengeType::LoseSpinsInTime:
        return kind == ChallengeEventKind::LosingSpin;
    case ChallengeType::WinSpins:
    case ChallengeType::WinSpinsInTime:
        return kind == ChallengeEventKind::WinningSpin;
    case ChallengeType::MatchSymbolsOnLine:
        return kind == ChallengeEventKind::SymbolsMatched;
    default:
        return false;
    }
}

void AdventureChallengeTracker::ReportEvent(ChallengeEventKind kind, int64_t amount) {
    // Events that arrive while a popup is open are dropped, so nothing counts once the result is
    // known.
    if (!IsActive() || popup != ChallengePopup::None) return;
    ChallengeStep& step = steps[currentStep];
    // For a best-single step, SpinPlayed only marks that a new spin began; CheckProgress uses the
    // mark to drop a spin that fell short.
    if (!AccumulatesEvents(step.type, 1) && kind == ChallengeEventKind::SpinPlayed) {
        newSpinPending = 1;
        return;
    }
    // Both passes test the same event. On a type-6 step a TimeElapsed goes only to elapsedMs and a
    // CreditsWon of 500 goes only to progress. On a best-single step, CreditsWon 300 then 200 in
    // one spin leaves progress at 300.
    for (int pass = 1; pass <= 2; ++pass) {
        if (!EventMatchesStep(step.gameId, step.type, kind, pass)) continue;
        if (pass == 2)
            step.elapsedMs += amount;
        else if (AccumulatesEvents(step.type, pass))
            step.progress += amount;
        else if (amount > step.progress)
            step.progress = amount;
    }
}

void AdventureChallengeTracker::CheckProgress() {
    if (!IsActive() || popup != ChallengePopup::None) return;
    ChallengeStep& step = steps[currentStep];
    // On a SingleSpinWin step with target 700, a spin whose best win is 300 is reset to 0 below,
    // so only one spin of 700 or more passes.
    if (step.progress < step.target) {
        // The counted time fails a step only while its target is unmet; a step that reaches its
        // target advances even past the limit.
        if (IsTimedCountType(step.type) && step.elapsedMs >= step.timeLimitMs)
            Fail();
        else if (newSpinPending)
            step.progress = 0;
    } else {
        AdvanceStep();
    }
    // The mark is cleared on every branch, so it only ever covers the spin just checked.
    newSpinPending = 0;
}

void AdventureChallengeTracker::AdvanceStep() {
    if (currentStep + 1 < steps.size()) {
        ++currentStep;
        clockStarted = 0;
        // Resetting clockStarted makes the next machine's step start its own clock.
        if (TheGameManager) TheGameManager->RequestScreenSwitch(steps[currentStep].gameId, false);
        return;
    }
    // currentStep stays on the last step, and the open popup now stops ReportEvent, CheckProgress
    // and CheckTimeOut.
    LoadRewardPicture();
    popup = ChallengePopup::Congratulations;
    if (successSound) successSound->PlayOnce(EffectsVolumePercent());
}

void AdventureChallengeTracker::Fail() {
    popup = ChallengePopup::Failed;
    if (failureSound) failureSound->PlayOnce(EffectsVolumePercent());
}

void AdventureChallengeTracker::CheckTimeOut() {
    if (!IsActive() || popup != ChallengePopup::None || !clockStarted) return;
    const ChallengeStep& step = steps[currentStep];
    if (!HasTimeLimit(step.type)) return;
    // Unsigned subtraction gives the right span even across a wrap of the 32-bit millisecond
    // counter.
    const uint32_t elapsed = timeGetTime() - stepStartTime;
    if (static_cast<int64_t>(elapsed) < step.timeLimitMs) return;
    // A type-0 step is done at its limit and advances; a timed count step still running at its
    // limit fails here.
    if (FailsWhenTimeRunsOut(step.type))
        Fail();
    else
        AdvanceStep();
}

void AdventureChallengeTracker::LoadRewardPicture() {
    // The old picture goes first, so an index with no path leaves rewardPicture null rather than
    // showing the last win's picture.
    DeleteAndClear(rewardPicture);
    const std::string path = RewardPicturePath(challengeIndex);
    if (path.empty()) return;
    rewardPicture = new ZandorSurface();
    rewardPicture->Load(path, true);
}

void AdventureChallengeTracker::PayReward() {
    // Only the challenges of the maps have a reward.
    if (!IsChallengeIndex(challengeIndex)) return;
    const AdventureReward& reward = AdventureRewardTable[challengeIndex];
    PlayerProfile& profile = *CurrentProfile;
    // The balance is chosen by the table row.
    if (reward.balance == RewardBalance::DreamWorld)
        profile.dreamWorldBalance = SaturatingAdd(profile.dreamWorldBalance, reward.cents);
    else
        profile.realWorldBalance = SaturatingAdd(profile.realWorldBalance, reward.cents);
    if (reward.unlockByte >= 0) {
        // unlockByte indexes both the profile's bytes and kUnlockableGameIds; the table uses 0 to
        // 4.
        profile.unlockBytes[reward.unlockByte] = 1;
        GameUnlocked[kUnlockableGameIds[reward.unlockByte]] = 1;
    }
    // The newest map-ending challenge leaves its last step of progress to the map-end journal page,
    // which the pending byte opens. A replay must not: the one taken off would never come back.
    if (reward.endsMap && profile.adventureProgress == challengeIndex) {
        profile.journalPending = 1;
        // Winning 14 as the newest sets progress and challengeIndex to 13; the Continue click then
        // raises progress to 14, one short of map 1's first index.
        --profile.adventureProgress;
        --challengeIndex;
    }
    // The profile is saved here, and again by the Continue click after its own progress change.
    profile.Save();
}
