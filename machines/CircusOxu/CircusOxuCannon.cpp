// The Cannon act: a cannon rises, the player clicks a reel, the human cannonball climbs in, the cannon
// turns to that reel, the fuse burns, the cannon fires, the cannonball smashes the reel and the reel
// spins again on its own to a new stop; the lines are then evaluated on the changed window.
#include <algorithm>

#include "machines/CircusOxu/CircusOxu.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace CircusOxu;

namespace {
// The last index of the fuse frames, used both for the idle fuse's wrap and for the lit fuse's
// burn before the firing steps begin.
constexpr int32_t LastFuseFrame = FuseFrames - 1;
// The climb ends on the update that moves the frame past this index, and the state turns to Aim,
// which no longer draws the climbing picture.
constexpr int32_t LastClimbFrame = HumanCannonballFrames - 2; // passing it ends the climb
// The firing steps count up to this index of the cannon pictures and stay there, so the last
// picture is held once firing is done.
constexpr int32_t FiringSteps = CannonPictures - 1;
// The firing steps at which the shot sounds with the muzzle flash, and one step later the
// cannonball leaves the muzzle.
constexpr int32_t FireSoundStep = 4;
constexpr int32_t FlightStep = 5;
} // namespace

// Each column's boundary is the left x of that reel's top cell. For example, an x between reel 2's
// and reel 3's left edges gives 1. Any x left of reel 2, including a negative one, gives 0.
int32_t CircusOxuSlotGameClass::ReelColumnOf(int32_t x) const {
    for (int32_t reel = 1; reel < ReelCount - 1; ++reel)
        if (x < cellPositions[reel * RowCount].x) return reel - 1;
    return x >= cellPositions[(ReelCount - 1) * RowCount].x ? ReelCount - 1 : ReelCount - 2;
}

// Resets every piece of act state so a second Cannon act in a later spin starts clean. The cannon
// starts offset by CannonHiddenLift and rises to 0, and the aim starts at reel index 2.
void CircusOxuSlotGameClass::StartCannonBonus() {
    const uint32_t now = timeGetTime();
    spinState = CannonIn;
    cannonAim = 2;
    cannonFireStep = 0;
    cannonLift = cannonLiftFrom = CannonHiddenLift;
    cannonLiftTo = 0.0f;
    cannonLiftStart = now;
    cannonStepTime = now;
    cannonballScale = 1.0f;
    cannonballFlying = 0;
    cannonballFrame = 0;
    cannonballFrameTime = now;
    cannonballX = cannonballToX = cannonballFromX = 0.0f;
    cannonballY = cannonballToY = cannonballFromY = 0.0f;
    // This is only a first pick; the smash picture is drawn again when the cannonball is launched.
    smashPicture = static_cast<int32_t>(RandomUInt32() & 1);
    cannonReel = -1;
    cannonHoverReel = -1;
    muzzleFlashOn = 0;
    muzzleFlashFrame = 0;
    muzzleFlashTime = now;
    fuseFrame = 0;
    fuseFrameTime = now;
    smashOffset = 0.0f;
    smashShown = 0;
    reelSelectFrame = 0;
    reelSelectTime = now;
}

namespace {
// The idle fuse's frame step of states 23 to 25.
void StepFuse(int32_t& frame, uint32_t& frameTime, uint32_t now) {
    // A step needs strictly more than FuseFrameMs, and the last frame wraps to 0 so the idle fuse
    // loops.
    if (now - frameTime <= FuseFrameMs) return;
    frame = frame >= LastFuseFrame ? 0 : frame + 1;
    frameTime = now;
}
} // namespace

