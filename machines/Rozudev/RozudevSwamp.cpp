// The living swamp behind the toad bonus: distant fireflies, flying fireflies that glow, bobbing reeds,
// and toads that blink, roll their eyes and croak in turn.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "machines/Rozudev/Rozudev.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace Rozudev;

namespace {

// Returns RandomUInt32() modulo count, so a value from 0 to count - 1; count must not be zero. For
// example, RandomBelow(3500) gives 0 to 3499.
int32_t RandomBelow(uint32_t count) {
    return static_cast<int32_t>(RandomUInt32() % count);
}

// The pause after a croak before the next one, ms.
int32_t LongCroakPause() {
    // The pause is 7500 plus 0 to 3499, so it runs from 7500 to 10999 ms.
    return RandomBelow(3500) + 7500;
}

} // namespace

namespace Rozudev {

// Rolls a fresh firefly. The size comes from the low two bits (0 to 3, where 3 is
// FrontFireflySize), the speed is 3 to 10, x is 0 to 799 and baseY is 50 to 240. Every clock is
// set to now, so the first Move measures its time from this placement.
void FlyingFirefly::Place(uint32_t now) {
    size = static_cast<int32_t>(RandomUInt32() & 3);
    wingFrame = 0;
    glowOn = 0;
    glowRising = 1;
    glowLevel = 0;
    glowAlpha = 0;
    RandomUInt32(); // drawn and never used
    // The first glow cannot begin until more than 3.5 s after placement.
    glowInterval = 3500;
    glowClock = now;
    waveAngle = 0.0;
    waveScale = 0.0f;
    direction = static_cast<int32_t>(RandomUInt32() & 1);
    speed = static_cast<int32_t>(RandomUInt32() & 7) + 3;
    x = static_cast<float>(RandomUInt32() % 800);
    baseY = static_cast<float>(RandomUInt32() % 191 + 50);
    // The wave period is 50 to 500 ms per radian, and the amplitude is 6% of it. For example, a
    // period of 250 gives 15 px, so the swing runs from 3 to 30 px.
    period = RandomBelow(451) + 50;
    amplitude = static_cast<float>(period) * 0.06f;
    wingClock = now;
    moveClock = now;
    waveStart = now;
}

// The clocks are compared by unsigned difference, so now must not run backwards between calls.
void FlyingFirefly::Move(uint32_t now) {
    // A glow starts only while the firefly is dark, never for the front size, and only once more
    // than glowInterval has passed since the last glow ended.
    if (!glowOn && size != FrontFireflySize && now - glowClock > static_cast<uint32_t>(glowInterval)) {
        glowOn = 1;
        glowRising = 1;
        glowLevel = 0;
        glowAlpha = 0;
        glowStepClock = now;
    } else if (glowOn && now - glowStepClock > 33) {
        if (glowRising) {
            glowLevel += 10;
            if (glowLevel >= 150) glowRising = 0;
        } else {
            glowLevel -= 18;
            if (glowLevel <= 0) {
                glowOn = 0;
                glowInterval = 3500;
                glowClock = now;
                glowRising = 1;
            }
        }
        glowAlpha = glowLevel * 255 / 100;
        glowStepClock = now;
    }
    // The wing picture alternates between frames 0 and 1 every 90 ms or more.
    if (now - wingClock > 90) {
        wingFrame = wingFrame == 0 ? 1 : 0;
        wingClock = now;
    }
    // A firefly that leaves the band from -60 to 860 reappears at the opposite edge, still facing
    // the same way. It gets a newly rolled size and restarts its wave.
    if (x > 860.0f || x < -60.0f) {
        x = x > 860.0f ? -60.0f : 860.0f;
        size = static_cast<int32_t>(RandomUInt32() & 3);
        waveStart = now;
    }
    // The distance moved is speed * elapsed ms / 100. For example, speed 5 over 40 ms moves 2 px;
    // direction 1 moves right, and any other value moves left.
    const float step = static_cast<float>(speed) * static_cast<float>(now - moveClock) / 100.0f;
    x += direction == 1 ? step : -step;
    // The elapsed time is taken in whole milliseconds before it becomes a float, so the wave stays smooth
    // however long the clock has run.
    waveAngle = static_cast<double>(now - waveStart) / period;
    // waveScale stays 0 until the first Move, so a firefly drawn before then sits on baseY.
    waveScale = amplitude;
    moveClock = now;
}

// Truncates toward zero, so the result lies between -amplitude and +amplitude.
int32_t FlyingFirefly::WaveOffset() const {
    return static_cast<int32_t>(waveScale * std::sin(waveAngle));
}

} // namespace Rozudev

