// The blowfish bonus: ten fish bob in the water; each pick inflates one for a few steps, every second
// step adding a total bet, until one pops and the award is collected.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "machines/RezirOdoRod/RezirOdoRod.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace RezirOdoRod;

// Clears the record, then draws its random values. popLimit is RandomUInt32() % 14 + 3, so 3 to
// 16, which makes the fish pop at an inflation of 6 to 32. finPhase is 0 to 3. The first leg moves
// 0 or 1 pixel. legDuration is 750, 1000, 1250 or 1500 ms. Every timer starts at the same `now`.
void RezirOdoRodSlotGameClass::ResetFish(int32_t index, uint32_t now) {
    BlowfishRecord& record = fish[index];
    record = BlowfishRecord{};
    record.popLimit = static_cast<int32_t>(RandomUInt32() % 14 + 3);
    record.finPhase = static_cast<int32_t>(RandomUInt32() & 3);
    record.rising = static_cast<uint8_t>(RandomUInt32() & 1);
    record.x = static_cast<float>(fishPositions[index].x);
    record.y = static_cast<float>(fishPositions[index].y);
    record.legStartY = record.y;
    const float wobble = static_cast<float>(RandomUInt32() & 1);
    record.legEndY = record.rising ? record.y - wobble : record.y + wobble;
    record.legStart = record.burstStart = record.inflateTick = record.finTick = now;
    record.legDuration = static_cast<int32_t>(((RandomUInt32() & 3) + 3) * 250);
}

// Resets the award, the selection and the burst and stream bubbles, then every fish with one
// shared timestamp, so all fish start their bob and fin clocks together. Each inflate sound is
// rewound to InflateSoundStartMs before the music fades in.
void RezirOdoRodSlotGameClass::StartBonusGame() {
    const uint32_t now = timeGetTime();
    spinState = ChooseFish;
    bonusWin = 0;
    selectedFish = -1;
    pumps = 0;
    ResetBurstBubbles();
    ResetBubbleStreams();
    for (int32_t index = 0; index < FishCount; ++index)
        ResetFish(index, now);
    for (Owned<ZandorSample>& sample : inflateSounds)
        if (sample) sample->SetPositionMs(InflateSoundStartMs);
    if (blowfishMusic) blowfishMusic->FadeIn(BlowfishMusicFadeMs, MusicVolumePercent(), kFadeInPlayLooped);
    PlayLoopedIfAudible(bonusBubblesSound, MusicVolumePercent());
}

int32_t RezirOdoRodSlotGameClass::FishAt(int32_t x, int32_t y) const {
    for (int32_t index = 0; index < FishCount; ++index)
        if (!fish[index].gone && PointInRect(x, y, fishHitRects[index])) return index;
    return -1;
}

// Scales pumps by 31/15 and truncates. Pumps of 2 give 62/15 = 4.13, so 4. Pumps of 9 give 279/15
// = 18.6, so 18. Because picks draw 2 to 9 pumps, every stop lies between 4 and 18.
// UpdateInflation compares this value for equality, so a fish whose inflation is already past it
// keeps inflating until it pops.
int32_t RezirOdoRodSlotGameClass::StopValue(int32_t pumpCount) {
    return static_cast<int32_t>(static_cast<double>(pumpCount) / 15.0 * 31.0);
}

// Always returns false. While fish are chosen, a hit starts Inflating and stamps inflateTick, so
// the first step comes InflateStepMs after the click. Clicks during Inflating fall through and do
// nothing.
bool RezirOdoRodSlotGameClass::HandleBlowfishClick(int32_t x, int32_t y) {
    const uint32_t now = timeGetTime();
    if (spinState == ChooseFish) {
        const int32_t picked = FishAt(x, y);
        if (picked < 0) return false;
        selectedFish = picked;
        // RandomUInt32() & 7 is 0 to 7, so pumps is 2 to 9.
        pumps = static_cast<int32_t>((RandomUInt32() & 7) + 2);
        spinState = Inflating;
        PlayOnceIfAudible(inflateSounds[picked], EffectsVolumePercent());
        fish[picked].inflateTick = now;
        return false;
    }
    // The award is collected once the collect sign has fully faded in.
    if (spinState == Popped && (now - leverStepTime) / 5 >= 255) EndBlowfishBonus();
    return false;
}

