// The two bonus games of "Vudoz Arer": the Auctioneer bonus (one item of five, bid up, accepted or
// passed once, its hidden multiplier revealed by the gavel) and the Seller bonus (three items of eight
// sold in turn, then a multiplier raised on paddles), with their shared start, count-up and end.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "machines/GoingOnce/GoingOnce.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace GoingOnce;

namespace {

// The count-up moves only when more than 50 ms have passed since countUpTickTime, so it advances
// at most one step per tick of that length.
constexpr uint32_t CountUpStepMs = 50;
// Measured from leverStepTime, which UpdateBonusCountUp refreshes on every update while anything
// is left, so this second starts only once the count reaches zero.
constexpr uint32_t AfterCountUpMs = 1000;
// Phase 0 of a going banner lasts 400 ms and phase 1 lasts 850 ms, each timed from the
// leverStepTime set when that phase began.
constexpr uint32_t BannerZoomMs = 400;
constexpr uint32_t BannerFadeMs = 850;
constexpr uint32_t FadeInMs = 765;
constexpr uint32_t PassedShowMs = 1200;
// The shortest time after voiceTime before the next line of the AuctionSpeaking chain may follow;
// VoiceSilent must also hold.
constexpr uint32_t FirstItemVoiceMs = 1620;
constexpr uint32_t NextItemVoiceMs = 1306;
constexpr uint32_t StartBiddingVoiceMs = 1500;
constexpr uint32_t SoldToVoiceMs = 2500;
// How long the Seller's multiplier panel stays after it appears before the count-up begins.
constexpr uint32_t MultiplierShowMs = 1000;

// One alpha unit per 3 ms, capped at 255, so a fade is complete at 765 ms (765 / 3 = 255), the
// same length as FadeInMs.
int32_t FadeAlpha(uint32_t t) {
    return static_cast<int32_t>(std::min<uint32_t>(255, t / 3));
}

} // namespace

// ----- Start, dispatch and end -----

int32_t GoingOnceSlotGameClass::MultiplierOf(uint32_t r) {
    // Returns m + 1 for the first bound that r is below, so the spacing between bounds sets each
    // multiplier's chance; an r at or past the last bound falls through to 10.
    for (int32_t m = 0; m < 10; ++m)
        if (r < static_cast<uint32_t>(MultiplierBounds[m])) return m + 1;
    return 10;
}

// Resets the state both bonus games share, picks the opening state from bonusKind, then fills all
// ten item slots with a value, a bid count and a multiplier before shuffling them.
void GoingOnceSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    bonusTotal = 0;
    soldBidder = -1;
    currentItem = hoveredItem = -1;
    highBidder = -1;
    bidsMade = 0;
    // bidTimer starts now, so the first bidWait is measured from the start of the bonus.
    bidTimer = now;
    if (bonusKind == AuctioneerBonus) {
        spinState = AuctionSelect;
        standingPrice = 0;
        bannerPhase = 0;
        nextItemAllowed = 1;
        // The Auctioneer's pause between bids is 1000, 1500, 2000, 2500 or 3000 ms.
        bidWait = static_cast<int32_t>((RandomUInt32() % 5 + 2) * 500);
    } else {
        spinState = SellerPick;
        currentPick = 0;
        flashCount = 0;
        flashPhase = 0;
        multiplierAppeared = 0;
        // The Seller's pause is 250, 500 or 750 ms, so its bidding runs faster.
        bidWait = static_cast<int32_t>((RandomUInt32() % 3 + 1) * 250);
    }
    const bool auctioneer = bonusKind == AuctioneerBonus;
    // Item values are 7 to 105 bets per line for the Auctioneer (0..98 + 7) and 5 to 15 for the
    // Seller (0..10 + 5).
    const uint32_t valueRange = auctioneer ? 99 : 11;
    const int32_t valueBase = auctioneer ? 7 : 5;
    for (int32_t i = 0; i < ItemSlots; ++i) {
        itemIds[i] = i;
        itemPicked[i] = 0;
        itemValues[i] = static_cast<int32_t>(RandomUInt32() % valueRange + valueBase) * betPerLine;
        // Each item takes 2 to 10 raises before it is called going once.
        itemBidCounts[i] = static_cast<int32_t>(RandomUInt32() % 9 + 2);
        itemMultipliers[i] = MultiplierOf(RandomUInt32() % 264);
    }
    // A hundred random swaps. Ids, bid counts and values share one pair of indices, so an item
    // keeps its value and bid count, while multipliers are swapped on their own pair and do not
    // stay with any item; a pair with j equal to k changes nothing.
    for (int round = 0; round < 100; ++round) {
        uint32_t j = RandomUInt32() % 10;
        uint32_t k = RandomUInt32() % 10;
        std::swap(itemIds[j], itemIds[k]);
        std::swap(itemBidCounts[j], itemBidCounts[k]);
        std::swap(itemValues[j], itemValues[k]);
        j = RandomUInt32() % 10;
        k = RandomUInt32() % 10;
        std::swap(itemMultipliers[j], itemMultipliers[k]);
    }
    if (auctioneer) {
        PlayAuctioneerVoice(SelectItem);
        // Both are cleared after the opening line has been queued.
        lastBidLine = lastIdleLine = -1;
        PlayLoopedIfAudible(auctioneerMusic, MusicVolumePercent());
    } else {
        std::fill(std::begin(picks), std::end(picks), -1);
        std::fill(std::begin(pickPrices), std::end(pickPrices), 0);
        pickCount = 0;
        // Set before the line plays; HandleSellerClick refuses picks until VoiceSilent reports
        // this line has ended.
        lastVoice = PickThreeItems;
        PlayAuctioneerVoice(PickThreeItems);
        lastBidLine = lastIdleLine = -1;
        PlayLoopedIfAudible(sellerMusic, MusicVolumePercent());
    }
    if (crowdAmbience) crowdAmbience->Play(MusicVolumePercent());
    // Bidders are reset last, after highBidder was cleared above.
    ResetBidders();
}

