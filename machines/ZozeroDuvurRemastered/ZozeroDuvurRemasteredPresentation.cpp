// The drawing of "Zozero Duvur Remastered": the winning-symbol animations with the arrows their wilds
// shoot, the heart boxes, the free-spin reel plate and its fades, the free-spin banner and the cupid.
#include <algorithm>

#include "machines/ZozeroDuvurRemastered/ZozeroDuvurRemastered.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace ZozeroDuvurRemastered;

namespace {

// A heart's animation is drawn this far left of and above its cell.
constexpr int32_t HeartShiftX = 37;
constexpr int32_t HeartShiftY = 4;
// An arrow leaves the wild here, relative to its cell, and flies to the screen's right edge at this
// pace per reel it crosses, rising as it goes.
constexpr int32_t ArrowStartX = 93;
constexpr int32_t ArrowStartY = 33;
// A flight lasts 175 ms per reel left to cross: from reel index 1 an arrow crosses four reels in
// 700 ms and rises 40 px.
constexpr double ArrowMsPerReel = 175.0;
constexpr double ArrowRisePerReel = 10.0;
constexpr double ScreenRight = 800.0;
// The animation position at which a winning wild fires its arrow.
constexpr int ArrowFirePosition = 8;

// The closing fade starts more than 2 s after the last win cycle of a round.
constexpr uint32_t RoundEndWaitMs = 2000;
// One alpha step per 10 ms, so a full fade-out takes 2.55 s; the fade-in, at 8 ms per step, takes
// 2.04 s.
constexpr uint32_t PlateFadeOutStepMs = 10;
constexpr uint32_t PlateFadeInStepMs = 8;

// Banner and cupid frames advance once more than 50 ms have passed.
constexpr uint32_t FrameStepMs = 50;
constexpr int32_t BannerX = 129;
// The banner slides in from y 600 to 0 over 1 s, holds 2 s, then rises 350 px per second.
constexpr double BannerSlideMs = 1000.0;
constexpr uint32_t BannerHoldMs = 2000;
constexpr double BannerRise = 350.0;

// Cupid x is picked from 0 to 627.
constexpr uint32_t CupidXRange = 628;
constexpr uint32_t CupidFlightMs = 2000;
// The cupid climbs from y 600 toward -190, reached at 1750 ms. Its flight lasts 2000 ms, so it
// ends near y -303, past the top.
constexpr double CupidRiseMs = 1750.0;
constexpr double CupidTopY = -190.0;

// The trigger animation draws the Bonus cells in state 9.
constexpr int32_t TriggerSymbols[] = {BonusSymbol};

bool IsWild(int32_t symbol) {
    return symbol == FreeSpinWild || symbol == BaseGameWild;
}

// 60 to 210 s in steps of 30.
uint32_t NextCupidDelay() {
    // Example: a remainder of 3 gives (3 + 2) x 30000 = 150000 ms.
    return (RandomUInt32() % 6 + 2) * 30000;
}

} // namespace

// ----- Winning symbols and arrows -----

