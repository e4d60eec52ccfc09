// The Album and Performance spins: the multiplier, the count-up of each spin's win into the round
// total, the losing spins that end a Performance round, and the round's displays and music.
#include <algorithm>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/ZezodAzuvuzuv/ZezodAzuvuzuv.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

using namespace ZezodAzuvuzuv;
using namespace dashboard;

namespace {
// One second, used both for fading the round music in and for fading it out.
constexpr uint32_t MusicFadeMs = 1000;
// The last spin's wins stay on show this long before the round fades out.
constexpr uint32_t RoundEndWaitMs = 2000;
// The round-end fade value rises by one every 10 ms, so it reaches its ceiling of 255 after 2550
// ms.
constexpr uint32_t FadeStepMs = 10;
// The plate fades in one alpha step per 8 ms, so it is opaque after 255 × 8 = 2040 ms.
constexpr uint32_t PlateFadeInStepMs = 8;
} // namespace

// Plays the round music looped at the music volume, and does nothing if no round music is loaded.
void ZezodAzuvuzuvSlotGameClass::StartFreeSpinMusic() {
    if (roundMusic) roundMusic->FadeIn(MusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
}

void ZezodAzuvuzuvSlotGameClass::StopFreeSpinMusic() {
    if (roundMusic) roundMusic->FadeOut(MusicFadeMs, MusicVolumePercent(), kFadeOutStop);
}

// Works only in Album rounds and only when a Multiplier is showing in some row of reel 5. The spin
// is then paid again at the raised value, for example 2 becoming 3, and the Multiplier cells are
// marked as winning cells.
void ZezodAzuvuzuvSlotGameClass::RaiseMultiplier() {
    if (featureMode == Performance) return;
    bool shown = false;
    for (int32_t symbol : reelWindow[4])
        shown = shown || symbol == Multiplier;
    if (!shown) return;
    ++multiplier;
    multiplierRaised = 1;
    // The spin's wins were taken at the old multiplier: the window is paid again at the new one.
    freeSpinWin = 0;
    ReevaluateSpin();
    lineWins[bonusLineIndex] = 1;
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[4][row] == Multiplier) winCells[4][row] = 1;
}

// Counts at most one loss per spin, and never on a spin that has already counted a win. A losing
// Performance spin still gives back the spin it used, except for the fourth loss, which empties
// the round. For example, losingSpins going from 3 to 4 sets freeSpinsLeft to 0. Nothing here
// resets losingSpins, so the losses add up over the whole round.
void ZezodAzuvuzuvSlotGameClass::CountLosingSpin() {
    if (featureMode != Performance || winCounted || lossCounted) return;
    lossCounted = 1;
    PlayOnceIfAudible(loseSpinSample, EffectsVolumePercent());
    ++losingSpins;
    if (losingSpins >= PerformanceLossLimit)
        freeSpinsLeft = 0;
    else
        ++freeSpinsLeft;
}

// Returns -1 until the round has no spins left, its win cycle is done and more than 2000 ms have
// passed. After that it measures from freeSpinFadeStart: 1200 ms later gives 120. The unsigned
// subtraction still gives the right time if the clock wraps.
int32_t ZezodAzuvuzuvSlotGameClass::RoundEndFade() const {
    const uint32_t now = timeGetTime();
    if (!freeSpinsRunning || freeSpinsLeft != 0 || !winCycleDone || now - winCycleDoneTime <= RoundEndWaitMs)
        return -1;
    return static_cast<int32_t>(std::min<uint32_t>((now - freeSpinFadeStart) / FadeStepMs, 255));
}

// Each call moves one step of the spin's win into the round total on lineWins[freeSpinLineIndex].
// When the win is used up, a Performance spin earns another spin and the fade clock starts. A spin
// with no win counts as a loss instead.
void ZezodAzuvuzuvSlotGameClass::CountUpFreeSpinWin() {
    const uint32_t now = timeGetTime();
    if (freeSpinWin > 0) {
        winCounted = 1;
        const int32_t step = CountUpStep(freeSpinWin, creditMeter);
        freeSpinWin -= step;
        lineWins[freeSpinLineIndex] += step;
        if (freeSpinWin == 0) {
            // A winning Performance spin earns its successor.
            if (featureMode == Performance) ++freeSpinsLeft;
            if (freeSpinsLeft == 0) OnFreeSpinsExhausted();
            freeSpinFadeStart = now;
        }
        // This is refreshed on every step, so the 2000 ms wait starts only after the last credit
        // has been moved.
        winCycleDoneTime = now;
    } else {
        CountLosingSpin();
    }
    // This closes the round at the same point where RoundEndFade reaches 255.
    if (freeSpinWin == 0 && winCycleDone && now - winCycleDoneTime > RoundEndWaitMs && freeSpinsLeft == 0 &&
        (now - freeSpinFadeStart) / FadeStepMs >= 255)
        CloseFreeSpinRound();
}