// The in-game sale runs through the same bonus hooks; inGameBonusTriggered routes to it and skips
// the crowd ambience and the bidders.
void GoingOnceSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered) {
        UpdateSale();
        return;
    }
    if (crowdAmbience) crowdAmbience->Update();
    const uint32_t now = timeGetTime();
    if (bonusKind == AuctioneerBonus)
        UpdateAuctioneer(now);
    else
        UpdateSeller(now);
    UpdateBidders();
}

// Clicks are checked in order: the sale, the award screen (which closes the bonus), the count-up
// (which is skipped to its end), then the game's own handler. A count-up click is consumed even
// when nothing is left to count.
bool GoingOnceSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (inGameBonusTriggered) return HandleSaleClick(x, y);
    if (spinState == BonusAward) {
        EndGoingOnceBonus();
        return true;
    }
    if (spinState == AuctionCountUp || spinState == SellerCountUp) {
        if (countUpLeft > 0) FinishBonusCountUp();
        return true;
    }
    return bonusKind == AuctioneerBonus ? HandleAuctioneerClick(x, y) : HandleSellerClick(x, y);
}

void GoingOnceSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered) {
        DrawSale();
        return;
    }
    if (bonusKind == AuctioneerBonus)
        DrawAuctioneer();
    else
        DrawSeller();
}

// Each tick moves 10 while 100 or more are left, 5 while 50 or more, else 1. Example: 123 left
// takes three steps of 10 to 93, nine of 5 to 48, then 48 of 1, so 60 ticks in all.
void GoingOnceSlotGameClass::UpdateBonusCountUp(uint32_t now) {
    if (countUpLeft > 0) {
        if (now - countUpTickTime > CountUpStepMs) {
            const int32_t step = countUpLeft >= 100 ? 10 : countUpLeft >= 50 ? 5 : 1;
            // Keeps the step from passing what is left.
            const int32_t moved = std::min(step, countUpLeft);
            countUpLeft -= moved;
            bonusTotal += moved;
            countUpTickTime = now;
        }
        leverStepTime = now;
        return;
    }
    // Once the count is done this stop is repeated on every update until the state changes.
    if (bonusCounterSample) bonusCounterSample->Stop();
    if (now - leverStepTime > AfterCountUpMs) spinState = BonusAward;
}

// Moves the whole remainder into bonusTotal at once. leverStepTime is not touched, so the
// one-second wait before BonusAward counts from the last update that was still counting.
void GoingOnceSlotGameClass::FinishBonusCountUp() {
    if (bonusCounterSample) bonusCounterSample->Stop();
    bonusTotal += countUpLeft;
    countUpLeft = 0;
}

