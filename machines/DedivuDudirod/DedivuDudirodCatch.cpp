// The catch: the net goes down on the deck and the player's cell rains down, fish counted up by kind,
// a junk item and a treasure that flies to the treasure board.
#include <algorithm>
#include <cstdio>

#include "machines/DedivuDudirod/DedivuDudirod.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DedivuDudirod;

namespace {

// Passed as the alignment argument of DrawText when the shown fish values are written beside the
// score box.
constexpr int kFontRightCentreVertical = 6;

// How far a fall or flight of durationMs has come, 0 to 1.
float Progress(uint32_t elapsedMs, uint32_t durationMs) {
    // Capped at 1 so a late frame still shows the picture at its end: 500 ms into a 1000 ms fall
    // gives 0.5, and 1200 ms gives 1.0.
    return std::min(static_cast<float>(elapsedMs) / static_cast<float>(durationMs), 1.0f);
}

// The top of a picture of height h falling from just above the screen towards `bottom`.
int32_t FallY(int32_t h, float t, int32_t bottom) {
    // Moves straight from -h to bottom as t goes from 0 to 1. For example, h = 100 and bottom =
    // 800 give -100 at t = 0, 350 at t = 0.5 and 800 at t = 1.
    return static_cast<int32_t>(static_cast<float>(-h) * (1.0f - t) + static_cast<float>(bottom) * t);
}

} // namespace

// Gives each drop a random wait after catchStartTime of 0 to catchMaxDelay - 1 ms. That is 0 to
// 4999 ms with the value UpdateCatch sets just before spawning.
uint32_t DedivuDudirodSlotGameClass::DrawStartDelay() {
    // The bound is set before anything is spawned; an unset one must not divide by zero.
    return RandomUInt32() % static_cast<uint32_t>(std::max(catchMaxDelay, 1));
}

// Advances the catch by one frame. It goes from the pressed picture to the deck after
// PressedShowMs, then to CatchState after DeckWaitMs. There the net is lowered frame by frame, the
// drops are spawned once and stepped, and EndCatch is called at the end. leverStepTime is reused
// as the timer of each stage.
void DedivuDudirodSlotGameClass::UpdateCatch(uint32_t now) {
    if (spinState == NetsPressedState) {
        if (now - leverStepTime >= PressedShowMs) {
            spinState = DeckState;
            leverStepTime = now;
        }
        // Returning here keeps the water frozen while the pressed picture shows.
        return;
    }
    // The water loops through its 15 frames in both the deck and catch states.
    if (now - waterClock > NetFrameMs) {
        waterFrame = (waterFrame + 1) % WaterFrames;
        waterClock = now;
    }
    if (spinState == DeckState) {
        if (now - leverStepTime > DeckWaitMs) {
            spinState = CatchState;
            // The net and the water both restart from frame 0 on the same clock, so they move
            // together.
            netFrame = waterFrame = 0;
            netClock = waterClock = now;
            leverStepTime = now;
            PlayOnceIfAudible(lowerNetSample, EffectsVolumePercent());
            if (oceanAmbience) oceanAmbience->Pause();
            if (boatAmbience) boatAmbience->Play(MusicVolumePercent());
        }
        return;
    }
    // Steps the net one frame each time more than 67 ms has passed, stopping at the last frame.
    // Lowering it takes at least 44 steps of 68 ms, about 3 s.
    if (netFrame < NetFrames - 1 && now - netClock > NetFrameMs) {
        ++netFrame;
        netClock = now;
        // catchStarted makes the spawn happen only once per catch. catchMaxDelay is set first
        // because DrawStartDelay reads it for every drop.
        if (netFrame == NetFrames - 1 && !catchStarted) {
            catchStarted = 1;
            catchMaxDelay = static_cast<int32_t>(CatchMaxDelayMs);
            SpawnFish();
            StartJunkDrop();
            StartTreasureDrop();
            // Each drop's delay is measured from this time, so it must be set with the spawn.
            catchStartTime = now;
        }
    }
    // The net stays down a moment before it rises.
    if (netFrame == NetFrames - 1 && now - catchStartTime < NetHoldMs) netClock = now;
    // Until the net is down there are no drops to step or values to show.
    if (!catchStarted) return;

    // The three updates refresh junkActive, treasureActive and fishInFlight before CatchSettled
    // reads them below.
    UpdateJunkDrop();
    UpdateTreasureDrop();
    UpdateFishDrops();
    const FishingCell* cell = boats[PlayerBoat].cell >= 0 ? &fishingGrid[boats[PlayerBoat].cell] : nullptr;
    for (int32_t kind = 0; kind < FishKinds; ++kind) {
        if (fishCount[kind] <= 0 || !cell) continue;
        // The shown value grows with the share of fish that have landed. For example, 50 fish with
        // 10 still in flight gives 0.8, and a value of 4 then shows as 3. The full value shows
        // only once every fish has landed.
        const float landed =
            static_cast<float>(fishCount[kind] - fishInFlight[kind]) / static_cast<float>(fishCount[kind]);
        shownFishValue[kind] = static_cast<int32_t>(
            landed * static_cast<float>(fishValues[kind][std::clamp(cell->fishSize[kind], 0, 2)]));
    }
    // leverStepTime is refreshed on every frame until everything has settled. So the
    // CatchContinueMs wait before EndCatch counts from the moment the last drop finishes.
    if (!CatchSettled()) {
        leverStepTime = now;
    } else if (now - leverStepTime > CatchContinueMs) {
        EndCatch();
    }
}

