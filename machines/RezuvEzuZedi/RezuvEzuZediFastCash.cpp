// Fast Cash: five face-down big cards hide amounts set from the total bet; the picked amount then grows
// by half on every right higher-or-lower call over a row of ten small cards, until a wrong call or the
// tenth card.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "machines/RezuvEzuZedi/RezuvEzuZedi.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RezuvEzuZedi;

namespace {

// Runs the Fast Cash bonus through spinState. StartFastCash deals an amount per big card and a
// shuffled row of small-card values, and a click on a big card starts its turn. UpdateFastCash
// steps each card-turn animation by time, then hands over to the call state or to TurnSmallCard.
// Calls in HandleFastCashClick and turns in TurnSmallCard alternate until a wrong call or the last
// card, and a further click then pays bonusAward. cardStep, cardStepTime and currentCard are
// shared by the update, the click handler and DrawFastCash, which reads them to choose each card's
// picture.
constexpr uint32_t BigCardStepMs = 100;
constexpr uint32_t SmallCardStepMs = 67;
constexpr int32_t LastCardStep = 9;
constexpr uint32_t ShuffleSwaps = 100;

// The picture of a turning card at a step: 1 to 9, the last held once the step reaches it.
int32_t TurnPicture(int32_t step) {
    return std::clamp(step, 0, CardPictures - 1);
}

void DrawPicture(ZandorSurface* picture, Point at) {
    if (picture) picture->Draw(at.x, at.y);
}

// A number in white in the cashier font, centred in the box.
void DrawCentredNumber(FontClass* font, const char* text, int left, int top, int right, int bottom) {
    if (!font) return;
    font->SetColor(255, 255, 255);
    font->DrawTextInBox(left, top, right, bottom, text, kFontCenter | kFontCenterVertical);
}

} // namespace

// Example with b 5: 121 ends in 1, which is below 2, and falls to 120. 122 and 128 end in 2 and 8
// and rise to 125 and 130.
int32_t RezuvEzuZediSlotGameClass::RoundToStep(int32_t a, int32_t b) {
    // A step below 1 has no multiples to reach.
    if (b <= 0) return a;
    // The last decimal digit chooses the direction, whatever the step.
    if (a % 10 < b / 2)
        while (a % b != 0)
            --a;
    else
        while (a % b != 0)
            ++a;
    return a;
}

bool RezuvEzuZediSlotGameClass::IsInFastCash() const {
    return spinState >= PickState && spinState <= FastCashOverState;
}

void RezuvEzuZediSlotGameClass::ResetFastCash() {
    bonusAward = 0;
    cardStep = 0;
    currentCard = 0;
    call = -1;
    pickedCard = -1;
    std::fill(std::begin(amounts), std::end(amounts), 0);
    std::fill(std::begin(cardValues), std::end(cardValues), 0);
    std::fill(std::begin(turned), std::end(turned), 0);
}

void RezuvEzuZediSlotGameClass::DealFastCash() {
    for (int32_t& amount : amounts) {
        // Each amount is a random DealValues entry plus a spread that widens with the value (±1 up
        // to 7, ±5 up to 30, ±10 above), multiplied by totalBet and rounded to 5. For example,
        // value 20, spread -3 and totalBet 9 give 153, which rounds up to 155.
        const int32_t value = DealValues[RandomUInt32() % 9];
        const uint32_t r = RandomUInt32();
        const int32_t spread = value <= 7    ? static_cast<int32_t>(r % 3) - 1
                               : value <= 30 ? static_cast<int32_t>(r % 11) - 5
                                             : static_cast<int32_t>(r % 21) - 10;
        amount = RoundToStep((value + spread) * totalBet, 5);
    }
    for (uint32_t swap = 0; swap < ShuffleSwaps; ++swap) {
        const uint32_t first = RandomUInt32() % BigCardCount;
        const uint32_t second = RandomUInt32() % BigCardCount;
        std::swap(amounts[first], amounts[second]);
    }
    // The small cards hold the values 1 to SmallCardCount once each, so no two neighbours tie and
    // every call is either right or wrong.
    for (int32_t card = 0; card < SmallCardCount; ++card)
        cardValues[card] = card + 1;
    for (uint32_t swap = 0; swap < ShuffleSwaps; ++swap) {
        const uint32_t first = RandomUInt32() % SmallCardCount;
        const uint32_t second = RandomUInt32() % SmallCardCount;
        std::swap(cardValues[first], cardValues[second]);
    }
}

