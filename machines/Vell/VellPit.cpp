// The Pit bonus: two columns of reel 1's symbols scroll past a pendulum; each swing cuts the left
// column, whose three symbols above the cut the player keeps or gives up for the right column's.
// Three kept amounts make the bonus.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "machines/Vell/Vell.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Vell;

namespace {
constexpr uint32_t FallInMs = 3500;
constexpr uint32_t EntryFallMs = 500;
constexpr float FallInHeight = 624.0f;
constexpr uint32_t ValueFadeMs = 1275;
constexpr uint32_t ShakeMs = 350;
constexpr uint32_t ShakeStepMs = 32;
constexpr uint32_t FallStepMs = 19;
constexpr float FallPxPerMs = 0.6f;
constexpr float CrashY = 649.0f;
constexpr uint32_t CountStepMs = 100;
constexpr uint32_t AfterCountMs = 2000;
constexpr uint32_t PendulumStepMs = 84;
constexpr uint32_t RiseMs = 1500;
constexpr int32_t LeftCutFrame = 32;
constexpr int32_t RightCutFrame = 40;
constexpr int32_t AfterLeftFrame = 36;
constexpr int32_t SnapPx = 51; // a column stopped further into its step moves one more symbol
constexpr int32_t TextCentred = 1 | 2;

int32_t LeftPlaceY(int32_t entry) {
    return LeftColumnTop + SymbolStep * entry;
}
int32_t RightPlaceY(int32_t entry) {
    return RightColumnTop + SymbolStep * entry;
}
} // namespace

// Maps any draw to an offset from 3 down to -3: a remainder of 0 gives 3, 6 gives -3, and a draw
// of 10 gives 3 - 3 = 0.
int32_t VellSlotGameClass::ShakeOffset(uint32_t draw) {
    // Taken as a signed number before the subtraction: in the generator's unsigned type a remainder
    // above 3 would wrap to some four billion pixels and throw the symbol off the screen.
    return 3 - static_cast<int32_t>(draw % 7);
}

void VellSlotGameClass::FillColumn(int32_t (&column)[ColumnLength], int32_t first) {
    // The column holds consecutive strip positions, not symbols, wrapping at StripLength.
    for (int32_t i = 0; i < ColumnLength; ++i)
        column[i] = (first + i) % StripLength;
}

void VellSlotGameClass::NewColumn(int32_t (&column)[ColumnLength]) {
    // The start position is the draw's low six bits, 0 to 63, then reduced by FillColumn's wrap.
    FillColumn(column, static_cast<int32_t>(RandomUInt32() & 63));
}

int32_t VellSlotGameClass::PitValueOf(int32_t position) const {
    // Positions off the strip and symbols outside 1..SymbolCount are worth 0; otherwise the value
    // is the table entry for pitLevel, clamped to 0..2, times the line bet.
    if (position < 0 || position >= StripLength) return 0;
    const int32_t symbol = reelStrips[0][position];
    if (symbol < 1 || symbol > SymbolCount) return 0;
    return PitSymbolValueTable[std::clamp(pitLevel, 0, 2)][symbol - 1] * betPerLine;
}

int32_t VellSlotGameClass::LeftSwingAmount() const {
    // The three entries just above the left cut, 1 to 3; entry 0 sits above them and the entries
    // from 4 on fall at the cut.
    return PitValueOf(leftColumn[1]) + PitValueOf(leftColumn[2]) + PitValueOf(leftColumn[3]);
}

int32_t VellSlotGameClass::RightSwingAmount() const {
    // The right column pays its first three entries, 0 to 2; entries from 3 on fall at the right
    // cut.
    return PitValueOf(rightColumn[0]) + PitValueOf(rightColumn[1]) + PitValueOf(rightColumn[2]);
}

