// The pictures of "Vudoz Arer": the staged loading, the reels at rest, the win animations with the
// sold scatter item, the staged animation of the bonus line and the logo.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/GoingOnce/GoingOnce.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace GoingOnce;

namespace {

// Loads, frees and draws the machine's pictures. LoadGraphics runs the LoadSteps table, and
// UnloadGraphics frees what the table made and then what the member steps made. The bonus-line
// animation keeps three values: stage, frame and time. SetFeatureStartDelay and RestartAnimations
// reset them, StepBonusLineAnimation advances them and DrawBonusLineAnimation draws the three
// trigger symbols from them, so each caller steps before it draws. BonusLineStepMs is the least
// gap between two frames.
constexpr uint32_t BonusLineStepMs = 50;
// When the caller asks for a repeat, the finished line starts over after this long.
constexpr uint32_t BonusLineRepeatMs = 2000;
// The last frame of each stage of the bonus-line animation; stage 3 holds.
constexpr int32_t StageLastFrame[3] = {12, 12, 23};
// The symbols DrawReel passes to its rule as trigger symbols; DrawWinningSymbols skips them and
// DrawBonusLineAnimation draws them itself.
constexpr int32_t BonusFamily[3] = {Bonus, Auctioneer, Seller};

// Reuses the surface if one already exists and loads the file into it; alpha defaults to true.
void LoadPicture(Owned<ZandorSurface>& picture, const std::string& name, bool alpha = true) {
    MakeIfEmpty(picture)->LoadFromFolder(name, alpha);
}

} // namespace

// ----- Loading -----

namespace {
using Machine = GoingOnceSlotGameClass;
// Rows run in order, and same-named files such as Background.psd and Table.psd appear after
// different Plan::Folder rows and go into different members.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, &Machine::ForgetWinArtStep},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, &Machine::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("SlotCase800.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("25SkittleL.psd", "25SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    // Ids 1 to 4, 5 to 9, then 10 to 14; the patterns are whole paths.
    {30, Plan::Animations("", AnimationFiles, 0, 4)},
    {35, Plan::Animations("", AnimationFiles, 4, 5)},
    {40, Plan::Animations("", AnimationFiles, 9, SymbolCount - 9)},
    {45, Plan::Logo(LogoPattern, 0, false, AnimationFrameMs)},
    {45, Plan::Folder(SymbolsFolder)},
    {45, &Machine::SaleFramesStep},
    {50, &Machine::LoadBonusFontsStep},
    {55, Plan::Nothing()},
    {60, Plan::Folder(AuctioneerFolder)},
    {60, &Machine::acceptBidButton, "AcceptBidButton.psd", true},
    {60, &Machine::acceptBidButtonBlink, "AcceptBidButtonBlink.psd", true},
    {60, &Machine::auctionAmountBox, "AmountBox.psd", true},
    {60, &Machine::auctionBackground, "Background.psd", false},
    {60, &Machine::beginButton, "BeginButton.psd", true},
    {60, &Machine::beginButtonBlink, "BeginButtonBlink.psd", true},
    {60, &Machine::endBox, "EndBox.psd", true},
    {65, &Machine::frontChairs1, "FrontChairs1.psd", true},
    {65, &Machine::frontChairs2, "FrontChairs2.psd", true},
    {65, &Machine::goingOnceBanner, "VudozArer.psd", true},
    {65, &Machine::goingTwiceBanner, "GoingTwice.psd", true},
    {65, &Machine::nextItemButton, "GoToNextItemButton.psd", true},
    {65, &Machine::nextItemButtonBlink, "GoToNextItemButtonBlink.psd", true},
    {65, &Machine::orPicture, "OR.psd", true},
    {65, &Machine::auctionSelectBox, "SelectBox.psd", true},
    {65, &Machine::auctionTable, "Table.psd", true},
    {70, &Machine::LoadAuctionItemsStep},
    {75, &Machine::LoadSelectItemsStep},
    {80, Plan::Folder(SellerFolder)},
    {80, &Machine::LoadPaddlesStep},
    {80, &Machine::sellerBackground, "Background.psd", false},
    {80, &Machine::sellerFrontChairs, "FrontChairs.psd", true},
    {80, &Machine::sellerTable, "Table.psd", true},
    {85, &Machine::LoadBiddersStep},
    {87, &Machine::LoadBidderPosesStep},
    {90, &Machine::LoadItemCardsStep},
    {95, &Machine::LoadSellerItemsStep},
    {95, &Machine::sellerAmountBox, "AmountBox.psd", true},
    {95, &Machine::clickToContinue, "ClickToContinue.psd", true},
    {95, &Machine::sellerSelectBox, "SelectBox.psd", true},
    {95, &Machine::totalPicture, "TOTAL.psd", true},
};
} // namespace

