// The fight bonus's actors: the two roosters and their moves, the dust cloud, the crowd's camera
// flashes and thrown objects, the credit numbers, and the voices of the ring.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/PolloLoco/PolloLoco.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace PolloLoco;

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float Radians(float degrees) {
    return degrees * Pi / 180.0f;
}

bool Reached(float value, float target) {
    // Truncated comparison: the move counts as done once value and target fall in the same whole
    // unit.
    return static_cast<int32_t>(value) == static_cast<int32_t>(target);
}

// Frames of the idle loop, of the reeling loop, and the last frame of each strike (7 and 8).
struct RoosterFrames {
    int32_t idle;
    int32_t dazed;
    int32_t strikeEnd[2];
};
// The good and bad sides have different frame counts, so each side's loops and strike endings read
// their own table.
constexpr RoosterFrames GoodFrames{9, 3, {9, 14}};
constexpr RoosterFrames BadFrames{8, 4, {14, 9}};

void InitFighter(Fighter& fighter, float x, float y, uint32_t now) {
    // Value-initialising resets every field, including state, hits, health and frame, before the
    // position is set.
    fighter = Fighter{};
    // From and to are equal, so any interpolation before a real move keeps the fighter in place.
    fighter.x = fighter.fromX = fighter.toX = x;
    fighter.y = fighter.fromY = fighter.toY = y;
    fighter.frameTime = now;
    fighter.moveStart = now;
}

void StartEntering(Fighter& fighter, float fromX, float toX, float y, uint32_t now) {
    // State 1 is the entrance slide. The update functions move the fighter from fromX to toX over
    // EnterMs and then switch it to state 2.
    fighter.state = 1;
    fighter.x = fighter.fromX = fromX;
    fighter.toX = toX;
    fighter.y = fighter.fromY = fighter.toY = y;
    fighter.moveStart = now;
    fighter.moveMs = EnterMs;
}

void DrawPicture(ZandorSurface* picture, int32_t x, int32_t y) {
    if (picture) picture->Draw(x, y);
}

// Where a rooster's move, hit and win pictures stand (its idle, entering and flying-chicken pictures
// follow the rooster itself).
struct RoosterPlaces {
    Point moves[MoveCount];
    Point hit;
    Point win;
};
constexpr RoosterPlaces GoodRoosterPlaces{
    {{245, 153}, {224, 82}, {0, 0}, {253, 103}, {143, 27}}, {315, 85}, {220, 68}};
constexpr RoosterPlaces BadRoosterPlaces{
    {{263, 150}, {183, 70}, {0, 0}, {245, 73}, {180, 26}}, {293, 113}, {170, 15}};

using Picture = Owned<ZandorSurface>;

// One rooster in its state: each frame number held to the pictures its side has.
template <size_t Idle, size_t Legs, size_t MoveSteps, size_t Hits, size_t Wins>
void DrawRooster(const Fighter& f, int32_t move, const RoosterPlaces& at, const Picture (&idle)[Idle],
                 ZandorSurface* blur, const Picture (&legs)[Legs],
                 const Picture (&moves)[MoveCount][MoveSteps], const Picture (&hits)[Hits],
                 const Picture (&wins)[Wins]) {
    const int32_t x = static_cast<int32_t>(f.x);
    const int32_t y = static_cast<int32_t>(f.y);
    // Array sizes are template parameters, so every frame number is clamped to the exact table it
    // indexes.
    auto frame = [](int32_t value, size_t count) {
        return std::clamp(value, 0, static_cast<int32_t>(count) - 1);
    };
    switch (f.state) {
    case 0:
        DrawPicture(idle[frame(f.frame, Idle)], x, y);
        break;
    case 1:
        DrawPicture(blur, x, y);
        break;
    case 3:
        // Flying-chicken pictures are chosen by the current leg (subState) and drawn at the
        // rooster's own position. Other moves use their frame counter and a fixed place per move.
        if (move == FlyingChicken)
            DrawPicture(legs[frame(f.subState, Legs)], x, y);
        else if (move >= 0 && move < MoveCount)
            DrawPicture(moves[move][frame(f.frame, MoveSteps)], at.moves[move].x, at.moves[move].y);
        break;
    case 4:
        DrawPicture(hits[frame(f.frame, Hits)], at.hit.x, at.hit.y);
        break;
    case 5:
        DrawPicture(wins[frame(f.frame, Wins)], at.win.x, at.win.y);
        break;
    default:
        break;
    }
}

} // namespace

