// The spin road: starting a spin, the lever, the reels from their start to the last stop, the end of a
// spin, the count-up of its win and collecting it. Features and free-spin rounds are in
// FiveReelSpinFeatures.cpp.
#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "casino/GameManager.h"
#include "engine/FiveReelSlotGameClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"

namespace {
// Lever frames before the reels start.
constexpr int32_t LeverFrames = 9;
// The first reel may stop only after this many whole symbols have passed.
constexpr int32_t MinimumStepsBeforeStop = 3;
// Each lever frame needs more than 20 ms to pass, so the nine frames before the reels start take
// at least about 190 ms, and longer at a low frame rate.
constexpr uint32_t LeverStepMs = 20;
constexpr uint32_t WinAnimStepMs = 50;
constexpr uint32_t CountUpStepMs = 100;
// The tick sound is timed apart from the count-up step, so on a plain machine a tick plays at most
// every 175 ms while credits move every 100 ms.
constexpr uint32_t CountUpTickMs = 175;
// Each win on show stays up for a little over 1.55 seconds before the cycle moves to the next one.
constexpr uint32_t LineCycleMs = 1550;
constexpr uint32_t SpinMusicFadeMs = 1500;
constexpr uint32_t FreeSpinWaitMs = 2000;

// One output is shared by every machine, not kept per instance; it writes to the debug log until
// SetSpinTimeOutput replaces it.
FiveReelSlotGameClass::SpinTimeOutput spinTimeOutput = DebugLog;

// The unsigned subtraction still gives the right gap when the clock wraps past zero, and the test
// is strict, so exactly ms milliseconds is not yet enough.
bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

// Without a game manager, challenge events are dropped without notice.
void ReportChallengeEvent(ChallengeEventKind kind, int64_t amount) {
    if (TheGameManager) TheGameManager->ReportChallengeEvent(kind, amount);
}

// One past the last index the line cycle visits: the lines and the four pseudo-lines, wherever the
// machine put them.
int32_t LineCycleLength(int32_t lineCount, int32_t entries, std::initializer_list<int32_t> pseudoLines) {
    // For example, 20 lines and 22 entries give 24; a pseudo-line at index 40 raises that to 41;
    // the result never goes past LineWinSlots.
    int32_t length = std::max(std::clamp(lineCount, 0, MaxPaylines) + 4, entries);
    for (int32_t index : pseudoLines)
        if (index >= 0 && index < LineWinSlots) length = std::max(length, index + 1);
    return std::min(length, LineWinSlots);
}
} // namespace

// Larger steps for larger wins, and never past the hand-pay limit while the meter is still below it.
int32_t FiveReelSlotGameClass::CountUpStep(int32_t pending, int32_t meter) {
    // Examples: 12 pending gives steps of 1, 30 gives 5, 120 gives 10 and 800 gives 50.
    int32_t step = pending < 20 ? 1 : pending < 50 ? 5 : pending < 500 ? 10 : 50;
    // If the meter is 3 below the limit and the step is 10, the step shrinks to 3 so the meter
    // lands on the limit. A meter already at or past the limit is never capped. The 64-bit sum
    // keeps a meter near the integer maximum from wrapping.
    if (meter < HandPayLimit && int64_t{meter} + step > HandPayLimit) step = HandPayLimit - meter;
    return step;
}

// The old output is returned so the caller can put it back later.
FiveReelSlotGameClass::SpinTimeOutput FiveReelSlotGameClass::SetSpinTimeOutput(SpinTimeOutput output) {
    const SpinTimeOutput previous = spinTimeOutput;
    spinTimeOutput = output;
    return previous;
}

// This depends on the enum's order: any state declared after FeaturePending counts as part of the
// bonus game and is routed to UpdateBonusGame.
bool FiveReelSlotGameClass::IsInBonusState() {
    return spinState > SpinState::FeaturePending;
}

