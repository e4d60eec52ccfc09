// The Plunger bonus of "Rovurozoz": three pulls of one of four plungers, each launching one to four
// rockets whose bursts pay a multiple of the total bet.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "machines/Fireworks/Fireworks.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Fireworks;

namespace {

// Pause after a pull before the scene pans.
constexpr uint32_t PullWaitMs = 1500;
// The step waits for more than this, so each blast-off frame lasts at least 84 ms.
constexpr uint32_t BlastOffStepMs = 83;
// Rockets leave once the countdown passes frame 12, after 13 steps or a little over a second.
constexpr int32_t LaunchFrame = 12;
constexpr uint32_t BurstShowMs = 6000;
// Matches ResultAlpha's full fade of 255 steps of 8 ms, so payment and clicks wait until the card
// is opaque.
constexpr uint32_t ResultFadeMs = 2040;
// Pan speeds in pixels per second for the foreground, hill and sky counters, in that order.
constexpr float PanRates[3] = {59.0f, 180.0f, 24.0f};
// Extra downward shift of the foreground and the chosen plunger once the pan and countdown are
// over.
constexpr int32_t ForegroundDrop = 59;

std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

} // namespace

// ----- Set-up -----

void FireworksSlotGameClass::StartPlungerBonus() {
    spinState = PlungerInstructions;
    picksLeft = 3;
    ResetPlungerRound();
    if (bonusMusic) {
        bonusMusic->Stop();
        // Opened here and started looping by StartBonusGame after this returns.
        bonusMusic->OpenStream(SoundPath("FWBonusMusic1.mp3"));
    }
}

void FireworksSlotGameClass::ResetPlungerRound() {
    chosenPlunger = -1;
    launchTotal = 0;
    SetUpRockets();
    LoadRocketPictures();
    for (int32_t rocket = 0; rocket < PlungerCount; ++rocket)
        ResetRocketBursts(rocket);
    // Puts the scene back at rest for the next pick.
    ResetScrollCounters();
    blastOffFrame = 0;
    blastOffFrameTime = timeGetTime();
    DealPlungers();
    // Drops any sizzle still pending from the last launch.
    whistlePending = 0;
}

void FireworksSlotGameClass::SetUpRockets() {
    const uint32_t now = timeGetTime();
    for (int32_t i = 0; i < PlungerCount; ++i) {
        PlungerRocket& rocket = rockets[i];
        // Each rocket shows a picture of its own: the four in a random order.
        const auto taken = [&](int32_t index) {
            for (int32_t other = 0; other < i; ++other)
                if (rockets[other].pictureIndex == index) return true;
            return false;
        };
        // Redrawn until no earlier rocket holds the index; with indexes 0 to 3 each rocket gets a
        // different picture.
        do
            rocket.pictureIndex = static_cast<int32_t>(RandomUInt32() & 3);
        while (taken(rocket.pictureIndex));
        rocket.active = 0;
        // Even odds of bursting at 200 or 300.
        rocket.burstHeight = (RandomUInt32() & 1) == 1 ? 300 : 200;
        rocket.x = rocket.y = 0.0f;
        rocket.speed = 600.0f;
        rocket.startTime = now;
        rocket.flying = rocket.burst = 0;
    }
}

void FireworksSlotGameClass::LoadRocketPictures() {
    for (int32_t i = 0; i < PlungerCount; ++i)
        MakeIfEmpty(rocketPictures[i])
            ->Load(std::string(RocketFolder) +
                       RocketFiles[std::clamp(rockets[i].pictureIndex, 0, PlungerCount - 1)],
                   true);
}

void FireworksSlotGameClass::DealPlungers() {
    for (int32_t i = 0; i < PlungerCount; ++i)
        plungerKinds[i] = i;
    for (int32_t i = 0; i < PlungerCount; ++i) {
        // An award index r goes with r + 1 bursts: index 0 gets one burst, index 2 gets three.
        const auto r = static_cast<int32_t>(RandomUInt32() % AwardEntries);
        awardIndexes[i] = r;
        burstCounts[i] = r + 1;
    }
    // The kinds travel with their awards; the burst counts stay where they were dealt.
    for (int i = 0; i < 100; ++i) {
        // a and b may be equal; if slot 0 held index 2 with three bursts, a swap of slots 0 and 1
        // moves index 2 to slot 1 while slot 0 keeps three bursts.
        const uint32_t a = RandomUInt32() & 3;
        const uint32_t b = RandomUInt32() & 3;
        std::swap(plungerKinds[a], plungerKinds[b]);
        std::swap(awardIndexes[a], awardIndexes[b]);
    }
    const int32_t(&table)[AwardEntries] = PlungerAwardTables[RandomUInt32() % 3];
    // A table entry of 5 at a total bet of 9 gives an award of 45.
    for (int32_t i = 0; i < AwardEntries; ++i)
        plungerAwards[i] = table[i] * totalBet;
}

