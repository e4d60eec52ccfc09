// Pick A Pair: three rounds on the card board; each round's chosen card shows a prize, and turning
// cards until its face turns up again lowers the multiplier from 7, down to 1.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/RidivIvuvurozid/RidivIvuvurozid.h"
#include "media/RandomGenerator.h"
#include "media/ZandorMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RidivIvuvurozid;

namespace {

// Each flip frame lasts 33 ms, so a flip reaches the face (frame 24) after 24 × 33 = 792 ms and
// ends at frame 35 after 35 × 33 = 1155 ms.
constexpr uint32_t FlipFrameMs = 33;
// Dissolve frames last 20 ms, so a card passes DissolveEnd and is removed once 78 × 20 = 1560 ms
// have gone by.
constexpr uint32_t DissolveFrameMs = 20;
constexpr int32_t FaceFrame = 24;
constexpr int32_t DissolveEnd = 78;
// Each miss lowers the multiplier by one, never below 1, so after six misses it stays at 1.
constexpr int32_t StartMultiplier = 7;
// The merge phase of a match lasts ShowMs; after it, the product travels to the total for MergeMs
// before it is added.
constexpr uint32_t ShowMs = 1000;
constexpr uint32_t MergeMs = 1020;
constexpr double MoveMs = 510.0;
constexpr Point TotalAt{402, 47};

// Yields 1 to 7, one of the pair faces; face 0 is never drawn here.
int32_t DrawPrizeIndex() {
    return static_cast<int32_t>(RandomUInt32() % 7 + 1);
}

// Where a moving figure stands after p of its way, held between its two ends.
int32_t Between(int32_t from, int32_t to, double p) {
    // Linear step from one end to the other, clamped between them: from 139 to 153 at p = 0.5
    // gives 146, and at p = 2 it stays at 153.
    const double at = (1.0 - p) * from + p * to;
    return static_cast<int32_t>(
        std::clamp(at, static_cast<double>(std::min(from, to)), static_cast<double>(std::max(from, to))));
}

} // namespace

// Resets the whole bonus; each face's prize is its PrizeFactors entry times totalBet (face 6 pays
// 5 × totalBet), and the Welcome state waits for a click before the first round begins.
void RidivIvuvurozidSlotGameClass::StartPickAPair() {
    const uint32_t now = timeGetTime();
    spinState = Welcome;
    award = 0;
    prizeIndex = DrawPrizeIndex();
    for (int32_t face = 0; face < FaceCount; ++face)
        prizeTable[face] = PrizeFactors[face] * totalBet;
    multiplier = StartMultiplier;
    round = 0;
    chosenCard = lastGuessed = hover = -1;
    for (Card& card : cards) {
        card.faceDown = 1;
        card.removed = 0;
        card.frame = 0;
        card.frameStart = now;
        // Values are only placeholders here; the real faces are dealt once the prize card is
        // chosen.
        card.value = 1;
    }
    // timeBonus sums each round's prize times multiplier and becomes the award after the last
    // round.
    timeBonus = 0;
    dissolveSoundPlayed = 0;
}

// Every card except the chosen one gets 1, 2, …, 7, 1, …, 7 in board order, so the 14 others hold
// each pair face exactly twice; the chosen card shows prizeIndex instead, through PickFace.
void RidivIvuvurozidSlotGameClass::DealPickAPairCards() {
    int32_t value = 0;
    for (int32_t card = 0; card < CardCount; ++card) {
        if (card == chosenCard) continue;
        cards[card].value = value % 7 + 1;
        ++value;
    }
    // A hundred random swaps shuffle the values; any swap touching the chosen card's slot is
    // skipped, so each face still appears exactly twice among the others.
    for (int32_t swap = 0; swap < 100; ++swap) {
        const uint32_t a = RandomUInt32() % CardCount;
        const uint32_t b = RandomUInt32() % CardCount;
        if (static_cast<int32_t>(a) != chosenCard && static_cast<int32_t>(b) != chosenCard)
            std::swap(cards[a].value, cards[b].value);
    }
}

// Begins the next round as StartPickAPair does, but keeps round, timeBonus, the prize table and
// the card values, and draws a new prize face.
void RidivIvuvurozidSlotGameClass::StartPickRound(uint32_t now) {
    spinState = RoundStart;
    leverStepTime = now;
    prizeIndex = DrawPrizeIndex();
    chosenCard = lastGuessed = hover = -1;
    multiplier = StartMultiplier;
    for (Card& card : cards) {
        card.faceDown = 1;
        card.removed = 0;
        card.frame = 0;
        card.frameStart = now;
    }
}

int32_t RidivIvuvurozidSlotGameClass::PickFace(int32_t card) const {
    return card == chosenCard ? prizeIndex : cards[card].value;
}

