// The night scene both bonus games of "Rovurozoz" play on: its start, the dispatch by bonus kind, the
// scroll layers and the flight speed, the bursts with their sounds, the result fade, the meter bar and
// the payout.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Fireworks/Fireworks.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Fireworks;

namespace {

// 255 steps of 8 ms make the result card fully opaque after 2040 ms.
constexpr uint32_t ResultFadeStepMs = 8;
constexpr int FlagsCentred = kFontCenter | kFontCenterVertical;

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// A signed offset of `reach` steps of 25 pixels either way, from one draw.
int32_t BurstOffset(int32_t reach) {
    // With reach 4 the draw is 0 to 8: a draw of 0 gives +100, 4 gives 0 and 8 gives -100.
    return (reach - static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(2 * reach + 1))) * 25;
}

// Prints value centred in the box; a font that dashboard::Shows rejects draws nothing.
void DrawNumber(FontClass* font, int32_t value, int left, int top, int right, int bottom) {
    if (!dashboard::Shows(font)) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    font->DrawTextInBox(left, top, right, bottom, text, FlagsCentred);
}

} // namespace

// ----- Start and dispatch -----

void FireworksSlotGameClass::StartBonusGame() {
    // Cleared before either game starts, so the meter bar's bonus figure starts from zero.
    bonusWin = 0;
    if (bonusKind == Plunger)
        StartPlungerBonus();
    else
        StartRecipeBonus();
    // Played after the start method, which for the Plunger game reopens the music stream first.
    PlayLoopedIfAudible(bonusMusic, MusicVolumePercent());
}

void FireworksSlotGameClass::UpdateBonusGame() {
    if (bonusKind == Plunger)
        UpdatePlungerBonus();
    else
        UpdateRecipeBonus();
}

void FireworksSlotGameClass::DrawBonusGame() {
    if (bonusKind == Plunger)
        DrawPlungerBonus();
    else
        DrawRecipeBonus();
}

bool FireworksSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return bonusKind == Plunger ? HandlePlungerClick(x, y) : HandleRecipeClick(x, y);
}

// ----- Scroll and flight -----

void FireworksSlotGameClass::ResetScrollCounters() {
    // All layers restart from one time with zero rate, so the scene stays still until a pan or
    // flight sets a rate.
    const uint32_t now = timeGetTime();
    for (ScrollCounter* counter : {&foregroundScroll, &hillScroll, &skyScroll})
        *counter = ScrollCounter{0.0f, 0.0f, now};
    starsScroll = 0.0f;
}

void FireworksSlotGameClass::StartFlight(float speed, float easedSpeed, int32_t durationMs) {
    const uint32_t now = timeGetTime();
    for (ScrollCounter* counter : {&foregroundScroll, &hillScroll, &skyScroll})
        *counter = ScrollCounter{0.0f, speed, now};
    starsScroll = 0.0f;
    flightSpeed = flightSpeedStart = speed;
    flightSpeedEnd = easedSpeed;
    // At least 1 ms, because AdvanceFlight divides by it.
    flightDuration = std::max(durationMs, 1);
    flightStart = now;
}

void FireworksSlotGameClass::AdvanceFlight(bool withHill) {
    const uint32_t now = timeGetTime();
    // No clamp: past the easing time the speed keeps changing at the same slope, and every layer is
    // the current speed times its time, not a sum of steps.
    const float since = static_cast<float>(now - flightStart);
    // The speed moves in a straight line: from 600 to 400 over 3000 ms, it is 500 at 1500 ms and
    // 300 at 4500 ms.
    flightSpeed =
        since * (flightSpeedEnd - flightSpeedStart) / static_cast<float>(flightDuration) + flightSpeedStart;
    starsScroll = since * flightSpeed / 1000.0f;
    const auto advance = [&](ScrollCounter& counter) {
        // 2000 ms at a speed of 500 gives an offset of 1000 pixels.
        counter.value = static_cast<float>(now - counter.startTime) * flightSpeed / 1000.0f;
    };
    advance(foregroundScroll);
    advance(skyScroll);
    if (withHill) advance(hillScroll);
}