// ----- Set-up -----

void RozudevSlotGameClass::SetUpAmbience(uint32_t now) {
    // The staggered start frames and directions keep the three toads from rolling their eyes in
    // step.
    const int32_t firstEyes[ToadCount] = {0, 2, 1};
    const int32_t eyesUp[ToadCount] = {1, 0, 1};
    for (int32_t t = 0; t < ToadCount; ++t) {
        Toad& toad = toads[t];
        toad.blinking = 0;
        toad.blinkClock = now;
        toad.eyeClock = now;
        // The first blink comes 3000 to 4999 ms after set-up.
        toad.blinkInterval = RandomBelow(2000) + 3000;
        toad.eyeFrame = firstEyes[t];
        toad.eyesUp = eyesUp[t];
        toad.mouthActive = 0;
        toad.mouthFrame = 0;
    }
    // Kind 0 is not the chorus, so the first StartCroak rolls a new kind. It can fire once more
    // than 2 s have passed.
    croakClock = now;
    croakInterval = 2000;
    croakKind = 0;
    croakStep = 0;
    croakVoice = 0;
    // Every background firefly starts hidden and becomes due 1500 to 2499 ms from now.
    for (BackgroundFirefly& firefly : backgroundFireflies) {
        firefly.x = RandomBelow(800);
        firefly.y = RandomBelow(230);
        firefly.visible = 0;
        firefly.stepClock = now;
        firefly.dueTime = now + static_cast<uint32_t>(RandomBelow(1000) + 1500);
        firefly.frame = 0;
        firefly.rising = 0;
    }
    // Both reed clumps start level, each drifting in a randomly chosen direction.
    for (int32_t clump = 0; clump < 2; ++clump) {
        reedOffsetY[clump] = 0;
        reedFalling[clump] = static_cast<int32_t>(RandomUInt32() & 1);
    }
    reedClock = now;
    for (FlyingFirefly& firefly : flyingFireflies)
        firefly.Place(now);
}

// ----- Fireflies and reeds -----

void RozudevSlotGameClass::UpdateBackgroundFireflies(uint32_t now) {
    for (BackgroundFirefly& firefly : backgroundFireflies) {
        // Casting the difference to signed keeps the due test correct when the millisecond clock
        // wraps. On appearing, the firefly takes a new random spot within 800 by 230.
        if (!firefly.visible && static_cast<int32_t>(now - firefly.dueTime) > 0) {
            firefly.visible = 1;
            firefly.x = RandomBelow(800);
            firefly.y = RandomBelow(230);
            firefly.rising = 1;
        }
        // Visible fireflies step every 175 ms or more.
        if (!firefly.visible || now - firefly.stepClock <= 175) continue;
        // Each appearance shows frames 0, 1, 2, 1 and 0. The step to -1 hides the firefly and
        // schedules the next appearance 1500 to 2499 ms later.
        if (firefly.rising) {
            if (++firefly.frame >= 2) firefly.rising = 0;
        } else if (--firefly.frame < 0) {
            firefly.visible = 0;
            firefly.frame = 0;
            firefly.dueTime = now + static_cast<uint32_t>(RandomBelow(1000) + 1500);
        }
        firefly.stepClock = now;
    }
}

