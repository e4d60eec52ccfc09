// The fight of the snowball war: the two teams' children, their throws, and the snowballs in flight.
#include <algorithm>
#include <cstdio>

#include "machines/SnowballWars/SnowballWars.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace SnowballWars;

namespace {

// At most this many random draws look for an idle, standing child; if none is found the throw tick
// passes without a throw.
constexpr int32_t MaxThrowerDraws = 100;
constexpr float WalkSpeed = 100.0f;
constexpr float ThrowSpeed = 400.0f;
constexpr float CounterSpeed = 300.0f;
// Length of the slide a hit child makes to its knocked-back point.
constexpr uint32_t KnockBackMs = 200;
// The snowball leaves the hand the first time the throw movie reaches this frame.
constexpr uint32_t ReleaseFrame = 8;
// The player side advances a splat frame after more than 33 ms and the opponent side after at
// least 34 ms, which with whole milliseconds is the same 34 ms step.
constexpr uint32_t PlayerSplatStepMs = 33;
constexpr uint32_t OpponentSplatStepMs = 34;
// Length of the ramp that fades a player snowball's value in while it splats.
constexpr uint32_t SplatFadeMs = 250;
// Length of the value's fade once it reaches the award counter.
constexpr uint32_t ValueFadeMs = 100;
constexpr uint32_t BlinkMs = 500;
// A hit's value toggles every 500 ms or so; on the seventh period it stops blinking and flies to
// the counter.
constexpr int32_t Blinks = 7;
constexpr int32_t LastSplatFrame = SplatFrames - 1;
// Kinds 0 to 5 fall into the landing areas below; kind 6 is a throw aimed at a standing child.
constexpr int32_t HitKind = 6;

uint32_t RandomBelow(uint32_t range) {
    return RandomUInt32() % range;
}

// Where a snowball that hits no child falls, by kind 0-5: x drawn below xRange from xBase, then y.
struct LandingArea {
    // x is drawn below xRange and then offset by xBase; y is drawn the same way from yRange and
    // yBase.
    uint32_t xRange;
    int32_t xBase;
    uint32_t yRange;
    int32_t yBase;
};
// Player snowballs by kind: kind 2, for example, lands with x in 6..486 and y in 229..390.
constexpr LandingArea PlayerLandings[HitKind] = {{200, 66, 38, 7},    {200, 535, 38, 7},
                                                 {481, 6, 162, 229},  {301, 491, 192, 199},
                                                 {367, 111, 78, 112}, {197, 480, 39, 112}};
constexpr LandingArea OpponentLandings[HitKind] = {{362, 0, 51, 550}, {366, 435, 51, 550},
                                                   {362, 0, 51, 800}, {366, 435, 51, 800},
                                                   {362, 0, 51, 550}, {366, 435, 51, 550}};

// x is drawn before y, which fixes the order the random numbers are used.
void DrawLanding(const LandingArea& area, float& lx, float& ly) {
    lx = static_cast<float>(static_cast<int32_t>(RandomBelow(area.xRange)) + area.xBase);
    ly = static_cast<float>(static_cast<int32_t>(RandomBelow(area.yRange)) + area.yBase);
}

// The multiplier a hit and every landing earn for the length of the bonus run.
int32_t RunFactor(int32_t run) {
    // DrawThrow calls this with featureTriggerCount: a run of 4 doubles every value, a run of 5
    // triples it, anything else leaves it as it is.
    return run == 4 ? 2 : run == 5 ? 3 : 1;
}

// The ramp holds its value in x, moving from `from` to `to` over ms; callers read it through x or
// its progress.
void StartRamp(MoveableItem& ramp, float from, float to, uint32_t ms) {
    ramp.SetPosition(from, 0.0f);
    ramp.MoveTo(to, 0.0f, ms);
}

// A picture with its centre on a point, scaled.
void DrawCentred(ZandorSurface* picture, float x, float y, float scale) {
    if (!picture) return;
    const float left = x - static_cast<float>(picture->Width()) * scale / 2.0f;
    const float top = y - static_cast<float>(picture->Height()) * scale / 2.0f;
    picture->DrawScaled(static_cast<int>(left), static_cast<int>(top), scale);
}

// The movie is stretched into the box from (x, y) to (x + width, y + height); a null movie draws
// nothing.
void DrawMovie(ZandorBinkMovie* movie, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (movie) movie->Draw(x, y, x + width, y + height);
}

// Truncates toward zero, so screen positions drop their fractions.
int32_t ToInt(float value) {
    return static_cast<int32_t>(value);
}

} // namespace