void FireworksSlotGameClass::DrawSkyLayers() {
    const int32_t s2 = static_cast<int32_t>(skyScroll.value);
    const int32_t s3 = static_cast<int32_t>(starsScroll);
    if (starsPicture) {
        // The first star picture starts 636 above its rest point and is drawn until its top passes
        // 600; with s3 at 700 it is drawn at 64.
        if (s3 <= 1236) starsPicture->Draw(0, s3 - 636);
        // A copy 600 higher is added each time s3 passes 36 + 600 k, so at s3 700 a second copy is
        // drawn at -536.
        for (int32_t k = 1; s3 > 36 + 600 * k; ++k)
            starsPicture->Draw(0, s3 - 636 - 600 * k);
    }
    // The sky is drawn at s2 - 36 until that top edge goes past 600.
    if (skyPicture && s2 - 36 <= 600) skyPicture->Draw(0, s2 - 36);
}

// ----- Bursts -----

namespace {

void NewBurstColours(std::span<FireworksSlotGameClass::FireworkBurst> bursts, uint32_t now) {
    for (FireworksSlotGameClass::FireworkBurst& burst : bursts) {
        burst.colour1 = BurstPalette[RandomUInt32() & 7];
        burst.colour2 = BurstPalette[RandomUInt32() & 7];
        // Every burst in the span gets the same start time; their delays spread them out.
        burst.startTime = now;
    }
}

void ResetBursts(std::span<FireworksSlotGameClass::FireworkBurst> bursts) {
    for (FireworksSlotGameClass::FireworkBurst& burst : bursts) {
        burst.active = 0;
        burst.x = burst.y = 0;
        burst.soundPlayed = 0;
        // A new size of 0, 1 or 2 on each reset, which PlaceBursts uses for the centring offset.
        burst.size = static_cast<int32_t>(RandomUInt32() % 3);
    }
    NewBurstColours(bursts, timeGetTime());
}

// Places `count` bursts around (cx, cy): the first on the centre at once, then three rings of wider
// offsets and later delays.
void PlaceBursts(std::span<FireworksSlotGameClass::FireworkBurst> bursts, int32_t count, int32_t cx,
                 int32_t cy, const int32_t (&baseDelays)[3]) {
    const uint32_t now = timeGetTime();
    // Clamped to the span, so a count above the slot count places every slot and a negative count
    // places none.
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(bursts.size()));
    for (int32_t i = 0; i < count; ++i) {
        FireworksSlotGameClass::FireworkBurst& burst = bursts[static_cast<size_t>(i)];
        burst.active = 1;
        burst.style = static_cast<int32_t>(RandomUInt32() & 1);
        // The BurstHalfSizes offset turns each centre point into the top-left corner that x and y
        // hold.
        const int32_t h = BurstHalfSizes[std::clamp(burst.size, 0, BurstSizes - 1)];
        if (i == 0) {
            burst.x = cx - h;
            burst.y = cy - h;
            burst.delay = 0;
        } else {
            // Bursts 1 to 5 form ring 0, 6 to 10 ring 1 and the rest ring 2; reach 4, 6 and 8 give
            // offsets of up to 100, 150 and 200 pixels.
            const int ring = i <= 5 ? 0 : i <= 10 ? 1 : 2;
            const int32_t reach = 4 + 2 * ring;
            const uint32_t spread = 6 + 3 * static_cast<uint32_t>(ring);
            const int32_t dx = BurstOffset(reach);
            const int32_t dy = BurstOffset(reach);
            const uint32_t r = RandomUInt32();
            // Adds only 0 to spread - 1 ms to the ring's base, so ring 1 of a plunger rocket waits
            // 500 to 508 ms.
            burst.delay = baseDelays[ring] + static_cast<int32_t>((r * 200u) % spread);
            burst.x = cx + dx - h;
            burst.y = cy + dy - h;
        }
        // Rewrites the colours and start time of every slot in the span, placed or not, on each
        // pass.
        NewBurstColours(bursts, now);
    }
}

} // namespace