// Credits bonusTotal to the first played line whose lineSymbol equals bonusSymbol, and only to
// that line; linesPlayed is clamped to 0..MaxPaylines before the scan. When no line matches,
// nothing is added here.
void GoingOnceSlotGameClass::EndGoingOnceBonus() {
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line) {
        if (lineSymbol[line] != bonusSymbol) continue;
        lineWins[line] = bonusTotal;
        AddToWin(bonusTotal);
        lastWin += bonusTotal;
        break;
    }
    // Statistics are taken while bonusTotal and bonusKind still hold this bonus's values, before
    // the music stops and the game ends.
    RecordBonusStatistics();
    if (ZandorSample* music = bonusKind == AuctioneerBonus ? auctioneerMusic.get() : sellerMusic.get())
        music->Stop();
    if (crowdAmbience) crowdAmbience->Stop();
    EndBonusGame();
    // The bonus flag is cleared after EndBonusGame and before EndSpin closes the spin.
    bonusTriggered = 0;
    EndSpin();
}

// The price grows from 1.0 to 2.0 over 100 ms while the high bidder holds, then shrinks back to
// 1.0 over about 67 ms while it waits for the voice. Example: 40 ms in gives 1.4 in both (40 /
// 100, and 1 + (100 - 60) / 100).
float GoingOnceSlotGameClass::LandingScale() const {
    if (highBidder < 0 || highBidder >= 5) return 1.0f;
    const BidderRecord& b = bidders[highBidder];
    const uint32_t since = timeGetTime() - b.animTime;
    if (b.animState == Hold) return 1.0f + static_cast<float>(std::min<uint32_t>(100, since)) / 100.0f;
    if (b.animState == WaitForVoice)
        return 1.0f + (100.0f - std::min(100.0f, 1.5f * static_cast<float>(since))) / 100.0f;
    return 1.0f;
}

// ----- The Auctioneer bonus -----

