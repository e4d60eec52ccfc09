// The bite bonus, played on the reels: the player picks a cell, the flock bites it, the hidden extra
// bites land on other cells, and the reels holding bitten cells spin again with only those cells taking
// new symbols; each bitten cell then pays its new symbol's bite value on top of the window's lines.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Dazurar/Dazurar.h"
#include "media/FontClass.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Dazurar;

namespace {

// Every duration below is in milliseconds and is compared with an unsigned difference of
// timeGetTime readings, so the elapsed time stays right across a wrap of the clock.
constexpr uint32_t WingFrameMs = 68;
constexpr uint32_t FlockFlightMs = 1000;
constexpr uint32_t HoverMs = 250;
constexpr uint32_t BitePauseMs = 1000;
constexpr uint32_t ExtraBitesShownMs = 1500;
constexpr uint32_t ExtraBitePauseMs = 1500;
constexpr uint32_t RespinScrollTickMs = 50;
constexpr int32_t RespinScrollStep = 26;
// A respinning reel may start its stopping bounce only after at least this many whole symbol steps
// have scrolled.
constexpr int32_t MinimumRespinSteps = 3;
// The respin starts once AnimateLeverPull has brought leverFrame up to this count.
constexpr int32_t LeverFrames = 9;
constexpr uint32_t SwarmMoveMs = 9;
constexpr int32_t ScreenWidth = 800;

// A bat's drawn position bobs up and down: taken at `now`, shown until it is taken again.
void TakeBob(DazurarSlotGameClass::BatRecord& bat, uint32_t now) {
    // A default-built record has a zero period; using 1 then keeps the division defined.
    const double period = bat.bobPeriod > 0 ? bat.bobPeriod : 1.0;
    // The angle is elapsed time over period, in radians. For example, period 100 and 314 ms
    // elapsed gives an angle of 3.14, which puts the bob back near zero.
    bat.bobAngle = static_cast<double>(now - bat.bobStart) / period;
    bat.bobScale = bat.bobAmplitude;
}

// Uses the angle and scale that TakeBob stored, so every draw between two updates shows the same
// offset. The amplitude is a quarter of the period, so period 80 bobs up to 20 pixels either way.
int32_t BobOffset(const DazurarSlotGameClass::BatRecord& bat) {
    return static_cast<int32_t>(bat.bobScale * std::sin(bat.bobAngle));
}

void StepWings(DazurarSlotGameClass::BatRecord& bat, uint32_t now) {
    // The wing frame changes only after more than 68 ms since the last change, and the modulo
    // wraps it back to frame 0.
    if (now - bat.wingTick <= WingFrameMs) return;
    bat.wingTick = now;
    bat.wingFrame = (bat.wingFrame + 1) % BatFrames;
}

// The rows a flock bat starts from and leaves to, by its number.
constexpr float FlockRows[3] = {-100.0f, 134.0f, 450.0f};

// A remainder of the generator taken as a signed offset: the draw is reduced first, so the subtraction
// cannot wrap in the generator's unsigned type.
int32_t SignedOffset(uint32_t modulus, int32_t shift) {
    // For example, modulus 95 with shift 25 gives an offset from -25 to 69.
    return static_cast<int32_t>(RandomUInt32() % modulus) - shift;
}

// The bite animation has reached its mark: its last frame, or at once when it holds fewer frames.
bool AtBiteMark(const FrameAnimation* bite) {
    // A missing animation counts as done, so the state machine keeps moving. Taking the min means
    // the mark can still be reached when BiteFrame lies past the animation's last frame.
    return !bite || bite->GetPosition() >= std::min(BiteFrame, bite->GetSequenceLength() - 1);
}

} // namespace

// ----- The bats -----

int32_t DazurarSlotGameClass::BatWidth() const {
    // Gives 0 when the first left picture is not loaded, which makes the swarm's off-screen
    // margins collapse onto the screen edges.
    return batLeftPictures[0] ? batLeftPictures[0]->Width() : 0;
}

int32_t DazurarSlotGameClass::BatHeight() const {
    return batLeftPictures[0] ? batLeftPictures[0]->Height() : 0;
}