void FireworksSlotGameClass::ResetRocketBursts(int32_t rocket) {
    if (rocket < 0 || rocket >= PlungerCount) return;
    ResetBursts(rocketBursts[rocket]);
}

void FireworksSlotGameClass::ResetRecipeBursts() {
    ResetBursts(recipeBursts);
}

void FireworksSlotGameClass::ExplodeRocket(int32_t rocket) {
    if (rocket < 0 || rocket >= PlungerCount) return;
    // Ring base delays in ms: the bursts after the first follow at about 0.3, 0.5 and 0.7 seconds.
    static constexpr int32_t PlungerDelays[3] = {300, 500, 700};
    const PlungerRocket& r = rockets[rocket];
    // With no picture loaded, width and height are 0 and the bursts centre on the rocket's
    // top-left corner.
    const ZandorSurface* picture = rocketPictures[rocket];
    const int32_t width = picture ? picture->Width() : 0;
    const int32_t height = picture ? picture->Height() : 0;
    PlaceBursts(rocketBursts[rocket], burstCounts[rocket], static_cast<int32_t>(r.x) + width / 2,
                static_cast<int32_t>(r.y) + height / 2, PlungerDelays);
    // The whistle of the launch; the sizzle follows it at a later burst.
    if (whistleSample) {
        whistleSample->Stop();
        whistleSample->OpenStream(SoundPath(WhistleFiles[RandomUInt32() & 7]));
        PlayOnceIfAudible(whistleSample, EffectsVolumePercent());
    }
    whistlePending = 1;
}

void FireworksSlotGameClass::ExplodeRecipeRocket(int32_t count) {
    // Recipe rings wait much longer, from 0.9 s to over 4 s.
    static constexpr int32_t RecipeDelays[3] = {900, 3000, 4200};
    const int32_t width = recipeRocketPicture ? recipeRocketPicture->Width() : 0;
    const int32_t height = recipeRocketPicture ? recipeRocketPicture->Height() : 0;
    PlaceBursts(recipeBursts, count, static_cast<int32_t>(recipeRocketX) + width / 2,
                static_cast<int32_t>(recipeRocketY) + height / 2, RecipeDelays);
    if (whistleSample) {
        whistleSample->Stop();
        whistleSample->OpenStream(SoundPath(WhistleFiles[RandomUInt32() & 7]));
        PlayOnceIfAudible(whistleSample, EffectsVolumePercent());
    }
    whistlePending = 1;
}

void FireworksSlotGameClass::PlayBurstSound() {
    const bool pop = RandomUInt32() % 100 < 80;
    const char* file = pop ? PopFiles[RandomUInt32() % 13] : BoomFiles[RandomUInt32() % 5];
    Owned<ZandorSample>(&voices)[3] = pop ? popVoices : boomVoices;
    // The first of voices 1 and 2 that is free; with both busy the third is taken whatever it plays.
    ZandorSample* voice = voices[2];
    for (int i = 0; i < 2; ++i)
        if (voices[i] && !voices[i]->IsPlaying()) {
            voice = voices[i];
            break;
        }
    // If the chosen voice was never loaded, no burst sound plays, but the sizzle check below still
    // runs.
    if (voice) {
        voice->Stop();
        voice->OpenStream(SoundPath(file));
        PlayOnceIfAudible(voice, EffectsVolumePercent());
    }
    // The sizzle waits for the launch whistle to finish, then plays once for each explosion.
    if (whistlePending && !(whistleSample && whistleSample->IsPlaying())) {
        whistlePending = 0;
        PlayOnceIfAudible(sizzleSample, EffectsVolumePercent());
    }
}