// ----- The roosters -----

void PolloLocoSlotGameClass::InitGoodRooster() {
    InitFighter(goodRooster, GoodIdleX, GoodIdleY, timeGetTime());
}

void PolloLocoSlotGameClass::InitBadRooster() {
    InitFighter(badRooster, BadIdleX, BadIdleY, timeGetTime());
}

void PolloLocoSlotGameClass::EnterRing() {
    const uint32_t now = timeGetTime();
    StartEntering(goodRooster, GoodEnterFromX, GoodEnterToX, GoodEnterY, now);
    StartEntering(badRooster, BadEnterFromX, BadEnterToX, BadEnterY, now);
}

void PolloLocoSlotGameClass::RollHitsPerMove() {
    // Each move needs 2 to 5 hits, chosen at random.
    for (int32_t& hits : hitsPerMove)
        hits = static_cast<int32_t>(RandomUInt32() & 3) + 2;
    // Random pairs are swapped FightTableSwaps times; a pair that picks the same index twice
    // leaves the table unchanged.
    for (int32_t swap = 0; swap < FightTableSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % MoveCount;
        const uint32_t b = RandomUInt32() % MoveCount;
        std::swap(hitsPerMove[a], hitsPerMove[b]);
    }
}

void PolloLocoSlotGameClass::SetMovePrizes() {
    // The trigger count is clamped to 3 to 5, giving row 0 to 2. For example, 7 triggers use row 2
    // and 1 trigger uses row 0.
    const int32_t row = std::clamp(featureTriggerCount, 3, 5) - 3;
    for (int32_t move = 0; move < MoveCount; ++move)
        movePrizes[move] = MovePrizes[row][move] * betPerLine;
    for (int32_t swap = 0; swap < FightTableSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % MoveCount;
        const uint32_t b = RandomUInt32() % MoveCount;
        std::swap(movePrizes[a], movePrizes[b]);
    }
}

void PolloLocoSlotGameClass::StartFlightLeg(bool good, int32_t leg) {
    Fighter& fighter = good ? goodRooster : badRooster;
    const FlightLeg& path = good ? GoodLegs[leg] : BadLegs[leg];
    fighter.subState = leg;
    fighter.x = fighter.fromX = path.fromX;
    fighter.toX = path.toX;
    // A flight leg moves only along x; y stays at the leg's height.
    fighter.y = fighter.fromY = fighter.toY = path.y;
    fighter.moveStart = timeGetTime();
    fighter.moveMs = path.ms;
    // Clearing hitLanded lets this leg trigger its strike once in UpdateAttack.
    fighter.hitLanded = 0;
    if (path.boing) PlayOnceIfAudible(boingSample, EffectsVolumePercent());
}

void PolloLocoSlotGameClass::LandHit(bool good) {
    if (good) {
        // The player's hits send a credit number worth the current move's prize toward the total.
        // A move index below 0 sends 0.
        StartCreditNumber(CreditStart.x, CreditStart.y, goodMove >= 0 ? movePrizes[goodMove] : 0);
        badRooster.health -= HitDamage;
        ++goodRooster.hits;
        PlayRoosterVoice(true, goodMove);
    } else {
        goodRooster.health -= HitDamage;
        ++badRooster.hits;
        PlayRoosterVoice(false, badMove);
    }
}

void PolloLocoSlotGameClass::UpdateCrowd(bool badAttacks) {
    const int32_t hits = badAttacks ? badRooster.hits : goodRooster.hits;
    // Hit counts map to crowd levels: 3 hits give 2, 4 give 3, 5 or more give 4, and fewer than 3
    // give 0.
    const int32_t level = hits >= 5 ? 4 : hits == 4 ? 3 : hits == 3 ? 2 : 0;
    if (level == 0) return;
    if (crowdLevel != level) {
        crowdLevel = level;
        // The swell sample plays only when the level changes. Levels 2 to 4 use samples 0 to 2.
        PlayOnceIfAudible(crowdSwellSamples[level - 2], EffectsVolumePercent());
    }
    // Objects are thrown only while the bad rooster attacks, and only once per throwFlag cycle.
    // UpdateAttack clears the flag between hits.
    if (!badAttacks || throwFlag) return;
    throwFlag = 1;
    // Level 4 throws 4 to 10 objects, level 3 throws 2 to 7, and level 2 throws 2 to 4.
    const int32_t count = level == 4   ? static_cast<int32_t>(RandomUInt32() % 7) + 4
                          : level == 3 ? static_cast<int32_t>(RandomUInt32() % 6) + 2
                                       : static_cast<int32_t>(RandomUInt32() % 3) + 2;
    // Only free slots among the first count objects are launched, so busy slots reduce the number
    // thrown.
    for (int32_t i = 0; i < std::min(count, ThrownObjectCount); ++i)
        if (thrownObjects[i].state == 0) ThrowObject(i);
}