void ZozeroDuvurRemasteredSlotGameClass::DrawWinningSymbols() {
    // One animation per symbol serves every cell showing it, so all such cells show the same
    // frame; each animation advances once here per call.
    for (int i = 0; i < SymbolCount; ++i) {
        if (SymbolAnimations[i].pingPong)
            symbolAnimations[i].UpdatePingPong(0, 0);
        else
            symbolAnimations[i].UpdateHoldLast(SymbolAnimations[i].holdMs);
    }
    auto markedSymbol = [this](int32_t reel, int32_t row) {
        const int32_t symbol = reelWindow[reel][row];
        // Yields 0 for cells that did not win or for ids outside 1 to SymbolCount, which keeps
        // symbol - 1 inside symbolAnimations.
        return winCells[reel][row] && symbol >= 1 && symbol <= SymbolCount ? symbol : 0;
    };
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = markedSymbol(reel, row);
            if (!symbol) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            if (symbol == FreeSpinHeart)
                symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x - HeartShiftX, cell.y - HeartShiftY);
            else
                symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
        }
    }

    // The arrows fly over every animation. Each pass of a wild's animation through its firing position
    // shoots another.
    const uint32_t now = timeGetTime();
    // A second pass after all animations, so that arrows sit on top.
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = markedSymbol(reel, row);
            if (!IsWild(symbol)) continue;
            const int32_t index = reel * RowCount + row;
            // Only one arrow per cell flies at a time. While the animation sits at position 8, a
            // landed arrow is replaced at once.
            if (!arrowFlying[index] && symbolAnimations[symbol - 1].GetPosition() == ArrowFirePosition) {
                arrowFlying[index] = 1;
                arrowStart[index] = now;
            }
            if (!arrowFlying[index]) continue;
            // A wild on reel index 0 crosses 5 reels in 875 ms; one on index 4 crosses a single
            // reel in 175 ms.
            const double reelsToCross = ReelCount - reel;
            // Unsigned subtraction keeps the elapsed time right across a timer wrap.
            const double t = (now - arrowStart[index]) / (reelsToCross * ArrowMsPerReel);
            // A landed arrow is cleared without being drawn.
            if (t >= 1.0) {
                arrowFlying[index] = 0;
                continue;
            }
            const Point cell = cellPositions[index];
            const double startY = cell.y + ArrowStartY;
            // Straight-line flight: x runs from the wild's launch point to 800, and y rises 10 px
            // per reel crossed.
            const double x = (1.0 - t) * (cell.x + ArrowStartX) + t * ScreenRight;
            const double y = (1.0 - t) * startY + t * (startY - ArrowRisePerReel * reelsToCross);
            if (wildArrowPicture) wildArrowPicture->Draw(static_cast<int>(x), static_cast<int>(y));
        }
    }
}

void ZozeroDuvurRemasteredSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    const uint32_t now = timeGetTime();
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell) {
        // Arrows are grounded along with the animations, so no flight from an earlier win carries
        // over.
        arrowFlying[cell] = 0;
        arrowStart[cell] = now;
    }
}

void ZozeroDuvurRemasteredSlotGameClass::DrawFreeSpinsTrigger() {
    FrameAnimation& animation = symbolAnimations[Bonus - 1];
    // The Bonus animation plays once and holds its last frame for TriggerBonusHoldMs.
    animation.UpdateHoldLast(TriggerBonusHoldMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == freeSpinSymbol) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation.DrawCurrentFrame(cell.x, cell.y);
            }
}

// The bonus pseudo-line holds the spins the hearts of a free spin added: boxed hearts and their count.
void ZozeroDuvurRemasteredSlotGameClass::DrawBonusGameWin() {
    DrawFeatureWin(bonusSymbol, bonusLineIndex, "", "FREE SPINS ADDED: ", false);
}

// ----- Reels and the free-spin plate -----

bool ZozeroDuvurRemasteredSlotGameClass::RoundClosing() const {
    // All four must hold: free spins running, none left, the win cycle done, and more than 2 s
    // since it ended.
    return freeSpinsRunning && freeSpinsLeft == 0 && winCycleDone &&
           timeGetTime() - winCycleDoneTime > RoundEndWaitMs;
}

int32_t ZozeroDuvurRemasteredSlotGameClass::FreeSpinPlateAlpha() const {
    const uint32_t now = timeGetTime();
    // The order decides. A closing round fades out from freeSpinFadeStart (1 s in: 255 - 100 =
    // 155, bottoming at 0), and a just-triggered pending feature fades in from featureStartTime (1
    // s in: 125). A running round shows the plate fully; otherwise the result is -1.
    if (RoundClosing())
        return 255 -
               static_cast<int32_t>(std::min<uint32_t>((now - freeSpinFadeStart) / PlateFadeOutStepMs, 255));
    if (spinState == SpinState::FeaturePending && freeSpinsTriggered)
        return static_cast<int32_t>(std::min<uint32_t>((now - featureStartTime) / PlateFadeInStepMs, 255));
    if (freeSpinsRunning) return 255;
    return -1;
}

void ZozeroDuvurRemasteredSlotGameClass::DrawReelPlateOverlay() {
    const int32_t alpha = FreeSpinPlateAlpha();
    // At -1, or with no plate loaded, only the normal plate shows.
    if (alpha < 0 || !freeSpinReelPlate) return;
    if (alpha >= 255)
        freeSpinReelPlate->Draw(0, 0);
    else
        freeSpinReelPlate->DrawBlended(0, 0, alpha);
}

void ZozeroDuvurRemasteredSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    // TriggerSymbols goes to the engine's reel drawing as the trigger set.
    rule.triggerSymbols = TriggerSymbols;
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

