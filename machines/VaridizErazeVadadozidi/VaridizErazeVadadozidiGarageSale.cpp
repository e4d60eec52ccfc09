// The garage sale and the pawn shop: the garage door closes over the reels and rolls up on nineteen
// items at random prices; the player buys up to seven with a sum of cash, then the pawn shop's owner
// looks at each in the order bought and pays a random resale value for it. The award is the cash left
// plus everything the pawn shop paid.
#include <algorithm>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/VaridizErazeVadadozidi/VaridizErazeVadadozidi.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace VaridizErazeVadadozidi;

namespace {

// How long each garage-sale state lasts, measured in UpdateBonusGame from leverStepTime, which is
// stamped on entry to each state.
constexpr uint32_t DoorClosingMs = 936;
constexpr uint32_t DoorRollingUpMs = 936;
constexpr uint32_t MetersSlidingMs = 1029;
// The pause between count-up ticks of the pawn shop's offer.
constexpr uint32_t CountStepMs = 180;
// How long after pawnShopTime a finished count waits before the next click is taken.
constexpr uint32_t ReadyAfterCountMs = 500;
constexpr uint32_t GreetingMs = 2000;
constexpr uint32_t BetweenTextMs = 1000;
constexpr uint32_t FinalTextMs = 750;
// Index of the closing text, shown once no bought item is left; the random between texts use 0 to
// 5.
constexpr int32_t LastBetweenText = 6; // "Looks like that's everything..."

// Unsigned subtraction gives the right elapsed time even when the millisecond clock wraps; the
// test is strictly greater.
constexpr bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

} // namespace

// ----- Start -----

void VaridizErazeVadadozidiSlotGameClass::StartInGameBonus() {
    // Every sale and pawn-shop field is reset here before the door closes, so nothing carries over
    // from an earlier feature.
    hoveredItem = -1;
    spinState = DoorClosing;
    bonusAward = 0;
    greetingShown = counting = typing = ended = ready = 0;
    std::fill(std::begin(boughtItems), std::end(boughtItems), -1);
    boughtCount = 0;
    std::fill(std::begin(resaleValues), std::end(resaleValues), 0);
    std::fill(std::begin(prices), std::end(prices), 0);
    // GarageSaleRun gives 3 to 5, so the index is 0 to 2; e.g. a run of 4 at 5 credits per line
    // starts with 450 × 5 = 2250.
    startingCash = betPerLine * StartingCashFactors[GarageSaleRun() - 3];
    offerLeft = countStep = pawnTotal = 0;
    // startingCash stays fixed while cash falls; MayFinishSale and the final grade both compare
    // against startingCash.
    cash = startingCash;
    PriceSaleItems();
    // These loops play through the sale; FinishSale stops them and starts the pawn shop's.
    for (LoopingMusicClass* music : {garageSaleAmbience.get(), garageSaleMusic.get()})
        if (music) music->Play(MusicVolumePercent());
    // Stamps the start of DoorClosing.
    leverStepTime = timeGetTime();
}

void VaridizErazeVadadozidiSlotGameClass::PriceSaleItems() {
    // Every price first, then every item's resale entry, both in index order.
    for (int32_t item = 0; item < SaleItemCount; ++item) {
        const SaleItem& sale = BargainBuyerSaleItems[item];
        // Price is (base + a random part below span) × bet per line; e.g. Basketball at 2 per line
        // costs (18 to 67) × 2, so 36 to 134.
        prices[item] =
            (sale.priceBase + static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(sale.priceSpan))) *
            betPerLine;
    }
    for (int32_t item = 0; item < SaleItemCount; ++item) {
        // Weighted pick: draw 0 to 51, then subtract each weight until the draw falls below one;
        // the weights sum to 52, so the walk always stops. E.g. draw 3 passes weights 1 and 1,
        // then 1 < 2 picks the 0.3 entry.
        int32_t draw = static_cast<int32_t>(RandomUInt32() % ResaleWeightTotal);
        const ResaleEntry* entry = &ResaleTable[0];
        for (const ResaleEntry& candidate : ResaleTable) {
            entry = &candidate;
            if (draw < candidate.weight) break;
            draw -= candidate.weight;
        }
        // The product is truncated: a price of 37 at 0.3 resells for 11.
        resaleValues[item] = static_cast<int32_t>(prices[item] * entry->multiplier);
        // The reply class picks the owner's reply text in CommentText.
        replyClasses[item] = entry->replyClass;
    }
}