// The engine makes these when it needs them.
void GoingOnceSlotGameClass::ForgetWinArtStep(int32_t) {
    shownPaylinePicture.reset();
    for (Owned<ZandorSurface>& frame : winBoxFrames)
        frame.reset();
}

// The logo and the animations let go of any frames they shared before they get their own.
void GoingOnceSlotGameClass::AllocateAnimationsStep(int32_t) {
    logoAnimation.ForgetFrames();
    logoAnimation.AllocateFrames(LogoFrames);
    for (int i = 0; i < SymbolCount; ++i) {
        symbolAnimations[i].ForgetFrames();
        // Each symbol's frame count comes from its AnimationFiles row; animation index i belongs
        // to symbol id i + 1.
        symbolAnimations[i].AllocateFrames(AnimationFiles[i].frames);
    }
}

// The sale's select-item frames and its item sets.
void GoingOnceSlotGameClass::SaleFramesStep(int32_t) {
    // snprintf cuts a name longer than 159 characters rather than writing past the buffer.
    char name[160];
    for (int frame = 0; frame < SaleOpenFrames; ++frame) {
        std::snprintf(name, sizeof name, SelectItemPattern, frame);
        LoadPicture(selectItemFrames[frame], name);
    }
    for (int set = 0; set < SaleItemSets; ++set)
        for (int frame = 0; frame < SaleItemFrames; ++frame) {
            // Every item set has its own pattern, each filled with the frame number.
            std::snprintf(name, sizeof name, SaleItemPatterns[set], frame);
            LoadPicture(saleItemFrames[set][frame], name);
        }
}

// The base game's plan up to 50, the auction and the sale's after.
void GoingOnceSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void GoingOnceSlotGameClass::LoadBonusFontsStep(int32_t) {
    // Resetting with a new font replaces any font from an earlier load; the two scatter fonts
    // share one widths table.
    scatterFont.reset(new FontClass);
    scatterFont->Init(57, 88, std::string(SymbolsFolder) + "ScatterSymbols\\ScatterFont.psd", 10,
                      ScatterFontWidths, 10, '0');
    scatterFontGrey.reset(new FontClass);
    scatterFontGrey->Init(57, 88, std::string(SymbolsFolder) + "ScatterSymbols\\ScatterFontGrey.psd", 10,
                          ScatterFontWidths, 10, '0');
    smallFont.reset(new FontClass);
    // The small font is read from the auctioneer folder.
    smallFont->Init(45, 46, std::string(AuctioneerFolder) + "SmallFont.psd", 10, SmallFontWidths, 10, '0');
}

void GoingOnceSlotGameClass::LoadAuctionItemsStep(int32_t) {
    char name[160];
    for (int i = 0; i < 10; ++i) {
        // Ten multipliers, 1X to 10X, at index 0 to 9, each with a grey version.
        std::snprintf(name, sizeof name, "BigMultipliers\\%dX.psd", i + 1);
        LoadPicture(bigMultipliers[i], name);
        std::snprintf(name, sizeof name, "BigMultipliers\\%dXgrey.psd", i + 1);
        LoadPicture(bigMultipliersGrey[i], name);
    }
    for (int i = 0; i < 10; ++i) {
        std::snprintf(name, sizeof name, "Items\\Item%d.psd", i + 1);
        LoadPicture(itemLabels[i], name);
    }
    for (int i = 0; i < ItemCount; ++i) {
        // The item pictures use the lower-case names, while the select items below use ItemNames.
        std::snprintf(name, sizeof name, "Items\\%s.psd", ItemLowerNames[i]);
        LoadPicture(itemPictures[i], name);
    }
}

void GoingOnceSlotGameClass::LoadSelectItemsStep(int32_t) {
    char name[160];
    for (int i = 0; i < ItemCount; ++i) {
        std::snprintf(name, sizeof name, "SelectItems\\%s.psd", ItemNames[i]);
        LoadPicture(selectItems[i], name);
    }
    for (int i = 0; i < ItemCount; ++i) {
        // The MO pictures follow the plain select items, one for each item.
        std::snprintf(name, sizeof name, "SelectItems\\%sMO.psd", ItemNames[i]);
        LoadPicture(selectItemsMO[i], name);
    }
    for (int i = 0; i < 10; ++i) {
        std::snprintf(name, sizeof name, "SmallMultipliers\\%dx.psd", i + 1);
        LoadPicture(smallMultipliers[i], name);
    }
}

