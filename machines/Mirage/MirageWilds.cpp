// The free spins of "Doruve": the mask of reel stops that turn into mirage wilds, their reveal over the
// spinning reels, the reels held until every one has turned, and the round's plate, music and fade.
#include <algorithm>
#include <cstring>

#include "machines/Mirage/Mirage.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

using namespace Mirage;

namespace {
// Each of a cell's two reveal phases lasts this long.
constexpr uint32_t RevealPhaseMs = 1350;
// A frame steps only once more than 67 ms have passed since the last step, so each frame shows for
// at least 68 ms and a 45-frame loop lasts a little over 3 s.
constexpr uint32_t MirageFrameMs = 67;
// The next marked cell starts on this frame of the one before it.
constexpr int32_t NextCellFrame = 10;
// Added to each cell's position, so the mirage pictures sit 33 pixels left of and 6 pixels above
// the cell; the reveal and the finished wild both use it.
constexpr Point MirageOffset{-33, -6};
constexpr Point FreeSpinPlateAt{48, 0};
// With marked cells the reels stop 500 to 1300 ms apart, in steps of 200.
constexpr uint32_t MarkedGapSteps = 5;
constexpr uint32_t MarkedGapStepMs = 200;
constexpr uint32_t MarkedGapMinimumMs = 500;
} // namespace

// Static storage starts zeroed, so no stop is marked until DrawMirageMask runs.
uint8_t MirageSlotGameClass::MirageMask[ReelCount][StripLength] = {};

void MirageSlotGameClass::ClearMirageMask() {
    std::memset(MirageMask, 0, sizeof MirageMask);
}

// The marks are drawn from reelStrips as it stands at the call, so the mask follows whichever
// strip set is in use then.
void MirageSlotGameClass::DrawMirageMask() {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop) {
            // The feature symbols and the Wild never turn; their marks stay as the last draw over the
            // other strip set left them.
            const int32_t symbol = reelStrips[reel][stop];
            if (symbol == Scatter || symbol == Bonus || symbol == Wild) continue;
            // Each other stop is marked when the random draw is a multiple of 11, about one stop
            // in eleven.
            MirageMask[reel][stop] = RandomUInt32() % 11 == 0 ? 1 : 0;
        }
}

// Only the flags are cleared; frame, timers and phaseTwo keep their values, unlike in
// ResetMirageState.
void MirageSlotGameClass::ClearMirageCells() {
    for (MirageCell& cell : mirageCells) {
        cell.pending = 0;
        cell.revealing = 0;
        cell.wild = 0;
    }
    allRevealed = 0;
}

// phaseTwo returns to its default of 1, and both timers take the current time so later
// elapsed-time checks start from zero.
void MirageSlotGameClass::ResetMirageState() {
    const uint32_t now = timeGetTime();
    for (MirageCell& cell : mirageCells)
        cell = MirageCell{.frameTime = now, .phaseStart = now};
    markedCellCount = 0;
    allRevealed = 0;
    mirageSampleIndex = 0;
}

// Needs stopTargets already chosen, since the mask is read at the cells each reel is going to stop
// on.
void MirageSlotGameClass::OnSpinStart() {
    if (!freeSpinsRunning) return;
    allRevealed = 0;
    markedCellCount = 0;
    mirageSampleIndex = 0;
    ClearMirageCells();
    const uint32_t now = timeGetTime();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        // Wraps any stop target into the strip, negative ones included: with 64 stops, -1 becomes
        // 63 and 65 becomes 1.
        const int32_t stop = ((stopTargets[reel] % StripLength) + StripLength) % StripLength;
        for (int32_t row = 0; row < RowCount; ++row) {
            // The rows the reel will show once it stops: s - 2, s - 1 and s.
            const int32_t shown = (stop - (RowCount - 1) + row + StripLength) % StripLength;
            // Cells are stored reel by reel, row within reel.
            MirageCell& cell = mirageCells[reel * RowCount + row];
            cell.pending = MirageMask[reel][shown];
            cell.revealing = 0;
            cell.wild = 0;
            cell.frame = 0;
            cell.frameTime = now;
            cell.phaseTwo = 0;
            cell.phaseStart = now;
            // pending is 0 or 1, so this sum counts the marked cells, which DrawNextReelDelay then
            // reads.
            markedCellCount += cell.pending;
        }
    }
    // With no marked cell nothing starts, and the first StepMirageReveals finds nothing pending
    // and sets allRevealed.
    StartNextMirageCell();
}