void FiveReelSlotGameClass::Spin() {
    // Outside a free-spin round, a challenge always bets the maximum, whatever lines and bet are
    // set.
    if (!freeSpinsRunning && IsChallengeActive()) {
        SpinMaxBet();
        return;
    }
    if (spinState != SpinState::Idle) return;
    // A free spin takes no credits and records nothing. totalBet is still recomputed, because
    // EndSpin divides the win by it to pick a jingle.
    if (freeSpinsRunning) {
        PlayLeverSound();
        totalBet = linesPlayed * betPerLine;
        --freeSpinsLeft;
        ++freeSpinsPlayed;
    } else {
        if (totalBet <= 0 || creditMeter < totalBet) return;
        if (jingleSample) jingleSample->Stop();
        PlayLeverSound();
        totalBet = linesPlayed * betPerLine;
        creditMeter -= totalBet;
        // Only paid spins mark a record as due.
        spinRecordDue = 1;
    }
    linesOverlayShown = 0;
    leverFrame = 0;
    spinState = SpinState::LeverPull;
    // The lever clock and the spin clock start together, so the spin time reported when the reels
    // stop includes the lever pull.
    leverStepTime = spinStartTime = timeGetTime();
    spinTimeMs = 0.0f;
}

void FiveReelSlotGameClass::SpinMaxBet() {
    if (spinState != SpinState::Idle) return;
    if (TheGameManager) TheGameManager->StartChallengeTimer();
    const bool challenge = IsChallengeActive();
    // Outside a challenge the meter must cover 5 credits on every line; 20 lines need 100. The
    // products are done in 64 bits so they cannot overflow.
    if (!challenge && int64_t{creditMeter} < int64_t{lineCount} * 5) return;
    linesOverlayShown = 0;
    linesPlayed = lineCount;
    betPerLine = 5;
    totalBet = lineCount * 5;
    // A challenge spin is free.
    if (!challenge) creditMeter -= totalBet;
    if (!freeSpinsRunning) spinRecordDue = 1;
    // Nothing has been paid yet on this spin.
    paidMeter = 0;
    leverFrame = 0;
    spinState = SpinState::LeverPull;
    spinTimeMs = 0.0f;
    leverStepTime = spinStartTime = timeGetTime();
    if (jingleSample) jingleSample->Stop();
    PlayLeverSound();
}

void FiveReelSlotGameClass::UpdateSpin() {
    // This is cleared every frame so the flag is only seen in the frame where UpdateShowWins moved
    // to another line.
    lineCycleStepped = 0;
    if (IsInBonusState()) {
        UpdateBonusGame();
        return;
    }
    // The intro jingle plays only once, and waits while the money-entry screen is open.
    if (!introJinglePlayed && !moneyEntryOpen) {
        PlayJingle(1, 0);
        introJinglePlayed = 1;
    }
    if (IsPayTableShown()) UpdatePayTable();

    const uint32_t now = timeGetTime();
    switch (spinState) {
    case SpinState::Idle:
        if (!freeSpinsRunning) break;
        if (MoreThan(now, winAnimStepTime, WinAnimStepMs)) {
            winAnimStep = std::min(winAnimStep + 1, 4);
            winAnimStepTime = now;
        }
        // The next free spin starts by itself once the last one's wins have been on show.
        if (winCycleDone && MoreThan(now, winCycleDoneTime, FreeSpinWaitMs) && freeSpinsLeft > 0) {
            // The last spin's wins and triggers are cleared before Spin checks the state and
            // charges nothing.
            ClearSpinResults();
            Spin();
        }
        break;
    case SpinState::LeverPull:
        AnimateLeverPull();
        // When the ninth frame is reached, the next frame starts the reels.
        if (leverFrame == LeverFrames) spinState = SpinState::StartReels;
        break;
    case SpinState::StartReels:
        UpdateStartReels();
        break;
    case SpinState::ReelsSpinning:
        UpdateReelsSpinning();
        break;
    case SpinState::ShowWins:
        UpdateShowWins();
        break;
    case SpinState::WinCollected:
        // WinCollected lasts one frame, which lets CollectWin tell a fresh collect from a second
        // press.
        spinState = SpinState::ShowWins;
        break;
    case SpinState::FeaturePending:
        UpdateFeaturePending();
        break;
    default: // the hand pay waits for its click
        break;
    }
}

