/*
 * Moves a coin sprite by wall-clock time under a constant acceleration, knocks it sideways off
 * pegs and bounces it inside a rectangle. Setup loads the motion, pegs, frames and bounds, and
 * Start resets the clocks and the last-hit peg. Move can then be called every frame, but it takes
 * a step only when 34 ms to just under 1 s has passed since the last one. Each step updates
 * velocity, animation and position, then pegs, then bounds. Draw paints the current frame at the
 * truncated position.
 */
#include "machines/PiggyBankin/PiggyBankinSprite.h"

#include <cmath>
#include <numbers>

#include "casino/LocalPreferences.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

namespace PiggyBankin {

namespace {
// Steps closer together than this wait; a gap this long (a stalled frame) only restarts the clock.
constexpr uint32_t MinStepMs = 34;
constexpr uint32_t StallMs = 1000;
// Two side bounces this close together stop the coin's speed.
constexpr uint32_t DoubleBounceMs = 200;
// Speed in pixels per second given to the coin each time it lands on a peg.
constexpr float PegSpeed = 85.0f;

// The trigonometry runs in double so that a heading of exactly 180 moves x by nothing a float keeps.
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
} // namespace

// The peg sound is made here, so LoadPegSound normally only opens a stream on it.
PiggyBankinSprite::PiggyBankinSprite() : pegSound(new ZandorSample) {}

PiggyBankinSprite::~PiggyBankinSprite() {
    // Releases the frames that Setup allocated.
    animation.Free();
}

void PiggyBankinSprite::Setup(const Settings& settings) {
    SetPosition(settings.x, settings.y);
    SetVelocity(settings.speed, settings.heading);
    SetAcceleration(settings.acceleration, settings.accelerationHeading);
    SetMaxSpeed(settings.maxSpeed);
    SetBounceFactor(settings.bounceFactor);
    pegs.clear();
    AddPegRects(settings.pegs);
    animation.AllocateFrames(settings.frameCount);
    animation.LoadFrames(settings.pattern.c_str(), settings.firstNumber, settings.alpha, settings.frameDelay,
                         settings.sequenceLength, settings.sequence, false);
    // Width and height come from the loaded frames, so they are read only after LoadFrames; peg
    // and bounds tests use them.
    width = animation.GetWidth();
    height = animation.GetHeight();
    // With no bounds in the settings, the coin's top-left corner stays within 0..800 by 0..600.
    bounds = settings.bounds.value_or(Rect{0, 0, 800, 600});
}

void PiggyBankinSprite::SetPosition(int32_t newX, int32_t newY) {
    x = static_cast<float>(newX);
    y = static_cast<float>(newY);
}

void PiggyBankinSprite::SetVelocity(float newSpeed, int32_t newHeading) {
    speed = newSpeed;
    heading = static_cast<float>(newHeading);
}

void PiggyBankinSprite::SetAcceleration(float newAcceleration, int32_t newHeading) {
    acceleration = newAcceleration;
    accelerationHeading = static_cast<float>(newHeading);
}

void PiggyBankinSprite::SetMaxSpeed(float newMaxSpeed) {
    maxSpeed = newMaxSpeed;
}

void PiggyBankinSprite::SetBounceFactor(float newBounceFactor) {
    bounceFactor = newBounceFactor;
}

void PiggyBankinSprite::SetMotion(int32_t newX, int32_t newY, float newSpeed, int32_t newHeading,
                                  float newAcceleration, int32_t newAccelerationHeading, float newMaxSpeed,
                                  float newBounceFactor) {
    // If either half of a pair is -1, the whole pair is skipped, so a coordinate, speed or heading
    // of -1 cannot be set through here.
    if (newX != -1 && newY != -1) SetPosition(newX, newY);
    if (newSpeed != -1.0f && newHeading != -1) SetVelocity(newSpeed, newHeading);
    if (newAcceleration != -1.0f && newAccelerationHeading != -1)
        SetAcceleration(newAcceleration, newAccelerationHeading);
    if (newMaxSpeed != -1.0f) SetMaxSpeed(newMaxSpeed);
    if (newBounceFactor != -1.0f) SetBounceFactor(newBounceFactor);
}

void PiggyBankinSprite::AddPegRects(std::span<const PegRect> rects) {
    // Appends in order and keeps duplicates; the collision loop takes the first touching peg in
    // this order.
    pegs.insert(pegs.end(), rects.begin(), rects.end());
}

void PiggyBankinSprite::LoadPegSound(const std::string& path) {
    MakeIfEmpty(pegSound)->OpenStream(path);
}

void PiggyBankinSprite::Start() {
    stopped = 0;
    // A fresh clock means the first Move waits the full 34 ms. Setting lastBounceTime too means a
    // side bounce within 200 ms of Start stops the coin.
    lastStepTime = timeGetTime();
    lastBounceTime = lastStepTime;
    // A peg that matches no real peg, so the first peg touched always counts.
    pegLastHit = PegRect{-1, -1, -1, -1};
}

void PiggyBankinSprite::Stop() {
    stopped = 1;
}

void PiggyBankinSprite::Move() {
    if (stopped) return;
    const uint32_t now = timeGetTime();
    // Unsigned subtraction still gives the right gap when the millisecond clock wraps.
    const uint32_t elapsed = now - lastStepTime;
    if (elapsed >= StallMs) {
        lastStepTime = now;
        return;
    }
    // lastStepTime is left alone here, so elapsed time builds up until a step is due.
    if (elapsed < MinStepMs) return;
    const double dt = elapsed / 1000.0;
    // Example: speed 300 at 180 plus 500 at 175 over 40 ms gives dt 0.04, vx ≈ 0 + 20·sin175 ≈
    // 1.74 and vy ≈ -(-300 - 19.92) = 319.92 (screen down is positive). The new speed is ≈ 319.93
    // and the heading ≈ 179.69.
    const double vx =
        speed * std::sin(Radians(heading)) + acceleration * dt * std::sin(Radians(accelerationHeading));
    const double vy =
        -(speed * std::cos(Radians(heading)) + acceleration * dt * std::cos(Radians(accelerationHeading)));
    float newSpeed = static_cast<float>(std::sqrt(vx * vx + vy * vy));
    // Speeds under 1 px/s snap to zero, but the heading is still taken from the velocity.
    if (newSpeed < 1.0f) newSpeed = 0.0f;
    if (newSpeed > maxSpeed) newSpeed = maxSpeed;
    const double oldHeading = heading;
    // From the uncapped velocity, in (-90, 270].
    heading = static_cast<float>(90.0 - std::atan2(-vy, vx) * 180.0 / std::numbers::pi);
    speed = newSpeed;
    AdvanceAnimation();
    // Position moves along the heading from before this step's change, at the new, capped speed.
    x += static_cast<float>(std::sin(Radians(oldHeading)) * speed * dt);
    y -= static_cast<float>(std::cos(Radians(oldHeading)) * speed * dt);
    // Pegs come first, so a coin just placed on a peg is still reflected back inside the bounds.
    CollideWithPegs();
    BounceOffBounds();
    lastStepTime = now;
}

void PiggyBankinSprite::Draw() {
    // Fractions are dropped toward zero when drawing.
    animation.DrawCurrentFrame(static_cast<int>(x), static_cast<int>(y));
}

void PiggyBankinSprite::AdvanceAnimation() {
    animation.Update();
}

void PiggyBankinSprite::CollideWithPegs() {
    // Collision uses the truncated top-left corner and the frame size.
    const int32_t left = static_cast<int32_t>(x);
    const int32_t top = static_cast<int32_t>(y);
    for (const PegRect& peg : pegs) {
        if (!RectsTouch(left, top, width, height, peg.x, peg.y, peg.width, peg.height)) continue;
        // The peg the coin last sat on is not hit again until it touches another one.
        if (peg == pegLastHit) continue;
        pegLastHit = peg;
        // Centres the coin over the peg with integer halves, then places it 1 px above. Example: a
        // peg at x 19, width 3, and a coin 24 wide give x 19 + 1 - 12 = 8.
        x = static_cast<float>(peg.x + peg.width / 2 - width / 2);
        y = static_cast<float>(peg.y - height - 1);
        // The low random bit picks 80 or 280, mostly right or mostly left and slightly upward.
        heading = (RandomUInt32() & 1) == 1 ? 80.0f : 280.0f;
        speed = PegSpeed;
        // Scales a 0..255 preference to a percent: 255 gives 100, and 128 gives 12800 / 255 = 50.
        PlayOnceIfAudible(pegSound, Preferences.effectsVolume * 100 / 255);
        // At most one peg is handled per step.
        return;
    }
}

void PiggyBankinSprite::BounceOffBounds() {
    const float h = heading;
    // Headings of exactly 0 or 180 never count as a side hit, and exactly 90 or 270 never as top
    // or bottom. A hit needs the coin moving toward that edge.
    const bool side = (h > 180.0f && x <= static_cast<float>(bounds.left)) ||
                      (h < 180.0f && x >= static_cast<float>(bounds.right));
    const bool topOrBottom = ((h < 90.0f || h > 270.0f) && y <= static_cast<float>(bounds.top)) ||
                             (h > 90.0f && h < 270.0f && y >= static_cast<float>(bounds.bottom));
    const uint32_t now = timeGetTime();
    if (side) {
        // Mirrors across the vertical: 100 at the right edge becomes 260.
        heading = 360.0f - heading;
        speed *= bounceFactor;
        // Top and bottom bounces also set lastBounceTime, so a side bounce within 200 ms of either
        // kind stops the coin.
        if (now - lastBounceTime < DoubleBounceMs)
            speed = 0.0f;
        else
            lastBounceTime = now;
    }
    if (topOrBottom) {
        // The mirror across the horizontal, in whole degrees.
        const int32_t mirrored = 360 - static_cast<int32_t>(heading - 180.0f);
        // The double modulo keeps the result in 0..359 even when the remainder is negative.
        heading = static_cast<float>(((mirrored % 360) + 360) % 360);
        speed *= bounceFactor;
        lastBounceTime = now;
    }
    // Reflects the overshoot back inside whatever the heading, so x -5 with a left edge of 0
    // becomes 5.
    if (x < static_cast<float>(bounds.left)) x = 2.0f * static_cast<float>(bounds.left) - x;
    if (x > static_cast<float>(bounds.right)) x = 2.0f * static_cast<float>(bounds.right) - x;
    if (y < static_cast<float>(bounds.top)) y = 2.0f * static_cast<float>(bounds.top) - y;
    if (y > static_cast<float>(bounds.bottom)) y = 2.0f * static_cast<float>(bounds.bottom) - y;
}

} // namespace PiggyBankin