void RozudevSlotGameClass::UpdateReeds(uint32_t now) {
    // Reeds move one pixel per clump every 190 ms or more.
    if (now - reedClock <= 190) return;
    for (int32_t clump = 0; clump < 2; ++clump) {
        reedOffsetY[clump] += reedFalling[clump] ? -1 : 1;
        // The clamp holds each clump at its end for one extra tick, so the offsets run 0, 1, 1, 0,
        // -1, -1, 0.
        if (reedOffsetY[clump] > 1) {
            reedOffsetY[clump] = 1;
            reedFalling[clump] = 1;
        } else if (reedOffsetY[clump] < -1) {
            reedOffsetY[clump] = -1;
            reedFalling[clump] = 0;
        }
    }
    reedClock = now;
}

void RozudevSlotGameClass::UpdateFlyingFireflies(uint32_t now) {
    for (FlyingFirefly& firefly : flyingFireflies)
        firefly.Move(now);
}

void RozudevSlotGameClass::DrawBackgroundFireflies() {
    for (const BackgroundFirefly& firefly : backgroundFireflies) {
        // Only frames 0 to 2 have pictures, since three are loaded.
        if (!firefly.visible || firefly.frame < 0 || firefly.frame > 2) continue;
        if (ZandorSurface* picture = backgroundFireflyPictures[firefly.frame])
            picture->Draw(firefly.x, firefly.y);
    }
}

void RozudevSlotGameClass::DrawFlyingFireflies() {
    for (const FlyingFirefly& firefly : flyingFireflies) {
        if (firefly.size < 0 || firefly.size > FrontFireflySize) continue;
        // The picture index is 6 * size + 3 * direction. For example, size 1 with direction 1
        // gives 9, so the wing frames are 9 and 10 and the glow is 11.
        const int32_t first = 6 * firefly.size + 3 * firefly.direction;
        ZandorSurface* picture = fireflyPictures[first + firefly.wingFrame];
        const bool shown = picture && picture->CanShow();
        ZandorSurface* glow =
            firefly.glowOn && firefly.size != FrontFireflySize ? fireflyPictures[first + 2].get() : nullptr;
        // The wave is worked out only for a draw that can use it.
        if (!shown && !glow) continue;
        const int32_t x = static_cast<int32_t>(firefly.x);
        const int32_t y = static_cast<int32_t>(firefly.baseY) + firefly.WaveOffset();
        if (shown) picture->Draw(x, y);
        if (!glow) continue;
        // A glow exists only for sizes 0 to 2, so 2 * size + direction stays within the six
        // offsets.
        const Point offset = GlowOffsets[2 * firefly.size + firefly.direction];
        // A level above 100 would give an alpha above 255, so it is drawn fully opaque. Otherwise
        // glowAlpha is used; for example, level 60 gives 153.
        glow->DrawBlendedAlphaChannel(x + offset.x, y + offset.y,
                                      firefly.glowLevel > 100 ? 255 : firefly.glowAlpha);
    }
}

void RozudevSlotGameClass::DrawReeds() {
    // The offsets of -1 to 1 nudge the right clump around y 278 and the left clump around y 308.
    if (ZandorSurface* right = screenPictures[ReedsRightPicture]) right->Draw(511, 278 + reedOffsetY[0]);
    if (ZandorSurface* left = screenPictures[ReedsLeftPicture]) left->Draw(0, 308 + reedOffsetY[1]);
}

// ----- Toads -----

void RozudevSlotGameClass::UpdateToadIdle(uint32_t now) {
    for (int32_t t = 0; t < ToadCount; ++t) {
        // The picked toad keeps its bulging eyes while the chances show.
        if (spinState == ShowChances && t == selectedToad) continue;
        Toad& toad = toads[t];
        if (!toad.blinking) {
            // The blink starts once blinkInterval has passed since the last blink ended.
            if (now - toad.blinkClock > static_cast<uint32_t>(toad.blinkInterval)) {
                toad.blinking = 1;
                toad.blinkClock = now;
            }
        } else if (now - toad.blinkClock > static_cast<uint32_t>(RandomBelow(150) + 150)) {
            toad.blinking = 0;
            toad.blinkClock = now;
            // The next blink is due 3000 to 4999 ms later.
            toad.blinkInterval = RandomBelow(2000) + 3000;
        }
        // Every 1450 ms or more the eye frame steps by one, bouncing between 0 and the toad's last
        // frame. For example, toad 0 runs 5, 6, then turns back to 5, 4 and so on.
        if (now - toad.eyeClock > 1450) {
            const int32_t last = LastEyeFrame[t];
            toad.eyeFrame += toad.eyesUp ? 1 : -1;
            if (toad.eyeFrame >= last) {
                toad.eyeFrame = last;
                toad.eyesUp = 0;
            } else if (toad.eyeFrame <= 0) {
                toad.eyeFrame = 0;
                toad.eyesUp = 1;
            }
            toad.eyeClock = now;
        }
    }
}