// Called each frame. The state moves CannonIn, then ChooseReel, then a click gives ClimbIn, then
// Aim, Fire, Smash and CannonReelSpin. FinishAct ends the act once the single reel stops.
void CircusOxuSlotGameClass::UpdateCannonBonus() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case CannonIn:
        // The rise is linear and compared in whole pixels. An overshoot past 0 ends it, and the
        // lift is then snapped to exactly 0.
        if (static_cast<int32_t>(cannonLift) > static_cast<int32_t>(cannonLiftTo)) {
            cannonLift = cannonLiftFrom + static_cast<float>(now - cannonLiftStart) *
                                              (cannonLiftTo - cannonLiftFrom) /
                                              static_cast<float>(CannonRiseMs);
            break;
        }
        spinState = ChooseReel;
        PlayLoopedIfAudible(fuseLoopSample, EffectsVolumePercent());
        cannonLift = cannonLiftTo = cannonLiftFrom = 0.0f;
        break;
    case ChooseReel: {
        StepFuse(fuseFrame, fuseFrameTime, now);
        if (now - reelSelectTime > CannonStepMs) {
            reelSelectFrame = reelSelectFrame >= ReelSelectFrames - 1 ? 0 : reelSelectFrame + 1;
            reelSelectTime = now;
        }
        // cannonHoverReel starts at -1, so the mouse-over sound also plays on the first ChooseReel
        // frame and again on every column change.
        const int32_t hover = ReelColumnOf(GetMousePosition().x);
        if (hover != cannonHoverReel) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
        cannonHoverReel = hover;
        break;
    }
    case ClimbIn:
        StepFuse(fuseFrame, fuseFrameTime, now);
        if (now - cannonballFrameTime > ClimbFrameMs) {
            ++cannonballFrame;
            cannonballFrameTime = now;
            if (cannonballFrame > LastClimbFrame) {
                spinState = Aim;
                cannonStepTime = now;
            }
        }
        break;
    case Aim:
        StepFuse(fuseFrame, fuseFrameTime, now);
        // The cannon turns one direction per CannonStepMs towards the chosen reel. From aim 2 to
        // reel 0 that takes two steps, and a third step finds them equal and starts Fire. The fuse
        // restarts at frame 0 so the lit fuse burns from its start.
        if (now - cannonStepTime <= CannonStepMs) break;
        cannonStepTime = now;
        if (cannonAim == cannonReel) {
            spinState = Fire;
            fuseFrame = 0;
            fuseFrameTime = now;
        } else {
            cannonAim += cannonAim < cannonReel ? 1 : -1;
        }
        break;
    case Fire:
        UpdateCannonFire(now);
        break;
    case Smash:
    case CannonReelSpin: {
        // During both states the cannon sinks from 0 back to its hidden lift over CannonSinkMs.
        cannonLift = InterpolateClamped(cannonLiftFrom, cannonLiftTo, now - cannonLiftStart, CannonSinkMs);
        if (spinState == Smash) {
            // leverStepTime holds the moment of impact, set when the cannonball arrived, so the
            // smash is held SmashHoldMs before the reel spins.
            if (now - leverStepTime <= SmashHoldMs) break;
            spinState = CannonReelSpin;
            StartSingleReelSpin(cannonReel, CannonSpinMinimumMs, SingleReelDelayFactor);
            // Every win of the spin is taken back while the reel spins; the lines are paid anew after.
            ClearActWinState(ActClearing::Cannon);
            break;
        }
        // The scroll time is read before the update so that a change shows that the reel moved a
        // step this frame.
        const uint32_t scrollTime = reelMotion.reelScrollTime;
        const bool stopped = UpdateSingleReelSpin(cannonReel, ReelMotion::Down, CannonSpinMinimumSteps);
        // The smash slides down with the reel, one step for each scroll tick.
        if (smashShown && reelMotion.reelScrollTime != scrollTime) smashOffset += SmashSlidePerStep;
        if (stopped) FinishAct(CannonAct);
        break;
    }
    default:
        break;
    }
}