void PolloLocoSlotGameClass::UpdateAttack(bool good) {
    Fighter& attacker = good ? goodRooster : badRooster;
    Fighter& defender = good ? badRooster : goodRooster;
    const int32_t move = good ? goodMove : badMove;
    const uint32_t now = timeGetTime();
    UpdateCrowd(!good);
    // An invalid move index ends the attack at once.
    if (move < 0 || move >= MoveCount) {
        attacker.state = 2;
        return;
    }
    const int32_t wanted = hitsPerMove[move];
    // The bad rooster stops as soon as the player's rooster is down; the player's always finishes.
    auto moveDone = [&] { return attacker.hits >= wanted || (!good && goodRooster.health <= 0); };
    auto endMove = [&](bool both) {
        attacker.state = 2;
        if (both) defender.state = 2;
        if (move == RoosterWhirl && whirlLoopSample) whirlLoopSample->Stop();
    };
    // The crowd throws again after every second hit of the bad rooster.
    auto hitEnded = [&] {
        if (!good && (attacker.hits - 1) % 2 == 0) throwFlag = 0;
    };

    // The flying chicken is a chain of legs. Each leg slides x over its own time, and at most one
    // strike lands per leg.
    if (move == FlyingChicken) {
        const FlightLeg& path = good ? GoodLegs[attacker.subState] : BadLegs[attacker.subState];
        attacker.x = InterpolateClamped(attacker.fromX, attacker.toX, now - attacker.moveStart, path.ms);
        const int32_t leg = attacker.subState;
        if (!attacker.hitLanded) {
            // Legs 5 and 3 play a strike's sound and the defender's reaction but call no LandHit,
            // so they add no hit, damage or credit.
            if (good && leg == 5 && attacker.x <= 409) {
                attacker.hitLanded = 1;
                PlayPunchSound();
                PlayRoosterVoice(true, move);
                // The defender's subState and frame choose which strike reaction UpdateReeling
                // plays. For example, subState 8 from frame 4 on the bad side runs frames 4 to 9,
                // since its strikeEnd[1] is 9.
                defender.subState = 8;
                defender.frame = 4;
            } else if (good && leg == GoodHitLeg && attacker.x >= 10) {
                attacker.hitLanded = 1;
                LandHit(true);
                PlayPunchSound();
                defender.subState = 7;
                defender.frame = 10;
            } else if (!good && leg == 3 && attacker.x >= 0) {
                attacker.hitLanded = 1;
                PlayPunchSound();
                PlayRoosterVoice(false, move);
                defender.subState = 7;
                defender.frame = 3;
            } else if (!good && leg == BadHitLeg && attacker.x <= 409) {
                attacker.hitLanded = 1;
                LandHit(false);
                PlayPunchSound();
                defender.subState = 8;
                defender.frame = 10;
            }
        }
        // The next leg starts only when x reaches this leg's end.
        if (!Reached(attacker.x, attacker.toX)) return;
        // Only the leg that scores a hit can end the move. Other legs always chain on through the
        // next-leg table.
        const bool hitLeg = leg == (good ? GoodHitLeg : BadHitLeg);
        if (hitLeg) {
            hitEnded();
            if (moveDone()) {
                endMove(true);
                return;
            }
        }
        StartFlightLeg(good, good ? GoodNextLeg[leg] : BadNextLeg[leg]);
        return;
    }

    // Ground moves advance one frame each time more than FightFrameMs has passed.
    if (now - attacker.frameTime <= FightFrameMs) return;
    attacker.frameTime = now;
    ++attacker.frame;
    if (move == RoosterWhirl) {
        const MoveFrames& frames = good ? GoodMoveFrames[move] : BadMoveFrames[move];
        // A whirl lands its hit only on its first turn at landsAt. The remaining turns replay the
        // frames without scoring.
        if (attacker.whirlTurns == 0 && attacker.frame == frames.landsAt) LandHit(good);
        if (attacker.frame < frames.framesPerHit) return;
        attacker.frame = 0;
        if (!good && attacker.hits % 2 == 1) throwFlag = 0;
        // WhirlTurnsPerHit full passes of framesPerHit frames make up one hit; the move can only
        // end after the last turn.
        if (++attacker.whirlTurns < WhirlTurnsPerHit) return;
        attacker.whirlTurns = 0;
        if (moveDone()) endMove(false);
        return;
    }
    const MoveFrames& frames = good ? GoodMoveFrames[move] : BadMoveFrames[move];
    if (move == HeadPeck && attacker.frame == 4) PlayHeadPeckSound();
    // The hit lands once per pass, on the landsAt frame.
    if (attacker.frame == frames.landsAt) {
        LandHit(good);
        if (move == FacePunch) PlayPunchSound();
    }
    if (attacker.frame < frames.framesPerHit) return;
    attacker.frame = 0;
    hitEnded();
    // The defender is released together with the attacker only when the bad rooster's head peck
    // ends.
    if (moveDone()) endMove(!good && move == HeadPeck);
}

