// The stampede that shakes the screen when the walking wild starts, runs and ends, and the monkey that
// swings across the top of the screen once a minute. Neither changes anything in the game.
#include <algorithm>

#include "machines/RuzavodIrodazuvuz/RuzavodIrodazuvuz.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RuzavodIrodazuvuz;

// Every member first gets an unplaced mark (x -1, y -100), a random kind and a random frame. The
// leader and the HerdGroups entries then overwrite the positions. Any member still at y -100 is
// left out of herdOrder. HerdGroups covers 1 to 39, so all 40 members are placed. Example: the
// group {5, 9, 201, 500, 31} gives x from 500 to 700 and y from 0 to 30.
void RuzavodIrodazuvuzSlotGameClass::SetUpHerd() {
    const uint32_t now = timeGetTime();
    herdCount = HerdSize;
    for (int32_t i = 0; i < HerdSize; ++i) {
        herdX[i] = -1;
        herdY[i] = -100;
        herdKind[i] = static_cast<int32_t>(RandomUInt32() % HerdKinds);
        // The mask gives 0 to 15 only because HerdFrames is a power of two.
        herdFrame[i] = static_cast<int32_t>(RandomUInt32() & (HerdFrames - 1));
        herdFrameTime[i] = now;
    }
    // The leader runs at the front of the lowest row; the groups behind it spread back and up.
    herdX[0] = 0;
    herdY[0] = 0;
    for (const HerdGroup& group : HerdGroups)
        for (int32_t i = group.first; i <= group.last; ++i) {
            herdX[i] = static_cast<int32_t>(RandomUInt32() % group.xRange) + group.xBase;
            // A yRange of 0 skips the draw, so there is no modulo by zero, and those single-member
            // groups run on the bottom row.
            herdY[i] = group.yRange > 0 ? static_cast<int32_t>(RandomUInt32() % group.yRange) : 0;
        }
    // The farthest back (largest y offset) is drawn first.
    std::fill(std::begin(herdOrder), std::end(herdOrder), -1);
    // Placed indices are packed at the front of herdOrder; the -1 fill marks the unused tail.
    int32_t placed = 0;
    for (int32_t i = 0; i < HerdSize; ++i)
        if (herdY[i] != -100) herdOrder[placed++] = i;
    // Pairs are swapped whenever the earlier y is less than or equal to the later one, so
    // herdOrder ends up running from the largest y to the smallest. Entries of -1 are never moved.
    // Members with equal y may swap, so their order among themselves is not fixed.
    for (int32_t i = 0; i < HerdSize; ++i)
        for (int32_t k = i + 1; k < HerdSize; ++k)
            if (herdOrder[i] >= 0 && herdOrder[k] >= 0 && herdY[herdOrder[i]] <= herdY[herdOrder[k]])
                std::swap(herdOrder[i], herdOrder[k]);
}

// Returns to idle with every clock set to now, so the next self-started stampede waits a full
// pause from here, and a fresh herd is laid out.
void RuzavodIrodazuvuzSlotGameClass::ResetStampede() {
    const uint32_t now = timeGetTime();
    stampedeRunning = 0;
    stampedeShaking = 0;
    shakeTickTime = now;
    herdVisible = 0;
    herdStart = now;
    stampedeStart = now;
    // The added remainder is between 0 and 5 ms.
    stampedePauseMs = StampedePauseMs + (RandomUInt32() * 2000u) % 6;
    cloudRising = 1;
    cloudStart = now;
    cloudFadeStart = now;
    shakeOffset = 0;
    SetUpHerd();
}

// stampedeStart is set after SetUpHerd, so the shake-only phase is measured from the moment the
// shaking begins.
void RuzavodIrodazuvuzSlotGameClass::StartStampede() {
    const uint32_t now = timeGetTime();
    stampedeRunning = 1;
    stampedeShaking = 1;
    shakeTickTime = now;
    SetUpHerd();
    stampedeStart = now;
    PlayOnceIfAudible(stampedeSample, EffectsVolumePercent());
}

