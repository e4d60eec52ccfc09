// The scatter pick: each reel hides a multiple of the total bet, from a range set by the number of
// Scatters; the player clicks one Scatter, its value is revealed and paid, and the others are shown.
#include <algorithm>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/RivIduvu/RivIduvu.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace RivIduvu;
using namespace dashboard;

namespace {
// Each phase after the reveal waits from leverStepTime: the value shows for 2000 ms, the other
// tags for 2000 ms, then 1000 ms pass before payment.
constexpr uint32_t ValueShownMs = 2000;
constexpr uint32_t AwardShownMs = 2000;
constexpr uint32_t PayDelayMs = 1000;
// Size of a reel cell in pixels, used for hit tests and drawing.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
} // namespace

int32_t RivIduvuSlotGameClass::ScatterReelAt(int32_t x, int32_t y) const {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != Scatter) continue;
            const Point cell = CellAt(reel, row);
            // Only Scatter cells can be hit; the reel of the first one under the point is
            // returned, or -1.
            if (PointInRect(x, y, cell.x, cell.y, CellWidth, CellHeight)) return reel;
        }
    return -1;
}

int32_t RivIduvuSlotGameClass::ScatterSampleIndex(int32_t scatters, int32_t value) {
    // Scatter counts below 3 or above 5 use the nearest row of limits.
    const int32_t(&limits)[4] = ScatterSampleLimits[std::clamp(scatters, 3, 5) - 3];
    // The first limit at or above the value picks the sample; a value above all four gets sample
    // 4.
    for (int32_t sample = 0; sample < 4; ++sample)
        if (value <= limits[sample]) return sample;
    return 4;
}

void RivIduvuSlotGameClass::StartScatterPick() {
    spinState = PickWaiting;
    if (symbolMovies[Scatter]) symbolMovies[Scatter]->ShowFrame(0);
    scatterValuesShown = 0;
    selection = -1;
    // The standing prisoner's Scatter does not trigger, but it does choose the range.
    const int32_t scatters = CountScatters(false);
    // Every reel gets a value, whether or not it shows a Scatter: 1 to 4 with three or fewer
    // Scatters, 10 to 30 with four, and 50 to 150 with five or more.
    for (int32_t& value : scatterValues) {
        if (scatters <= 3)
            value = static_cast<int32_t>(RandomUInt32() & 3) + 1;
        else if (scatters == 4)
            value = static_cast<int32_t>(RandomUInt32() % 21) + 10;
        else
            value = static_cast<int32_t>(RandomUInt32() % 101) + 50;
    }
}

void RivIduvuSlotGameClass::UpdateScatterPick() {
    const uint32_t now = timeGetTime();
    ZandorBinkMovie* movie = symbolMovies[Scatter];
    switch (spinState) {
    case PickWaiting: {
        const int32_t reel = ScatterReelAt(GetMouseX(), GetMouseY());
        // The hover sound plays only when the pointer moves onto another Scatter reel.
        if (reel != selection) {
            selection = reel;
            if (reel >= 0) PlayOnceIfAudible(mouseOverSample, EffectsVolumePercent());
        }
        break;
    }
    case PickReveal:
        if (movie) movie->Update();
        // One pass ends on the movie's pause frame; a movie that is missing or stopped has no pass to
        // wait for, and the pick must not stick on it.
        if (movie && movie->IsPlaying() && !movie->IsResting()) break;
        // The value is shown, with its sound chosen by the Scatter count and the value.
        spinState = PickValueShown;
        if (selection >= 0 && selection < ReelCount) {
            const int32_t sample = ScatterSampleIndex(CountScatters(false), scatterValues[selection]);
            PlayOnceIfAudible(scatterMultSamples[sample], EffectsVolumePercent());
        }
        leverStepTime = now;
        break;
    case PickValueShown:
        if (now - leverStepTime <= ValueShownMs) break;
        spinState = PickAwardShown;
        leverStepTime = now;
        break;
    case PickAwardShown:
        if (now - leverStepTime <= AwardShownMs) break;
        spinState = PickPay;
        leverStepTime = now;
        break;
    case PickPay: {
        if (now - leverStepTime <= PayDelayMs) break;
        // Other Scatter cells lose their win highlight, so only the picked one stays marked.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reel != selection && reelWindow[reel][row] == Scatter) winCells[reel][row] = 0;
        inGameBonusTriggered = 0;
        scatterValuesShown = 1;
        // An out-of-range selection pays 0.
        const int32_t value = selection >= 0 && selection < ReelCount ? scatterValues[selection] : 0;
        int32_t award = value * totalBet;
        // Free spins double the pay: a value of 20 with bet 25 pays 500, or 1000 during free
        // spins.
        if (freeSpinsRunning) award *= 2;
        lineWins[scatterLineIndex] = award;
        AddToWin(award);
        lastWin += award;
        RecordScatterRound();
        EndSpin();
        break;
    }
    default:
        break;
    }
}