// ----- The garage sale -----

int32_t VaridizErazeVadadozidiSlotGameClass::ItemAt(int32_t x, int32_t y) {
    // Items are tried in index order, so where hit rectangles overlap the lower index wins.
    for (int32_t item = 0; item < SaleItemCount; ++item) {
        const HitRect& hit = BargainBuyerSaleItems[item].hit;
        if (PointInRect(x, y, hit.x, hit.y, hit.width, hit.height)) return item;
    }
    return -1;
}

bool VaridizErazeVadadozidiSlotGameClass::IsBought(int32_t item) const {
    // The item >= 0 guard matters because unused slots of boughtItems hold -1.
    return item >= 0 &&
           std::find(std::begin(boughtItems), std::end(boughtItems), item) != std::end(boughtItems);
}

bool VaridizErazeVadadozidiSlotGameClass::CanBuy(int32_t item) const {
    // The range check rejects ItemAt's -1 before prices is indexed; a price exactly equal to the
    // cash can still be bought.
    return item >= 0 && item < SaleItemCount && !IsBought(item) && prices[item] <= cash;
}

bool VaridizErazeVadadozidiSlotGameClass::MayFinishSale() const {
    // Integer halving: with 2250 starting cash the sale may end once cash is 1125 or less.
    return cash <= startingCash / 2 || boughtCount >= MaxItemsBought;
}

// Callers must check CanBuy and that fewer than seven are bought; HandleBonusGameClick does both.
// Purchase order is the pawn shop's appraisal order.
void VaridizErazeVadadozidiSlotGameClass::BuyItem(int32_t item) {
    PlayOnceIfAudible(purchaseSample, EffectsVolumePercent());
    boughtItems[boughtCount] = item;
    cash -= prices[item];
    ++boughtCount;
}

void VaridizErazeVadadozidiSlotGameClass::FinishSale() {
    // The pawn total starts at the unspent cash, so the final award is cash left plus every resale
    // value.
    pawnTotal = cash;
    // The pawn shop opens on the greeting; UpdatePawnShop sets ready after GreetingMs.
    greetingShown = 1;
    pawnIndex = 0;
    for (LoopingMusicClass* music : {pawnShopMusic.get(), storeAmbience.get()})
        if (music) music->Play(MusicVolumePercent());
    for (LoopingMusicClass* music : {garageSaleMusic.get(), garageSaleAmbience.get()})
        if (music) music->Stop();
    // UpdateBonusGame, HandleBonusGameClick and DrawBonusGame all test inGameBonusTriggered first,
    // so clearing it is what hands control to the pawn-shop paths.
    inGameBonusTriggered = 0;
    bonusTriggered = 1;
    bonusGameRunning = 1;
    BeginBonusGame();
    spinState = PawnShop;
    // Starts the greeting's timer.
    pawnShopTime = timeGetTime();
}

void VaridizErazeVadadozidiSlotGameClass::UpdateBuying() {
    if (boughtCount >= MaxItemsBought) return;
    const Point mouse = GetMousePosition();
    const int32_t item = ItemAt(mouse.x, mouse.y);
    if (!CanBuy(item)) {
        hoveredItem = -1;
        return;
    }
    // The sample plays only when the pointer reaches a new buyable item, not on every frame over
    // the same one.
    if (item != hoveredItem) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
    hoveredItem = item;
}

// ----- The pawn shop -----

int32_t VaridizErazeVadadozidiSlotGameClass::AppraisedItem() const {
    // Past the last purchase the slot holds -1, so -1 here is what marks the end of the
    // appraisals.
    if (pawnIndex < 0 || pawnIndex >= MaxItemsBought) return -1;
    return boughtItems[pawnIndex];
}

