// The month-girl pick of "Dezizove Vedez": six calendar cards, each hiding a different girl and an
// award. The k-th card uncovered pays its award times k: its multiplier flies onto the card, an effect
// plays, and the multiplied amount flies to its row of the ladder. After the sixth card a click pays
// the total.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "machines/DezizoveVedez/DezizoveVedez.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DezizoveVedez;

namespace {

// Flags for numberFont->DrawText: centred both ways for card amounts and the total; right-aligned
// and vertically centred for ladder rows and the flying amount.
constexpr int CentredText = kFontCenter | kFontCenterVertical;
constexpr int RightText = kFontRight | kFontCenterVertical;

// Truncates toward zero, so flight positions and targets are compared and drawn as whole pixels;
// 12.9 gives 12 and -0.7 gives 0.
int32_t IntegerPart(float value) {
    return static_cast<int32_t>(value);
}

// A picture that failed to load measures zero by zero, which CardHitArea uses to detect it.
int32_t WidthOf(const ZandorSurface* picture) {
    return picture ? picture->Width() : 0;
}
int32_t HeightOf(const ZandorSurface* picture) {
    return picture ? picture->Height() : 0;
}

// An alpha that rises by one every `msPerStep` ms since `start`, up to opaque.
int FadeIn(uint32_t now, uint32_t start, uint32_t msPerStep) {
    // Unsigned subtraction keeps the step count right across a timer wrap; with msPerStep 2 the
    // alpha reaches 255 after 510 ms, with 4 after 1020 ms.
    return static_cast<int>(std::min<uint32_t>((now - start) / msPerStep, 255));
}

} // namespace

void DezizoveVedezSlotGameClass::InitBonusLayout() {
    // The girl-by-card table is copied flat, all GirlCount times CardCount places, into the member
    // array of the same shape.
    std::copy(&GirlCardPositions[0][0], &GirlCardPositions[0][0] + GirlCount * CardCount,
              &girlCardPositions[0][0]);
    std::copy(std::begin(CardCentres), std::end(CardCentres), cardCentres);
    std::copy(std::begin(LadderPositions), std::end(LadderPositions), ladderPositions);
    std::copy(std::begin(MultiplierPositions), std::end(MultiplierPositions), multiplierPositions);
    std::copy(std::begin(PromptPositions), std::end(PromptPositions), promptPositions);
}

// ----- Pictures -----

void DezizoveVedezSlotGameClass::LoadNumberFontStep(int32_t) {
    const std::string sheet = std::string(BonusFolder) + "NumberFont.psd";
    MakeIfEmpty(numberFont)
        ->Init(NumberFontCellWidth, NumberFontCellHeight, sheet, 10, NumberFontWidths, 10, '0');
}

// Each girl plain, then lit.
void DezizoveVedezSlotGameClass::LoadGirlsStep(int32_t) {
    // Index 0 of each girl's pair is her plain picture and index 1 is the lit one that GirlPicture
    // returns for lit cards.
    for (int32_t girl = 0; girl < GirlCount; ++girl) {
        MakeIfEmpty(girlPictures[girl][0])->LoadFromFolder(GirlPictureFiles[girl].normal, true);
        MakeIfEmpty(girlPictures[girl][1])->LoadFromFolder(GirlPictureFiles[girl].lit, true);
    }
}

void DezizoveVedezSlotGameClass::LoadMultipliersStep(int32_t) {
    char name[64];
    for (int32_t k = 0; k < CardCount; ++k) {
        // Multiplier picture k is file X(k + 1), so multiplierPictures[picksMade] is the
        // multiplier of the pick in play.
        std::snprintf(name, sizeof name, "X%d.psd", k + 1);
        MakeIfEmpty(multiplierPictures[k])->LoadFromFolder(name, true);
    }
}