void PolloLocoSlotGameClass::UpdateReeling(Fighter& fighter, bool good) {
    const uint32_t now = timeGetTime();
    if (now - fighter.frameTime <= FightFrameMs) return;
    fighter.frameTime = now;
    const RoosterFrames& frames = good ? GoodFrames : BadFrames;
    // A strike reaction runs from the frame set by UpdateAttack to that side's strikeEnd. For
    // example, the bad side's subState 7 from frame 10 runs frames 10 to 14, and the good side's
    // runs frames 3 to 9. After that it falls into the dazed loop, subState 6.
    if (fighter.subState == 7 || fighter.subState == 8) {
        if (++fighter.frame > frames.strikeEnd[fighter.subState - 7]) {
            fighter.subState = 6;
            fighter.frame = 0;
        }
        return;
    }
    // Any other subState is forced into the dazed loop, which wraps at 3 frames for the good side
    // and 4 for the bad side.
    fighter.subState = 6;
    fighter.frame = (fighter.frame + 1) % frames.dazed;
}

void PolloLocoSlotGameClass::UpdateGoodRooster() {
    const uint32_t now = timeGetTime();
    Fighter& fighter = goodRooster;
    switch (fighter.state) {
    case 0:
        if (now - fighter.frameTime > FightFrameMs) {
            fighter.frameTime = now;
            fighter.frame = (fighter.frame + 1) % GoodFrames.idle;
        }
        break;
    // Entrance slide: once x reaches its target, the fighter waits in state 2, which this update
    // leaves alone.
    case 1:
        fighter.x = InterpolateClamped(fighter.fromX, fighter.toX, now - fighter.moveStart, fighter.moveMs);
        if (Reached(fighter.x, fighter.toX)) fighter.state = 2;
        break;
    case 3:
        UpdateAttack(true);
        break;
    case 4:
        UpdateReeling(fighter, true);
        break;
    case 5:
        if (now - fighter.frameTime > FightFrameMs) {
            fighter.frameTime = now;
            // The good side's win loop wraps after 14 frames, 0 to 13.
            fighter.frame = (fighter.frame + 1) % 14;
        }
        break;
    default:
        break;
    }
}

void PolloLocoSlotGameClass::UpdateBadRooster() {
    const uint32_t now = timeGetTime();
    Fighter& fighter = badRooster;
    switch (fighter.state) {
    case 0:
        if (now - fighter.frameTime > FightFrameMs) {
            fighter.frameTime = now;
            fighter.frame = (fighter.frame + 1) % BadFrames.idle;
        }
        break;
    case 1:
        fighter.x = InterpolateClamped(fighter.fromX, fighter.toX, now - fighter.moveStart, fighter.moveMs);
        if (Reached(fighter.x, fighter.toX)) fighter.state = 2;
        break;
    case 3:
        UpdateAttack(false);
        break;
    case 4:
        UpdateReeling(fighter, false);
        break;
    case 5:
        if (now - fighter.frameTime > FightFrameMs) {
            fighter.frameTime = now;
            // The bad side's win animation runs forward to frame 14, then back to 0, and repeats.
            if (fighter.pingPongDown) {
                if (--fighter.frame <= 0) {
                    fighter.frame = 0;
                    fighter.pingPongDown = 0;
                }
            } else if (++fighter.frame >= 14) {
                fighter.frame = 14;
                fighter.pingPongDown = 1;
            }
        }
        // The beaten player's rooster lies on the floor, on its own frame and tick.
        if (now - goodRooster.frameTime > FightFrameMs) {
            goodRooster.frameTime = now;
            goodRooster.frame = (goodRooster.frame + 1) % 12;
        }
        break;
    default:
        break;
    }
}

