// The jungle scene of the hunt: the scenery layers, the roaming tiger that shows itself at the hiding
// spots and surrenders when a tiger is shot, and the player's gun. It decides nothing about prizes.
#include <algorithm>
#include <cmath>

#include "machines/Safari/Safari.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Safari;

namespace {

// The barrel's y at rest and at the bottom of its recoil; UpdateGun moves it from the first to the
// second over 100 ms, then back over 250 ms.
constexpr float BarrelRest = 521.0f;
constexpr float BarrelDown = 560.0f;
// An impact frame equal to ImpactFrames is one past the last picture and marks the impact as
// finished: UpdateGun stops advancing there and DrawGun draws nothing.
constexpr int32_t NoImpact = ImpactFrames;

// Unsigned subtraction keeps the test right when the millisecond clock wraps, e.g. since =
// 4294967290 and now = 10 gives an elapsed 16.
bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

// A linear move from start to target over durationMs that never passes the target.
float MoveTowards(float start, float target, uint32_t elapsed, uint32_t durationMs) {
    if (durationMs == 0) return target;
    // Example: start 100, target 40, duration 750; at elapsed 375 the position is 100 + 375 * -60
    // / 750 = 70, and at 900 the raw 28 is held at 40. A zero duration jumps straight to the
    // target.
    const float position =
        start + static_cast<float>(elapsed) * (target - start) / static_cast<float>(durationMs);
    return target >= start ? std::min(position, target) : std::max(position, target);
}

SafariSlotGameClass::FloatPoint Moved(Point from, int32_t direction, int32_t distance) {
    SafariSlotGameClass::FloatPoint point{static_cast<float>(from.x), static_cast<float>(from.y)};
    // Only one axis changes, so a point moved Left or Right keeps its y and one moved Up keeps its
    // x; any direction other than Left, Right or Up moves down.
    switch (direction) {
    case Left:
        point.x -= static_cast<float>(distance);
        break;
    case Right:
        point.x += static_cast<float>(distance);
        break;
    case Up:
        point.y -= static_cast<float>(distance);
        break;
    default:
        point.y += static_cast<float>(distance);
        break;
    }
    return point;
}

bool Horizontal(int32_t direction) {
    return direction == Left || direction == Right;
}

} // namespace

// Copies the pouch, scenery and spot tables into per-game arrays; the hiding and surrender
// positions and the spot rects are later read from these copies.
void SafariSlotGameClass::InitBonusLayout() {
    lineBetOverlayLeftPos = {49, 3};
    lineBetOverlayRightPos = {716, 3};
    for (int32_t pouch = 0; pouch < PouchCount; ++pouch) {
        pickNumberPositions[pouch] = PickNumberPositions[pouch];
        pouchRects[pouch] = PouchRects[pouch];
    }
    for (int32_t layer = 0; layer < SceneryCount; ++layer)
        sceneryPositions[layer] = Scenery[layer].at;
    for (int32_t spot = 0; spot < SpotCount; ++spot) {
        surrenderPositions[spot] = Spots[spot].surrenderAt;
        spotRects[spot] = Spots[spot].rect;
        for (int32_t set = 0; set < TigerSets; ++set)
            hidingPositions[set][spot] = TigerHides[set][spot].at;
    }
}

// Both indices are clamped, so a tigerSet or tigerSpot out of range reads the nearest table entry
// instead of past the array.
SafariSlotGameClass::FloatPoint SafariSlotGameClass::HidingPosition() const {
    const Point at =
        hidingPositions[std::clamp(tigerSet, 0, TigerSets - 1)][std::clamp(tigerSpot, 0, SpotCount - 1)];
    return FloatPoint{static_cast<float>(at.x), static_cast<float>(at.y)};
}

