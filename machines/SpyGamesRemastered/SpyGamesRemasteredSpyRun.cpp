// The spy run of "Daz Oreze Remastered": the trigger, the spies' steps through the frozen window, the
// wins collected between steps into the Spy total, and the end that records the run once.
#include <algorithm>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "machines/SpyGamesRemastered/SpyGamesRemastered.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace SpyGamesRemastered;
using namespace dashboard;

namespace {

constexpr RgbColour Yellow{255, 255, 0};
constexpr RgbColour White{255, 255, 255};

// The path's cell code (row x 5 + reel) of a position from 1 to 15.
int32_t PathCell(int32_t position) {
    // A position outside 1 to SpyPathLength is clamped to the nearer end, so the lookup never
    // leaves SpyPath.
    return SpyPath[std::clamp(position, 1, SpyPathLength) - 1];
}

int32_t FadeAlpha(uint32_t since, uint32_t stepMs) {
    // One alpha unit per stepMs, capped at 255: with stepMs 4, 600 ms gives 150 and 2000 ms gives
    // 255.
    return static_cast<int32_t>(std::min<uint32_t>(since / stepMs, 255));
}

} // namespace

void SpyGamesRemasteredSlotGameClass::ResetSpyRun() {
    // Every timer starts from now, and both spies sit inactive at SpyEntering, ready for the next
    // start.
    const uint32_t now = timeGetTime();
    spyStepDone = 0;
    spiesRunning = 0;
    plateFadingBack = 0;
    collectPending = 0;
    markedRows = 0;
    spyTotal = 0;
    for (Spy& spy : spies)
        spy = Spy{0, 0, SpyEntering, now};
    plateFadeStart = now;
    stepWaitTime = now;
}

int32_t SpyGamesRemasteredSlotGameClass::CountActiveSpies() const {
    return static_cast<int32_t>(
        std::count_if(std::begin(spies), std::end(spies), [](const Spy& spy) { return spy.active != 0; }));
}

bool SpyGamesRemasteredSlotGameClass::SpyStandsOn(int32_t reel, int32_t row, int32_t lastPosition) const {
    // Cells use the path's code, row × ReelCount + reel, so reel 2 of row 1 is 7.
    const int32_t cell = row * ReelCount + reel;
    for (const Spy& spy : spies)
        if (spy.active && spy.position >= 1 && spy.position <= lastPosition && PathCell(spy.position) == cell)
            return true;
    return false;
}

// ----- The trigger and the start -----

void SpyGamesRemasteredSlotGameClass::CheckInGameBonusTrigger() {
    // The marks are refreshed first. A step whose win still waits for its collect blocks the
    // check, and during the run every check triggers the next step. Otherwise the spin needs at
    // least one Wild anywhere and one marked reel-5 row, and the number of marked rows decides
    // between one spy and two.
    UpdateReel5Marks();
    if (spyStepDone) return;
    if (spiesRunning) {
        inGameBonusTriggered = 1;
        return;
    }
    int32_t wilds = 0;
    for (const auto& column : reelWindow)
        wilds += static_cast<int32_t>(std::count(std::begin(column), std::end(column), Wild));
    int32_t rows = 0;
    for (uint8_t mark : reel5Marks)
        rows += mark != 0;
    if (wilds < 1 || rows < 1) return;
    markedRows = rows;
    inGameBonusTriggered = 1;
    symbolAnimations[Scatter - 1].Restart();
    symbolAnimations[SpyGirl - 1].Restart();
}

void SpyGamesRemasteredSlotGameClass::SetFeatureStartDelay() {
    // Only the first trigger waits SpyStartDelayMs; each later step starts at once.
    featureStartDelay = spiesRunning ? 0 : static_cast<int32_t>(SpyStartDelayMs);
}

// A fresh sample at every trigger and step, the one before freed with it; silent between steps.
void SpyGamesRemasteredSlotGameClass::PlayFeatureTriggerSound() {
    featureTriggerSample.reset(new ZandorSample);
    if (!spiesRunning) featureTriggerSample->OpenStream(std::string(SoundFolder) + "SGRBonus.mp3");
}

void SpyGamesRemasteredSlotGameClass::PlaySpyRunSounds() {
    // Slot 0 always draws from the spy guy's sounds and slot 1 from the girl's, whatever figure
    // each shows; an inactive slot stays silent.
    Owned<ZandorSample>* sets[2] = {spyGuyRunSounds, spyGirlRunSounds};
    for (int32_t index = 0; index < 2; ++index) {
        if (!spies[index].active) continue;
        ZandorSample* sound = sets[index][RandomUInt32() % RunSoundCount];
        PlayOnceIfAudible(sound, EffectsVolumePercent());
    }
}

