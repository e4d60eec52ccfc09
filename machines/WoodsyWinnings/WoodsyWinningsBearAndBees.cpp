// The life of the hive game's screen: the bear's idle head, its turning, blinking and slobber, the bees
// flying across, and the two sting bees whose sting holds the game up while the bear swats.
#include <algorithm>
#include <cmath>

#include "machines/WoodsyWinnings/WoodsyWinnings.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace WoodsyWinnings;

namespace {

// The bob is taken at `now` and shown until it is taken again; no period, no bob.
void TakeBob(FlyingBee& bee, uint32_t now) {
    // bobAngle is the time since startTime divided by period, so it grows by one radian every
    // period ms: period 200 and 500 ms since the start give an angle of 2.5. Bob() takes its sine
    // times bobScale.
    bee.bobAngle = bee.period == 0 ? 0.0 : (static_cast<double>(now) - bee.startTime) / bee.period;
    bee.bobScale = bee.period == 0 ? 0.0f : bee.amplitude;
}

// A bee's flight of one frame: its wings, its move by the time since its tick (in floating point, so
// that it moves at any frame rate) and its bob.
void Fly(FlyingBee& bee, uint32_t now) {
    // The wings switch between frames 0 and 1 once more than BeeFrameMs has passed since the last
    // flap.
    if (now - bee.flapTime > BeeFrameMs) {
        bee.frame ^= 1;
        bee.flapTime = now;
    }
    // Speed is in pixels per 100 ms: speed 5 and 40 ms since the last tick move the bee 2 pixels.
    // A nonzero direction moves it right, zero moves it left.
    const float step = static_cast<float>(static_cast<double>(now - bee.tickTime) / 100.0 * bee.speed);
    bee.x += bee.direction != 0 ? step : -step;
    TakeBob(bee, now);
    // tickTime is reset after the move, so the next frame measures only its own time.
    bee.tickTime = now;
}

// Direction, speed, x, y and period of a bee as it starts; sting bees are faster.
void LaunchBee(FlyingBee& bee, int32_t minimumSpeed, uint32_t now) {
    bee.direction = static_cast<int32_t>(RandomUInt32() & 1);
    // Speed is minimumSpeed plus 0 to 7, so 3 to 10 for flying bees and 5 to 12 for sting bees. x
    // falls in 0 to 799, y in 50 to 190 and period in 50 to 500 ms.
    bee.speed = static_cast<int32_t>(RandomUInt32() & 7) + minimumSpeed;
    bee.x = static_cast<float>(RandomUInt32() % 800);
    bee.y = static_cast<float>(RandomUInt32() % 141 + 50);
    bee.period = static_cast<int32_t>(RandomUInt32() % 451 + 50);
    // The bob's height is 6% of its period, so 3 to 30 pixels: period 250 gives 15.
    bee.amplitude = static_cast<float>(bee.period * 0.06);
    bee.bobAngle = 0.0;
    bee.bobScale = 0.0f;
    bee.frame = 0;
    bee.tickTime = now;
    bee.flapTime = now;
    bee.startTime = static_cast<float>(now);
}

} // namespace

int32_t FlyingBee::Bob() const {
    // The cast truncates toward zero, and the sine's range of -1 to 1 keeps the offset within plus
    // or minus bobScale.
    return static_cast<int32_t>(std::sin(bobAngle) * bobScale);
}

void WoodsyWinningsSlotGameClass::SetUpBearAndBees(uint32_t now) {
    // The bear starts on side 0 with the plain head, resting arms and no turn or swat. The slobber
    // drop is reset to its default value and parked at side 0's start.
    headStep = 0;
    bearHead = PlainHead;
    bearSide = 0;
    leftArmReach = rightArmReach = 0;
    leftArmStep = rightArmStep = 0;
    headDelay = static_cast<int32_t>(IdleStepMs);
    headTime = now;
    armTime = now;
    blinking = 0;
    blinkTime = now;
    // The first blink comes 3000 to 4999 ms after setup.
    blinkDelay = static_cast<int32_t>(RandomUInt32() % 2000 + 3000);
    bearTurning = 0;
    bearSwatting = 0;
    slobber = SlobberDrop{};
    slobber.x = static_cast<float>(SlobberStarts[0].x);
    slobber.y = static_cast<float>(SlobberStarts[0].y);
    slobber.speed = 200.0f;
}

