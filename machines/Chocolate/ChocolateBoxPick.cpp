// The bonus chain: the box pick of forty chocolate boxes, the dispatch to the other three screens and
// the end of the bonus.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "machines/Chocolate/Chocolate.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Chocolate;

namespace {

// The same fade length is used for the pick music's fade-in in StartBonusGame and its fade-out in
// EndChocolateBonus.
constexpr uint32_t MusicFadeMs = 1000;
// A picked box must stay revealed for more than this many milliseconds before UpdateBoxPick scores
// it and the next pick is allowed.
constexpr uint32_t RevealMs = 1000;
// The pick ends on the third walnut, whether that leads to the free spins or straight to the
// award.
constexpr int32_t WalnutsToEnd = 3;
// The red byte of box i on the colour map is FirstBoxRed - i.
constexpr int32_t FirstBoxRed = 254;

// The four tally rectangles are left, top, right, bottom, and their text goes over the tally
// picture drawn at TallyCorner.
constexpr Rect TallyCreditsBox{597, 152, 741, 183};
constexpr Rect TallyMultiplierBox{597, 249, 741, 280};
constexpr Rect TallySpinsBox{597, 344, 741, 375};
constexpr Rect TallyAwardBox{562, 441, 778, 472};
// AwardBox holds the number in whichever award picture is drawn at AwardCorner: the spins won
// while waiting for them, or the final award.
constexpr Rect AwardBox{239, 244, 455, 275};
constexpr Point TallyCorner{560, 113};
constexpr Point AwardCorner{208, 85};

// Prints the value as signed decimal text, centred both ways in the box; 24 characters hold any
// int32_t with its sign, and a missing font draws nothing.
void DrawNumber(FontClass* font, const Rect& box, int32_t value) {
    if (!font) return;
    char text[24];
    std::snprintf(text, sizeof text, "%d", value);
    font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, kFontCenter | kFontCenterVertical);
}

// A picture that failed to load is skipped instead of drawn.
void DrawPicture(ZandorSurface* picture, Point at) {
    if (picture) picture->Draw(at.x, at.y);
}

} // namespace

// ----- The bonus hooks, by screen -----

void ChocolateSlotGameClass::UpdateBonusGame() {
    // The current bonus screen picks which screen's update runs each frame; an unknown screen does
    // nothing.
    switch (bonusScreen) {
    case BoxPickScreen:
        UpdateBoxPick();
        break;
    case SweetheartScreen:
        UpdateSweetheart();
        break;
    case FreeSpinPickScreen:
        UpdateFreeSpinPick();
        break;
    case FreeSpinsScreen:
        UpdateBonusFreeSpins();
        break;
    default:
        break;
    }
}

// Drawing follows the same dispatch as UpdateBonusGame, so each screen's update and draw always
// run as a pair.
void ChocolateSlotGameClass::DrawBonusGame() {
    switch (bonusScreen) {
    case BoxPickScreen:
        DrawBoxPick();
        break;
    case SweetheartScreen:
        DrawSweetheart();
        break;
    case FreeSpinPickScreen:
        DrawFreeSpinPick();
        break;
    case FreeSpinsScreen:
        DrawBonusFreeSpins();
        break;
    default:
        break;
    }
}

// Each screen reads the click's meaning from its own spinState, so this dispatch only routes the
// point.
bool ChocolateSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    switch (bonusScreen) {
    case BoxPickScreen:
        HandleBoxPickClick(x, y);
        break;
    case SweetheartScreen:
        HandleSweetheartClick(x, y);
        break;
    case FreeSpinPickScreen:
        HandleFreeSpinPickClick(x, y);
        break;
    case FreeSpinsScreen:
        // On the free spins screen the award message's click closes the round and returns to the
        // box pick; any other click skips the count-up or starts the next spin early.
        if (spinState == AwardState)
            FinishBonusFreeSpins();
        else
            HandleBonusFreeSpinClick();
        break;
    default:
        break;
    }
    // Every click is reported as handled, including those that change nothing on the current
    // screen.
    return true;
}

