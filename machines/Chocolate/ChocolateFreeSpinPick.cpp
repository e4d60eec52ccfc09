// The free-spin pick: three chocolates hide 3, 5 and 7 free spins.
#include <cstdio>
#include <utility>

#include "machines/Chocolate/Chocolate.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Chocolate;

namespace {
// The chosen chocolate shows its spins for more than two seconds before the click that takes them
// is accepted.
constexpr uint32_t RevealMs = 2000;
// Top-left corner of the click prompt drawn once the spins are found.
constexpr Point ClickCorner{617, 398};

// Prints the spin count as decimal text, centred both ways; without a font nothing is drawn.
void DrawSpins(FontClass* font, const Rect& box, int32_t spins) {
    if (!font) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", spins);
    font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, kFontCenter | kFontCenterVertical);
}
} // namespace

// Each chocolate hides one of 3, 5 and 7 spins, mixed by 75 random swaps that only exchange
// values, so the three counts stay the same.
void ChocolateSlotGameClass::StartFreeSpinPick() {
    spinState = PickState;
    bonusScreen = FreeSpinPickScreen;
    pickedChocolate = -1;
    chocolateSpins[0] = 3;
    chocolateSpins[1] = 5;
    chocolateSpins[2] = 7;
    for (int n = 0; n < 75; ++n) {
        const uint32_t a = RandomUInt32();
        const uint32_t b = RandomUInt32();
        std::swap(chocolateSpins[a % ChocolateCount], chocolateSpins[b % ChocolateCount]);
    }
}

void ChocolateSlotGameClass::HandleFreeSpinPickClick(int32_t x, int32_t y) {
    // The click after the reveal adds the chosen chocolate's spins to freeSpinsWon and goes back
    // to picking boxes; a 5 on top of no earlier spins leaves 5.
    if (spinState == FoundState && pickedChocolate >= 0) {
        freeSpinsWon += chocolateSpins[pickedChocolate];
        ReturnToBoxPick();
        return;
    }
    // Clicks during the reveal are ignored.
    if (spinState != PickState) return;
    // The first chocolate whose rectangle contains the point is taken.
    for (int i = 0; i < ChocolateCount; ++i) {
        if (!PointInRect(x, y, chocolateRects[i])) continue;
        pickedChocolate = i;
        spinState = RevealState;
        leverStepTime = timeGetTime();
        PlayOnceIfAudible(addSpinsSample, EffectsVolumePercent());
        return;
    }
}

void ChocolateSlotGameClass::UpdateFreeSpinPick() {
    // Only the timer moves the reveal on to FoundState; the click handler waits for it.
    if (spinState == RevealState && timeGetTime() - leverStepTime > RevealMs) spinState = FoundState;
}

void ChocolateSlotGameClass::DrawFreeSpinPick() {
    if (bonusPictures[FreeSpinPickBackground]) bonusPictures[FreeSpinPickBackground]->Draw(0, 0);
    // Until a chocolate is picked only the background is drawn.
    if (pickedChocolate < 0 || (spinState != RevealState && spinState != FoundState)) return;
    const HitRect& rect = chocolateRects[pickedChocolate];
    // The chocolate pictures are found by adding the index to ChocolatePicture1, so their values
    // must be consecutive.
    if (ZandorSurface* chocolate = bonusPictures[ChocolatePicture1 + pickedChocolate])
        chocolate->Draw(rect.x, rect.y);
    DrawSpins(bonusFonts[GiantFont], chocolateTextRects[pickedChocolate], chocolateSpins[pickedChocolate]);
    // In FoundState the other two counts are shown in grey with the click prompt.
    if (spinState != FoundState) return;
    for (int i = 0; i < ChocolateCount; ++i)
        if (i != pickedChocolate)
            DrawSpins(bonusFonts[GiantGreyFont], chocolateTextRects[i], chocolateSpins[i]);
    if (bonusPictures[FreeSpinClickPicture])
        bonusPictures[FreeSpinClickPicture]->Draw(ClickCorner.x, ClickCorner.y);
}