// Resets the gun to idle at rest, clears smoke, flash and shake, and hides the tiger with a 1000
// ms wait, so it comes out no earlier than a second after this call and only once spinState is
// Aiming.
void SafariSlotGameClass::StartHuntScene() {
    const uint32_t now = timeGetTime();
    gunRunning = 0;
    recoilGoingDown = 1;
    barrelY = recoilFrom = BarrelRest;
    recoilTo = BarrelDown;
    recoilDurationMs = 100;
    smokeOn = 0;
    smokeFadingIn = 1;
    smokeX = 0.0f;
    smokeRightwards = 1;
    flashOn = 0;
    impactFrame = 0;
    recoilStartTime = smokeTime = smokeDriftTime = flashTime = impactTime = now;
    shakeCounter = 0;
    shakeOffset = 0;
    shakeTime = now;
    tigerOut = 0;
    tigerSurrendering = 0;
    surrenderLoops = 1;
    tigerMovingOut = 1;
    // Storing a random spot first means PlaceHuntTiger, which never reuses the current spot, then
    // picks a different one.
    tigerSpot = static_cast<int32_t>(RandomUInt32() & 15);
    tigerDirection = 0;
    tigerLayer = 0;
    surrenderFrame = 0;
    tigerPosition = tigerStart = tigerTarget = FloatPoint{};
    tigerHiddenMs = 1000;
    tigerMoveStartTime = surrenderFrameTime = now;
    // Places the hidden tiger now so its position and layer are valid for drawing before it first
    // comes out.
    PlaceHuntTiger();
    for (int32_t spot = 0; spot < SpotCount; ++spot) {
        riseDistances[spot] = Spots[spot].rise;
        for (int32_t set = 0; set < TigerSets; ++set)
            popDistances[set][spot] = TigerHides[set][spot].pop;
    }
}

void SafariSlotGameClass::PlaceHuntTiger() {
    // The roaming tiger never shows at the same spot twice in a row.
    int32_t spot = 0;
    // Redraws from 0 to 15, the low four bits of a random number, until the result differs from
    // the current spot.
    do {
        spot = static_cast<int32_t>(RandomUInt32() & 15);
    } while (spot == tigerSpot);
    tigerSpot = spot;
    tigerSet = static_cast<int32_t>(RandomUInt32() & 3);
    // Set 1 is kept only where Tiger2HidesAt allows it; otherwise the set is redrawn as 2 or 3.
    // Sets 0, 2 and 3 are kept as drawn.
    if (tigerSet == 1 && !Tiger2HidesAt(tigerSpot)) tigerSet = static_cast<int32_t>(RandomUInt32() & 1) + 2;
    tigerLayer = Spots[tigerSpot].layer;
    tigerDirection = Spots[tigerSpot].direction;
    // The tiger starts at its hiding position and its target lies the spot's pop distance away in
    // the spot's direction, e.g. hiding at (300, 200) moving Up with pop 40 aims at (300, 160).
    tigerPosition = tigerStart = HidingPosition();
    tigerTarget =
        Moved(hidingPositions[tigerSet][tigerSpot], tigerDirection, TigerHides[tigerSet][tigerSpot].pop);
}

// Reverses the current move from wherever the tiger is now; only the target coordinate along the
// direction axis is set back to the hiding position, and the other coordinate of the target is
// kept.
void SafariSlotGameClass::TurnHuntTigerBack() {
    tigerStart = tigerPosition;
    const FloatPoint home = HidingPosition();
    if (Horizontal(tigerDirection))
        tigerTarget.x = home.x;
    else
        tigerTarget.y = home.y;
    tigerMovingOut = 0;
    // Restarting the clock makes the return move run its full duration from the current position.
    tigerMoveStartTime = timeGetTime();
}

// Spots outside 0..SpotCount-1 are ignored. Otherwise the tiger jumps to the spot's surrender
// position and rises by that spot's rise distance with the surrender frames restarted; the hit
// sound is left pending for UpdateHuntTiger.
void SafariSlotGameClass::SurrenderAt(int32_t spot) {
    if (spot < 0 || spot >= SpotCount) return;
    tigerSpot = spot;
    tigerLayer = Spots[spot].layer;
    tigerDirection = Spots[spot].direction;
    tigerSurrendering = 1;
    tigerMovingOut = 1;
    const Point at = surrenderPositions[spot];
    tigerPosition = tigerStart = FloatPoint{static_cast<float>(at.x), static_cast<float>(at.y)};
    tigerTarget = Moved(at, tigerDirection, riseDistances[spot]);
    surrenderFrame = 0;
    surrenderFrameTime = tigerMoveStartTime = timeGetTime();
    tigerHitSoundPending = 1;
}