void DezizoveVedezSlotGameClass::LoadAwardEffectsStep(int32_t) {
    char name[64];
    for (int32_t set = 0; set < CardCount; ++set)
        for (int32_t frame = 0; frame < EffectFrames; ++frame) {
            // One set per pick, frames numbered from 00; set 3 frame 7 is "AwardEffect3_07.psd" at
            // awardEffectFrames[2][7].
            std::snprintf(name, sizeof name, "AwardEffect%d_%02d.psd", set + 1, frame);
            MakeIfEmpty(awardEffectFrames[set][frame])->LoadFromFolder(name, true);
        }
}

// What the bonus's own steps made; the plan's rows free the rest.
void DezizoveVedezSlotGameClass::FreeBonusGraphics() {
    numberFont.reset();
    for (auto& pictures : girlPictures)
        for (Owned<ZandorSurface>& picture : pictures)
            picture.reset();
    for (Owned<ZandorSurface>& picture : multiplierPictures)
        picture.reset();
    for (auto& set : awardEffectFrames)
        for (Owned<ZandorSurface>& picture : set)
            picture.reset();
}

// ----- Start -----

void DezizoveVedezSlotGameClass::DealCards() {
    // Runs of three and four have their own ranges and any other count takes the longer-run range;
    // a run of three draws 2 to 30.
    const AwardRange range = featureTriggerCount == 3   ? RunOfThreeAwards
                             : featureTriggerCount == 4 ? RunOfFourAwards
                                                        : LongerRunAwards;
    // Distinctness is kept by candidate index, not by amount, so two cards may still show equal
    // awards.
    int32_t candidates[CandidateCount];
    for (int32_t& candidate : candidates)
        candidate = range.base + static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(range.span));
    uint32_t girl = RandomUInt32() % GirlCount;
    uint32_t award = RandomUInt32() % CandidateCount;
    bool girlUsed[GirlCount] = {};
    bool awardUsed[CandidateCount] = {};
    // Six of nine are ever used, so a free one always turns up.
    for (int32_t card = 0; card < CardCount; ++card) {
        while (girlUsed[girl])
            girl = RandomUInt32() % GirlCount;
        cardGirl[card] = static_cast<int32_t>(girl);
        girlUsed[girl] = true;
        while (awardUsed[award])
            award = RandomUInt32() % CandidateCount;
        // Awards are stored already multiplied by betPerLine, so later code compares and pays them
        // in credits.
        cardAward[card] = candidates[award] * betPerLine;
        awardUsed[award] = true;
    }
    // The cards change places; each girl keeps her award.
    for (int32_t swap = 0; swap < CardSwaps; ++swap) {
        const uint32_t i = RandomUInt32() % CardCount;
        const uint32_t j = RandomUInt32() % CardCount;
        std::swap(cardGirl[i], cardGirl[j]);
        std::swap(cardAward[i], cardAward[j]);
    }
}

void DezizoveVedezSlotGameClass::StartBonusGame() {
    DealCards();
    bonusTotal = 0;
    hoverCard = -1;
    picksMade = 0;
    currentCard = -1;
    promptBlinkTime = timeGetTime();
    promptGlow = 0;
    // -1 marks ladder rows not yet won, which DrawBonusGame skips.
    std::fill(std::begin(pickOrder), std::end(pickOrder), -1);
    std::fill(std::begin(cardRevealed), std::end(cardRevealed), 0);
    if (bonusMusic) bonusMusic->Play(MusicVolumePercent());
}

// ----- Clicks -----

ZandorSurface* DezizoveVedezSlotGameClass::GirlPicture(int32_t card, bool lit) const {
    // Both the card and girl indexes are clamped so any value picks a slot; the slot is empty if
    // its file did not load.
    const int32_t girl = std::clamp(cardGirl[std::clamp(card, 0, CardCount - 1)], 0, GirlCount - 1);
    return girlPictures[girl][lit ? 1 : 0];
}

