// The Gift bonus of "Ve Ri Razov": fifteen wrapped presents, each holding a toy or a lump of coal worth
// a random multiple of the total bet.
#include <algorithm>

#include "machines/VeRiRazov/VeRiRazov.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace VeRiRazov;

namespace {
// The picked box shows its opened picture for more than 250 ms before the toy fades in.
constexpr uint32_t OpeningMs = 250;
// Content 0 is coal and pays 1..3 times the bet. Other contents pay 2..11 times.
constexpr int32_t Coal = 0;

// The toy's fade: full, and the pick resolved, 510 ms after it began.
int32_t RevealAlpha(uint32_t ms) {
    return static_cast<int32_t>(std::min<uint32_t>(ms / 2, 255));
}
} // namespace

void VeRiRazovSlotGameClass::SetUpGift() {
    giftRevealTime = timeGetTime();
    // Each cell draws its wrapping, its content and then its multiple, in that order.
    for (int32_t cell = 0; cell < BoardCells; ++cell) {
        giftBoxKind[cell] = static_cast<int32_t>(RandomUInt32() % GiftWrappings);
        const int32_t content = static_cast<int32_t>(RandomUInt32() % GiftContents);
        giftContent[cell] = content;
        const int32_t multiple = content == Coal ? static_cast<int32_t>(RandomUInt32() % 3 + 1)
                                                 : static_cast<int32_t>(RandomUInt32() % 10 + 2);
        // Example: a toy with multiple 7 at a total bet of 25 is worth 175.
        giftValue[cell] = multiple * totalBet;
        giftPicked[cell] = 0;
    }
    selectedGift = -1;
    // The picks allowed equal featureTriggerCount.
    picksRemaining = featureTriggerCount;
}

bool VeRiRazovSlotGameClass::HandleGiftClick(int32_t x, int32_t y) {
    // The first click only leaves the intro and starts picking.
    if (spinState == GiftIntro) {
        spinState = GiftPick;
        return true;
    }
    if (spinState != GiftPick) return false;
    const int32_t cell = CellAt(x, y);
    // Clicks off the board (CellAt gives a negative value) or on an opened gift are ignored.
    if (cell < 0 || giftPicked[cell]) return false;
    // The pick is counted at the click, before the gift opens.
    --picksRemaining;
    spinState = GiftOpening;
    selectedGift = cell;
    PlayOnceIfAudible(giftContentSamples[std::clamp(giftContent[cell], 0, GiftContents - 1)],
                      EffectsVolumePercent());
    leverStepTime = timeGetTime();
    return true;
}

void VeRiRazovSlotGameClass::UpdateGift() {
    const uint32_t now = timeGetTime();
    if (spinState == GiftOpening) {
        // Opening leads to reveal. The reveal clock restarts here so the toy's fade starts from
        // zero.
        if (now - leverStepTime > OpeningMs) {
            spinState = GiftReveal;
            giftRevealTime = now;
        }
        return;
    }
    // The pick is resolved on the first update after the fade reaches 255.
    if (spinState == GiftReveal && RevealAlpha(now - giftRevealTime) >= 255) ResolvePick();
}

void VeRiRazovSlotGameClass::DrawGiftReveal() {
    if (selectedGift < 0 || selectedGift >= BoardCells) return;
    ZandorSurface* toy =
        giftContentPictures[std::clamp(giftContent[selectedGift], 0, GiftContents - 1)].get();
    if (!toy) return;
    toy->DrawBlended(cellRects[selectedGift].x, cellRects[selectedGift].y,
                     RevealAlpha(timeGetTime() - giftRevealTime));
}

void VeRiRazovSlotGameClass::DrawGiftCell(int32_t cell) {
    const int32_t x = cellRects[cell].x;
    const int32_t y = cellRects[cell].y;
    if (giftPicked[cell]) {
        if (ZandorSurface* toy =
                giftContentPictures[std::clamp(giftContent[cell], 0, GiftContents - 1)].get())
            toy->Draw(x, y);
        DrawValueInCell(cell, giftValue[cell], DigitsTop(cell));
        return;
    }
    // The selected box keeps its second picture while it opens and reveals, the same one a hovered
    // box shows.
    const bool opening = (spinState == GiftOpening || spinState == GiftReveal) && cell == selectedGift;
    const bool hovered = spinState == GiftPick && cell == CellUnderMouse();
    ZandorSurface* box =
        giftBoxPictures[std::clamp(giftBoxKind[cell], 0, GiftWrappings - 1)][opening || hovered ? 1 : 0]
            .get();
    if (box) box->Draw(x, y);
}