void GoingOnceSlotGameClass::LoadPaddlesStep(int32_t) {
    char name[160];
    for (int i = 0; i < 10; ++i) {
        // Paddle index i holds value i + 1; DrawBidder picks the paddle by bid clamped to 0 to 9.
        std::snprintf(name, sizeof name, "%dx.psd", i + 1);
        LoadPicture(paddles[i], name);
    }
}

void GoingOnceSlotGameClass::LoadBiddersStep(int32_t) {
    char name[160];
    for (int i = 0; i < ItemCount; ++i) {
        std::snprintf(name, sizeof name, "AmountItems\\%s.psd", SellerItemNames[i]);
        LoadPicture(amountItems[i], name);
    }
    for (int b = 0; b < 5; ++b) {
        LoadPicture(bidderBodies[b], BidderPictures[b].body);
        // Six arm pictures per bidder, matching the 0 to 5 picture range in DrawBidder; the
        // pattern takes numbers 1 to 6.
        for (int arm = 0; arm < 6; ++arm) {
            std::snprintf(name, sizeof name, BidderPictures[b].arms, arm + 1);
            LoadPicture(bidderArms[b][arm], name);
        }
    }
}

void GoingOnceSlotGameClass::LoadBidderPosesStep(int32_t) {
    // The second poses and blink overlays that DrawBidder uses during blinks.
    for (int b = 0; b < 5; ++b)
        LoadPicture(bidderSecondPoses[b], BidderPictures[b].secondPose);
    for (int b = 0; b < 5; ++b)
        LoadPicture(bidderBlinks[b], BidderPictures[b].blink);
}

void GoingOnceSlotGameClass::LoadItemCardsStep(int32_t) {
    char name[160];
    for (int i = 0; i < 10; ++i) {
        std::snprintf(name, sizeof name, "ItemCards\\Card%d.psd", i + 1);
        LoadPicture(itemCards[i], name);
    }
    for (int i = 0; i < ItemCount; ++i) {
        std::snprintf(name, sizeof name, "LargeItems\\%s.psd", ItemNames[i]);
        LoadPicture(largeItems[i], name);
    }
}

void GoingOnceSlotGameClass::LoadSellerItemsStep(int32_t) {
    char name[160];
    for (int i = 0; i < 10; ++i) {
        std::snprintf(name, sizeof name, "Multipliers\\%dx.psd", i + 1);
        LoadPicture(panelMultipliers[i], name);
    }
    for (int i = 0; i < ItemCount; ++i) {
        std::snprintf(name, sizeof name, "SelectItems\\%s.psd", SellerItemNames[i]);
        // Each seller item has three states: plain, MO and Selected.
        LoadPicture(sellerSelectItems[i], name);
        std::snprintf(name, sizeof name, "SelectItems\\%sMO.psd", SellerItemNames[i]);
        LoadPicture(sellerSelectItemsMO[i], name);
        std::snprintf(name, sizeof name, "SelectItems\\%sSelected.psd", SellerItemNames[i]);
        LoadPicture(sellerSelectItemsSelected[i], name);
    }
}

// What the bonus's own steps made; the plan's rows free the rest.
void GoingOnceSlotGameClass::UnloadBonusGraphics() {
    scatterFont.reset();
    scatterFontGrey.reset();
    smallFont.reset();
    // Walks each array through a pointer and resets every element; entries that were never loaded
    // are already empty.
    for (auto* pictures :
         {&bigMultipliers, &bigMultipliersGrey, &itemLabels, &itemPictures, &selectItems, &selectItemsMO,
          &smallMultipliers, &paddles, &amountItems, &itemCards, &largeItems, &panelMultipliers,
          &sellerSelectItems, &sellerSelectItemsMO, &sellerSelectItemsSelected})
        for (Owned<ZandorSurface>& picture : *pictures)
            picture.reset();
    for (auto* pictures : {&bidderBodies, &bidderSecondPoses, &bidderBlinks})
        for (Owned<ZandorSurface>& picture : *pictures)
            picture.reset();
    // The arms form a two-level array, so each bidder's row is walked in turn.
    for (auto& arms : bidderArms)
        for (Owned<ZandorSurface>& picture : arms)
            picture.reset();
}