void RidivIvuvurozidSlotGameClass::UpdatePickAPair(uint32_t now) {
    switch (spinState) {
    case RoundStart:
        // Backs fade in one alpha step per 5 ms, so the board takes clicks after 1275 ms; the
        // first click of a round chooses the prize card, later clicks guess.
        if ((now - leverStepTime) / 5 >= 255) spinState = chosenCard < 0 ? ChooseCard : ChoosePick;
        break;
    case ChooseCard:
    case ChoosePick:
        UpdateCardHover();
        break;
    case Flip: {
        // Before any guess the turning card is the chosen card.
        const int32_t turning = lastGuessed >= 0 ? lastGuessed : chosenCard;
        if (turning < 0) break;
        Card& card = cards[turning];
        const int32_t f = std::min<int32_t>(static_cast<int32_t>((now - card.frameStart) / FlipFrameMs), 35);
        // The flip sound plays once, on the first update that moves the frame past 0.
        if (card.frame == 0 && f > 0 && sounds) PlayBonusSample(sounds->cardFlip.get());
        card.frame = f;
        if (f > 34) EndPickFlip(now);
        break;
    }
    case PrizeMatched:
        // While showFlag is set, the prize and the multiplier merge into their product for ShowMs;
        // then the product flies to the total, and after MergeMs it is added, so a prize of 30 at
        // multiplier 5 adds 150.
        if (showFlag) {
            if (now - leverStepTime > ShowMs) {
                showFlag = 0;
                leverStepTime = now;
            }
        } else if (now - leverStepTime > MergeMs) {
            timeBonus += prizeTable[prizeIndex] * multiplier;
            for (Card& card : cards) {
                card.frame = 0;
                card.frameStart = now;
            }
            dissolveSoundPlayed = 0;
            leverStepTime = now;
            spinState = ClearBoard;
        }
        break;
    case ClearBoard:
        for (Card& card : cards) {
            if (card.removed) continue;
            // The +1 keeps a dissolving card off frame 0, so frames run from 1 to 80 and a card is
            // removed once it passes 78.
            card.frame =
                std::min<int32_t>(static_cast<int32_t>((now - card.frameStart) / DissolveFrameMs), 79) + 1;
            if (!dissolveSoundPlayed && sounds) {
                PlayBonusSample(sounds->cardDissolve.get());
                dissolveSoundPlayed = 1;
            }
            if (card.frame > DissolveEnd) card.removed = 1;
        }
        // The round ends only when every card has dissolved; after PickRounds rounds the summed
        // timeBonus becomes the award.
        if (CountCardsLeft() > 0) break;
        ++round;
        if (round >= PickRounds) {
            spinState = Complete;
            award = timeBonus;
            leverStepTime = now;
        } else {
            StartPickRound(now);
        }
        break;
    default:
        break;
    }
}

// Runs once a flip's frame reaches 35; with no guess yet, the chosen card has just been shown and
// guessing begins.
void RidivIvuvurozidSlotGameClass::EndPickFlip(uint32_t now) {
    hover = -1;
    if (lastGuessed < 0) {
        spinState = ChoosePick;
        return;
    }
    // A guess matches when its value equals the chosen card's prize face, and the multiplier is
    // kept as it stands.
    if (cards[lastGuessed].value == prizeIndex) {
        spinState = PrizeMatched;
        dissolveSoundPlayed = 0;
        if (sounds) PlayBonusSample(sounds->right.get());
        leverStepTime = now;
        showFlag = 1;
        return;
    }
    // A miss stays face up until the board is cleared.
    multiplier = std::max(multiplier - 1, 1);
    spinState = ChoosePick;
    if (sounds) PlayBonusSample(sounds->wrong.get());
}

void RidivIvuvurozidSlotGameClass::ClickPickAPair(int32_t x, int32_t y, uint32_t now) {
    if (spinState == Welcome) {
        spinState = RoundStart;
        leverStepTime = now;
        return;
    }
    if (spinState != ChooseCard && spinState != ChoosePick) return;
    const int32_t card = FaceDownCardAt(x, y);
    if (card < 0) return;
    // The clicked card starts flipping from frame 0 now, and UpdatePickAPair advances it while in
    // Flip.
    cards[card].faceDown = 0;
    cards[card].frame = 0;
    cards[card].frameStart = now;
    if (spinState == ChooseCard) {
        chosenCard = card;
        // The deal waits for the choice so the chosen card's slot can be left out of the values.
        DealPickAPairCards();
    } else {
        lastGuessed = card;
    }
    spinState = Flip;
}

void RidivIvuvurozidSlotGameClass::DrawPrizeTexts(const Point& at) {
    char text[32];
    DrawNumber(at.x + 112, at.y + 139, std::to_string(prizeTable[prizeIndex]).c_str());
    std::snprintf(text, sizeof text, "%d;", multiplier);
    DrawNumber(at.x + 112, at.y + 168, text);
}

