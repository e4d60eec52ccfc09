// The depth-charge bonus: battleships toss charges onto mines, exploding mines may set off their
// neighbours, and a caught submarine opens the multiplier boxes.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "machines/DepthCharge/DepthCharge.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace DepthCharge;

namespace {

// Frame times and waits in milliseconds: a mine explosion steps one frame every 68 ms, and a
// mine's value stays on screen for 2000 ms before it is added to the bonus credits.
constexpr uint32_t ChainFrameMs = 84;
constexpr uint32_t ExplosionFrameMs = 68;
constexpr uint32_t MineValueShownMs = 2000;
constexpr uint32_t SubExplosionFrameMs = 83;
constexpr uint32_t SubSinkStepMs = 101;
constexpr uint32_t RevealShipAwardMs = 1275;
constexpr uint32_t ShowShipAwardsMs = 2000;
// The rise and the fall of a tossed charge each take 750 ms, but its growth during the fall ends
// after 400 ms.
constexpr uint32_t ChargeFlightMs = 750;
constexpr uint32_t ChargeFallScaleMs = 400;
constexpr uint32_t SplashFrameMs = 43;
constexpr uint32_t SinkTickMs = 15;
constexpr uint32_t SubCaughtWaitMs = 1250;
constexpr uint32_t RevealMultiplierMs = 1020;
constexpr uint32_t ShowMultipliersMs = 2250;
// Screen heights of a charge's path: it rises to -200, falls to the water line at 100, and a
// missed charge sinks down to 395.
constexpr float ChargeTopY = -200.0f;
constexpr float ChargeSurfaceY = 100.0f;
constexpr float ChargeBottomY = 395.0f;
// A draw below 25 out of 100 sends the charge to miss.
constexpr int32_t MissPercent = 25;
constexpr int32_t SubCatchPercent = 15; // a draw of 15 or less: 16 in 100

// A linear step from a to b at progress t (0 to 1).
float Lerp(float a, float b, float t) {
    // For example, Lerp(-593, 800, 0.5) gives 103.5.
    return a + (b - a) * t;
}

// Clamped at 1, so a move that is polled late lands exactly on its end value. For example, 900 ms
// into a 750 ms flight gives 1.
float Progress(uint32_t elapsed, uint32_t duration) {
    return std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(duration));
}

// Fades in one alpha step per divisor milliseconds, capped at opaque. With divisor 5, the number
// is fully drawn after 1275 ms, which is the length of RevealShipAwardMs. With divisor 4, it is
// full after 1020 ms, the length of RevealMultiplierMs.
int32_t FadeAlpha(uint32_t elapsed, uint32_t divisor) {
    return static_cast<int32_t>(std::min<uint32_t>(elapsed / divisor, 255));
}

// Mixes by ShuffleSwaps random pair swaps instead of a single pass. The count must be nonzero,
// because it is used as a modulus.
void Shuffle(int32_t* values, uint32_t count) {
    for (int32_t swap = 0; swap < ShuffleSwaps; ++swap) {
        const uint32_t i = RandomUInt32() % count;
        const uint32_t j = RandomUInt32() % count;
        std::swap(values[i], values[j]);
    }
}

// Plays only indices within the array, so a computed sound index that is out of range plays
// nothing.
void PlayOne(Owned<ZandorSample>* samples, uint32_t index, uint32_t count, int volume) {
    if (index < count) PlayOnceIfAudible(samples[index], volume);
}

} // namespace

// ----- Start -----

void DepthChargeSlotGameClass::DealShipAwards() {
    // Each ship is worth a fixed multiple of the total bet, and the shuffle then moves those
    // amounts to random ships. NextPick deals again, so a ship's award from one pick says nothing
    // about the next pick.
    for (int32_t ship = 0; ship < ShipCount; ++ship)
        shipAwards[ship] = totalBet * ShipAwardMultiples[ship];
    Shuffle(shipAwards, ShipCount);
}

void DepthChargeSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    // The intro box waits for a click, which HandleBonusGameClick turns into ChooseBattleship.
    spinState = BonusIntro;
    bonusTotal = 0;
    leftoverPicksCredit = 0;
    bonusCredits = 0;
    bonusMultiplier = 1;
    chosenShip = -1;

    // Counts every Bonus symbol in the visible window, not only those on lines.
    int32_t bonusCount = 0;
    for (const auto& reel : reelWindow)
        bonusCount += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), Bonus));
    // Five or more Bonus symbols give 7 picks, four give 6, and any other count gives 4. For
    // example, a trigger with three Bonus symbols starts with 4 picks.
    picksLeft = bonusCount >= 5 ? 7 : bonusCount == 4 ? 6 : 4;

    DealShipAwards();

    for (DepthChargeMine& mine : mines) {
        mine.state = Afloat;
        mine.hit = 0;
        // The low bit chooses between the two mine pictures, Mine1 and Mine2.
        mine.variant = static_cast<int32_t>(RandomUInt32() & 1);
        const uint32_t draw = RandomUInt32() % 100;
        // About 10 in 100 mines are large and worth 4 or 5 times the bet, 25 in 100 are medium and
        // worth 2 or 3 times, and the remaining 65 are small and worth 1 times. The size index
        // runs 0 for large through 2 for small, and it also selects the explosion frames.
        if (draw < 10) {
            mine.size = 0;
            mine.value = static_cast<int32_t>((RandomUInt32() & 1) + 4) * totalBet;
        } else if (draw < 35) {
            mine.size = 1;
            mine.value = static_cast<int32_t>((RandomUInt32() & 1) + 2) * totalBet;
        } else {
            mine.size = 2;
            mine.value = totalBet;
        }
        mine.explosionFrame = 0;
        mine.chainFrame = 0;
        // Both clocks start at the present time, so a mine set off later does not step through
        // several frames in its first update.
        mine.explosionTime = now;
        mine.chainTime = now;
    }
    // These counters are recounted by UpdateMines every frame. They are set here so the first
    // state step after the intro already sees every mine afloat.
    minesRemaining = MineCount;
    minesBusy = 0;

    // Each box takes a multiplier from 2 to 5, chosen by the low two bits of a draw.
    for (int32_t& multiplier : boxMultipliers)
        multiplier = static_cast<int32_t>((RandomUInt32() & 3) + 2);
    Shuffle(boxMultipliers, BoxCount);

    subSinkStep = 0;
    subSinkTime = now;
    splashFrame = 0;
    splashTime = now;
    subHit = 0;
    subExploding = 0;
    subStopped = 0;
    // The submarine and the clouds restart their sweeps from the left edge, timed from this start.
    subX = 150.0f;
    subY = 262.0f;
    subMove = Move{150.0f, 800.0f, 12150, now};
    cloudsX = -593.0f;
    cloudsMove = Move{-593.0f, 800.0f, 40000, now};

    if (bonusMusic) bonusMusic->Play(MusicVolumePercent());
    PlayLoopedIfAudible(underwaterLoop, EffectsVolumePercent());
}

// ----- Every frame -----

void DepthChargeSlotGameClass::UpdateBonusGame() {
    // A spin that triggered both features runs the sonar first, while the bonus records are not set
    // up yet: state 11 serves the sonar alone.
    if (spinState == Sonar) {
        if (sonarMusic) sonarMusic->Update();
        UpdateSonarCharge();
        return;
    }
    // The scene animates only while the bonus was triggered, whereas the state machine steps on
    // every call.
    const uint32_t now = timeGetTime();
    if (bonusTriggered) UpdateBonusScene(now);
    UpdateBonusState(now);
}

void DepthChargeSlotGameClass::UpdateBonusScene(uint32_t now) {
    if (bonusMusic) bonusMusic->Update();
    UpdateMines(now);

    // The comparison uses whole pixels: the clouds keep moving until Lerp delivers exactly 800. On
    // the next frame they restart a 40-second sweep from -593.
    if (static_cast<int32_t>(cloudsX) < static_cast<int32_t>(cloudsMove.end)) {
        const float t = Progress(now - cloudsMove.startTime, cloudsMove.durationMs);
        cloudsX = Lerp(cloudsMove.start, cloudsMove.end, t);
    } else {
        cloudsX = -593.0f;
        cloudsMove = Move{-593.0f, 800.0f, 40000, now};
    }

    // Once subStopped is set by the sinking sequence, the submarine stays where it was hit.
    if (!subStopped) {
        if (static_cast<int32_t>(subX) < static_cast<int32_t>(subMove.end)) {
            // The ratio here is not clamped, so on a late frame subX can overshoot 800. The else
            // branch then restarts the submarine at -500 on a 20-second sweep.
            subX = subMove.start + (subMove.end - subMove.start) *
                                       static_cast<float>(now - subMove.startTime) /
                                       static_cast<float>(subMove.durationMs);
        } else {
            subX = -500.0f;
            subMove = Move{-500.0f, 800.0f, 20000, now};
        }
    }

    // Explosions on the submarine run only between the catch in UpdateChargeSinking and the switch
    // to ChooseBox.
    if (subHit && subExploding) UpdateSubExplosions(now);
}