// The owner moves from greeting to counting an offer, to ready, to a between text, and then either
// counts the next item or ends; clicks in HandlePawnShopClick drive the ready steps.
void VaridizErazeVadadozidiSlotGameClass::UpdatePawnShop() {
    const uint32_t now = timeGetTime();
    // A count that finished long after it started is ready at once; one finished by a click waits
    // 500 ms, since the click restamps pawnShopTime.
    if (counting && offerLeft == 0 && MoreThan(now, pawnShopTime, ReadyAfterCountMs)) ready = 1;
    if (counting && !ready && MoreThan(now, leverStepTime, CountStepMs)) {
        if (offerLeft > 0) {
            // Bigger offers count in bigger steps; e.g. an offer of 23 moves 5 on the first tick,
            // leaving 18, then 1 per tick.
            countStep = offerLeft >= 500 ? 50 : offerLeft >= 50 ? 10 : offerLeft >= 20 ? 5 : 1;
            const int32_t moved = std::min(countStep, offerLeft);
            offerLeft -= moved;
            pawnTotal += moved;
            PlayCountUpTick();
        }
        // The typing sample runs only while an offer is counting and is restarted for each item.
        if (offerLeft == 0 && typingSample) typingSample->Stop();
        leverStepTime = now;
    }
    if (greetingShown && MoreThan(now, pawnShopTime, GreetingMs)) ready = 1;
    // After the between text has shown for a second, either the next item's count starts or the
    // shop ends.
    if (typing && MoreThan(now, pawnShopTime, BetweenTextMs)) {
        typing = 0;
        const int32_t item = AppraisedItem();
        if (item >= 0) {
            counting = 1;
            offerLeft = resaleValues[item];
            PlayOnceIfAudible(typingSample, EffectsVolumePercent());
            leverStepTime = now;
        } else {
            ended = 1;
            const int64_t total = pawnTotal;
            const int64_t start = startingCash;
            // Grade 3 at five times the starting cash, 2 at 2.5 times, 1 at break-even, else 0;
            // 64-bit keeps 5 × start from overflowing. E.g. start 2250 and total 6000: 12000 ≥
            // 11250, grade 2.
            finalGrade = total >= 5 * start ? 3 : 2 * total >= 5 * start ? 2 : total >= start ? 1 : 0;
        }
        // Restamped so that, once ended, FinalTextMs is measured from here.
        pawnShopTime = now;
    }
}

bool VaridizErazeVadadozidiSlotGameClass::HandlePawnShopClick() {
    const uint32_t now = timeGetTime();
    // The checks run in this order, so one click does just one step.
    if (greetingShown && ready) {
        greetingShown = 0;
        counting = 1;
        const int32_t item = AppraisedItem();
        // With nothing bought the offer is 0 and the count is done at once; the next click moves
        // on, finds no item and shows the closing text.
        offerLeft = item >= 0 ? resaleValues[item] : 0;
        ready = 0;
        // leverStepTime paces the ticks, pawnShopTime the ready delay.
        leverStepTime = pawnShopTime = now;
        PlayOnceIfAudible(typingSample, EffectsVolumePercent());
        return true;
    }
    if (counting && ready) {
        ++pawnIndex;
        counting = 0;
        // A random between text while items remain, else the closing one.
        betweenTextIndex = AppraisedItem() >= 0 ? static_cast<int32_t>(RandomUInt32() % 6) : LastBetweenText;
        typing = 1;
        ready = 0;
        pawnShopTime = now;
        return true;
    }
    if (counting && !ready && offerLeft > 0) {
        // A click completes the count at once.
        if (typingSample) typingSample->Stop();
        // The remainder is added in one go, so the total matches a full count.
        pawnTotal += offerLeft;
        offerLeft = 0;
        pawnShopTime = now;
        return true;
    }
    // The award is paid only by a click at least FinalTextMs after the final text appears.
    if (ended && MoreThan(now, pawnShopTime, FinalTextMs)) {
        PayAward();
        return true;
    }
    return false;
}

