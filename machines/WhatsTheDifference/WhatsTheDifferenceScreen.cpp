// The spot-the-difference bonus screen, drawn from the bonus state each frame.
#include <algorithm>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/WhatsTheDifference/WhatsTheDifference.h"

using namespace WhatsTheDifference;

namespace {

// A 0-to-1 progress as an alpha, rounded toward zero.
int AlphaOf(float progress) {
    // Example: 0.5 gives 127 and 0.999 gives 254; only 1.0 reaches 255, which DrawCentred draws
    // opaque.
    return static_cast<int>(std::clamp(progress, 0.0f, 1.0f) * 255.0f);
}

// A null font draws nothing; the value is centred both ways on the point.
void DrawNumber(FontClass* font, const Point& centre, int32_t value, int alpha = 255) {
    if (!font) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    font->DrawText(centre.x, centre.y, text, kFontCenter | kFontCenterVertical, alpha);
}

} // namespace

// The top-left corner is the point less half the picture's size; an alpha of 255 or more draws
// without blending.
void WhatsTheDifferenceSlotGameClass::DrawCentred(ZandorSurface* picture, const Point& at, int alpha) {
    if (!picture) return;
    const int x = at.x - picture->Width() / 2;
    const int y = at.y - picture->Height() / 2;
    if (alpha >= 255)
        picture->Draw(x, y);
    else
        picture->DrawBlended(x, y, alpha);
}

// The slot machine screen drawn beneath the opening wipe, reels included; when sound is off, the
// part of pressedPicture under the sound button is drawn.
void WhatsTheDifferenceSlotGameClass::DrawMachineUnderWipe() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    DrawReelFrame();
}

void WhatsTheDifferenceSlotGameClass::DrawBonusGame() {
    BonusPictures& pictures = *MakeIfEmpty(bonusPictures);
    if (spinState == OpeningWipe) {
        DrawMachineUnderWipe();
    } else {
        if (pictures.background) pictures.background->Draw(0, 0);
        // bonusRound is clamped to pick one of the ten round titles.
        if (ZandorSurface* title = pictures.roundTitles[std::clamp(bonusRound, 0, RoundCount - 1)])
            title->Draw(RoundTitleAt.x, RoundTitleAt.y);
        DrawNumber(pictures.font, BonusWinCounterAt, bonusWin);

        for (int32_t pick = 0; pick < PickCount; ++pick)
            if (pickLostMarks[pick] && pictures.pickLost) {
                const Point at = pickIconPoints[pick];
                pictures.pickLost->Draw(at.x, at.y, at.x + PickLostMovieSize, at.y + PickLostMovieSize);
            }
        // Icons fill slots 0..picksLeft-1, so the last slot empties first.
        if (pictures.pickIcon)
            for (int32_t pick = 0; pick < std::min(picksLeft, PickCount); ++pick)
                pictures.pickIcon->Draw(pickIconPoints[pick].x, pickIconPoints[pick].y);

        // The photographs show from Play on; during Instructions only the background shows, and
        // during the opening wipe only the machine.
        if (spinState == ClosingWipe || spinState == Play || spinState == RoundComplete ||
            spinState == BonusComplete) {
            if (pictures.picture) {
                pictures.picture->Draw(LeftPictureOrigin.x, LeftPictureOrigin.y);
                pictures.picture->Draw(RightPictureOrigin.x, RightPictureOrigin.y);
            }
            // Patches go only on the right picture, at each shown difference's rectangle, in the
            // order ChooseDifferencePicture loaded them.
            int32_t next = 0;
            for (int32_t difference = 0; difference < DifferencesPerPhotograph; ++difference) {
                if (!shown[difference]) continue;
                const Difference& d = DifferenceTable[pictureIndex][difference];
                if (next < ShownDifferences && pictures.patches[next])
                    pictures.patches[next]->Draw(RightPictureOrigin.x + d.x, RightPictureOrigin.y + d.y);
                ++next;
            }
        }

        for (int32_t j = 0; j < std::min(foundCount, ShownDifferences); ++j) {
            ZandorSurface* marker = pictures.right;
            // A special find shows the jackpot marker in the tenth round and the advance marker
            // before it; every other find shows the right marker on both pictures.
            if (specialMarks[j]) marker = bonusRound == RoundCount - 1 ? pictures.jackpot : pictures.advance;
            DrawCentred(marker, foundLeftPoints[j]);
            DrawCentred(marker, foundRightPoints[j]);
        }
        // A miss fades its wrong mark in with its mover, then shows as a cross once
        // UpdateBonusGame clears its animation.
        for (int32_t m = 0; m < PickCount; ++m)
            if (missAnimating[m]) DrawCentred(pictures.wrong, missPoints[m], AlphaOf(missMovers[m].x));
        for (int32_t m = 0; m < std::min(missCount, PickCount); ++m)
            if (!missAnimating[m]) DrawCentred(pictures.cross, missPoints[m]);

        if (spinState == Instructions && pictures.instructions)
            pictures.instructions->Draw(InstructionsAt.x, InstructionsAt.y);

        if (pictures.timerPointer) {
            const int32_t length = bonusTimer.GetDuration();
            // left is the share of the pick time remaining, so the pointer moves right as time
            // runs out; with 75% left, x = 15 + int(742 x 0.25) = 15 + 185 = 200.
            const double left = length > 0 ? static_cast<double>(bonusTimer.RemainingMs()) / length : 0.0;
            const int x =
                TimerTrackLeft + static_cast<int>((TimerTrackRight - TimerTrackLeft) * (1.0 - left));
            pictures.timerPointer->Draw(x, TimerTrackY);
        }
        if (spinState == BonusComplete && pictures.bonusComplete)
            pictures.bonusComplete->DrawBlended(BonusCompleteAt.x, BonusCompleteAt.y, AlphaOf(fadeMover.x));
        if (spinState == RoundComplete && pictures.roundComplete)
            pictures.roundComplete->DrawBlended(RoundCompleteAt.x, RoundCompleteAt.y, AlphaOf(fadeMover.x));
        DrawAwardFloaters();
    }
    // The wipe is drawn last, over the whole 800 x 600 screen, in both wipe states.
    if ((spinState == OpeningWipe || spinState == ClosingWipe) && pictures.wipe)
        pictures.wipe->Draw(0, 0, 800, 600);
}

void WhatsTheDifferenceSlotGameClass::DrawAwardFloaters() {
    // A floater is drawn only while fading in, with its timing mover as alpha, or while flying,
    // opaque; landing never lasts into a drawn frame.
    FontClass* font = bonusPictures ? bonusPictures->font.get() : nullptr;
    for (const AwardFloater& floater : floaters) {
        const Point at{static_cast<int>(floater.position.x), static_cast<int>(floater.position.y)};
        if (floater.fadingIn)
            DrawNumber(font, at, floater.amount, AlphaOf(floater.timing.x));
        else if (floater.flying)
            DrawNumber(font, at, floater.amount);
    }
}
