// The strength test: the reels fade into a fairground strength tester, the strongman swings, the
// weight shoots up the column lighting the bulbs it passes, and the top level rings the bell. The award
// is decided and paid as the test starts; the show only reveals it, and clicks do nothing.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "machines/CarnivalRemastered/CarnivalRemastered.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/MoveableItem.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace CarnivalRemastered;

namespace {

// Fades gain one alpha step every 7 ms and reach full after 1785 ms.
constexpr uint32_t FadeStepMs = 7;
// The "step right up" call sounds when the fade-in reaches this alpha, about 1400 ms in.
constexpr int32_t StepRightUpAlpha = 200;
constexpr uint32_t GuyStepMs = 67;
constexpr uint32_t BellStepMs = 67;
constexpr int32_t SwingFrame = 23; // the frame after which the hammer strikes
constexpr int32_t LastGuyFrame = GuyFrames - 1;
constexpr int32_t LastBellFrame = BellFrames - 1;
// Only this level rings the bell.
constexpr int32_t TopLevel = 5;
// The weight's rise lasts level times 150 ms and its fall level times 100 ms: level 3 rises in 450
// ms and falls in 300 ms.
constexpr uint32_t RiseMsPerLevel = 150;
constexpr uint32_t FallMsPerLevel = 100;
constexpr uint32_t RestAfterFallMs = 1000;
// The award text gains one alpha step every 3 ms, full after 765 ms.
constexpr uint32_t AwardFadeStepMs = 3;
// The bulb below the top one lights the top one too.
constexpr int32_t BulbBelowTop = 18;
constexpr Point ColumnPosition{127, 0};
constexpr int32_t WeightX = 153;
constexpr Point GuyPosition{206, 63};
constexpr int32_t AwardX = 198;

// Elapsed milliseconds divided by the step, capped at 255, give an alpha.
int32_t Fade(uint32_t now, uint32_t since, uint32_t stepMs) {
    return static_cast<int32_t>(std::min<uint32_t>((now - since) / stepMs, 255));
}

bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}

// A picture at an alpha: opaque pictures draw faster unblended.
void DrawAt(ZandorSurface* picture, int x, int y, int alpha) {
    // Alpha 0 or below draws nothing.
    if (!picture) return;
    if (alpha >= 255)
        picture->Draw(x, y);
    else if (alpha > 0)
        picture->DrawBlended(x, y, alpha);
}

} // namespace

void CarnivalRemasteredSlotGameClass::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    spinState = StrengthFadeIn;
    guyFrame = 0;
    guyStepTime = now;
    bellFrame = 0;
    bellStepTime = now;
    // The level is 1 to 5 and the award row 0 to 4; level 3 in row 2 pays StrengthAwards[2][2]
    // times the total bet.
    strengthLevel = static_cast<int32_t>(RandomUInt32() % 5) + 1;
    awardRow = static_cast<int32_t>(RandomUInt32() % 5);
    const int32_t award = StrengthAwards[awardRow][strengthLevel - 1] * totalBet;
    // The award is credited before any animation, so the show only reveals a result already paid.
    lineWins[inGameBonusLineIndex] = award;
    lastWin += award;
    spinWin += award;
    weightY = weightFromY = weightToY = static_cast<float>(LevelHeights[0]);
    weightStart = now;
    weightDuration = 100;
    std::copy(std::begin(LevelHeights), std::end(LevelHeights), levelHeights);
    litBulb = 0;
    showAward = 0;
    awardFadeStart = now;
    // leverStepTime marks the start of the fade-in; UpdateStrengthTest and DrawStrengthTest both
    // measure the fade from it.
    leverStepTime = now;
    if (carnivalAmbience) carnivalAmbience->Play(MusicVolumePercent());
    stepRightUpPlayed = 0;
}

