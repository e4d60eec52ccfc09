// The sale of "Vudoz Arer": three or more scatters open into items on the reels, the player picks one,
// and its price is bid up to a target drawn in advance, then paid in multiples of the total bet.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/GoingOnce/GoingOnce.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace GoingOnce;

namespace {

// Each reel's open frame advances only when more than 67 ms have passed since that reel's last
// step. Reaching frame 10 and then triggering the pick takes eleven steps, so opening lasts at
// least 11 × 68 ms.
constexpr uint32_t OpenStepMs = 67;
constexpr uint32_t SelectStepMs = 68;
// In SaleBidding, each new bid or stop decision waits this long after the last state change
// stamped into leverStepTime.
constexpr uint32_t BidPauseMs = 1500;
// The zoom phase (bannerPhase 0) runs 400 ms and the fade phase (bannerPhase 1) runs 850 ms, so
// each banner lasts at least 1250 ms before the next decision.
constexpr uint32_t BannerZoomMs = 400;
constexpr uint32_t BannerFadeMs = 850;
constexpr uint32_t SoldShowMs = 2500;
// Hit box of a scatter cell, measured from the cell's top-left corner. DrawSale centres prices at
// offsets 58 and 52, which are half of 116 and 104.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
constexpr RgbColour Yellow{255, 255, 0};

// Draws a price at or above base. Base 10 gives (5r mod 2^32) % 21, so 10 to 30. Base 60 gives 60
// to 90. Any other base adds one of SmallSaleSteps, 1 to 10; base 1 gives 2 to 11.
int32_t DrawSalePrice(int32_t base) {
    const uint32_t r = RandomUInt32();
    if (base == 10) return base + static_cast<int32_t>(static_cast<uint32_t>(5u * r) % 21);
    if (base == 60) return base + static_cast<int32_t>(static_cast<uint32_t>(20u * r) % 31);
    return base + SmallSaleSteps[r % 19];
}

} // namespace

// Starts the sale in the opening state, with no item hovered or chosen. Because prices, target and
// item order are all drawn here, the outcome is fixed before the player picks.
void GoingOnceSlotGameClass::StartInGameBonus() {
    spinState = SaleOpening;
    chosenReel = hoveredReel = -1;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        saleItemOrder[reel] = reel;
    // A hundred random swaps of indices 0 to 4 keep saleItemOrder a permutation, so reels get
    // distinct item sets. A swap where j equals k leaves the order unchanged.
    for (int round = 0; round < 100; ++round) {
        const uint32_t j = RandomUInt32() % 5;
        const uint32_t k = RandomUInt32() % 5;
        std::swap(saleItemOrder[j], saleItemOrder[k]);
    }
    // Every reel shares one start time, so all items open in step and reach frame 10 together.
    const uint32_t now = timeGetTime();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        openFrame[reel] = 0;
        openTime[reel] = now;
    }
    selectFrame = 0;
    selectTime = now;
    // Bidding climbs from saleValue = saleBase toward saleTarget. The target is never below the
    // base, so the price only rises.
    saleValue = saleBase;
    saleTarget = DrawSalePrice(saleBase);
    // These prices are shown greyed on the unchosen items once the sale is sold.
    for (int32_t& value : reelSaleValues)
        value = DrawSalePrice(saleBase);
    PlayOnceIfAudible(scatterOpenSample, EffectsVolumePercent());
}

void GoingOnceSlotGameClass::PlaySaleBidSound() {
    PlayOnceIfAudible(saleBidSamples[RandomUInt32() % 3], EffectsVolumePercent());
}

// Scans reel by reel and returns the first scatter cell whose 116×104 box contains (x, y), or -1.
// Cells showing other symbols never match, so clicks on them are ignored.
int32_t GoingOnceSlotGameClass::ScatterReelAt(int32_t x, int32_t y) const {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != inGameBonusSymbol) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (PointInRect(x, y, cell.x, cell.y, CellWidth, CellHeight)) return reel;
        }
    return -1;
}