void VellSlotGameClass::StartPitBonus() {
    const uint32_t now = timeGetTime();
    spinState = PitFallIn;
    leverStepTime = now;
    countUpStepTime = now;
    bonusWin = 0;
    NewColumn(leftColumn);
    NewColumn(rightColumn);
    // Both columns start fully shown, with leftNew and rightNew set so they fall in from above;
    // three swings are allowed and all cut, retry and refill flags start cleared.
    std::fill(std::begin(leftShown), std::end(leftShown), 1);
    std::fill(std::begin(rightShown), std::end(rightShown), 1);
    leftNew = 1;
    rightNew = 1;
    leftScroll = 0.0f;
    rightScroll = 0.0f;
    leftScrollTime = now;
    rightScrollTime = now;
    pendulumFrame = 0;
    pendulumTime = now;
    swingSpeedIndex = 1;
    // Speed index 1 holds until the first swing draws its own.
    swingFrameMs = SwingFrameMs[1];
    swingsLeft = 3;
    swingAmountToCount = 0;
    keptAmount = 0;
    pendulumRise = 0.0f;
    fallInStart = now;
    std::fill(std::begin(fallSoundPlayed), std::end(fallSoundPlayed), 0);
    columnsLive = 0;
    shaking = 0;
    falling = 0;
    leftCut = triedAgain = rightCut = bothRefilled = 0;
    lastSwingRight = 0;
    secondSwingWait = 0;
    if (bonusMusic) {
        bonusMusic->Load(PitMusicFile);
        bonusMusic->SetRelayPoint(PitMusicRelayMs);
        if (MusicVolumePercent() > 0) bonusMusic->Play(MusicVolumePercent());
    }
}

// ----- Columns -----

void VellSlotGameClass::ScrollLeft(uint32_t now) {
    // The offset grows one pixel per 5 ms since the last step, capped at SymbolStep; below a full
    // step the entries stay put.
    leftScroll = std::min(static_cast<float>(now - leftScrollTime) / 5.0f, static_cast<float>(SymbolStep));
    if (leftScroll < SymbolStep) return;
    leftScroll = 0.0f;
    // A full step moves every entry down one place and brings in the strip position before the old
    // top, wrapping 0 to StripLength - 1, so the left column runs downward.
    for (int32_t i = ColumnLength - 1; i > 0; --i)
        leftColumn[i] = leftColumn[i - 1];
    leftColumn[0] = leftColumn[0] - 1 < 0 ? StripLength - 1 : leftColumn[0] - 1;
    leftScrollTime = now;
}

void VellSlotGameClass::ScrollRight(uint32_t now) {
    rightScroll = std::min(static_cast<float>(now - rightScrollTime) / 5.0f, static_cast<float>(SymbolStep));
    if (rightScroll < SymbolStep) return;
    rightScroll = 0.0f;
    // The right column runs upward: entries shift toward index 0 and the bottom takes the next
    // strip position, wrapping from StripLength - 1 to 0.
    for (int32_t i = 0; i < ColumnLength - 1; ++i)
        rightColumn[i] = rightColumn[i + 1];
    rightColumn[ColumnLength - 1] =
        rightColumn[ColumnLength - 1] + 1 > StripLength - 1 ? 0 : rightColumn[ColumnLength - 1] + 1;
    rightScrollTime = now;
}

void VellSlotGameClass::CutLeftColumn() {
    // A column stopped more than SnapPx pixels into its step has its clock pushed back a whole
    // step so ScrollLeft completes it: 60 pixels in moves on one symbol, 40 pixels in snaps back.
    // Either way the offset ends at 0.
    if (leftScroll > SnapPx) {
        leftScrollTime = timeGetTime() - 5 * SymbolStep;
        ScrollLeft(timeGetTime());
    }
    leftScroll = 0.0f;
    PlayOnceIfAudible(rumbleSample, EffectsVolumePercent());
    // The left cut drops the entries from 4 on, below the three that are offered.
    StartShake(true, 4);
}

void VellSlotGameClass::CutRightColumn() {
    if (rightScroll > SnapPx) {
        rightScrollTime = timeGetTime() - 5 * SymbolStep;
        ScrollRight(timeGetTime());
    }
    rightScroll = 0.0f;
    PlayOnceIfAudible(rumbleSample, EffectsVolumePercent());
    // The right cut drops the entries from 3 on, below the three it pays.
    StartShake(false, 3);
}