void GoingOnceSlotGameClass::UnloadGraphics() {
    // The planned pictures go first, then the bonus step's pictures, then the win art and sale
    // frames the member steps made.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    shownPaylinePicture.reset();
    for (Owned<ZandorSurface>& frame : winBoxFrames)
        frame.reset();
    for (Owned<ZandorSurface>& picture : selectItemFrames)
        picture.reset();
    for (auto& set : saleItemFrames)
        for (Owned<ZandorSurface>& picture : set)
            picture.reset();
}

// ----- Small drawing helpers -----

void GoingOnceSlotGameClass::DrawNumber(FontClass* font, int32_t value, Point at, int flags,
                                        int alpha) const {
    // A null font draws nothing.
    if (!font) return;
    char text[kFormatBufferSize];
    FormatNumber(text, value, false);
    font->DrawText(at.x, at.y, text, flags, alpha);
}

void GoingOnceSlotGameClass::DrawNumberScaled(FontClass* font, int32_t value, Point centre,
                                              float scale) const {
    if (!font) return;
    char text[kFormatBufferSize];
    FormatNumber(text, value, false);
    font->DrawTextScaled(centre.x, centre.y, text, kFontCenter | kFontCenterVertical, scale);
}

void GoingOnceSlotGameClass::DrawCentred(ZandorSurface* picture, Point centre, int alpha) const {
    if (!picture) return;
    // Integer halves place the centre, e.g. a 101-wide picture centred at x 200 starts at 150.
    const int x = centre.x - picture->Width() / 2;
    const int y = centre.y - picture->Height() / 2;
    // Alpha of 255 or more draws opaque; a negative alpha is raised to 0.
    if (alpha >= 255)
        picture->Draw(x, y);
    else
        picture->DrawBlended(x, y, std::max(alpha, 0));
}

void GoingOnceSlotGameClass::DrawBanner(ZandorSurface* banner, Point corner, uint32_t t) const {
    if (!banner) return;
    // Phase 0 zooms: t 150 gives 50/100, scale 0.5, and full size from t 300; t below 3 gives
    // scale 0 and draws nothing.
    if (bannerPhase == 0) {
        // Zooms in about its full-size centre over 300 ms.
        const float scale = static_cast<float>(std::min<uint32_t>(100, t / 3)) / 100.0f;
        if (scale <= 0.0f) return;
        const float cx = corner.x + banner->Width() / 2.0f;
        const float cy = corner.y + banner->Height() / 2.0f;
        banner->DrawScaled(static_cast<int>(cx - banner->Width() * scale / 2.0f),
                           static_cast<int>(cy - banner->Height() * scale / 2.0f), scale);
        return;
    }
    // Later phases fade out: t 300 gives alpha 155, and from t 765 the banner is gone.
    const int alpha = 255 - static_cast<int>(std::min<uint32_t>(255, t / 3));
    if (alpha > 0) banner->DrawBlended(corner.x, corner.y, alpha);
}

// ----- The reels -----

void GoingOnceSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    rule.triggerSymbols = BonusFamily;
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void GoingOnceSlotGameClass::StepBonusLineAnimation(bool withSounds, bool repeat) {
    const uint32_t now = timeGetTime();
    const int32_t volume = EffectsVolumePercent();
    // Stage 3 holds every symbol on its last frame until a repeat resets the line.
    if (bonusSymbolStage >= 3) {
        if (repeat && now - bonusSymbolTime > BonusLineRepeatMs) {
            bonusSymbolStage = 0;
            bonusSymbolFrame = 0;
            bonusSymbolTime = now;
        }
        return;
    }
    // The second gavel blow is started on every frame until the second symbol's first step.
    if (withSounds && bonusSymbolStage == 1 && bonusSymbolFrame == 0 && gavelSample2)
        if (volume != 0) gavelSample2->PlayOnce(volume);
    // A frame advances at most once per call and only after more than 50 ms, so slow calls slow
    // the line.
    if (now - bonusSymbolTime <= BonusLineStepMs) return;
    // Stage sounds start when frame 0 is about to become 1: the first gavel for stage 0 and the
    // bonus sound for stage 2.
    if (withSounds && bonusSymbolFrame == 0) {
        if (bonusSymbolStage == 0) PlayOnceIfAudible(gavelSample1, volume);
        if (bonusSymbolStage == 2) PlayOnceIfAudible(bonusSample, volume);
    }
    ++bonusSymbolFrame;
    bonusSymbolTime = now;
    // Stage 0 runs frames 0 to 12, thirteen steps of over 50 ms each, before stage 1 begins at
    // frame 0.
    if (bonusSymbolFrame > StageLastFrame[bonusSymbolStage]) {
        ++bonusSymbolStage;
        bonusSymbolFrame = 0;
    }
}

