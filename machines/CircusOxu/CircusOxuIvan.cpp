// The Ivan act: the strongman drops in over the middle reel, twirls his moustache and spins reel 3
// backwards to a new stop. Each of the three symbols it then shows pays as a scatter by how many cells
// of the window show it; the three awards are counted up one after another, and when the act ends the
// lines are evaluated on the new window and the total is paid into the bonus pseudo-line.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/CircusOxu/CircusOxu.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace CircusOxu;
using namespace dashboard;

namespace {
// Runs the strongman act as a state machine on spinState: IvanDrop, IvanWarmUp, IvanReelSpin,
// IvanStand, IvanReveal, IvanCountUp, IvanFadeOut, then FinishAct. StartIvanBonus resets the
// shared fields. UpdateIvanBonus moves through the states each frame, and UpdateIvanCountUp moves
// the awards into featureAward. HandleIvanClick can finish the count-up at once. The three draw
// methods are called from the bonus screen's drawing and choose what to show by state: Ivan
// himself, the scatter marks on the spun reel, or the boxes and captions of one scatter type at a
// time.
constexpr int32_t TwirlLastFrame = 4;
constexpr int32_t ReadyLastFrame = 7;
constexpr int32_t TwirlLoops = 3; // passing it ends the twirls
constexpr RgbColour ScatterColour{255, 45, 148};
// Indexed by ivanDropPhase: 0 is the fall, 1 the bounce up, 2 the settle back down.
constexpr uint32_t DropMs[3] = {IvanFallMs, IvanBounceMs, IvanSettleMs};

// Alpha rises one step per 4 ms and is full after 1020 ms.
int32_t FadeIn(uint32_t elapsed) {
    return static_cast<int32_t>(std::min<uint32_t>(255, elapsed / 4));
}

// The formatted text is copied into the returned string before the local buffer goes away.
std::string WithCommas(int64_t value) {
    char text[kFormatBufferSize];
    return FormatWithCommas(text, value);
}
} // namespace

// The drop runs from IvanTopY to IvanStandY; -1 in ivanSymbols means no scatter type yet.
void CircusOxuSlotGameClass::StartIvanBonus() {
    const uint32_t now = timeGetTime();
    spinState = IvanDrop;
    featureAward = 0;
    ivanPose = 0;
    ivanLoops = 0;
    ivanFrame = 0;
    ivanFrameTime = now;
    ivanReel = IvanReel;
    ivanCountUpLeft = 0;
    ivanShownRow = 0;
    ivanRowTime = now;
    std::fill(std::begin(ivanCounts), std::end(ivanCounts), 0);
    std::fill(std::begin(ivanAwards), std::end(ivanAwards), 0);
    std::fill(std::begin(ivanSymbols), std::end(ivanSymbols), -1);
    ivanY = ivanYFrom = IvanTopY;
    ivanYTo = IvanStandY;
    ivanDropPhase = 0;
    ivanMoveStart = now;
}

// Adds to ivanCountUpLeft, so the callers clear it first. If the same symbol shows in two rows of
// the reel, it pays in both rows.
void CircusOxuSlotGameClass::PayIvanScatters() {
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t symbol = reelWindow[ivanReel][row];
        int32_t count = 0;
        // Counts the symbol over the whole window, the spun reel included.
        for (const auto& reel : reelWindow)
            count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), symbol));
        ivanSymbols[row] = symbol;
        ivanCounts[row] = count;
        // The reel's own cell counts, so there is always one; seven or more pay the most.
        ivanAwards[row] = IvanScatterPays[std::clamp(count, 1, 7) - 1] * totalBet;
        ivanCountUpLeft += ivanAwards[row];
    }
}

// Advances one frame only when more than IvanFrameMs have passed. Past the last frame it goes back
// one, so the next step shows the last frame again.
void CircusOxuSlotGameClass::StepIvanFrame(uint32_t now) {
    if (now - ivanFrameTime <= IvanFrameMs) return;
    ivanFrameTime = now;
    // Once his spin has started he alternates his last two frames.
    if (++ivanFrame > IvanFrames - 1) {
        ivanPose = 2;
        ivanFrame = IvanFrames - 2;
    }
}