void CarnivalRemasteredSlotGameClass::UpdateStrengthTest(uint32_t now) {
    const int32_t fade = Fade(now, leverStepTime, FadeStepMs);
    const int32_t restY = levelHeights[0];
    // The strongman steps only from WindUp to RingAndFall, as they lie in the state numbering, and
    // only after more than GuyStepMs.
    const bool guySteps =
        spinState >= WindUp && spinState <= RingAndFall && MoreThan(now, guyStepTime, GuyStepMs);
    if (guySteps) guyStepTime = now;
    switch (spinState) {
    case StrengthFadeIn:
        if (fade >= StepRightUpAlpha && !stepRightUpPlayed) {
            stepRightUpPlayed = 1;
            PlayOnceIfAudible(stepRightUpSample, EffectsVolumePercent());
        }
        if (fade >= 255) {
            // Once the reels have fully faded out, a random one of three grunts sounds and the
            // swing begins.
            PlayOnceIfAudible(gruntSamples[RandomUInt32() % 3], EffectsVolumePercent());
            guyStepTime = now;
            spinState = WindUp;
        }
        break;
    case WindUp:
        TrackLitBulb();
        if (!guySteps) break;
        ++guyFrame;
        // When the swing passes SwingFrame the hammer strikes and the weight rises from where it
        // is to its level's height.
        if (guyFrame > SwingFrame) {
            PlayOnceIfAudible(hitSample, EffectsVolumePercent());
            PlayOnceIfAudible(whistleUpSample, EffectsVolumePercent());
            weightFromY = weightY;
            weightToY = static_cast<float>(levelHeights[strengthLevel]);
            weightStart = now;
            weightDuration = strengthLevel * static_cast<int32_t>(RiseMsPerLevel);
            spinState = Rise;
        }
        break;
    case Rise:
        if (guySteps && guyFrame < LastGuyFrame) ++guyFrame;
        weightY = InterpolateClamped(weightFromY, weightToY, now - weightStart,
                                     static_cast<uint32_t>(weightDuration));
        TrackLitBulb();
        // Arrival is judged in whole pixels; the bell's frames restart, the weight begins to fall
        // and the award starts fading in.
        if (static_cast<int32_t>(weightY) == static_cast<int32_t>(weightToY)) {
            if (whistleUpSample) whistleUpSample->Stop();
            PlayOnceIfAudible(strengthCreditSamples[strengthLevel - 1], EffectsVolumePercent());
            bellFrame = 0;
            bellStepTime = now;
            weightFromY = weightToY;
            weightToY = static_cast<float>(restY);
            weightStart = now;
            weightDuration = strengthLevel * static_cast<int32_t>(FallMsPerLevel);
            showAward = 1;
            awardFadeStart = now;
            spinState = RingAndFall;
        }
        break;
    case RingAndFall: {
        if (guySteps && guyFrame < LastGuyFrame) ++guyFrame;
        // Bell frames step only at the top level, each after more than BellStepMs, until the last.
        const bool rings = strengthLevel == TopLevel && bellFrame < LastBellFrame;
        if (rings && MoreThan(now, bellStepTime, BellStepMs)) {
            bellStepTime = now;
            if (bellFrame == 0) PlayOnceIfAudible(ringBellSample, EffectsVolumePercent());
            ++bellFrame;
        }
        weightY = InterpolateClamped(weightFromY, weightToY, now - weightStart,
                                     static_cast<uint32_t>(weightDuration));
        const bool falling = static_cast<int32_t>(weightY) != restY;
        const bool ringing = strengthLevel == TopLevel && bellFrame < LastBellFrame;
        // While the weight falls or the bell rings, leverStepTime follows the clock, so the
        // one-second rest counts from when both have stopped.
        if (falling || ringing) leverStepTime = now;
        // The award must also have faded in fully, measured here at the 7 ms fade step.
        if (!falling && !ringing && Fade(now, awardFadeStart, FadeStepMs) >= 255 &&
            MoreThan(now, leverStepTime, RestAfterFallMs)) {
            // The fade back to the reels starts from the reels hidden.
            leverStepTime = now;
            spinState = StrengthFadeOut;
        }
        break;
    }
    case StrengthFadeOut:
        if (fade >= 255) EndStrengthTest();
        break;
    default:
        break;
    }
}

void CarnivalRemasteredSlotGameClass::TrackLitBulb() {
    // Every bulb is checked, so the lit bulb is the highest-numbered one whose y the weight has
    // reached; reaching bulb 18 lights the top bulb.
    for (int32_t i = 0; i < BulbCount; ++i)
        if (static_cast<int32_t>(weightY) <= bulbPositionsA[i].y)
            litBulb = i == BulbBelowTop ? BulbCount - 1 : i;
}

void CarnivalRemasteredSlotGameClass::EndStrengthTest() {
    inGameBonusTriggered = 0;
    if (carnivalAmbience) carnivalAmbience->Stop();
    // The test reports no bonus round: it never went through the bonus game's start and end.
    RecordFeatureRound(StatisticsWord::FeatureGroupB, int64_t{lineWins[inGameBonusLineIndex]} * denomination);
    EndSpin();
}

// ----- Drawing -----