// Starts only the first pending cell in reel-then-row order, one per call; the sample index counts
// every start, and starts past the 15th play no sound.
void MirageSlotGameClass::StartNextMirageCell() {
    for (MirageCell& cell : mirageCells) {
        if (!cell.pending) continue;
        const uint32_t now = timeGetTime();
        cell.pending = 0;
        cell.revealing = 1;
        cell.frame = 0;
        cell.frameTime = now;
        cell.phaseTwo = 0;
        cell.phaseStart = now;
        if (mirageSampleIndex >= 0 && mirageSampleIndex < MirageSampleCount)
            PlayOnceIfAudible(mirageSamples[mirageSampleIndex], EffectsVolumePercent());
        ++mirageSampleIndex;
        return;
    }
}

void MirageSlotGameClass::StepMirageReveals() {
    if (!freeSpinsRunning) return;
    const uint32_t now = timeGetTime();
    bool anyRevealing = false;
    for (MirageCell& cell : mirageCells) {
        if (!cell.revealing) continue;
        anyRevealing = true;
        // A cell turns wild after two 1350 ms phases, about 2.7 s, or later if this runs late.
        if (now - cell.phaseStart >= RevealPhaseMs) {
            if (!cell.phaseTwo) {
                cell.phaseTwo = 1;
                cell.phaseStart = now;
            } else {
                cell.wild = 1;
                cell.revealing = 0;
            }
        }
        if (now - cell.frameTime > MirageFrameMs) {
            // When a revealing cell leaves frame 10 (about 680 ms in), the next pending cell
            // starts, so the reveals overlap in a chain.
            if (cell.frame == NextCellFrame) StartNextMirageCell();
            cell.frame = (cell.frame + 1) % MirageFrames;
            cell.frameTime = now;
        }
    }
    // While any cell is still revealing, allRevealed stays 0 and MayStopReel keeps every reel
    // spinning.
    if (anyRevealing) return;
    // With slow frames a cell can finish before it reached the frame that starts the next one: the
    // cells still waiting start here, so every marked cell turns before the reels may stop.
    const bool anyPending = std::any_of(std::begin(mirageCells), std::end(mirageCells),
                                        [](const MirageCell& c) { return c.pending; });
    if (anyPending)
        StartNextMirageCell();
    else
        allRevealed = 1;
}

int32_t MirageSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    if (freeSpinsRunning && reel >= 0 && reel < ReelCount && row >= 0 && row < RowCount &&
        mirageCells[reel * RowCount + row].wild)
        return Wild;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

// Outside free spins, or with no marked cell, the engine's own delay is kept.
void MirageSlotGameClass::DrawNextReelDelay() {
    if (!freeSpinsRunning || markedCellCount <= 0) {
        FiveReelSlotGameClass::DrawNextReelDelay();
        return;
    }
    // Evaluated as (draw % 5) * 200 + 500: a draw of 7 gives 2 * 200 + 500 = 900 ms.
    reelMotion.reelArmDelay =
        static_cast<int32_t>(RandomUInt32() % MarkedGapSteps * MarkedGapStepMs + MarkedGapMinimumMs);
}

// The reel is ignored: every reel waits on the same flag.
bool MirageSlotGameClass::MayStopReel(int32_t) {
    return !freeSpinsRunning || allRevealed;
}

void MirageSlotGameClass::UpdateSpin() {
    if (!freeSpinsRunning) {
        FiveReelSlotGameClass::UpdateSpin();
        return;
    }
    if (freeSpinMusic) freeSpinMusic->Update();
    // Taken before the base update, so reveals step only on frames that began with the reels
    // spinning and not bouncing and are still spinning after it.
    const bool revealFrame = spinState == SpinState::ReelsSpinning && !reelMotion.Bouncing();
    FiveReelSlotGameClass::UpdateSpin();
    if (revealFrame && spinState == SpinState::ReelsSpinning) StepMirageReveals();
}

