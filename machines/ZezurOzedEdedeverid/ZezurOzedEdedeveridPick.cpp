// The fruit pick, the free spins on the picked fruit and the award popup of "Zezur Ozed Ededeverid".
#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/ZezurOzedEdedeverid/ZezurOzedEdedeverid.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace ZezurOzedEdedeverid;
using namespace dashboard;

namespace {
// Clicks and hovers are ignored for this long after a pick or popup state starts; DrawPickPanel's
// fade-in divides elapsed milliseconds by 4, so the panel reaches 255 at exactly 1020 ms, when
// input starts to count.
constexpr uint32_t ReactAfterMs = 1020;
// Each of FruitPicked, ValuesShown and PickClosing lasts this long before UpdateBonusGame moves
// on.
constexpr uint32_t PickStepMs = 2500;
constexpr uint32_t MusicFadeInMs = 500;
constexpr uint32_t MusicFadeOutMs = 1000;
// Each swap exchanges two random boxes, and a swap with a equal to b leaves the order as it is.
constexpr int32_t PickSwaps = 100;
// Set when the box is clicked, before the free spins start; EvaluateFreeSpin adds one spin for
// each bonus symbol.
constexpr int32_t FreeSpinsAwarded = 4;
// Where a box's value is centred, from the box's corner.
constexpr Point ValueOffset{58, 52};
// Where the popup's total is centred, from the popup's corner.
constexpr Point AwardTotalOffset{300, 141};
} // namespace

void ZezurOzedEdedeveridSlotGameClass::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    // After the free spins, OnFreeSpinsEnded has switched featureKind, so this entry shows the
    // popup and skips the pick setup.
    if (featureKind == AwardPopup) {
        spinState = AwardShown;
        stateStartTime = now;
        return;
    }
    spinState = PickFruit;
    // With -1 no box is highlighted, and PickedFruitSymbol gives 0 until the mouse hovers over a
    // box or a box is clicked.
    chosenFruit = -1;
    // The first index depends on balanceMode, and the second picks one of three rows at random;
    // each entry is a multiple of the bet, so an entry of 3 with totalBet 20 becomes 60 credits.
    const int32_t(&row)[FruitCount] = FruitValueRows[balanceMode != 0 ? 0 : 1][RandomUInt32() % 3];
    for (int32_t box = 0; box < FruitCount; ++box)
        fruitValues[box] = row[box] * totalBet;
    for (int32_t swap = 0; swap < PickSwaps; ++swap) {
        const uint32_t a = RandomUInt32() % FruitCount;
        const uint32_t b = RandomUInt32() % FruitCount;
        std::swap(fruitValues[a], fruitValues[b]);
    }
    if (bonusMusic)
        if (ZandorSample* music = bonusMusic->CurrentCopy())
            music->FadeIn(MusicFadeInMs, MusicVolumePercent(), kFadeInPlayOnce);
    // Restarting the timer here makes ReactAfterMs and the fade-in count from the pick's start.
    stateStartTime = now;
}

void ZezurOzedEdedeveridSlotGameClass::SetUpFreeSpinWindow() {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            reelWindow[reel][row] = StripSymbol(reel, RowCount - 1 - row);
}

int32_t ZezurOzedEdedeveridSlotGameClass::FruitBoxAt(int32_t x, int32_t y) const {
    for (int32_t box = 0; box < FruitCount; ++box) {
        const HitRect& area = fruitBoxes[box];
        // Box rectangles are relative to the panel's corner; if rectangles overlap, the lowest box
        // number wins.
        if (PointInRectOffset(x, y, area.x, area.y, area.width, area.height, pickPanelPos.x, pickPanelPos.y))
            return box;
    }
    return -1;
}

