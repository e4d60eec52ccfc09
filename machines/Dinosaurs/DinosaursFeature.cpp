// The feature of "Zuvuzadod": the draw of its kind, the trigger overlay and the shaking screen, the
// two introduction states, the texts of the round and its close.
#include <algorithm>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Dinosaurs/Dinosaurs.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Dinosaurs;

// The award index grows with the trigger: 5 or more symbols give 2, exactly 4 give 1, fewer give
// 0, so two Wilds and the Special (3) take index 0. ThreeXFreeSpins ignores the index, and the
// other two kinds read their spin counts from their award arrays.
void DinosaursSlotGameClass::DrawFeature(int32_t triggerSymbols) {
    // The remainder 0, 1 or 2 is one of the three FeatureMode values, so the default branch below
    // is PlusOneXSpins.
    featureMode = static_cast<int32_t>(RandomUInt32() % 3);
    const int32_t award = triggerSymbols >= 5 ? 2 : triggerSymbols == 4 ? 1 : 0;
    switch (featureMode) {
    case ThreeXFreeSpins:
        freeSpinsLeft = ThreeXSpins;
        featureMultiplier = ThreeXMultiplier;
        break;
    case Reel3WildSpins:
        freeSpinsLeft = Reel3WildAwards[award];
        featureMultiplier = 1;
        break;
    default:
        freeSpinsLeft = PlusOneXAwards[award];
        featureMultiplier = 1;
        break;
    }
}

// Unsigned subtraction keeps the elapsed time right across a wrap of the millisecond clock. The
// fade is full from 2040 ms on, and 1000 ms give 125.
int32_t DinosaursSlotGameClass::IntroductionAlpha() const {
    return static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - featureStartTime) / 8, 255));
}

// Each change of state resets featureStartTime, so the next state's wait and IntroductionAlpha
// both count from that moment.
void DinosaursSlotGameClass::UpdateFeatureIntroduction() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case SpinState::FeaturePending:
        // At most once per ShakeStepMs the screen jumps to a random offset of 0 to ShakePixels - 1
        // pixels on each axis.
        if (now - shakeTick > ShakeStepMs) {
            const int32_t vertical = static_cast<int32_t>(RandomUInt32() % ShakePixels);
            const int32_t horizontal = static_cast<int32_t>(RandomUInt32() % ShakePixels);
            SetDrawOffset(horizontal, vertical);
            shakeTick = now;
        }
        // The elapsed time is widened to 64 bits so the comparison with featureStartDelay is made
        // on signed numbers; the offset is reset below so the fade-in is drawn unshaken.
        if (int64_t{now - featureStartTime} <= featureStartDelay) return;
        spinState = IntroductionFadeIn;
        featureStartTime = now;
        SetDrawOffset(0, 0);
        return;
    case IntroductionFadeIn:
        if (now - featureStartTime < IntroductionStateMs) return;
        spinState = IntroductionSkeletons;
        // The trigger flag is still set: the free-spin strips come in.
        InitPayTable();
        InitReelStrips();
        // Restarted so the wild reel that DrawReel fades in during IntroductionSkeletons begins at
        // its first frame.
        wildReelAnimation.Restart();
        featureStartTime = now;
        return;
    case IntroductionSkeletons:
        if (now - featureStartTime < IntroductionStateMs) return;
        // The free spins start only after the skeletons have shown for IntroductionStateMs, and
        // reelScrollTime restarts so the reels' timing does not count the introduction.
        StartFreeSpins();
        spinState = SpinState::Idle;
        reelMotion.reelScrollTime = now;
        StartFreeSpinMusic();
        return;
    default:
        return;
    }
}

void DinosaursSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
    // Each call during a PlusOneXSpins round adds one to the multiplier that DrawFeature set to 1.
    if (freeSpinsRunning && featureMode == PlusOneXSpins) ++featureMultiplier;
    // Cleared so DrawFreeSpinsTrigger plays the overlay movie afresh from its first frame at the
    // next trigger.
    overlayStarted = 0;
    if (specialOverlayMovie) specialOverlayMovie->ShowFrame(0);
    skeletonWildAnimation.Restart();
    // The slow-down of UpdateReelSlowDown is switched off for the new spin.
    reelMotion.scrollEasing = 0;
    reelMotion.scrollEaseStartTime = timeGetTime();
}