void DazurarSlotGameClass::ResetFlock() {
    const uint32_t now = timeGetTime();
    for (int32_t index = 0; index < FlockSize; ++index) {
        BatRecord& bat = flock[index];
        // The record is reset to its defaults first, so no field keeps a value from an earlier
        // bonus. Flock bats stay inactive until SendFlockTo.
        bat = BatRecord{};
        bat.active = 0;
        bat.wingFrame = static_cast<int32_t>(RandomUInt32() & 3);
        bat.wingTick = now;
        // The first 12 bats wait off the right edge at x 800 and the rest off the left at -180.
        // The side chosen here picks both the picture set and the edge the bat leaves by.
        bat.side = index < 12 ? 0 : 1;
        bat.phase = 0;
        bat.x = bat.startX = index < 12 ? 800.0f : -180.0f;
        bat.y = bat.startY = FlockRows[index % 3];
        // The period falls from 50 to 149, and the bob amplitude is a quarter of it.
        bat.bobPeriod = RandomUInt32() % 100 + 50;
        bat.bobAmplitude = static_cast<float>(bat.bobPeriod) * 0.25f;
        bat.bobStart = bat.moveStart = now;
    }
}

void DazurarSlotGameClass::SendFlockTo(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    // Every bat flies from wherever it is now. The target is scattered around the cell's corner,
    // by -25 to 69 in x and -10 to 50 in y. Setting phase 0 and fresh timers makes UpdateFlock
    // interpolate from this moment.
    for (BatRecord& bat : flock) {
        bat.active = 1;
        bat.phase = 0;
        bat.startX = bat.x;
        bat.startY = bat.y;
        bat.targetX = static_cast<float>(x + SignedOffset(95, 25));
        bat.targetY = static_cast<float>(y + SignedOffset(61, 10));
        bat.moveStart = bat.bobStart = bat.wingTick = now;
    }
}

void DazurarSlotGameClass::UpdateFlock(uint32_t now) {
    for (int32_t index = 0; index < FlockSize; ++index) {
        BatRecord& bat = flock[index];
        if (!bat.active) continue;
        StepWings(bat, now);
        // The phases are: 0 flying in, 1 hovering, 2 flying out. After 250 ms of hovering, a
        // side-0 bat, which came from the right, leaves to the left at -100, and a side-1 bat
        // leaves to the right at 800.
        if (bat.phase == 1) {
            if (now - bat.moveStart > HoverMs) {
                bat.phase = 2;
                bat.startX = bat.x;
                bat.startY = bat.y;
                bat.targetX = bat.side == 0 ? -100.0f : 800.0f;
                bat.targetY = FlockRows[index % 3];
                bat.moveStart = now;
            }
        } else {
            // The position moves linearly and clamps at the target after 1000 ms, whatever the
            // distance.
            bat.x = InterpolateClamped(bat.startX, bat.targetX, now - bat.moveStart, FlockFlightMs);
            bat.y = InterpolateClamped(bat.startY, bat.targetY, now - bat.moveStart, FlockFlightMs);
            // Arrival is judged on the truncated coordinates, so the clamped end position always
            // matches.
            const bool arrived = static_cast<int32_t>(bat.x) == static_cast<int32_t>(bat.targetX) &&
                                 static_cast<int32_t>(bat.y) == static_cast<int32_t>(bat.targetY);
            // Arriving in phase 0 starts the hover; arriving in phase 2 takes the bat off the
            // screen.
            if (arrived && bat.phase == 0) {
                bat.phase = 1;
                bat.moveStart = now;
            } else if (arrived) {
                bat.active = 0;
            }
        }
        TakeBob(bat, now);
    }
}