void PolloLocoSlotGameClass::DrawGoodRooster() {
    DrawRooster(goodRooster, goodMove, GoodRoosterPlaces, goodIdleFrames, goodBlurPicture, goodLegPictures,
                goodMoveFrames, goodHitFrames, goodWinFrames);
}

void PolloLocoSlotGameClass::DrawBadRooster() {
    DrawRooster(badRooster, badMove, BadRoosterPlaces, badIdleFrames, badBlurPicture, badLegPictures,
                badMoveFrames, badHitFrames, badWinFrames);
    // The beaten player's rooster lies on the floor under the winner.
    if (badRooster.state == 5) DrawPicture(badWinFloorFrames[std::clamp(goodRooster.frame, 0, 11)], 190, 282);
}

// ----- The dust cloud -----

void PolloLocoSlotGameClass::InitFightCloud() {
    fightCloud = FightCloud{};
    fightCloud.start = timeGetTime();
}

void PolloLocoSlotGameClass::StartFightCloud() {
    const uint32_t now = timeGetTime();
    fightCloud.start = now;
    fightCloud.x = fightCloud.fromX = 171;
    // On a knockout the cloud stays at 171 in state 3, which UpdateFightCloud never moves.
    if (spinState == KnockOut) {
        fightCloud.state = 3;
        fightCloud.toX = 171;
        return;
    }
    fightCloud.state = 1;
    // Otherwise it first slides from 171 to 77 in 500 ms.
    fightCloud.toX = 77;
    fightCloud.durationMs = 500;
}

void PolloLocoSlotGameClass::UpdateFightCloud() {
    const uint32_t now = timeGetTime();
    FightCloud& cloud = fightCloud;
    if (cloud.state == 0) return;
    // Cloud frames use the same dustFrame counter and clock that the in-reel dust uses.
    if (now - dustFrameTime > FightFrameMs) {
        dustFrameTime = now;
        dustFrame = (dustFrame + 1) % FightFrames;
    }
    switch (cloud.state) {
    case 1:
    case 2:
        cloud.x = InterpolateClamped(cloud.fromX, cloud.toX, now - cloud.start, cloud.durationMs);
        if (Reached(cloud.x, cloud.toX)) {
            // It rolls back and forth between 77 and 290.
            cloud.state = cloud.state == 1 ? 2 : 1;
            cloud.fromX = cloud.x;
            cloud.toX = cloud.state == 2 ? 290.0f : 77.0f;
            cloud.start = now;
            // After the first slide, each pass between 77 and 290 takes 1065 ms.
            cloud.durationMs = 1065;
        }
        break;
    case 4:
        // State 4 is the fade-out. It ends 510 ms after it starts, the time DrawFightCloud's alpha
        // takes to reach 0.
        if (now - cloud.start > 510) cloud.state = 0;
        break;
    default:
        break;
    }
}

void PolloLocoSlotGameClass::DrawFightCloud() {
    if (fightCloud.state == 0) return;
    ZandorSurface* frame = bonusDustFrames[std::clamp(dustFrame, 0, FightFrames - 1)];
    if (!frame) return;
    const int32_t x = static_cast<int32_t>(fightCloud.x);
    if (fightCloud.state == 4)
        frame->DrawBlended(
            x, 51,
            255 - static_cast<int32_t>(std::min<uint32_t>(255, (timeGetTime() - fightCloud.start) / 2)));
    else
        frame->Draw(x, 51);
}

// ----- Thrown objects -----

void PolloLocoSlotGameClass::InitThrownObjects() {
    for (ThrownObject& object : thrownObjects) {
        object = ThrownObject{};
        // Value-initialising clears state to 0 (free) before the start speed is set.
        object.speed = ThrowStartSpeed;
    }
}

