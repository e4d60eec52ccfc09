// The Publicity bonus of "Vize Ruvod": the Publicity symbol on reel 5 turns into a photo shoot, bursts of
// camera flashes each worth the total bet until a hidden number of bursts has been reached.
#include <algorithm>
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "machines/DezeZerav/DezeZerav.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DezeZerav;

namespace {
constexpr uint32_t FirstPauseMs = 750;
constexpr uint32_t PublicityStepMs = 33;
constexpr uint32_t FlashShownMs = 525;
constexpr uint32_t LoopFadeMs = 250;
constexpr int32_t LastStep = PublicityPictures - 1;
// The second flash sound of a burst comes on this step.
constexpr int32_t SecondFlashStep = 3;
// The Publicity picture stands this far left of and above its cell.
constexpr int PictureShiftX = 7;
constexpr int PictureShiftY = 26;
} // namespace

void DezeZeravSlotGameClass::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    spinState = PublicityShoot;
    bursts = 0;
    publicityStep = LastStep;
    burstTarget = static_cast<int32_t>(RandomUInt32() % MostBursts) + 1;
    publicityStepTime = now;
    leverStepTime = now;
    pausing = 1;
    pauseStart = now;
    pauseLength = FirstPauseMs;
    if (sounds && sounds->publicityLoop)
        sounds->publicityLoop->FadeIn(LoopFadeMs, EffectsVolumePercent(), kFadeInPlayLooped);
}

void DezeZeravSlotGameClass::UpdatePublicity() {
    const uint32_t now = timeGetTime();
    if (flashOn && now - leverStepTime >= FlashShownMs) flashOn = 0;

    if (pausing) {
        if (now - pauseStart <= pauseLength) return;
        if (publicityStep == LastStep && bursts == burstTarget) {
            EndPublicity();
            return;
        }
        pausing = 0;
        flashOn = 1;
        flashVariant = static_cast<int32_t>(RandomUInt32() % 3);
        leverStepTime = now;
        publicityStep = 0;
        publicityStepTime = now;
        return;
    }

    if (now - publicityStepTime <= PublicityStepMs) return;
    if (publicityStep == 0) {
        ++bursts;
        flashOn = 1;
        flashVariant = static_cast<int32_t>(RandomUInt32() % 3);
        leverStepTime = now;
        if (sounds) PlayOnceIfAudible(sounds->cameraFlash[0].get(), EffectsVolumePercent());
    }
    if (publicityStep == SecondFlashStep && sounds)
        PlayOnceIfAudible(sounds->cameraFlash[1].get(), EffectsVolumePercent());
    ++publicityStep;
    if (publicityStep <= LastStep) {
        publicityStepTime = now;
        return;
    }
    publicityStep = LastStep;
    if (RandomUInt32() % 3 == 0) {
        // A pause may follow any burst, the last one too.
        pausing = 1;
        pauseStart = now;
        pauseLength = ((RandomUInt32() & 3) + 3) * 250;
        publicityStepTime = now;
    } else if (bursts < burstTarget) {
        publicityStep = 0;
        publicityStepTime = now;
    } else {
        EndPublicity();
        publicityStepTime = now;
    }
}

void DezeZeravSlotGameClass::EndPublicity() {
    if (sounds && sounds->publicityLoop)
        sounds->publicityLoop->FadeOut(LoopFadeMs, EffectsVolumePercent(), kFadeOutStop);
    const int32_t award = totalBet * bursts;
    lineWins[inGameBonusLineIndex] = award;
    spinWin += award;
    lastWin += award;
    RecordFeatureRound(StatisticsWord::FeatureGroupB, int64_t{lineWins[inGameBonusLineIndex]} * denomination);
    inGameBonusTriggered = 0;
    // A tour the same spin triggered follows after the usual wait.
    EndSpin();
}

void DezeZeravSlotGameClass::DrawPublicity() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);

    const uint32_t now = timeGetTime();
    FontClass* font = tourPictures ? tourPictures->smallFont.get() : nullptr;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const Point cell = cellPositions[reel * RowCount + row];
            const int32_t symbol = reelWindow[reel][row];
            if (symbol != Publicity) {
                if (ZandorSurface* picture = SymbolPicture(symbol)) picture->Draw(cell.x, cell.y);
                continue;
            }
            const auto& picture = publicityPictures[std::clamp(publicityStep, 0, LastStep)];
            if (picture) picture->Draw(cell.x - PictureShiftX, cell.y - PictureShiftY);
            if (!flashOn) continue;
            // The amount of the burst rises and fades over the flash.
            const uint32_t since = now - leverStepTime;
            const int rise = static_cast<int>(std::min<uint32_t>(since / 4, 255));
            const int alpha = 255 - static_cast<int>(std::min<uint32_t>(since / 2, 255));
            DrawNumber(font, cell.x + 58, cell.y - rise, totalBet, kFontCenter, alpha);
        }

    dashboard::Tint(infoFontB, RgbColour{255, 255, 0});
    if (dashboard::Shows(infoFontB)) {
        char text[48];
        std::snprintf(text, sizeof text, "PUBLICITY AWARD: %d", bursts * totalBet);
        dashboard::DrawInBox(infoFontB, messageBox, text, dashboard::CentreBoth);
    }
    DrawReelFrame();
}

void DezeZeravSlotGameClass::DrawInGameBonusWin() {
    // The bonus follows its trigger at once: nothing is announced while it waits.
    if (spinState == SpinState::FeaturePending) return;
    FiveReelSlotGameClass::DrawInGameBonusWin();
}