// ----- Box pick -----

void ChocolateSlotGameClass::StartBonusGame() {
    // A pickedBox of -1 means no box is being revealed; the update, draw and winnings code all
    // test for it.
    pickedBox = -1;
    bonusAward = 0;
    boxCredits = 0;
    freeSpinsWon = 0;
    fsRoundWin = 0;
    bonusScreen = BoxPickScreen;
    walnutsFound = 0;
    boxesPicked = 0;
    // The award is boxCredits times boxMultiplier, so a multiplier of 1 pays the credit boxes at
    // face value.
    boxMultiplier = 1;
    std::fill(std::begin(boxOpened), std::end(boxOpened), 0);

    // The layout is one free-spin box, one sweetheart box, twenty walnuts in slots 2 to 21 and
    // credit boxes in the rest, so forty boxes give eighteen credit boxes.
    boxContent[0] = FreeSpinBox;
    boxContent[1] = SweetheartBox;
    std::fill(boxContent + 2, boxContent + 22, Walnut);
    std::fill(boxContent + 22, boxContent + BoxCount, CreditBox);
    // A hundred random swaps mix the layout; a swap only exchanges contents, so the count of each
    // kind never changes.
    for (int i = 0; i < 100; ++i) {
        const uint32_t a = RandomUInt32();
        const uint32_t b = RandomUInt32();
        std::swap(boxContent[a % BoxCount], boxContent[b % BoxCount]);
    }
    // Each credit box pays 1 to 11 times the bet: RandomUInt32() % 11 gives 0 to 10, plus one;
    // with a total bet of 50 and a roll of 4 the box holds 250.
    for (int i = 0; i < BoxCount; ++i)
        boxValue[i] =
            boxContent[i] == CreditBox ? static_cast<int32_t>(RandomUInt32() % 11 + 1) * totalBet : 0;

    // The pick music loops until EndChocolateBonus fades it out, or is paused for the free spins.
    if (pickMusic) pickMusic->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

// Returns the box index under the point, or -1 when the point hits no box.
int32_t ChocolateSlotGameClass::BoxAt(int32_t x, int32_t y) const {
    // A missing or short map would leave boxes that can never be picked, and a bonus that never ends:
    // the unopened boxes' own rectangles stand in for it then.
    const bool mapWhole = boxColourMap.IsComplete();
    // The fallback only returns unopened boxes, while the map returns opened ones too, so
    // HandleBoxPickClick still has to test boxOpened.
    if (!mapWhole) {
        for (int i = 0; i < BoxCount; ++i)
            if (!boxOpened[i] && PointInRect(x, y, boxTextRects[i])) return i;
        return -1;
    }
    const int32_t red = boxColourMap.GetRed(x, y);
    // Only the BoxCount red values ending at FirstBoxRed name a box; with forty boxes that is 215
    // to 254, so red 250 gives box 4 and any other colour gives -1.
    if (red < FirstBoxRed - (BoxCount - 1) || red > FirstBoxRed) return -1;
    return FirstBoxRed - red;
}

// The click's meaning depends on spinState, which UpdateBoxPick advances once a reveal has run its
// time.
void ChocolateSlotGameClass::HandleBoxPickClick(int32_t x, int32_t y) {
    switch (spinState) {
    case PickState: {
        const int32_t box = BoxAt(x, y);
        // Clicks off every box, or on a box already opened, leave the state unchanged.
        if (box < 0 || boxOpened[box]) return;
        ++boxesPicked;
        pickedBox = box;
        boxOpened[box] = 1;
        spinState = RevealState;
        // leverStepTime is reused as the reveal's start time; UpdateBoxPick times the reveal and
        // DrawBoxPick fades the content in from it.
        leverStepTime = timeGetTime();
        // The sounds are indexed by the box's content value, so their order has to follow the
        // order of the content values.
        ZandorSample* sounds[] = {findWalnutSample, findHeartSample, addSpinsSample, addCreditsSample};
        PlayOnceIfAudible(sounds[boxContent[box]], EffectsVolumePercent());
        return;
    }
    // FoundState is reached only from a sweetheart or free-spin box; the heart opens the
    // sweetheart screen and any other content opens the free-spin pick.
    case FoundState:
        if (pickedBox >= 0 && boxContent[pickedBox] == SweetheartBox)
            StartSweetheart();
        else
            StartFreeSpinPick();
        return;
    // SpinsWaitingState follows the third walnut when spins were won; the pick music is paused,
    // not stopped, so FinishBonusFreeSpins can start it looping again.
    case SpinsWaitingState:
        if (pickMusic) pickMusic->Pause();
        PlayLoopedIfAudible(freeSpinMusic, MusicVolumePercent());
        StartBonusFreeSpins();
        return;
    case AwardState:
        EndChocolateBonus();
        return;
    default: // a box being revealed
        return;
    }
}

// Scores the revealed box once the reveal has lasted longer than RevealMs, then chooses the next
// state.
void ChocolateSlotGameClass::UpdateBoxPick() {
    if (spinState != RevealState || pickedBox < 0) return;
    // The unsigned subtraction keeps the elapsed time right across a wrap of the millisecond
    // clock.
    if (timeGetTime() - leverStepTime <= RevealMs) return;
    // A walnut counts toward the end, and a credit box adds its value and recomputes the award, so
    // 250 credits at multiplier 2 make 500; a heart or free-spin box stops at FoundState with
    // pickedBox kept for the next click.
    switch (boxContent[pickedBox]) {
    case Walnut:
        ++walnutsFound;
        break;
    case CreditBox:
        boxCredits += boxValue[pickedBox];
        bonusAward = boxCredits * boxMultiplier;
        break;
    default:
        spinState = FoundState;
        return;
    }
    // The third walnut ends picking: won spins are played first, and otherwise the award is shown
    // at once.
    if (walnutsFound >= WalnutsToEnd) {
        if (freeSpinsWon > 0) {
            spinState = SpinsWaitingState;
        } else {
            spinState = AwardState;
            // A bonus that found no credits still pays one total bet.
            if (bonusAward == 0) bonusAward = totalBet;
        }
        return;
    }
    spinState = PickState;
    pickedBox = -1;
}

// Used by the free-spin pick once its spins are added, resuming picks with no box under reveal.
void ChocolateSlotGameClass::ReturnToBoxPick() {
    spinState = PickState;
    bonusScreen = BoxPickScreen;
    pickedBox = -1;
}

// The box credits times the multiplier, with a credit box counted as its value shows and a heart's
// multiplier once the heart stands open; in the bonus's free spins the round's win and the rest of the
// spin's count-up on top; at the award the award. The end moves the award into the spin's win.
int64_t ChocolateSlotGameClass::UnpaidFeatureWinnings() const {
    // The range test relies on the states from PickState to AwardState being consecutive values.
    if (!bonusGameRunning || spinState < PickState || spinState > AwardState) return 0;
    if (bonusScreen == FreeSpinsScreen) return int64_t{bonusAward} + fsRoundWin + fsPending;
    if (spinState == AwardState && bonusScreen == BoxPickScreen) return bonusAward;
    int64_t credits = boxCredits;
    int64_t multiplier = boxMultiplier;
    // boxCredits only takes a credit box's value after RevealMs, so adding the revealing box here
    // counts it once, never twice: 250 credits plus a revealed 100 at multiplier 2 give 700.
    if (bonusScreen == BoxPickScreen && spinState == RevealState && pickedBox >= 0 && pickedBox < BoxCount &&
        boxContent[pickedBox] == CreditBox)
        credits += boxValue[pickedBox];
    // The same holds for a heart standing open on the sweetheart screen, whose multiplier joins
    // boxMultiplier only later.
    if (bonusScreen == SweetheartScreen && spinState == FoundState && pickedHeart >= 0 &&
        pickedHeart < HeartCount)
        multiplier += heartMultiplier[pickedHeart];
    return credits * multiplier;
}

// The award is booked on the bonus line and added to the spin's win and lastWin before the
// statistics are recorded and the bonus and spin are closed.
void ChocolateSlotGameClass::EndChocolateBonus() {
    if (pickMusic) pickMusic->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
    bonusTriggered = 0;
    lineWins[bonusLineIndex] = bonusAward;
    AddToWin(bonusAward);
    lastWin += bonusAward;
    RecordBonusStatistics();
    EndBonusGame();
    EndSpin();
}

void ChocolateSlotGameClass::DrawBoxPick() {
    FontClass* font = bonusFonts[ChocolateFont];
    DrawPicture(bonusPictures[BoxBackground], {0, 0});
    // The tally appears only after the first pick, because before it every figure is still at its
    // starting value.
    if (boxesPicked > 0) {
        DrawPicture(bonusPictures[BoxTallyPicture], TallyCorner);
        DrawNumber(font, TallyCreditsBox, boxCredits);
        DrawNumber(font, TallyMultiplierBox, boxMultiplier);
        // Once the award is reached freeSpinsWon has been cleared, so the spins slot then shows
        // the round's free-spin win instead.
        DrawNumber(font, TallySpinsBox, spinState == AwardState ? fsRoundWin : freeSpinsWon);
        DrawNumber(font, TallyAwardBox, bonusAward);
    }

    const uint32_t now = timeGetTime();
    for (int i = 0; i < BoxCount; ++i) {
        const bool revealing = spinState == RevealState && i == pickedBox;
        if (!revealing && !boxOpened[i]) continue;
        // The revealed content fades in at one alpha step per 3 ms, so 300 ms gives 100 and it is
        // fully opaque at 765 ms, before RevealMs ends.
        const int alpha =
            revealing ? static_cast<int>(std::min<uint32_t>((now - leverStepTime) / 3, 255)) : 255;
        const HitRect& box = boxTextRects[i];
        // A credit box shows its value as text instead of an icon, and is skipped when there is no
        // font.
        if (boxContent[i] == CreditBox) {
            if (!font) continue;
            char text[kFormatBufferSize];
            FormatNumber(text, boxValue[i], false);
            font->DrawTextInBoxAlpha(box.x, box.y, box.x + box.width, box.y + box.height, text,
                                     kFontCenter | kFontCenterVertical, 0, alpha);
            continue;
        }
        // The icons are indexed by content value; credit boxes have already continued, so only
        // walnut, sweetheart and free-spin contents reach this array.
        const BonusPicture icons[] = {WalnutIcon, SweetheartIcon, FreeSpinIcon};
        ZandorSurface* icon = bonusPictures[icons[boxContent[i]]];
        if (!icon) continue;
        // Icons are centred across the box's width and aligned to its top.
        const int x = box.x + (box.width - icon->Width()) / 2;
        if (alpha >= 255)
            icon->Draw(x, box.y);
        else
            icon->DrawBlended(x, box.y, alpha);
    }

    // The found picture is drawn over the tally corner until the click that leaves for the next
    // screen.
    if (spinState == FoundState && pickedBox >= 0)
        DrawPicture(bonusPictures[boxContent[pickedBox] == SweetheartBox ? SweetheartFoundPicture
                                                                         : FreeSpinsFoundPicture],
                    TallyCorner);
    // The spins won and the final award share one award picture position and number box.
    if (spinState == SpinsWaitingState) {
        DrawPicture(bonusPictures[AwardFreeSpinsPicture], AwardCorner);
        DrawNumber(font, AwardBox, freeSpinsWon);
    }
    if (spinState == AwardState) {
        DrawPicture(bonusPictures[AwardPicture], AwardCorner);
        DrawNumber(font, AwardBox, bonusAward);
    }
}