void PolloLocoSlotGameClass::ThrowObject(int32_t index) {
    if (index < 0 || index >= ThrownObjectCount) return;
    ThrownObject& object = thrownObjects[index];
    // State 2 is waiting to launch; the delay is 0, 250 or 500 ms.
    object.state = 2;
    // Kinds 0 to 4 match the drawing: 0 is popcorn, 1 to 3 are bottles and 4 is corn.
    object.kind = static_cast<int32_t>(RandomUInt32() % 5);
    object.throwDelay = (RandomUInt32() % 3) * 250;
    object.throwStart = timeGetTime();
}

void PolloLocoSlotGameClass::UpdateThrownObjects() {
    const uint32_t now = timeGetTime();
    for (ThrownObject& object : thrownObjects) {
        if (object.state == 2) {
            if (now - object.throwStart < object.throwDelay) continue;
            object.state = 1;
            object.side = static_cast<int32_t>(RandomUInt32() & 1);
            // Headings are degrees clockwise from straight up. Side 0 enters from the left at 45
            // to 90 degrees, up-right to flat right. Side 1 enters from the right at 270 to 315
            // degrees, flat left to up-left.
            if (object.side == 0) {
                object.x = -90;
                object.heading = static_cast<float>(RandomUInt32() % 46 + 45);
            } else {
                object.x = 800;
                object.heading = static_cast<float>(RandomUInt32() % 46 + 270);
            }
            object.y = static_cast<float>(RandomUInt32() % 190);
            object.frame = 0;
            object.frameTime = now;
            object.stepTime = now;
            continue;
        }
        if (object.state != 1) continue;
        // After a long stall the object picks up from now instead of jumping.
        if (now - object.stepTime >= ThrowStallMs) {
            object.stepTime = now;
            return;
        }
        if (now - object.frameTime > FightFrameMs) {
            object.frameTime = now;
            object.frame = (object.frame + 1) % ThrownFrames[std::clamp(object.kind, 0, 4)];
        }
        // Motion steps only after more than ThrowStepMs; dt is the real time elapsed in seconds.
        if (now - object.stepTime <= ThrowStepMs) continue;
        const float dt = static_cast<float>(now - object.stepTime) / 1000.0f;
        object.stepTime = now;
        // The floor test uses the position from the previous step, before this step moves the
        // object.
        if (object.y >= ThrowFloorY) {
            object.state = 0;
            continue;
        }
        const float heading = object.heading;
        const float speed = object.speed;
        // The velocity is split into a rightward and a downward part. Gravity adds ThrowGravity*dt
        // to the downward part, and its sin(180) term is near zero. For example, at heading 90
        // with speed s, right is s and down is ThrowGravity*dt, so the new heading tips just past
        // 90 toward down.
        const float right = std::sin(Radians(heading)) * speed + std::sin(Radians(180)) * ThrowGravity * dt;
        const float down = -std::cos(Radians(180)) * ThrowGravity * dt - std::cos(Radians(heading)) * speed;
        float length = std::sqrt(right * right + down * down);
        // Speeds under 1 snap to 0, and the result is capped at ThrowMaxSpeed.
        if (length < 1) length = 0;
        object.speed = std::min(length, ThrowMaxSpeed);
        object.heading = 90.0f - std::atan2(-down, right) * 180.0f / Pi;
        // The position moves along the heading from before this step, at the new speed.
        object.x += std::sin(Radians(heading)) * object.speed * dt;
        object.y -= std::cos(Radians(heading)) * object.speed * dt;
    }
}

void PolloLocoSlotGameClass::DrawThrownObjects() {
    for (const ThrownObject& object : thrownObjects) {
        if (object.state != 1) continue;
        ZandorSurface* picture = nullptr;
        if (object.kind == 0)
            picture = popcornFrames[object.side != 0 ? 1 : 0][std::clamp(object.frame, 0, 8)];
        else if (object.kind <= 3)
            picture = bottleFrames[object.kind - 1][std::clamp(object.frame, 0, 5)];
        else
            picture = cornFrames[std::clamp(object.frame, 0, 4)];
        DrawPicture(picture, static_cast<int32_t>(object.x), static_cast<int32_t>(object.y));
    }
}

// ----- Camera flashes -----