void DazurarSlotGameClass::RandomizeSwarmBat(BatRecord& bat, int32_t index, uint32_t now) {
    const int32_t width = BatWidth();
    // The bat keeps its speed and wing state and gets a new side, margin, height and bob.
    // Direction 0 starts right of the screen and moves left; direction 1 starts on the left.
    bat.direction = static_cast<int32_t>(RandomUInt32() & 1);
    bat.margin = static_cast<int32_t>(RandomUInt32() % 3 + 1);
    bat.x = static_cast<float>(bat.direction == 0 ? ScreenWidth + width * bat.margin : -(width * bat.margin));
    // The first 25 bats fly near the top, at y -25 to 24; the others fly from 330 to 549.
    bat.y = static_cast<float>(index < 25 ? SignedOffset(50, 25)
                                          : static_cast<int32_t>(RandomUInt32() % 220 + 330));
    bat.bobPeriod = RandomUInt32() % 100 + 50;
    bat.bobAmplitude = static_cast<float>(bat.bobPeriod) * 0.25f;
    bat.bobStart = bat.moveStart = now;
}

void DazurarSlotGameClass::SetUpSwarm() {
    const uint32_t now = timeGetTime();
    for (int32_t index = 0; index < SwarmSize; ++index) {
        BatRecord& bat = swarm[index];
        bat = BatRecord{};
        bat.active = 1;
        bat.wingFrame = static_cast<int32_t>(RandomUInt32() & 3);
        bat.wingTick = now;
        bat.direction = static_cast<int32_t>(RandomUInt32() & 1);
        // The speed is an even number from 30 to 48, in pixels per 100 ms.
        bat.speed = static_cast<int32_t>(RandomUInt32() % 10) * 2 + 30;
        bat.margin = static_cast<int32_t>(RandomUInt32() % 3 + 1);
        const int32_t width = BatWidth();
        bat.x =
            static_cast<float>(bat.direction == 0 ? ScreenWidth + width * bat.margin : -(width * bat.margin));
        bat.y = static_cast<float>(index < 25 ? SignedOffset(50, 25)
                                              : static_cast<int32_t>(RandomUInt32() % 220 + 330));
        bat.bobPeriod = RandomUInt32() % 100 + 50;
        bat.bobAmplitude = static_cast<float>(bat.bobPeriod) * 0.25f;
        bat.bobStart = bat.moveStart = now;
    }
}

void DazurarSlotGameClass::UpdateSwarm(uint32_t now) {
    const int32_t width = BatWidth();
    for (int32_t index = 0; index < SwarmSize; ++index) {
        BatRecord& bat = swarm[index];
        if (!bat.active) continue;
        StepWings(bat, now);
        // A bat counts as gone once it passes its margin beyond the edge it is heading for. It is
        // then respawned on a freshly drawn side.
        const bool gone =
            bat.direction == 1 ? bat.x > ScreenWidth + width * bat.margin : bat.x < -(width * bat.margin);
        if (gone) RandomizeSwarmBat(bat, index, now);
        const uint32_t elapsed = now - bat.moveStart;
        // The step scales with the real elapsed time, so the frame rate does not change the speed.
        // For example, speed 40 over 20 ms gives 8 pixels. The bob is refreshed only when the bat
        // moves.
        if (elapsed > SwarmMoveMs) {
            const float step = static_cast<float>(bat.speed) * static_cast<float>(elapsed) / 100.0f;
            bat.x += bat.direction == 1 ? step : -step;
            bat.moveStart = now;
            TakeBob(bat, now);
        }
    }
}

void DazurarSlotGameClass::DrawBats(const BatRecord* bats, int32_t count, bool isSwarm) {
    for (int32_t index = 0; index < count; ++index) {
        const BatRecord& bat = bats[index];
        if (!bat.active) continue;
        // Swarm bats face by their direction and flock bats by their side. The frame is clamped so
        // a bad wing frame cannot index past the pictures.
        const bool left = isSwarm ? bat.direction == 0 : bat.side == 0;
        const int32_t frame = std::clamp(bat.wingFrame, 0, BatFrames - 1);
        ZandorSurface* picture = left ? batLeftPictures[frame].get() : batRightPictures[frame].get();
        if (picture && picture->CanShow())
            picture->Draw(static_cast<int32_t>(bat.x), static_cast<int32_t>(bat.y) + BobOffset(bat));
    }
}