void SafariSlotGameClass::UpdateHuntTiger() {
    const uint32_t now = timeGetTime();
    // Whether the current spot moves the grass: its layer rustles or it is the rustling spot. It
    // is taken before any new placement below.
    const bool rustles = [this] { return RustlingLayer(tigerLayer) || tigerSpot == RustlingSpot; }();
    // A new appearance happens only while aiming, with no tiger out or surrendering, once the
    // hidden wait since the last move has passed.
    if (spinState == Aiming && !tigerSurrendering && !tigerOut &&
        MoreThan(now, tigerMoveStartTime, tigerHiddenMs)) {
        PlaceHuntTiger();
        shakeCounter = 0;
        shakeOffset = 0;
        shakeTime = now;
        if (RustlingLayer(tigerLayer) || tigerSpot == RustlingSpot)
            PlayOnceIfAudible(boardSounds[GrassMove], EffectsVolumePercent());
        tigerOut = 1;
        tigerMovingOut = 1;
        tigerMoveStartTime = now;
        // Returning here starts the move on the next update, with elapsed counted from now.
        return;
    }
    // For the first 600 ms of coming out at a rustling spot the grass offset flips between -1 and
    // 0 every 100 ms; after that it stays 0.
    if (tigerOut && tigerMovingOut && rustles) {
        if (!MoreThan(now, tigerMoveStartTime, 600)) {
            if (MoreThan(now, shakeTime, 100)) {
                shakeOffset = shakeCounter % 2 == 0 ? -1 : 0;
                ++shakeCounter;
                shakeTime = now;
            }
        } else {
            shakeOffset = 0;
        }
    }
    const uint32_t elapsed = now - tigerMoveStartTime;
    auto move = [&](uint32_t durationMs) {
        tigerPosition.x = MoveTowards(tigerStart.x, tigerTarget.x, elapsed, durationMs);
        tigerPosition.y = MoveTowards(tigerStart.y, tigerTarget.y, elapsed, durationMs);
        return tigerPosition.x == tigerTarget.x && tigerPosition.y == tigerTarget.y;
    };
    // The roaming tiger comes out over 750 ms, turns back on arrival, goes in over 500 ms and then
    // stays hidden for 500, 750 or 1000 ms, from (0..2 + 2) * 250.
    if (tigerOut) {
        if (tigerMovingOut) {
            if (move(750)) TurnHuntTigerBack();
        } else if (move(500)) {
            tigerOut = 0;
            tigerHiddenMs = (RandomUInt32() % 3 + 2) * 250;
            tigerMoveStartTime = now;
        }
        return;
    }
    // The surrender is reached only while no roaming tiger is out, since the branch above returns
    // first.
    if (!tigerSurrendering) return;
    // Frames advance every 83 ms; the pending hit sound plays once, as frame 4 ends. After the
    // last frame the animation wraps to 0 when surrenderLoops is set, otherwise it holds the last
    // frame.
    if (MoreThan(now, surrenderFrameTime, 83)) {
        if (tigerHitSoundPending && surrenderFrame == 4) {
            PlayOnceIfAudible(tigerHitSound, EffectsVolumePercent());
            tigerHitSoundPending = 0;
        }
        ++surrenderFrame;
        if (surrenderFrame > SurrenderFrames - 1) surrenderFrame = surrenderLoops ? 0 : SurrenderFrames - 1;
        surrenderFrameTime = now;
    }
    const bool up = tigerDirection == Up;
    // A surrendering tiger rises over 1000 ms facing Up or 750 ms otherwise, turns back after 1500
    // ms whether or not it has arrived, sinks over 1500 or 500 ms, then hides for 750, 1000 or
    // 1250 ms.
    if (tigerMovingOut) {
        move(up ? 1000 : 750);
        if (MoreThan(now, tigerMoveStartTime, 1500)) TurnHuntTigerBack();
    } else if (move(up ? 1500 : 500)) {
        tigerSurrendering = 0;
        tigerOut = 0;
        tigerHiddenMs = (RandomUInt32() % 3 + 3) * 250;
        tigerMoveStartTime = now;
    }
}