void ZezurOzedEdedeveridSlotGameClass::UpdateBonusGame() {
    // Music is kept running on every call, including calls outside the bonus and during the popup,
    // which only a click ends.
    if (bonusMusic && bonusMusic->IsPlaying()) bonusMusic->Update();
    if (!inGameBonusTriggered || featureKind != FruitPick) return;
    const uint32_t now = timeGetTime();
    // The unsigned subtraction still gives the right elapsed time when the millisecond clock
    // wraps.
    const uint32_t elapsed = now - stateStartTime;
    switch (spinState) {
    case PickFruit: {
        if (elapsed < ReactAfterMs) return;
        const Point mouse = GetMousePosition();
        const int32_t hovered = FruitBoxAt(mouse.x, mouse.y);
        // The sound plays only when the pointer moves onto a different box. chosenFruit follows
        // the pointer so DrawPickPanel can highlight it, and it falls back to -1 off the boxes.
        if (hovered >= 0 && hovered != chosenFruit)
            PlayOnceIfAudible(mouseOverSamples[RandomUInt32() % 5], EffectsVolumePercent());
        chosenFruit = hovered;
        return;
    }
    case FruitPicked:
        if (elapsed < PickStepMs) return;
        spinState = ValuesShown;
        stateStartTime = now;
        return;
    case ValuesShown:
        if (elapsed < PickStepMs) return;
        spinState = PickClosing;
        // Free spins are started before the pay table and strips are set up again, and the window
        // is re-read last, so the reels under the fading panel show the strips as they stand after
        // both calls.
        StartFreeSpins();
        InitPayTable();
        InitReelStrips();
        SetUpFreeSpinWindow();
        stateStartTime = now;
        return;
    case PickClosing:
        if (elapsed < PickStepMs) return;
        inGameBonusTriggered = 0;
        // Clearing the trigger and going back to Idle ends the pick; resetting reelScrollTime
        // makes the reel timing start from now.
        spinState = SpinState::Idle;
        reelMotion.reelScrollTime = now;
        StartFreeSpinMusic();
        return;
    default:
        return;
    }
}

bool ZezurOzedEdedeveridSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (!inGameBonusTriggered) return false;
    const uint32_t now = timeGetTime();
    // Early clicks return false, so the engine does not treat them as handled.
    if (now - stateStartTime < ReactAfterMs) return false;
    if (featureKind == FruitPick && spinState == PickFruit) {
        const int32_t box = FruitBoxAt(x, y);
        if (box < 0) return false;
        chosenFruit = box;
        spinState = FruitPicked;
        // The credits sound of the value's multiple of the total bet.
        int32_t multiple = 1;
        // This finds the smallest multiple from 1 to 5 whose bet covers the value. With totalBet
        // 20 and value 60: 20 < 60 gives 2, 40 < 60 gives 3, then 60 stops it, so
        // creditsSamples[2] plays.
        while (multiple < 5 && multiple * totalBet < fruitValues[box])
            ++multiple;
        PlayOnceIfAudible(creditsSamples[multiple - 1], EffectsVolumePercent());
        freeSpinsLeft = FreeSpinsAwarded;
        stateStartTime = now;
        return true;
    }
    if (featureKind == AwardPopup && spinState == AwardShown) {
        inGameBonusTriggered = 0;
        if (bonusMusic)
            if (ZandorSample* music = bonusMusic->CurrentCopy())
                music->FadeOut(MusicFadeOutMs, MusicVolumePercent(), kFadeOutStop);
        // EndSpin runs after the music fade starts; the popup closes only on a click.
        EndSpin();
        return true;
    }
    return false;
}

void ZezurOzedEdedeveridSlotGameClass::EvaluateFreeSpin() {
    const int32_t fruit = PickedFruitSymbol();
    int32_t fruits = 0;
    int32_t bonuses = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            // The fruit != 0 test stops cells of symbol 0 from counting as fruit when nothing is
            // picked.
            if (fruit != 0 && symbol == fruit) {
                winCells[reel][row] = 1;
                ++fruits;
            } else if (symbol == BonusSymbol) {
                winCells[reel][row] = 1;
                ++bonuses;
            }
        }
    if (fruits > 0) {
        // The win is the number of cells times the picked box's value: 4 cells worth 60 each pay
        // 240. It is assigned, not added, and the fields are left alone when no fruit shows.
        const int32_t credits = fruits * fruitValues[chosenFruit];
        lineWins[inGameBonusLineIndex] = credits;
        freeSpinWin = credits;
        lastWin = credits;
    }
    if (bonuses > 0) {
        freeSpinsLeft += bonuses;
        // This slot holds the count of spins added, which DrawBonusGameWin prints as SPINS ADDED.
        lineWins[bonusLineIndex] = bonuses;
    }
}

void ZezurOzedEdedeveridSlotGameClass::OnFreeSpinsEnded() {
    inGameBonusTriggered = 1;
    // The in-game bonus is set up again as the popup, so the next StartInGameBonus takes its early
    // branch.
    featureKind = AwardPopup;
}