void DazurarSlotGameClass::DrawOverlay() {
    // This relies on the order of the state values: bats are drawn only in states past
    // BatsMultiplyState. The flock is drawn after the swarm, so it appears on top.
    if (!inGameBonusTriggered || spinState <= BatsMultiplyState) return;
    DrawBats(swarm, SwarmSize, true);
    DrawBats(flock, FlockSize, false);
}

// ----- Start and choice -----

void DazurarSlotGameClass::StartInGameBonus() {
    spinState = ChooseCellState;
    // Here -1 means no cell has been chosen, bitten or hovered yet.
    biteReel = biteRow = nextBiteReel = nextBiteRow = hoveredCell = -1;
    remainingBites = 0;
    std::fill(std::begin(bittenCells), std::end(bittenCells), 0);
    std::fill(std::begin(arrivingBite), std::end(arrivingBite), 0);
    std::fill(std::begin(respinPending), std::end(respinPending), 0);
    SetUpSwarm();
    ResetFlock();
    // The awards 0 to 7 appear once each, plus seven zeros, one value for each of the 15 cells.
    constexpr int32_t Awards[CellCount] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0};
    std::copy(std::begin(Awards), std::end(Awards), biteAwards);
    // A hundred random swaps between cells shuffle where each award sits. Index a*3+c uses the
    // same reel-major layout as cell / RowCount. The set of values never changes, only their
    // places.
    for (int32_t swap = 0; swap < 100; ++swap) {
        const uint32_t a = RandomUInt32() % 5;
        const uint32_t b = RandomUInt32() % 5;
        const uint32_t c = RandomUInt32() % 3;
        const uint32_t d = RandomUInt32() % 3;
        std::swap(biteAwards[a * 3 + c], biteAwards[b * 3 + d]);
    }
    if (FrameAnimation* animation = AnimationOf(InGameBonus)) animation->Restart();
    if (respinMusic) respinMusic->Play(MusicVolumePercent());
    PlayLoopedIfAudible(batLoopSample, EffectsVolumePercent());
}

int32_t DazurarSlotGameClass::CellAt(int32_t x, int32_t y) const {
    // Returns the first cell whose rectangle holds the point, or -1 when the point is in none.
    for (int32_t cell = 0; cell < CellCount; ++cell)
        if (PointInRect(x, y, cellPositions[cell].x, cellPositions[cell].y, CellWidth, CellHeight))
            return cell;
    return -1;
}

void DazurarSlotGameClass::ClickCell(int32_t x, int32_t y) {
    const int32_t cell = CellAt(x, y);
    // A click outside every cell is ignored, and the game stays in ChooseCellState.
    if (cell < 0) return;
    spinState = FlockFlyingState;
    PlayOnceIfAudible(batFlySamples[RandomUInt32() & 3], EffectsVolumePercent());
    // Cells are numbered reel-major: with 3 rows, cell 7 is reel 2, row 1.
    biteReel = cell / RowCount;
    biteRow = cell % RowCount;
    SendFlockTo(cellPositions[cell].x, cellPositions[cell].y);
}

void DazurarSlotGameClass::PickRandomBiteCell() {
    int32_t reel = 0;
    int32_t row = 0;
    // This retries until it finds an unbitten cell. At most 8 cells are ever bitten (the chosen
    // cell plus an award of up to 7), so free cells always remain.
    do {
        reel = static_cast<int32_t>(RandomUInt32() % 5);
        row = static_cast<int32_t>(RandomUInt32() % 3);
    } while (bittenCells[reel * RowCount + row]);
    // The cell is only marked as arriving here. ExtraBitePauseState turns it into a bitten cell,
    // so the next pick cannot choose it again.
    arrivingBite[reel * RowCount + row] = 1;
    --remainingBites;
    nextBiteReel = reel;
    nextBiteRow = row;
}

// ----- The steps of the bonus -----