void SpyGamesRemasteredSlotGameClass::StartInGameBonus() {
    // During the run this only moves to the step state and restarts each active spy's step clock.
    // On the first start spy 0 takes SpyGuyFigure or the index after it at random; with two or
    // more marked rows, spy 1 takes the other figure and waits a step.
    const uint32_t now = timeGetTime();
    if (spiesRunning) {
        spinState = SpinState::InGameBonus + 1;
        for (Spy& spy : spies)
            if (spy.active) spy.stepStart = now;
        PlaySpyRunSounds();
        return;
    }
    spinState = SpinState::InGameBonus;
    spiesRunning = 1;
    if (bonusMusic) bonusMusic->Play(MusicVolumePercent());
    for (Spy& spy : spies)
        spy = Spy{0, 0, SpyEntering, now};
    spies[0] = Spy{1, SpyGuyFigure + static_cast<int32_t>(RandomUInt32() & 1), SpyEntering, now};
    // A second marked row brings the other spy, one step behind.
    if (markedRows > 1)
        spies[1] = Spy{1, spies[0].figure == SpyGuyFigure ? SpyGirlFigure : SpyGuyFigure, SpyWaiting, now};
    PlaySpyRunSounds();
    messageToggle = 0;
    messageToggleTime = now;
}

// ----- The steps -----

void SpyGamesRemasteredSlotGameClass::DrawReelFrame() {
    // Stepping means the run is on, a step is triggered and the state is one of the two step
    // states; ShownWinRuleNow tests the same condition.
    const bool stepping = spiesRunning && inGameBonusTriggered &&
                          (spinState == SpinState::InGameBonus || spinState == SpinState::InGameBonus + 1);
    DrawSpies(timeGetTime(), stepping);
}

void SpyGamesRemasteredSlotGameClass::DrawSpies(uint32_t now, bool stepping) {
    // cellOf turns a path code into the cellPositions index reel × RowCount + row, so code 7
    // becomes reel 2, row 1.
    const auto cellOf = [this](int32_t position) {
        const int32_t cell = PathCell(position);
        return cellPositions[cell % ReelCount * RowCount + cell / ReelCount];
    };
    bool allDone = true;
    for (const Spy& spy : spies) {
        if (!spy.active) continue;
        FrameAnimation& animation = symbolAnimations[std::clamp(spy.figure, 0, SymbolCount - 1)];
        animation.UpdatePingPong(SpyHoldEndMs, SpyHoldStartMs);
        if (!stepping) {
            if (spy.position >= 1 && spy.position <= SpyPathLength) {
                const Point at = cellOf(spy.position);
                animation.DrawCurrentFrame(at.x, at.y);
            }
            continue;
        }
        // t is the share of SpyStepMs elapsed, from 0 to 1; a waiting spy still counts toward
        // allDone before it is skipped.
        const double t = std::clamp(static_cast<double>(now - spy.stepStart) / SpyStepMs, 0.0, 1.0);
        if (t < 1.0) allDone = false;
        // A second spy waits one step off the reels before it enters.
        if (spy.position == SpyWaiting) continue;
        Point from{}, to{};
        // An entering spy slides in from SpyEntryX at the first cell's height, and a spy on the
        // last cell slides out to SpyExitX at its own height.
        if (spy.position == SpyEntering) {
            to = cellOf(1);
            from = {SpyEntryX, to.y};
        } else if (spy.position < SpyPathLength) {
            from = cellOf(spy.position);
            to = cellOf(spy.position + 1);
        } else {
            from = cellOf(SpyPathLength);
            to = {SpyExitX, from.y};
        }
        animation.DrawCurrentFrame(static_cast<int32_t>((1.0 - t) * from.x + t * to.x),
                                   static_cast<int32_t>((1.0 - t) * from.y + t * to.y));
    }
    // This runs in the frame where every active spy has finished its slide; FinishSpyStep clears
    // inGameBonusTriggered, which stops further calls.
    if (stepping && allDone) FinishSpyStep(now);
}