void GoingOnceSlotGameClass::UpdateAuctioneer(uint32_t now) {
    // item is clamped so the array reads stay within the ten slots even while currentItem is -1,
    // in which case slot 0 is read.
    const uint32_t t = now - leverStepTime;
    const int32_t item = std::clamp(currentItem, 0, ItemSlots - 1);
    switch (spinState) {
    // Only the first five slots are offered in this game. Picked items are skipped, and the hover
    // sound plays only when the pointer moves onto a different item.
    case AuctionSelect: {
        const int32_t before = hoveredItem;
        hoveredItem = -1;
        for (int32_t i = 0; i < 5; ++i)
            if (!itemPicked[i] && PointInRect(GetMouseX(), GetMouseY(), AuctioneerItemRects[i])) {
                hoveredItem = i;
                break;
            }
        if (hoveredItem >= 0 && hoveredItem != before)
            PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
        break;
    }
    // The voice lines are chained by lastVoice: each case waits for its shortest time and for
    // silence, then queues the next line or moves to the next state.
    case AuctionSpeaking: {
        const uint32_t spoken = now - voiceTime;
        switch (lastVoice) {
        case FirstItemUp:
        case NextItemUp:
            if (spoken > (lastVoice == FirstItemUp ? FirstItemVoiceMs : NextItemVoiceMs) && VoiceSilent()) {
                lastVoice = ItemName;
                PlayAuctioneerVoice(ItemName);
            }
            break;
        case ItemName:
            // The item's name has no shortest time; silence alone lets the Begin button appear.
            if (VoiceSilent()) spinState = AuctionWaitBegin;
            break;
        case StartBidding:
            if (spoken > StartBiddingVoiceMs && VoiceSilent()) {
                spinState = AuctionBidding;
                bidsMade = 0;
                // Bidding opens at the item's value, bid by one of the five bidders drawn at
                // random.
                StartBid(static_cast<int32_t>(RandomUInt32() % 5), itemValues[item], Raise);
                leverStepTime = now;
            }
            break;
        case Sold:
            if (VoiceSilent()) {
                lastVoice = SoldToBidder;
                PlayAuctioneerVoice(SoldToBidder);
            }
            break;
        case SoldToBidder:
            // The reveal starts by showing multiplier 1. The gavel plays when there are more
            // counts to come; for a multiplier of 1 the appear sound plays at once.
            if (spoken > SoldToVoiceMs && VoiceSilent()) {
                spinState = AuctionMultiplier;
                multiplierShown = 1;
                multiplierTime = now;
                multiplierWait = static_cast<int32_t>(RandomUInt32() % 501 + 800);
                PlayOnceIfAudible(itemMultipliers[item] == 1 ? multAppearSample.get() : gavelSample1.get(),
                                  EffectsVolumePercent());
                leverStepTime = now;
            }
            break;
        default:
            break;
        }
        break;
    }
    case AuctionBidding:
        // A new step waits for the high bidder's animation to be back at Idle, for bidWait to pass
        // since bidTimer and for the voice to be silent.
        if (highBidder < 0 || bidders[highBidder].animState != Idle) break;
        if (now - bidTimer <= static_cast<uint32_t>(bidWait) || !VoiceSilent()) break;
        ++bidsMade;
        // The opening bid plus itemBidCounts raises are made. Example: a count of 3 gives raises
        // at bidsMade 1, 2 and 3, and the fourth step calls going once.
        if (bidsMade > itemBidCounts[item]) {
            spinState = AuctionGoingOnce;
            bannerPhase = 0;
            lastVoice = GoingOnceLine;
            PlayAuctioneerVoice(GoingOnceLine);
        } else {
            const int32_t bidder = DrawOtherBidder();
            // The raise is an odd 1 to 39 bets per line added to the standing price; the nine
            // raises from 23 up use the paddle-spin animation.
            const int32_t raise = static_cast<int32_t>(RandomUInt32() % 20) * 2 + 1;
            StartBid(bidder, standingPrice + raise * betPerLine, raise >= 23 ? PaddleSpin : Raise);
        }
        leverStepTime = now;
        break;
    case AuctionGoingOnce:
    case AuctionGoingTwice:
        // Phase 0 zooms the banner in and phase 1 fades it out, each restarting leverStepTime;
        // after going once comes going twice, then the accept-or-pass decision.
        if (bannerPhase == 0) {
            if (t >= BannerZoomMs) {
                bannerPhase = 1;
                leverStepTime = now;
            }
            break;
        }
        if (t < BannerFadeMs) break;
        bannerPhase = 0;
        if (spinState == AuctionGoingOnce) {
            spinState = AuctionGoingTwice;
            lastVoice = GoingTwiceLine;
            PlayAuctioneerVoice(GoingTwiceLine);
        } else {
            spinState = AuctionDecision;
        }
        leverStepTime = now;
        break;
    case AuctionMultiplier:
        if (now - multiplierTime <= static_cast<uint32_t>(multiplierWait)) break;
        // Each step past the wait of 800 to 1300 ms either adds one to the shown multiplier with a
        // gavel, or, once the item's multiplier is reached, moves on to the award with the appear
        // sound. Example: a multiplier of 3 shows 1, then 2, then 3, then the award.
        if (multiplierShown == itemMultipliers[item]) {
            spinState = AuctionAwardFadeIn;
            leverStepTime = now;
            PlayOnceIfAudible(multAppearSample, EffectsVolumePercent());
        } else {
            PlayOnceIfAudible(gavelSample1, EffectsVolumePercent());
            ++multiplierShown;
            multiplierTime = now;
            multiplierWait = static_cast<int32_t>(RandomUInt32() % 501 + 800);
        }
        break;
    case AuctionPassed:
        // After 1.2 s the choice returns. The passed item stays marked as picked, so it cannot be
        // chosen again.
        if (t < PassedShowMs) break;
        spinState = AuctionSelect;
        lastVoice = SelectAnother;
        PlayAuctioneerVoice(SelectAnother);
        standingPrice = 0;
        currentItem = hoveredItem = -1;
        break;
    case AuctionAwardFadeIn:
        if (t < FadeInMs) break;
        spinState = AuctionCountUp;
        PlayLoopedIfAudible(bonusCounterSample, EffectsVolumePercent());
        // The award is the multiplier times the final price. Example: 4 × 50 gives 200 to count
        // up.
        countUpLeft = itemMultipliers[item] * standingPrice;
        countUpTickTime = now;
        leverStepTime = now;
        break;
    case AuctionCountUp:
        UpdateBonusCountUp(now);
        break;
    default:
        break;
    }
}