void CircusOxuSlotGameClass::UpdateIvanBonus() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case IvanDrop: {
        // The direction decides the arrival test: phases 0 and 2 move down, while phase 1 moves up
        // by IvanBounce.
        const bool falling = ivanYTo > ivanYFrom;
        const bool arrived = falling ? static_cast<int32_t>(ivanY) >= static_cast<int32_t>(ivanYTo)
                                     : static_cast<int32_t>(ivanY) <= static_cast<int32_t>(ivanYTo);
        if (!arrived) {
            // Linear move over the current phase's duration, taken from DropMs.
            ivanY = ivanYFrom + static_cast<float>(now - ivanMoveStart) * (ivanYTo - ivanYFrom) /
                                    static_cast<float>(DropMs[std::clamp(ivanDropPhase, 0, 2)]);
            break;
        }
        // Snaps to the target so the next phase starts exactly there, whatever the overshoot.
        ivanY = ivanYTo;
        ivanMoveStart = now;
        if (ivanDropPhase == 0) {
            PlayOnceIfAudible(ivanLandSamples[RandomUInt32() % 3], EffectsVolumePercent());
            PlayOnceIfAudible(landThudSample, EffectsVolumePercent());
            ivanDropPhase = 1;
            ivanYFrom = ivanYTo;
            ivanYTo = ivanYFrom - IvanBounce;
        } else if (ivanDropPhase == 1) {
            ivanDropPhase = 2;
            ivanYFrom = ivanYTo;
            ivanYTo = IvanStandY;
        } else {
            // The warm-up clock starts now, so the first twirl frame is held a full interval.
            spinState = IvanWarmUp;
            PlayOnceIfAudible(ivanMustacheSamples[RandomUInt32() % 3], EffectsVolumePercent());
            ivanFrameTime = now;
        }
        break;
    }
    case IvanWarmUp:
        if (now - ivanFrameTime <= IvanFrameMs) break;
        ivanFrameTime = now;
        // Pose 0 loops frames 0 to TwirlLastFrame. The fourth wrap makes ivanLoops exceed
        // TwirlLoops and switches to pose 1.
        if (ivanPose == 0) {
            if (++ivanFrame > TwirlLastFrame) {
                ivanFrame = 0;
                ++ivanLoops;
            }
            if (ivanLoops > TwirlLoops) {
                // Masking with 3 picks one of four ready sounds, indexes 0 to 3.
                PlayOnceIfAudible(ivanReadySamples[RandomUInt32() & 3], EffectsVolumePercent());
                ivanFrame = TwirlLastFrame;
                ivanPose = 1;
                ivanLoops = 0;
            }
        } else if (++ivanFrame > ReadyLastFrame) {
            PlayOnceIfAudible(ivanSpinSamples[RandomUInt32() & 3], EffectsVolumePercent());
            spinState = IvanReelSpin;
            PlayOnceIfAudible(backwardsSpinSample, EffectsVolumePercent());
            StartSingleReelSpin(ivanReel, IvanSpinMinimumMs, SingleReelDelayFactor);
            // The spin's wins are taken back while the reel spins; reel 1's strongman stays marked.
            ClearActWinState(ActClearing::Ivan);
        }
        break;
    case IvanReelSpin:
        StepIvanFrame(now);
        // The reel moves Up, that is backwards. The state advances when UpdateSingleReelSpin
        // reports the reel has stopped.
        if (UpdateSingleReelSpin(ivanReel, ReelMotion::Up, IvanSpinMinimumSteps)) {
            spinState = IvanStand;
            leverStepTime = now;
        }
        break;
    case IvanStand:
        StepIvanFrame(now);
        // Holds IvanPhaseMs while the overlay fades Ivan out.
        if (now - leverStepTime <= IvanPhaseMs) break;
        spinState = IvanReveal;
        leverStepTime = now;
        // The sound starts as the still scatter marks begin to fade in.
        PlayOnceIfAudible(scatterSample, EffectsVolumePercent());
        break;
    case IvanReveal:
        if (now - leverStepTime <= IvanPhaseMs) break;
        spinState = IvanCountUp;
        // PayIvanScatters accumulates into these fields, so they are cleared just before it runs.
        ivanCountUpLeft = 0;
        ivanShownRow = 0;
        ivanRowTime = now;
        // Flags every cell of the spun reel for the animated marks.
        for (uint8_t& cell : ivanScatterCells[ivanReel])
            cell = 1;
        std::fill(std::begin(ivanCounts), std::end(ivanCounts), 0);
        std::fill(std::begin(ivanSymbols), std::end(ivanSymbols), -1);
        std::fill(std::begin(ivanAwards), std::end(ivanAwards), 0);
        PayIvanScatters();
        // Makes DrawIvanScatterWin load the tinted boxes again and restarts the box animation from
        // step 0.
        shownLineChanged = 1;
        winCycleDone = 0;
        winAnimStep = 0;
        leverStepTime = now;
        break;
    case IvanCountUp:
        UpdateIvanCountUp(now);
        break;
    case IvanFadeOut:
        if (now - leverStepTime <= IvanPhaseMs) break;
        FinishAct(Ivan);
        break;
    default:
        break;
    }
}