// Writes the award into the bonus line's win and into the totals, and records statistics before
// the engine's EndBonusGame. It then clears bonusTriggered before EndSpin finishes the spin.
void RezirOdoRodSlotGameClass::EndBlowfishBonus() {
    if (blowfishMusic) blowfishMusic->FadeOut(BlowfishMusicFadeMs, MusicVolumePercent(), kFadeOutStop);
    if (bonusBubblesSound) bonusBubblesSound->Stop();
    for (Owned<ZandorSample>& sample : inflateSounds)
        if (sample) sample->Stop();
    lineWins[bonusLineIndex] = bonusWin;
    AddToWin(bonusWin);
    lastWin += bonusWin;
    RecordBonusStatistics();
    FiveReelSlotGameClass::EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}

// A bursting fish only waits out BurstMs. It then becomes gone, the state turns to Popped, and
// leverStepTime starts the collect fade. Every other fish cycles its fins every FinStepMs and
// moves along its current leg.
void RezirOdoRodSlotGameClass::UpdateFish(uint32_t now) {
    for (int32_t index = 0; index < FishCount; ++index) {
        BlowfishRecord& record = fish[index];
        if (record.bursting) {
            if (now - record.burstStart > BurstMs) {
                spinState = Popped;
                if (inflateSounds[index]) inflateSounds[index]->Stop();
                record.bursting = 0;
                record.gone = 1;
                leverStepTime = now;
            }
            continue;
        }
        if (record.gone) continue;
        if (now - record.finTick > FinStepMs) {
            record.finPhase = (record.finPhase + 1) & 3;
            record.finTick = now;
        }
        // Each fish bobs up and down around its place, never more than 30 pixels away.
        const int32_t baseY = fishPositions[index].y;
        // Truncated values are compared in the direction of travel. Rising means y decreasing, so
        // a rising leg ends once y is at or above its target on screen.
        const bool legDone = record.rising ? std::trunc(record.y) <= std::trunc(record.legEndY)
                                           : std::trunc(record.y) >= std::trunc(record.legEndY);
        if (legDone) {
            record.y = record.legStartY = record.legEndY;
            const int32_t y = static_cast<int32_t>(std::trunc(record.y));
            if (record.rising) {
                record.rising = 0;
                // With baseY 200, a rise that ends at 168 (at most 170) sends the next leg back to
                // 200. Otherwise the fish sinks 10 to 19 pixels from where it is.
                record.legEndY = y <= baseY - 30 ? static_cast<float>(baseY)
                                                 : record.y + 10.0f + static_cast<float>(RandomUInt32() % 10);
            } else {
                record.rising = 1;
                record.legEndY = y >= baseY + 30 ? static_cast<float>(baseY)
                                                 : record.y - 10.0f - static_cast<float>(RandomUInt32() % 10);
            }
            record.legStart = now;
            record.legDuration = static_cast<int32_t>(((RandomUInt32() & 3) + 3) * 250);
        } else {
            // Linear interpolation over legDuration. After the duration has passed, y can
            // overshoot legEndY for one call; the next call sees legDone and snaps y back to the
            // target.
            record.y = record.legStartY + static_cast<float>(now - record.legStart) *
                                              (record.legEndY - record.legStartY) /
                                              static_cast<float>(record.legDuration);
        }
    }
}