void DepthChargeSlotGameClass::UpdateMines(uint32_t now) {
    // minesRemaining counts every mine that is not Gone, including busy ones. minesBusy counts
    // mines that are exploding or showing their value. The state steps read both counters in the
    // same frame.
    minesRemaining = 0;
    minesBusy = 0;
    for (int32_t index = 0; index < MineCount; ++index) {
        DepthChargeMine& mine = mines[index];
        if (mine.state == Gone) continue;
        ++minesRemaining;
        if (mine.state == Afloat) continue;
        ++minesBusy;
        // After the explosion reaches its second frame, the mine's chain steps every 84 ms up to
        // ChainFrames. At that value DrawMines stops drawing the chain. Until then, chainTime is
        // kept at the present time so the chain starts cleanly.
        if (mine.hit) {
            if (now - mine.chainTime >= ChainFrameMs) {
                mine.chainFrame = std::min(mine.chainFrame + 1, ChainFrames);
                mine.chainTime = now;
            }
        } else {
            mine.chainTime = now;
        }
        if (mine.state == Exploding) {
            // In each 68 ms step, frame 0 plays a random blast, frame 1 marks the mine as hit so
            // no later pick can target it, and frame 4 may set off neighbouring mines.
            if (now - mine.explosionTime < ExplosionFrameMs) continue;
            if (mine.explosionFrame == 0)
                PlayOne(explosionSamples, RandomUInt32() % 3, 3, EffectsVolumePercent());
            else if (mine.explosionFrame == 1)
                mine.hit = 1;
            else if (mine.explosionFrame == 4)
                ChainReaction(index);
            ++mine.explosionFrame;
            if (mine.explosionFrame > ExplosionFrames - 1) {
                mine.state = ShowingValue;
                mine.explosionFrame = 0;
                // The credits sound goes by size: a small mine (size 2) plays sample 0 and a large
                // mine (size 0) plays sample 2.
                PlayOne(creditsSamples, static_cast<uint32_t>(2 - mine.size), 3, EffectsVolumePercent());
            }
            // When the explosion ends, this stamp starts the 2000 ms value display and the value's
            // fade-in in DrawMines.
            mine.explosionTime = now;
        } else if (now - mine.explosionTime >= MineValueShownMs) {
            mine.state = Gone;
            // The value is added only now, so UnpaidFeatureWinnings shows it separately until this
            // point. leverStepTime restarts so the 1250 ms wait after a submarine catch counts
            // from the last value credited.
            bonusCredits += mine.value;
            leverStepTime = now;
        }
    }
}

void DepthChargeSlotGameClass::UpdateSubExplosions(uint32_t now) {
    int32_t pastSix = 0;
    for (SubExplosion& explosion : subExplosions) {
        // Frames begin at 0 or at a negative even number set by PlaceSubExplosions. A negative
        // frame delays the blast by that many 83 ms steps, and DrawSubmarine skips frames below
        // zero.
        if (now - explosion.time > SubExplosionFrameMs && explosion.frame < ExplosionFrames) {
            if (explosion.frame == 0)
                PlayOne(explosionSamples, RandomUInt32() % 3, 3, EffectsVolumePercent());
            ++explosion.frame;
            explosion.time = now;
        }
        if (explosion.frame >= 7) ++pastSix;
    }
    // The submarine begins to sink only after all three blasts have reached frame 7. Until then
    // the sink clock is held at the present time.
    if (pastSix < 3) {
        subSinkTime = now;
        return;
    }
    if (now - subSinkTime < SubSinkStepMs) return;
    // After step 8 the submarine stops drifting. Each step is 101 ms, and DrawSubmarine clamps the
    // step to its last frame.
    if (subSinkStep > 8) subStopped = 1;
    if (subSinkStep == 0) PlayOnceIfAudible(subSinkSample, EffectsVolumePercent());
    ++subSinkStep;
    subSinkTime = now;
    // The boxes open only once the state is SubSinking and no mine is busy, because MineExploding
    // waits for that too. The step is reset to 11, and clearing subExploding stops further calls
    // here, so it stays at 11.
    if (subSinkStep > 20 && spinState == SubSinking && minesBusy == 0) {
        spinState = ChooseBox;
        subSinkStep = 11;
        subExploding = 0;
    }
}

// ----- The state steps -----

Point DepthChargeSlotGameClass::ShipSize(int32_t ship) const {
    // All three ship helpers depend on ShipSize, so clicks, hover and the launch point use the
    // same box.
    const ZandorSurface* picture = shipPictures[ship];
    // A battleship whose picture is missing still leaves a place to pick it, or the game could not go on.
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return MissingShipSize;
    return Point{picture->Width(), picture->Height()};
}

// For example, a corner at (100, 50) with an 80 by 40 picture gives a centre of (140, 70).
Point DepthChargeSlotGameClass::ShipCentre(int32_t ship) const {
    const Point corner = ShipCorners[ship];
    const Point size = ShipSize(ship);
    return Point{corner.x + size.x / 2, corner.y + size.y / 2};
}

bool DepthChargeSlotGameClass::ShipContains(int32_t ship, int32_t x, int32_t y) const {
    const Point size = ShipSize(ship);
    return PointInRect(x, y, ShipCorners[ship].x, ShipCorners[ship].y, size.x, size.y);
}

void DepthChargeSlotGameClass::LaunchCharge(int32_t picture, float x0, float y0, float x1, float y1,
                                            float scale0, float scale1) {
    // The start values are copied into both the current and the start fields, so the first frame
    // draws the charge at its origin before any interpolation.
    charge.picture = picture;
    charge.x = charge.startX = x0;
    charge.y = charge.startY = y0;
    charge.scale = charge.startScale = scale0;
    charge.endX = x1;
    charge.endY = y1;
    charge.endScale = scale1;
    charge.startTime = timeGetTime();
}