// At most one frame moves per call, so a slow frame rate slows the lever as well.
void FiveReelSlotGameClass::AnimateLeverPull() {
    const uint32_t now = timeGetTime();
    if (!MoreThan(now, leverStepTime, LeverStepMs)) return;
    ++leverFrame;
    leverStepTime = now;
}

void FiveReelSlotGameClass::UpdateStartReels() {
    // This state lasts a single frame: the stops are drawn and the old line wins are cleared
    // before any reel moves.
    spinState = SpinState::ReelsSpinning;
    ChooseReelStops();
    ClearSpinLineWins();
    lastWin = 0;
    // Spin music plays only on paid spins. It is faded out when the last reel stops its bounce.
    if (soundOn && !freeSpinsRunning) PlayLoopedIfAudible(spinMusicSample, MusicVolumePercent());
    RestartReelMotion();
    reelStartTime = reelMotion.reelScrollTime;
    OnSpinStart();
}

void FiveReelSlotGameClass::RestartReelMotion() {
    reelMotion.nextReelToStop = 0;
    reelMotion.reelStepsScrolled = 0;
    // Every reel starts unarmed, so none can stop until its target has been fed in.
    std::fill(std::begin(reelMotion.stopNotArmed), std::end(reelMotion.stopNotArmed), 1);
    reelMotion.bounceFinished = 0;
    reelMotion.reelBouncing = 0;
    reelMotion.bounceOffset = 0;
    reelMotion.scrollOffset = ReelMotion::ScrollStep;
    const uint32_t now = timeGetTime();
    reelMotion.reelArmDelayStart = reelMotion.reelScrollTime = now;
    // The first reel waits between 200 and 899 ms before it may be armed.
    reelMotion.reelArmDelay = static_cast<int32_t>(RandomUInt32() % 700 + 200);
}

void FiveReelSlotGameClass::ChooseReelStops() {
    // Each target is 0 to 63. ReadReelColumn turns any position outside the strip into symbol 0.
    for (int32_t& target : stopTargets)
        target = static_cast<int32_t>(RandomUInt32() & 63);
}

bool FiveReelSlotGameClass::FeedReelStop(int32_t (&positions)[4], int32_t target, int32_t& notArmed,
                                         bool mayFeed, int32_t offset) {
    // The target is fed in above the window and scrolls down into place; a target already on view
    // waits until it has scrolled out, so the reel turns once more.
    if (!mayFeed || notArmed != 1 || offset != 0) return false;
    if (target == positions[0] || target == positions[1] || target == positions[2]) return false;
    // Slot 3 sits above the window. The reel stops when this value has scrolled down to slot 0.
    positions[3] = target;
    // Once armed, a reel is not fed again until the next RestartReelMotion or ClearSpinResults.
    notArmed = 0;
    return true;
}

void FiveReelSlotGameClass::ReadReelColumn(const int32_t (&positions)[4], const int32_t (&strip)[StripLength],
                                           int32_t (&column)[RowCount]) {
    for (int32_t row = 0; row < RowCount; ++row) {
        // Slot RowCount-1 is read into row 0, so the window's rows run from top to bottom while
        // the slots run upward.
        const int32_t position = positions[RowCount - 1 - row]; // top, middle, bottom
        column[row] = position >= 0 && position < StripLength ? strip[position] : 0;
    }
}

bool FiveReelSlotGameClass::ArmDelayPassed() const {
    return reelMotion.ArmDelayPassed(timeGetTime());
}

void FiveReelSlotGameClass::DrawNextReelDelay() {
    // Later reels wait only 0 to 149 ms after the one before them, so they stop in quick order.
    reelMotion.reelArmDelay = static_cast<int32_t>(RandomUInt32() % 150);
}