void VellSlotGameClass::StartShake(bool left, int32_t first) {
    // Copies SwingSymbolCount entries from first into the fall arrays and hides them in their
    // column, so each is drawn once, by DrawShakingSymbols; leverStepTime restarts here and times
    // the shake.
    const uint32_t now = timeGetTime();
    fallFromLeft = left ? 1 : 0;
    for (int32_t k = 0; k < SwingSymbolCount; ++k) {
        const int32_t entry = first + k;
        fallPositions[k] = left ? leftColumn[entry] : rightColumn[entry];
        fallPlaceX[k] = left ? LeftColumnX : RightColumnX;
        fallPlaceY[k] = left ? LeftPlaceY(entry) : RightPlaceY(entry);
        fallX[k] = static_cast<float>(fallPlaceX[k]);
        fallY[k] = static_cast<float>(fallPlaceY[k]);
        (left ? leftShown : rightShown)[entry] = 0;
    }
    shaking = 1;
    falling = 0;
    leverStepTime = now;
    fallTime = now;
}

bool VellSlotGameClass::UpdateShakeAndFall(uint32_t now) {
    if (shaking) {
        // The shake lasts ShakeMs from StartShake; each time more than ShakeStepMs passes, every
        // falling symbol jumps by one shared random offset.
        if (now - leverStepTime < ShakeMs) {
            if (now - fallTime > ShakeStepMs) {
                const int32_t dx = ShakeOffset(RandomUInt32());
                const int32_t dy = ShakeOffset(RandomUInt32());
                for (int32_t k = 0; k < SwingSymbolCount; ++k) {
                    fallX[k] = static_cast<float>(fallPlaceX[k] + dx);
                    fallY[k] = static_cast<float>(fallPlaceY[k] + dy);
                }
                fallTime = now;
            }
            return false;
        }
        // When the shake ends the symbols return to their places and falling starts, timed from
        // now.
        for (int32_t k = 0; k < SwingSymbolCount; ++k) {
            fallX[k] = static_cast<float>(fallPlaceX[k]);
            fallY[k] = static_cast<float>(fallPlaceY[k]);
        }
        shaking = 0;
        falling = 1;
        fallTime = now;
        return false;
    }
    // Only falling state 1 moves: 0 is idle and 2 marks a landed group waiting for the pendulum,
    // so a landed group is neither moved nor reported again.
    if (falling != 1 || now - fallTime <= FallStepMs) return false;
    // The drop scales with the time since the last step: 20 ms gives 12 pixels.
    const float drop = static_cast<float>(now - fallTime) * FallPxPerMs;
    for (float& y : fallY)
        y += drop;
    fallTime = now;
    // The group lands when its first symbol passes CrashY; true is returned on that call only.
    if (fallY[0] <= CrashY) return false;
    falling = 0;
    PlayOnceIfAudible(crashSamples[RandomUInt32() % 3], EffectsVolumePercent());
    return true;
}

void VellSlotGameClass::PlaySymbolFall() {
    uint32_t pick = 0;
    // Tries up to three random samples and stops at the first one missing or silent; if all three
    // draws are busy, the last draw plays anyway.
    for (int32_t tries = 0; tries < 3; ++tries) {
        pick = RandomUInt32() % 3;
        if (!symbolFallSamples[pick] || !symbolFallSamples[pick]->IsPlaying()) break;
    }
    PlayOnceIfAudible(symbolFallSamples[pick], EffectsVolumePercent());
}

