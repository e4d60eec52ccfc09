// The full-reel wilds: the special wild on reels 1 and 5 of a base spin grows over both reels, their six
// cells turn wild and the spin is paid again; after a free-spin round, together with the round's total.
#include <algorithm>

#include "machines/DezovIzevo/DezovIzevo.h"
#include "platform/Clock.h"

using namespace DezovIzevo;

namespace {
constexpr uint32_t FullWildFrameMs = 67;
// The reels turn wild on the 19th step.
constexpr int32_t LastGrowingFrame = 18;
// In the win display the frames from 6 on loop.
constexpr int32_t FirstLoopingFrame = 6;
// The frames' corner lies 33 px left of and 29 px above the reel's top cell.
constexpr int32_t FrameShiftX = 33;
constexpr int32_t FrameShiftY = 29;
} // namespace

void DezovIzevoSlotGameClass::StartFullReelWilds() {
    spinState = FullReelWildsState;
    fullWildFrame = 0;
    fullWildFrameTime = timeGetTime();
}

void DezovIzevoSlotGameClass::UpdateFullReelWilds() {
    const uint32_t now = timeGetTime();
    if (now - fullWildFrameTime <= FullWildFrameMs) return;
    ++fullWildFrame;
    if (fullWildFrame > LastGrowingFrame) {
        outerReelsWild = 1;
        for (int32_t reel : {0, ReelCount - 1})
            for (uint8_t& cell : wildCells[reel])
                cell = 1;
        if (fullWildsAfterFreeSpins) {
            // The spin is paid again on top of the round's total, which stays in its pseudo-line.
            const bool totalIndexValid = freeSpinLineIndex >= 0 && freeSpinLineIndex < LineWinSlots;
            const int32_t total = totalIndexValid ? lineWins[freeSpinLineIndex] : 0;
            ClearWinResults(MaxPaylines);
            if (totalIndexValid) lineWins[freeSpinLineIndex] = total;
            spinWin = total;
            EvaluateWins();
            lastWin = spinWin;
            // The restored window's bonus symbols armed the free spins again.
            freeSpinsTriggered = 0;
            bonusTriggered = 0;
            inGameBonusTriggered = 0;
            EndSpin();
        } else {
            ReevaluateSpin();
        }
    }
    fullWildFrameTime = now;
}

void DezovIzevoSlotGameClass::DrawFullReelWildFrames() {
    const int32_t frame = std::clamp(fullWildFrame, 0, FullWildFrameCount - 1);
    for (int32_t reel : {0, ReelCount - 1}) {
        const Point top = cellPositions[reel * RowCount];
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != SpecialWild) continue;
            if (ZandorSurface* picture = fullWildFrames[row][frame].get())
                picture->Draw(top.x - FrameShiftX, top.y - FrameShiftY);
        }
    }
}

void DezovIzevoSlotGameClass::DrawFullReelWildsScreen() {
    DrawBonusStateBackdrop(reelPlatePicture.get());
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawFullReelWildFrames();
    DrawBonusStateFront();
}

void DezovIzevoSlotGameClass::DrawWinningSymbols() {
    for (FrameAnimation& animation : symbolAnimations)
        animation.UpdateHoldLast(0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            if (wildCells[reel][row]) {
                // The full-reel frames cover the special wild, a revealed gem its cell.
                if (symbol == SpecialWild || (freeSpinsRunning && IsGemTarget(reel, row, Revealed))) continue;
                if (ZandorSurface* picture = SymbolPicture(symbol)) picture->Draw(cell.x, cell.y);
                continue;
            }
            // The special wild has no win animation.
            if (symbol == SpecialWild || symbol < 1 || symbol > SymbolCount) {
                if (ZandorSurface* picture = SymbolPicture(symbol)) picture->Draw(cell.x, cell.y);
            } else {
                symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
            }
            if (freeSpinsRunning && IsMarkedCell(reel, row)) DrawBannerOverCell(reel, row);
        }
    if (!outerReelsWild) return;
    const uint32_t now = timeGetTime();
    if (now - fullWildFrameTime > FullWildFrameMs) {
        fullWildFrame = fullWildFrame >= FullWildFrameCount - 1 ? FirstLoopingFrame : fullWildFrame + 1;
        fullWildFrameTime = now;
    }
    DrawFullReelWildFrames();
}