void DazurarSlotGameClass::UpdateBiteBonus(uint32_t now) {
    FrameAnimation* bite = AnimationOf(InGameBonus);
    // Before a cell is chosen this is -4, which is why each use below checks the range.
    const int32_t chosen = biteReel * RowCount + biteRow;
    switch (spinState) {
    case FlockFlyingState:
        // Bats reach phase 2 once they have hovered and started leaving. The bite begins when
        // every bat has reached it.
        if (std::all_of(std::begin(flock), std::end(flock),
                        [](const BatRecord& bat) { return bat.phase == 2; })) {
            spinState = CellBittenState;
            if (bite) bite->Restart();
            PlayOnceIfAudible(featureTriggerSample, EffectsVolumePercent());
        }
        break;
    case CellBittenState:
        if (bite) bite->Update();
        if (AtBiteMark(bite)) {
            spinState = BitePauseState;
            if (chosen >= 0 && chosen < CellCount) bittenCells[chosen] = 1;
            biteTimer = now;
        }
        break;
    case BitePauseState:
        if (now - biteTimer > BitePauseMs) {
            spinState = ExtraBitesShownState;
            biteTimer = now;
            // The sound depends on the award: none for 0, one sample for 1 to 3, another for 4 or
            // 5, and the last for 6 or 7.
            const int32_t v = chosen >= 0 && chosen < CellCount ? biteAwards[chosen] : 0;
            ZandorSample* sound = v == 0   ? noBitesSample.get()
                                  : v <= 3 ? bitesSamples[0].get()
                                  : v <= 5 ? bitesSamples[1].get()
                                           : bitesSamples[2].get();
            PlayOnceIfAudible(sound, EffectsVolumePercent());
        }
        break;
    case ExtraBitesShownState:
        if (now - biteTimer > ExtraBitesShownMs) {
            const int32_t v = chosen >= 0 && chosen < CellCount ? biteAwards[chosen] : 0;
            // PickRandomBiteCell lowers the count on each pick. With an award of 3, the count goes
            // 3, 2, 1, 0, which gives three landing and pause rounds before the respin.
            if (v > 0) {
                remainingBites = v;
                PickRandomBiteCell();
                spinState = ExtraBiteLandingState;
                if (bite) bite->Restart();
            } else {
                StartBiteRespin(now);
            }
        }
        break;
    case ExtraBiteLandingState:
        if (bite) bite->Update();
        if (AtBiteMark(bite)) {
            spinState = ExtraBitePauseState;
            biteTimer = now;
        }
        break;
    case ExtraBitePauseState:
        if (now - biteTimer > ExtraBitePauseMs) {
            // The cell that just landed becomes bitten before the next pick, so picks never repeat
            // a cell.
            const int32_t cell = nextBiteReel * RowCount + nextBiteRow;
            if (cell >= 0 && cell < CellCount && arrivingBite[cell]) {
                bittenCells[cell] = 1;
                arrivingBite[cell] = 0;
            }
            if (remainingBites > 0) {
                PickRandomBiteCell();
                spinState = ExtraBiteLandingState;
                if (bite) bite->Restart();
            } else {
                StartBiteRespin(now);
            }
        }
        break;
    case RespinLeverState:
        AnimateLeverPull();
        if (leverFrame >= LeverFrames) {
            spinState = RespinState;
            // A reel respins only if one of its cells was bitten. The chosen cell is always
            // bitten, so at least one reel is pending.
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                respinPending[reel] =
                    std::any_of(&bittenCells[reel * RowCount], &bittenCells[reel * RowCount] + RowCount,
                                [](uint8_t bitten) { return bitten != 0; });
            std::fill(std::begin(reelMotion.stopNotArmed), std::end(reelMotion.stopNotArmed), 1);
            respinReel = NextRespinReel();
            reelMotion.nextReelToStop = respinReel;
            reelMotion.reelBouncing = reelMotion.bounceFinished = reelMotion.bounceOffset = 0;
            reelMotion.reelStepsScrolled = 0;
            reelMotion.scrollOffset = ReelMotion::ScrollStep;
            // The first reel may start stopping only after 200 to 899 ms.
            reelMotion.reelArmDelay = static_cast<int32_t>(RandomUInt32() % 700 + 200);
            reelMotion.reelArmDelayStart = reelMotion.reelScrollTime = now;
            PlayOnceIfAudible(respinSample, EffectsVolumePercent());
        }
        break;
    case RespinState:
        UpdateRespin(now);
        break;
    default:
        break;
    }
}