// Always false before the spawn. It also needs the in-flight counts of the three kinds to be zero
// and no junk or treasure to be active.
bool DedivuDudirodSlotGameClass::CatchSettled() const {
    return catchStarted && fishInFlight[0] + fishInFlight[1] + fishInFlight[2] == 0 && !junkActive &&
           !treasureActive;
}

// ----- Fish -----

void DedivuDudirodSlotGameClass::SpawnFish() {
    const uint32_t now = timeGetTime();
    const FishingCell* cell = boats[PlayerBoat].cell >= 0 ? &fishingGrid[boats[PlayerBoat].cell] : nullptr;
    for (int32_t kind = 0; kind < FishKinds; ++kind) {
        // A kind the cell doesn't hold gets a count of 0, so none of its drops are set up.
        const bool present = cell && cell->hasFish[kind];
        // The cell's size for the kind, clamped to 0..2, picks 25, 50 or 150 fish.
        fishCount[kind] = present ? FishPerSize[std::clamp(cell->fishSize[kind], 0, 2)] : 0;
        for (int32_t i = 0; i < fishCount[kind]; ++i) {
            FishDrop& fish = fishDrops[kind][i];
            fish.state = DropWaiting;
            fish.kind = kind;
            // The low two bits pick one of four picture variants, 0 to 3.
            fish.variant = static_cast<int32_t>(RandomUInt32() & 3);
            const int32_t spread = kind == 2 ? Kind2SpreadByVariant[fish.variant] : FishSpreadByKind[kind];
            // x lies in FishLeft to FishLeft + spread - 1. For kind 0 that is 200 to 444.
            fish.x = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(spread)) + FishLeft;
            fish.fallStart = now;
            fish.delay = DrawStartDelay();
        }
    }
}

// Counts the fish still waiting or falling from scratch on each call, and moves each fish on to
// its next state when its time has come.
void DedivuDudirodSlotGameClass::UpdateFishDrops() {
    const uint32_t now = timeGetTime();
    std::fill(std::begin(fishInFlight), std::end(fishInFlight), 0);
    for (auto& kindDrops : fishDrops)
        for (FishDrop& fish : kindDrops) {
            const int32_t kind = std::clamp(fish.kind, 0, FishKinds - 1);
            if (fish.state == DropWaiting) {
                ++fishInFlight[kind];
                // A waiting fish starts its fall once its own delay has passed since
                // catchStartTime. fallStart is reset so the fall is timed from this moment.
                if (now - catchStartTime > fish.delay) {
                    fish.state = DropFalling;
                    fish.fallStart = now;
                }
            } else if (fish.state == DropFalling) {
                if (Progress(now - fish.fallStart, FishFallMs) < 1.0f) {
                    ++fishInFlight[kind];
                    continue;
                }
                fish.state = DropLanded;
                ZandorSample* sample = fishDropSamples[RandomUInt32() % FishDropSounds];
                // A random one of the 18 landing sounds is chosen. It is skipped if that sample is
                // already playing, so many fish landing together don't restart the same sound.
                if (sample && !sample->IsPlaying()) PlayOnceIfAudible(sample, EffectsVolumePercent());
            }
        }
}