void VaridizErazeVadadozidiSlotGameClass::PayAward() {
    // pawnTotal already holds the cash left, so this is the whole award.
    bonusAward = pawnTotal;
    // The award is the win of the line that opened the sale.
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    // linesPlayed is clamped so the loop stays inside the line arrays; only the first line with
    // the Bonus symbol gets the award.
    for (int32_t line = 0; line < played; ++line) {
        if (lineSymbol[line] != Bonus) continue;
        lineWins[line] = bonusAward;
        break;
    }
    AddToWin(bonusAward);
    lastWin += bonusAward;
    RecordBonusStatistics();
    for (LoopingMusicClass* music : {pawnShopMusic.get(), storeAmbience.get()})
        if (music) music->Stop();
    // The bonus game is ended before bonusTriggered is cleared and the spin is closed last.
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// What leaving now still owes beside the engine's fields. The garage sale leaves the window as it is,
// so the spin's win stands as shown while the sale is due or under way; the cash is only the money to
// buy with until the pawn shop takes it as the first of its total. In the pawn shop: the total and the
// offer on show, however far its count has gone.
int64_t VaridizErazeVadadozidiSlotGameClass::UnpaidFeatureWinnings() const {
    // A negative spin win counts as nothing owed.
    if (inGameBonusTriggered) return std::max(spinWin, 0);
    if (!bonusGameRunning || !bonusTriggered || spinState != PawnShop) return 0;
    // Widened to 64 bits before adding; e.g. a total of 3000 with 400 still counting owes 3400.
    return int64_t{pawnTotal} + (counting ? std::max(offerLeft, 0) : 0);
}

// ----- The engine's bonus slots -----

void VaridizErazeVadadozidiSlotGameClass::UpdateBonusGame() {
    // Only loops that are playing get updated.
    for (LoopingMusicClass* music :
         {pawnShopMusic.get(), garageSaleMusic.get(), garageSaleAmbience.get(), storeAmbience.get()})
        if (music && music->IsPlaying()) music->Update();
    const uint32_t now = timeGetTime();
    if (inGameBonusTriggered) {
        switch (spinState) {
        case DoorClosing:
            if (now - leverStepTime < DoorClosingMs) break;
            spinState = DoorRollingUp;
            PlayOnceIfAudible(garageDoorSample, EffectsVolumePercent());
            leverStepTime = now;
            break;
        case DoorRollingUp:
            if (now - leverStepTime < DoorRollingUpMs) break;
            spinState = MetersSliding;
            leverStepTime = now;
            break;
        case MetersSliding:
            // leverStepTime is left at the start of the slide, since DrawOverlay reads it to place
            // the sliding meters.
            if (now - leverStepTime >= MetersSlidingMs) spinState = Buying;
            break;
        case Buying:
            UpdateBuying();
            break;
        default:
            break;
        }
        return;
    }
    if (spinState == PawnShop) UpdatePawnShop();
}

bool VaridizErazeVadadozidiSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // The pawn shop is checked first because the garage-sale states end once FinishSale sets
    // PawnShop.
    if (spinState == PawnShop && bonusTriggered) return HandlePawnShopClick();
    if (spinState != Buying || !inGameBonusTriggered) return false;
    // The done button is tested before the items.
    if (PointInRect(x, y, DoneButton) && MayFinishSale()) {
        FinishSale();
        return true;
    }
    // After seven buys only the done button answers.
    if (boughtCount >= MaxItemsBought) return false;
    // An item that cannot be bought takes the click and nothing happens.
    const int32_t item = ItemAt(x, y);
    if (!CanBuy(item)) return false;
    BuyItem(item);
    return true;
}

// ----- Drawing -----

void VaridizErazeVadadozidiSlotGameClass::DrawTagNumber(int32_t x, int32_t y, int64_t value) {
    // Without the font nothing is drawn.
    if (!tagFont) return;
    char text[kFormatBufferSize];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    tagFont->DrawText(x, y, text, kFontCenter);
}

void VaridizErazeVadadozidiSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered)
        DrawGarageSale();
    else if (bonusTriggered)
        DrawPawnShop();
}