int32_t VellSlotGameClass::FallInY(int32_t entry, int32_t place, uint32_t now) const {
    // Entries land from the bottom up, each EntryFallMs after the one below: the last entry lands
    // at 0 ms, the one above it at 500 ms, and so on.
    const int64_t landing = int64_t{EntryFallMs} * (ColumnLength - 1 - entry);
    const int64_t elapsed = now - fallInStart;
    if (elapsed >= landing) return place;
    // t is the time into this entry's 500 ms fall; at t = 250 the entry is 312 pixels above its
    // place. DrawColumn skips an entry until its fall begins, so t is not negative when drawn.
    const float t = static_cast<float>(elapsed - (landing - EntryFallMs));
    return place - static_cast<int32_t>((1.0f - t / EntryFallMs) * FallInHeight);
}

void VellSlotGameClass::UpdateFallIn(uint32_t now) {
    // Landing sounds follow the left column's flag only and entry 0 never plays one;
    // fallSoundPlayed keeps each entry to one sound per fall-in.
    if (!leftNew) return;
    for (int32_t entry = 1; entry < ColumnLength; ++entry) {
        const int64_t landing = int64_t{EntryFallMs} * (ColumnLength - 1 - entry);
        if (!fallSoundPlayed[entry] && int64_t{now - fallInStart} >= landing) {
            fallSoundPlayed[entry] = 1;
            PlaySymbolFall();
        }
    }
}

// ----- Swings and counts -----

void VellSlotGameClass::StartPitSwing() {
    // One random speed from 0 to 2 sets the pendulum frame time and the left swing sample; the
    // second swing reuses it.
    swingSpeedIndex = static_cast<int32_t>(RandomUInt32() % 3);
    swingFrameMs = SwingFrameMs[swingSpeedIndex];
    PlayOnceIfAudible(swingLeftSamples[swingSpeedIndex], EffectsVolumePercent());
    pendulumFrame = 0;
    pendulumTime = timeGetTime();
    spinState = PitSwing;
}

void VellSlotGameClass::StartSwingCount(int32_t amount) {
    if (bonusCounter && EffectsVolumePercent() > 0) bonusCounter->Play(EffectsVolumePercent());
    swingAmountToCount = amount;
    // keptAmount holds the whole amount for the swing meter while swingAmountToCount is counted
    // down into bonusWin.
    keptAmount = amount;
    leverStepTime = timeGetTime();
    countUpStepTime = leverStepTime;
    spinState = PitCount;
}

void VellSlotGameClass::UpdatePitCount(uint32_t now) {
    if (bonusCounter) bonusCounter->Update();
    // A step is taken only once more than CountStepMs has passed since the count began.
    if (now - leverStepTime > CountStepMs && swingAmountToCount > 0) {
        CountStep(swingAmountToCount);
        countUpStepTime = now;
    }
    // With the amount counted, the counter stops and the game waits AfterCountMs after the last
    // step before the next swing or the end.
    if (swingAmountToCount > 0) return;
    if (bonusCounter) bonusCounter->Stop();
    if (now - countUpStepTime <= AfterCountMs) return;
    // swingsLeft starts at 3, so the third finished count ends the bonus.
    if (--swingsLeft <= 0) {
        spinState = PitFinished;
        return;
    }
    PlayOnceIfAudible(rumbleSample, EffectsVolumePercent());
    // The counted symbols drop away: after a right swing its entries 0 to 2, after a kept left
    // swing entries 1 to 3.
    if (lastSwingRight) {
        PlayOnceIfAudible(releaseFromRightSample, EffectsVolumePercent());
        StartShake(false, 0);
        spinState = PitAfterRight;
    } else {
        PlayOnceIfAudible(releaseFromLeftSample, EffectsVolumePercent());
        StartShake(true, 1);
        spinState = PitAfterLeft;
    }
    // pendulumTime restarts so the after-swing states step the pendulum from now.
    pendulumTime = now;
}