HitRect DezizoveVedezSlotGameClass::CardHitArea(int32_t card) const {
    const ZandorSurface* normal = GirlPicture(card, false);
    const Point corner = girlCardPositions[std::clamp(cardGirl[card], 0, GirlCount - 1)][card].normal;
    if (WidthOf(normal) > 0 && HeightOf(normal) > 0)
        return {corner.x, corner.y, WidthOf(normal), HeightOf(normal)};
    // A girl whose picture did not load would leave her card unclickable and the bonus without an end:
    // the card then takes the place the picture would fill, around the card's centre.
    const Point centre = cardCentres[card];
    // Example: normal corner (20, 22) and centre (118, 116) give a 196 by 188 rectangle, mirrored
    // about the centre.
    return {corner.x, corner.y, 2 * (centre.x - corner.x), 2 * (centre.y - corner.y)};
}

int32_t DezizoveVedezSlotGameClass::CardAt(int32_t x, int32_t y) const {
    // Revealed cards are skipped; where hit areas overlap, the lowest card index wins.
    for (int32_t card = 0; card < CardCount; ++card)
        if (!cardRevealed[card] && PointInRect(x, y, CardHitArea(card))) return card;
    return -1;
}

bool DezizoveVedezSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // A click in Pick starts the Reveal timer and plays a credit sound; a click in Finished pays
    // and ends the bonus.
    if (spinState == Pick) {
        const int32_t card = CardAt(x, y);
        if (card < 0) return false;
        currentCard = card;
        spinState = Reveal;
        const int32_t award = cardAward[card];
        // With betPerLine 1, an award of 25 plays sample 2, 15 plays sample 1, and 12 plays sample
        // 0, since the comparisons are strictly above.
        const int32_t sample = award > LargeAwardFactor * betPerLine    ? 2
                               : award > MediumAwardFactor * betPerLine ? 1
                                                                        : 0;
        PlayOnceIfAudible(creditSamples[sample], EffectsVolumePercent());
        // leverStepTime marks the click, so UpdateBonusGame uncovers the card RevealMs later, and
        // DrawCurrentCard fades the award in from here.
        leverStepTime = timeGetTime();
    } else if (spinState == Finished) {
        PayBonus();
    }
    // States 11 to 14 take no clicks.
    return false;
}

// The ladder's total, and the card in play: its award once uncovered, times its multiplier once that
// has landed on the card.
int64_t DezizoveVedezSlotGameClass::UnpaidFeatureWinnings() const {
    // bonusTotal holds only finished picks; the card in play is added here to show it early, and
    // FinishPick adds it for real.
    if (!bonusGameRunning) return 0;
    int64_t shown = bonusTotal;
    if (currentCard < 0 || currentCard >= CardCount) return shown;
    const int64_t award = cardAward[currentCard];
    if (spinState == Reveal || spinState == MultiplierFlight)
        shown += award;
    else if (spinState == AwardEffect || spinState == AmountFlight)
        shown += award * (picksMade + 1);
    return shown;
}