void CarnivalRemasteredSlotGameClass::DrawFadingMachine(int alpha) {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            // Cells are stored reel by reel, RowCount to a reel.
            const Point cell = cellPositions[reel * RowCount + row];
            DrawAt(SymbolPicture(reelWindow[reel][row]), cell.x, cell.y, alpha);
        }
    if (meterFont && alpha > 0) {
        const RgbColour colour = BalanceModeColour(balanceMode);
        meterFont->SetColor(colour.r, colour.g, colour.b);
        const std::pair<const Rect*, int64_t> meters[] = {
            {&dashboardLayout.creditsMeterBox, creditMeter},
            {&dashboardLayout.paidMeterBox, paidMeter},
            {&dashboardLayout.linesMeterBox, linesPlayed},
            {&dashboardLayout.betPerLineMeterBox, betPerLine},
            {&dashboardLayout.totalBetMeterBox, totalBet},
        };
        char text[kFormatBufferSize];
        for (const auto& [box, value] : meters) {
            FormatWithCommas(text, value);
            meterFont->DrawText((box->left + box->right) / 2, (box->top + box->bottom) / 2, text,
                                dashboard::CentreBoth, alpha);
        }
    }
    DrawAt(reelPlateOverlay, cellPositions[0].x, cellPositions[0].y, alpha);
    DrawAt(lineBetOverlayLeft, lineBetOverlayLeftPos.x, lineBetOverlayLeftPos.y, alpha);
    DrawAt(lineBetOverlayRight, lineBetOverlayRightPos.x, lineBetOverlayRightPos.y, alpha);
}

void CarnivalRemasteredSlotGameClass::DrawLitBulbs(int alpha) {
    // Until the weight starts falling the bulbs follow it directly; afterwards they stay lit up to
    // litBulb, as the weight drops away.
    const bool byWeight = spinState <= Rise;
    for (int32_t i = 0; i < BulbCount; ++i) {
        const bool lit = byWeight ? static_cast<int32_t>(weightY) <= bulbPositionsA[i].y : i <= litBulb;
        if (!lit) continue;
        DrawAt(bulbFront, bulbPositionsA[i].x, bulbPositionsA[i].y, alpha);
        DrawAt(bulbBack, bulbPositionsB[i].x, bulbPositionsB[i].y, alpha);
    }
}

void CarnivalRemasteredSlotGameClass::DrawStrengthTest() {
    const uint32_t now = timeGetTime();
    const int32_t fade = Fade(now, leverStepTime, FadeStepMs);
    const bool fading = spinState == StrengthFadeIn || spinState == StrengthFadeOut;
    // Fade-in brings the background from 0 to 255 and fade-out takes it back down, with the reels
    // drawn at the opposite alpha.
    const int32_t backgroundAlpha = spinState == StrengthFadeIn    ? fade
                                    : spinState == StrengthFadeOut ? 255 - fade
                                                                   : 255;
    const int32_t machineAlpha = 255 - backgroundAlpha;

    if (fading) DrawAt(reelPlatePicture, 0, 0, machineAlpha);
    DrawAt(strengthBackground, 0, 0, backgroundAlpha);
    DrawLogo();
    DrawNamePlate();
    if (fading) DrawFadingMachine(machineAlpha);
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);

    ZandorSurface* column = nullptr;
    // While the scene fades, the column shows a bell frame; a paddle frame follows each swing
    // frame past SwingFrame; the top level shows the ringing bell; otherwise it shows paddle 0.
    if (fading)
        column = bellRingFrames[std::clamp(bellFrame, 0, LastBellFrame)];
    else if (guyFrame > SwingFrame && guyFrame <= SwingFrame + PaddleFrames - 1)
        column = strikerPaddleFrames[guyFrame - SwingFrame];
    else if (spinState == RingAndFall && strengthLevel == TopLevel)
        column = bellRingFrames[std::clamp(bellFrame, 0, LastBellFrame)];
    else
        column = strikerPaddleFrames[0];
    DrawAt(column, ColumnPosition.x, ColumnPosition.y, backgroundAlpha);
    DrawAt(weightPicture, WeightX, static_cast<int32_t>(weightY), backgroundAlpha);
    DrawAt(guyFrames[std::clamp(guyFrame, 0, LastGuyFrame)], GuyPosition.x, GuyPosition.y, backgroundAlpha);
    DrawLitBulbs(backgroundAlpha);

    // The award appears once the weight tops out and stays through the fade-out.
    if (!tokenFont || !(showAward || spinState == StrengthFadeOut)) return;
    // The award fades in at its own pace and fades out with the background.
    const int alpha = spinState == StrengthFadeOut ? 255 - fade : Fade(now, awardFadeStart, AwardFadeStepMs);
    char text[32];
    std::snprintf(text, sizeof text, "%d", lineWins[inGameBonusLineIndex]);
    // The award is drawn at the height of the lit bulb.
    tokenFont->DrawText(AwardX, bulbPositionsA[std::clamp(litBulb, 0, BulbCount - 1)].y, text,
                        kFontCenterVertical, alpha);
}