void VaridizErazeVadadozidiSlotGameClass::DrawGarageSale() {
    // Reels show only while the door closes, item pictures from then on; the frame and line
    // overlays go on top.
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    if (spinState == DoorClosing) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            DrawReel(reel);
    } else if (spinState == DoorRollingUp || spinState == MetersSliding) {
        for (int32_t item = 0; item < SaleItemCount; ++item)
            if (salePictures[item])
                salePictures[item]->Draw(BargainBuyerSaleItems[item].picture.x,
                                         BargainBuyerSaleItems[item].picture.y);
    } else if (spinState == Buying) {
        for (int32_t item = 0; item < SaleItemCount; ++item) {
            const Point at = BargainBuyerSaleItems[item].picture;
            // Bought items keep the mouse-over picture.
            const bool lit = item == hoveredItem || IsBought(item);
            ZandorSurface* picture = lit ? mouseOverPictures[item].get() : salePictures[item].get();
            if (picture) picture->Draw(at.x, at.y);
        }
    }
    DrawReelFrame();
    DrawLineBetOverlays();
}

void VaridizErazeVadadozidiSlotGameClass::DrawOverlay() {
    if (!inGameBonusTriggered || (spinState != MetersSliding && spinState != Buying)) return;
    dashboard::Tint(tagFont, RgbColour{255, 255, 255});
    if (spinState == MetersSliding) {
        // Elapsed time is capped at 100000 ms so the cast fits; the instructions tag slides from x
        // −312 to 4 by 632 ms, the tag meters from y 600 to 456 by 432 ms, the items meter from
        // −343 to 0 by 686 ms.
        const int32_t t = static_cast<int32_t>(std::min<uint32_t>(timeGetTime() - leverStepTime, 100000));
        if (instructionsTag) instructionsTag->Draw(std::min(t / 2, 316) - 312, InstructionsTagPoint.y);
        if (tagMeters) tagMeters->Draw(TagMetersPoint.x, 600 - std::min(t / 3, 144));
        DrawTagNumber(CashNumberPoint.x, 700 - std::min(t / 3, 144), cash);
        if (itemsMeter) itemsMeter->Draw(ItemsMeterPoint.x, std::min(t / 2, 343) - 343);
        return;
    }
    if (instructionsTag) instructionsTag->Draw(InstructionsTagPoint.x, InstructionsTagPoint.y);
    if (tagMeters) tagMeters->Draw(TagMetersPoint.x, TagMetersPoint.y);
    if (itemsMeter) itemsMeter->Draw(ItemsMeterPoint.x, ItemsMeterPoint.y);
    // Purchases stack 42 px apart from (18, 37); the seventh sits at y 289.
    for (int32_t slot = 0; slot < boughtCount && slot < MaxItemsBought; ++slot) {
        const int32_t item = boughtItems[slot];
        if (item >= 0 && purchasedPictures[item])
            purchasedPictures[item]->Draw(PurchasedListOrigin.x,
                                          PurchasedListOrigin.y + PurchasedListStep * slot);
    }
    // A buyable item under the pointer shows its price in white; an unbought one the cash cannot
    // cover shows it in red, since UpdateBuying leaves hoveredItem at -1 for it.
    if (hoveredItem >= 0) {
        DrawTagNumber(PriceTagNumberPoint.x, PriceTagNumberPoint.y, prices[hoveredItem]);
    } else {
        const Point mouse = GetMousePosition();
        const int32_t item = ItemAt(mouse.x, mouse.y);
        if (item >= 0 && !IsBought(item) && prices[item] > cash) {
            dashboard::Tint(tagFont, RgbColour{255, 0, 0});
            DrawTagNumber(PriceTagNumberPoint.x, PriceTagNumberPoint.y, prices[item]);
        }
    }
    // The tint is set back to white for the cash and for the next frame.
    dashboard::Tint(tagFont, RgbColour{255, 255, 255});
    DrawTagNumber(CashNumberPoint.x, CashNumberPoint.y, cash);
}