// Called each frame to drive the sale: Opening → Pick → Bidding, which alternates with GoingOnce
// and GoingTwice → Sold → EndSpin. The time t since leverStepTime sets the pace of every state
// after Pick; Pick leaves on a click in HandleSaleClick.
void GoingOnceSlotGameClass::UpdateSale() {
    const uint32_t now = timeGetTime();
    const uint32_t t = now - leverStepTime;
    switch (spinState) {
    case SaleOpening:
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            if (now - openTime[reel] <= OpenStepMs) continue;
            const int32_t next = openFrame[reel] + 1;
            openFrame[reel] = std::min(next, 10);
            // Reel 5's item opens last: once its frame would pass 10, every item is open.
            if (reel == ReelCount - 1 && next > 10) {
                spinState = SalePick;
                chosenReel = hoveredReel = -1;
                // Resetting leverStepTime makes DrawSale's select overlay fade in from zero when
                // picking begins.
                leverStepTime = now;
            }
            openTime[reel] = now;
        }
        break;
    case SalePick: {
        if (now - selectTime >= SelectStepMs) {
            // Cycles frames 0 to 10 and then wraps back to 0.
            selectFrame = selectFrame >= 10 ? 0 : selectFrame + 1;
            selectTime = now;
        }
        const int32_t before = hoveredReel;
        hoveredReel = ScatterReelAt(GetMouseX(), GetMouseY());
        // Plays the sound only when the pointer enters a different scatter, not while it rests on
        // one or moves off.
        if (hoveredReel >= 0 && hoveredReel != before)
            PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
        break;
    }
    case SaleBidding:
        if (t < BidPauseMs) break;
        // At the target the sale always moves to "going once". Below it, a one-in-three draw can
        // stop the bidding early.
        if (saleValue == saleTarget || RandomUInt32() % 3 == 0) {
            spinState = SaleGoingOnce;
            bannerPhase = 0;
            lastVoice = GoingOnceLine;
            PlayAuctioneerVoice(GoingOnceLine);
            leverStepTime = now;
            break;
        }
        {
            // Each step is smaller than the gap, so saleValue never passes the target. For
            // example, a gap of 25 takes a step of 5 to 16 and leaves a gap of 9 to 20; gaps of 5
            // or less step by 1.
            const int32_t gap = saleTarget - saleValue;
            int32_t step = 1;
            if (gap > 20)
                step = static_cast<int32_t>(RandomUInt32() % 12 + 5);
            else if (gap > 10)
                step = static_cast<int32_t>(RandomUInt32() % 7 + 2);
            else if (gap > 5)
                step = static_cast<int32_t>(RandomUInt32() % 3 + 1);
            saleValue += step;
        }
        PlaySaleBidSound();
        leverStepTime = now;
        break;
    case SaleGoingOnce:
    case SaleGoingTwice:
        // A banner first zooms for 400 ms, then fades for 850 ms, before the sale decides what
        // comes next.
        if (bannerPhase == 0) {
            if (t >= BannerZoomMs) {
                bannerPhase = 1;
                leverStepTime = now;
            }
            break;
        }
        if (t < BannerFadeMs) break;
        // Below the target, "going twice" always drops back to bidding with one more unit, and
        // "going once" does so on a coin flip. At the target, the banners run once, then twice,
        // then sold.
        if (saleValue != saleTarget && (spinState == SaleGoingTwice || RandomUInt32() % 2 == 0)) {
            spinState = SaleBidding;
            bannerPhase = 0;
            ++saleValue;
            PlaySaleBidSound();
        } else if (spinState == SaleGoingOnce) {
            spinState = SaleGoingTwice;
            bannerPhase = 0;
            lastVoice = GoingTwiceLine;
            PlayAuctioneerVoice(GoingTwiceLine);
        } else {
            spinState = SaleSold;
            lastVoice = Sold;
            PlayAuctioneerVoice(Sold);
        }
        leverStepTime = now;
        break;
    case SaleSold: {
        if (t < SoldShowMs) break;
        // Clears the win mark on each scatter cell outside the chosen reel.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reel != chosenReel && reelWindow[reel][row] == inGameBonusSymbol) winCells[reel][row] = 0;
        // Pays the price times the total bet: a price of 25 at a total bet of 40 pays 1000. The
        // award goes to the bonus line slot and to both win totals, then the trigger is cleared
        // and the spin ends.
        const int32_t award = saleValue * totalBet;
        lineWins[inGameBonusLineIndex] = award;
        spinWin += award;
        lastWin += award;
        inGameBonusTriggered = 0;
        saleDone = 1;
        EndSpin();
        break;
    }
    default:
        break;
    }
}