bool GoingOnceSlotGameClass::HandleAuctioneerClick(int32_t x, int32_t y) {
    switch (spinState) {
    case AuctionSelect:
        for (int32_t i = 0; i < 5; ++i) {
            if (itemPicked[i] || !PointInRect(x, y, AuctioneerItemRects[i])) continue;
            currentItem = i;
            itemPicked[i] = 1;
            spinState = AuctionSpeaking;
            // nextItemAllowed is still 1 for the first item and becomes 0 after a pass, which
            // picks the opening line.
            lastVoice = nextItemAllowed ? FirstItemUp : NextItemUp;
            PlayAuctioneerVoice(lastVoice);
            return true;
        }
        return false;
    case AuctionWaitBegin:
        if (!PointInRect(x, y, BeginButtonRect)) return false;
        spinState = AuctionSpeaking;
        lastVoice = StartBidding;
        PlayAuctioneerVoice(StartBidding);
        return true;
    case AuctionDecision:
        if (PointInRect(x, y, AcceptBidRect)) {
            spinState = AuctionSpeaking;
            lastVoice = Sold;
            PlayAuctioneerVoice(Sold);
            return true;
        }
        // The pass is offered only while nextItemAllowed is set, and it is cleared here, so an
        // auction can be passed once.
        if (nextItemAllowed && PointInRect(x, y, NextItemRect)) {
            spinState = AuctionPassed;
            // Starts the PassedShowMs timer used by UpdateAuctioneer.
            leverStepTime = timeGetTime();
            nextItemAllowed = 0;
            return true;
        }
        return false;
    default:
        return false;
    }
}

void GoingOnceSlotGameClass::DrawAuctioneer() {
    const uint32_t t = timeGetTime() - leverStepTime;
    const int32_t item = std::clamp(currentItem, 0, ItemSlots - 1);
    if (auctionBackground) auctionBackground->Draw(0, 0);
    if (auctionAmountBox) auctionAmountBox->Draw(578, 0);
    if (smallFont) {
        const float scale = spinState == AuctionBidding ? LandingScale() : 1.0f;
        DrawNumberScaled(smallFont, standingPrice, Point{695, 64}, scale);
    }
    // Bidders 4 and 2 sit behind the front chairs, while 1, 0 and 3 are drawn over them and the
    // table covers the front of the room.
    DrawBidder(4, AuctioneerBidderLayout, false);
    DrawBidder(2, AuctioneerBidderLayout, false);
    if (frontChairs1) frontChairs1->Draw(0, 397);
    if (frontChairs2) frontChairs2->Draw(569, 397);
    DrawBidder(1, AuctioneerBidderLayout, false);
    DrawBidder(0, AuctioneerBidderLayout, false);
    DrawBidder(3, AuctioneerBidderLayout, false);
    if (auctionTable) auctionTable->Draw(83, 515);

    // Clamped to 1..10 so it can index the ten multiplier pictures.
    const int32_t multiplier = std::clamp(itemMultipliers[item], 1, 10);
    if (currentItem >= 0) {
        const int32_t id = std::clamp(itemIds[item], 0, ItemCount - 1);
        if (itemPictures[id]) itemPictures[id]->Draw(295, 317);
        if (itemLabels[id]) itemLabels[id]->Draw(131, 521);
        const Point centre{423, 496};
        // During the reveal the counted multiplier fades in with t from the reveal's start.
        // leverStepTime is not reset on each gavel, so only the first count fades and later ones
        // appear at full strength. A passed item shows its multiplier in grey.
        if (spinState == AuctionMultiplier)
            DrawCentred(bigMultipliers[std::clamp(multiplierShown, 1, 10) - 1], centre, FadeAlpha(t));
        else if (spinState == AuctionPassed)
            DrawCentred(bigMultipliersGrey[multiplier - 1], centre, FadeAlpha(t));
        else if (spinState == AuctionAwardFadeIn || spinState == AuctionCountUp || spinState == BonusAward)
            DrawCentred(bigMultipliers[multiplier - 1], centre);
    }

    const int mouseX = GetMouseX();
    const int mouseY = GetMouseY();
    switch (spinState) {
    case AuctionSelect:
        if (auctionSelectBox) auctionSelectBox->Draw(17, 6);
        for (int32_t i = 0; i < 5; ++i) {
            if (itemPicked[i]) continue;
            const int32_t id = std::clamp(itemIds[i], 0, ItemCount - 1);
            ZandorSurface* picture = i == hoveredItem ? selectItemsMO[id].get() : selectItems[id].get();
            if (picture) picture->Draw(AuctioneerItemRects[i].x, AuctioneerItemRects[i].y);
        }
        break;
    case AuctionWaitBegin: {
        // The Begin button switches to its blink art while the pointer is over it.
        ZandorSurface* button =
            PointInRect(mouseX, mouseY, BeginButtonRect) ? beginButtonBlink.get() : beginButton.get();
        if (button) button->Draw(18, 457);
        break;
    }
    case AuctionGoingOnce:
        DrawBanner(goingOnceBanner, Point{22, 12}, t);
        break;
    case AuctionGoingTwice:
        DrawBanner(goingTwiceBanner, Point{22, 12}, t);
        break;
    case AuctionDecision: {
        // For the first 765 ms the buttons fade in at t / 3 and ignore hover; after that hover
        // switches to the blink art.
        const bool fading = t < FadeInMs;
        auto draw = [&](ZandorSurface* plain, ZandorSurface* blink, const HitRect* area, Point at) {
            ZandorSurface* picture = !fading && area && PointInRect(mouseX, mouseY, *area) ? blink : plain;
            if (!picture) return;
            if (fading)
                picture->DrawBlended(at.x, at.y, static_cast<int>(t / 3));
            else
                picture->Draw(at.x, at.y);
        };
        draw(acceptBidButton, acceptBidButtonBlink, &AcceptBidRect, Point{39, 207});
        // The Or picture and the Next Item button appear only while a pass is still allowed.
        if (nextItemAllowed) {
            draw(orPicture, orPicture, nullptr, Point{336, 233});
            draw(nextItemButton, nextItemButtonBlink, &NextItemRect, Point{461, 207});
        }
        break;
    }
    case AuctionAwardFadeIn:
    case AuctionCountUp:
    case BonusAward: {
        // The end box fades in during AuctionAwardFadeIn and is drawn plainly once the alpha
        // reaches 255; the price, the multiplier and the growing total share that alpha.
        const int alpha = spinState == AuctionAwardFadeIn ? FadeAlpha(t) : 255;
        if (endBox) {
            if (alpha >= 255)
                endBox->Draw(112, 129);
            else
                endBox->DrawBlended(112, 129, alpha);
        }
        DrawNumber(smallFont, standingPrice, Point{462, 262}, kFontCenter | kFontCenterVertical, alpha);
        DrawCentred(smallMultipliers[multiplier - 1], Point{463, 324}, alpha);
        DrawNumber(smallFont, bonusTotal, Point{439, 394}, kFontCenterVertical, alpha);
        break;
    }
    default:
        break;
    }
}