// Runs each frame. Unsigned subtraction of the timeGetTime values keeps the elapsed times right
// across a clock wrap. The shaking lasts from start to end, and the herd appears
// StampedeShakeOnlyMs in. For example, a start at T shows the herd at T+500 and resets at about
// T+5000.
void RuzavodIrodazuvuzSlotGameClass::UpdateStampede(uint32_t now) {
    if (!stampedeRunning) {
        // Only while the walk runs (and not while it is still pending) does a stampede come by itself.
        if (inGameBonusTriggered && spinState != SpinState::FeaturePending &&
            now - stampedeStart > stampedePauseMs)
            StartStampede();
        return;
    }
    if (stampedeShaking && now - shakeTickTime >= ShakeTickMs) {
        int32_t offset = shakeOffset;
        // Only one of the four values 0 to 3 is excluded, so the loop ends, and each tick moves
        // the screen.
        while (offset == shakeOffset)
            offset = static_cast<int32_t>(RandomUInt32() & 3);
        shakeOffset = offset;
        SetDrawOffset(0, shakeOffset);
        shakeTickTime = now;
    }
    if (now - stampedeStart < StampedeShakeOnlyMs) {
        herdVisible = 0;
        // herdStart is pushed forward while the herd is hidden, so DrawHerd's travel starts from
        // HerdStartX on its first visible frame.
        herdStart = now;
        return;
    }
    herdVisible = 1;
    for (int32_t i = 0; i < HerdSize; ++i)
        if (now - herdFrameTime[i] > HerdFrameMs) {
            herdFrame[i] = herdFrame[i] >= HerdFrames - 1 ? 0 : herdFrame[i] + 1;
            herdFrameTime[i] = now;
        }
    if (now - herdStart >= HerdRunMs) {
        ResetStampede();
        // ResetStampede leaves the draw offset alone, so it is zeroed here and the shaken screen
        // settles.
        SetDrawOffset(0, 0);
        if (stampedeSample) stampedeSample->Stop();
    }
}

// Restarting monkeyIdleStart makes the next swing wait another monkeyIntervalMs (60000 ms).
void RuzavodIrodazuvuzSlotGameClass::ResetMonkey() {
    const uint32_t now = timeGetTime();
    monkeySwinging = 0;
    monkeyFrame = 0;
    monkeyFrameTime = now;
    monkeySwingStart = now;
    monkeyIdleStart = now;
    monkeyIntervalMs = MonkeyIntervalMs;
}

// When idle, it starts a swing once the interval has passed. During a swing, it ends the swing
// when half the elapsed time reaches MonkeySwingHalfMs, which is 2060 ms in all; otherwise it
// steps the frame every 33 ms or more, wrapping from 15 to 0.
void RuzavodIrodazuvuzSlotGameClass::UpdateMonkey(uint32_t now) {
    if (!monkeySwinging) {
        if (now - monkeyIdleStart <= monkeyIntervalMs) return;
        monkeySwinging = 1;
        monkeyDirection = static_cast<int32_t>(RandomUInt32() & 1);
        monkeyFrame = 0;
        const int32_t set = static_cast<int32_t>(RandomUInt32() % 3);
        // The sound is chosen by one of three random sets and by the swing direction.
        PlayOnceIfAudible(monkeySwingSounds[set][monkeyDirection], EffectsVolumePercent());
        monkeyFrameTime = now;
        monkeySwingStart = now;
        return;
    }
    if ((now - monkeySwingStart) / 2 >= MonkeySwingHalfMs) {
        ResetMonkey();
    } else if (now - monkeyFrameTime > MonkeyFrameMs) {
        monkeyFrame = monkeyFrame >= MonkeyFrames - 1 ? 0 : monkeyFrame + 1;
        monkeyFrameTime = now;
    }
}