ZandorSurface* DedivuDudirodSlotGameClass::FishPicture(const FishDrop& fish) const {
    // The picture number is the kind's base plus the variant, so kind 2 uses 1 to 4, kind 1 uses 5
    // to 8 and kind 0 uses 9 to 12. The number counts from 1, hence the - 1: kind 0, variant 2
    // gives 11 and index 10.
    const int32_t number = FishPictureBase[std::clamp(fish.kind, 0, FishKinds - 1)] + (fish.variant & 3);
    return fishPictures[number - 1];
}

void DedivuDudirodSlotGameClass::DrawFishDrops() {
    const uint32_t now = timeGetTime();
    for (const auto& kindDrops : fishDrops)
        for (const FishDrop& fish : kindDrops) {
            // Only falling fish are drawn, so a fish disappears once it lands.
            if (fish.state != DropFalling) continue;
            ZandorSurface* picture = FishPicture(fish);
            if (!picture) continue;
            const float t = Progress(now - fish.fallStart, FishFallMs);
            picture->Draw(fish.x, FallY(picture->Height(), t, FallBottom));
        }
}

// ----- Junk -----

void DedivuDudirodSlotGameClass::StartJunkDrop() {
    // Cleared first so that a cell with no junk, or no cell at all, leaves no junk drop.
    junkState = DropNone;
    const FishingCell* cell = boats[PlayerBoat].cell >= 0 ? &fishingGrid[boats[PlayerBoat].cell] : nullptr;
    if (!cell) return;
    // Only the first junk kind flagged with 1 is dropped.
    const uint8_t* junk = std::find(std::begin(cell->junk), std::end(cell->junk), 1);
    if (junk == std::end(cell->junk)) return;
    junkIndex = static_cast<int32_t>(junk - std::begin(cell->junk));
    junkState = DropWaiting;
    // x lies in 265 to 372.
    junkX = static_cast<int32_t>(RandomUInt32() % JunkSpread) + JunkLeft;
    junkFallStart = timeGetTime();
    junkDelay = DrawStartDelay();
}

// junkActive is recomputed on each call. After its fall the junk goes straight back to DropNone,
// so it is no longer drawn.
void DedivuDudirodSlotGameClass::UpdateJunkDrop() {
    const uint32_t now = timeGetTime();
    junkActive = 0;
    if (junkState == DropWaiting) {
        junkActive = 1;
        if (now - catchStartTime > junkDelay) {
            junkState = DropFalling;
            junkFallStart = now;
        }
    } else if (junkState == DropFalling) {
        if (Progress(now - junkFallStart, JunkFallMs) < 1.0f)
            junkActive = 1;
        else
            junkState = DropNone;
    }
}

void DedivuDudirodSlotGameClass::DrawJunkDrop() {
    if (junkState != DropFalling) return;
    ZandorSurface* picture = junkPictures[std::clamp(junkIndex, 0, JunkKinds - 1)];
    if (!picture) return;
    const float t = Progress(timeGetTime() - junkFallStart, JunkFallMs);
    picture->Draw(junkX, FallY(picture->Height(), t, FallBottom));
}

// ----- Treasure -----