void DezizoveVedezSlotGameClass::PayBonus() {
    // The total goes into the bonus line's win slot and the running win before statistics are
    // recorded and the bonus is ended; EndSpin comes last.
    lineWins[bonusLineIndex] = bonusTotal;
    AddToWin(bonusTotal);
    lastWin += bonusTotal;
    RecordBonusStatistics();
    symbolAnimations[0].Restart();
    if (bonusMusic) bonusMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// ----- Every frame -----

void DezizoveVedezSlotGameClass::UpdateBonusGame() {
    const uint32_t now = timeGetTime();
    // promptGlow flips between 0 and 1 every PromptBlinkMs and chooses which of the two pickPrompt
    // pictures is drawn.
    if (now - promptBlinkTime > PromptBlinkMs) {
        promptGlow ^= 1;
        promptBlinkTime = now;
    }
    if (bonusMusic) bonusMusic->Update();
    switch (spinState) {
    case Pick:
        UpdateHover();
        break;
    case Reveal:
        // The card is marked revealed only after RevealMs; from then on CardAt skips it, and it
        // stays lit for the rest of the bonus.
        if (now - leverStepTime >= RevealMs) {
            cardRevealed[currentCard] = 1;
            StartMultiplierFlight(now);
            spinState = MultiplierFlight;
        }
        break;
    case MultiplierFlight:
    case AmountFlight:
        UpdateFlight(now);
        break;
    case AwardEffect:
        UpdateAwardEffect(now);
        break;
    default:
        break;
    }
}

void DezizoveVedezSlotGameClass::UpdateHover() {
    const Point mouse = GetMousePosition();
    const int32_t card = CardAt(mouse.x, mouse.y);
    // The mouse-over sound plays on entering a card, not on every frame; moving to empty space
    // (-1) and back plays it again.
    if (card >= 0 && card != hoverCard) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
    hoverCard = card;
}

void DezizoveVedezSlotGameClass::StartMultiplierFlight(uint32_t now) {
    const ZandorSurface* lit = GirlPicture(currentCard, true);
    // picksMade counts finished picks, so it indexes the multiplier of the pick in play.
    const ZandorSurface* multiplier = multiplierPictures[std::clamp(picksMade, 0, CardCount - 1)];
    const Point litCorner =
        girlCardPositions[std::clamp(cardGirl[currentCard], 0, GirlCount - 1)][currentCard].lit;
    const Point from = multiplierPositions[std::clamp(picksMade, 0, CardCount - 1)];
    flightFromX = flightX = static_cast<float>(from.x);
    flightFromY = flightY = static_cast<float>(from.y);
    // The target puts the multiplier's centre on the lit picture's centre; a missing picture
    // counts as size 0 and shifts the target toward the corner.
    flightToX = static_cast<float>(litCorner.x + WidthOf(lit) / 2 - WidthOf(multiplier) / 2);
    flightToY = static_cast<float>(litCorner.y + HeightOf(lit) / 2 - HeightOf(multiplier) / 2);
    flightDuration = FlightMs;
    flightStart = now;
}

void DezizoveVedezSlotGameClass::StartAmountFlight(uint32_t now) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", (picksMade + 1) * cardAward[currentCard]);
    const int32_t width = NumberFontCellWidth * static_cast<int32_t>(std::strlen(text));
    const Point centre = cardCentres[currentCard];
    const Point to = ladderPositions[std::clamp(picksMade, 0, CardCount - 1)];
    // The amount is drawn right-aligned in flight, so starting half its width right of centre
    // makes it begin where the centred number stood; "120" is 108 wide and starts at centre.x +
    // 54.
    flightFromX = flightX = static_cast<float>(centre.x + width / 2);
    flightFromY = flightY = static_cast<float>(centre.y);
    flightToX = static_cast<float>(to.x);
    flightToY = static_cast<float>(to.y);
    flightDuration = FlightMs;
    flightStart = now;
}

void DezizoveVedezSlotGameClass::UpdateFlight(uint32_t now) {
    // Arrival is judged on where the last frame left the flight.
    const bool arrived =
        IntegerPart(flightX) == IntegerPart(flightToX) && IntegerPart(flightY) == IntegerPart(flightToY);
    // Each frame before arrival sets the position from the time since flightStart, so arrival is
    // noticed on the frame after the landing and the next state starts then.
    if (!arrived) {
        const uint32_t duration = static_cast<uint32_t>(std::max(flightDuration, 0));
        flightX = InterpolateClamped(flightFromX, flightToX, now - flightStart, duration);
        flightY = InterpolateClamped(flightFromY, flightToY, now - flightStart, duration);
        return;
    }
    if (spinState == MultiplierFlight) {
        // On landing the multiplier starts fading out where it stopped, the effect restarts at
        // frame 0, and leverStepTime restarts the fade clock.
        spinState = AwardEffect;
        multiplierFading = 1;
        numberShown = 0;
        effectFrame = 0;
        effectStepTime = leverStepTime = now;
        PlayOnceIfAudible(multiplierSamples[std::clamp(picksMade, 0, CardCount - 1)], EffectsVolumePercent());
    } else {
        // The only other state UpdateBonusGame sends here is AmountFlight, whose landing ends the
        // pick.
        FinishPick();
    }
}