void DinosaursSlotGameClass::CloseFreeSpinRound() {
    LeaveFreeSpinRound();
    // The round's total joins the spin before it is recorded, and before the re-evaluation below draws
    // a new kind for the trigger it finds again.
    if (lineWins[freeSpinLineIndex] > 0) spinWin += lineWins[freeSpinLineIndex];
    RecordFreeSpinStatistics();
    // The triggering spin's own pays, doubled by its Special; the trigger it finds again is discarded.
    EvaluateWins();
    // All three trigger flags are cleared before OnFreeSpinsEnded and EndSpin, so the round ends
    // as a plain spin.
    bonusTriggered = 0;
    inGameBonusTriggered = 0;
    freeSpinsTriggered = 0;
    OnFreeSpinsEnded();
    lastWin = spinWin;
    EndSpin();
}

// ----- Drawing the trigger and the texts -----

void DinosaursSlotGameClass::DrawFreeSpinsTrigger() {
    // Symbol ids start at 1, so the animation of symbol s sits at index s - 1.
    FrameAnimation& wild = symbolAnimations[Wild - 1];
    FrameAnimation& special = symbolAnimations[Special - 1];
    wild.UpdateHoldLast(0);
    special.UpdateHoldLast(0);
    if (specialOverlayMovie) {
        // overlayStarted lets Play run once per trigger, while Update is called on every frame.
        if (!overlayStarted) {
            overlayStarted = 1;
            specialOverlayMovie->Play(false);
        }
        specialOverlayMovie->Update();
    }
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[2][row] == Special) {
            const Point cell = cellPositions[2 * RowCount + row];
            special.DrawCurrentFrame(cell.x, cell.y);
        }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Wild) {
                const Point cell = cellPositions[reel * RowCount + row];
                // Wilds are drawn after the Special and raised by WildAnimationRise, so they
                // overlap the cell above.
                wild.DrawCurrentFrame(cell.x, cell.y - WildAnimationRise);
            }
    if (!specialOverlayMovie) return;
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[2][row] == Special) {
            const Point cell = cellPositions[2 * RowCount + row];
            // The movie goes over the Special's animation, in OverlayMovieBox offset from the
            // cell's corner.
            specialOverlayMovie->Draw(cell.x + OverlayMovieBox.left, cell.y + OverlayMovieBox.top,
                                      cell.x + OverlayMovieBox.right, cell.y + OverlayMovieBox.bottom);
        }
}

void DinosaursSlotGameClass::DrawBoxesOn(int32_t symbolA, int32_t symbolB, bool withoutReel3) {
    // Nothing is drawn unless winAnimStep is one of the five steps 0 to 4 and its frame is loaded.
    if (winAnimStep < 0 || winAnimStep > 4 || !winBoxFrames[winAnimStep]) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        if (withoutReel3 && reel == 2) continue;
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            // Passing the same symbol twice boxes only that symbol. A box frame goes 3 pixels left
            // of the cell and 11 up.
            if (!winCells[reel][row] || (symbol != symbolA && symbol != symbolB)) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            winBoxFrames[winAnimStep]->Draw(cell.x - 3, cell.y - 11);
        }
    }
}

void DinosaursSlotGameClass::DrawFreeSpinsWin() {
    RenewBonusWinBoxes();
    DrawBoxesOn(Special, Wild, false);
    // While the feature hangs the banner is shown. Once the round is over and its wins are shown,
    // the round's total from the free-spin line slot is shown with the total paid.
    if (spinState == SpinState::FeaturePending) {
        dashboard::DrawInBox(infoFontA, messageBox, "FREE SPINS ACTIVATED", dashboard::CentreBoth);
    } else if (spinState == SpinState::ShowWins && !freeSpinsRunning) {
        char total[kFormatBufferSize];
        const std::string text =
            std::string("FREE SPINS PAID: ") + FormatWithCommas(total, lineWins[freeSpinLineIndex]);
        dashboard::DrawInBox(infoFontA, messageBox, text.c_str(), dashboard::CentreVertically);
        DrawTotalPaid();
    }
}

void DinosaursSlotGameClass::DrawBonusGameWin() {
    RenewBonusWinBoxes();
    // Only winning Wilds get boxes, and reel 3 is left out while it is the wild reel.
    DrawBoxesOn(Wild, Wild, Reel3IsWild());
    if (spinState != SpinState::ShowWins) return;
    char added[kFormatBufferSize];
    const std::string text =
        std::string("FREE SPINS ADDED: ") + FormatWithCommas(added, lineWins[bonusLineIndex]);
    dashboard::DrawInBox(infoFontA, messageBox, text.c_str(), dashboard::CentreVertically);
}