// Acts only during the pick and only on a scatter cell; it returns false otherwise. Stamping
// leverStepTime starts the first 1500 ms bid pause and the chosen item's rising price.
bool GoingOnceSlotGameClass::HandleSaleClick(int32_t x, int32_t y) {
    if (spinState != SalePick) return false;
    const int32_t reel = ScatterReelAt(x, y);
    if (reel < 0) return false;
    chosenReel = reel;
    spinState = SaleBidding;
    PlaySaleBidSound();
    leverStepTime = timeGetTime();
    return true;
}

// Redraws the whole sale scene every frame, using the same t as UpdateSale. Plain symbols are
// drawn first, then scatter cells as sale items, then the message, the reel frame and any banner
// on top.
void GoingOnceSlotGameClass::DrawSale() {
    const uint32_t t = timeGetTime() - leverStepTime;
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);

    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            if (symbol != inGameBonusSymbol) {
                if (ZandorSurface* picture = SymbolPicture(symbol)) picture->Draw(cell.x, cell.y);
            }
        }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != inGameBonusSymbol) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            // The clamps keep the item set within 0 to SaleItemSets − 1 and the open frame within
            // 0 to 10.
            const int32_t set = std::clamp(saleItemOrder[reel], 0, SaleItemSets - 1);
            const int32_t frame = std::clamp(openFrame[reel], 0, 10);
            const bool chosen = reel == chosenReel;
            // The hovered item shows its fully open frame without the select overlay.
            if (spinState == SalePick && reel == hoveredReel) {
                if (saleItemFrames[set][10]) saleItemFrames[set][10]->Draw(cell.x, cell.y);
                continue;
            }
            if (saleItemFrames[set][frame]) saleItemFrames[set][frame]->Draw(cell.x, cell.y);
            if (spinState == SalePick) {
                ZandorSurface* overlay = selectItemFrames[std::clamp(selectFrame, 0, 10)];
                if (overlay)
                    overlay->DrawBlended(cell.x, cell.y, static_cast<int>(std::min<uint32_t>(255, t / 3)));
            } else if (spinState == SaleBidding && chosen && scatterFont) {
                // The price rises 1 px every 5 ms, up to 300 px at 1500 ms, which is one bid
                // pause. It starts fading after 300 ms and is gone by 810 ms; each bid resets t.
                const int32_t rise = static_cast<int32_t>(std::min<uint32_t>(300, t / 5));
                const int32_t fade =
                    t < 300 ? 0 : static_cast<int32_t>(std::min<uint32_t>(255, (t - 300) / 2));
                DrawNumber(scatterFont, saleValue * totalBet, Point{cell.x + 58, cell.y + 52 - rise},
                           kFontCenter | kFontCenterVertical, 255 - fade);
            } else if (spinState == SaleSold) {
                // Scale grows by 0.01 every 40 ms up to 0.5 at 2000 ms. Before 40 ms the scale is
                // 0 and nothing is drawn.
                const float scale = static_cast<float>(std::min<uint32_t>(50, t / 40)) / 100.0f;
                if (scale > 0.0f)
                    DrawNumberScaled(chosen ? scatterFont.get() : scatterFontGrey.get(),
                                     (chosen ? saleValue : reelSaleValues[reel]) * totalBet,
                                     Point{cell.x + 58, cell.y + 52}, scale);
            }
        }

    char text[48] = "";
    if (spinState == SalePick)
        std::snprintf(text, sizeof text, "CLICK A SCATTER ITEM TO SELL");
    else if (spinState >= SaleBidding && spinState <= SaleSold)
        std::snprintf(text, sizeof text, "SCATTER AWARD: %d", saleValue * totalBet);
    if (text[0]) {
        dashboard::Tint(infoFontB, Yellow);
        dashboard::DrawInBox(infoFontB, messageBox, text, dashboard::CentreBoth);
    }
    DrawReelFrame();
    if (spinState == SaleGoingOnce) DrawBanner(goingOnceBanner, Point{159, 134}, t);
    if (spinState == SaleGoingTwice) DrawBanner(goingTwiceBanner, Point{159, 134}, t);
}