// ----- The teams -----

void SnowballWarsSlotGameClass::ResetPlayerThrowers() {
    // Each child gets a fresh random colour, which picks its hat still and its row of throw and
    // boots-up movies, and both flags are cleared so no child starts targeted or down.
    for (int32_t i = 0; i < Children; ++i) {
        SnowballThrower& child = playerThrowers[i];
        child.state = SnowballThrower::Idle;
        child.colour = static_cast<int32_t>(RandomBelow(Children));
        child.position.SetPosition(static_cast<float>(playerHomes[i].x),
                                   static_cast<float>(playerHomes[i].y));
        child.released = 0;
        child.flagA = 0;
        child.flagB = 0;
    }
}

void SnowballWarsSlotGameClass::ResetOpponentThrowers() {
    for (int32_t i = 0; i < Children; ++i) {
        SnowballThrower& child = opponentThrowers[i];
        child.state = SnowballThrower::Idle;
        child.colour = static_cast<int32_t>(RandomBelow(Children));
        child.position.SetPosition(static_cast<float>(opponentHomes[i].x),
                                   static_cast<float>(opponentHomes[i].y));
        child.released = 0;
        child.flagA = 0;
        child.flagB = 0;
    }
}

void SnowballWarsSlotGameClass::ClearPlayerSnowballs() {
    playerSnowballs.clear();
}

void SnowballWarsSlotGameClass::ClearOpponentSnowballs() {
    opponentSnowballs.clear();
}

// States 4 to 7 count as down; a child with a hit already on its way also counts as down, so a
// second hit never picks the same child.
bool SnowballWarsSlotGameClass::IsPlayerThrowerStanding(int32_t child) const {
    if (child < 0 || child >= Children) return false;
    const SnowballThrower& thrower = playerThrowers[child];
    // The player team's second flag marks a child a hit is on its way to.
    return (thrower.state < 4 || thrower.state > 7) && !thrower.flagB;
}

// The opponents mark a targeted child in flagA, not flagB as the player team does.
bool SnowballWarsSlotGameClass::IsOpponentThrowerStanding(int32_t child) const {
    if (child < 0 || child >= Children) return false;
    const SnowballThrower& thrower = opponentThrowers[child];
    return (thrower.state < 4 || thrower.state > 7) && !thrower.flagA;
}

int32_t SnowballWarsSlotGameClass::CountStandingPlayerThrowers() const {
    int32_t standing = 0;
    for (int32_t i = 0; i < Children; ++i)
        standing += IsPlayerThrowerStanding(i) ? 1 : 0;
    return standing;
}

int32_t SnowballWarsSlotGameClass::CountStandingOpponentThrowers() const {
    int32_t standing = 0;
    for (int32_t i = 0; i < Children; ++i)
        standing += IsOpponentThrowerStanding(i) ? 1 : 0;
    return standing;
}

// Finished snowballs stay in the list, so busy means any state other than Finished.
int32_t SnowballWarsSlotGameClass::CountPlayerSnowballsBusy() const {
    return static_cast<int32_t>(std::count_if(playerSnowballs.begin(), playerSnowballs.end(),
                                              [](const ThrownSnowball& s) { return s.state != 0; }));
}

int32_t SnowballWarsSlotGameClass::CountOpponentSnowballsBusy() const {
    return static_cast<int32_t>(std::count_if(opponentSnowballs.begin(), opponentSnowballs.end(),
                                              [](const ThrownSnowball& s) { return s.state != 0; }));
}