// ----- The Seller bonus -----

void GoingOnceSlotGameClass::UpdateSeller(uint32_t now) {
    // t is time since leverStepTime, which each state resets at its own steps.
    const uint32_t t = now - leverStepTime;
    switch (spinState) {
    // Eight slots are offered here; picked items are skipped, and the sound plays only on a new
    // hover.
    case SellerPick: {
        const int32_t before = hoveredItem;
        hoveredItem = -1;
        for (int32_t i = 0; i < 8; ++i)
            if (!itemPicked[i] && PointInRect(GetMouseX(), GetMouseY(), SellerItemRects[i])) {
                hoveredItem = i;
                break;
            }
        if (hoveredItem >= 0 && hoveredItem != before)
            PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
        break;
    }
    case SellerItemUp:
        // Phase 0 lasts 160 ms and phase 1 lasts 60 ms. flashCount rises after each phase 1 and
        // the flash repeats while it is 3 or less, so the item flashes four times before bidding
        // starts.
        if (flashPhase == 0) {
            if (t >= 160) {
                flashPhase = 1;
                leverStepTime = now;
            }
            break;
        }
        if (t < 60) break;
        ++flashCount;
        if (flashCount <= 3) {
            flashPhase = 0;
            leverStepTime = now;
            break;
        }
        spinState = SellerBidding;
        bidsMade = 0;
        StartBid(static_cast<int32_t>(RandomUInt32() % 5),
                 itemValues[std::clamp(picks[std::clamp(currentPick, 0, 2)], 0, ItemSlots - 1)], Raise);
        break;
    case SellerBidding: {
        if (highBidder < 0 || bidders[highBidder].animState != Idle) break;
        if (now - bidTimer <= static_cast<uint32_t>(bidWait) || !VoiceSilent()) break;
        ++bidsMade;
        const int32_t slot = std::clamp(picks[std::clamp(currentPick, 0, 2)], 0, ItemSlots - 1);
        // When the bids are spent, the item is sold and the next pick comes up. After the third
        // (currentPick becomes 3) the multiplier phase begins with a paddle bid of 0.
        if (bidsMade > itemBidCounts[slot]) {
            lastVoice = Sold;
            PlayAuctioneerVoice(Sold);
            ++currentPick;
            if (currentPick <= 2) {
                spinState = SellerItemUp;
                // Only the first three of the four credits sounds are drawn here.
                PlayOnceIfAudible(creditsSamples[RandomUInt32() % 3], EffectsVolumePercent());
                flashCount = 0;
                flashPhase = 0;
                leverStepTime = now;
            } else {
                spinState = SellerMultiplier;
                StartBid(DrawOtherBidder(), 0, PaddleRaise);
                // The target is read from slot 0's multiplier, not from the picked items. It is
                // one less because the count-up multiplies by the high bid plus one.
                multiplierTarget = itemMultipliers[0] - 1;
                paddleValue = 0;
                multiplierAppeared = 0;
            }
            break;
        }
        // The new bidder is drawn before the raise.
        const int32_t bidder = DrawOtherBidder();
        // The raise is 1 to 20 bets per line on the current pick's price; the nine values from 12
        // up use the paddle-spin animation.
        const int32_t k = static_cast<int32_t>(RandomUInt32() % 20 + 1);
        StartBid(bidder, pickPrices[std::clamp(currentPick, 0, 2)] + k * betPerLine,
                 k >= 12 ? PaddleSpin : Raise);
        leverStepTime = now;
        break;
    }
    case SellerMultiplier:
        // Until the multiplier appears, each paddle step is gated like a bid: an idle high bidder,
        // bidWait passed and a silent voice.
        if (!multiplierAppeared) {
            if (highBidder < 0 || bidders[highBidder].animState != Idle) break;
            if (now - bidTimer <= static_cast<uint32_t>(bidWait) || !VoiceSilent()) break;
            if (paddleValue >= multiplierTarget) {
                PlayOnceIfAudible(multAppearSample, EffectsVolumePercent());
                multiplierAppeared = 1;
                leverStepTime = now;
                break;
            }
            // The paddle steps by 3 while more than 5 remain, by 2 while more than 3 remain,
            // otherwise by 1. Example: a gap of 7 takes 3.
            const int32_t gap = multiplierTarget - paddleValue;
            const int32_t bidder = DrawOtherBidder();
            StartBid(bidder, paddleValue + (gap > 5 ? 3 : gap > 3 ? 2 : 1), PaddleRaise);
            break;
        }
        if (t < MultiplierShowMs) break;
        spinState = SellerCountUp;
        PlayLoopedIfAudible(bonusCounterSample, EffectsVolumePercent());
        // The three prices are summed and multiplied by the high bid plus one, less anything
        // already in bonusTotal. Example: prices 30, 40 and 50 with a bid of 3 give 120 × 4 = 480.
        countUpLeft =
            (pickPrices[0] + pickPrices[1] + pickPrices[2]) * (bidders[highBidder].bid + 1) - bonusTotal;
        countUpTickTime = now;
        leverStepTime = now;
        break;
    case SellerCountUp:
        UpdateBonusCountUp(now);
        break;
    default:
        break;
    }
}