void VaridizErazeVadadozidiSlotGameClass::CommentText(char* buffer, size_t size) const {
    if (!buffer || size == 0) return;
    const PawnTexts& texts = BargainBuyerPawnTexts;
    const int32_t item = AppraisedItem();
    // Greeting, then between text, then the current reply, then the final text, in that priority.
    if (greetingShown) {
        std::snprintf(buffer, size, "%s", texts.greeting);
    } else if (typing) {
        std::snprintf(buffer, size, "%s", texts.between[std::clamp(betweenTextIndex, 0, LastBetweenText)]);
    } else if (!ended && item >= 0) {
        char paid[kFormatBufferSize];
        char offer[kFormatBufferSize];
        FormatWithCommas(paid, prices[item]);
        FormatWithCommas(offer, resaleValues[item]);
        // Each reply takes three strings in order: the item's name, the price paid and the offer,
        // both with commas.
        std::snprintf(buffer, size, texts.replies[std::clamp(replyClasses[item], 0, 5)],
                      BargainBuyerSaleItems[item].displayName, paid, offer);
    } else {
        std::snprintf(buffer, size, "%s", texts.finals[std::clamp(finalGrade, 0, 3)]);
    }
}

void VaridizErazeVadadozidiSlotGameClass::DrawPawnShop() {
    if (pawnShopBackground) pawnShopBackground->Draw(0, 0);
    if (commentBubble) commentBubble->Draw(CommentBubblePoint.x, CommentBubblePoint.y);
    // snprintf cuts a longer text to fit the 512 bytes.
    char text[512];
    CommentText(text, sizeof text);
    dashboard::Tint(commentFont, RgbColour{0, 0, 0});
    dashboard::DrawInBox(commentFont, CommentBox, text, 0);
    if (spinState != PawnShop) return;
    if (pawnMeter) pawnMeter->Draw(PawnMeterPoint.x, PawnMeterPoint.y);
    DrawTagNumber(StartingCashNumberPoint.x, StartingCashNumberPoint.y, startingCash);
    DrawTagNumber(PawnTotalNumberPoint.x, PawnTotalNumberPoint.y, pawnTotal);
}

// ----- Loading -----

void VaridizErazeVadadozidiSlotGameClass::InitBonusFontsStep(int32_t) {
    MakeIfEmpty(tagFont)->Init(23, 40, TagFontFile, 20, TagFontWidths, 10, '0');
    MakeIfEmpty(commentFont)->Init(30, 24, CommentFontFile, 94, CommentFontWidths, 94, ' ');
}

void VaridizErazeVadadozidiSlotGameClass::MakeBonusPicturesStep(int32_t) {
    for (Owned<ZandorSurface>* picture :
         {&instructionsTag, &itemsMeter, &tagMeters, &commentBubble, &pawnMeter, &pawnShopBackground})
        MakeIfEmpty(*picture);
    for (int32_t item = 0; item < SaleItemCount; ++item) {
        MakeIfEmpty(salePictures[item]);
        MakeIfEmpty(purchasedPictures[item]);
        MakeIfEmpty(mouseOverPictures[item]);
    }
}

// The items for sale at 65, as bought at 70, under the mouse at 75.
void VaridizErazeVadadozidiSlotGameClass::LoadSaleItemsStep(int32_t progress) {
    char name[96];
    for (int32_t item = 0; item < SaleItemCount; ++item) {
        const char* stem = BargainBuyerSaleItems[item].stem;
        if (progress == 65) {
            // E.g. the first item loads "SaleItems\Basketball.psd"; each name must fit 96 bytes.
            std::snprintf(name, sizeof name, "SaleItems\\%s.psd", stem);
            salePictures[item]->LoadFromFolder(name, true);
        } else if (progress == 70) {
            std::snprintf(name, sizeof name, "PurchasedItems\\%sPurchase.psd", stem);
            purchasedPictures[item]->LoadFromFolder(name, false);
        } else {
            std::snprintf(name, sizeof name, "MouseOvers\\%sMO.psd", stem);
            mouseOverPictures[item]->LoadFromFolder(name, true);
        }
    }
}

void VaridizErazeVadadozidiSlotGameClass::UnloadBonusGraphics() {
    tagFont.reset();
    commentFont.reset();
    for (int32_t item = 0; item < SaleItemCount; ++item) {
        salePictures[item].reset();
        purchasedPictures[item].reset();
        mouseOverPictures[item].reset();
    }
}
