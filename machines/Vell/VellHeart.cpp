// The Tell-Tale Heart: a heart beats on a random cell, then on every other cell of that cell's
// symbol, rightmost reel first; each cell it beat on becomes a wild and the spin is paid again.
#include <algorithm>
#include <iterator>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Vell/Vell.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Vell;

void VellSlotGameClass::PlayHeartbeat() {
    // Picks one of three heartbeat samples at random for each beat and plays it at the effects
    // volume.
    PlayOnceIfAudible(heartbeatSamples[RandomUInt32() % 3], EffectsVolumePercent());
}

void VellSlotGameClass::StartInGameBonus() {
    spinState = HeartBeating;
    const uint32_t now = timeGetTime();
    // A new bonus starts with no cell wild and every cell's overlay animation at frame 0, timed
    // from now.
    std::fill(std::begin(heartWild), std::end(heartWild), 0);
    std::fill(std::begin(heartOverlayFrame), std::end(heartOverlayFrame), 0);
    std::fill(std::begin(heartOverlayTime), std::end(heartOverlayTime), now);
    // Never on a Scatter, bonus symbol, heart or Wild: every window shows some other symbol.
    do {
        // Reel and row are drawn together until the cell's symbol lies outside the Scatter-to-Wild
        // range of symbol values, so the test relies on those symbols being numbered
        // consecutively.
        heartStartReel = static_cast<int32_t>(RandomUInt32() % ReelCount);
        heartStartRow = static_cast<int32_t>(RandomUInt32() % RowCount);
    } while (reelWindow[heartStartReel][heartStartRow] >= Scatter &&
             reelWindow[heartStartReel][heartStartRow] <= Wild);
    // The heart beats first on the start cell itself, which becomes wild once its beat time
    // passes.
    heartReel = heartStartReel;
    heartRow = heartStartRow;
    heartbeatTime = now;
    PlayHeartbeat();
}

bool VellSlotGameClass::FindNextHeartCell(int32_t* reel, int32_t* row) const {
    // Compares against the start cell's symbol. The break leaves only the row loop, so later reels
    // overwrite the result: it ends as the topmost unwilded match on the rightmost reel holding
    // one. Returns false, leaving reel and row untouched, when none is left.
    const int32_t symbol = reelWindow[heartStartReel][heartStartRow];
    bool found = false;
    for (int32_t r = 0; r < ReelCount; ++r)
        for (int32_t y = 0; y < RowCount; ++y)
            if (reelWindow[r][y] == symbol && !heartWild[r * RowCount + y]) {
                *reel = r;
                *row = y;
                found = true;
                break;
            }
    return found;
}

void VellSlotGameClass::AdvanceHeartbeat() {
    int32_t reel = 0;
    int32_t row = 0;
    if (!FindNextHeartCell(&reel, &row)) {
        // No unwilded cell of that symbol remains, so the chain ends and the spin is paid again
        // with the new wilds.
        ReevaluateSpin();
        return;
    }
    heartReel = reel;
    heartRow = row;
    PlayHeartbeat();
    const uint32_t now = timeGetTime();
    heartbeatTime = now;
    // The new cell's overlay restarts from its first frame.
    heartOverlayFrame[reel * RowCount + row] = 0;
    heartOverlayTime[reel * RowCount + row] = now;
}

void VellSlotGameClass::UpdateHeart() {
    const uint32_t now = timeGetTime();
    const int32_t cell = heartReel * RowCount + heartRow;
    if (now - heartOverlayTime[cell] > HeartOverlayStepMs) {
        // The overlay steps one frame whenever more than HeartOverlayStepMs has passed, wrapping
        // at HeartOverlayFrames.
        heartOverlayFrame[cell] = (heartOverlayFrame[cell] + 1) % HeartOverlayFrames;
        heartOverlayTime[cell] = now;
    }
    if (now - heartbeatTime < HeartbeatMs) return;
    // Marked wild before the search, so FindNextHeartCell cannot return this cell again.
    heartWild[cell] = 1;
    AdvanceHeartbeat();
}

void VellSlotGameClass::DrawHeart() {
    const uint32_t now = timeGetTime();
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawInGameBonusTrigger();
    const int32_t current = heartReel * RowCount + heartRow;
    if (!heartWild[current])
        if (ZandorSurface* picture = heartOverlays[heartOverlayFrame[current]]) {
            const Point at = cellPositions[current];
            // The overlay fades in from the beat: alpha is elapsed ms over 5, capped at 255, so it
            // is opaque after 1275 ms.
            picture->DrawBlended(at.x, at.y - 3,
                                 static_cast<int32_t>(std::min<uint32_t>((now - heartbeatTime) / 5, 255)));
        }
    DrawHeartWildOverlays();
    DrawReelFrame();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    DrawSpiderWebs();
}