// First decides whether a new throw starts, then steps every child through its state, then
// advances the shared knockout stars movie.
void SnowballWarsSlotGameClass::UpdatePlayerThrowers() {
    const uint32_t now = timeGetTime();
    if (spinState == Fight && playerAmmo > 0 && CountStandingPlayerThrowers() > 0 &&
        now - playerThrowTime > static_cast<uint32_t>(playerThrowInterval)) {
        int32_t chosen = -1;
        for (int32_t tries = 0; tries < MaxThrowerDraws && chosen < 0; ++tries) {
            const int32_t i = static_cast<int32_t>(RandomBelow(Children));
            // The chosen child must also be Idle, so a child still mid-throw or walking home is
            // never sent out again.
            if (IsPlayerThrowerStanding(i) && playerThrowers[i].state == SnowballThrower::Idle) chosen = i;
        }
        if (chosen < 0) {
            RandomUInt32(); // drawn and never used
        } else {
            SnowballThrower& child = playerThrowers[chosen];
            child.state = SnowballThrower::SteppingOut;
            child.released = 0;
            // The child steps 19 pixels left of its home before throwing.
            child.position.MoveToAtSpeed(static_cast<float>(playerHomes[chosen].x - 19),
                                         static_cast<float>(playerHomes[chosen].y), WalkSpeed);
            // Ammo is spent when a throw starts, not when the snowball leaves the hand.
            --playerAmmo;
        }
        // The throw timer restarts even when no child was found, so the next attempt waits a full
        // interval.
        playerThrowTime = now;
    }

    for (int32_t i = 0; i < Children; ++i) {
        SnowballThrower& child = playerThrowers[i];
        // The throw movie is chosen by the child's position and its colour.
        ZandorBinkMovie* throwMovie = playerThrowMovies[i][child.colour].get();
        switch (child.state) {
        case SnowballThrower::Idle:
            // Idle still updates the position, which carries the walk home after a throw.
            child.position.Update();
            break;
        case SnowballThrower::SteppingOut:
        case SnowballThrower::Throwing:
            StepThrow(i, child, throwMovie, playerHomes[i], &SnowballWarsSlotGameClass::ThrowPlayerSnowball);
            break;
        // A knocked-back child slides down to its point, then lies Down with flagA cleared, drawn
        // as its hat with the knockout stars.
        case SnowballThrower::KnockedBack:
            if (child.position.IsMoving()) {
                child.position.Update();
                break;
            }
            child.flagA = 0;
            child.state = SnowballThrower::Down;
            break;
        case SnowballThrower::KnockedOut: {
            ZandorBinkMovie* bootsUp = playerBootsUpMovies[i][child.colour].get();
            if (bootsUp && bootsUp->IsPlaying()) bootsUp->Update();
            // When the boots-up movie ends, or there is none, the child lies Down with flagA set,
            // drawn as its boots-up still.
            if (!bootsUp || !bootsUp->IsPlaying()) {
                child.flagA = 1;
                child.state = SnowballThrower::Down;
            }
            break;
        }
        default:
            break;
        }
    }
    // One stars movie serves every downed player child, so it is updated once per call, not per
    // child.
    if (knockoutStarsMovie) knockoutStarsMovie->Update();
}

void SnowballWarsSlotGameClass::UpdateOpponentThrowers() {
    const uint32_t now = timeGetTime();
    if (spinState == Fight && opponentAmmo > 0 && CountStandingOpponentThrowers() > 0 &&
        now - opponentThrowTime > static_cast<uint32_t>(opponentThrowInterval)) {
        int32_t chosen = -1;
        for (int32_t tries = 0; tries < MaxThrowerDraws && chosen < 0; ++tries) {
            const int32_t i = static_cast<int32_t>(RandomBelow(Children));
            if (IsOpponentThrowerStanding(i) && opponentThrowers[i].state == SnowballThrower::Idle)
                chosen = i;
        }
        if (chosen < 0) {
            RandomUInt32(); // drawn and never used
        } else {
            SnowballThrower& child = opponentThrowers[chosen];
            child.state = SnowballThrower::SteppingOut;
            child.released = 0;
            // Opponents step 12 pixels right of home and keep their current height.
            child.position.MoveToAtSpeed(static_cast<float>(opponentHomes[chosen].x + 12), child.position.y,
                                         WalkSpeed);
            --opponentAmmo;
        }
        opponentThrowTime = now;
    }

    for (int32_t i = 0; i < Children; ++i) {
        SnowballThrower& child = opponentThrowers[i];
        ZandorBinkMovie* throwMovie = opponentThrowMovies[i][child.colour].get();
        switch (child.state) {
        case SnowballThrower::Idle:
            child.position.Update();
            break;
        case SnowballThrower::SteppingOut:
        case SnowballThrower::Throwing:
            StepThrow(i, child, throwMovie, opponentHomes[i],
                      &SnowballWarsSlotGameClass::ThrowOpponentSnowball);
            break;
        case SnowballThrower::KnockedBack:
            if (child.position.IsMoving()) {
                child.position.Update();
                break;
            }
            child.state = SnowballThrower::Down;
            // The child is snapped onto its slide's target.
            child.position.SetPosition(child.position.GetTargetX(), child.position.GetTargetY());
            break;
        default:
            break;
        }
    }
    if (opposingStarsMovie) opposingStarsMovie->Update();
}

