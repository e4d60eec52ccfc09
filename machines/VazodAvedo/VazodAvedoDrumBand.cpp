// The drum band of the tiki bonus: six instruments, each playing one of four rhythm patterns that loop
// every 4000 ms. Each pick adds the round's instrument(s); every hit sounds a drum and animates it.
#include <algorithm>

#include "machines/VazodAvedo/VazodAvedo.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VazodAvedo;

namespace {
constexpr uint32_t DrumFrameMs = 50;
constexpr uint32_t StickFrameMs = 67;
} // namespace

void VazodAvedoSlotGameClass::BuildDrumPatterns() {
    for (int32_t set = 0; set < PatternSets; ++set) {
        for (int32_t instrument = 0; instrument < Instruments; ++instrument) {
            std::vector<DrumHit>& hits = drumPatterns[set][instrument];
            hits.clear();
            const DrumPatternData& data = DrumPatternTable[set][instrument];
            for (int32_t i = 0; i < data.count; ++i)
                hits.push_back(DrumHit{0, data.times[i]});
        }
    }
}

void VazodAvedoSlotGameClass::ResetDrumHits() {
    for (auto& set : drumPatterns)
        for (std::vector<DrumHit>& hits : set)
            for (DrumHit& hit : hits)
                hit.played = 0;
}

int32_t VazodAvedoSlotGameClass::NextDueHit(int32_t instrument) const {
    if (instrument < 0 || instrument >= Instruments) return -1;
    const int32_t set = drumPattern[instrument];
    if (set < 0 || set >= PatternSets) return -1;
    const std::vector<DrumHit>& hits = drumPatterns[set][instrument];
    // After a late frame only the latest hit due sounds; the earlier ones wait for the next pass.
    for (size_t i = 0; i < hits.size(); ++i) {
        if (hits[i].played || hits[i].timeMs > loopPositionMs) continue;
        if (i + 1 == hits.size() || hits[i + 1].timeMs >= loopPositionMs) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t VazodAvedoSlotGameClass::FreeDrumSample(int32_t instrument) const {
    if (instrument < 0 || instrument >= Instruments) return 0;
    for (int32_t i = 0; i < SamplesPerInstrument; ++i) {
        const ZandorSample* sample = drumSamples[instrument][i];
        if (!sample || !sample->IsPlaying()) return i;
    }
    return 0;
}

void VazodAvedoSlotGameClass::UpdateDrumLoop() {
    const uint32_t now = timeGetTime();
    // The band's last update time lives in leverStepTime, which the reels leave alone during the bonus.
    if (topDrum < 0) {
        leverStepTime = now;
        return;
    }
    const uint32_t elapsed = now - leverStepTime;
    if (elapsed != 0) {
        loopPositionMs += static_cast<int32_t>(std::min<uint32_t>(elapsed, LoopLengthMs));
        if (loopPositionMs >= LoopLengthMs) {
            loopPositionMs = 0;
            ResetDrumHits();
        }
        leverStepTime = now;
    }
    for (int32_t instrument = 0; instrument < Instruments; ++instrument) {
        const int32_t hit = NextDueHit(instrument);
        if (hit < 0) continue;
        drumPatterns[drumPattern[instrument]][instrument][hit].played = 1;
        // An instrument picked less than 500 ms ago is not in the band yet: its hit passes silently.
        if (instrument > topDrum) continue;
        drumAnimating[instrument] = 1;
        drumFrame[instrument] = 0;
        drumFrameTime[instrument] = now;
        PlayOnceIfAudible(drumSamples[instrument][FreeDrumSample(instrument)], EffectsVolumePercent());
        if (instrument == WoodBlock) {
            stickActive = 1;
            stickFrame = 1;
            stickFrameTime = now;
        }
    }
}

void VazodAvedoSlotGameClass::UpdateDrumAnimations() {
    const uint32_t now = timeGetTime();
    for (int32_t instrument = 0; instrument < Instruments; ++instrument) {
        if (!drumAnimating[instrument] || now - drumFrameTime[instrument] <= DrumFrameMs) continue;
        if (++drumFrame[instrument] > DrumLastFrames[instrument]) {
            drumAnimating[instrument] = 0;
            drumFrame[instrument] = 0;
        }
        drumFrameTime[instrument] = now;
    }
    if (stickActive && now - stickFrameTime > StickFrameMs) {
        if (++stickFrame > 1) {
            stickActive = 0;
            stickFrame = 0;
        }
        stickFrameTime = now;
    }
}

void VazodAvedoSlotGameClass::SilenceDrumBand() {
    topDrum = -1;
    loopPositionMs = 0;
}

void VazodAvedoSlotGameClass::DrawDrums() {
    auto drawFrame = [](ZandorSurface* picture, Point at) {
        if (picture) picture->Draw(at.x, at.y);
    };
    drawFrame(bassDrumFrames[std::clamp(drumFrame[BassDrum], 0, 8)], DrumPositions[BassDrum]);
    drawFrame(tenorDrumFrames[std::clamp(drumFrame[TenorDrum], 0, 7)], DrumPositions[TenorDrum]);
    // Both congas share one place: the high one at rest, whichever is struck while it is.
    if (drumAnimating[HighConga])
        drawFrame(bongosFrames[2 + std::clamp(drumFrame[HighConga], 0, 1)], DrumPositions[HighConga]);
    else
        drawFrame(bongosFrames[0], DrumPositions[HighConga]);
    if (drumAnimating[LowConga])
        drawFrame(bongosFrames[std::clamp(drumFrame[LowConga], 0, 1)], DrumPositions[LowConga]);
    drawFrame(woodBlockPicture, DrumPositions[WoodBlock]);
    drawFrame(stickFrames[std::clamp(stickFrame, 0, 1)], StickPosition);
    drawFrame(maracasFrames[std::clamp(drumFrame[Maracas], 0, 7)], DrumPositions[Maracas]);
}