// Four separate timers: the box animation step, capped at 4; the tick sound; the row shown,
// cycling; and the transfer of the award.
void CircusOxuSlotGameClass::UpdateIvanCountUp(uint32_t now) {
    if (now - leverStepTime > IvanBoxStepMs) {
        winAnimStep = std::min(winAnimStep + 1, 4);
        leverStepTime = now;
    }
    if (now - countUpTickTime > IvanTickMs) {
        if (ivanCountUpLeft > 0) PlayCountUpTick();
        countUpTickTime = now;
    }
    if (now - ivanRowTime > IvanRowMs) {
        // With three rows the captions show rows 0, 1, 2 and then 0 again, with winCycleDone set
        // once every row has shown.
        if (++ivanShownRow > RowCount - 1) {
            ivanShownRow = 0;
            winCycleDone = 1;
        }
        winAnimStep = 0;
        ivanRowTime = now;
    }
    if (now - countUpStepTime <= IvanCountUpStepMs) return;
    if (ivanCountUpLeft > 0) {
        // The engine's step sizes; the award is not the meter, so no hand-pay limit applies here.
        const int32_t step = std::min(CountUpStep(ivanCountUpLeft, 0), ivanCountUpLeft);
        ivanCountUpLeft -= step;
        featureAward += step;
        countUpStepTime = now;
    } else if (winCycleDone && now - countUpStepTime > IvanCountUpDoneMs) {
        spinState = IvanFadeOut;
        leverStepTime = now;
    }
}

bool CircusOxuSlotGameClass::HandleIvanClick(int32_t, int32_t) {
    // Only the count-up takes a click: it completes at once, and the act goes on 2000 ms later.
    if (spinState != IvanCountUp || ivanCountUpLeft <= 0) return false;
    // Moves the whole remainder at once and marks the cycle done, so the fade-out waits only for
    // the done delay, timed from this click.
    featureAward += ivanCountUpLeft;
    ivanCountUpLeft = 0;
    winCycleDone = 1;
    countUpStepTime = timeGetTime();
    return true;
}

void CircusOxuSlotGameClass::DrawIvanOverlay() {
    const uint32_t now = timeGetTime();
    // A clamped index keeps the frame lookup inside ivanFrames.
    ZandorSurface* frame = ivanFrames[std::clamp(ivanFrame, 0, IvanFrames - 1)];
    switch (spinState) {
    case IvanDrop:
        if (frame) frame->Draw(IvanX, static_cast<int32_t>(ivanY));
        break;
    case IvanWarmUp:
    case IvanReelSpin:
        if (frame) frame->Draw(IvanX, static_cast<int32_t>(IvanStandY));
        break;
    case IvanStand:
        if (frame)
            frame->DrawBlended(IvanX, static_cast<int32_t>(IvanStandY), 255 - FadeIn(now - leverStepTime));
        break;
    case IvanCountUp:
        // During the count-up the scatter boxes and captions take Ivan's place.
        DrawIvanScatterWin();
        break;
    default:
        break;
    }
}

void CircusOxuSlotGameClass::DrawIvanScatterMarks() {
    const uint32_t now = timeGetTime();
    // The still marks fade in on IvanReveal and fade out on IvanFadeOut, both timed from
    // leverStepTime.
    if (spinState == IvanReveal || spinState == IvanFadeOut) {
        ZandorSurface* still = SymbolPicture(StrongmanScatterB);
        if (!still) return;
        const int32_t alpha =
            spinState == IvanReveal ? FadeIn(now - leverStepTime) : 255 - FadeIn(now - leverStepTime);
        for (int32_t row = 0; row < RowCount; ++row) {
            const Point cell = cellPositions[ivanReel * RowCount + row];
            still->DrawBlended(cell.x, cell.y, alpha);
        }
        return;
    }
    FrameAnimation& scatter = symbolAnimations[StrongmanScatterAnimation];
    // Advances the shared strongman animation once per draw, so every marked cell shows the same
    // frame.
    scatter.UpdateHoldLast(0);
    for (int32_t row = 0; row < RowCount; ++row)
        if (ivanScatterCells[ivanReel][row]) {
            const Point cell = cellPositions[ivanReel * RowCount + row];
            scatter.DrawCurrentFrame(cell.x, cell.y);
        }
}

// Boxes every window cell that shows the current row's symbol, and puts its award and the running
// total in the message box.
void CircusOxuSlotGameClass::DrawIvanScatterWin() {
    // LoadTintedWinBoxPictures clears shownLineChanged, so the boxes load once per change.
    if (shownLineChanged) LoadTintedWinBoxPictures("ScatterBoxAnim\\ScatterBox%d.psd", ScatterColour);
    const int32_t row = std::clamp(ivanShownRow, 0, RowCount - 1);
    if (winAnimStep >= 0 && winAnimStep <= 4 && winBoxFrames[winAnimStep]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t cellRow = 0; cellRow < RowCount; ++cellRow)
                if (reelWindow[reel][cellRow] == ivanSymbols[row]) {
                    const Point cell = cellPositions[reel * RowCount + cellRow];
                    winBoxFrames[winAnimStep]->Draw(cell.x - 3, cell.y - 11);
                }
    }
    char caption[48];
    // Scatter types are numbered from 1, by row.
    std::snprintf(caption, sizeof caption, "SCATTER TYPE %d PAID: ", row + 1);
    const std::string text = caption + WithCommas(ivanAwards[row]);
    DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    // infoFontB is tinted again on each draw before the total is drawn.
    Tint(infoFontB, ScatterColour);
    const std::string total = "TOTAL PAID: " + WithCommas(featureAward);
    DrawInBox(infoFontB, messageBox, total.c_str(), CentreBoth);
}