void RozudevSlotGameClass::UpdateCroaks(uint32_t now) {
    // The clamp keeps the voice a valid toad index before it is used.
    const int32_t voice = std::clamp(croakVoice, 0, ToadCount - 1);
    Toad& toad = toads[voice];
    if (!toad.mouthActive) {
        // A new croak waits both for its interval and for the previous croak sample to stop
        // playing.
        if (now - croakClock > static_cast<uint32_t>(croakInterval) &&
            !(croakSample && croakSample->IsPlaying())) {
            StartCroak();
            croakClock = now;
        }
        return;
    }
    // The mouth shows frames 0, 1 and 2, each for more than 250 ms, and closes when it would reach
    // frame 3.
    if (now - croakClock <= 250) return;
    croakClock = now;
    if (++toad.mouthFrame <= 2) return;
    toad.mouthFrame = 0;
    toad.mouthActive = 0;
    // The chorus runs as follows. The kind-3 opener (step 3) waits 1 s. Chorus steps 0 and 1 each
    // pass to the next toad after 1 s. After step 2 the voice returns to toad 0 for a long pause.
    // Any other kind hands the next croak to a random toad after a long pause.
    if (croakKind == 3 && croakStep == 3) {
        croakInterval = 1000;
    } else if (croakKind == 3) {
        // The chorus passes to the next toad; after the third it rests.
        croakVoice = (voice + 1) % ToadCount;
        croakInterval = croakVoice == 0 ? LongCroakPause() : 1000;
    } else {
        croakVoice = RandomBelow(ToadCount);
        croakInterval = LongCroakPause();
    }
}

void RozudevSlotGameClass::StartCroak() {
    // Chorus trace: the opener at step 3 is followed by step 0 on toad 0, then step 1, then step
    // 2. The next call passes step 2, so it rolls kind 0 to 2 with step 0 or 1, making one plain
    // croak. From any other kind, a new kind 0 to 3 is rolled; kind 3 starts at step 3.
    if (croakKind == 3) {
        if (croakStep == 3) {
            croakStep = 0;
            croakVoice = 0;
        } else if (++croakStep > 2) {
            croakKind = RandomBelow(3);
            croakStep = static_cast<int32_t>(RandomUInt32() & 1);
        }
    } else {
        croakKind = static_cast<int32_t>(RandomUInt32() & 3);
        croakStep = croakKind == 3 ? 3 : 0;
    }
    const int32_t voice = std::clamp(croakVoice, 0, ToadCount - 1);
    // Chorus steps 0 to 2 play a shared file; everything else plays the voice's own file for that
    // step.
    const char* file =
        croakKind == 3 && croakStep < 3 ? ChorusFiles[croakStep] : CroakFiles[voice][croakStep];
    char path[128];
    // Builds the path from root, machine folder and file name, truncated to 127 characters.
    std::snprintf(path, sizeof path, CroakPathFormat, CroakSoundsRoot, file);
    // Every croak gets a sample of its own.
    croakSample.reset(new ZandorSample);
    croakSample->OpenStream(path);
    PlayOnceIfAudible(croakSample, EffectsVolumePercent());
    // Opens the singing toad's mouth; UpdateCroaks animates it and closes it.
    toads[voice].mouthActive = 1;
    toads[voice].mouthFrame = 0;
}