void WoodsyWinningsSlotGameClass::SetUpBees(uint32_t now) {
    for (FlyingBee& bee : flyingBees)
        LaunchBee(bee, 3, now);
    for (StingBee& bee : stingBees) {
        bee.attacking = 0;
        LaunchBee(bee, 5, now);
    }
}

void WoodsyWinningsSlotGameClass::RestartSwat(uint32_t now) {
    // Restarts the hive swat from frame 0 with both arms at step 0. It is called when a sting swat
    // or a turn ends while spinState is still HiveSwat, so the pick's arm swing plays from its
    // start.
    hiveSwatFrame = 0;
    hiveSwatTime = now;
    leftArmStep = 0;
    rightArmStep = 0;
    armTime = now;
}

bool WoodsyWinningsSlotGameClass::UpdateBearAndBees(uint32_t now) {
    // 1. The bees flying across, wrapping round the screen's edges.
    for (FlyingBee& bee : flyingBees) {
        // A bee past either edge reappears at the other edge with the same direction and speed.
        // Resetting startTime restarts its bob at angle 0.
        if (bee.x > 860.0f) {
            bee.x = -60.0f;
            bee.startTime = static_cast<float>(now);
        } else if (bee.x < -60.0f) {
            bee.x = 860.0f;
            bee.startTime = static_cast<float>(now);
        }
        Fly(bee, now);
    }

    // 2. The sting bees.
    for (int i = 0; i < StingBeeCount; ++i) {
        StingBee& bee = stingBees[i];
        // 1 - i picks the other bee of the pair: 0 gives 1, and 1 gives 0.
        StingBee& other = stingBees[1 - i];
        if (bee.attacking) {
            // A bee has arrived when its truncated x equals the target's and its y has reached or
            // passed the target's.
            const bool arrived = static_cast<int32_t>(bee.x) == static_cast<int32_t>(bee.targetX) &&
                                 static_cast<int32_t>(bee.y) >= static_cast<int32_t>(bee.targetY);
            if (arrived) {
                bee.x = bee.targetX;
                bee.y = bee.targetY;
                // While it stings, the bear shows StingHead1 for bee 0 and the head after it for
                // bee 1.
                bearHead = StingHead1 + i;
                // The sting's frames 0 to 3 advance every StingStepMs. One of four sting samples
                // plays only on the first step, at frame 0.
                if (now - bee.flapTime < StingStepMs) continue;
                bee.flapTime = now;
                if (bee.frame == 0) PlayEffect(stingSamples[RandomUInt32() & 3]);
                if (bee.frame < 3) {
                    ++bee.frame;
                    continue;
                }
                // The sting is over: the bear swats, and the bee flies on from its nose.
                bearHead = SwitchHead1;
                bee.frame = 0;
                bee.attacking = 0;
                // The bee keeps the direction it was given toward its target. Fresh startTime and
                // tickTime let it fly and bob from the nose as a normal bee, measured from now.
                bee.startTime = static_cast<float>(now);
                bee.tickTime = now;
                // Setting bearSwatting hands control to step 7 below. That step runs once the
                // other bee is not attacking either.
                bearSwatting = 1;
                leftArmReach = rightArmReach = 0;
                leftArmStep = rightArmStep = 0;
                armTime = now;
                continue;
            }
            if (now - bee.flapTime > BeeFrameMs) {
                bee.frame ^= 1;
                bee.flapTime = now;
            }
            // Flight runs in a straight line over StingFlightMs: t = 0.5 puts the bee halfway. t
            // is not capped, so x is held at the target once it gets there.
            const double t = static_cast<double>(now - bee.tickTime) / StingFlightMs;
            bee.x = static_cast<float>(bee.startX + t * (bee.targetX - bee.startX));
            bee.y = static_cast<float>(bee.startY + t * (bee.targetY - bee.startY));
            const bool xReached = bee.targetX >= bee.startX ? bee.x >= bee.targetX : bee.x <= bee.targetX;
            if (xReached) bee.x = bee.targetX;
            // On landing, the bee snaps to the target and its frame is reset to 0, so the sting
            // starts at frame 0 on the next update.
            if (static_cast<int32_t>(bee.x) == static_cast<int32_t>(bee.targetX) &&
                static_cast<int32_t>(bee.y) >= static_cast<int32_t>(bee.targetY)) {
                bee.x = bee.targetX;
                bee.y = bee.targetY;
                bee.frame = 0;
            }
            continue;
        }
        // A sting can start only with the bee inside 20 < x < 780 and above y 190. Bee 0 must fly
        // left between x 500 and 700 while bearSide is 0. Bee 1 must fly right between x 100 and
        // 500 while bearSide is 1. In both cases the other bee must be idle, at or below y 190.
        const int32_t x = static_cast<int32_t>(bee.x);
        const int32_t y = static_cast<int32_t>(bee.y);
        bool candidate = false;
        if (x > 20 && x < 780 && y < 190) {
            if (i == 0)
                candidate = bee.direction == 0 && x > 500 && x < 700 && bearSide == 0 && !other.attacking &&
                            other.y >= 190.0f;
            else
                candidate = bee.direction == 1 && x > 100 && x < 500 && bearSide == 1 && !other.attacking &&
                            other.y >= 190.0f;
        }
        // A candidate then has a 21-in-1000 chance each update (values 0 to 20), and only while
        // the bear shows the plain head.
        if (candidate && RandomUInt32() % 1000 <= 20 && bearHead == PlainHead) {
            bee.attacking = 1;
            bee.startX = bee.x;
            bee.startY = bee.y;
            bee.targetX = static_cast<float>(StingTargets[bearSide].x);
            bee.targetY = static_cast<float>(StingTargets[bearSide].y);
            // The bee is turned to face its target.
            bee.direction = bee.x < bee.targetX ? 1 : 0;
            bee.tickTime = now;
            // The loop ends here, so a bee after this one is not moved on the update a sting
            // starts.
            break;
        }
        // An off-screen sting bee re-enters from the edge its new direction starts from, with a
        // new speed of 5 to 12 and a new height. Its period is kept.
        if (bee.x > 860.0f || bee.x < -60.0f) {
            bee.direction = static_cast<int32_t>(RandomUInt32() & 1);
            bee.speed = static_cast<int32_t>(RandomUInt32() & 7) + 5;
            bee.x = bee.direction != 0 ? -60.0f : 860.0f;
            bee.y = static_cast<float>(RandomUInt32() % 141 + 50);
            bee.startTime = static_cast<float>(now);
        }
        Fly(bee, now);
    }

    // 3. The settled cards flap on.
    for (int32_t index = 0; index < revealCount && index < RevealCount; ++index) {
        HiveReveal& card = hiveReveals[index];
        if (now - card.flapTime < CardFrameMs) continue;
        card.flapTime = now;
        // Settled cards are the indices below revealCount. The queen cycles through its own frame
        // count.
        card.frame = (card.frame + 1) % (index == Queen ? QueenFrames : CardFrames);
    }

    // 4. A sting holds the game up.
    if (stingBees[0].attacking || stingBees[1].attacking) return true;

    // 5. The slobber drop falls.
    if (slobber.active) {
        // The drop moves at most once every 34 ms. A gap of 1000 ms or more only resets the tick,
        // so after a stall the drop does not leap.
        const uint32_t since = now - slobber.tickTime;
        if (since >= 1000) {
            slobber.tickTime = now;
        } else if (since >= 34) {
            if (slobber.y > 650.0f) {
                slobber.active = 0;
            } else {
                const float dt = static_cast<float>(since) / 1000.0f;
                // The drop starts at 200 px/s and gains 400 px/s each second, up to 400. A 50 ms
                // step gives speed 220 and moves it 11 pixels.
                slobber.speed = std::min(400.0f, slobber.speed + 400.0f * dt);
                slobber.y += slobber.speed * dt;
                slobber.tickTime = now;
            }
        }
    }

    // 6. The eyes blink.
    if (!blinking && int64_t{now - blinkTime} > blinkDelay) {
        blinking = 1;
        blinkTime = now;
    }
    // The blink's length of 150 to 299 ms is drawn afresh on each update, so its end is checked
    // against a new bound each frame.
    if (blinking && now - blinkTime > RandomUInt32() % 150 + 150) {
        blinking = 0;
        blinkTime = now;
        blinkDelay = static_cast<int32_t>(RandomUInt32() % 2000 + 3000);
    }

    // 7. The swat after a sting.
    if (bearSwatting) {
        // Only the arm on the bear's current side steps, once every ArmStepMs. The swat ends when
        // the step passes 6.
        int32_t& step = bearSide == 0 ? leftArmStep : rightArmStep;
        if (step == 0) bearHead = SwingHead;
        if (now - armTime >= ArmStepMs) {
            armTime = now;
            ++step;
            if (step > 6) {
                step = 0;
                bearSwatting = 0;
                headStep = 0;
                bearHead = SwitchHead1;
                headDelay = static_cast<int32_t>(RandomUInt32() % 2000 + 3000);
                if (spinState == HiveSwat) RestartSwat(now);
            }
        }
        return true;
    }

    // 8. The turn to the other side of the tree.
    if (bearTurning) {
        // A turn steps every TurnStepMs. Steps 1 to 4 show SwitchHead1, SwitchHead2, SwitchHead2,
        // SwitchHead1, and the bear changes side at step 3. Step 5 ends the turn with the plain
        // head and an idle pause of 3000 to 4999 ms.
        if (int64_t{now - headTime} > headDelay) {
            ++headStep;
            headDelay = static_cast<int32_t>(TurnStepMs);
            if (headStep >= 5) {
                headStep = 0;
                bearHead = PlainHead;
                bearTurning = 0;
                headDelay = static_cast<int32_t>(RandomUInt32() % 2000 + 3000);
                if (spinState == HiveSwat) RestartSwat(now);
            } else {
                bearHead = headStep == 1 || headStep == 4 ? SwitchHead1 : SwitchHead2;
                if (headStep == 3) bearSide = 1 - bearSide;
            }
            headTime = now;
        }
        return true;
    }
    // False means the bear is idle and the hive states may run.
    return false;
}

