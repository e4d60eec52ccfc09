// The thrown gems of the free spins: every marked stop in view throws a gem onto a random cell, a second
// gem strikes it, it shatters and the cell turns wild with the gem's gift; then the spin is paid again.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/DezovIzevo/DezovIzevo.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace DezovIzevo;

namespace {

// A gem's frame advances only once more than 33 ms have passed since its last step, so a frame
// shows for at least 34 ms.
constexpr uint32_t GemFrameMs = 33;
constexpr int32_t SparkleLast = SparkleFrames.count - 1;
constexpr int32_t ShatterLast = ShatterFrames.count - 1;
constexpr int32_t ThrownGemLast = ThrownGemFrames.count - 1;
// The gift effects have 15 frames per kind, indices 0 to 14; they loop while a gem shatters and
// after it is revealed.
constexpr int32_t EffectLast = 14;
// Gems enter from outside the window's left or right edge; the striking gem from further left.
constexpr float FlyInLeftX = -116.0f;
// The striking gem starts twice as far left as the first gem, and from the same right edge.
constexpr float StrikeLeftX = -232.0f;
constexpr float RightX = 800.0f;
constexpr int32_t StrikeFlightMs = 396;
// Flight time is the longer of the two distances at this speed: 350 px gives 500 ms and 1050 px
// gives 1500 ms.
constexpr double GemSpeedPxPerSecond = 700.0;
constexpr int32_t ShortestFlightMs = 500;
// A gem sits 57 px left of and 51 px above its cell's corner.
constexpr int32_t GemShiftX = 57;
constexpr int32_t GemShiftY = 51;

// 500 to 1500 ms in steps of 250.
int32_t DrawGemWaitMs() {
    return static_cast<int32_t>((RandomUInt32() % 5 + 2) * 250);
}

// The start heights are signed: a draw taken modulo the span, then moved up by the offset.
float DrawStartY(uint32_t span, int32_t offset) {
    // The draw is made signed before the offset is taken away, so heights above the window stay
    // negative instead of wrapping. With span 705 and offset 104 the result lies from -104 to 600.
    return static_cast<float>(static_cast<int32_t>(RandomUInt32() % span) - offset);
}

// Steps a frame every more than 33 ms, back to 0 after `last`.
void StepLooping(int32_t& frame, uint32_t& frameTime, int32_t last, uint32_t now) {
    // The unsigned difference stays correct when the millisecond clock wraps.
    if (now - frameTime <= GemFrameMs) return;
    frame = frame >= last ? 0 : frame + 1;
    frameTime = now;
}

void DrawFrame(const Owned<ZandorSurface>* frames, int32_t count, int32_t index, int32_t x, int32_t y) {
    // An index outside the frames, or a picture that is not loaded, draws nothing.
    if (index < 0 || index >= count) return;
    if (ZandorSurface* picture = frames[index].get()) picture->Draw(x, y);
}

} // namespace

void DezovIzevoSlotGameClass::ResetGems() {
    const uint32_t now = timeGetTime();
    for (GemRecord& gem : gems) {
        // Every timer starts at now, so a gem's first frame step waits a full frame period.
        gem = GemRecord{};
        gem.frameTime = gem.effectFrameTime = gem.loopFrameTime = gem.phaseStart = now;
    }
}

int32_t DezovIzevoSlotGameClass::GemFlightMs(float startX, float startY, float targetX, float targetY) const {
    // Coordinates are truncated to whole pixels before the distance is taken.
    const int32_t dx = std::abs(static_cast<int32_t>(startX - targetX));
    const int32_t dy = std::abs(static_cast<int32_t>(startY - targetY));
    const int32_t distance = std::max(dx, dy);
    // Example: dx 600 and dy 200 give 600 / 700 * 1000 = 857 ms; a 200 px flight would take 285 ms
    // and is raised to 500.
    const auto ms = static_cast<int64_t>(distance / GemSpeedPxPerSecond * 1000.0);
    return static_cast<int32_t>(std::max<int64_t>(ms, ShortestFlightMs));
}

