// The flock of bats that rests, then flies across the whole screen, over everything else.
#include <cmath>

#include "machines/RodidaziVediRemastered/RodidaziVediRemastered.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RodidaziVediRemastered;

namespace {

// Each bat's start and end x lie this far plus a width beyond the screen's sides, so a bat enters
// and leaves out of sight.
constexpr float ScreenWidth = 800.0f;
// The width every bat starts out of sight by when the whole flock is set up.
constexpr int32_t FlockSetUpWidth = 100;
// The wing frame flips only when more than 33 ms have passed since the last flip.
constexpr uint32_t WingMs = 33;
// Position is updated only when more than 9 ms have passed, and the distance scales with the
// elapsed time, so speed does not follow the frame rate.
constexpr uint32_t MoveMs = 9;

} // namespace

// Vertical offset added when drawing, truncated toward zero; it stays 0 until the first move,
// because setup clears the scale.
int32_t RodidaziVediRemasteredSlotGameClass::BatRecord::Wobble() const {
    return static_cast<int32_t>(wobbleScale * std::sin(wobbleAngle));
}

// Resets a bat to resting with random values: speedX 30 to 48 in steps of 2 (a draw of 4 gives
// 38), speedY 10 to 37 in steps of 3, start y 0 to 600, wobble period 50 to 149 ms, and a rest of
// 5000 to 12500 ms in steps of 1500. A negative width means the bat's own wing picture width is
// used.
void RodidaziVediRemasteredSlotGameClass::SetUpBat(BatRecord& bat, int32_t width) {
    bat.flying = 0;
    bat.wingFrame = static_cast<int32_t>(RandomUInt32() & 1);
    bat.wobbleAngle = 0.0;
    bat.wobbleScale = 0.0f;
    bat.goingRight = static_cast<int32_t>(RandomUInt32() & 1);
    bat.speedX = static_cast<int32_t>(RandomUInt32() % 10 * 2 + 30);
    bat.speedY = static_cast<int32_t>(RandomUInt32() % 10 * 3 + 10);
    // A bat set up alone starts just out of sight by the width of its own wing frame.
    if (width < 0) width = batPictures[bat.wingFrame] ? batPictures[bat.wingFrame]->Width() : FlockSetUpWidth;
    const float w = static_cast<float>(width);
    bat.startX = bat.goingRight ? -w : ScreenWidth + w;
    bat.endX = bat.goingRight ? ScreenWidth + w : -w;
    bat.x = bat.startX;
    bat.startY = static_cast<float>(RandomUInt32() % 601);
    bat.y = bat.startY;
    // In the update, targetY only picks the vertical direction by comparison with startY; equal
    // values make the bat climb.
    bat.targetY = static_cast<float>(RandomUInt32() % 601);
    bat.wobblePeriod = static_cast<int32_t>(RandomUInt32() % 100 + 50);
    bat.wobbleAmplitude = 0.25f * static_cast<float>(bat.wobblePeriod);
    const uint32_t now = timeGetTime();
    // All timers start now, so the rest delay counts from this setup.
    bat.wobbleStart = bat.wingTime = bat.moveTime = bat.restTime = now;
    bat.restDelay = static_cast<int32_t>(RandomUInt32() % 6 * 1500 + 5000);
}

void RodidaziVediRemasteredSlotGameClass::SetUpAllBats() {
    for (BatRecord& bat : bats)
        SetUpBat(bat, FlockSetUpWidth);
}

// A resting bat waits out its rest delay and then flies. A flying bat flaps, moves and, once past
// its far edge, is set up again to rest.
void RodidaziVediRemasteredSlotGameClass::UpdateBats() {
    const uint32_t now = timeGetTime();
    // The far-edge test uses picture 0's width, or 0 when it is missing.
    const float endWidth = batPictures[0] ? static_cast<float>(batPictures[0]->Width()) : 0.0f;
    for (BatRecord& bat : bats) {
        if (!bat.flying) {
            // The unsigned difference stays correct across a clock wrap, and widening it keeps the
            // comparison with the signed delay exact.
            if (int64_t{now - bat.restTime} > bat.restDelay) {
                bat.flying = 1;
                // Restarting the move timer stops the first step from covering the whole rest
                // time.
                bat.wobbleStart = bat.wingTime = bat.moveTime = now;
            }
            continue;
        }
        if (now - bat.wingTime > WingMs) {
            bat.wingFrame ^= 1;
            bat.wingTime = now;
        }
        const bool pastEnd = bat.goingRight ? bat.x > endWidth + ScreenWidth : bat.x < -endWidth;
        if (pastEnd) {
            SetUpBat(bat, -1);
            continue;
        }
        if (now - bat.moveTime > MoveMs) {
            // Distance is speed per 100 ms; for example, 20 ms elapsed at speedX 40 moves 0.2 × 40
            // = 8 pixels.
            const float d = static_cast<float>(now - bat.moveTime) / 100.0f;
            bat.x += d * static_cast<float>(bat.speedX) * (bat.goingRight ? 1.0f : -1.0f);
            bat.y += d * static_cast<float>(bat.speedY) * (bat.targetY > bat.startY ? 1.0f : -1.0f);
            // The angle grows by 1 radian per period in ms, so a period of 100 gives a full wobble
            // about every 628 ms with an amplitude of 25.
            bat.wobbleAngle = static_cast<double>(now - bat.wobbleStart) / bat.wobblePeriod;
            bat.wobbleScale = bat.wobbleAmplitude;
            bat.moveTime = now;
        }
    }
}

void RodidaziVediRemasteredSlotGameClass::DrawBats() {
    const Point mouse = GetMousePosition();
    // The hover flag is updated even while the flock is switched off, so the button still reacts.
    batButtonHover = PointInRect(mouse.x, mouse.y, batButton) ? 1 : 0;
    if (!batsOn) return;
    for (const BatRecord& bat : bats) {
        if (!bat.flying) continue;
        const auto& picture = batPictures[bat.wingFrame & 1];
        if (picture && picture->CanShow())
            picture->Draw(static_cast<int>(bat.x), static_cast<int>(bat.y) + bat.Wobble());
    }
}