void GoingOnceSlotGameClass::DrawBonusLineAnimation() {
    for (int32_t reel = 0; reel < 3; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            // Reels 0 and 1 expect the Bonus symbol; reel 2 expects the Auctioneer or Seller
            // symbol, depending on the bonus.
            const int32_t wanted = reel < 2 ? Bonus : bonusKind == AuctioneerBonus ? Auctioneer : Seller;
            if (symbol != wanted) continue;
            int32_t frame = 0;
            // Reels whose stage has passed hold their last frame, 12 or 23 as in StageLastFrame;
            // the current reel shows the live frame, and later reels show frame 0.
            if (bonusSymbolStage > reel)
                frame = reel < 2 ? 12 : 23;
            else if (bonusSymbolStage == reel)
                frame = bonusSymbolFrame;
            const Point cell = cellPositions[reel * RowCount + row];
            // Symbol ids start at 1 and animation indices at 0.
            symbolAnimations[symbol - 1].DrawFrame(cell.x, cell.y, frame);
        }
}

void GoingOnceSlotGameClass::DrawSoldItem(int32_t reel, Point corner) {
    // The set is clamped, and frame 10 of that set is drawn as the still picture.
    const int32_t set = std::clamp(saleItemOrder[reel], 0, SaleItemSets - 1);
    if (saleItemFrames[set][10]) saleItemFrames[set][10]->Draw(corner.x, corner.y);
    const bool chosen = reel == chosenReel;
    // The chosen reel shows saleValue in the full-colour font and the others show their own value
    // in grey, both times totalBet, e.g. 5 × 20 = 100 drawn at half scale.
    DrawNumberScaled(chosen ? scatterFont.get() : scatterFontGrey.get(),
                     (chosen ? saleValue : reelSaleValues[reel]) * totalBet,
                     Point{corner.x + 58, corner.y + 52}, 0.5f);
}

void GoingOnceSlotGameClass::DrawWinningSymbols() {
    // Updates animation indices 0 to Scatter − 1, then the Wild animation on its own.
    for (int i = 0; i < Scatter; ++i)
        symbolAnimations[i].UpdateHoldLast(0);
    symbolAnimations[Wild - 1].UpdatePingPong(0, 0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || symbol < 1 || symbol > SymbolCount) continue;
            // The bonus family is drawn by DrawBonusLineAnimation below.
            if (symbol == Bonus || symbol == Auctioneer || symbol == Seller) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            // After the sale, a winning scatter shows its sold item in place of its animation.
            if (symbol == Scatter && saleDone)
                DrawSoldItem(reel, cell);
            else
                symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
        }
    // The win display repeats the line without sounds.
    StepBonusLineAnimation(false, true);
    DrawBonusLineAnimation();
}

void GoingOnceSlotGameClass::DrawBonusTrigger() {
    // The trigger plays the sounds and runs the line once, holding at stage 3.
    StepBonusLineAnimation(true, false);
    DrawBonusLineAnimation();
}

void GoingOnceSlotGameClass::SetFeatureStartDelay() {
    // Starts the line from stage 0, frame 0, timed from now.
    bonusSymbolStage = 0;
    bonusSymbolFrame = 0;
    bonusSymbolTime = timeGetTime();
}

void GoingOnceSlotGameClass::RestartAnimations() {
    // Clearing saleDone makes scatters animate again in place of showing their sold items.
    saleDone = 0;
    RestartAllSymbolAnimations(symbolAnimations);
    // Restarts the reel scroll easing, timed from the same moment as the bonus line.
    reelMotion.scrollEasing = 0;
    const uint32_t now = timeGetTime();
    reelMotion.scrollEaseStartTime = now;
    bonusSymbolStage = 0;
    bonusSymbolFrame = 0;
    bonusSymbolTime = now;
}

void GoingOnceSlotGameClass::DrawLogo() {
    logoAnimation.UpdateHoldEnds(1000, 5000);
    logoAnimation.DrawCurrentFrame(402, 520);
}