void DepthChargeSlotGameClass::UpdateBonusState(uint32_t now) {
    // Each timed state counts from leverStepTime, which is restamped by clicks, by mines being
    // credited and by some transitions.
    const uint32_t elapsed = now - leverStepTime;
    switch (spinState) {
    case RevealShipAward:
        if (elapsed < RevealShipAwardMs) return;
        // The ship award enters the credits only when the reveal ends. Until then
        // UnpaidFeatureWinnings adds it on its own.
        if (chosenShip >= 0 && chosenShip < ShipCount) bonusCredits += shipAwards[chosenShip];
        spinState = ShowShipAwards;
        return;
    case ShowShipAwards: {
        if (elapsed < ShowShipAwardsMs) return;
        spinState = ChargeRising;
        PlayOne(launchSamples, RandomUInt32() & 1, 2, EffectsVolumePercent());
        if (RandomUInt32() % 100 < MissPercent) {
            // A missed charge may aim at any mine, even one that is gone, because it only splashes
            // beside that mine's column.
            targetMine = static_cast<int32_t>(RandomUInt32() % MineCount);
            chargeMisses = 1;
        } else {
            // A pick starts only while a mine is afloat and none explodes, so one is never hit.
            do {
                targetMine = static_cast<int32_t>(RandomUInt32() % MineCount);
            } while (mines[targetMine].hit);
            chargeMisses = 0;
        }
        const int32_t picture = static_cast<int32_t>(RandomUInt32() % 3);
        // The charge leaves the ship's centre and rises halfway across toward the mine, 10 px
        // short of it, up to -200. For example, a centre x of 200 and a mine left of 400 give an
        // apex x of 200 + (400 - 200 - 10) / 2 = 295.
        const Point centre = ShipCentre(std::clamp(chosenShip, 0, ShipCount - 1));
        const int32_t mineX = MineLeft(targetMine);
        LaunchCharge(picture, static_cast<float>(centre.x), static_cast<float>(centre.y),
                     static_cast<float>(centre.x + (mineX - centre.x - 10) / 2), ChargeTopY, 0.05f, 0.6f);
        return;
    }
    case ChargeRising: {
        const float t = Progress(now - charge.startTime, ChargeFlightMs);
        charge.x = Lerp(charge.startX, charge.endX, t);
        charge.y = Lerp(charge.startY, charge.endY, t);
        charge.scale = Lerp(charge.startScale, charge.endScale, t);
        // Progress clamps at 1, so y reaches exactly -200 and the fall can begin.
        if (static_cast<int32_t>(charge.y) != static_cast<int32_t>(charge.endY)) return;
        spinState = ChargeFalling;
        // The fall restarts from the apex and lands 10 px left of the mine on the water line,
        // growing from 0.6 to full size.
        LaunchCharge(charge.picture, charge.x, ChargeTopY, static_cast<float>(MineLeft(targetMine) - 10),
                     ChargeSurfaceY, 0.6f, 1.0f);
        return;
    }
    case ChargeFalling: {
        const uint32_t flight = now - charge.startTime;
        const float t = Progress(flight, ChargeFlightMs);
        charge.x = Lerp(charge.startX, charge.endX, t);
        charge.y = Lerp(charge.startY, charge.endY, t);
        // The scale uses a shorter 400 ms clock, so the charge reaches full size before it reaches
        // the water.
        charge.scale = Lerp(charge.startScale, charge.endScale, Progress(flight, ChargeFallScaleMs));
        if (static_cast<int32_t>(charge.y) < static_cast<int32_t>(ChargeSurfaceY)) return;
        spinState = ChargeSinking;
        splashFrame = 0;
        splashTime = now;
        PlayOne(splashSamples, RandomUInt32() % 5, 5, EffectsVolumePercent());
        if (chargeMisses) {
            // A missed charge sinks straight down to 395. Restamping leverStepTime starts its
            // fade-out in DrawCharge, which ends after about 1785 ms.
            LaunchCharge(charge.picture, charge.x, ChargeSurfaceY, charge.x, ChargeBottomY, 1.0f, 1.0f);
            leverStepTime = now;
        } else {
            // A charge that hits sinks to 10 px above the mine's top.
            const float x = static_cast<float>(MineLeft(targetMine) - 10);
            LaunchCharge(charge.picture, x, ChargeSurfaceY, x,
                         static_cast<float>(MineCorners[targetMine].y - 10), 1.0f, 1.0f);
        }
        return;
    }
    case ChargeSinking:
        UpdateChargeSinking(now);
        return;
    case MineExploding:
        if (subHit) {
            // After a catch, the state waits until every mine has finished and 1250 ms have passed
            // since leverStepTime.
            if (minesBusy == 0 && elapsed > SubCaughtWaitMs) spinState = SubSinking;
            return;
        }
        // Another pick waits until all mines are idle. The bonus ends once no mines remain or,
        // with no picks left, once none are busy. Leftover picks still pay in that case.
        if ((picksLeft > 0 || minesBusy > 0) && minesRemaining > 0) {
            if (minesBusy > 0 || picksLeft == 0) return;
            NextPick();
            return;
        }
        EndBonusWithoutSub();
        return;
    case RevealMultiplier:
        if (elapsed < RevealMultiplierMs) return;
        spinState = ShowMultipliers;
        // After a catch, each leftover pick pays 3 times the bet before the box multiplier is
        // applied. For example, 40 credits, 2 picks left, a bet of 5 and a x3 box give (40 + 30) *
        // 3 = 210.
        bonusMultiplier = boxMultipliers[std::clamp(chosenBox, 0, BoxCount - 1)];
        leftoverPicksCredit = picksLeft * totalBet * 3;
        bonusTotal = (bonusCredits + leftoverPicksCredit) * bonusMultiplier;
        leverStepTime = now;
        return;
    default:
        return;
    }
}