// The muzzle flash runs its own frames. The lit fuse burns to its last frame first, and only then
// does each CannonStepMs advance a firing step. Step 0 stops the fuse loop, FireSoundStep fires,
// and FlightStep launches the flight from the chosen reel's start point towards its target.
void CircusOxuSlotGameClass::UpdateCannonFire(uint32_t now) {
    if (muzzleFlashOn && now - muzzleFlashTime > CannonStepMs) {
        ++muzzleFlashFrame;
        muzzleFlashTime = now;
        if (muzzleFlashFrame > CannonFireFrames - 1) muzzleFlashOn = 0;
    }
    if (cannonFireStep < FiringSteps) {
        if (fuseFrame < LastFuseFrame) {
            if (now - fuseFrameTime > FuseFrameMs) {
                ++fuseFrame;
                fuseFrameTime = now;
            }
        } else if (now - cannonStepTime > CannonStepMs) {
            if (cannonFireStep == 0 && fuseLoopSample) fuseLoopSample->Stop();
            if (cannonFireStep == FireSoundStep) {
                PlayOnceIfAudible(cannonFireSample, EffectsVolumePercent());
                muzzleFlashOn = 1;
                muzzleFlashFrame = 0;
                muzzleFlashTime = now;
            }
            if (cannonFireStep == FlightStep) {
                const int32_t reel = std::clamp(cannonReel, 0, ReelCount - 1);
                cannonballFlying = 1;
                cannonballScale = 1.0f;
                smashPicture = static_cast<int32_t>(RandomUInt32() & 1);
                cannonballX = cannonballFromX = static_cast<float>(FlightStarts[reel].x);
                cannonballY = cannonballFromY = static_cast<float>(FlightStarts[reel].y);
                cannonballToX = static_cast<float>(FlightTargets[reel].x);
                cannonballToY = static_cast<float>(FlightTargets[reel].y);
                cannonballFlightStart = now;
            }
            // The step is capped at FiringSteps, after which no firing branch runs again.
            cannonFireStep = std::min(cannonFireStep + 1, FiringSteps);
            cannonStepTime = now;
        }
    }
    if (!cannonballFlying) return;
    // Arrival is judged in whole pixels on both axes. It then turns to Smash, shows the smash at
    // the top of its slide, starts the cannon sinking, and marks the impact time in leverStepTime.
    if (static_cast<int32_t>(cannonballX) == static_cast<int32_t>(cannonballToX) &&
        static_cast<int32_t>(cannonballY) == static_cast<int32_t>(cannonballToY)) {
        spinState = Smash;
        PlayOnceIfAudible(crashSample, EffectsVolumePercent());
        smashShown = 1;
        smashOffset = 0.0f;
        cannonLift = cannonLiftFrom = 0.0f;
        cannonLiftTo = CannonHiddenLift;
        cannonLiftStart = now;
        leverStepTime = now;
        return;
    }
    const uint32_t flight = now - cannonballFlightStart;
    cannonballX = InterpolateClamped(cannonballFromX, cannonballToX, flight, FlightMs);
    cannonballY = InterpolateClamped(cannonballFromY, cannonballToY, flight, FlightMs);
    // The cannonball shrinks linearly from full size to half over FlightMs and then stays at half.
    // For example, halfway through the flight the scale is 0.75.
    cannonballScale = std::max(0.5f, 1.0f - 0.5f * static_cast<float>(flight) / static_cast<float>(FlightMs));
}

// Only a click during ChooseReel is taken, and the y is ignored. The true result tells the caller
// the click was used.
bool CircusOxuSlotGameClass::HandleCannonClick(int32_t x, int32_t) {
    if (spinState != ChooseReel) return false;
    // Anywhere on the screen: the reel column under the click, even below the reels.
    cannonReel = ReelColumnOf(x);
    spinState = ClimbIn;
    cannonballFrame = 0;
    // Both clocks restart at the click, so the climb's frames and the later Aim steps count from
    // it.
    cannonballFrameTime = cannonStepTime = timeGetTime();
    return true;
}