void DezizoveVedezSlotGameClass::UpdateAwardEffect(uint32_t now) {
    // leverStepTime restarts when the amount appears, so this fade first times the multiplier's
    // fade-out and then the wait after the amount shows.
    const int fade = FadeIn(now, leverStepTime, 2);
    if (multiplierFading && fade == 255) multiplierFading = 0;
    // Frames advance at most once per EffectStepMs; at 68 ms over 15 frames the effect takes at
    // least about one second.
    if (now - effectStepTime < EffectStepMs) return;
    // Reaching frame 9 shows the multiplied amount and restarts leverStepTime, so DrawCurrentCard
    // fades it in from that moment.
    if (effectFrame == 9 && !numberShown) {
        numberShown = 1;
        leverStepTime = now;
    }
    // effectFrame stops at EffectFrames, which DrawBonusGame treats as past the last frame, so
    // nothing is drawn while the state waits.
    effectFrame = std::min(effectFrame + 1, EffectFrames);
    // The amount flight starts only when every frame has played, the amount is shown and 510 ms
    // have passed since it appeared.
    if (effectFrame == EffectFrames && numberShown && fade == 255) {
        spinState = AmountFlight;
        multiplierFading = 0;
        numberShown = 0;
        StartAmountFlight(now);
    }
    effectStepTime = now;
}

void DezizoveVedezSlotGameClass::FinishPick() {
    // pickOrder records which card filled each ladder row, so the row can be redrawn on every
    // frame.
    pickOrder[picksMade] = currentCard;
    ++picksMade;
    // picksMade is raised first, so the k-th pick adds award times k; awards 10, 20, 30 in that
    // order give 10 + 40 + 90 = 140.
    bonusTotal += cardAward[currentCard] * picksMade;
    currentCard = -1;
    // After the sixth pick the state becomes Finished, and the next click pays through PayBonus.
    spinState = picksMade < CardCount ? Pick : Finished;
}

// ----- Drawing -----

void DezizoveVedezSlotGameClass::DrawCard(int32_t card, bool lit) {
    ZandorSurface* picture = GirlPicture(card, lit);
    if (!picture) return;
    const CardPlace& place = girlCardPositions[std::clamp(cardGirl[card], 0, GirlCount - 1)][card];
    const Point corner = lit ? place.lit : place.normal;
    picture->Draw(corner.x, corner.y);
}

void DezizoveVedezSlotGameClass::DrawCards(int32_t hovered) {
    for (int32_t card = 0; card < CardCount; ++card) {
        // In Pick the hovered card and the revealed cards are lit; in other states the card in
        // play is left to DrawCurrentCard, which draws it on top.
        if (spinState == Pick) {
            DrawCard(card, card == hovered || cardRevealed[card]);
        } else if (card != currentCard) {
            DrawCard(card, cardRevealed[card] != 0);
        }
    }
}

void DezizoveVedezSlotGameClass::DrawCurrentCard(uint32_t now) {
    // Treats Reveal through AmountFlight as one run of consecutive state values.
    if (spinState < Reveal || spinState > AmountFlight || currentCard < 0) return;
    DrawCard(currentCard, true);
    if (!numberFont) return;
    const Point centre = cardCentres[currentCard];
    const int32_t award = cardAward[currentCard];
    char text[16];
    switch (spinState) {
    case Reveal:
        std::snprintf(text, sizeof text, "%d", award);
        // During Reveal the plain award fades in over about one second from the click.
        numberFont->DrawText(centre.x, centre.y, text, CentredText, FadeIn(now, leverStepTime, 4));
        break;
    case MultiplierFlight:
        std::snprintf(text, sizeof text, "%d", award);
        numberFont->DrawText(centre.x, centre.y, text, CentredText);
        break;
    case AwardEffect:
        if (!numberShown) break;
        // From AwardEffect on, the amount shown is already multiplied; in AwardEffect it appears
        // only once numberShown is set.
        std::snprintf(text, sizeof text, "%d", (picksMade + 1) * award);
        numberFont->DrawText(centre.x, centre.y, text, CentredText, FadeIn(now, leverStepTime, 4));
        break;
    default:
        std::snprintf(text, sizeof text, "%d", (picksMade + 1) * award);
        numberFont->DrawText(IntegerPart(flightX), IntegerPart(flightY), text, RightText);
        break;
    }
}