// A thrower steps out, plays its throw movie (the snowball leaves the hand once, at the release frame)
// and walks home when the movie ends. Both sides throw alike.
void SnowballWarsSlotGameClass::StepThrow(int32_t i, SnowballThrower& child, ZandorBinkMovie* throwMovie,
                                          const Point& home,
                                          void (SnowballWarsSlotGameClass::*throwSnowball)(int32_t)) {
    // Arriving at the throw spot switches to Throwing and restarts the movie from frame 0; the
    // movie is first stepped on the next call.
    if (child.state == SnowballThrower::SteppingOut) {
        if (child.position.IsMoving()) {
            child.position.Update();
            return;
        }
        child.state = SnowballThrower::Throwing;
        child.released = 0;
        if (throwMovie) {
            throwMovie->ShowFrame(0);
            throwMovie->Play(false);
        }
        return;
    }
    if (throwMovie && throwMovie->IsPlaying()) {
        const uint32_t before = throwMovie->GetCurrentFrame();
        throwMovie->Update();
        const uint32_t after = throwMovie->GetCurrentFrame();
        // The snowball is released only when the frame changed on this update and has reached
        // ReleaseFrame, and only once per throw: a jump from frame 7 to 9 still releases at 9.
        if (after != before && after >= ReleaseFrame && !child.released) {
            child.released = 1;
            (this->*throwSnowball)(i);
        }
    }
    // With no movie, or once it stops playing, the child turns Idle and walks home; without a
    // movie no snowball is released.
    if (!throwMovie || !throwMovie->IsPlaying()) {
        child.state = SnowballThrower::Idle;
        child.position.MoveToAtSpeed(static_cast<float>(home.x), static_cast<float>(home.y), WalkSpeed);
    }
}

// ----- Throwing -----

// A drawn throw leaves the thrower's hand for its landing point, blinking.
ThrownSnowball SnowballWarsSlotGameClass::LaunchSnowball(ThrownSnowball snowball, float fromX, float fromY,
                                                         float toX, float toY) {
    // Takes the drawn snowball by value and returns the launched copy, which the caller pushes
    // into its list.
    snowball.state = ThrownSnowball::Flying;
    snowball.blinkOn = 1;
    snowball.blinkCount = 0;
    snowball.blinkTime = timeGetTime();
    snowball.landing.SetPosition(toX, toY);
    snowball.position.SetPosition(fromX, fromY);
    // The flight's progress also drives how the snowball is scaled while drawn.
    snowball.position.MoveToAtSpeed(toX, toY, ThrowSpeed);
    return snowball;
}