void SpyGamesRemasteredSlotGameClass::FinishSpyStep(uint32_t now) {
    // Each active spy moves one position, and a spy that passes the last cell leaves the run.
    // spyStepDone holds off the trigger until this step is collected, and with no spy left the
    // plate starts fading back.
    for (Spy& spy : spies) {
        if (!spy.active) continue;
        if (++spy.position > SpyPathLength) spy.active = 0;
    }
    spyStepDone = 1;
    if (CountActiveSpies() == 0) {
        spiesRunning = 0;
        plateFadingBack = 1;
        plateFadeStart = now;
    }
    inGameBonusTriggered = 0;
    if (spiesRunning) {
        // The frozen window paid again with the spies as wilds, shown like a spin of its own.
        ReevaluateSpin();
        collectPending = 1;
        RestartSymbolAnimations();
        stepWaitTime = now;
        return;
    }
    // The bonus rows read spyTotal before the spin is recorded, since RecordSpinStatistics zeroes
    // it.
    RecordBonusStatistics();
    ClearSpinResults();
    // The starting spin is recorded here, once, with the Spy total as its win.
    EndSpin();
    if (bonusMusic) bonusMusic->Stop();
    collectPending = 0;
    stepWaitTime = now;
}

// A step's win is known only once the spies stand on their new cells and the frozen window is scored
// again, in the frame that shows and pays it.
ShownWinRule SpyGamesRemasteredSlotGameClass::ShownWinRuleNow() const {
    const bool stepping = spiesRunning && inGameBonusTriggered &&
                          (spinState == SpinState::InGameBonus || spinState == SpinState::InGameBonus + 1);
    return stepping ? ShownWinRule::LastValueShownAsPaid : ShownWinRule::Kept;
}

// ----- Between the steps -----

void SpyGamesRemasteredSlotGameClass::UpdateSpin() {
    const uint32_t now = timeGetTime();
    if (spiesRunning) {
        if (bonusMusic) bonusMusic->Update();
        if (now - messageToggleTime > SpyMessageToggleMs) {
            messageToggle = !messageToggle;
            messageToggleTime = now;
        }
    }
    // The step wins bypass the hand pay; the cheque waits for the run's end.
    handPayHeld = spiesRunning;
    // Only a step that moves credits counts as a count-up step for the collect's wait.
    const bool counting = spinState == SpinState::ShowWins && spinWin > 0;
    // counting is taken before the base update. When this step moved no credits, the base's new
    // countUpStepTime is undone, so the collect wait runs from the last real count.
    const uint32_t lastCounted = countUpStepTime;
    FiveReelSlotGameClass::UpdateSpin();
    if (!spiesRunning || spinState != SpinState::ShowWins) return;
    if (!counting) countUpStepTime = lastCounted;
    ContinueSpyRun(now);
}

void SpyGamesRemasteredSlotGameClass::ContinueSpyRun(uint32_t now) {
    // Nothing happens until the step's win is fully counted and its cycle shown. A pending collect
    // waits SpyCollectAfterCountMs after the last count step; after the collect, the next step
    // waits SpyNextStepMs.
    if (spinWin > 0 || !winCycleDone) return;
    if (collectPending) {
        if (now - countUpStepTime > SpyCollectAfterCountMs) CollectSpyStep(now);
    } else if (now - stepWaitTime > SpyNextStepMs) {
        StartNextSpyStep(now);
    }
}

void SpyGamesRemasteredSlotGameClass::CollectSpyStep(uint32_t now) {
    // spyTotal takes paidMeter as it stands at the collect; the marks are refreshed so the next
    // trigger check reads the window on view.
    spyTotal += paidMeter;
    collectPending = 0;
    ClearSpinResults();
    UpdateReel5Marks();
    stepWaitTime = now;
}

void SpyGamesRemasteredSlotGameClass::StartNextSpyStep(uint32_t now) {
    // With spies still running and spyStepDone clear, this sets inGameBonusTriggered again before
    // EndSpin.
    CheckInGameBonusTrigger();
    EndSpin();
    stepWaitTime = now;
}

void SpyGamesRemasteredSlotGameClass::HurrySpyRun() {
    // A first press finishes the count: the rest of spinWin goes to both meters at once and the
    // cycle is marked done, with its time stamped only if it was not done before. A later press
    // with a collect pending collects and starts the next step without either wait.
    const uint32_t now = timeGetTime();
    if (spinWin > 0 || !winCycleDone) {
        paidMeter += spinWin;
        creditMeter += spinWin;
        spinWin = 0;
        if (!winCycleDone) winCycleDoneTime = now;
        winCycleDone = 1;
        return;
    }
    if (!collectPending) return;
    CollectSpyStep(now);
    StartNextSpyStep(now);
}