void VellSlotGameClass::UpdatePitBonus() {
    const uint32_t now = timeGetTime();
    if (bonusMusic) bonusMusic->Update();
    // Measured from leverStepTime, which the fade-in states use; StartShake and StartSwingCount
    // reset the same clock.
    const uint32_t stateMs = now - leverStepTime;
    // Advances the pendulum one frame when more than stepMs has passed since the last, stopping at
    // frame last.
    auto stepPendulum = [&](uint32_t stepMs, int32_t last) {
        if (pendulumFrame < last && now - pendulumTime > stepMs) {
            ++pendulumFrame;
            pendulumTime = now;
        }
    };
    switch (spinState) {
    case PitFallIn:
        UpdateFallIn(now);
        // After FallInMs the columns have landed and the instructions wait for Continue.
        if (now - fallInStart > FallInMs) {
            leftNew = rightNew = 0;
            spinState = PitInstructions;
        }
        break;
    case PitFadeIn:
        // ValueFadeMs is 1275 = 255 × 5, the time DrawColumn's fade alpha, elapsed over 5, takes
        // to reach 255.
        if (stateMs >= ValueFadeMs) {
            columnsLive = 1;
            leftScrollTime = rightScrollTime = now;
            spinState = PitReady;
        }
        break;
    case PitReady:
        ScrollLeft(now);
        ScrollRight(now);
        break;
    case PitSwing:
        stepPendulum(static_cast<uint32_t>(swingFrameMs), LeftCutFrame);
        // The left column scrolls until the pendulum reaches LeftCutFrame, where it is cut; the
        // right column keeps running.
        if (pendulumFrame < LeftCutFrame) ScrollLeft(now);
        ScrollRight(now);
        if (pendulumFrame >= LeftCutFrame) {
            CutLeftColumn();
            spinState = PitLeftCut;
        }
        break;
    case PitLeftCut:
        ScrollRight(now);
        // Once the cut group lands, the keep or try again choice is offered.
        if (UpdateShakeAndFall(now)) {
            leftCut = 1;
            spinState = PitKeepOrTry;
        }
        break;
    case PitKeepOrTry:
        ScrollRight(now);
        break;
    case PitLeftDrop:
        ScrollRight(now);
        if (UpdateShakeAndFall(now)) {
            triedAgain = 1;
            secondSwingWait = 1;
            secondSwingWaitStart = now;
            // The second swing waits 750, 1000 or 1250 ms after the retried symbols land.
            secondSwingDelay = (RandomUInt32() % 3 + 3) * 250;
            spinState = PitSecondSwing;
        }
        break;
    case PitSecondSwing:
        if (secondSwingWait) {
            ScrollRight(now);
            if (now - secondSwingWaitStart <= secondSwingDelay) break;
            secondSwingWait = 0;
            // The right swing sample uses the speed drawn for the first swing; the pendulum then
            // carries on from LeftCutFrame to RightCutFrame.
            PlayOnceIfAudible(swingRightSamples[std::clamp(swingSpeedIndex, 0, 2)], EffectsVolumePercent());
            pendulumTime = now;
            break;
        }
        stepPendulum(static_cast<uint32_t>(swingFrameMs), RightCutFrame);
        if (pendulumFrame < RightCutFrame) {
            ScrollRight(now);
            break;
        }
        CutRightColumn();
        spinState = PitRightCut;
        break;
    case PitRightCut:
        // No column scrolls while the right cut falls; on landing the right amount is counted and
        // lastSwingRight records which column paid.
        if (UpdateShakeAndFall(now)) {
            rightCut = 1;
            lastSwingRight = 1;
            StartSwingCount(RightSwingAmount());
        }
        break;
    case PitCount:
        // The right column keeps scrolling only when the left column was kept.
        if (!lastSwingRight) ScrollRight(now);
        UpdatePitCount(now);
        break;
    case PitAfterLeft: {
        ScrollRight(now);
        stepPendulum(PendulumStepMs, AfterLeftFrame);
        const bool crashed = UpdateShakeAndFall(now);
        // Landing and the pendulum reaching AfterLeftFrame can come in either order; falling = 2
        // holds the landing until both are done, and then only the left column is refilled.
        if (crashed) falling = 2; // landed; waits for the pendulum
        if (falling == 2 && pendulumFrame >= AfterLeftFrame) {
            falling = 0;
            NewColumn(leftColumn);
            std::fill(std::begin(leftShown), std::end(leftShown), 1);
            std::fill(std::begin(fallSoundPlayed), std::end(fallSoundPlayed), 0);
            leftNew = 1;
            rightNew = 0;
            columnsLive = 0;
            fallInStart = now;
            spinState = PitRefill;
        }
        break;
    }
    case PitAfterRight: {
        stepPendulum(PendulumStepMs, PendulumFrames - 1);
        const bool crashed = UpdateShakeAndFall(now);
        if (crashed) falling = 2;
        // After a right swing the pendulum runs to its last frame and both columns are refilled.
        if (falling == 2 && pendulumFrame >= PendulumFrames - 1) {
            falling = 0;
            NewColumn(leftColumn);
            NewColumn(rightColumn);
            std::fill(std::begin(leftShown), std::end(leftShown), 1);
            std::fill(std::begin(rightShown), std::end(rightShown), 1);
            std::fill(std::begin(fallSoundPlayed), std::end(fallSoundPlayed), 0);
            leftNew = 1;
            rightNew = 1;
            columnsLive = 0;
            fallInStart = now;
            spinState = PitRefill;
        }
        break;
    }
    case PitRefill:
        // A right column that was not refilled keeps scrolling during the left refill.
        if (!rightNew) ScrollRight(now);
        UpdateFallIn(now);
        if (now - fallInStart > FallInMs) {
            // The fade state depends on whether the right column fell in too; leverStepTime
            // restarts the fade.
            spinState = rightNew ? PitBothFadeIn : PitLeftFadeIn;
            leverStepTime = now;
        }
        break;
    case PitLeftFadeIn:
    case PitBothFadeIn:
        if (spinState == PitLeftFadeIn) ScrollRight(now);
        if (stateMs < ValueFadeMs) break;
        leftCut = triedAgain = rightCut = 0;
        bothRefilled = spinState == PitBothFadeIn ? 1 : 0;
        columnsLive = 1;
        leftScrollTime = now;
        // A right column that kept scrolling keeps its own step clock.
        if (bothRefilled) rightScrollTime = now;
        leftNew = rightNew = 0;
        PlayOnceIfAudible(pendulumResetSample, EffectsVolumePercent());
        pendulumRiseStart = now;
        leverStepTime = now;
        spinState = PitRise;
        break;
    case PitRise:
        ScrollLeft(now);
        if (!bothRefilled) ScrollRight(now);
        // The pendulum rises PendulumRiseMax over RiseMs: 750 ms in, it is halfway.
        pendulumRise = std::min(static_cast<float>(now - pendulumRiseStart) * PendulumRiseMax / RiseMs,
                                static_cast<float>(PendulumRiseMax));
        if (pendulumRise >= PendulumRiseMax) {
            pendulumRise = 0.0f;
            pendulumFrame = 0;
            leftCut = triedAgain = rightCut = bothRefilled = 0;
            lastSwingRight = 0;
            spinState = PitReady;
        }
        break;
    default:
        break;
    }
}