// Both sides draw a throw alike: the kind (a hit only while a target stands), then its value.
ThrownSnowball SnowballWarsSlotGameClass::DrawThrow(bool targetStanding) {
    // a is 0..99; only a < 2 with a target standing makes a hit (kind 6), otherwise a random bit
    // is added to 0 for a < 32, 4 for 32..66 or 2 for 67..99, so a = 50 with bit 1 gives kind 5.
    const uint32_t a = RandomBelow(100);
    int32_t kind = HitKind;
    if (!(targetStanding && a < 2)) {
        const int32_t bit = static_cast<int32_t>(RandomUInt32() & 1);
        kind = bit + (a < 32 ? 0 : a <= 66 ? 4 : 2);
    }
    // The run factor is read once and multiplies every value kind.
    const int32_t m = RunFactor(featureTriggerCount);
    ThrownSnowball snowball;
    snowball.kind = kind;
    switch (kind) {
    case 0:
    case 1:
        // Kinds 0 and 1 carry no value; the player side finishes them silently on landing.
        snowball.value = 0;
        snowball.endScale = 0.2f;
        break;
    case 2:
    case 3:
        snowball.value = betPerLine * m;
        snowball.endScale = 0.6f;
        break;
    case 4:
    case 5:
        snowball.value = 3 * betPerLine * m;
        snowball.endScale = 0.4f;
        break;
    default:
        // A hit is worth 20 to 100 line bets: betPerLine 5, run 5 and a draw of 30 give (30 + 20)
        // × 5 × 3 = 750.
        snowball.value = static_cast<int32_t>(RandomBelow(81) + 20) * betPerLine * m;
        snowball.endScale = 0.4f;
        break;
    }
    return snowball;
}

void SnowballWarsSlotGameClass::ThrowPlayerSnowball(int32_t child) {
    // A hit is possible only while some opponent stands.
    ThrownSnowball snowball = DrawThrow(CountStandingOpponentThrowers() > 0);
    const int32_t kind = snowball.kind;
    const MoveableItem& from = playerThrowers[child].position;
    float lx = 0.0f;
    float ly = 0.0f;
    if (kind >= 0 && kind < HitKind) {
        DrawLanding(PlayerLandings[kind], lx, ly);
    } else {
        // A kind 6 is only drawn while an opponent stands, so this ends.
        int32_t target = static_cast<int32_t>(RandomBelow(Children));
        while (!IsOpponentThrowerStanding(target))
            target = static_cast<int32_t>(RandomBelow(Children));
        // Flagging the target takes it out of the standing count at once, before the snowball
        // arrives.
        opponentThrowers[target].flagA = 1;
        snowball.target = target;
        // The snowball aims at the target's current position offset by (43, 39).
        lx = opponentThrowers[target].position.x + 43.0f;
        ly = opponentThrowers[target].position.y + 39.0f;
    }
    // The snowball leaves 155 pixels right of the thrower's position.
    playerSnowballs.push_back(LaunchSnowball(snowball, from.x + 155.0f, from.y, lx, ly));
}

void SnowballWarsSlotGameClass::ThrowOpponentSnowball(int32_t child) {
    // Values are drawn as for the player's side; the opponents' snowballs never earn them.
    ThrownSnowball snowball = DrawThrow(CountStandingPlayerThrowers() > 0);
    const int32_t kind = snowball.kind;
    const MoveableItem& from = opponentThrowers[child].position;
    float lx = 0.0f;
    float ly = 0.0f;
    if (kind >= 0 && kind < HitKind) {
        DrawLanding(OpponentLandings[kind], lx, ly);
    } else {
        int32_t target = static_cast<int32_t>(RandomBelow(Children));
        while (!IsPlayerThrowerStanding(target))
            target = static_cast<int32_t>(RandomBelow(Children));
        // The player target is marked in flagB, which IsPlayerThrowerStanding checks.
        playerThrowers[target].flagB = 1;
        snowball.target = target;
        lx = playerThrowers[target].position.x + 93.0f;
        ly = playerThrowers[target].position.y + 48.0f;
    }
    // Opponent snowballs leave 1 pixel right of and 18 below the thrower's position.
    opponentSnowballs.push_back(LaunchSnowball(snowball, from.x + 1.0f, from.y + 18.0f, lx, ly));
}

void SnowballWarsSlotGameClass::PlayImpactCopy(Owned<ZandorSample> (&copies)[ImpactCopies]) {
    // One of the ImpactCopies copies is chosen uniformly for each play.
    PlayOnceIfAudible(copies[RandomBelow(ImpactCopies)], EffectsVolumePercent());
}

void SnowballWarsSlotGameClass::PlaySnowballImpact() {
    RandomUInt32(); // drawn and never used
    // The copy is drawn before the sound, after one discarded draw.
    const uint32_t copy = RandomBelow(ImpactCopies);
    const uint32_t sound = RandomBelow(6);
    PlayOnceIfAudible(snowballImpactSamples[sound][copy], EffectsVolumePercent());
}

