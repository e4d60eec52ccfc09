// The scatter count-up: every scatter on view bounces while its number climbs from the base to the
// final multiplier, which is then paid on the total bet.
#include <cstdio>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/VivivUrAdoDavaz/VivivUrAdoDavaz.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VivivUrAdoDavaz;

// Any base other than 2 or 10 uses the multiplier k = 10.
int32_t VivivUrAdoDavazSlotGameClass::CountUpFinal(int32_t base, uint32_t draw) {
    // Three scatters reach 2, 4 or 6, four 10 to 15, five 50, 52 or 54: the product wraps at 2^32 first.
    const uint32_t k = base == 2 ? 2u : base == 10 ? 3u : 10u;
    // Examples: base 2 with draw 5 gives 10 % 6 = 4, so 6; base 10 with draw 1 gives 3 % 6 = 3, so
    // 13; base 50 with draw 1 gives 4, so 54.
    return base + static_cast<int32_t>((draw * k) % 6u);
}

// The final number is fixed before the first frame, so the count-up only climbs from countUpBase
// toward it, and every timer starts from the same time.
void VivivUrAdoDavazSlotGameClass::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    spinState = CountUp;
    shownMultiplier = countUpBase;
    finalMultiplier = CountUpFinal(countUpBase, RandomUInt32());
    countUpRising = 1;
    countUpFrame = 0;
    countUpStepTime = now;
    leverStepTime = now;
    judgeOrderTime = now;
    countUpPaused = 0;
    // UpdateCountUp keeps this noise looping and PayCountUp stops it.
    PlayJurySample(CourtNoiseShortSample);
}

void VivivUrAdoDavazSlotGameClass::PlayJudgeOrder() {
    PlayJurySample(JudgeOrder1Sample + static_cast<int32_t>(RandomUInt32() & 3u));
}

// Steps the bounce one frame per CountUpFrameMs, from CountUpBottomFrame up to CountUpTopFrame and
// back. The number grows by one at each landing and is paid at a top once it equals the final one.
// Example: base 2 with final 6 lands at 3, 4, 5 and 6, then pays at the next top.
void VivivUrAdoDavazSlotGameClass::UpdateCountUp() {
    const uint32_t now = timeGetTime();
    ZandorSample* noise = jurySamples[CourtNoiseShortSample];
    if (noise && !noise->IsPlaying()) PlayJurySample(CourtNoiseShortSample);
    if (countUpPaused) {
        if (!MoreThan(now, countUpPauseStart, countUpPauseMs)) return;
        // A pause at the top may end with the number already final, and the pay then happens here.
        if (countUpFrame == CountUpTopFrame && shownMultiplier == finalMultiplier) {
            PayCountUp();
            return;
        }
        // A pause before the number has arrived only adds a call for order.
        PlayJudgeOrder();
        judgeOrderTime = now;
        // countUpRising is still 0, so the bounce resumes falling from the top frame.
        countUpPaused = 0;
        countUpStepTime = now;
        return;
    }
    if (!MoreThan(now, countUpStepTime, CountUpFrameMs)) return;
    if (countUpRising) {
        if (countUpFrame == 7) {
            PlayJudgeOrder();
            judgeOrderTime = now;
        }
        if (countUpFrame == CountUpBottomFrame) {
            bool calling = false;
            for (int32_t call = JudgeOrder1Sample; call <= JudgeOrder4Sample; ++call)
                if (jurySamples[call] && jurySamples[call]->IsPlaying()) calling = true;
            // A call for order joins a landing only after JudgeOrderQuietMs and only while none of
            // the four order samples is playing, so calls never overlap; the gavel bangs on every
            // landing.
            if (MoreThan(now, judgeOrderTime, JudgeOrderQuietMs) && !calling) {
                PlayJudgeOrder();
                judgeOrderTime = now;
            }
            PlayOnceIfAudible(gavelBangSample, EffectsVolumePercent());
        }
        ++countUpFrame;
        if (countUpFrame > CountUpTopFrame) {
            countUpFrame = CountUpTopFrame;
            countUpRising = 0;
            // One top in three pauses and returns before the final check, which then runs when the
            // pause ends.
            if (RandomUInt32() % 3u == 0) {
                countUpPaused = 1;
                countUpPauseStart = now;
                // The extra term is 0 or 2 ms. An odd draw gives (0 - 1) * 2 = 0xFFFFFFFE, whose
                // low bits are 2, and an even draw gives 0.
                countUpPauseMs = CountUpPauseMs + (((0u - RandomUInt32()) * 2u) & 3u);
                countUpStepTime = now;
                return;
            }
            if (shownMultiplier == finalMultiplier) {
                PayCountUp();
                return;
            }
        }
    } else {
        --countUpFrame;
        if (countUpFrame < CountUpBottomFrame) {
            countUpFrame = CountUpBottomFrame;
            countUpRising = 1;
            if (shownMultiplier != finalMultiplier) ++shownMultiplier;
        }
    }
    countUpStepTime = now;
}

void VivivUrAdoDavazSlotGameClass::PayCountUp() {
    // Example: a multiplier of 13 on a total bet of 25 pays 325.
    const int32_t pay = shownMultiplier * totalBet;
    lineWins[scatterLineIndex] = pay;
    spinWin += pay;
    lastWin += pay;
    inGameBonusTriggered = 0;
    EndSpin();
    if (jurySamples[CourtNoiseShortSample]) jurySamples[CourtNoiseShortSample]->Stop();
}

// Draws the reel screen rather than the courtroom, then overlays each scatter cell. cellPositions
// runs reel by reel, so with RowCount 3, reel 2 row 1 is index 7.
void VivivUrAdoDavazSlotGameClass::DrawCountUp() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) DrawCountUpCell(cellPositions[reel * RowCount + row]);
}

void VivivUrAdoDavazSlotGameClass::DrawCountUpCell(Point cell) {
    FrameAnimation& scatter = animations[ScatterAnimation];
    if (countUpFrame >= 0 && countUpFrame < scatter.GetFrameCount())
        scatter.DrawFrame(cell.x, cell.y, countUpFrame);
    // The number shows only from CountUpNumberFrame up, even when that frame is past the
    // animation's last one.
    if (countUpFrame < CountUpNumberFrame || !dashboard::Shows(scatterFont)) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d:", shownMultiplier);
    scatterFont->DrawTextInBox(cell.x, cell.y + 23, cell.x + scatter.GetWidth(), cell.y + 76, text,
                               kFontCenter | kFontCenterVertical);
}

void VivivUrAdoDavazSlotGameClass::PlayJurySample(int32_t sample) {
    // Indexes outside jurySamples are ignored.
    if (sample < 0 || sample >= JurySampleCount) return;
    PlayOnceIfAudible(jurySamples[sample], EffectsVolumePercent());
}