bool SpyGamesRemasteredSlotGameClass::HandleMouseDown(int x, int y, uint8_t* outA, uint8_t* outB) {
    // During a run's win display, a click or key goes to HurrySpyRun and is not passed on.
    if (spiesRunning && spinState == SpinState::ShowWins) {
        HurrySpyRun();
        return true;
    }
    return FiveReelSlotGameClass::HandleMouseDown(x, y, outA, outB);
}

bool SpyGamesRemasteredSlotGameClass::HandleChar(uint8_t character, int x, int y, uint8_t* outA,
                                                 uint8_t* outB) {
    if (spiesRunning && spinState == SpinState::ShowWins) {
        HurrySpyRun();
        return true;
    }
    return FiveReelSlotGameClass::HandleChar(character, x, y, outA, outB);
}

// ----- Drawing -----

void SpyGamesRemasteredSlotGameClass::DrawReelPlateOverlay() {
    const uint32_t now = timeGetTime();
    // Three phases. While the trigger is pending, the normal plate fades out at PlateFadeOutStepMs
    // and the bonus plate fades in at PlateFadeInStepMs. During the run the bonus plate is drawn
    // whole. Afterwards the two fade back until alpha reaches 255, which ends plateFadingBack.
    if (spinState == SpinState::FeaturePending && inGameBonusTriggered && !spiesRunning) {
        const uint32_t since = now - featureStartTime;
        if (reelPlatePicture) reelPlatePicture->DrawBlended(0, 0, 255 - FadeAlpha(since, PlateFadeOutStepMs));
        if (bonusReelPlate) bonusReelPlate->DrawBlended(0, 0, FadeAlpha(since, PlateFadeInStepMs));
    } else if (spiesRunning) {
        if (bonusReelPlate) bonusReelPlate->Draw(0, 0);
    } else if (plateFadingBack) {
        const int32_t alpha = FadeAlpha(now - plateFadeStart, PlateFadeInStepMs);
        if (bonusReelPlate) bonusReelPlate->DrawBlended(0, 0, 255 - alpha);
        if (reelPlatePicture) reelPlatePicture->DrawBlended(0, 0, alpha);
        if (alpha >= 255) plateFadingBack = 0;
    }
}

// The announcement while the run is pending: boxes on the wilds and on reel 5's marked rows.
void SpyGamesRemasteredSlotGameClass::DrawInGameBonusWin() {
    if (spiesRunning) return;
    // The boxes blink by winBoxFrames over steps 0 to 4, on every Wild and on each marked reel-5
    // row.
    RenewBonusWinBoxes();
    if (winAnimStep >= 0 && winAnimStep < 5 && winBoxFrames[winAnimStep])
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == Wild || (reel == ReelCount - 1 && reel5Marks[row]))
                    DrawWinBoxAt(cellPositions[reel * RowCount + row]);
    Tint(infoFontA, White);
    DrawInBox(infoFontA, messageBox, BonusActivatedText, CentreBoth);
}

void SpyGamesRemasteredSlotGameClass::DrawDashboardMessage() {
    if (!spiesRunning) {
        FiveReelSlotGameClass::DrawDashboardMessage();
        return;
    }
    // No "GAME OVER" and no denomination while the spies run; the Spy total takes the second line.
    if (creditMeter <= 0 && !IsChallengeActive()) {
        // INSERT COINS shows only with no credits and no challenge, tinted by the mode.
        Tint(infoFontB, balanceMode ? DreamWorldColour : RealWorldMessageColour);
        DrawInBox(infoFontB, messageBox, "INSERT COINS", CentreBoth);
    }
    char text[64];
    // The line alternates between the Spy total and the run text as UpdateSpin flips
    // messageToggle; snprintf keeps either text within 63 characters.
    if (messageToggle)
        std::snprintf(text, sizeof text, SpyTotalFormat, spyTotal);
    else
        std::snprintf(text, sizeof text, "%s", RunInProgressText);
    Tint(infoFontB, Yellow);
    DrawInBox(infoFontB, freeSpinTotalBox, text, CentreVertically);
}

void SpyGamesRemasteredSlotGameClass::DrawBonusGame() {
    // The plate is drawn first, and the spies, through DrawReelFrame, come after the reels and
    // line-bet overlays so they stand over them; the pressed picture marks sound off.
    DrawReelPlateOverlay();
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawLineBetOverlays();
    DrawReelFrame();
    DrawNamePlate();
    if (!soundOn) DrawPartUnder(pressedPicture, soundButtonArea);
}