// ----- The snowballs in flight -----

void SnowballWarsSlotGameClass::UpdatePlayerSnowballs() {
    // Walks each player snowball from Flying through Splatting, Blinking for a hit, ToCounter and
    // Fading to Finished, adding its value to warAward only at the very end.
    const uint32_t now = timeGetTime();
    for (ThrownSnowball& snowball : playerSnowballs) {
        switch (snowball.state) {
        case ThrownSnowball::Flying:
            if (snowball.position.IsMoving()) snowball.position.Update();
            if (snowball.position.IsMoving()) break;
            // Kinds 0 and 1 finish on landing with no impact sound, splat or value.
            if (snowball.kind <= 1) {
                snowball.state = ThrownSnowball::Finished;
                break;
            }
            PlaySnowballImpact();
            if (snowball.kind == HitKind) {
                if (snowball.target >= 0 && snowball.target < Children) {
                    SnowballThrower& hit = opponentThrowers[snowball.target];
                    hit.state = SnowballThrower::KnockedBack;
                    // The hit opponent slides to its knocked-back point over KnockBackMs and turns
                    // Down when it arrives.
                    hit.position.MoveTo(static_cast<float>(opponentKnockedBack[snowball.target].x),
                                        static_cast<float>(opponentKnockedBack[snowball.target].y),
                                        KnockBackMs);
                }
                PlayImpactCopy(impactCreditSamples[2]);
                PlayOnceIfAudible(kidImpactSamples[RandomBelow(24)], EffectsVolumePercent());
            } else if (snowball.value == betPerLine) {
                PlayImpactCopy(impactCreditSamples[0]);
            } else if (snowball.value == 2 * betPerLine) {
                PlayImpactCopy(impactCreditSamples[1]);
            }
            snowball.state = ThrownSnowball::Splatting;
            // The value fades in over the splat as the ramp rises from 0 to 1.
            StartRamp(snowball.fade, 0.0f, 1.0f, SplatFadeMs);
            snowball.splatFrame = 0;
            snowball.splatTime = now;
            break;
        case ThrownSnowball::Splatting:
            // Splatting ends only once the frame has passed the last one and the fade-in is done.
            if (snowball.splatFrame > LastSplatFrame && !snowball.fade.IsMoving()) {
                if (snowball.kind == HitKind) {
                    snowball.state = ThrownSnowball::Blinking;
                    snowball.blinkOn = 1;
                    snowball.blinkCount = 0;
                    snowball.blinkTime = now;
                } else {
                    snowball.state = ThrownSnowball::ToCounter;
                    snowball.position.MoveToAtSpeed(static_cast<float>(awardCounter.x),
                                                    static_cast<float>(awardCounter.y), CounterSpeed);
                }
                break;
            }
            if (now - snowball.splatTime > PlayerSplatStepMs) {
                // The frame stops at SplatFrames, one past the last, which ends the splat; drawing
                // clamps it to LastSplatFrame.
                snowball.splatFrame = std::min(snowball.splatFrame + 1, SplatFrames);
                snowball.splatTime = now;
            }
            snowball.fade.Update();
            break;
        case ThrownSnowball::Blinking:
            // Each blink period lasts more than BlinkMs; blinkOn toggles six times before the
            // seventh period ends the blinking.
            if (now - snowball.blinkTime <= BlinkMs) break;
            ++snowball.blinkCount;
            if (snowball.blinkCount < Blinks) {
                snowball.blinkOn ^= 1;
                snowball.blinkTime = now;
            } else {
                snowball.state = ThrownSnowball::ToCounter;
                snowball.position.MoveToAtSpeed(static_cast<float>(awardCounter.x),
                                                static_cast<float>(awardCounter.y), CounterSpeed);
            }
            break;
        case ThrownSnowball::ToCounter:
            if (!snowball.position.IsMoving()) {
                snowball.state = ThrownSnowball::Fading;
                // The ramp now runs 1 to 0 and is drawn straight from its x.
                StartRamp(snowball.fade, 1.0f, 0.0f, ValueFadeMs);
            } else {
                snowball.position.Update();
            }
            break;
        case ThrownSnowball::Fading:
            if (!snowball.fade.IsMoving()) {
                snowball.state = ThrownSnowball::Finished;
                // warAward grows only as each value reaches the counter and fades, so the award
                // meter climbs snowball by snowball.
                warAward += snowball.value;
            } else {
                snowball.fade.Update();
            }
            break;
        default:
            break;
        }
    }
}