bool VellSlotGameClass::HandlePitClick(int32_t x, int32_t y) {
    auto over = [&](const Owned<ZandorSurface>& picture, Point at) {
        return PointInPicture(x, y, picture, at, MissingButtonArea);
    };
    switch (spinState) {
    case PitInstructions:
        // Returns true when the click was used.
        if (!over(pitContinue, PitContinuePos)) return false;
        leverStepTime = timeGetTime();
        spinState = PitFadeIn;
        return true;
    case PitReady:
        // Any click while ready starts a swing.
        StartPitSwing();
        return true;
    case PitKeepOrTry:
        if (over(keepHighlight, KeepButtonPos)) {
            lastSwingRight = 0;
            // Keep counts the three offered left symbols.
            StartSwingCount(LeftSwingAmount());
            return true;
        }
        if (over(tryAgainHighlight, TryAgainButtonPos)) {
            PlayOnceIfAudible(rumbleSample, EffectsVolumePercent());
            // Try again drops those same entries, 1 to 3, and leads to the right swing.
            StartShake(true, 1);
            spinState = PitLeftDrop;
            return true;
        }
        return false;
    case PitCount:
        // A click during the count pays the rest at once.
        bonusWin += swingAmountToCount;
        swingAmountToCount = 0;
        return true;
    case PitFinished:
        FinishBonus();
        return true;
    default:
        return false;
    }
}