void WoodsyWinningsSlotGameClass::UpdateIdleHead(uint32_t now) {
    // The idle head cycles through IdleHeads every IdleStepMs. Step 3 plays one of three ooh
    // samples. Step 6 plays ahh and releases the slobber from the current side's start. Wrapping
    // to step 0 sets bearTurning. Step 8 of UpdateBearAndBees then carries out the turn after a
    // pause of 3000 to 4999 ms.
    if (int64_t{now - headTime} <= headDelay) return;
    headStep = (headStep + 1) % IdleSteps;
    bearHead = IdleHeads[headStep];
    if (headStep == 3) PlayEffect(oohSamples[RandomUInt32() % 3]);
    if (headStep == 6) {
        PlayEffect(ahhSample);
        slobber.active = 1;
        slobber.x = static_cast<float>(SlobberStarts[bearSide].x);
        slobber.y = static_cast<float>(SlobberStarts[bearSide].y);
        slobber.speed = 200.0f;
        slobber.tickTime = now;
    }
    if (headStep != 0) {
        headDelay = static_cast<int32_t>(IdleStepMs);
    } else {
        // The sequence is over: after a pause the bear turns to the other side.
        bearTurning = 1;
        bearHead = PlainHead;
        headDelay = static_cast<int32_t>(RandomUInt32() % 2000 + 3000);
    }
    headTime = now;
}