void DepthChargeSlotGameClass::UpdateChargeSinking(uint32_t now) {
    // The splash steps every 43 ms while the charge sinks. It is drawn only while its frame is
    // below SplashFrames.
    if (now - splashTime >= SplashFrameMs && splashFrame < SplashFrames) {
        ++splashFrame;
        splashTime = now;
    }
    // The charge sinks at 150 px per second, moving in ticks of at least 15 ms. For example, a
    // miss falling from 100 to 395 takes about 1.97 s.
    if (static_cast<int32_t>(charge.y) < static_cast<int32_t>(charge.endY)) {
        const uint32_t elapsed = now - charge.startTime;
        if (elapsed >= SinkTickMs) {
            charge.y += static_cast<float>(elapsed) * 150.0f / 1000.0f;
            charge.startTime = now;
        }
        return;
    }
    // A miss uses up the pick without setting off a mine.
    if (chargeMisses) {
        if (picksLeft > 0)
            NextPick();
        else
            EndBonusWithoutSub();
        return;
    }
    // The charge snaps onto its end point, so it does not stop short by a fraction.
    charge.y = charge.endY;
    spinState = MineExploding;
    StartMineExplosion(targetMine, now);
    // The random draw alone is not enough: the submarine must also lie inside the blast's
    // rectangle at this moment.
    if (RandomUInt32() % 100 <= SubCatchPercent && ExplosionHitsSub(targetMine)) {
        PlaceSubExplosions();
        subHit = 1;
        subExploding = 1;
        subStopped = 0;
        subSinkStep = 0;
        subSinkTime = now;
    }
}

void DepthChargeSlotGameClass::StartMineExplosion(int32_t index, uint32_t now) {
    DepthChargeMine& mine = mines[index];
    // Both frame clocks restart, so UpdateMines steps a mine set off by a chain from its first
    // frame.
    mine.state = Exploding;
    mine.explosionFrame = 0;
    mine.chainFrame = 0;
    mine.explosionTime = now;
    mine.chainTime = now;
}

void DepthChargeSlotGameClass::NextPick() {
    // The awards are shuffled again for every pick, and the ship choice is cleared so DrawShips
    // highlights nothing.
    DealShipAwards();
    chosenShip = -1;
    spinState = ChooseBattleship;
}

void DepthChargeSlotGameClass::EndBonusWithoutSub() {
    // Without a catch, each leftover pick pays 1 times the bet and no multiplier applies.
    leftoverPicksCredit = picksLeft * totalBet;
    bonusTotal = bonusCredits + leftoverPicksCredit;
    spinState = BonusAward;
}

void DepthChargeSlotGameClass::ChainReaction(int32_t index) {
    const uint32_t draw = RandomUInt32() % 100;
    // The chain reaches 2 neighbours with a draw under 15, 1 neighbour with a draw under 40, and
    // none otherwise.
    int32_t reach = draw < 15 ? 2 : draw < 40 ? 1 : 0;
    const uint32_t now = timeGetTime();
    // Neighbours are tried in table order. An afloat neighbour explodes and uses one unit of
    // reach. A gone neighbour also uses one unit without exploding. A neighbour that is still busy
    // is passed over at no cost.
    for (const int32_t neighbour : MineNeighbours[index]) {
        if (reach <= 0) break;
        DepthChargeMine& mine = mines[neighbour];
        if (mine.state == Afloat) {
            StartMineExplosion(neighbour, now);
            --reach;
        } else if (mine.state == Gone) {
            --reach;
        }
    }
}

bool DepthChargeSlotGameClass::ExplosionHitsSub(int32_t index) const {
    const DepthChargeMine& mine = mines[index];
    const int32_t size = std::clamp(mine.size, 0, 2);
    // The blast's box is the first explosion frame for the mine's size, placed by ExplosionOffsets
    // and trimmed at the top by ExplosionTopTrim. If that frame is missing, the box has zero size.
    const ZandorSurface* frame = explosionFrames[size][0];
    const int32_t width = frame ? frame->Width() : 0;
    const int32_t height = frame ? frame->Height() : 0;
    const int32_t left = MineCorners[index].x + ExplosionOffsets[size].x;
    const int32_t top = MineCorners[index].y + ExplosionOffsets[size].y + ExplosionTopTrim[size];
    return RectsTouch(left, top, width, height - ExplosionTopTrim[size],
                      static_cast<int32_t>(subX) + SubTestOffset.x,
                      static_cast<int32_t>(subY) + SubTestOffset.y, SubTestWidth, SubTestHeight);
}