void DedivuDudirodSlotGameClass::StartTreasureDrop() {
    // Cleared first so that a cell with no treasure, or no cell at all, leaves no treasure drop.
    treasureState = DropNone;
    const FishingCell* cell = boats[PlayerBoat].cell >= 0 ? &fishingGrid[boats[PlayerBoat].cell] : nullptr;
    if (!cell) return;
    const uint8_t* treasure = std::find(std::begin(cell->treasure), std::end(cell->treasure), 1);
    if (treasure == std::end(cell->treasure)) return;
    treasureIndex = static_cast<int32_t>(treasure - std::begin(cell->treasure));
    treasureState = DropWaiting;
    treasureStart = timeGetTime();
    treasureDelay = DrawStartDelay();
}

void DedivuDudirodSlotGameClass::UpdateTreasureDrop() {
    const uint32_t now = timeGetTime();
    // Taken before any change of state on this call. A stage that has just begun only reads it on
    // the next call.
    const uint32_t elapsed = now - treasureStart;
    switch (treasureState) {
    case DropWaiting:
        if (now - catchStartTime > treasureDelay) {
            // Each gem's landing flag is cleared so its landing sound plays once during this fall.
            std::fill(std::begin(treasureLanded), std::end(treasureLanded), 0);
            treasureState = DropFalling;
            treasureStart = now;
        }
        break;
    case DropFalling:
        if (treasureIndex == GemTreasure) {
            for (int32_t gem = 0; gem < Gems; ++gem)
                if (!treasureLanded[gem] && elapsed >= GemStarts[gem] + TreasureFallMs) {
                    treasureLanded[gem] = 1;
                    PlayOnceIfAudible(treasureDropSamples[GemTreasure], EffectsVolumePercent());
                }
            // The gems rest until elapsed passes 600 + 2249 = 2849 ms. A single treasure rests
            // until elapsed passes 1499 ms. Either one then falls through to the flight.
            if (elapsed < GemsRestShiftMs || elapsed - GemsRestShiftMs <= GemsRestMs) break;
        } else {
            if (!treasureLanded[0] && elapsed >= TreasureFallMs) {
                treasureLanded[0] = 1;
                PlayOnceIfAudible(treasureDropSamples[std::clamp(treasureIndex, 0, GemTreasure)],
                                  EffectsVolumePercent());
            }
            if (elapsed <= TreasureRestMs) break;
        }
        // treasureStart is reset so that the flight, and its drawing, are timed from here.
        treasureState = TreasureFlying;
        treasureStart = now;
        PlayOnceIfAudible(treasureRewardSample, EffectsVolumePercent());
        break;
    case TreasureFlying:
        // After TreasureFlightMs the treasure is collected. The player's boat gains one treasure,
        // only once, because the state leaves TreasureFlying.
        if (elapsed >= TreasureFlightMs) {
            treasureState = TreasureCollected;
            treasureCollected[std::clamp(treasureIndex, 0, TreasureKinds - 1)] = 1;
            ++boats[PlayerBoat].treasures;
        }
        break;
    default:
        break;
    }
    // The collected and none states count as inactive, which lets CatchSettled become true.
    treasureActive =
        treasureState == DropWaiting || treasureState == DropFalling || treasureState == TreasureFlying;
}

void DedivuDudirodSlotGameClass::DrawTreasureDrop() {
    // A collected treasure is still drawn resting at its drop point.
    if (treasureState != DropFalling && treasureState != TreasureFlying && treasureState != TreasureCollected)
        return;
    const uint32_t elapsed = timeGetTime() - treasureStart;
    const bool dropping = treasureState == DropFalling;
    if (treasureIndex == GemTreasure) {
        for (int32_t gem = 0; gem < Gems; ++gem) {
            ZandorSurface* picture = gemPictures[gem];
            if (!picture) continue;
            // Once the fall is over, every gem is drawn at its resting point.
            if (!dropping) {
                picture->Draw(GemDropAt[gem].x, GemDropAt[gem].y);
                continue;
            }
            // A gem whose start time hasn't come yet is not drawn.
            if (elapsed < GemStarts[gem]) continue;
            const float t = Progress(elapsed - GemStarts[gem], TreasureFallMs);
            picture->Draw(GemDropAt[gem].x, FallY(picture->Height(), t, GemDropAt[gem].y));
        }
        return;
    }
    const int32_t index = std::clamp(treasureIndex, 0, GemTreasure - 1);
    ZandorSurface* picture = treasurePictures[index];
    if (!picture) return;
    const Point at = Treasures[index].dropAt;
    // t = 1 puts the picture's top at dropAt.y, its resting place after the fall.
    const float t = dropping ? Progress(elapsed, TreasureFallMs) : 1.0f;
    picture->Draw(at.x, FallY(picture->Height(), t, at.y));
}