// Opponent snowballs earn nothing: a miss finishes on landing with just the impact sound, and a
// hit splats and knocks its target down.
void SnowballWarsSlotGameClass::UpdateOpponentSnowballs() {
    const uint32_t now = timeGetTime();
    for (ThrownSnowball& snowball : opponentSnowballs) {
        switch (snowball.state) {
        case ThrownSnowball::Flying:
            if (snowball.position.IsMoving()) snowball.position.Update();
            if (snowball.position.IsMoving()) break;
            PlaySnowballImpact();
            if (snowball.kind != HitKind) {
                snowball.state = ThrownSnowball::Finished;
                break;
            }
            snowball.state = ThrownSnowball::Splatting;
            PlayOnceIfAudible(kidImpactSamples[RandomBelow(24)], EffectsVolumePercent());
            if (snowball.target >= 0 && snowball.target < Children) {
                SnowballThrower& hit = playerThrowers[snowball.target];
                // A coin flip: the child either slides 65 pixels below its home or plays its
                // boots-up movie from frame 0.
                if (RandomUInt32() & 1) {
                    hit.state = SnowballThrower::KnockedBack;
                    hit.position.MoveTo(static_cast<float>(playerHomes[snowball.target].x),
                                        static_cast<float>(playerHomes[snowball.target].y + 65), KnockBackMs);
                } else {
                    hit.state = SnowballThrower::KnockedOut;
                    if (ZandorBinkMovie* bootsUp = playerBootsUpMovies[snowball.target][hit.colour].get()) {
                        bootsUp->ShowFrame(0);
                        bootsUp->Play(false);
                    }
                }
            }
            snowball.splatFrame = 0;
            snowball.splatTime = now;
            break;
        case ThrownSnowball::Splatting:
            if (now - snowball.splatTime >= OpponentSplatStepMs) {
                ++snowball.splatFrame;
                snowball.splatTime = now;
            }
            // Once the frame passes the last, it is pinned at SplatFrames and the snowball
            // finishes.
            if (snowball.splatFrame > LastSplatFrame) {
                snowball.splatFrame = SplatFrames;
                snowball.state = ThrownSnowball::Finished;
            }
            break;
        default:
            break;
        }
    }
}

// ----- Drawing -----

void SnowballWarsSlotGameClass::DrawPlayerThrowers() {
    // Draws each player child by state: hat still when standing or sliding, a movie when throwing
    // or knocked out, and a down pose with an arrow over its home.
    for (int32_t i = 0; i < Children; ++i) {
        const SnowballThrower& child = playerThrowers[i];
        const int32_t x = ToInt(child.position.x);
        const int32_t y = ToInt(child.position.y);
        const Point home = playerHomes[i];
        ZandorSurface* hat = hatStills[child.colour];
        switch (child.state) {
        case SnowballThrower::Idle:
        case SnowballThrower::SteppingOut:
        case SnowballThrower::KnockedBack:
            if (hat) hat->Draw(x, y);
            break;
        case SnowballThrower::Throwing:
            DrawMovie(playerThrowMovies[i][child.colour], x, y, 200, 175);
            break;
        case SnowballThrower::KnockedOut:
            DrawMovie(playerBootsUpMovies[i][child.colour], x, y, 200, 175);
            break;
        case SnowballThrower::Down:
            // flagA tells a knocked-out child, drawn as its boots-up still, from a knocked-back
            // one, drawn as its hat with the stars over its home.
            if (child.flagA) {
                if (ZandorSurface* bootsUp = bootsUpStills[child.colour]) bootsUp->Draw(x, y);
            } else {
                if (hat) hat->Draw(x, y);
                DrawMovie(knockoutStarsMovie, home.x, home.y, 200, 175);
            }
            // Every downed child gets the arrow, placed from its home rather than its current
            // position.
            DrawMovie(knockedOutArrowMovie, home.x + PlayerArrowOffset.x, home.y + PlayerArrowOffset.y, 52,
                      60);
            break;
        default:
            break;
        }
    }
}