void DepthChargeSlotGameClass::PlaceSubExplosions() {
    const uint32_t now = timeGetTime();
    for (uint32_t k = 0; k < 3; ++k) {
        SubExplosion& explosion = subExplosions[k];
        // The three blasts spread along the hull in bands of 147 px: 26 to 172, 172 to 318 and 318
        // to 464, measured from subX.
        explosion.x = static_cast<int32_t>(26 + 146 * k + RandomUInt32() % 147);
        // Unsigned 32-bit arithmetic as the layout was made with: the first is always 21.
        const uint32_t r = RandomUInt32();
        explosion.y = static_cast<int32_t>(21 + (k * r * 120u) % 121u);
        // The starting frame is 0, -2, and so on down to -10, which staggers the three blasts by
        // up to ten 83 ms steps.
        explosion.frame = -2 * static_cast<int32_t>(RandomUInt32() % 6);
        explosion.size = static_cast<int32_t>(RandomUInt32() % 3);
        explosion.time = now;
    }
}

// ----- Clicks -----

bool DepthChargeSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    // Any click dismisses the intro box.
    case BonusIntro:
        spinState = ChooseBattleship;
        chosenShip = -1;
        return true;
    case ChooseBattleship:
        // The first ship whose box holds the click is taken, and the pick is counted at once.
        for (int32_t ship = 0; ship < ShipCount; ++ship) {
            if (!ShipContains(ship, x, y)) continue;
            --picksLeft;
            chosenShip = ship;
            spinState = RevealShipAward;
            // The sound follows the award's multiple of the bet, clamped from 1 to 3. The bet
            // check avoids dividing by zero.
            if (totalBet > 0) {
                const int32_t multiple = shipAwards[ship] / totalBet;
                PlayOne(creditsSamples, static_cast<uint32_t>(std::clamp(multiple, 1, 3) - 1), 3,
                        EffectsVolumePercent());
            }
            leverStepTime = now;
            return true;
        }
        return false;
    case ChooseBox:
        for (int32_t box = 0; box < BoxCount; ++box) {
            if (!PointInRect(x, y, BoxRects[box])) continue;
            chosenBox = box;
            spinState = RevealMultiplier;
            // Three sounds for four multipliers: the x 5 box shares the x 4 box's sound.
            const int32_t sound = std::clamp(boxMultipliers[box] - 2, 0, 2);
            PlayOne(multiplierSamples, static_cast<uint32_t>(sound), 3, EffectsVolumePercent());
            leverStepTime = now;
            return true;
        }
        return false;
    case ShowMultipliers:
        // Clicks are ignored until the multipliers have been shown for 2250 ms since
        // RevealMultiplier set leverStepTime.
        if (now - leverStepTime < ShowMultipliersMs) return false;
        spinState = BonusAward;
        return true;
    case BonusAward:
        PayBonus();
        return true;
    default:
        return false;
    }
}

// The award meter, with the ship award and the mine values on show but not yet added to it; once the
// multiplier box is opened the meter times it (the picks left pay too, as they will); then the total.
// The sonar gathers nothing of its own: it pays through the lines it evaluates again.
int64_t DepthChargeSlotGameClass::UnpaidFeatureWinnings() const {
    // When the bonus game is not running, nothing is on show, so nothing is reported unpaid.
    if (!bonusGameRunning) return 0;
    if (spinState == ShowMultipliers || spinState == BonusAward) return bonusTotal;
    // During the reveal, this computes the same total that RevealMultiplier will store, in 64
    // bits.
    if (spinState == RevealMultiplier)
        return (int64_t{bonusCredits} + int64_t{picksLeft} * totalBet * 3) *
               boxMultipliers[std::clamp(chosenBox, 0, BoxCount - 1)];
    int64_t shown = bonusCredits;
    if (spinState == RevealShipAward && chosenShip >= 0 && chosenShip < ShipCount)
        shown += shipAwards[chosenShip];
    for (const DepthChargeMine& mine : mines)
        if (mine.state == ShowingValue) shown += mine.value;
    return shown;
}