void FireworksSlotGameClass::ChooseLaunchedRockets() {
    const int32_t plunger = std::clamp(chosenPlunger, 0, PlungerCount - 1);
    // A plunger of kind k launches k + 1 rockets, clamped to 1 to PlungerCount.
    const int32_t count = std::clamp(plungerKinds[plunger] + 1, 1, PlungerCount);
    // With every rocket launching, the random draw is skipped.
    if (count == PlungerCount) {
        for (PlungerRocket& rocket : rockets)
            rocket.active = 1;
        return;
    }
    for (int32_t chosen = 0; chosen < count; ++chosen) {
        // Redraws until it finds an inactive rocket; relies on all rockets being inactive on
        // entry, as SetUpRockets leaves them.
        uint32_t index = 0;
        do
            index = RandomUInt32() & 3;
        while (rockets[index].active);
        rockets[index].active = 1;
    }
}

void FireworksSlotGameClass::PayLaunchedRockets() {
    for (int32_t i = 0; i < PlungerCount; ++i) {
        if (!rockets[i].active) continue;
        // Clearing active after paying lets both the update and the click call this without paying
        // any rocket twice.
        bonusWin += plungerAwards[std::clamp(awardIndexes[i], 0, AwardEntries - 1)];
        rockets[i].active = 0;
    }
}

// ----- Update and clicks -----