// ----- The banner and the cupid -----

int32_t ZozeroDuvurRemasteredSlotGameClass::UpdateBannerPosition() {
    const uint32_t now = timeGetTime();
    // One t serves every phase, measured from bannerPhaseStart.
    const double t = (now - bannerPhaseStart) / BannerSlideMs;
    if (bannerSlidingIn) {
        // Slide-in: y is 600 at t 0 and 300 at t 0.5.
        const double y = 600.0 * (1.0 - t);
        // The frame that ends the slide-in still returns its own y, slightly above 0 once t passes
        // 1, e.g. -12 at t 1.02.
        if (t >= 1.0) {
            bannerSlidingIn = 0;
            bannerHolding = 1;
            bannerPhaseStart = now;
        }
        return static_cast<int32_t>(y);
    }
    if (bannerHolding) {
        // The hold ends more than 2 s in, and the slide-out is timed from that frame.
        if (now - bannerPhaseStart > BannerHoldMs) {
            bannerHolding = 0;
            bannerSlidingOut = 1;
            bannerPhaseStart = now;
        }
        return 0;
    }
    // The slide-out has no end phase: y keeps rising, reaching -350 at 1 s, for as long as the
    // banner is drawn.
    if (bannerSlidingOut) return static_cast<int32_t>(-BannerRise * t);
    return 0;
}

void ZozeroDuvurRemasteredSlotGameClass::DrawOverlay() {
    // The cupid moves and draws on every call, under the banner.
    UpdateCupidFlight();
    DrawCupid();
    // The banner shows only while a free-spin trigger waits to start.
    if (spinState != SpinState::FeaturePending || !freeSpinsTriggered) return;
    const uint32_t now = timeGetTime();
    if (now - bannerFrameTime > FrameStepMs) {
        // Frames cycle from 0 to 9.
        bannerFrame = (bannerFrame + 1) % BannerFrames;
        bannerFrameTime = now;
    }
    const int32_t y = UpdateBannerPosition();
    if (bannerPictures[bannerFrame]) bannerPictures[bannerFrame]->Draw(BannerX, y);
}

void ZozeroDuvurRemasteredSlotGameClass::ResetCupidFlight() {
    // Grounds the cupid and starts a new wait counted from now; StartCupidFlight picks its own x.
    const uint32_t now = timeGetTime();
    cupidFlying = 0;
    cupidFrame = 0;
    cupidFrameTime = now;
    cupidX = static_cast<float>(RandomUInt32() % CupidXRange);
    cupidLastFlightEnd = now;
    cupidFlightStart = now;
    cupidDelayMs = NextCupidDelay();
}

void ZozeroDuvurRemasteredSlotGameClass::StartCupidFlight() {
    // Leaves the wait fields alone; calling it mid-flight restarts the flight from the bottom.
    const uint32_t now = timeGetTime();
    cupidFlying = 1;
    cupidFrame = 0;
    cupidFrameTime = now;
    cupidX = static_cast<float>(RandomUInt32() % CupidXRange);
    cupidFlightStart = now;
}

void ZozeroDuvurRemasteredSlotGameClass::UpdateCupidFlight() {
    const uint32_t now = timeGetTime();
    if (!cupidFlying) {
        // While idle, the cupid flies once the wait since its last landing has passed.
        if (now - cupidLastFlightEnd > cupidDelayMs) StartCupidFlight();
        return;
    }
    if (now - cupidFrameTime > FrameStepMs) {
        cupidFrame = (cupidFrame + 1) % CupidFrames;
        cupidFrameTime = now;
    }
    // After 2 s the cupid lands and draws a new wait.
    if (now - cupidFlightStart > CupidFlightMs) {
        cupidFlying = 0;
        cupidLastFlightEnd = now;
        cupidDelayMs = NextCupidDelay();
    }
}

void ZozeroDuvurRemasteredSlotGameClass::DrawCupid() {
    // Nothing is drawn while the cupid is grounded or when the frame's picture is missing.
    if (cupidFlying != 1 || !cupidPictures[cupidFrame]) return;
    const double t = (timeGetTime() - cupidFlightStart) / CupidRiseMs;
    const double y = 600.0 * (1.0 - t) + CupidTopY * t;
    cupidPictures[cupidFrame]->Draw(static_cast<int>(cupidX), static_cast<int>(y));
}