// ----- Drawing -----

void VellSlotGameClass::DrawValue(int32_t position, int32_t x, int32_t y, int32_t alpha) {
    // Nothing is drawn without a font or at zero alpha; the value sits 58, 52 pixels from the
    // symbol's corner.
    if (!digitFont || alpha <= 0) return;
    // Drawn for every shown entry every frame: the digits are written directly, far cheaper than a printf.
    char text[kFormatBufferSize];
    digitFont->DrawText(x + 58, y + 52, FormatNumber(text, PitValueOf(position), false), TextCentred,
                        std::min(alpha, 255));
}

void VellSlotGameClass::DrawColumn(bool left, uint32_t now) {
    const int32_t* column = left ? leftColumn : rightColumn;
    const uint8_t* shown = left ? leftShown : rightShown;
    // A column falls in only during the first fall-in or a refill, and only when its own new flag
    // is set.
    const bool fallingIn = (spinState == PitFallIn || spinState == PitRefill) && (left ? leftNew : rightNew);
    const int32_t x = left ? LeftColumnX : RightColumnX;
    // Shared fade alpha: elapsed time from leverStepTime over 5, capped at 255.
    const int32_t fade = static_cast<int32_t>(std::min<uint32_t>((now - leverStepTime) / 5, 255));
    int32_t valueAlpha = columnsLive ? 255 : 0;
    // Values stay hidden until the columns go live; the fading column uses the fade alpha, and
    // during a left refill or left fade the untouched right column stays fully shown.
    if (spinState == PitFadeIn || spinState == PitBothFadeIn || (spinState == PitLeftFadeIn && left))
        valueAlpha = fade;
    else if ((spinState == PitRefill || spinState == PitLeftFadeIn) && !(left ? leftNew : rightNew))
        valueAlpha = 255;
    // Values never show while a column falls in, nor during the first fall-in and the
    // instructions.
    if (fallingIn || spinState == PitFallIn || spinState == PitInstructions) valueAlpha = 0;
    for (int32_t entry = 0; entry < ColumnLength; ++entry) {
        // Entries hidden by StartShake are drawn by DrawShakingSymbols instead.
        if (!shown[entry]) continue;
        const int32_t place = left ? LeftPlaceY(entry) : RightPlaceY(entry);
        int32_t y =
            left ? place + static_cast<int32_t>(leftScroll) : place - static_cast<int32_t>(rightScroll);
        if (fallingIn) {
            // An entry whose fall has not begun is left out.
            if (int64_t{now - fallInStart} < int64_t{EntryFallMs} * (ColumnLength - 1 - entry) - EntryFallMs)
                continue;
            y = FallInY(entry, place, now);
        }
        // The position is masked to 0..63 before indexing reel 1's strip.
        if (ZandorSurface* picture = SymbolPicture(reelStrips[0][column[entry] & 63])) picture->Draw(x, y);
        DrawValue(column[entry], x, y, valueAlpha);
    }
}

void VellSlotGameClass::DrawShakingSymbols() {
    // Drawn only while the group shakes or falls; once landed it is no longer shown.
    if (!shaking && falling != 1) return;
    for (int32_t k = 0; k < SwingSymbolCount; ++k) {
        const int32_t x = static_cast<int32_t>(fallX[k]);
        const int32_t y = static_cast<int32_t>(fallY[k]);
        if (ZandorSurface* picture = SymbolPicture(reelStrips[0][fallPositions[k] & 63])) picture->Draw(x, y);
        DrawValue(fallPositions[k], x, y, 255);
    }
}