// ----- Drawing -----

int32_t MirageSlotGameClass::ClosingFadeAlpha() const {
    const int32_t steps = FreeSpinRoundEndFade();
    // A fade of 55 steps gives alpha 200; a negative count means the round is not closing.
    return steps < 0 ? -1 : 255 - steps;
}

void MirageSlotGameClass::DrawOverlay() {
    FiveReelSlotGameClass::DrawOverlay();
    if (!freeSpinsRunning) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawMirageWilds(reel);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawMirageReveals(reel);
}

void MirageSlotGameClass::DrawMirageWilds(int32_t reel) {
    // While the pay table is shown the wilds are neither drawn nor stepped, so their frames hold
    // still.
    if (IsPayTableShown() || reel < 0 || reel >= ReelCount) return;
    const uint32_t now = timeGetTime();
    const int32_t fade = ClosingFadeAlpha();
    for (int32_t row = 0; row < RowCount; ++row) {
        MirageCell& cell = mirageCells[reel * RowCount + row];
        if (!cell.wild) continue;
        if (now - cell.frameTime > MirageFrameMs) {
            cell.frame = (cell.frame + 1) % MirageFrames;
            cell.frameTime = now;
        }
        const Point at = cellPositions[reel * RowCount + row];
        // Both series are drawn on the same frame, one over the other.
        for (FrameAnimation& pictures : miragePictures) {
            if (fade >= 0)
                pictures.DrawFrameBlended(at.x + MirageOffset.x, at.y + MirageOffset.y, cell.frame, fade);
            else
                pictures.DrawFrame(at.x + MirageOffset.x, at.y + MirageOffset.y, cell.frame);
        }
    }
}

void MirageSlotGameClass::DrawMirageReveals(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    const uint32_t now = timeGetTime();
    for (int32_t row = 0; row < RowCount; ++row) {
        const MirageCell& cell = mirageCells[reel * RowCount + row];
        if (!cell.revealing) continue;
        // Alpha rises one per 5 ms of the phase: 100 ms gives 20, and it reaches 255 at 1275 ms,
        // just before the 1350 ms phase ends.
        const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>((now - cell.phaseStart) / 5, 255));
        const Point at = cellPositions[reel * RowCount + row];
        const int32_t x = at.x + MirageOffset.x;
        const int32_t y = at.y + MirageOffset.y;
        // Phase one fades in the first series; phase two shows it in full and fades the second
        // over it, ending as the two layers DrawMirageWilds draws.
        if (!cell.phaseTwo) {
            miragePictures[0].DrawFrameBlended(x, y, cell.frame, alpha);
        } else {
            miragePictures[0].DrawFrame(x, y, cell.frame);
            miragePictures[1].DrawFrameBlended(x, y, cell.frame, alpha);
        }
    }
}

void MirageSlotGameClass::DrawReelPlateOverlay() {
    if (!freeSpinReelPlate) return;
    const int32_t fade = ClosingFadeAlpha();
    // The closing fade comes before the other cases, so it overrides the fade-in and the plain
    // plate.
    if (fade >= 0) {
        freeSpinReelPlate->DrawBlended(FreeSpinPlateAt.x, FreeSpinPlateAt.y, fade);
    } else if (spinState == SpinState::FeaturePending && freeSpinsTriggered) {
        // The plate fades in over the feature's start delay.
        const uint32_t since = timeGetTime() - featureStartTime;
        // 800 ms after the feature starts the alpha is 100; it reaches 255 at 2040 ms.
        freeSpinReelPlate->DrawBlended(FreeSpinPlateAt.x, FreeSpinPlateAt.y,
                                       static_cast<int32_t>(std::min<uint32_t>(since / 8, 255)));
    } else if (freeSpinsRunning) {
        freeSpinReelPlate->Draw(FreeSpinPlateAt.x, FreeSpinPlateAt.y);
    }
}

void MirageSlotGameClass::StartFreeSpinMusic() {
    // Without loaded music this and StopFreeSpinMusic do nothing.
    if (freeSpinMusic) freeSpinMusic->Play(MusicVolumePercent());
}

void MirageSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Stop();
}