// What leaving now still owes beside the engine's fields. Neither the fruit pick nor the award popup
// changes the window: the spin's win stands as shown (the triggering spin's before the pick, the
// round's total after it), and a free spin's win while the pick hands over to the round.
int64_t ZezurOzedEdedeveridSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusTriggered) return 0;
    return SpinWinOnShow(*this);
}

// ----- The pick's and the popup's screens -----

void ZezurOzedEdedeveridSlotGameClass::DrawFeatureBackdrop(ZandorSurface* plate) {
    // The whole machine screen is drawn under the pick or popup. A null plate is skipped, and the
    // pressed sound-button picture marks sound as off.
    if (plate) plate->Draw(0, 0);
    FiveReelSlotGameClass::DrawMeters();
    DrawLogo();
    FiveReelSlotGameClass::DrawLineBetOverlays();
    FiveReelSlotGameClass::DrawNamePlate();
    if (!soundOn) DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
}

void ZezurOzedEdedeveridSlotGameClass::DrawBonusGame() {
    if (!inGameBonusTriggered) return;
    if (featureKind == AwardPopup) {
        // The popup sits on the normal reel plate, while the pick sits on the free-spin plate it
        // hands over to.
        DrawFeatureBackdrop(reelPlatePicture);
        DrawAwardPopup();
        return;
    }
    DrawFeatureBackdrop(freeSpinReelPlate);
    DrawPickPanel();
}

namespace {
// A picture opaque at 255, else blended.
void DrawWithAlpha(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha) {
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(x, y);
    else
        picture->DrawBlended(x, y, alpha);
}
} // namespace

void ZezurOzedEdedeveridSlotGameClass::DrawPickPanel() {
    // The alpha rises one step every 4 ms after the state starts and is capped at 255.
    const int32_t a = static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - stateStartTime) / 4, 255));
    const auto corner = [this](int32_t box) {
        return Point{pickPanelPos.x + fruitBoxes[box].x, pickPanelPos.y + fruitBoxes[box].y};
    };
    const auto drawValue = [this, &corner](int32_t box, FontClass* font, int32_t alpha) {
        if (!font) return;
        char text[kFormatBufferSize];
        FormatNumber(text, fruitValues[box], false);
        const Point at = corner(box);
        font->DrawText(at.x + ValueOffset.x, at.y + ValueOffset.y, text, CentreBoth, alpha);
    };
    const bool picked = chosenFruit >= 0 && chosenFruit < FruitCount;
    switch (spinState) {
    case PickFruit:
        DrawWithAlpha(pickPanel, pickPanelPos.x, pickPanelPos.y, a);
        // The hover highlight appears only once the panel is fully faded in, which is also when
        // hovering starts to register.
        if (a >= 255 && picked)
            DrawWithAlpha(fruitHighlight, corner(chosenFruit).x, corner(chosenFruit).y, 255);
        return;
    case FruitPicked:
    case ValuesShown:
    case PickClosing: {
        // The closing fade takes the whole panel away over the free-spin reels.
        const int32_t panelAlpha = spinState == PickClosing ? 255 - a : 255;
        const int32_t pickedAlpha = spinState == FruitPicked ? a : panelAlpha;
        const int32_t othersAlpha = spinState == PickClosing ? panelAlpha : a;
        DrawWithAlpha(pickPanel, pickPanelPos.x, pickPanelPos.y, panelAlpha);
        for (int32_t box = 0; box < FruitCount; ++box) {
            const Point at = corner(box);
            if (box == chosenFruit) {
                DrawWithAlpha(fruitHighlight, at.x, at.y, panelAlpha);
                drawValue(box, valueFont, pickedAlpha);
            } else {
                DrawWithAlpha(symbolDarkener, at.x, at.y, othersAlpha);
                if (spinState != FruitPicked) drawValue(box, greyValueFont, othersAlpha);
            }
        }
        return;
    }
    default:
        return;
    }
}

void ZezurOzedEdedeveridSlotGameClass::DrawAwardPopup() {
    if (spinState != AwardShown) return;
    const int32_t a = static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - stateStartTime) / 4, 255));
    DrawWithAlpha(awardPopup, awardPopupPos.x, awardPopupPos.y, a);
    char text[16];
    // The round total is printed plain with %d, so unlike the box values it has no FormatNumber
    // formatting.
    std::snprintf(text, sizeof text, "%d", lineWins[freeSpinLineIndex]);
    if (valueFont)
        valueFont->DrawText(awardPopupPos.x + AwardTotalOffset.x, awardPopupPos.y + AwardTotalOffset.y, text,
                            CentreBoth, a);
}