bool FiveReelSlotGameClass::MayStopReel(int32_t) {
    // By default any reel may stop at once; a machine can override this to hold a reel back.
    return true;
}

void FiveReelSlotGameClass::UpdateReelsSpinning() {
    // Win evaluation waits for the one frame in which UpdateReelStops reports that the last reel
    // has settled.
    if (UpdateReelStops(stopTargets, true) != ReelCount - 1) return;
    spinTimeMs = static_cast<float>(timeGetTime() - spinStartTime);
    // The time is written only when an output is set and this machine asks for it; it is given in
    // seconds.
    if (spinTimeOutput && writesSpinTime) {
        char line[64];
        std::snprintf(line, sizeof line, "Total Spin Time: %f\n", spinTimeMs / 1000.0);
        spinTimeOutput(line);
    }
    EvaluateWins();
    shownLineChanged = 0;
    // During a round, the figure shown is the round's running total and not this spin's win.
    lastWin = freeSpinsRunning ? freeSpinWin : spinWin;
    EndSpin();
}

int32_t FiveReelSlotGameClass::UpdateReelStops(const int32_t (&targets)[ReelCount], bool anticipation) {
    return UpdateReelStops(targets, anticipation, reelStrips, reelWindow);
}

int32_t FiveReelSlotGameClass::UpdateReelStops(const int32_t (&targets)[ReelCount], bool anticipation,
                                               const int32_t (&strips)[ReelCount][StripLength],
                                               int32_t (&window)[ReelCount][RowCount]) {
    // While a reel bounces, the others keep scrolling, and nothing is armed or stopped.
    if (reelMotion.Bouncing()) {
        ScrollReels();
        BounceStoppingReel();
        return -1;
    }
    const int32_t reel = reelMotion.nextReelToStop;
    if (reel < 0 || reel >= ReelCount) return -1;
    const uint32_t now = timeGetTime();
    const int32_t target = targets[reel];
    // Feeding waits for the arm delay, and for any finished bounce to be dealt with first.
    FeedReelStop(reelPositions[reel], target, reelMotion.stopNotArmed[reel],
                 ArmDelayPassed() && !reelMotion.bounceFinished, reelMotion.scrollOffset);

    int32_t stopped = -1;
    // A reel is done only when it sits on its target and its bounce has finished. Its window is
    // then read, and anticipation can react to it.
    if (reelPositions[reel][0] == target && reelMotion.bounceFinished) {
        reelMotion.bounceFinished = 0;
        reelMotion.reelBouncing = 0;
        reelMotion.bounceOffset = 0;
        ReadReelColumn(reelPositions[reel], strips[reel], window[reel]);
        if (anticipation) PlayAnticipationSound(reel, window[reel]);
        ++reelMotion.nextReelToStop;
        // The caller ends the spin in the frame the last reel stops.
        if (reelMotion.nextReelToStop >= ReelCount) return reel;
        DrawNextReelDelay();
        // The next reel's delay is measured from the moment this one settled.
        reelMotion.reelArmDelayStart = now;
        stopped = reel;
    }

    ScrollReels();

    // After a stop this is already the next reel, so that reel may start its bounce in the same
    // frame.
    const int32_t stopping = reelMotion.nextReelToStop;
    if (reelPositions[stopping][0] == targets[stopping] && !reelMotion.bounceFinished &&
        reelMotion.reelStepsScrolled >= MinimumStepsBeforeStop && MayStopReel(stopping)) {
        SelectReelStopSound();
        PlayReelStopSound();
        // Only the last reel's stop fades the spin music over 1.5 seconds and cuts any jingle.
        if (stopping == ReelCount - 1) {
            if (spinMusicSample)
                spinMusicSample->FadeOut(SpinMusicFadeMs, MusicVolumePercent(), kFadeOutPause);
            if (jingleSample) jingleSample->Stop();
        }
        reelMotion.StartBounce(timeGetTime());
    }
    // The return is the reel that settled this frame, or -1 if none did; the last reel is reported
    // by the early return above.
    return stopped;
}