// One step happens each time more than InflateStepMs has passed since inflateTick. Every even
// inflation adds one total bet: a fish with popLimit 5 pops at 10, having paid 5 total bets across
// all its picks. The pop is tested before the stop, so a stop that equals 2 * popLimit pops.
void RezirOdoRodSlotGameClass::UpdateInflation(uint32_t now) {
    if (selectedFish < 0 || selectedFish >= FishCount) return;
    BlowfishRecord& record = fish[selectedFish];
    if (record.bursting || now - record.inflateTick <= InflateStepMs) return;
    ++record.inflation;
    if (record.inflation % 2 == 0) bonusWin += totalBet;
    if (record.inflation == 2 * record.popLimit) {
        if (inflateSounds[selectedFish]) inflateSounds[selectedFish]->Stop();
        PlayOnceIfAudible(popSound, EffectsVolumePercent());
        record.bursting = 1;
        record.burstStart = now;
        StartBurstBubbles(selectedFish);
    } else if (record.inflation == StopValue(pumps)) {
        if (inflateSounds[selectedFish]) inflateSounds[selectedFish]->Pause();
        spinState = ChooseFish;
        selectedFish = -1;
    }
    // After a stop, selectedFish is -1 and no tick is stamped. After a pop it stays set, so the
    // collect sign can be placed at that fish.
    if (selectedFish >= 0) fish[selectedFish].inflateTick = now;
}

void RezirOdoRodSlotGameClass::UpdateBlowfishBonus() {
    const uint32_t now = timeGetTime();
    UpdateFish(now);
    UpdateBubbleStreams();
    UpdateBurstBubbles();
    if (spinState == Inflating) UpdateInflation(now);
}

// Draws the background and prompts, then the collect sign, the fish, the burst bubbles and the
// award text, with the streams on top.
void RezirOdoRodSlotGameClass::DrawBlowfishBonus() {
    const uint32_t now = timeGetTime();
    auto draw = [](ZandorSurface* picture, int32_t x, int32_t y) {
        if (picture) picture->Draw(x, y);
    };
    draw(bonusBackground, 0, 0);
    draw(bonusPrompt1, 3, 17);
    draw(bonusPrompt2, 603, 17);
    if (spinState == ChooseFish) draw(selectAFish, 218, 16);
    if (spinState == Popped && collectPicture && selectedFish >= 0 && selectedFish < FishCount) {
        // The alpha rises one step per 5 ms and reaches 255 after 1275 ms.
        const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>((now - leverStepTime) / 5, 255));
        collectPicture->DrawBlended(fishPositions[selectedFish].x, fishPositions[selectedFish].y, alpha);
    }
    for (int32_t index = 0; index < FishCount; ++index) {
        const BlowfishRecord& record = fish[index];
        const int32_t y = static_cast<int32_t>(std::trunc(record.y));
        if (record.bursting) {
            // A bursting fish is drawn at its base x and its current bob y.
            draw(pufferBurst, fishPositions[index].x, y);
            continue;
        }
        if (record.gone) continue;
        // A fish whose limit is 16 takes a 31st step before it pops at 32: it keeps the last picture.
        const int32_t frame = std::clamp(record.inflation, 0, InflationFrames - 1);
        const int32_t x = static_cast<int32_t>(std::trunc(record.x));
        draw(inflationPictures[frame], x, y);
        // Fin phases 0 and 2 draw finsB and phase 1 draws finsA. Phase 3 draws no fins, which
        // gives the flapping its four-step cycle.
        if (record.finPhase == 0 || record.finPhase == 2)
            draw(finsB[frame], x, y);
        else if (record.finPhase == 1)
            draw(finsA[frame], x, y);
    }
    DrawBurstBubbles();
    if (awardFont) {
        char text[kFormatBufferSize];
        FormatNumber(text, bonusWin, false);
        awardFont->DrawText(AwardCentre.x, AwardCentre.y, text, kFontCenter | kFontCenterVertical);
    }
    DrawBubbleStreams();
}

// ----- The engine's bonus calls, shared by both bonuses -----

void RezirOdoRodSlotGameClass::UpdateBonusGame() {
    // inGameBonusTriggered picks the spin bonus. Otherwise the bonus screen is the blowfish one;
    // drawing and clicks below dispatch the same way.
    if (inGameBonusTriggered)
        UpdateSpinBonus();
    else
        UpdateBlowfishBonus();
}

void RezirOdoRodSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered)
        DrawSpinBonus();
    else
        DrawBlowfishBonus();
}

bool RezirOdoRodSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (inGameBonusTriggered) return HandleSpinBonusClick(x, y);
    return HandleBlowfishClick(x, y);
}