void DezizoveVedezSlotGameClass::DrawCurrentMultiplier(uint32_t now) {
    if (picksMade >= CardCount) return;
    ZandorSurface* multiplier = multiplierPictures[picksMade];
    if (!multiplier) return;
    const Point place = multiplierPositions[picksMade];
    switch (spinState) {
    // The multiplier waits in its slot through Pick and Reveal, then follows the flight, then
    // fades out where it landed at the rate UpdateAwardEffect uses to clear multiplierFading.
    case Pick:
    case Reveal:
        multiplier->Draw(place.x, place.y);
        break;
    case MultiplierFlight:
        multiplier->Draw(IntegerPart(flightX), IntegerPart(flightY));
        break;
    case AwardEffect:
        if (multiplierFading)
            multiplier->DrawBlended(IntegerPart(flightX), IntegerPart(flightY),
                                    255 - FadeIn(now, leverStepTime, 2));
        break;
    default:
        break;
    }
}

void DezizoveVedezSlotGameClass::DrawBonusGame() {
    const uint32_t now = timeGetTime();
    char text[kFormatBufferSize];
    if (bonusBackground) bonusBackground->Draw(0, 0);
    // Ladder rows are drawn only for finished picks, each showing its award times its pick number.
    for (int32_t pick = 0; pick < std::min(picksMade, CardCount); ++pick) {
        if (!numberFont || pickOrder[pick] < 0) continue;
        FormatNumber(text, (pick + 1) * cardAward[pickOrder[pick]], false);
        numberFont->DrawText(ladderPositions[pick].x, ladderPositions[pick].y, text, RightText);
    }
    // Multipliers after the current one wait in their slots; DrawCurrentMultiplier draws the
    // current one, and earlier ones are not drawn.
    for (int32_t k = picksMade + 1; k < CardCount; ++k)
        if (multiplierPictures[k])
            multiplierPictures[k]->Draw(multiplierPositions[k].x, multiplierPositions[k].y);
    int32_t hovered = -1;
    if (spinState == Pick) {
        const Point mouse = GetMousePosition();
        hovered = CardAt(mouse.x, mouse.y);
        // The prompt marks the row of the next pick.
        if (picksMade < CardCount && pickPrompt[promptGlow & 1])
            pickPrompt[promptGlow & 1]->Draw(promptPositions[picksMade].x, promptPositions[picksMade].y);
    }
    // The drawing order puts the card in play, its multiplier, the effect and the total above the
    // other cards.
    DrawCards(hovered);
    DrawCurrentCard(now);
    DrawCurrentMultiplier(now);
    if (spinState == AwardEffect && effectFrame >= 0 && effectFrame < EffectFrames && picksMade < CardCount &&
        currentCard >= 0) {
        // The effect set is chosen by pick number, and each frame is centred on the card.
        ZandorSurface* frame = awardEffectFrames[picksMade][effectFrame];
        const Point centre = cardCentres[currentCard];
        if (frame) frame->Draw(centre.x - frame->Width() / 2, centre.y - frame->Height() / 2);
    }
    if (numberFont) {
        FormatNumber(text, bonusTotal, false);
        numberFont->DrawText(TotalPosition.x, TotalPosition.y, text, CentredText);
    }
}