void FireworksSlotGameClass::UpdatePlungerBonus() {
    const uint32_t now = timeGetTime();
    switch (spinState) {
    case PlungerPulled:
        // leverStepTime is the pull time set by HandlePlungerClick.
        if (now - leverStepTime > PullWaitMs) {
            spinState = Pan;
            // The launched rockets are chosen as the pan starts, so the countdown's blast-off
            // pictures appear only under rockets that will fly.
            ChooseLaunchedRockets();
            ScrollCounter* counters[3] = {&foregroundScroll, &hillScroll, &skyScroll};
            for (int i = 0; i < 3; ++i)
                *counters[i] = ScrollCounter{0.0f, PanRates[i], now};
        }
        break;
    case Pan: {
        ScrollCounter* counters[3] = {&foregroundScroll, &hillScroll, &skyScroll};
        bool done = true;
        for (int i = 0; i < 3; ++i) {
            ScrollCounter& counter = *counters[i];
            // Each layer moves until its integer offset reaches its PanLimits entry; the pan ends
            // once all three have done so.
            if (static_cast<int32_t>(counter.value) < static_cast<int32_t>(PanLimits[i])) {
                counter.value = static_cast<float>(now - counter.startTime) * counter.rate / 1000.0f;
                if (static_cast<int32_t>(counter.value) < static_cast<int32_t>(PanLimits[i])) done = false;
            }
        }
        if (!done) break;
        // Foreground and hill snap to their limits so that no overshoot from the last step shows;
        // the sky keeps its last value.
        foregroundScroll.value = PanLimits[0];
        hillScroll.value = PanLimits[1];
        spinState = Countdown;
        const int32_t kind = plungerKinds[std::clamp(chosenPlunger, 0, PlungerCount - 1)];
        // Kinds 0 and 1 share fuse sound 0, kind 2 uses sound 1 and kind 3 uses sound 2.
        PlayOnceIfAudible(fuseSamples[kind <= 1 ? 0 : kind - 1], EffectsVolumePercent());
        break;
    }
    case Countdown:
        if (now - blastOffFrameTime > BlastOffStepMs) {
            ++blastOffFrame;
            blastOffFrameTime = now;
            // Passing LaunchFrame launches every active rocket from its launch point at once.
            if (blastOffFrame > LaunchFrame) {
                spinState = Flight;
                PlayOnceIfAudible(launchSamples[RandomUInt32() % 5], EffectsVolumePercent());
                for (int32_t i = 0; i < PlungerCount; ++i) {
                    PlungerRocket& rocket = rockets[i];
                    if (!rocket.active) continue;
                    rocket.flying = 1;
                    rocket.x = static_cast<float>(launchPoints[i].x);
                    rocket.y = static_cast<float>(launchPoints[i].y);
                    rocket.startTime = now;
                }
                // Step 0 to 5 sets both the start speed and the duration: step 0 flies 3000 ms,
                // step 5 flies 5500 ms, and the speed eases down by 200 over that time.
                const uint32_t step = RandomUInt32() % 6;
                const float speed = PlungerFlightSpeeds[step];
                StartFlight(speed, speed - 200.0f, static_cast<int32_t>((step + 6) * 500));
            }
        }
        break;
    case Flight: {
        // The blast-off animation runs on into the flight until BlastOffFrames, where drawing
        // stops.
        if (now - blastOffFrameTime > BlastOffStepMs && blastOffFrame < BlastOffFrames) {
            ++blastOffFrame;
            blastOffFrameTime = now;
        }
        for (int32_t i = 0; i < PlungerCount; ++i) {
            PlungerRocket& rocket = rockets[i];
            if (!rocket.active || !rocket.flying || rocket.burst) continue;
            const int32_t height = rocketPictures[i] ? rocketPictures[i]->Height() : 0;
            if (static_cast<int32_t>(rocket.y) + height / 2 >= rocket.burstHeight)
                rocket.burst = 1;
            else
                rocket.y = 12.0f + static_cast<float>(now - rocket.startTime) * rocket.speed / 1000.0f;
        }
        AdvanceFlight(true);
        // hillScroll.startTime equals flightStart after StartFlight, so the flight ends after
        // flightDuration whether or not every rocket has burst; rockets still climbing explode
        // where they are.
        if (static_cast<int64_t>(now - hillScroll.startTime) > flightDuration) {
            spinState = Bursting;
            for (int32_t i = 0; i < PlungerCount; ++i)
                if (rockets[i].active) ExplodeRocket(i);
            // Starts the 6 s burst show.
            leverStepTime = now;
        }
        break;
    }
    case Bursting:
        if (now - leverStepTime > BurstShowMs) {
            spinState = ResultFade;
            // Restarting leverStepTime starts the card's fade from transparent.
            leverStepTime = now;
            // launchTotal gains this launch's awards for the card; bonusWin gains them only in
            // PayLaunchedRockets.
            for (int32_t i = 0; i < PlungerCount; ++i)
                if (rockets[i].active)
                    launchTotal += plungerAwards[std::clamp(awardIndexes[i], 0, AwardEntries - 1)];
        }
        break;
    case ResultFade:
        // Rockets are paid as soon as the card is opaque, even before any click.
        if (now - leverStepTime >= ResultFadeMs) PayLaunchedRockets();
        break;
    default:
        break;
    }
}

bool FireworksSlotGameClass::HandlePlungerClick(int32_t x, int32_t y) {
    switch (spinState) {
    // Any click closes the instructions.
    case PlungerInstructions:
        spinState = ChoosePlunger;
        return true;
    case ChoosePlunger:
        for (int32_t i = 0; i < PlungerCount; ++i) {
            if (!PointInRect(x, y, plungerRects[i])) continue;
            spinState = PlungerPulled;
            // The pull time that PlungerPulled waits on.
            leverStepTime = timeGetTime();
            chosenPlunger = i;
            PlayOnceIfAudible(plungerSample, EffectsVolumePercent());
            --picksLeft;
            return true;
        }
        return false;
    case ResultFade:
        // Only once the card is whole and this launch's rockets are paid.
        if (timeGetTime() - leverStepTime < ResultFadeMs) return false;
        PayLaunchedRockets();
        // After the last pick's result the bonus ends; otherwise a new deal starts.
        if (picksLeft <= 0) {
            spinState = Payout;
            PayOutBonus();
        } else {
            spinState = ChoosePlunger;
            ResetPlungerRound();
        }
        return true;
    default:
        // Pan, countdown, flight and bursts take no clicks.
        return false;
    }
}

// ----- Drawing -----

