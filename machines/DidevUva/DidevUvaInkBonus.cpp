/*
 * Runs the ink bonus meter by meter as a state machine over spinState: InkSymbolShown, then
 * InkFlagShown, then InkFilling. StartInGameBonus clears the per-bonus state and calls
 * StartNextInkMeter, which picks the next unfilled meter whose symbol shows on the third reel and
 * sets its target and sounds. UpdateInkBonus plays the two animations, then raises the meter over
 * time and calls StartNextInkMeter again once the target is reached. When no meter is left,
 * FinishInkBonus grants free spins for each full meter and ends the spin. inkMeters persists
 * across spins until OnFreeSpinsEnded empties the full ones.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/DidevUva/DidevUva.h"
#include "platform/Clock.h"

using namespace DidevUva;

namespace {
// Reel numbers start at 0, so these are the third and fifth reels.
constexpr int32_t InkReel = 2;
constexpr int32_t DevEvIvReel = 4;
} // namespace

void DidevUvaSlotGameClass::StartInGameBonus() {
    // inkMeterDone is cleared so that each meter whose symbol shows is filled once per bonus.
    currentInkSymbol = -1;
    currentInkMeter = -1;
    inkMeterTarget = 0.0f;
    std::fill(std::begin(inkMeterDone), std::end(inkMeterDone), uint8_t{0});
    StartNextInkMeter();
}

const char* DidevUvaSlotGameClass::InkFillFile(float level, float target) {
    // Levels are truncated, and only multiples of 16 from 0 below 64 up to targets of at most 64
    // map to a file. Row is from / 16 and column to / 16, so 16 to 48 reads InkFillFiles[1][3]. An
    // equal or lower target hits a null entry and plays no sound.
    const int32_t from = static_cast<int32_t>(level);
    const int32_t to = static_cast<int32_t>(target);
    if (from % 16 != 0 || to % 16 != 0 || from < 0 || to > 64 || from >= 64) return nullptr;
    return InkFillFiles[from / 16][to / 16];
}

void DidevUvaSlotGameClass::StartNextInkMeter() {
    int32_t meter = -1;
    // Rows are scanned from the top, and within a row the meters in order; the break ends the
    // inner loop and the meter < 0 condition ends the outer one, so the first unfinished match
    // wins.
    for (int32_t row = 0; row < RowCount && meter < 0; ++row)
        for (int32_t i = 0; i < InkMeterCount; ++i)
            if (reelWindow[InkReel][row] == InkSymbols[i] && !inkMeterDone[i]) {
                meter = i;
                break;
            }
    if (meter < 0) {
        FinishInkBonus();
        return;
    }
    currentInkMeter = meter;
    currentInkSymbol = InkSymbols[meter];
    spinState = InkSymbolShown;
    // Each copy of the symbol on the third reel adds a quarter of 16, capped at 64. Two dice on a
    // meter at 32 give 64, and three on a meter at 48 give 96, clamped to 64.
    const auto count =
        std::count(std::begin(reelWindow[InkReel]), std::end(reelWindow[InkReel]), currentInkSymbol);
    inkMeterTarget =
        std::clamp(inkMeters[meter] + InkQuarter * static_cast<float>(count), 0.0f, FullInkMeter);
    // An already full meter gets no fill sound, but it still passes through InkFilling, where it
    // is marked done at once.
    if (inkMeters[meter] < FullInkMeter)
        if (const char* file = InkFillFile(inkMeters[meter], inkMeterTarget))
            if (inkFillSample) inkFillSample->OpenStream(std::string(InkFillFolder) + file);
    if (featureTriggerSample) {
        featureTriggerSample->OpenStream(InkItUpFile);
        PlayOnceIfAudible(featureTriggerSample, EffectsVolumePercent());
    }
    // leverStepTime is reused as the timestamp of the fill steps.
    symbolAnimations[DevEvIv - 1].Restart();
    symbolAnimations[InkFlagAnimation].Restart();
    leverStepTime = timeGetTime();
}

void DidevUvaSlotGameClass::UpdateInkBonus() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case InkSymbolShown: {
        FrameAnimation& symbol = symbolAnimations[DevEvIv - 1];
        // The Dev Ev Iv animation runs until step 9, then the flag restarts and takes over.
        if (symbol.GetPosition() < InkSymbolPosition) {
            symbol.Update();
        } else {
            spinState = InkFlagShown;
            symbolAnimations[InkFlagAnimation].Restart();
        }
        break;
    }
    case InkFlagShown: {
        FrameAnimation& flag = symbolAnimations[InkFlagAnimation];
        // The flag runs until step 17; only then does the fill sound start with the filling.
        if (flag.GetPosition() < InkFlagPosition) {
            flag.Update();
        } else {
            spinState = InkFilling;
            PlayOnceIfAudible(inkFillSample, EffectsVolumePercent());
        }
        break;
    }
    case InkFilling: {
        // At least FeatureStepMs (20 ms) must pass between steps, and each step adds elapsed /
        // 1000 * 50, so 40 ms adds 2.0. The comparison truncates both sides, so 47.9 keeps filling
        // toward 48, and any overshoot is snapped back to the target.
        const uint32_t elapsed = now - leverStepTime;
        if (elapsed < FeatureStepMs || currentInkMeter < 0) break;
        float& meter = inkMeters[currentInkMeter];
        if (static_cast<int32_t>(meter) < static_cast<int32_t>(inkMeterTarget)) {
            meter += static_cast<float>(elapsed) / 1000.0f * InkFillPerSecond;
            leverStepTime = now;
        } else {
            meter = inkMeterTarget;
            if (inkFillSample) inkFillSample->Stop();
            inkMeterDone[currentInkMeter] = 1;
            leverStepTime = now;
            StartNextInkMeter();
        }
        break;
    }
    default:
        break;
    }
}

void DidevUvaSlotGameClass::FinishInkBonus() {
    // The multiplier starts at 1, and every full meter pays, including one filled in an earlier
    // spin: dice 5, luck 7 and seven 9 spins. A full seven meter sets x2, so full dice and seven
    // meters give 14 spins at x2.
    freeSpinMultiplier = 1;
    for (int32_t meter = 0; meter < InkMeterCount; ++meter) {
        if (inkMeters[meter] < FullInkMeter) continue;
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[DevEvIvReel][row] == DevEvIv) winCells[DevEvIvReel][row] = 1;
        freeSpinsLeft += InkMeterSpins[meter];
        freeSpinsTriggered = 1;
        if (meter == 2) freeSpinMultiplier = 2;
    }
    // Clearing the flag returns DrawLogo to its base-game branch; the logo restarts from frame 1,
    // where the meters show.
    inGameBonusTriggered = 0;
    logoAnimation.Restart();
    logoAnimation.SetPosition(1);
    EndSpin();
}

void DidevUvaSlotGameClass::OnFreeSpinsEnded() {
    // The Dev Ev Iv cells are marked only when the free-spin slot of lineWins holds a win. Only
    // full meters are emptied, so partly filled ones carry over.
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[DevEvIvReel][row] == DevEvIv && lineWins[freeSpinLineIndex] > 0)
            winCells[DevEvIvReel][row] = 1;
    for (float& meter : inkMeters)
        if (meter >= FullInkMeter) meter = 0.0f;
}

void DidevUvaSlotGameClass::DrawInkBonus() {
    // Redraws the whole base screen in layer order. The Dev Ev Iv and flag animations go over the
    // reels, and the reel frame is drawn last, on top of the symbols.
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[DevEvIvReel][row] == DevEvIv) {
            const Point cell = cellPositions[DevEvIvReel * RowCount + row];
            symbolAnimations[DevEvIv - 1].DrawCurrentFrame(cell.x, cell.y);
        }
    // The flag appears over every cell of the current ink symbol once its state is reached, and
    // stays there through the filling.
    if (spinState == InkFlagShown || spinState == InkFilling)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[InkReel][row] == currentInkSymbol) {
                const Point cell = cellPositions[InkReel * RowCount + row];
                symbolAnimations[InkFlagAnimation].DrawCurrentFrame(cell.x, cell.y);
            }
    DrawReelFrame();
}

void DidevUvaSlotGameClass::DrawInGameBonusWin() {
    RenewBonusWinBoxes();
    // Boxes are drawn only for a win step from 0 to 4 whose frame exists. They mark every Dev Ev
    // Iv on the fifth reel and every dice, luck or seven on the third, whether or not its meter
    // fills.
    if (winAnimStep >= 0 && winAnimStep < 5 && winBoxFrames[winAnimStep]) {
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[DevEvIvReel][row] == DevEvIv)
                DrawWinBoxAt(cellPositions[DevEvIvReel * RowCount + row]);
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[InkReel][row];
            if (symbol == Dice || symbol == Luck || symbol == Seven)
                DrawWinBoxAt(cellPositions[InkReel * RowCount + row]);
        }
    }
    if (spinState == SpinState::FeaturePending)
        dashboard::DrawInBox(infoFontA, messageBox, "IN GAME BONUS ACTIVATED", dashboard::CentreBoth);
}