void FiveReelSlotGameClass::ScrollReels() {
    reelMotion.Scroll(timeGetTime(), reelPositions);
}

void FiveReelSlotGameClass::ScrollReelsTimed() {
    reelMotion.ScrollTimed(timeGetTime(), reelPositions);
}

void FiveReelSlotGameClass::BounceStoppingReel() {
    reelMotion.Bounce(timeGetTime());
}

void FiveReelSlotGameClass::RandomizeReels() {
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        // k runs from 0 to 60, so the four slots k to k+3 stay within 0 to 63; for example, 60
        // gives 63, 62, 61 and 60.
        const int32_t k = static_cast<int32_t>(RandomUInt32() % 61);
        reelPositions[reel][0] = k + 3;
        reelPositions[reel][1] = k + 2;
        reelPositions[reel][2] = k + 1;
        reelPositions[reel][3] = k;
        for (int32_t row = 0; row < RowCount; ++row)
            reelWindow[reel][row] = StripSymbol(reel, RowCount - 1 - row);
    }
}

void FiveReelSlotGameClass::EndSpin() {
    // A trigger sends the spin to FeaturePending, with every win animation frame shown.
    // Statistics, win sounds and the challenge report are skipped on this path.
    if (bonusTriggered || inGameBonusTriggered || freeSpinsTriggered) {
        // The spin's own wins wait until the feature has ended.
        bonusGameRunning = 0;
        inGameBonusRunning = 0;
        shownLineChanged = 1;
        winAnimStep = 4;
        featureStartTime = timeGetTime();
        spinState = SpinState::FeaturePending;
        SetFeatureStartDelay();
        PlayFeatureTriggerSound();
        PlayOnceIfAudible(featureTriggerSample, EffectsVolumePercent());
        return;
    }
    bonusGameRunning = 0;
    inGameBonusRunning = 0;
    // Statistics count paid spins only.
    if (!freeSpinsRunning) RecordSpinStatistics();
    PlayWinSound();
    if (winSoundChosen && totalBet > 0 && spinWin > 0) {
        // The division is whole-number: with a bet of 100, a win of 2500 is 25 times the bet and
        // plays jingle 5, 10000 plays jingle 6, and 2499 starts the count-up loop if the machine
        // uses one.
        const int32_t multiple = spinWin / totalBet;
        if (multiple >= 100)
            PlayJingle(6, 0);
        else if (multiple >= 25)
            PlayJingle(5, 0);
        else if (UsesCountUpLoopSound())
            StartCountUpLoopSound();
    }
    spinState = SpinState::ShowWins;
    winAnimStep = 0;
    const uint32_t now = timeGetTime();
    // Every count-up and animation clock starts here, so the first step comes 100 ms after the
    // reels stop.
    countUpStepTime = lastCountUpStepTime = countUpTickTime = winAnimStepTime = now;
    displayTimers[0] = displayTimers[1] = now;
    // The first win is shown at once.
    lineCycleTime = 0;
    if (!freeSpinsRunning) ReportSpinToChallenge();
}

void FiveReelSlotGameClass::ReportSpinToChallenge() {
    // Free spins are never reported to the challenge; only the paid spin that started the round
    // is.
    ReportChallengeEvent(ChallengeEventKind::SpinPlayed, 1);
    if (spinWin > 0) {
        ReportChallengeEvent(ChallengeEventKind::WinningSpin, 1);
        ReportChallengeEvent(ChallengeEventKind::CreditsWon, spinWin);
    } else {
        ReportChallengeEvent(ChallengeEventKind::LosingSpin, 1);
    }
    if (TheGameManager) TheGameManager->CheckChallengeProgress();
}