void RidivIvuvurozidSlotGameClass::DrawPickCard(int32_t card, uint32_t now) {
    const Card& c = cards[card];
    const int32_t face = PickFace(card);
    const int32_t turning = lastGuessed >= 0 ? lastGuessed : chosenCard;
    ZandorSurface* picture = nullptr;
    bool texts = false;
    if (spinState == RoundStart) {
        // Backs fade in at the same alpha step as the 1275 ms wait in UpdatePickAPair.
        if (ZandorSurface* back = WindUpPicture(0))
            back->DrawBlended(c.position.x, c.position.y,
                              static_cast<int32_t>(std::min<uint32_t>((now - leverStepTime) / 5, 255)));
        return;
    }
    if (spinState == ClearBoard) {
        texts = card == chosenCard;
        // Below frame 20, face-down cards dissolve from their back and face-up cards from their
        // face; frames 20 to 78 use one shared picture per frame.
        if (c.frame < DissolveStartFrames)
            picture = c.faceDown ? BackDissolvePicture(c.frame) : DissolveStartPicture(face, c.frame);
        else if (c.frame <= DissolveEnd)
            picture = DissolveEndPicture(c.frame);
    } else if (spinState == Flip && card == turning) {
        // Frames 0 to 14 wind the back up and 15 to 24 turn it over; the face then holds from 24
        // until the flip ends at 35.
        picture = c.frame < FirstFlipFrame ? WindUpPicture(c.frame)
                                           : FlipPicture(face, std::min(c.frame, FaceFrame));
        texts = card == chosenCard && c.frame >= FaceFrame;
    } else if (!c.faceDown) {
        picture = FlipPicture(face, FaceFrame);
        // During a match the chosen card's texts are hidden here, because DrawPickAPair animates
        // them instead.
        texts = card == chosenCard && spinState != PrizeMatched;
    } else if (spinState != Welcome) {
        picture = WindUpPicture(0);
    }
    if (picture) picture->Draw(c.position.x, c.position.y);
    if (texts) DrawPrizeTexts(c.position);
}

void RidivIvuvurozidSlotGameClass::DrawPickAPair(uint32_t now) {
    if (!bonusPictures) return;
    BonusPictures& p = *bonusPictures;
    if (p.background) p.background->Draw(0, 0, 800, 600);
    if (p.totalAwardBox) p.totalAwardBox->Draw(311, 0);
    DrawNumber(TotalAt.x, TotalAt.y, std::to_string(timeBonus).c_str());
    // No icon is drawn once round reaches PickRounds, which keeps the index inside roundIcons.
    if (round < PickRounds && p.roundIcons[round]) p.roundIcons[round]->Draw(591, 5);
    for (int32_t card = 0; card < CardCount; ++card)
        if (!cards[card].removed) DrawPickCard(card, now);
    if ((spinState == ChooseCard || spinState == ChoosePick) && hover >= 0 && p.cardHover)
        p.cardHover->Draw(cards[hover].position.x, cards[hover].position.y);
    if (spinState == RoundStart && round < PickRounds) {
        if (ZandorSurface* start = p.roundStarts[round].get())
            start->Draw(400 - start->Width() / 2, 300 - start->Height() / 2);
    }
    if (spinState == PrizeMatched && chosenCard >= 0) {
        const Point at = cards[chosenCard].position;
        const uint32_t t = now - leverStepTime;
        const double progress = t / MoveMs;
        char text[32];
        const int32_t product = prizeTable[prizeIndex] * multiplier;
        if (showFlag) {
            // Prize and multiplier fade out over 510 ms (t/2) while sliding to y+153; the product
            // fades in at that spot over 1020 ms (t/4).
            const int fade = 255 - static_cast<int>(std::min<uint32_t>(t / 2, 255));
            DrawNumber(at.x + 112, Between(at.y + 139, at.y + 153, progress),
                       std::to_string(prizeTable[prizeIndex]).c_str(), fade);
            std::snprintf(text, sizeof text, "%d;", multiplier);
            DrawNumber(at.x + 112, Between(at.y + 168, at.y + 153, progress), text, fade);
            DrawNumber(at.x + 112, at.y + 153, std::to_string(product).c_str(),
                       static_cast<int>(std::min<uint32_t>(t / 4, 255)));
        } else {
            // After the merge the product travels to the total in 510 ms, then waits there until
            // MergeMs ends.
            DrawNumber(Between(at.x + 112, TotalAt.x, progress), Between(at.y + 153, TotalAt.y, progress),
                       std::to_string(product).c_str());
        }
    }
    if (spinState == Welcome && p.welcome) p.welcome->Draw(190, 193);
    if (spinState == Complete) DrawComplete(now);
}