bool DezovIzevoSlotGameClass::IsGemTarget(int32_t reel, int32_t row, int32_t from) const {
    for (const GemRecord& gem : gems)
        if (gem.state >= from && gem.targetReel == reel && gem.targetRow == row) return true;
    return false;
}

void DezovIzevoSlotGameClass::StartThrownGems() {
    spinState = ThrownGemsState;
    ResetGems();
    gemCount = 0;
    const uint32_t now = timeGetTime();

    // Scatters and marked cells can never be targets; each chosen target is added below, so no two
    // gems share a cell.
    bool excluded[ReelCount][RowCount] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            excluded[reel][row] = reelWindow[reel][row] == ScatterSymbol || IsMarkedCell(reel, row);

    // Two draws the throw never uses; they keep the sequence of draws the game's results rely on.
    RandomUInt32();
    RandomUInt32();

    // Waits add up: each gem waits the previous gem's wait plus 500 to 1500 ms, all measured from
    // the same start, so the gems fly in one after another in reel and row order.
    int32_t previousWaitMs = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!IsMarkedCell(reel, row)) continue;
            ++gemCount;
            // A gem sits at the index of the marked cell that throws it; UpdateGems recovers the
            // reel from that index to pick its fly-in and explode sounds.
            GemRecord& gem = gems[reel * RowCount + row];
            gem.state = Waiting;
            const uint32_t kindDraw = RandomUInt32() % 100;
            // Draws 0 to 49 give a double wild, 50 to 74 an extra spin and 75 to 99 a multiplier
            // step.
            gem.kind = kindDraw < 50 ? DoubleWildGem : kindDraw < 75 ? ExtraSpinGem : MultiplierUpGem;
            gem.frame = gem.effectFrame = gem.loopFrame = 0;
            gem.frameTime = gem.effectFrameTime = gem.loopFrameTime = now;
            // Reels 1 and 2 throw from the left, reels 4 and 5 from the right; only the middle
            // reel spends a draw on a coin flip for its side.
            if (reel < 2)
                gem.startX = FlyInLeftX;
            else if (reel > 2)
                gem.startX = RightX;
            else
                gem.startX = RandomUInt32() % 2 == 0 ? FlyInLeftX : RightX;
            gem.x = gem.startX;
            // With at most five marked, five scatter and four earlier target cells excluded, one is free.
            int32_t targetReel = 0;
            int32_t targetRow = 0;
            // Each try takes two draws, reel first, then row, until a cell that is not excluded
            // comes up.
            do {
                targetReel = static_cast<int32_t>(RandomUInt32() % ReelCount);
                targetRow = static_cast<int32_t>(RandomUInt32() % RowCount);
            } while (excluded[targetReel][targetRow]);
            gem.targetReel = targetReel;
            gem.targetRow = targetRow;
            const Point cell = cellPositions[targetReel * RowCount + targetRow];
            gem.targetX = static_cast<float>(cell.x - GemShiftX);
            // The start height is drawn only after the target is found, so the count of draws
            // depends on how many tries the target needed.
            gem.startY = gem.y = DrawStartY(705, 104);
            gem.targetY = static_cast<float>(cell.y - GemShiftY);
            gem.phaseStart = now;
            gem.flightMs = GemFlightMs(gem.startX, gem.startY, gem.targetX, gem.targetY);
            excluded[targetReel][targetRow] = true;
            gem.waitMs = previousWaitMs + DrawGemWaitMs();
            previousWaitMs = gem.waitMs;
        }
}