void SnowballWarsSlotGameClass::DrawOpponentThrowers() {
    for (int32_t i = 0; i < Children; ++i) {
        const SnowballThrower& child = opponentThrowers[i];
        const int32_t x = ToInt(child.position.x);
        const int32_t y = ToInt(child.position.y);
        // The jacket still is chosen by the child's colour.
        ZandorSurface* jacket = jacketStills[child.colour];
        if (child.state == SnowballThrower::Throwing) {
            DrawMovie(opponentThrowMovies[i][child.colour], x, y, 69, 88);
        } else if (child.state >= SnowballThrower::Idle && child.state <= SnowballThrower::KnockedBack) {
            if (jacket) jacket->Draw(x, y);
        } else if (child.state == SnowballThrower::Down) {
            if (jacket) jacket->Draw(x, y);
            DrawMovie(opposingStarsMovie, opponentStarsPoints[i].x, opponentStarsPoints[i].y, 100, 100);
            // The middle child stands further back: its arrow comes lower.
            const int32_t arrowY = i == 2 ? y - 24 : y + OpponentArrowOffset.y;
            DrawMovie(knockedOutArrowMovie, x + OpponentArrowOffset.x, arrowY, 52, 60);
        }
    }
}

void SnowballWarsSlotGameClass::DrawPlayerSnowballs() {
    for (const ThrownSnowball& snowball : playerSnowballs) {
        const float x = snowball.position.x;
        const float y = snowball.position.y;
        // Alpha follows the fade ramp's progress, clamped to 0..255.
        const int32_t fadeAlpha = ToInt(std::clamp(snowball.fade.GetProgress(), 0.0f, 1.0f) * 255.0f);
        switch (snowball.state) {
        case ThrownSnowball::Flying:
            // A player snowball shrinks from full size to its endScale as it flies: endScale 0.4
            // at halfway gives 0.7.
            DrawCentred(thrownSnowballPicture, x, y,
                        1.0f - (1.0f - snowball.endScale) * snowball.position.GetProgress());
            break;
        case ThrownSnowball::Splatting:
            // Splats are drawn at 0.4 for kinds 4 and 5 and at 0.25 for the rest, with the value
            // fading in on top.
            DrawCentred(splatPictures[std::clamp(snowball.splatFrame, 0, LastSplatFrame)], x, y,
                        snowball.kind == 4 || snowball.kind == 5 ? 0.4f : 0.25f);
            DrawValue(bonusFont, ToInt(x), ToInt(y), "", snowball.value, fadeAlpha);
            break;
        case ThrownSnowball::Blinking:
            if (snowball.blinkOn) DrawValue(bonusFont, ToInt(x), ToInt(y), "", snowball.value, fadeAlpha);
            break;
        case ThrownSnowball::ToCounter:
            DrawValue(bonusFont, ToInt(x), ToInt(y), "", snowball.value, 255);
            break;
        case ThrownSnowball::Fading:
            DrawValue(bonusFont, ToInt(x), ToInt(y), "", snowball.value,
                      ToInt(std::clamp(snowball.fade.x, 0.0f, 1.0f) * 255.0f));
            break;
        default:
            break;
        }
    }
}

void SnowballWarsSlotGameClass::DrawOpponentSnowballs() {
    for (const ThrownSnowball& snowball : opponentSnowballs) {
        // Opponent snowballs grow from 0.25 to full size along their flight, 0.625 at halfway, and
        // splat at the size they reached.
        const float scale = 0.25f + 0.75f * snowball.position.GetProgress();
        if (snowball.state == ThrownSnowball::Flying)
            DrawCentred(thrownSnowballPicture, snowball.position.x, snowball.position.y, scale);
        else if (snowball.state == ThrownSnowball::Splatting)
            DrawCentred(splatPictures[std::clamp(snowball.splatFrame, 0, LastSplatFrame)],
                        snowball.position.x, snowball.position.y, scale);
    }
}