void DepthChargeSlotGameClass::PayBonus() {
    // The bonus total is put in its line-win slot only when the engine set a valid slot for it.
    if (bonusLineIndex >= 0 && bonusLineIndex < LineWinSlots) lineWins[bonusLineIndex] = bonusTotal;
    // The win is added and the statistics recorded before the base class ends the bonus and the
    // spin is closed.
    AddToWin(bonusTotal);
    lastWin += bonusTotal;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    if (underwaterLoop) underwaterLoop->Stop();
    FiveReelSlotGameClass::EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Drawing the bonus screen -----

void DepthChargeSlotGameClass::DrawBonusGame() {
    // A spin that starts the sonar draws the sonar screen in place of the bonus scene.
    if (inGameBonusTriggered) {
        DrawSonarScreen();
        return;
    }
    DrawBonusScreen();
}

void DepthChargeSlotGameClass::DrawNumberOn(FontClass* font, int32_t value, const ZandorSurface* picture,
                                            Point corner, int alpha) {
    if (!font) return;
    char text[kFormatBufferSize];
    FormatNumber(text, value, false);
    // The number is centred on the picture. If the picture is missing, it is centred on the corner
    // point.
    const int32_t width = picture ? picture->Width() : 0;
    const int32_t height = picture ? picture->Height() : 0;
    font->DrawText(corner.x + width / 2, corner.y + height / 2, text, kFontCenter | kFontCenterVertical,
                   alpha);
}

void DepthChargeSlotGameClass::DrawBonusScreen() {
    const uint32_t elapsed = timeGetTime() - leverStepTime;
    if (ZandorSurface* background = bonusPictures[BonusBackground]) background->Draw(0, 0);

    if (ZandorSurface* clouds = bonusPictures[Clouds]) {
        const int32_t x = static_cast<int32_t>(cloudsX);
        // A cloud layer left of the screen is drawn from the column -x onward at x 0. Past 207,
        // its right part is cut so its right edge stays at its width plus 207.
        if (x < 0) {
            const Rect part{-x, 0, clouds->Width(), clouds->Height()};
            clouds->DrawPart(0, 0, &part);
        } else if (x > 207) {
            const Rect part{0, 0, clouds->Width() + 207 - x, clouds->Height()};
            clouds->DrawPart(x, 0, &part);
        } else {
            clouds->Draw(x, 0);
        }
    }

    DrawShips(elapsed);
    // A charge that will miss passes behind the mines, and one that will hit passes in front of
    // them.
    if (chargeMisses && spinState >= ChargeRising && spinState <= ChargeSinking) DrawCharge();
    DrawMines();
    if (!chargeMisses && spinState >= ChargeRising && spinState <= ChargeSinking) DrawCharge();
    // The splash is centred 97 px left of the charge, at a fixed height of -42.
    if (spinState == ChargeSinking && splashFrame < SplashFrames && splashFrames[splashFrame])
        splashFrames[splashFrame]->Draw(static_cast<int32_t>(charge.x) - 97, -42);

    if (spinState == BonusIntro && bonusPictures[IntroBox])
        bonusPictures[IntroBox]->Draw(BoxCornerPosition.x, BoxCornerPosition.y);
    if (spinState == ChooseBattleship && pickShipPicture)
        pickShipPicture->Draw(PickShipPosition.x, PickShipPosition.y);
    if (spinState >= ChooseBox && spinState <= ShowMultipliers) DrawBoxes(elapsed);
    if (spinState == BonusAward) {
        if (bonusPictures[AwardBox]) bonusPictures[AwardBox]->Draw(BoxCornerPosition.x, BoxCornerPosition.y);
        // The award box lists, row by row, the credits gathered, the leftover picks' pay, the
        // multiplier and the total.
        const int32_t values[4] = {bonusCredits, leftoverPicksCredit, bonusMultiplier, bonusTotal};
        if (bonusFontSmall)
            for (int i = 0; i < 4; ++i) {
                char text[kFormatBufferSize];
                FormatNumber(text, values[i], false);
                bonusFontSmall->DrawText(AwardTextRight, AwardTextRows[i], text,
                                         kFontRight | kFontCenterVertical);
            }
    }

    char text[kFormatBufferSize];
    if (bonusPictures[BonusAwardMeter])
        bonusPictures[BonusAwardMeter]->Draw(AwardMeterPosition.x, AwardMeterPosition.y);
    if (bonusFont) {
        FormatNumber(text, bonusCredits, false);
        bonusFont->DrawText(AwardMeterText.x, AwardMeterText.y, text, kFontCenter | kFontCenterVertical);
    }
    if (bonusPictures[PicksMeter])
        bonusPictures[PicksMeter]->Draw(PicksMeterPosition.x, PicksMeterPosition.y);
    if (bonusFont) {
        FormatNumber(text, picksLeft, false);
        bonusFont->DrawText(PicksMeterText.x, PicksMeterText.y, text, kFontCenter | kFontCenterVertical);
    }
}

void DepthChargeSlotGameClass::DrawShips(uint32_t elapsed) {
    const Point mouse = GetMousePosition();
    for (int32_t ship = 0; ship < ShipCount; ++ship) {
        const Point corner = ShipCorners[ship];
        const bool chosen =
            ship == chosenShip && (spinState == RevealShipAward || spinState == ShowShipAwards);
        const bool hovered = spinState == ChooseBattleship && ShipContains(ship, mouse.x, mouse.y);
        // The chosen or hovered ship uses its over picture when one is loaded, and otherwise its
        // plain picture.
        ZandorSurface* picture = (chosen || hovered) && shipOverPictures[ship] ? shipOverPictures[ship].get()
                                                                               : shipPictures[ship].get();
        if (picture) picture->Draw(corner.x, corner.y);
        if (spinState == RevealShipAward && ship == chosenShip)
            DrawNumberOn(bonusFont, shipAwards[ship], shipPictures[ship], corner, FadeAlpha(elapsed, 5));
        // While the awards are shown, the picked ship's amount is drawn opaque and the others fade
        // in grey.
        if (spinState == ShowShipAwards) {
            if (ship == chosenShip)
                DrawNumberOn(bonusFont, shipAwards[ship], shipPictures[ship], corner, 255);
            else
                DrawNumberOn(bonusFontGray, shipAwards[ship], shipPictures[ship], corner,
                             FadeAlpha(elapsed, 5));
        }
    }
}

void DepthChargeSlotGameClass::DrawMines() {
    const uint32_t now = timeGetTime();
    for (int32_t index = 0; index < MineCount; ++index) {
        const DepthChargeMine& mine = mines[index];
        const Point corner = MineCorners[index];
        const Point chain = ChainCorners[index];
        const int32_t size = std::clamp(mine.size, 0, 2);
        if (mine.state == Afloat) {
            // A mine that is afloat always shows the first chain frame.
            if (chainFrames[0]) chainFrames[0]->Draw(chain.x, chain.y);
            ZandorSurface* picture = bonusPictures[mine.variant == 0 ? Mine1 : Mine2];
            if (picture) picture->Draw(corner.x, corner.y);
        } else if (mine.state == Exploding || mine.state == ShowingValue) {
            if (mine.chainFrame >= 0 && mine.chainFrame < ChainFrames && chainFrames[mine.chainFrame])
                chainFrames[mine.chainFrame]->Draw(chain.x, chain.y);
            if (mine.state == Exploding) {
                const int32_t frame = mine.explosionFrame;
                if (frame >= 0 && frame < ExplosionFrames && explosionFrames[size][frame])
                    explosionFrames[size][frame]->Draw(corner.x + ExplosionOffsets[size].x,
                                                       corner.y + ExplosionOffsets[size].y);
            } else {
                // The value fades in over 1020 ms of its 2000 ms display.
                DrawNumberOn(bonusFont, mine.value, bonusPictures[mine.variant == 0 ? Mine1 : Mine2], corner,
                             FadeAlpha(now - mine.explosionTime, 4));
            }
        }
        // Mines 7 to 14 lie in front of the submarine.
        if (index == 6) DrawSubmarine();
    }
}

void DepthChargeSlotGameClass::DrawSubmarine() {
    // The sink step chooses the frame and is clamped to the frames that exist.
    const int32_t frame = std::min(std::max(subSinkStep, 0), SubFrames - 1);
    if (ZandorSurface* picture = subFrames[frame]) {
        const int32_t x = static_cast<int32_t>(subX);
        const int32_t y = static_cast<int32_t>(subY);
        // The submarine is clipped at the left edge the same way as the clouds. Past 300, its
        // right edge stays at its width plus 300.
        if (x < 0) {
            const Rect part{-x, 0, picture->Width(), picture->Height()};
            picture->DrawPart(0, y, &part);
        } else if (x > 300) {
            const Rect part{0, 0, picture->Width() + 300 - x, picture->Height()};
            picture->DrawPart(x, y, &part);
        } else {
            picture->Draw(x, y);
        }
    }
    if (!subHit) return;
    for (const SubExplosion& explosion : subExplosions) {
        if (explosion.frame < 0 || explosion.frame >= ExplosionFrames) continue;
        ZandorSurface* picture = explosionFrames[std::clamp(explosion.size, 0, 2)][explosion.frame];
        if (!picture) continue;
        // Each blast is centred on its offset point from the submarine's corner, so the blasts
        // move with a submarine that is still drifting.
        picture->Draw(static_cast<int32_t>(subX) + explosion.x - picture->Width() / 2,
                      static_cast<int32_t>(subY) + explosion.y - picture->Height() / 2);
    }
}

void DepthChargeSlotGameClass::DrawCharge() {
    ZandorSurface* picture = bonusPictures[TossedCharge1 + std::clamp(charge.picture, 0, 2)];
    if (!picture) return;
    const int32_t x = static_cast<int32_t>(charge.x);
    const int32_t y = static_cast<int32_t>(charge.y);
    // leverStepTime was restamped when the miss hit the water, so this alpha reaches 0 after about
    // 1785 ms.
    if (spinState == ChargeSinking && chargeMisses) {
        // A charge that missed fades out as it sinks.
        const int32_t alpha = 255 - FadeAlpha(timeGetTime() - leverStepTime, 7);
        picture->DrawBlended(x, y, alpha);
        return;
    }
    picture->DrawScaled(x, y, charge.scale);
}

void DepthChargeSlotGameClass::DrawBoxes(uint32_t elapsed) {
    if (bonusPictures[PickMultiplierBox])
        bonusPictures[PickMultiplierBox]->Draw(BoxCornerPosition.x, BoxCornerPosition.y);
    ZandorSurface* charged = bonusPictures[MultiplierCharge];
    const Point mouse = GetMousePosition();
    for (int32_t box = 0; box < BoxCount; ++box) {
        const Point corner{BoxRects[box].x, BoxRects[box].y};
        const bool chosen = box == chosenBox;
        // While the player chooses, only the box under the mouse lights up.
        if (spinState == ChooseBox) {
            if (PointInRect(mouse.x, mouse.y, BoxRects[box]) && charged) charged->Draw(corner.x, corner.y);
            continue;
        }
        if (chosen) {
            if (charged) charged->Draw(corner.x, corner.y);
            // The chosen box's multiplier fades in over the 1020 ms reveal. The other boxes appear
            // in grey only once all multipliers are shown.
            const int alpha = spinState == RevealMultiplier ? FadeAlpha(elapsed, 4) : 255;
            DrawNumberOn(bonusFont, boxMultipliers[box], charged, corner, alpha);
        } else if (spinState == ShowMultipliers) {
            DrawNumberOn(bonusFontGray, boxMultipliers[box], charged, corner, FadeAlpha(elapsed, 4));
        }
    }
}