void PolloLocoSlotGameClass::InitCameraFlashes() {
    const uint32_t now = timeGetTime();
    crowdLevel = 0;
    for (CameraFlash& flash : cameraFlashes) {
        flash = CameraFlash{};
        flash.x = static_cast<int32_t>(RandomUInt32() % 800);
        // Flashes are placed anywhere across 0 to 799 in x and 0 to 140 in y. The first wait is 5
        // to 15 seconds.
        flash.y = static_cast<int32_t>(RandomUInt32() % 141);
        flash.waitMs = RandomUInt32() % 10000 + 5000;
        flash.waitStart = now;
        flash.frameTime = now;
    }
}

void PolloLocoSlotGameClass::UpdateCameraFlashes() {
    const uint32_t now = timeGetTime();
    for (CameraFlash& flash : cameraFlashes) {
        if (flash.state == 0) {
            if (now - flash.waitStart < flash.waitMs) continue;
            flash.state = 1;
            flash.x = static_cast<int32_t>(RandomUInt32() % 800);
            flash.y = static_cast<int32_t>(RandomUInt32() % 141);
            flash.frame = 0;
            flash.frameTime = now;
            continue;
        }
        if (now - flash.frameTime <= FightFrameMs) continue;
        flash.frameTime = now;
        // The shutter sound plays on a flash's first step, and only if no flash sound is still
        // playing.
        if (flash.frame == 0 && cameraFlashSample && !cameraFlashSample->IsPlaying())
            PlayOnceIfAudible(cameraFlashSample, EffectsVolumePercent());
        if (++flash.frame <= 3) continue;
        // The livelier the crowd, the sooner the next flash.
        static constexpr uint32_t Waits[5][2] = {
            {10000, 5000}, {5000, 2000}, {1500, 500}, {1000, 250}, {500, 100}};
        // Each row gives the random range and the minimum wait. For example, crowd level 0 waits
        // 5000 to 14999 ms, and level 4 waits 100 to 599 ms.
        const auto& [range, least] = Waits[std::clamp(crowdLevel, 0, 4)];
        flash.state = 0;
        flash.frame = 0;
        flash.waitStart = now;
        flash.waitMs = RandomUInt32() % range + least;
    }
}

void PolloLocoSlotGameClass::DrawCameraFlashes() {
    for (const CameraFlash& flash : cameraFlashes) {
        if (flash.state != 1) continue;
        ZandorSurface* frame = cameraFlashFrames[std::clamp(flash.frame, 0, 3)];
        if (!frame) continue;
        // Flashes higher on screen are drawn smaller. y 0 gives 25 percent, and y 140 gives about
        // 99 percent.
        const float factor = std::min(100.0f, std::max(25.0f, static_cast<float>(flash.y) / 1.41f)) / 100.0f;
        frame->DrawScaled(flash.x, flash.y, factor);
    }
}

// ----- Credit numbers -----

void PolloLocoSlotGameClass::InitCreditNumbers() {
    for (CreditNumber& number : creditNumbers)
        number = CreditNumber{};
    nextCreditNumber = 0;
    activeCreditNumbers = 0;
}

void PolloLocoSlotGameClass::StartCreditNumber(int32_t x, int32_t y, int32_t amount) {
    // Slots are reused in ring order, so when all are busy the oldest slot is overwritten.
    CreditNumber& number = creditNumbers[nextCreditNumber];
    nextCreditNumber = (nextCreditNumber + 1) % CreditNumberCount;
    number.state = 1;
    number.amount = amount;
    number.x = number.fromX = static_cast<float>(x);
    number.toX = static_cast<float>(CreditTarget.x);
    number.y = number.fromY = static_cast<float>(y);
    number.toY = static_cast<float>(CreditTarget.y);
    number.flightMs = CreditFlightMs;
    number.stateTime = timeGetTime();
    ++activeCreditNumbers;
}