void RivIduvuSlotGameClass::DrawScatterPick() {
    const uint32_t now = timeGetTime();
    DrawFeatureBase();
    // Fades from 0 to 255 over 765 ms after leverStepTime, so what each timed phase adds fades in.
    const int32_t fadeAlpha = static_cast<int32_t>(std::min<uint32_t>((now - leverStepTime) / 3, 255));
    ZandorBinkMovie* movie = symbolMovies[Scatter];
    char text[32];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = CellAt(reel, row);
            ZandorSurface* picture = SymbolPicture(symbol);
            // The reel's value, made only where a font draws it.
            auto value = [&] {
                std::snprintf(text, sizeof text, "%d/", scatterValues[reel]);
                return text;
            };
            // The picked Scatter plays its movie; nothing is drawn on it during the reveal, and
            // then its value tag fades in during PickValueShown and stays at full strength after.
            if (symbol == Scatter && reel == selection && spinState != PickWaiting) {
                if (movie) movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
                if (spinState == PickReveal) continue;
                const int32_t alpha = spinState == PickValueShown ? fadeAlpha : 255;
                if (tagPicture) tagPicture->DrawBlended(cell.x, cell.y, alpha);
                if (awardFont)
                    awardFont->DrawText(cell.x + 58, cell.y + 52, value(), kFontCenter | kFontCenterVertical,
                                        alpha);
                continue;
            }
            if (picture) picture->Draw(cell.x, cell.y);
            if (symbol != Scatter) continue;
            // While waiting, every Scatter gets the pick overlay, at full strength on the hovered
            // reel and 190 elsewhere.
            if (spinState == PickWaiting) {
                if (pickPicture) pickPicture->DrawBlended(cell.x, cell.y, reel == selection ? 255 : 190);
            } else if (spinState == PickAwardShown || spinState == PickPay) {
                // The unpicked Scatters show their values in grey only from PickAwardShown on.
                const int32_t alpha = spinState == PickAwardShown ? fadeAlpha : 255;
                if (tagPicture) tagPicture->DrawBlended(cell.x, cell.y, alpha);
                if (awardGreyFont)
                    awardGreyFont->DrawText(cell.x + 58, cell.y + 52, value(),
                                            kFontCenter | kFontCenterVertical, alpha);
            }
        }
    Tint(infoFontB, RgbColour{255, 255, 0});
    if (spinState == PickWaiting) {
        DrawInBox(infoFontB, messageBox, "CLICK A SCATTER SYMBOL", CentreBoth);
    } else if ((spinState == PickAwardShown || spinState == PickPay) && dashboard::Shows(infoFontB)) {
        // Made only for a font that shows something.
        // The message names the multiple of the bet; free spins double the pay, not the message.
        const int32_t value = selection >= 0 && selection < ReelCount ? scatterValues[selection] : 0;
        std::snprintf(text, sizeof text, "SCATTER WIN: %d", value * totalBet);
        DrawInBox(infoFontB, messageBox, text, CentreBoth);
    }
    // The overlay and frame are drawn last, above the reels and the message.
    DrawTopOverlay();
    DrawReelFrame();
}