void RuzavodIrodazuvuzSlotGameClass::DrawMonkey(uint32_t now) {
    // b grows at half the speed of time and stops at 1030. Direction 0 moves from x 800 to -230,
    // and direction 1 from -230 to 800. Example: 1000 ms in, b is 500, so x is 300 or 270.
    const int32_t b =
        static_cast<int32_t>(std::min<uint32_t>((now - monkeySwingStart) / 2, MonkeySwingHalfMs));
    const int32_t direction = monkeyDirection != 0 ? 1 : 0;
    const int32_t x = direction == 0 ? 800 - b : b - 230;
    if (ZandorSurface* frame = monkeyFrames[direction][std::clamp(monkeyFrame, 0, MonkeyFrames - 1)])
        frame->Draw(x, MonkeyY);
}

// t is capped at HerdRunMs, so positions stop changing after 4500 ms. Each member slides left one
// pixel per ms from herdX + 1000, so the leader goes from 1000 to -3500. Members are drawn in
// herdOrder, from the largest y offset to the smallest.
void RuzavodIrodazuvuzSlotGameClass::DrawHerd(uint32_t now) {
    const uint32_t elapsed = std::min<uint32_t>(now - herdStart, HerdRunMs);
    const int32_t t = static_cast<int32_t>(elapsed);
    for (int32_t i = 0; i < std::min(herdCount, HerdSize); ++i) {
        const int32_t w = herdOrder[i];
        if (w < 0 || w >= HerdSize) continue;
        ZandorSurface* frame = wildebeestFrames[std::clamp(herdKind[i], 0, HerdKinds - 1)]
                                               [std::clamp(herdFrame[i], 0, HerdFrames - 1)];
        // A larger y offset sits higher on screen: an offset of 30 is drawn at y 442.
        if (frame) frame->Draw(herdX[w] - t + HerdStartX, HerdBaseY - herdY[w]);
    }
    // The dust cloud rises from the bottom edge once the herd has run a while, and fades after 3 s.
    if (t < 500) {
        // The cloud clocks are held at now for the first 500 ms, so rising and its fade-in start
        // when t passes 500.
        cloudRising = 1;
        cloudStart = now;
        cloudFadeStart = now;
    } else {
        // The switch to fading happens once, and it restarts the fade clock.
        if (cloudRising && t > 3000) {
            cloudRising = 0;
            cloudFadeStart = now;
        }
        // a counts up to 127 at one step per 4 ms while rising (508 ms) and one per 6 ms while
        // fading (762 ms). Fading draws 127 - a.
        const int32_t a =
            static_cast<int32_t>(std::min<uint32_t>((now - cloudFadeStart) / (cloudRising ? 4 : 6), 127));
        // The cloud grows one pixel per 9 ms up to 417, so its top climbs from y 600 to 183.
        const int32_t h = static_cast<int32_t>(std::min<uint32_t>((now - cloudStart) / 9, 417));
        if (dustCloudPicture) dustCloudPicture->DrawBlended(0, 600 - h, cloudRising ? a : 127 - a);
    }
    // The trail follows the leader.
    const int32_t x = std::max(HerdStartX - t, -450);
    if (t < 3000) {
        if (dustPicture) dustPicture->DrawBlended(x, 541, 127);
        // trailFadeStart follows now until t reaches 3000, so the fade counts from there.
        trailFadeStart = now;
    } else {
        // Alpha drops by one per 8 ms and reaches 0 after 1016 ms.
        const int32_t alpha = std::max(127 - static_cast<int32_t>((now - trailFadeStart) / 8), 0);
        if (dustPicture) dustPicture->DrawBlended(x, 541, alpha);
    }
}

void RuzavodIrodazuvuzSlotGameClass::DrawOverlay() {
    FiveReelSlotGameClass::DrawOverlay();
    // Over the pay table nothing is drawn; the timing goes on.
    if (IsPayTableShown()) return;
    const uint32_t now = timeGetTime();
    // The monkey is drawn before the herd, so the herd covers it where they overlap.
    if (monkeySwinging) DrawMonkey(now);
    if (stampedeRunning && herdVisible) DrawHerd(now);
}
