// The free spins: a bonus sweet on every reel starts five, the sweets that started them play as
// wilds, and every wild in view after the first adds a spin.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/RevovUredud/RevovUredud.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RevovUredud;
using namespace dashboard;

namespace {
constexpr int32_t FreeSpinsAwarded = 5;
constexpr int32_t BonusSweetsToTrigger = 5;
// The added-spin marks fade in over 510 ms.
constexpr uint32_t MarkFadeStepMs = 2;
// Where a mark and its ":1" are drawn, from the cell.
constexpr int32_t MarkShiftY = 90;
constexpr int32_t MarkTextShiftX = 58;
constexpr int32_t MarkTextShiftY = 73;
} // namespace

// Outside free spins a spin can start them; while they run, wilds add spins only if featureKind
// still says free spins, since a Hyper Spin trigger sets it to HyperSpinKind.
void RevovUredudSlotGameClass::CheckBonusTrigger() {
    if (!freeSpinsRunning) {
        CheckFreeSpinTrigger();
        return;
    }
    if (featureKind == FreeSpinsKind) AddSpinsForWilds();
}

void RevovUredudSlotGameClass::CheckFreeSpinTrigger() {
    // The kinds are cleared on each look for a trigger, so a spin that does not trigger leaves no
    // bonus sweet marked as collected.
    std::fill(std::begin(collectedKinds), std::end(collectedKinds), 0);
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        for (int32_t symbol : reel)
            count += IsBonusSweet(symbol) ? 1 : 0;
    // A reel never shows two bonus sweets, so five means one on every reel.
    if (count != BonusSweetsToTrigger) return;
    // The count is set, not added: this runs only while no free spins are running, so the round
    // always starts at five.
    freeSpinsLeft = FreeSpinsAwarded;
    freeSpinsTriggered = 1;
    featureKind = FreeSpinsKind;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!IsBonusSweet(symbol)) continue;
            // Marking the cell is what makes DrawBonusTrigger animate it and DrawFreeSpinsWin box
            // it.
            winCells[reel][row] = 1;
            // Indexed by id - 1, so a GumballBonus (9) sets entry 8; only the kinds that actually
            // showed are marked.
            collectedKinds[symbol - 1] = 1;
        }
}

// Only real wilds count, reel 1 top first; the first of them adds nothing.
void RevovUredudSlotGameClass::AddSpinsForWilds() {
    int32_t wilds = 0;
    int32_t added = 0;
    // Cells run reel by reel: cell / RowCount is the reel and cell % RowCount the row, so with
    // three rows cell 7 is reel 2, row 1.
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        if (reelWindow[cell / RowCount][cell % RowCount] != Sucker) continue;
        // For example, wilds in cells 2, 7 and 11 add two spins, marked at 7 and 11.
        if (++wilds == 1) continue;
        addedSpinMarks[cell] = 1;
        ++added;
    }
    // When no wild lands beyond the first, freeSpinsLeft and the line win stay untouched.
    if (added <= 0) return;
    freeSpinsLeft += added;
    // The in-game bonus line's win slot carries the spin count, which DrawInGameBonusWin prints as
    // the additional spins.
    lineWins[inGameBonusLineIndex] = added;
}

void RevovUredudSlotGameClass::PlayAddedSpinLanding(int32_t reel) {
    const uint32_t now = timeGetTime();
    int32_t wilds = 0;
    // Rescans every reel up to this one (reel 2 covers cells 0 to 8), using the same first-wild
    // rule as AddSpinsForWilds.
    for (int32_t cell = 0; cell < (reel + 1) * RowCount; ++cell) {
        if (reelWindow[cell / RowCount][cell % RowCount] != Sucker) continue;
        // An already marked cell is skipped, so each added spin sounds once however often this is
        // called.
        if (++wilds == 1 || addedSpinMarks[cell]) continue;
        addedSpinMarks[cell] = 1;
        // The time starts the mark's fade-in in DrawSymbolOverlays.
        markTimes[cell] = now;
        PlayOnceIfAudible(addSpinSamples[0].get(), EffectsVolumePercent());
    }
}

void RevovUredudSlotGameClass::DrawBonusTrigger() {
    if (featureKind != FreeSpinsKind) return;
    // Each kind's animation advances once per frame, before any drawing, so every cell of that
    // kind shows the same frame.
    for (int32_t symbol : {GumballBonus, GummywormBonus, RibbonBonus})
        symbolAnimations[symbol - 1].UpdateHoldLast(0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || !IsBonusSweet(symbol)) continue;
            FrameAnimation& animation = symbolAnimations[symbol - 1];
            // An animation with no frames is skipped rather than drawn.
            if (animation.GetFrameCount() == 0) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            animation.DrawCurrentFrame(cell.x + CellAnimationShiftX, cell.y + CellAnimationShiftY);
        }
}

void RevovUredudSlotGameClass::DrawFreeSpinsWin() {
    RenewBonusWinBoxes();
    // Boxes are drawn only for steps 0 to 4 whose frame picture is present.
    if (winAnimStep >= 0 && winAnimStep < 5 && winBoxFrames[winAnimStep])
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (winCells[reel][row] && IsBonusSweet(reelWindow[reel][row]))
                    DrawWinBoxAt(cellPositions[reel * RowCount + row]);
    if (spinState == SpinState::FeaturePending) {
        DrawInBox(infoFontA.get(), messageBox, "FREE SPINS ACTIVATED", CentreBoth);
    } else if (spinState == SpinState::ShowWins && !freeSpinsRunning) {
        char number[32];
        FormatWithCommas(number, lineWins[freeSpinLineIndex]);
        const std::string text = std::string("FREE SPINS PAID: ") + number;
        DrawInBox(infoFontA.get(), messageBox, text.c_str(), CentreVertically);
        DrawTotalPaid();
    }
}

void RevovUredudSlotGameClass::StartFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Play(MusicVolumePercent());
}

void RevovUredudSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Stop();
}

void RevovUredudSlotGameClass::DrawSymbolOverlays() {
    if (!freeSpinsRunning || featureKind != FreeSpinsKind) return;
    const uint32_t now = timeGetTime();
    const bool closing = InRoundClosingFade(now);
    char text[] = ":1";
    for (int32_t cell = 0; cell < CellCount; ++cell) {
        if (!addedSpinMarks[cell]) continue;
        // A mark 300 ms old gets alpha 150 and reaches 255 at 510 ms; in the closing fade, all
        // marks share one falling alpha instead.
        const int32_t alpha =
            closing ? ClosingFadeAlpha(now)
                    : static_cast<int32_t>(std::min<uint32_t>((now - markTimes[cell]) / MarkFadeStepMs, 255));
        if (alpha <= 0) continue;
        const Point at = cellPositions[cell];
        if (freeSpinMarkPicture) freeSpinMarkPicture->DrawBlended(at.x, at.y + MarkShiftY, alpha);
        if (multiplierFont)
            multiplierFont->DrawText(at.x + MarkTextShiftX, at.y + MarkTextShiftY, text, CentreBoth, alpha);
    }
}