bool GoingOnceSlotGameClass::HandleSellerClick(int32_t x, int32_t y) {
    // The pick-three line must have ended before an item can be taken.
    if (spinState != SellerPick || !VoiceSilent()) return false;
    // The first unpicked slot under the click is taken. picks is written only for the first three,
    // and the third pick starts the first item's flash.
    for (int32_t i = 0; i < 8; ++i) {
        if (itemPicked[i] || !PointInRect(x, y, SellerItemRects[i])) continue;
        currentItem = i;
        itemPicked[i] = 1;
        if (pickCount < 3) picks[pickCount] = i;
        ++pickCount;
        if (pickCount > 2) {
            spinState = SellerItemUp;
            currentPick = 0;
            flashCount = 0;
            flashPhase = 0;
        }
        return true;
    }
    return false;
}

void GoingOnceSlotGameClass::DrawSeller() {
    const uint32_t t = timeGetTime() - leverStepTime;
    // In these states the bidders are drawn in their multiplier-phase look.
    const bool multiplierPhase =
        spinState == SellerMultiplier || spinState == SellerCountUp || spinState == BonusAward;
    if (sellerBackground) sellerBackground->Draw(0, 0);
    // Bidder 2 sits behind the front chairs, while 4, 0, 1 and 3 are drawn over them.
    DrawBidder(2, SellerBidderLayout, multiplierPhase);
    if (sellerFrontChairs) sellerFrontChairs->Draw(0, 314);
    for (int32_t i : {4, 0, 1, 3})
        DrawBidder(i, SellerBidderLayout, multiplierPhase);
    if (sellerAmountBox) sellerAmountBox->Draw(622, 0);
    if (totalPicture) totalPicture->Draw(627, 187);

    if (spinState != SellerPick) {
        for (int32_t p = 0; p < 3; ++p) {
            if (picks[p] < 0) continue;
            const int32_t id = std::clamp(itemIds[std::clamp(picks[p], 0, ItemSlots - 1)], 0, ItemCount - 1);
            if (amountItems[id]) amountItems[id]->Draw(AmountItemPositions[p].x, AmountItemPositions[p].y);
            // Only the price of the item being bid on swells as bids land.
            const float scale = spinState == SellerBidding && p == currentPick ? LandingScale() : 1.0f;
            DrawNumberScaled(smallFont, pickPrices[p], PickPricePositions[p], scale);
        }
        if (highBidder >= 0 && highBidder < 5) {
            // The bid is clamped to 0..9 to index the panel pictures. The panel fades in from the
            // moment the multiplier appears, then is drawn plainly during the count-up and the
            // award.
            const int32_t shown = std::clamp(bidders[highBidder].bid, 0, 9);
            if (ZandorSurface* panel = panelMultipliers[shown]) {
                if (spinState == SellerMultiplier && multiplierAppeared)
                    panel->DrawBlended(692, 129, FadeAlpha(t));
                else if (spinState == SellerCountUp || spinState == BonusAward)
                    panel->Draw(692, 129);
            }
        }
        DrawNumber(smallFont, bonusTotal, Point{789, 223}, kFontRight | kFontCenterVertical);
    }
    if (sellerTable) sellerTable->Draw(0, 512);

    if (spinState != SellerPick) {
        for (int32_t p = 0; p < 3; ++p) {
            if (picks[p] < 0) continue;
            const int32_t id = std::clamp(itemIds[std::clamp(picks[p], 0, ItemSlots - 1)], 0, ItemCount - 1);
            ZandorSurface* large = largeItems[id];
            const Point at = LargeItemPositions[p];
            if (large) {
                const bool current = p == currentPick;
                // The current item shrinks from 100% to 80% over 160 ms (t / 8, capped at 20) and
                // grows back over 60 ms (t / 3), about its own centre. Example: 80 ms into phase 0
                // gives 0.9.
                if (spinState == SellerItemUp && current) {
                    const uint32_t shrink = std::min<uint32_t>(20, t / 8);
                    const uint32_t grow = std::min<uint32_t>(20, t / 3);
                    const float scale =
                        static_cast<float>(flashPhase == 0 ? 100 - shrink : 80 + grow) / 100.0f;
                    const float cx = at.x + large->Width() / 2.0f;
                    const float cy = at.y + large->Height() / 2.0f;
                    large->DrawScaled(static_cast<int>(cx - large->Width() * scale / 2.0f),
                                      static_cast<int>(cy - large->Height() * scale / 2.0f), scale);
                } else if (current || multiplierPhase) {
                    large->Draw(at.x, at.y);
                } else {
                    large->DrawBlended(at.x, at.y, 175);
                }
            }
            if (itemCards[id]) itemCards[id]->Draw(ItemCardPositions[p].x, ItemCardPositions[p].y);
        }
    }

    if (spinState == SellerPick) {
        if (sellerSelectBox) sellerSelectBox->Draw(29, 37);
        for (int32_t i = 0; i < 8; ++i) {
            const int32_t id = std::clamp(itemIds[i], 0, ItemCount - 1);
            // A picked item shows its selected art, a hovered one its mouse-over art, and any
            // other its plain art.
            ZandorSurface* picture = itemPicked[i]      ? sellerSelectItemsSelected[id].get()
                                     : i == hoveredItem ? sellerSelectItemsMO[id].get()
                                                        : sellerSelectItems[id].get();
            if (picture) picture->Draw(SellerItemRects[i].x, SellerItemRects[i].y);
        }
    }
    // The prompt appears only on the award screen, where any click ends the bonus.
    if (spinState == BonusAward && clickToContinue) clickToContinue->Draw(147, 531);
}