void FiveReelSlotGameClass::UpdateShowWins() {
    const uint32_t now = timeGetTime();
    // Outside a challenge the count-up stops at the limit and the rest is paid by hand. Every click of a
    // free-spin round goes to the round, so a cheque shown then could never be cashed: the round plays
    // out first, and the check falls on the spin end that pays it.
    if (!handPayHeld && !freeSpinsRunning && !IsChallengeActive() && creditMeter >= HandPayLimit) {
        // The whole remaining win is credited at once, and the HandPay state then waits for a
        // click.
        paidMeter += spinWin;
        creditMeter += spinWin;
        spinWin = 0;
        spinState = SpinState::HandPay;
        return;
    }
    if (MoreThan(now, winAnimStepTime, WinAnimStepMs)) {
        winAnimStep = std::min(winAnimStep + 1, 4);
        winAnimStepTime = now;
    }
    if (MoreThan(now, lineCycleTime, LineCycleMs)) {
        lineCycleTime = now;
        AdvanceShownLine();
        winAnimStep = 0;
        lineCycleStepped = 1;
    }
    // During a round, the amount counted is the round's running total.
    const int32_t pending = freeSpinsRunning ? freeSpinWin : spinWin;
    if (MoreThan(now, countUpTickTime, CountUpTickMs)) {
        countUpTickTime = now;
        const bool loopSound = UsesCountUpLoopSound();
        // With the loop sound, a tick stops the loop once nothing is left to count; without it,
        // each tick plays while credits remain.
        if (loopSound && pending <= 0) StopCountUpLoopSound();
        if (!loopSound && pending > 0) PlayCountUpTick();
    }
    if (MoreThan(now, lastCountUpStepTime, CountUpStepMs)) {
        lastCountUpStepTime = countUpStepTime = now;
        if (freeSpinsRunning) {
            CountUpFreeSpinWin();
        } else if (spinWin <= 0) {
            OnNothingToCountUp();
        } else {
            // A held hand pay lets the count run on past the limit in whole steps, none cut short.
            const int32_t step = CountUpStep(spinWin, handPayHeld ? HandPayLimit : creditMeter);
            spinWin -= step;
            creditMeter += step;
            paidMeter += step;
        }
    }
}

bool FiveReelSlotGameClass::IsWinOnShow(int32_t index) const {
    if (index < 0 || index >= LineWinSlots) return false;
    // Real paylines are on show when they have a winning symbol; the pseudo-lines below are on
    // show by their amount.
    if (index < lineCount && index < MaxPaylines) return lineSymbol[index] > 0;
    if (index == scatterLineIndex || index == bonusLineIndex || index == inGameBonusLineIndex)
        return lineWins[index] > 0;
    // The round's running total has its own box while the round runs.
    if (index == freeSpinLineIndex) return lineWins[index] > 0 && !freeSpinsRunning;
    return false;
}

void FiveReelSlotGameClass::AdvanceShownLine() {
    const uint32_t now = timeGetTime();
    const int32_t length =
        LineCycleLength(lineCount, spinWinEntries,
                        {scatterLineIndex, bonusLineIndex, inGameBonusLineIndex, freeSpinLineIndex});
    int32_t onShow = 0;
    // The count decides whether the search below can end: with at least one win on show, the
    // do-while always finds one.
    for (int32_t index = 0; index < length; ++index)
        onShow += IsWinOnShow(index);
    if (onShow == 0) {
        if (!winCycleDone) {
            winCycleDone = 1;
            winCycleDoneTime = now;
        }
        return;
    }
    int32_t next = shownLine;
    do {
        // Starting from -1 after a clear, the first win found is the one with the lowest index.
        // Wrapping past the end marks a full pass of the cycle, which free spins wait for.
        ++next;
        if (next >= length) {
            next = 0;
            if (!winCycleDone) {
                winCycleDone = 1;
                winCycleDoneTime = now;
            }
        }
    } while (!IsWinOnShow(next));
    if (next != shownLine) shownLineChanged = 1;
    shownLine = next;
}