void FireworksSlotGameClass::DrawPlungerBonus() {
    const int32_t s0 = static_cast<int32_t>(foregroundScroll.value);
    const int32_t s1 = static_cast<int32_t>(hillScroll.value);
    const int32_t state = spinState;

    // Drawn back to front: sky, rear hill, blast-offs, rockets, bursts, result card, foreground,
    // plungers, instructions, meter bar.
    DrawSkyLayers();

    // The rear hill rises with the hill offset during pan and countdown, then sinks from 175
    // during flight until its top passes 600.
    if (rearHillPicture) {
        if (state >= ChoosePlunger && state <= PlungerPulled)
            rearHillPicture->Draw(0, 355);
        else if (state == Pan || state == Countdown)
            rearHillPicture->Draw(0, 355 - s1);
        else if (state == Flight && s1 + 175 <= 600)
            rearHillPicture->Draw(0, s1 + 175);
    }

    // Blast-off pictures appear only under launched rockets; they stay fixed during the countdown
    // and move with the hill in flight.
    if ((state == Countdown || state == Flight) && blastOffFrame >= 0 && blastOffFrame < BlastOffFrames)
        for (int32_t i = 0; i < PlungerCount; ++i)
            if (rockets[i].active && blastOffFrames[blastOffFrame])
                blastOffFrames[blastOffFrame]->Draw(blastOffX[i], state == Countdown ? 0 : s1);

    for (int32_t i = 0; i < PlungerCount; ++i) {
        ZandorSurface* picture = rocketPictures[i];
        if (!picture) continue;
        // Before launch every rocket picture is drawn at its launch x, rising with the hill
        // offset; in flight the rockets not launched sink with the hill from 12.
        if (state == Pan || state == Countdown)
            picture->Draw(launchPoints[i].x, 192 - s1);
        else if (state == Flight && rockets[i].active)
            picture->Draw(static_cast<int32_t>(rockets[i].x), static_cast<int32_t>(rockets[i].y));
        else if (state == Flight)
            picture->Draw(launchPoints[i].x, 12 + s1);
    }

    if (state == Bursting)
        for (int32_t i = 0; i < PlungerCount; ++i)
            if (rockets[i].active) DrawBursts(rocketBursts[i]);

    if (state == ResultFade || state == Payout) {
        const int32_t alpha = ResultAlpha();
        // Card and total fade in together with ResultAlpha.
        if (awardPlungerPicture) awardPlungerPicture->DrawBlendedAlphaChannel(294, 112, alpha);
        if (bonusNumberFont) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", launchTotal);
            bonusNumberFont->SetColor(0, 0, 0);
            bonusNumberFont->DrawTextInBoxAlpha(311, 324, 496, 369, text, kFontCenter | kFontCenterVertical,
                                                0, alpha);
        }
    }

    if (foregroundPicture) {
        // In flight the foreground is shifted down a further 59 pixels and drawn without the edge
        // check.
        if (state == Flight)
            foregroundPicture->Draw(0, s0 + ForegroundDrop);
        else if (s0 + ForegroundDrop <= 600)
            foregroundPicture->Draw(0, s0);
    }

    if (state == ChoosePlunger) {
        const Point mouse = GetMousePosition();
        for (int32_t i = 0; i < PlungerCount; ++i)
            if (PointInRect(mouse.x, mouse.y, plungerRects[i]) && plungerPictures[i][0])
                plungerPictures[i][0]->Draw(plungerRects[i].x, plungerRects[i].y);
    } else if (state == PlungerPulled) {
        // After a pull every plunger's number picture shows its kind: coloured for the chosen
        // plunger, grey for the rest.
        for (int32_t i = 0; i < PlungerCount; ++i) {
            const int32_t kind = std::clamp(plungerKinds[i], 0, PlungerCount - 1);
            // The pulled plunger moves with the foreground offset.
            if (i == chosenPlunger && plungerPictures[i][1])
                plungerPictures[i][1]->Draw(plungerRects[i].x, plungerRects[i].y + s0);
            if (ZandorSurface* number = numberPictures[kind][i == chosenPlunger ? 0 : 1])
                number->Draw(NumberPoints[i].x, NumberPoints[i].y);
        }
    } else if (chosenPlunger >= 0 && chosenPlunger < PlungerCount && plungerPictures[chosenPlunger][1]) {
        // Before the first pull no plunger has been chosen: nothing to show.
        const HitRect& rect = plungerRects[chosenPlunger];
        // The 59-pixel drop applies in every state other than pan and countdown.
        const int32_t drop = state == Pan || state == Countdown ? 0 : ForegroundDrop;
        plungerPictures[chosenPlunger][1]->Draw(rect.x, rect.y + s0 + drop);
    }

    if (state == PlungerInstructions && instructionsPicture) instructionsPicture->Draw(295, 120);

    DrawMeterBar();
}