void PolloLocoSlotGameClass::UpdateCreditNumbers() {
    const uint32_t now = timeGetTime();
    // The count is rebuilt on each update from the slots' states, replacing the increments made by
    // StartCreditNumber.
    activeCreditNumbers = 0;
    for (CreditNumber& number : creditNumbers) {
        if (number.state != 0) ++activeCreditNumbers;
        switch (number.state) {
        case 1:
            // State 1 shows the number in place for CreditAppearMs before it starts flying.
            if (now - number.stateTime > CreditAppearMs) {
                number.state = 2;
                number.flightStart = now;
            }
            break;
        case 2:
            number.x =
                InterpolateClamped(number.fromX, number.toX, now - number.flightStart, number.flightMs);
            number.y =
                InterpolateClamped(number.fromY, number.toY, now - number.flightStart, number.flightMs);
            if (Reached(number.x, number.toX) && Reached(number.y, number.toY)) {
                // The credit reaches the feature total only when its number arrives at the target.
                featureTotal += number.amount;
                number.state = 3;
                number.stateTime = now;
            }
            break;
        case 3:
            // State 3 is the fade-out; the slot becomes free after CreditFadeMs.
            if (now - number.stateTime > CreditFadeMs) number.state = 0;
            break;
        default:
            break;
        }
    }
}

void PolloLocoSlotGameClass::DrawCreditNumbers() {
    if (!fightFont) return;
    const uint32_t now = timeGetTime();
    for (const CreditNumber& number : creditNumbers) {
        if (number.state == 0) continue;
        const uint32_t ms = now - number.stateTime;
        // The number fades in over 765 ms while appearing, stays opaque in flight, and fades out
        // over 510 ms.
        const int alpha = number.state == 1   ? static_cast<int>(std::min<uint32_t>(255, ms / 3))
                          : number.state == 2 ? 255
                                              : 255 - static_cast<int>(std::min<uint32_t>(255, ms / 2));
        char text[16];
        std::snprintf(text, sizeof text, "%d", number.amount);
        fightFont->DrawText(static_cast<int>(number.x), static_cast<int>(number.y), text,
                            dashboard::CentreBoth, alpha);
    }
}

// ----- Voices of the ring -----

bool PolloLocoSlotGameClass::AnnouncerSpeaking() const {
    return announcerSample && announcerSample->IsPlaying();
}

void PolloLocoSlotGameClass::PlayAnnouncerLine(int32_t line) {
    if (line < 0 || line >= static_cast<int32_t>(std::size(AnnouncerFiles))) return;
    char file[64];
    // Some lines are one of several takes.
    int number = 0;
    if (line == 6 || line == 17) number = static_cast<int>(RandomUInt32() % 3 + 1);
    if (line == 11) number = static_cast<int>((RandomUInt32() & 3) + 1);
    std::snprintf(file, sizeof file, AnnouncerFiles[line], number);
    // The line is recorded even when its stream fails to open.
    lastAnnouncerLine = line;
    // The sample object is created on first use. A failed open leaves the line unplayed.
    if (!MakeIfEmpty(announcerSample)->OpenStream(std::string(FightSoundFolder) + "Announcer\\" + file))
        return;
    PlayOnceIfAudible(announcerSample, EffectsVolumePercent());
}

void PolloLocoSlotGameClass::PlayRoosterVoice(bool badRoosterSpeaks, int32_t move) {
    if (move < 0 || move >= MoveCount) return;
    char file[80];
    // Each voice uses one of takes 1 to 10, chosen at random.
    std::snprintf(file, sizeof file, badRoosterSpeaks ? BadVoiceFiles[move] : GoodVoiceFiles[move],
                  static_cast<int>(RandomUInt32() % 10 + 1));
    if (!MakeIfEmpty(voiceSample)->OpenStream(std::string(FightSoundFolder) + file)) return;
    PlayOnceIfAudible(voiceSample, EffectsVolumePercent());
}

void PolloLocoSlotGameClass::PlayPunchSound() {
    char file[48];
    // Punches use takes 1 to 11.
    std::snprintf(file, sizeof file, "PLPunch%d.mp3", static_cast<int>(RandomUInt32() % 11 + 1));
    if (!MakeIfEmpty(punchSample)->OpenStream(std::string(FightSoundFolder) + file)) return;
    PlayOnceIfAudible(punchSample, EffectsVolumePercent());
}

void PolloLocoSlotGameClass::PlayHeadPeckSound() {
    char file[48];
    // Head pecks use takes 1 to 4.
    std::snprintf(file, sizeof file, "PLHeadPeck%d.mp3", static_cast<int>((RandomUInt32() & 3) + 1));
    if (!MakeIfEmpty(headPeckSample)->OpenStream(std::string(FightSoundFolder) + file)) return;
    PlayOnceIfAudible(headPeckSample, EffectsVolumePercent());
}