void VellSlotGameClass::DrawPitBonus() {
    const uint32_t now = timeGetTime();
    const Point mouse = GetMousePosition();
    if (pitBackground) pitBackground->Draw(0, 0);
    DrawColumn(true, now);
    DrawColumn(false, now);
    DrawShakingSymbols();
    const bool afterLeftKept = (spinState == PitCount || spinState == PitFinished) && !lastSwingRight;
    const bool afterRight = (spinState == PitCount || spinState == PitFinished) && lastSwingRight;
    // Highlights mark the symbols at stake: left entries 1 to 3 from the left cut through a kept
    // count, right entries 0 to 2 from the right cut through its count, skipping entries already
    // dropped.
    if (pitHighlight) {
        if (spinState == PitLeftCut || spinState == PitKeepOrTry || afterLeftKept)
            for (int32_t entry = 1; entry <= 3; ++entry)
                if (leftShown[entry]) pitHighlight->Draw(LeftColumnX - 13, LeftPlaceY(entry) - 11);
        if (spinState == PitRightCut || afterRight)
            for (int32_t entry = 0; entry < 3; ++entry)
                if (rightShown[entry]) pitHighlight->Draw(RightColumnX - 13, RightPlaceY(entry) - 11);
    }
    if (spinState == PitRise) {
        // While rising, the last pendulum frame is drawn shifted up by the rise.
        if (ZandorSurface* picture = pendulumPictures[PendulumFrames - 1])
            picture->Draw(0, -static_cast<int32_t>(pendulumRise));
    } else if (ZandorSurface* picture = pendulumPictures[std::clamp(pendulumFrame, 0, PendulumFrames - 1)]) {
        picture->Draw(0, 0);
    }
    // Buttons show their highlight picture only while the mouse is over them.
    auto drawIfOver = [&](const Owned<ZandorSurface>& picture, Point at) {
        if (picture && PointInRect(mouse.x, mouse.y, at.x, at.y, picture->Width(), picture->Height()))
            picture->Draw(at.x, at.y);
    };
    char text[kFormatBufferSize];
    if (spinState == PitInstructions) {
        if (pitInstructions) pitInstructions->Draw(InstructionsPos.x, InstructionsPos.y);
        drawIfOver(pitContinue, PitContinuePos);
    }
    if (spinState == PitReady && startPendulum) startPendulum->Draw(StartPendulumPos.x, StartPendulumPos.y);
    if (spinState == PitKeepOrTry) {
        if (keepBox) keepBox->Draw(KeepBoxPos.x, KeepBoxPos.y);
        FormatNumber(text, LeftSwingAmount(), false);
        if (digitFont) digitFont->DrawText(KeepBoxAmountPos.x, KeepBoxAmountPos.y, text, TextCentred);
        drawIfOver(keepHighlight, KeepButtonPos);
        drawIfOver(tryAgainHighlight, TryAgainButtonPos);
    }
    if (spinState == PitCount || spinState == PitFinished) {
        if (swingMeter) swingMeter->Draw(SwingMeterPos.x, SwingMeterPos.y);
        FormatNumber(text, keptAmount, false);
        if (digitFont) digitFont->DrawText(SwingMeterAmountPos.x, SwingMeterAmountPos.y, text, TextCentred);
    }
    if (spinState == PitFinished && congratulations)
        congratulations->Draw(CongratulationsPos.x, CongratulationsPos.y);
    FormatNumber(text, bonusWin, false);
    if (digitFont) digitFont->DrawText(PitWinPos.x, PitWinPos.y, text, TextCentred);
}

ShownWinRule VellSlotGameClass::ShownWinRuleNow() const {
    // A triggered in-game bonus takes precedence.
    if (inGameBonusTriggered) return ShownWinRule::LastValueShownAsPaid;
    const bool tryingAgain =
        spinState == PitLeftDrop || spinState == PitSecondSwing || spinState == PitRightCut;
    // AtStake covers the Pit states from choosing try again until the right count begins; every
    // other case is Kept.
    return bonusGameRunning && bonusKind == PitBonus && tryingAgain ? ShownWinRule::AtStake
                                                                    : ShownWinRule::Kept;
}