void DedivuDudirodSlotGameClass::DrawTreasureFlight() {
    if (treasureState != TreasureFlying) return;
    const int32_t index = std::clamp(treasureIndex, 0, TreasureKinds - 1);
    ZandorSurface* icon = treasureIcons[index];
    if (!icon) return;
    const float t = Progress(timeGetTime() - treasureStart, TreasureFlightMs);
    const Point from = Treasures[index].dropAt;
    const Point to = Treasures[index].iconAt;
    // Moves in a straight line from the drop point to the board icon. For the chalice, t = 0.5
    // gives (505, 355).
    icon->Draw(static_cast<int32_t>(t * static_cast<float>(to.x) + (1.0f - t) * static_cast<float>(from.x)),
               static_cast<int32_t>(t * static_cast<float>(to.y) + (1.0f - t) * static_cast<float>(from.y)));
}

// ----- The deck -----

void DedivuDudirodSlotGameClass::DrawDeck(uint32_t now) {
    // Drawn back to front: the deck and net, then the drops, the score box and values, the icons,
    // the flight, and the continue prompt on top.
    if (deckBackground) deckBackground->Draw(0, 0);
    if (ZandorSurface* water = waterPictures[std::clamp(waterFrame, 0, WaterFrames - 1)])
        water->Draw(WaterAt.x, WaterAt.y);
    if (deckPicture) deckPicture->Draw(DeckAt.x, DeckAt.y);
    if (spinState == CatchState) {
        int32_t y = 0;
        // The net rises once it has reached the bottom and stayed there a moment.
        if (netFrame >= NetFrames - 1)
            y = -static_cast<int32_t>(std::min<uint32_t>((now - netClock) / 10, NetRise));
        if (ZandorSurface* net = netPictures[std::clamp(netFrame, 0, NetFrames - 1)]) net->Draw(NetAt.x, y);
    }
    if (catchStarted) {
        // The treasure is drawn first so that the fish and junk fall in front of it.
        DrawTreasureDrop();
        DrawFishDrops();
        DrawJunkDrop();
    }
    if (scoreBoxPicture) scoreBoxPicture->Draw(ScoreBoxAt.x, ScoreBoxAt.y);
    if (bonusFont) {
        char text[kFormatBufferSize];
        for (int32_t kind = 0; kind < FishKinds; ++kind) {
            FormatNumber(text, shownFishValue[kind], false);
            bonusFont->DrawText(ShownValueAt[kind].x, ShownValueAt[kind].y, text, kFontRightCentreVertical,
                                255);
        }
    }
    // Every collected treasure kind keeps its icon on the board.
    for (int32_t i = 0; i < TreasureKinds; ++i)
        if (treasureCollected[i] && treasureIcons[i])
            treasureIcons[i]->Draw(Treasures[i].iconAt.x, Treasures[i].iconAt.y);
    // Drawn after the icons, so the flying icon passes over them.
    if (catchStarted) DrawTreasureFlight();
    // The prompt fades in by one alpha step every 4 ms from the moment the catch settles, reaching
    // 255 after 1020 ms.
    if (spinState == CatchState && CatchSettled() && clickContinuePicture)
        clickContinuePicture->DrawBlended(
            ClickContinueAt.x, ClickContinueAt.y,
            static_cast<int>(std::min<uint32_t>((now - leverStepTime) / 4, 255)));
}