void FiveReelSlotGameClass::ClearSpinLineWins() {
    // This matches LineCycleLength without the pseudo-lines; those are cleared one by one below.
    // For example, 20 lines and 10 entries clear indices 0 to 23.
    const int32_t end = std::min(std::max(std::max(lineCount, 0) + 4, spinWinEntries), LineWinSlots);
    auto clear = [this](int32_t index) {
        if (index < 0 || index >= LineWinSlots) return;
        // The round's running total is kept between the spins of a round.
        if (freeSpinsRunning && index == freeSpinLineIndex) return;
        lineWins[index] = 0;
    };
    for (int32_t index = 0; index < end; ++index)
        clear(index);
    for (int32_t index : {scatterLineIndex, bonusLineIndex, inGameBonusLineIndex, freeSpinLineIndex})
        clear(index);
}

void FiveReelSlotGameClass::ClearWinTriggersAndShowing() {
    paidMeter = 0;
    scatterPaid = 0;
    bonusTriggered = 0;
    inGameBonusTriggered = 0;
    freeSpinsTriggered = 0;
    winAnimStep = 0;
    // -1 means no line is shown, so the next advance starts its search at index 0.
    shownLine = -1;
    shownLineChanged = 0;
    winCycleDone = 0;
    winCycleDoneTime = timeGetTime();
}

void FiveReelSlotGameClass::ClearWinResults(int32_t lines) {
    ClearWinTriggersAndShowing();
    spinWin = 0;
    std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
    // The whole list of entries is cleared even when fewer lines are passed in, but never more
    // than MaxPaylines.
    lines = std::clamp(std::max(lines, spinWinEntries), 0, MaxPaylines);
    std::fill(lineSymbol, lineSymbol + lines, 0);
    std::fill(lineRunLength, lineRunLength + lines, 0);
    ClearSpinLineWins();
    lastWin = 0;
}

void FiveReelSlotGameClass::ClearSpinResults() {
    ClearWinResults(lineCount);
    std::fill(std::begin(reelMotion.stopNotArmed), std::end(reelMotion.stopNotArmed), 1);
    leverFrame = 0;
    // A random 0 or 1.
    marqueeFlag = static_cast<int32_t>(RandomUInt32() & 1);
    marqueeIndex = ChooseMarqueeText();
    featureTriggerCount = 0;
    RestartAnimations();
    ResetAnticipation();
    // Any jingle, win or extra sound still playing from the last spin is cut off.
    for (ZandorSample* sample : {jingleSample.get(), winSample.get(), extraSample.get()})
        if (sample) sample->Stop();
    wildInWin = 0;
    if (UsesCountUpLoopSound()) StopCountUpLoopSound();
}

bool FiveReelSlotGameClass::CollectWin(bool byKey) {
    // During a round, wins are counted into the round and cannot be collected.
    if (freeSpinsRunning) return false;
    if (spinState == SpinState::ShowWins && spinWin > 0) {
        paidMeter += spinWin;
        // A collect that would carry the meter past the limit becomes a hand pay. The 64-bit sum
        // avoids overflow.
        if (!IsChallengeActive() && int64_t{creditMeter} + spinWin > HandPayLimit) {
            creditMeter += spinWin;
            // A click leaves the win on show until the cheque is cashed.
            if (byKey) spinWin = 0;
            spinState = SpinState::HandPay;
        } else {
            creditMeter += spinWin;
            spinWin = 0;
            winCollectedTime = timeGetTime();
            spinState = SpinState::WinCollected;
        }
        return true;
    }
    // A second press after the win has been collected, or a press on a spin with no win, clears
    // the results and goes back to Idle, unless a bonus is still waiting.
    if ((spinState == SpinState::ShowWins && spinWin <= 0) ||
        (spinState == SpinState::WinCollected && !bonusTriggered)) {
        ClearSpinResults();
        spinState = SpinState::Idle;
        return true;
    }
    return false;
}