void CircusOxuSlotGameClass::DrawCannonOverlay() {
    const int32_t aim = std::clamp(cannonAim, 0, CannonDirections - 1);
    const int32_t lift = static_cast<int32_t>(cannonLift);
    // The cannon picture follows both the aim and the firing step, so the same draw shows the
    // cannon turning and recoiling.
    ZandorSurface* cannon = cannonPictures[aim][std::clamp(cannonFireStep, 0, CannonPictures - 1)];
    auto draw = [](ZandorSurface* picture, int32_t x, int32_t y) {
        if (picture) picture->Draw(x, y);
    };
    ZandorSurface* climbing =
        humanCannonballFrames[std::clamp(cannonballFrame, 0, HumanCannonballFrames - 1)];
    ZandorSurface* idleFuse = fuseIdleFrames[std::clamp(fuseFrame, 0, FuseFrames - 1)];
    const Point fuse = FusePoints[aim];
    switch (spinState) {
    case CannonIn:
        // While rising, the cannon, the waiting cannonball and the fuse all move together by the
        // lift.
        draw(cannon, CannonPoint.x, CannonPoint.y + lift);
        draw(climbing, ClimbingCannonballPoint.x, ClimbingCannonballPoint.y + lift);
        draw(idleFuse, fuse.x, fuse.y + lift);
        break;
    case ChooseReel:
    case ClimbIn:
        if (spinState == ChooseReel) {
            if (cannonHoverReel >= 0 && cannonHoverReel < ReelCount) {
                const Point marker = ReelSelectPoints[cannonHoverReel];
                draw(reelSelectFrames[std::clamp(reelSelectFrame, 0, ReelSelectFrames - 1)], marker.x,
                     marker.y);
            }
            draw(selectAReelPicture, SelectAReelPoint.x, SelectAReelPoint.y);
        }
        draw(cannon, CannonPoint.x, CannonPoint.y);
        draw(climbing, ClimbingCannonballPoint.x, ClimbingCannonballPoint.y);
        draw(idleFuse, fuse.x, fuse.y);
        break;
    case Aim:
        // The cannonball has climbed in, so only the cannon and its idle fuse are drawn while it
        // turns.
        draw(cannon, CannonPoint.x, CannonPoint.y);
        draw(idleFuse, fuse.x, fuse.y);
        break;
    case Fire:
        // The flying cannonball and the muzzle flash are drawn before the cannon, so the cannon
        // covers them where they overlap.
        if (cannonballFlying && flyingPictures[aim])
            flyingPictures[aim]->DrawScaled(static_cast<int32_t>(cannonballX),
                                            static_cast<int32_t>(cannonballY), cannonballScale);
        if (muzzleFlashOn)
            draw(muzzleFlashFrames[std::clamp(muzzleFlashFrame, 0, CannonFireFrames - 1)],
                 MuzzleFlashPoints[aim].x, MuzzleFlashPoints[aim].y);
        draw(cannon, CannonPoint.x, CannonPoint.y);
        draw(fuseLitFrames[std::clamp(fuseFrame, 0, FuseFrames - 1)], fuse.x, fuse.y);
        break;
    case Smash:
    case CannonReelSpin:
        // Only the sinking cannon remains; the smash picture is drawn by DrawCannonSmash.
        draw(cannon, CannonPoint.x, CannonPoint.y + lift);
        break;
    default:
        break;
    }
}

// The smash is placed by its picture kind and the aim, which equals the chosen reel once aiming
// ended. As smashOffset grows with the reel's scroll, less of the picture is shown.
void CircusOxuSlotGameClass::DrawCannonSmash() {
    const int32_t kind = smashPicture != 0 ? 1 : 0;
    ZandorSurface* picture = smashPictures[kind];
    if (!picture) return;
    const Point at = SmashPoints[kind][std::clamp(cannonAim, 0, ReelCount - 1)];
    const int32_t y = at.y + static_cast<int32_t>(smashOffset);
    // Cut at the bottom of the reel window.
    const int32_t windowBottom = cellPositions[RowCount - 1].y + ReelMotion::SymbolHeight;
    // The picture is cut at the window's bottom edge. For example, a height of 200 with the bottom
    // 100 px below y draws only the top 100 rows, and nothing is drawn once y reaches the bottom.
    const int32_t visible = std::min(picture->Height(), windowBottom - y);
    if (visible <= 0) return;
    Rect part;
    MakeRectXYWH(&part, 0, 0, picture->Width(), visible);
    picture->DrawPart(at.x, y, &part);
}