// Starts the shot at the current mouse position: recoil from rest downwards, smoke fading in at
// the mouse x less 45, a muzzle flash, the impact animation offset up and left of the mouse, and
// the gunshot sound. gunRunning stays set until the smoke has faded.
void SafariSlotGameClass::FireGun() {
    const uint32_t now = timeGetTime();
    const Point mouse = GetMousePosition();
    gunRunning = 1;
    recoilGoingDown = 1;
    barrelY = recoilFrom = BarrelRest;
    recoilTo = BarrelDown;
    recoilDurationMs = 100;
    recoilStartTime = now;
    smokeOn = 1;
    smokeFadingIn = 1;
    smokeTime = now;
    smokeRightwards = 1;
    shotX = mouse.x - 45;
    smokeX = static_cast<float>(shotX);
    smokeDriftTime = now;
    flashOn = 1;
    flashTime = now;
    impactX = mouse.x - 88;
    impactY = mouse.y - 73;
    impactFrame = 0;
    impactTime = now;
    PlayOnceIfAudible(gunshotSound, EffectsVolumePercent());
}

void SafariSlotGameClass::UpdateGun() {
    if (!gunRunning) return;
    const uint32_t now = timeGetTime();
    // The impact frame steps every 67 ms until it reaches NoImpact.
    if (impactFrame < NoImpact && MoreThan(now, impactTime, 67)) {
        ++impactFrame;
        impactTime = now;
    }
    barrelY =
        MoveTowards(recoilFrom, recoilTo, now - recoilStartTime, static_cast<uint32_t>(recoilDurationMs));
    // MoveTowards holds barrelY at BarrelDown once 100 ms have passed, so this test turns the
    // recoil round then; the return to rest takes 250 ms.
    if (recoilGoingDown && barrelY >= BarrelDown) {
        recoilGoingDown = 0;
        recoilFrom = BarrelDown;
        recoilTo = BarrelRest;
        recoilDurationMs = 250;
        recoilStartTime = now;
    }
    // The flash lasts about 50 ms.
    if (flashOn && MoreThan(now, flashTime, 50)) flashOn = 0;
    if (!smokeOn) return;
    // Smoke fades in for 154 ms, then fades out; the gun counts as finished once (now - smokeTime)
    // / 3 reaches 255, about 765 ms into the fade-out.
    if (smokeFadingIn) {
        if (MoreThan(now, smokeTime, 154)) {
            smokeFadingIn = 0;
            smokeTime = now;
        }
    } else if ((now - smokeTime) / 3 >= 255) {
        gunRunning = 0;
    }
    // The smoke wanders no more than 2 px either side of where the shot was fired.
    const float drift = static_cast<float>(now - smokeDriftTime) / 1000.0f * 16.0f;
    if (smokeRightwards) {
        smokeX = std::min(smokeX + drift, static_cast<float>(shotX + 2));
        if (smokeX >= static_cast<float>(shotX + 2)) smokeRightwards = 0;
    } else {
        smokeX = std::max(smokeX - drift, static_cast<float>(shotX - 2));
        if (smokeX <= static_cast<float>(shotX - 2)) smokeRightwards = 1;
    }
    smokeDriftTime = now;
}

// ----- Drawing -----