void DazurarSlotGameClass::StartBiteRespin(uint32_t now) {
    spinState = RespinLeverState;
    leverFrame = 0;
    leverStepTime = now;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        // The respin scrolls copies of the positions, so the strips start from what the player
        // sees and the real positions are not touched.
        std::copy(std::begin(reelPositions[reel]), std::end(reelPositions[reel]), respinPositions[reel]);
        // Each reel gets a random stop position from 0 to 63.
        respinTargets[reel] = static_cast<int32_t>(RandomUInt32() & 63);
    }
    biteTimer = now;
}

int32_t DazurarSlotGameClass::NextRespinReel() {
    // Reels are handed out left to right. Each flag is cleared as its reel is returned, so no reel
    // is returned twice, and ReelCount means none are left.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        if (respinPending[reel]) {
            respinPending[reel] = 0;
            return reel;
        }
    return ReelCount;
}

void DazurarSlotGameClass::ScrollRespinReels() {
    const uint32_t now = timeGetTime();
    // Every 50 ms the offset grows by 26 pixels, and the strip moves one step each time it reaches
    // a full symbol height.
    if (now - reelMotion.reelScrollTime < RespinScrollTickMs) return;
    reelMotion.reelScrollTime = now;
    reelMotion.scrollOffset += RespinScrollStep;
    if (reelMotion.scrollOffset < ReelMotion::SymbolHeight) return;
    ++reelMotion.reelStepsScrolled;
    // The bouncing reel has stopped moving; those after it go on.
    const int32_t first = respinReel + (reelMotion.reelBouncing ? 1 : 0);
    // Reels before respinReel have already stopped and are left alone. All reels from the current
    // one onward keep stepping.
    for (int32_t reel = std::max(first, 0); reel < ReelCount; ++reel)
        ReelMotion::StepPositions(respinPositions[reel], ReelMotion::Down);
    reelMotion.scrollOffset = 0;
}

void DazurarSlotGameClass::UpdateRespin(uint32_t now) {
    if (respinReel < 0 || respinReel >= ReelCount) return;
    // While the current reel bounces, the later reels keep scrolling and the stop handling below
    // waits.
    if (reelMotion.reelBouncing && !reelMotion.bounceFinished) {
        ScrollRespinReels();
        BounceStoppingReel();
        return;
    }
    const int32_t reel = respinReel;
    const int32_t target = respinTargets[reel];
    FeedReelStop(respinPositions[reel], target, reelMotion.stopNotArmed[reel],
                 reelMotion.ArmDelayPassed(now) && !reelMotion.bounceFinished, reelMotion.scrollOffset);
    // The reel has landed on its target and finished its bounce.
    if (respinPositions[reel][0] == target && reelMotion.bounceFinished) {
        reelMotion.reelBouncing = reelMotion.bounceFinished = reelMotion.bounceOffset = 0;
        // Only the bitten cells take new symbols: top row at the third position, bottom at the first.
        for (int32_t row = 0; row < RowCount; ++row)
            if (bittenCells[reel * RowCount + row])
                reelWindow[reel][row] =
                    BiteRespinStrip[respinPositions[reel][RowCount - 1 - row] & (StripLength - 1)];
        // The next reel may start stopping after 0 to 149 ms. When no reels remain, the bonus is
        // settled.
        respinReel = NextRespinReel();
        reelMotion.nextReelToStop = respinReel;
        if (respinReel >= ReelCount) {
            biteTriggered = 0;
            biteRespinActive = 1;
            FinishBiteRespin();
            return;
        }
        reelMotion.reelArmDelay = static_cast<int32_t>(RandomUInt32() % 150);
        reelMotion.reelArmDelayStart = now;
    }
    ScrollRespinReels();
    const int32_t stopping = respinReel;
    // The bounce starts once the reel shows its target, is not already bouncing and has scrolled
    // at least three steps.
    if (respinPositions[stopping][0] == respinTargets[stopping] && !reelMotion.bounceFinished &&
        !reelMotion.reelBouncing && reelMotion.reelStepsScrolled >= MinimumRespinSteps) {
        SelectReelStopSound();
        PlayReelStopSound();
        reelMotion.StartBounce(now);
    }
}