// At the ShowWins stage the whole win is moved into the total at once instead of step by step. A
// losing spin counts its loss and spins again at once if spins are left. In both branches the
// round ends through OnFreeSpinsExhausted when no spins remain. The function always returns 0.
int32_t ZezodAzuvuzuvSlotGameClass::ContinueFreeSpins() {
    const uint32_t now = timeGetTime();
    if (spinState == SpinState::ShowWins) {
        if (freeSpinWin > 0) {
            // The spin's win goes into the round total at once.
            winCounted = 1;
            lineWins[freeSpinLineIndex] += freeSpinWin;
            freeSpinWin = 0;
            freeSpinFadeStart = now;
            winCycleDoneTime = now;
            winCycleDone = 1;
            if (featureMode == Performance) ++freeSpinsLeft;
            if (freeSpinsLeft > 0) {
                spinState = SpinState::Idle;
                reelMotion.reelScrollTime = now;
            } else {
                OnFreeSpinsExhausted();
            }
        } else {
            // CountLosingSpin may add a spin or empty the round, so freeSpinsLeft has to be
            // checked after this call.
            CountLosingSpin();
            if (freeSpinsLeft > 0) {
                spinState = SpinState::Idle;
                ClearSpinResults();
                Spin();
            } else {
                OnFreeSpinsExhausted();
            }
        }
        return 0;
    }
    if (spinState == SpinState::Idle) {
        if (freeSpinsLeft > 0) {
            ClearSpinResults();
            Spin();
        } else {
            OnFreeSpinsExhausted();
        }
    }
    return 0;
}

// ----- Displays -----

void ZezodAzuvuzuvSlotGameClass::DrawDashboardMessage() {
    // The engine's message is used outside a running Performance round and while a feature is
    // pending.
    if (!freeSpinsRunning || spinState == SpinState::FeaturePending || featureMode != Performance) {
        FiveReelSlotGameClass::DrawDashboardMessage();
        return;
    }
    Tint(infoFontB, RgbColour{255, 255, 0});
    if (!dashboard::Shows(infoFontB)) return;
    char text[64];
    std::snprintf(text, sizeof text, "LOSING SPINS : %d", losingSpins);
    DrawInBox(infoFontB, messageBox, text, CentreBoth);
    std::snprintf(text, sizeof text, "TOTAL: %d", lineWins[freeSpinLineIndex]);
    DrawInBox(infoFontB, freeSpinTotalBox, text, CentreVertically);
}

// In Performance rounds the logo shows one mark per loss. The count is clamped to 0 through 4 so
// it stays inside the four LossMarkPositions. Album rounds show the spins played and the current
// multiplier.
void ZezodAzuvuzuvSlotGameClass::DrawLogo() {
    if (!freeSpinsRunning) {
        FiveReelSlotGameClass::DrawLogo();
        return;
    }
    const Point at = dashboardLayout.logoPosition;
    if (featureMode == Performance) {
        if (logoPictures[1]) logoPictures[1]->Draw(at.x, at.y);
        const int32_t marks = std::clamp(losingSpins, 0, PerformanceLossLimit);
        for (int32_t k = 0; k < marks; ++k)
            if (logoPictures[2]) logoPictures[2]->Draw(LossMarkPositions[k].x, LossMarkPositions[k].y);
        return;
    }
    if (logoPictures[0]) logoPictures[0]->Draw(at.x, at.y);
    if (!infoFontB) return;
    Tint(infoFontB, RgbColour{223, 223, 0});
    if (!infoFontB->Drawable()) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", freeSpinsPlayed);
    infoFontB->DrawText(685, 538, text, CentreBoth, 255);
    std::snprintf(text, sizeof text, "%d", multiplier);
    infoFontB->DrawText(685, 564, text, CentreBoth, 255);
}

void ZezodAzuvuzuvSlotGameClass::DrawReelPlateOverlay() {
    if (!bonusPlate) return;
    if (spinState == SpinState::FeaturePending && freeSpinsTriggered) {
        const uint32_t since = timeGetTime() - featureStartTime;
        // Alpha follows the time since the feature started: 400 ms gives 400 / 8 = 50.
        bonusPlate->DrawBlended(0, 0, static_cast<int>(std::min<uint32_t>(since / PlateFadeInStepMs, 255)));
    } else if (freeSpinsRunning) {
        // The plate is drawn opaque until the round-end fade begins, then fades out as 255 minus
        // the fade value.
        const int32_t fade = RoundEndFade();
        if (fade < 0)
            bonusPlate->Draw(0, 0);
        else
            bonusPlate->DrawBlended(0, 0, 255 - fade);
    }
}

// The last argument is true only when no free-spin round is running.
void ZezodAzuvuzuvSlotGameClass::DrawBonusGameWin() {
    DrawFeatureWin(bonusSymbol, bonusLineIndex, "BONUS GAME ACTIVATED",
                   "MULTIPLIER INCREASED: ", !freeSpinsRunning);
}

void ZezodAzuvuzuvSlotGameClass::DrawFreeSpinsWin() {
    FiveReelSlotGameClass::DrawFreeSpinsWin();
    // The boxes go round the symbol on reel 3 that chose the round as well.
    DrawWinBoxesOnSymbol(BonusA);
    DrawWinBoxesOnSymbol(BonusB);
}