// Runs each update outside the bonus states as well, through UpdateSpin, so revealed gems keep
// looping their gift effect.
void DezovIzevoSlotGameClass::UpdateGems() {
    const uint32_t now = timeGetTime();
    for (int32_t index = 0; index < ReelCount * RowCount; ++index) {
        GemRecord& gem = gems[index];
        const int32_t reel = index / RowCount;
        // The landing test uses the position left by the previous update, so a gem changes state
        // on the update after its flight reaches the target.
        const bool onTarget = static_cast<int32_t>(gem.x) == static_cast<int32_t>(gem.targetX) &&
                              static_cast<int32_t>(gem.y) == static_cast<int32_t>(gem.targetY);
        const auto fly = [&] {
            const uint32_t elapsed = now - gem.phaseStart;
            const auto duration = static_cast<uint32_t>(std::max(gem.flightMs, 0));
            gem.x = InterpolateClamped(gem.startX, gem.targetX, elapsed, duration);
            gem.y = InterpolateClamped(gem.startY, gem.targetY, elapsed, duration);
        };
        switch (gem.state) {
        case Waiting:
            // The elapsed time is widened to 64 bits before it is compared with the signed wait.
            if (static_cast<int64_t>(now - gem.phaseStart) > gem.waitMs) {
                gem.state = FlyingIn;
                PlayOnceIfAudible(flyInSamples[reel], EffectsVolumePercent());
                gem.frameTime = gem.phaseStart = now;
            }
            break;
        case FlyingIn:
            if (onTarget) {
                gem.state = Resting;
                // The rest before the strike is a fresh wait of 500 to 1500 ms, not added to the
                // earlier ones.
                gem.waitMs = DrawGemWaitMs();
                gem.phaseStart = now;
                break;
            }
            StepLooping(gem.frame, gem.frameTime, SparkleLast, now);
            fly();
            break;
        case Resting:
            if (static_cast<int64_t>(now - gem.phaseStart) > gem.waitMs) {
                gem.state = Striking;
                if (reel < 2)
                    gem.startX = StrikeLeftX;
                else if (reel > 2)
                    gem.startX = RightX;
                else
                    gem.startX = RandomUInt32() % 2 == 0 ? StrikeLeftX : RightX;
                gem.x = gem.startX;
                const Point cell = cellPositions[gem.targetReel * RowCount + gem.targetRow];
                gem.targetX = static_cast<float>(cell.x - GemShiftX);
                // The strike starts between 400 px above and 800 px below the top of the screen
                // and always takes 396 ms, whatever the distance.
                gem.startY = gem.y = DrawStartY(1201, 400);
                gem.targetY = static_cast<float>(cell.y - GemShiftY);
                gem.phaseStart = now;
                gem.flightMs = StrikeFlightMs;
                gem.effectFrame = 0;
                gem.effectFrameTime = now;
            }
            StepLooping(gem.frame, gem.frameTime, SparkleLast, now);
            break;
        case Striking:
            if (onTarget) {
                gem.state = Shattering;
                PlayOnceIfAudible(explodeSamples[reel], EffectsVolumePercent());
                // From here `frame` counts the shatter frames once through, while `loopFrame`
                // loops the gift effect beneath them.
                gem.frame = gem.loopFrame = 0;
                gem.frameTime = gem.loopFrameTime = now;
                break;
            }
            StepLooping(gem.frame, gem.frameTime, SparkleLast, now);
            if (now - gem.effectFrameTime > GemFrameMs) {
                // The thrown gem's frames stop on their last frame rather than looping.
                gem.effectFrame = std::min(gem.effectFrame + 1, ThrownGemLast);
                gem.effectFrameTime = now;
            }
            fly();
            break;
        case Shattering:
            StepLooping(gem.loopFrame, gem.loopFrameTime, EffectLast, now);
            if (now - gem.frameTime > GemFrameMs) {
                ++gem.frame;
                gem.frameTime = now;
            }
            // The gift is given once, on the step past the last shatter frame, because the gem
            // then leaves this state.
            if (gem.frame > ShatterLast) {
                gem.frame = 0;
                gem.state = Revealed;
                // LineCellSymbol reads these cells as wilds; the double wild is only read while
                // free spins run.
                wildCells[gem.targetReel][gem.targetRow] = 1;
                if (gem.kind == DoubleWildGem) {
                    doubleWildCells[gem.targetReel][gem.targetRow] = 1;
                    PlayOnceIfAudible(addWildSample, EffectsVolumePercent());
                } else if (gem.kind == ExtraSpinGem) {
                    ++freeSpinsLeft;
                    PlayOnceIfAudible(addFreeSpinSample, EffectsVolumePercent());
                } else {
                    // EvaluatePayline applies the multiplier as a line factor in free spins, and
                    // RestartAnimations keeps it until the round ends.
                    ++multiplier;
                    PlayOnceIfAudible(addMultiplierSample, EffectsVolumePercent());
                }
            }
            break;
        case Revealed:
            StepLooping(gem.loopFrame, gem.loopFrameTime, EffectLast, now);
            break;
        default:
            break;
        }
    }
}