void DazurarSlotGameClass::FinishBiteRespin() {
    // The lines are evaluated on the window with its new symbols. lastWin takes the line win
    // before the bite pay is added to both totals.
    ClearWinResults(MaxPaylines);
    EvaluateWins();
    lastWin = spinWin;
    inGameBonusTriggered = 0;
    int32_t bitePay = 0;
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        if (!bittenCells[cell]) continue;
        const int32_t symbol = reelWindow[cell / RowCount][cell % RowCount];
        // For example, two bitten cells whose symbols have bite values 5 and 2, with totalBet 10,
        // pay 70. A symbol outside 1 to SymbolCount pays nothing.
        if (symbol >= 1 && symbol <= SymbolCount) bitePay += BiteValueTable[symbol - 1] * totalBet;
    }
    spinWin += bitePay;
    lastWin += bitePay;
    // The bite pay is shown in the bonus's line slot when that index is valid.
    if (inGameBonusLineIndex >= 0 && inGameBonusLineIndex < LineWinSlots)
        lineWins[inGameBonusLineIndex] = bitePay;
    if (respinMusic) respinMusic->Stop();
    if (batLoopSample) batLoopSample->Stop();
    EndSpin();
}

// ----- Drawing -----

void DazurarSlotGameClass::DrawBiteBonus(uint32_t now) {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    // While the sound is off, the pressed part of the button is drawn.
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);

    const bool respinning = spinState == RespinLeverState || spinState == RespinState;
    if (spinState == RespinLeverState) {
        // The copied positions are the reels' own until the respin scrolls them.
        DrawReels();
    } else if (spinState == RespinState) {
        // The moving reels are drawn by the engine's bodies on the respin's positions and strip.
        int32_t savedPositions[ReelCount][4];
        // The engine's positions and strips are saved and swapped for the respin's so its reel
        // drawing can be reused. They are restored right after, before anything else reads them.
        int32_t savedStrips[ReelCount][StripLength];
        std::copy(&reelPositions[0][0], &reelPositions[0][0] + ReelCount * 4, &savedPositions[0][0]);
        std::copy(&reelStrips[0][0], &reelStrips[0][0] + ReelCount * StripLength, &savedStrips[0][0]);
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            std::copy(std::begin(respinPositions[reel]), std::end(respinPositions[reel]),
                      reelPositions[reel]);
            std::copy(std::begin(BiteRespinStrip), std::end(BiteRespinStrip), reelStrips[reel]);
        }
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // Stopped reels are skipped here; their cells come from reelWindow below.
            if (reel < respinReel)
                continue;
            else if (reel == respinReel && reelMotion.reelBouncing)
                DrawReelShifted(reel, reelMotion.bounceOffset);
            else
                DrawScrollingReel(reel);
        }
        std::copy(&savedPositions[0][0], &savedPositions[0][0] + ReelCount * 4, &reelPositions[0][0]);
        std::copy(&savedStrips[0][0], &savedStrips[0][0] + ReelCount * StripLength, &reelStrips[0][0]);
    }
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        const int32_t reel = cell / RowCount;
        // Only the bitten cells of moving reels move; every other cell stands still.
        if (respinning && bittenCells[cell] && (spinState == RespinLeverState || reel >= respinReel))
            continue;
        if (ZandorSurface* picture = SymbolPicture(reelWindow[reel][cell % RowCount]))
            picture->Draw(cellPositions[cell].x, cellPositions[cell].y);
    }
    // The bite mark is drawn over bite symbols, except on bitten cells that are respinning.
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        if (respinning && bittenCells[cell]) continue;
        if (reelWindow[cell / RowCount][cell % RowCount] == InGameBonus && biteMark)
            biteMark->Draw(cellPositions[cell].x, cellPositions[cell].y);
    }

    const int32_t chosen = biteReel * RowCount + biteRow;
    FrameAnimation* bite = AnimationOf(InGameBonus);
    if (chosen >= 0 && chosen < CellCount) {
        const Point& at = cellPositions[chosen];
        const int32_t v = biteAwards[chosen];
        // The picture index covers the award range 0 to 7.
        ZandorSurface* extraBites = v >= 0 && v < 8 ? extraBitesPictures[v].get() : nullptr;
        switch (spinState) {
        case CellBittenState:
            if (bite) bite->DrawCurrentFrame(at.x, at.y);
            break;
        case BitePauseState:
            if (biteMark) biteMark->Draw(at.x, at.y);
            break;
        case ExtraBitesShownState:
            if (biteMark) biteMark->Draw(at.x, at.y);
            if (extraBites) {
                // The picture fades in at elapsed/3: 300 ms gives alpha 100, and it is fully
                // opaque after 765 ms, well inside the 1500 ms the state lasts.
                const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>((now - biteTimer) / 3, 255));
                if (alpha >= 255)
                    extraBites->Draw(at.x, at.y);
                else if (alpha > 0)
                    extraBites->DrawBlended(at.x, at.y, alpha);
            }
            break;
        case ExtraBiteLandingState:
        case ExtraBitePauseState:
            if (extraBites) extraBites->Draw(at.x, at.y);
            for (int32_t cell = 0; cell < CellCount; ++cell) {
                // Arriving cells show the bite animation while it plays; bitten cells show the
                // static mark.
                if (!bittenCells[cell] && !arrivingBite[cell]) continue;
                const Point& other = cellPositions[cell];
                if (spinState == ExtraBiteLandingState && arrivingBite[cell] && bite)
                    bite->DrawCurrentFrame(other.x, other.y);
                else if (biteMark)
                    biteMark->Draw(other.x, other.y);
            }
            // The chosen cell's mark is drawn last, over its extra-bites picture.
            if (biteMark) biteMark->Draw(at.x, at.y);
            break;
        default:
            break;
        }
    }

    // The reel frame covers all the cell drawing.
    DrawReelFrame();
    if (spinState == ChooseCellState) {
        const Point mouse = GetMousePosition();
        const int32_t cell = CellAt(mouse.x, mouse.y);
        // The hover highlight sits 17 pixels up and left of the cell. Because hoveredCell is
        // remembered, the sound plays only on entering a new cell.
        if (cell >= 0 && symbolMouseOver)
            symbolMouseOver->Draw(cellPositions[cell].x - 17, cellPositions[cell].y - 17);
        if (cell >= 0 && cell != hoveredCell) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
        hoveredCell = cell;
        dashboard::Tint(infoFontB, RgbColour{255, 255, 0});
        dashboard::DrawInBox(infoFontB, messageBox, "CHOOSE A SYMBOL", dashboard::CentreBoth);
    }
}

// ----- The engine's feature operations, for both features -----

void DazurarSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    UpdateSounds();
    // The flock is also updated outside the bite bonus, so bats still in flight finish there.
    if (inGameBonusTriggered) {
        if (respinMusic) respinMusic->Update();
        UpdateSwarm(now);
        UpdateFlock(now);
        UpdateBiteBonus(now);
        return;
    }
    UpdateFlock(now);
    if (coffinMusic) coffinMusic->Update();
    UpdateCoffinGame(now);
}

void DazurarSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    if (inGameBonusTriggered)
        DrawBiteBonus(now);
    else
        DrawCoffinGame(now);
}

bool DazurarSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // The click is reported as handled on every path. During the bite bonus, it matters only while
    // a cell is being chosen.
    if (inGameBonusTriggered) {
        if (spinState == ChooseCellState) ClickCell(x, y);
        return true;
    }
    if (spinState == ChooseWeaponState || spinState == ChooseCoffinState)
        ClickWeaponOrCoffin(x, y);
    else if (spinState == CoffinGameOverState)
        FinishCoffinGame();
    return true;
}