void SafariSlotGameClass::DrawHuntTiger() {
    const int32_t x = static_cast<int32_t>(tigerPosition.x);
    const int32_t y = static_cast<int32_t>(tigerPosition.y);
    // The direction is clamped to 0..3 to index the pictures.
    const int32_t direction = std::clamp(tigerDirection, 0, 3);
    ZandorSurface* picture = nullptr;
    // A roaming tiger uses its set's picture for the direction, a surrendering one the current
    // surrender frame; with neither, nothing is drawn.
    if (tigerOut)
        picture = tigerPictures[std::clamp(tigerSet, 0, TigerSets - 1)][direction];
    else if (tigerSurrendering)
        picture = surrenderPictures[direction][std::clamp(surrenderFrame, 0, SurrenderFrames - 1)];
    if (!picture) return;
    if (tigerSpot == CutSpot && tigerOut) {
        // Behind the tree's edge only the part past the hiding x shows.
        const int32_t hideX = static_cast<int32_t>(HidingPosition().x);
        // shown is how far the tiger has moved right of its hiding x, capped at the picture width;
        // e.g. x 330 with hiding x 300 gives 30, and the part from Width() - 30 to Width() is
        // drawn at the hiding x.
        const int32_t shown = std::clamp(x - hideX, 0, picture->Width());
        if (shown == 0) return;
        Rect part{picture->Width() - shown, 0, picture->Width(), picture->Height()};
        picture->DrawPart(hideX, y, &part);
        return;
    }
    picture->Draw(x, y);
}

void SafariSlotGameClass::DrawHuntScenery() {
    // The tiger is drawn just before its own scenery layer, so that layer and every later one
    // cover it. Only while a tiger is coming out is the shake offset added, to the tiger's
    // rustling layer or to RustlingSpotLayer for the rustling spot.
    const bool comingOut = tigerOut && tigerMovingOut;
    for (int32_t layer = 0; layer < SceneryCount; ++layer) {
        if (layer == tigerLayer) DrawHuntTiger();
        int32_t shift = 0;
        if (comingOut && ((layer == tigerLayer && RustlingLayer(layer)) ||
                          (layer == RustlingSpotLayer && tigerSpot == RustlingSpot)))
            shift = shakeOffset;
        if (ZandorSurface* picture = sceneryPictures[layer])
            picture->Draw(sceneryPositions[layer].x, sceneryPositions[layer].y + shift);
    }
}

void SafariSlotGameClass::DrawGun() {
    const uint32_t now = timeGetTime();
    const Point mouse = GetMousePosition();
    // Prize and double displays are the states whose values lie from PrizeShown to DoubleFlies;
    // the sight is hidden there and while the gun runs.
    const bool showingPrize = spinState >= PrizeShown && spinState <= DoubleFlies;
    if (!gunRunning && !showingPrize)
        if (ZandorSurface* sight = huntPictures[hover ? MouseFireSight : MouseSight])
            sight->Draw(mouse.x - 14, mouse.y - 14);
    if (gunRunning) {
        if (impactFrame < NoImpact)
            if (ZandorSurface* impact = impactPictures[std::clamp(impactFrame, 0, ImpactFrames - 1)])
                impact->Draw(impactX, impactY);
        if (ZandorSurface* smoke = huntPictures[Smoke]) {
            const uint32_t since = now - smokeTime;
            // Smoke alpha rises 1 per ms while fading in, capped at 255, and falls 1 per 3 ms
            // while fading out.
            const int32_t alpha = smokeFadingIn
                                      ? static_cast<int32_t>(std::min<uint32_t>(since, 255))
                                      : 255 - static_cast<int32_t>(std::min<uint32_t>(since / 3, 255));
            smoke->DrawBlended(static_cast<int32_t>(smokeX), 295, alpha);
        }
        if (flashOn)
            if (ZandorSurface* fire = huntPictures[Fire]) fire->Draw(mouse.x - 83, 353);
    }
    if (ZandorSurface* barrel = huntPictures[GunBarrel]) {
        const int32_t y = static_cast<int32_t>(barrelY);
        // During and right after a shot the barrel stays at the shot's x; otherwise it follows the
        // mouse.
        if (gunRunning || spinState == ShotFired)
            barrel->Draw(shotX + 5, y);
        else
            barrel->Draw(mouse.x - 40, y);
    }
}