void RezuvEzuZediSlotGameClass::StartFastCash() {
    spinState = PickState;
    ResetFastCash();
    DealFastCash();
    cardStepTime = timeGetTime();
}

// The hit area takes the size of the face-down picture once it is loaded, and fixed fallback sizes
// before that.
HitRect RezuvEzuZediSlotGameClass::BigCardArea(int32_t card) const {
    const Point at = BigCardPositions[card];
    const ZandorSurface* picture = bonusPictures ? bonusPictures->bigCards[0].get() : nullptr;
    if (picture && picture->Width() > 0 && picture->Height() > 0)
        return HitRect{at.x, at.y, picture->Width(), picture->Height()};
    return HitRect{at.x, at.y, BigCardFallbackWidth, BigCardFallbackHeight};
}

void RezuvEzuZediSlotGameClass::UpdateFastCash() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case BigCardTurnState:
        // Each turn shows one picture per step and advances when more than 100 ms (big card) or 67
        // ms (small card) have passed. Past step 9 the big card hands over to turning small card
        // 0, and a small card is resolved by TurnSmallCard.
        if (now - cardStepTime <= BigCardStepMs) return;
        cardStepTime = now;
        if (++cardStep > LastCardStep) {
            PlayBonusEffect(&BonusSounds::cardFlips);
            cardStep = 0;
            currentCard = 0;
            spinState = SmallCardTurnState;
        }
        return;
    case SmallCardTurnState:
        if (now - cardStepTime <= SmallCardStepMs) return;
        cardStepTime = now;
        if (++cardStep > LastCardStep) {
            TurnSmallCard();
            cardStep = 0;
        }
        return;
    default:
        return;
    }
}

void RezuvEzuZediSlotGameClass::TurnSmallCard() {
    const int32_t card = currentCard;
    if (card < 0 || card >= SmallCardCount) return;
    turned[card] = 1;
    // The first small card needs no call; it only sets the value the first call is made against.
    if (card == 0) {
        spinState = CallState;
    } else {
        const bool right = (call == 0 && cardValues[card] < cardValues[card - 1]) ||
                           (call == 1 && cardValues[card] > cardValues[card - 1]);
        if (right) {
            // A right call adds half the award rounded to 5: 155 gives 77, which rounds up to 80,
            // for a total of 235. A wrong call ends the game and keeps the award as it stands.
            bonusAward += RoundToStep(bonusAward / 2, 5);
            PlayBonusEffect(&BonusSounds::cashRight);
            spinState = CallState;
        } else {
            PlayBonusEffect(&BonusSounds::cashWrong);
            PlayBonusEffect(&BonusSounds::cashEnd);
            spinState = FastCashOverState;
        }
    }
    // currentCard moves on after every turn. Once the last card has been turned, the game ends
    // whatever the call.
    if (++currentCard > SmallCardCount - 1) {
        PlayBonusEffect(&BonusSounds::cashEnd);
        spinState = FastCashOverState;
    }
}