void DezovIzevoSlotGameClass::UpdateThrownGems() {
    // The gems finish when every thrown gem is revealed; gemCount holds the number thrown by
    // StartThrownGems.
    const auto revealed = std::count_if(std::begin(gems), std::end(gems),
                                        [](const GemRecord& gem) { return gem.state == Revealed; });
    if (revealed != gemCount) {
        UpdateGems();
        return;
    }
    inGameBonusTriggered = 0;
    // gemsDone stops CheckInGameBonusTrigger from throwing the gems again during the repeated
    // evaluation.
    gemsDone = 1;
    // The spin's first evaluation is still pending in the round's win: dropped here, every line and the
    // scatters are paid once, with the new wilds and the multiplier.
    freeSpinWin = 0;
    lastWin = 0;
    ReevaluateSpin();
}

// ----- Drawing -----

void DezovIzevoSlotGameClass::DrawGems() {
    for (const GemRecord& gem : gems) {
        // Idle and waiting gems are not on screen yet.
        if (gem.state <= Waiting) continue;
        if (gem.targetReel < 0 || gem.targetReel >= ReelCount || gem.targetRow < 0 ||
            gem.targetRow >= RowCount)
            continue;
        const Point cell = cellPositions[gem.targetReel * RowCount + gem.targetRow];
        const int32_t restX = cell.x - GemShiftX;
        const int32_t restY = cell.y - GemShiftY;
        const int32_t flyX = static_cast<int32_t>(gem.x);
        const int32_t flyY = static_cast<int32_t>(gem.y);
        // The kind is clamped so it always selects one of the rows of effect frames.
        const Owned<ZandorSurface>* effect = gemEffectFrames[std::clamp(gem.kind, 0, GemKindCount - 1)];
        switch (gem.state) {
        case FlyingIn:
            DrawFrame(gemSparkleFrames, SparkleFrames.count, gem.frame, flyX, flyY);
            break;
        case Resting:
            DrawFrame(gemSparkleFrames, SparkleFrames.count, gem.frame, restX, restY);
            break;
        case Striking:
            DrawFrame(gemSparkleFrames, SparkleFrames.count, gem.frame, restX, restY);
            DrawFrame(thrownGemFrames, ThrownGemFrames.count, gem.effectFrame, flyX, flyY);
            break;
        case Shattering:
            // The gift effect is drawn first so the shatter frames cover it.
            DrawFrame(effect, EffectLast + 1, gem.loopFrame, restX, restY);
            DrawFrame(gemShatterFrames, ShatterFrames.count, gem.frame, restX, restY);
            break;
        case Revealed:
            DrawFrame(effect, EffectLast + 1, gem.loopFrame, restX, restY);
            break;
        default:
            break;
        }
    }
}

void DezovIzevoSlotGameClass::DrawOverlay() {
    // Gems show only while free spins run, not during the round's closing fade or over the pay
    // table.
    if (!freeSpinsRunning || RoundClosing() || IsPayTableShown()) return;
    DrawGems();
}

void DezovIzevoSlotGameClass::DrawThrownGemsScreen() {
    DrawBonusStateBackdrop(bonusReelPlate.get());
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const Point cell = cellPositions[reel * RowCount + row];
            ZandorSurface* picture = SymbolPicture(reelWindow[reel][row]);
            // A marked cell is never a gem target, so its symbol and banner always show.
            if (IsMarkedCell(reel, row)) {
                if (picture) picture->Draw(cell.x, cell.y);
                DrawBannerOverCell(reel, row);
                continue;
            }
            // A gem that has shattered covers its cell.
            if (IsGemTarget(reel, row, Shattering)) continue;
            if (picture) picture->Draw(cell.x, cell.y);
        }
    DrawBonusStateFront();
}
