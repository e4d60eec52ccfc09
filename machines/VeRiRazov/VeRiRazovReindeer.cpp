// The Reindeer bonus of "Ve Ri Razov": fifteen named reindeer with fixed prizes behind the cells, one of
// them (Glimmer) giving a pick back and doubling the next prize.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "machines/VeRiRazov/VeRiRazov.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace VeRiRazov;

namespace {
// Runs the Reindeer pick board: SetUpReindeer shuffles identities and prizes over the cells,
// HandleReindeerClick leaves the intro or takes a pick, UpdateReindeerReveal steps the picked
// cell's animation by time, and DrawReindeerCell draws each cell for the current state. All four
// share the per-cell arrays and selectedReindeer, doubledReindeer, revealFrame and revealTime, so
// SetUpReindeer must run before the first click, and a click must set selectedReindeer before the
// reveal advances.
constexpr uint32_t GlimmerStepMs = 100;
constexpr uint32_t NameStepMs = 750;
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
// The last identity that pays a full prize, and so shows the reindeer found.
constexpr int32_t LastNamedPrize = 7;
} // namespace

void VeRiRazovSlotGameClass::SetUpReindeer() {
    for (int32_t cell = 0; cell < BoardCells; ++cell) {
        reindeerIdentity[cell] = cell;
        // A cell's prize is its identity's table entry times the total bet; for example, identity
        // 0 with a total bet of 40 gives 15 × 40 = 600.
        reindeerPrize[cell] = ReindeerPrizeTable[cell] * totalBet;
        reindeerPicked[cell] = 0;
    }
    // Both arrays swap at the same a and b, so each cell's prize stays the one of its identity; a
    // draw with a equal to b changes nothing.
    for (int32_t swap = 0; swap < 100; ++swap) {
        const int32_t a = static_cast<int32_t>(RandomUInt32() % BoardCells);
        const int32_t b = static_cast<int32_t>(RandomUInt32() % BoardCells);
        std::swap(reindeerIdentity[a], reindeerIdentity[b]);
        std::swap(reindeerPrize[a], reindeerPrize[b]);
    }
    selectedReindeer = -1;
    doubledReindeer = -1;
    doubleNextPick = 0;
    picksRemaining = featureTriggerCount;
    revealFrame = 0;
    revealTime = timeGetTime();
}

bool VeRiRazovSlotGameClass::HandleReindeerClick(int32_t x, int32_t y) {
    // In the intro, a click anywhere only opens the board and takes no pick.
    if (spinState == ReindeerIntro) {
        spinState = ReindeerPick;
        return true;
    }
    if (spinState != ReindeerPick) return false;
    const int32_t cell = CellAt(x, y);
    // A negative cell means the point is on no cell, and an already picked cell cannot be taken
    // again.
    if (cell < 0 || reindeerPicked[cell]) return false;
    --picksRemaining;
    spinState = ReindeerReveal;
    selectedReindeer = cell;
    if (doubleNextPick) doubledReindeer = cell;
    revealFrame = 0;
    revealTime = timeGetTime();
    return true;
}

void VeRiRazovSlotGameClass::UpdateReindeerReveal() {
    if (selectedReindeer < 0 || selectedReindeer >= BoardCells) return;
    const uint32_t now = timeGetTime();
    const int32_t id = reindeerIdentity[selectedReindeer];
    const bool glimmer = id == Glimmer;
    // The unsigned difference stays correct across a clock wrap, and a step waits strictly longer
    // than its 100 or 750 ms.
    if (now - revealTime <= (glimmer ? GlimmerStepMs : NameStepMs)) return;
    if (revealFrame == 0) {
        if (glimmer) {
            PlayOnceIfAudible(glimmerSample, EffectsVolumePercent());
        } else {
            // Each name is a sample of its own, opened anew.
            reindeerNameSample.reset(new ZandorSample);
            char path[160];
            std::snprintf(path, sizeof path, ReindeerSoundFolder, ReindeerSoundNames[id]);
            reindeerNameSample->OpenStream(path);
            PlayOnceIfAudible(reindeerNameSample, EffectsVolumePercent());
        }
    }
    // A named reindeer has frames 0 and 1: the first step plays its name and shows frame 1, and
    // the second step pushes the frame to 2, which is clamped back to 1 before ResolvePick runs,
    // about 1.5 s after the click.
    const int32_t last = glimmer ? GlimmerFrameCount - 1 : 1;
    revealTime = now;
    if (++revealFrame > last) {
        revealFrame = last;
        ResolvePick();
    }
}

void VeRiRazovSlotGameClass::DrawReindeerCell(int32_t cell) {
    const int32_t x = cellRects[cell].x;
    const int32_t y = cellRects[cell].y;
    const int32_t id = reindeerIdentity[cell];
    // Glimmer uses its own frames; identities up to LastNamedPrize use the correct frames and the
    // rest use the wrong frames.
    auto background = [&](int32_t frame) -> ZandorSurface* {
        if (id == Glimmer) return glimmerFrames[frame].get();
        return id <= LastNamedPrize ? correctReindeerFrames[frame].get() : wrongReindeerFrames[frame].get();
    };
    if (reindeerPicked[cell]) {
        if (ZandorSurface* picture = background(id == Glimmer ? GlimmerFrameCount - 1 : 1))
            picture->Draw(x, y);
        if (ZandorSurface* name = reindeerNamePictures[id].get()) name->Draw(x + 18, y + 78);
        if (id == Glimmer) {
            if (ZandorSurface* mark = twoXPlusOnePickPicture.get())
                mark->Draw(x + (CellWidth - mark->Width()) / 2, y + (CellHeight - mark->Height()) / 2);
            return;
        }
        // The doubled cell shows its single prize under the 2X mark.
        ZandorSurface* mark = twoXSmallPicture.get();
        if (cell == doubledReindeer && mark) {
            mark->Draw(x + (CellWidth - mark->Width()) / 2 + 4, y);
            DrawValueInCell(cell, reindeerPrize[cell], y + mark->Height());
        } else {
            DrawValueInCell(cell, reindeerPrize[cell], DigitsTop(cell));
        }
        return;
    }
    if (spinState == ReindeerReveal && cell == selectedReindeer) {
        const int32_t last = id == Glimmer ? GlimmerFrameCount - 1 : 1;
        // The clamp keeps a frame index inside the identity's range at any moment of the reveal.
        if (ZandorSurface* picture = background(std::clamp(revealFrame, 0, last))) picture->Draw(x, y);
        return;
    }
    if (spinState == ReindeerPick && cell == CellUnderMouse() && reindeerSelectPicture) {
        reindeerSelectPicture->Draw(x, y);
        return;
    }
    // Any other cell shows the face-down Reindeer symbol.
    if (ZandorSurface* face = SymbolPicture(Reindeer)) face->Draw(x, y);
}