bool RezuvEzuZediSlotGameClass::HandleFastCashClick(int32_t x, int32_t y) {
    switch (spinState) {
    case PickState: {
        int32_t picked = -1;
        // Every card under the point is taken in turn: of two overlapping cards the later one wins.
        for (int32_t card = 0; card < BigCardCount; ++card)
            if (PointInRect(x, y, BigCardArea(card))) picked = card;
        // The picked card's amount becomes the award at once, though the meter shows 0 until the
        // card has turned.
        if (picked < 0) return false;
        PlayBonusEffect(&BonusSounds::click);
        pickedCard = picked;
        bonusAward = amounts[picked];
        PlayBonusEffect(&BonusSounds::cardFlips);
        cardStep = 0;
        cardStepTime = timeGetTime();
        spinState = BigCardTurnState;
        return true;
    }
    case CallState:
        // A call is accepted only inside the lower or higher box, and it starts turning the next
        // small card from step 0.
        if (PointInRect(x, y, LowerBoxPosition.x, LowerBoxPosition.y, CallBoxWidth, CallBoxHeight))
            call = 0;
        else if (PointInRect(x, y, HigherBoxPosition.x, HigherBoxPosition.y, CallBoxWidth, CallBoxHeight))
            call = 1;
        else
            return false;
        PlayBonusEffect(&BonusSounds::click);
        cardStep = 0;
        cardStepTime = timeGetTime();
        spinState = SmallCardTurnState;
        PlayBonusEffect(&BonusSounds::cardFlips);
        return true;
    case FastCashOverState:
        PlayBonusEffect(&BonusSounds::click);
        // The game-over click pays the award and fades the bonus music out over BonusMusicFadeMs.
        PayBonusAward();
        if (bonusSounds && bonusSounds->bonusMusic)
            bonusSounds->bonusMusic->FadeOut(BonusMusicFadeMs, MusicVolumePercent(), kFadeOutStop);
        return true;
    default:
        return false;
    }
}

void RezuvEzuZediSlotGameClass::DrawFastCash() {
    if (!bonusPictures) return;
    BonusPictures& art = *bonusPictures;
    char text[32];
    DrawPicture(art.background, {0, 0});

    for (int32_t card = 0; card < BigCardCount; ++card) {
        const Point at = BigCardPositions[card];
        // From the call state on, the picked big card stays face up with its amount. While it
        // turns it shows the current step's picture, and every other big card stays face down.
        if (card == pickedCard && spinState >= CallState) {
            ZandorSurface* face = art.bigCards[CardPictures - 1];
            DrawPicture(face, at);
            if (face) {
                std::snprintf(text, sizeof text, "%d", amounts[card]);
                DrawCentredNumber(cashierFont, text, at.x + 15, at.y, at.x + 15 + face->Width(),
                                  at.y + face->Height());
            }
        } else if (card == pickedCard && spinState == BigCardTurnState) {
            DrawPicture(art.bigCards[TurnPicture(cardStep)], at);
        } else {
            DrawPicture(art.bigCards[0], at);
        }
    }

    for (int32_t card = 0; card < SmallCardCount; ++card) {
        const Point at = SmallCardPositions[card];
        if (card == currentCard && spinState == SmallCardTurnState) {
            DrawPicture(art.smallCards[TurnPicture(cardStep)], at);
        } else if (turned[card]) {
            ZandorSurface* face = art.smallCards[CardPictures - 1];
            DrawPicture(face, at);
            if (face) {
                std::snprintf(text, sizeof text, "%d", cardValues[card]);
                DrawCentredNumber(cashierFont, text, at.x, at.y, at.x + face->Width(), at.y + face->Height());
            }
        } else {
            DrawPicture(art.smallCards[0], at);
        }
    }

    if (spinState == CallState) {
        DrawPicture(art.higherBox, HigherBoxPosition);
        DrawPicture(art.lowerBox, LowerBoxPosition);
    }

    if (spinState == PickState || spinState == BigCardTurnState)
        std::snprintf(text, sizeof text, "0");
    else
        FormatWithCommas(text, bonusAward);
    DrawCentredNumber(cashierFont, text, WinMeterBox.left, WinMeterBox.top, WinMeterBox.right,
                      WinMeterBox.bottom);

    // The continue box replaces the direction box once the game is over.
    DrawPicture(spinState == FastCashOverState ? art.continueBox : art.directionBox, DirectionBoxPosition);
}