void FireworksSlotGameClass::DrawBursts(std::span<FireworkBurst> bursts) {
    const uint32_t now = timeGetTime();
    for (FireworkBurst& burst : bursts) {
        if (!burst.active) continue;
        // Signed 64-bit, so a burst still inside its delay gives a negative value and is skipped.
        const int64_t sinceDelay = int64_t{now - burst.startTime} - burst.delay;
        if (sinceDelay <= 0) continue;
        if (!burst.soundPlayed) {
            burst.soundPlayed = 1;
            // The sound starts on the first drawn frame, so bursts with later delays sound in
            // turn.
            PlayBurstSound();
        }
        const int32_t size = std::clamp(burst.size, 0, BurstSizes - 1);
        const bool side = burst.style != 0;
        const int64_t lengthMs = !side ? 1742 : size == 2 ? 1876 : 1541;
        const int32_t frames = !side ? OverheadFrames : size == 2 ? SideFrames : SmallSideFrames;
        // progress runs from 0 to 256 over lengthMs: an overhead burst 871 ms past its delay is at
        // 128, halfway through its frames.
        const int32_t progress = static_cast<int32_t>(std::min<int64_t>(256, sinceDelay * 256 / lengthMs));
        const int32_t frame = progress * frames / 256;
        // At progress 256 the frame index equals the frame count, so a finished burst stops
        // drawing while it stays active.
        if (frame >= frames) continue;
        ZandorSurface* picture =
            side ? sideExplosionFrames[size][frame] : overheadExplosionFrames[size][frame];
        DrawTinted(picture, burst.x, burst.y, burst.colour1, burst.colour2, progress);
    }
}

// ----- Result, meter bar and payout -----

int32_t FireworksSlotGameClass::ResultAlpha() const {
    // Counts from leverStepTime, which the Plunger game resets as it enters its result state.
    return static_cast<int32_t>(std::min<uint32_t>(255, (timeGetTime() - leverStepTime) / ResultFadeStepMs));
}

void FireworksSlotGameClass::DrawMeterBar() {
    if (statsBarPicture) statsBarPicture->Draw(59, 559);
    if (!infoFontB) return;
    infoFontB->SetColor(255, 255, 255);
    DrawNumber(infoFontB, creditMeter, 129, 563, 222, 591);
    DrawNumber(infoFontB, betPerLine, 317, 563, 379, 591);
    DrawNumber(infoFontB, totalBet, 476, 563, 566, 591);
    DrawNumber(infoFontB, bonusWin, 640, 563, 730, 591);
}

// The rockets paid so far, and once a launch's result is on show its rockets still to be added; the
// recipe rocket's award once its card shows it.
int64_t FireworksSlotGameClass::UnpaidFeatureWinnings() const {
    if (!bonusGameRunning) return 0;
    int64_t shown = bonusWin;
    if (bonusKind == Plunger) {
        // In these states active rockets are on show but not yet in bonusWin; PayLaunchedRockets
        // clears them as it pays, so none is counted twice.
        if (spinState == ResultFade || spinState == Payout)
            for (int32_t i = 0; i < PlungerCount; ++i)
                if (rockets[i].active)
                    shown += plungerAwards[std::clamp(awardIndexes[i], 0, AwardEntries - 1)];
    } else if (spinState == ResultFade) {
        shown += RecipeAward();
    }
    return shown;
}

void FireworksSlotGameClass::PayOutBonus() {
    // The bonus total goes into the bonus line's win slot and the spin's win before statistics are
    // recorded and the bonus ends.
    lineWins[bonusLineIndex] = bonusWin;
    AddToWin(bonusWin);
    lastWin += bonusWin;
    RecordBonusStatistics();
    if (bonusMusic) bonusMusic->Stop();
    EndBonusGame();
    bonusTriggered = 0;
    EndSpin();
}
