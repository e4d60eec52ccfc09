// The four bubble systems: one pooled kind of bubble, each system with its own emission rule.
#include "machines/RezirOdoRod/RezirOdoRodBubbles.h"

#include <algorithm>
#include <cmath>

#include "machines/RezirOdoRod/RezirOdoRod.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

namespace RezirOdoRod {

namespace {

// An index from 0 to BubblePictureCount - 1.
int32_t RandomPicture() {
    return static_cast<int32_t>(RandomUInt32() % BubblePictureCount);
}

// A wait of 150 to 152 ms between the bubbles of a run.
int32_t RunWait() {
    // The product wraps modulo 2^32 before % 3 gives 0 to 2.
    return static_cast<int32_t>(RandomUInt32() * 50u % 3 + 150);
}

// The rest of an ambient system between runs: 10 to 30 seconds.
int32_t AmbientRest() {
    // RandomUInt32() % 5 + 2 is 2 to 6, so the rest is 10000 to 30000 ms in steps of 5000.
    return static_cast<int32_t>((RandomUInt32() % 5 + 2) * 5000);
}

// The rest of a stream between runs: 5000 to 5004 ms.
int32_t StreamRest() {
    return static_cast<int32_t>(RandomUInt32() * 1000u % 5 + 5000);
}

} // namespace

// Gives 0 for an index out of range or a picture not loaded. A caller centring on a column then
// puts the bubble's left edge on the column itself.
int32_t BubbleWidth(BubblePictures pictures, int32_t picture) {
    if (picture < 0 || picture >= BubblePictureCount || !pictures[picture]) return 0;
    return pictures[picture]->Width();
}

int32_t BubbleHeight(BubblePictures pictures, int32_t picture) {
    if (picture < 0 || picture >= BubblePictureCount || !pictures[picture]) return 0;
    return pictures[picture]->Height();
}

// The horizontal offset is trunc(swayScale * sin(swayAngle)). A scale of 4 at an angle of pi/2
// gives 4 pixels.
int32_t BubbleRecord::Sway() const {
    return static_cast<int32_t>(std::trunc(swayScale * std::sin(swayAngle)));
}

// Every record becomes inactive with a fresh random picture. The optional `place` callback may set
// its position, and all its timers start at `now`.
template <int32_t Size>
void BubblePool<Size>::Reset(uint32_t now, const std::function<void(BubbleRecord&)>& place) {
    for (BubbleRecord& record : records) {
        record = BubbleRecord{};
        record.picture = RandomPicture();
        if (place) place(record);
        record.fadeStart = record.swayStart = record.moveTick = now;
    }
}

// Searches the range from `first` up to but not including `last`, clamped to the pool, and returns
// -1 when every record in it is active.
template <int32_t Size> int32_t BubblePool<Size>::FirstFree(int32_t first, int32_t last) const {
    for (int32_t index = std::max(first, 0); index < std::min(last, Size); ++index)
        if (!records[index].active) return index;
    return -1;
}

// Starts fading in with a new picture but leaves x and y alone. Callers set the position
// afterwards, using the picture's width to centre it.
template <int32_t Size> BubbleRecord& BubblePool<Size>::Start(int32_t index, uint32_t now) {
    BubbleRecord& record = records[index];
    record.active = 1;
    record.fadingIn = 1;
    record.fadingOut = 0;
    record.picture = RandomPicture();
    record.fadeStart = record.swayStart = record.moveTick = now;
    return record;
}

// For each active record, fade-in ends after BubbleFadeMs. A record fading out is freed after
// BubbleFadeMs and reported to onFreed with its index, which is how the emitters keep their live
// counts.
template <int32_t Size>
void BubblePool<Size>::Update(const BubbleMotion& motion, BubblePictures pictures, uint32_t now,
                              const std::function<void(int32_t index)>& onFreed) {
    for (int32_t index = 0; index < Size; ++index) {
        BubbleRecord& record = records[index];
        if (!record.active) continue;
        if (record.fadingIn && now - record.fadeStart >= BubbleFadeMs) {
            record.fadingIn = 0;
        } else if (record.fadingOut && now - record.fadeStart >= BubbleFadeMs) {
            record.active = 0;
            record.fadingOut = 0;
            if (onFreed) onFreed(index);
            continue;
        }
        // Reaching motion.fadeOutLine restarts fadeStart, so the fade-out alpha counts from this
        // moment.
        if (static_cast<int32_t>(std::trunc(record.y)) <= motion.fadeOutLine && !record.fadingOut) {
            record.fadingOut = 1;
            record.fadeStart = now;
        }
        // A bubble that has left the top edge waits there for its fade-out to end.
        if (static_cast<int32_t>(std::trunc(record.y)) > -BubbleHeight(pictures, record.picture)) {
            // The bubble rises by elapsed seconds times riseSpeed: 50 ms at a riseSpeed of 60
            // moves it 3 pixels. The sway angle grows with the time since swayStart divided by
            // swayPeriod.
            record.y -= static_cast<float>(now - record.moveTick) / 1000.0f * motion.riseSpeed;
            record.moveTick = now;
            const double t = static_cast<double>(now - record.swayStart);
            record.swayAngle = t / motion.swayPeriod;
            record.swayScale = motion.swayAmplitude;
        }
    }
}

// Alpha is the milliseconds since fadeStart, capped at 255. Fading in is checked first, so a
// bubble flagged both ways draws as fading in.
template <int32_t Size> void BubblePool<Size>::Draw(BubblePictures pictures, uint32_t now) const {
    for (const BubbleRecord& record : records) {
        if (!record.active || record.picture < 0 || record.picture >= BubblePictureCount) continue;
        ZandorSurface* picture = pictures[record.picture];
        if (!picture || !picture->CanShow()) continue;
        const int32_t x = static_cast<int32_t>(std::trunc(record.x)) + record.Sway();
        const int32_t y = static_cast<int32_t>(std::trunc(record.y));
        const int32_t faded = static_cast<int32_t>(std::min<uint32_t>(now - record.fadeStart, 255));
        if (record.fadingIn)
            picture->DrawBlended(x, y, faded);
        else if (record.fadingOut)
            picture->DrawBlended(x, y, 255 - faded);
        else
            picture->Draw(x, y);
    }
}

template <int32_t Size> int32_t BubblePool<Size>::ActiveCount() const {
    return static_cast<int32_t>(std::count_if(records.begin(), records.end(),
                                              [](const BubbleRecord& record) { return record.active != 0; }));
}

// The member templates are defined in this file, so each pool size used is instantiated here.
template class BubblePool<AmbientPool>;
template class BubblePool<CurtainPool>;
template class BubblePool<StreamCount * StreamPool>;

} // namespace RezirOdoRod

using namespace RezirOdoRod;

// Wraps the member picture array so the pool helpers can look up widths and pictures.
BubblePictures RezirOdoRodSlotGameClass::Bubbles() const {
    return BubblePictures(bubblePictures);
}

// ----- Ambient bubbles: short runs over the machine screen, then a long rest -----

void RezirOdoRodSlotGameClass::ResetAmbientBubbles() {
    // Leaves the system idle with nothing live, so the first run starts after a rest of 10 to 30
    // seconds.
    const uint32_t now = timeGetTime();
    ambientRunning = 0;
    ambientRunTarget = 1;
    ambientLive = 0;
    ambientClock = now;
    ambientWait = AmbientRest();
    ambientBubbles.Reset(now, {});
}

void RezirOdoRodSlotGameClass::EmitAmbientBubble() {
    // x centres the bubble on one of five AmbientColumns. It starts 295 to 344 pixels down.
    if (ambientLive >= AmbientPool) return;
    const int32_t index = ambientBubbles.FirstFree();
    if (index < 0) return;
    BubbleRecord& record = ambientBubbles.Start(index, timeGetTime());
    const int32_t column = AmbientColumns[RandomUInt32() % 5];
    record.x = static_cast<float>(column - BubbleWidth(Bubbles(), record.picture) / 2);
    record.y = static_cast<float>(295 + RandomUInt32() % 50);
    ++ambientLive;
}

void RezirOdoRodSlotGameClass::UpdateAmbientBubbles() {
    const uint32_t now = timeGetTime();
    // A run starts only when no ambient bubble is alive and the rest has passed. It aims for 5 to
    // 10 live bubbles. Widening the unsigned difference to int64_t lets it compare with the signed
    // wait.
    if (!ambientRunning && ambientLive == 0 && int64_t{now - ambientClock} > ambientWait) {
        ambientRunning = 1;
        ambientClock = now;
        ambientWait = RunWait();
        ambientRunTarget = static_cast<int32_t>(RandomUInt32() % 6 + 5);
    } else if (ambientRunning && int64_t{now - ambientClock} > ambientWait) {
        // While running, one bubble comes out per RunWait until the live count reaches the target.
        // Bubbles freed early lower the count, so a run can emit more than its target.
        if (ambientLive < ambientRunTarget)
            EmitAmbientBubble();
        else
            ambientRunning = 0;
        ambientClock = now;
        ambientWait = RunWait();
    }
    // The rest is timed from the moment the last bubble of a run is freed.
    ambientBubbles.Update(AmbientMotion, Bubbles(), now, [this, now](int32_t) {
        if (--ambientLive != 0) return;
        ambientWait = AmbientRest();
        ambientClock = now;
    });
}

void RezirOdoRodSlotGameClass::DrawAmbientBubbles() {
    ambientBubbles.Draw(Bubbles(), timeGetTime());
}

// ----- Curtain bubbles: they thicken while the grid shakes and spins, and thin out while it pays -----

void RezirOdoRodSlotGameClass::ResetCurtainBubbles() {
    // Sets the burst size back to 3 and places the records over x 185 to 579 and y 295 to 344.
    // With nothing live, UpdateCurtainBubbles does nothing until EmitCurtainBurst is called.
    const uint32_t now = timeGetTime();
    curtainBurstSize = 3;
    curtainLive = 0;
    curtainClock = now;
    curtainBubbles.Reset(now, [](BubbleRecord& record) {
        record.x = static_cast<float>(185 + RandomUInt32() % 395);
        record.y = static_cast<float>(295 + RandomUInt32() % 50);
    });
}

void RezirOdoRodSlotGameClass::EmitCurtainBurst() {
    const uint32_t now = timeGetTime();
    // Emits up to curtainBurstSize bubbles and stops early at the pool limit or when no record is
    // free.
    for (int32_t bubble = 0; bubble < curtainBurstSize && curtainLive < CurtainPool; ++bubble) {
        const int32_t index = curtainBubbles.FirstFree();
        if (index < 0) break;
        BubbleRecord& record = curtainBubbles.Start(index, now);
        record.x = static_cast<float>(185 + RandomUInt32() % 395);
        record.y = static_cast<float>(295 + RandomUInt32() % 50);
        ++curtainLive;
    }
    curtainClock = now;
}

void RezirOdoRodSlotGameClass::UpdateCurtainBubbles() {
    if (curtainLive <= 0) return;
    const uint32_t now = timeGetTime();
    // States 14 to 16 thicken and Paying thins. Each burst more than 67 ms after the last changes
    // the size by one, within 0 to 15. Starting from 3, twelve thickening bursts reach 15. The
    // burst uses the size from before the change.
    const bool thickening = spinState >= Shaking && spinState <= Stopping;
    if ((thickening || spinState == Paying) && now - curtainClock > 67 && curtainLive < CurtainPool) {
        EmitCurtainBurst();
        curtainBurstSize =
            thickening ? std::min(curtainBurstSize + 1, 15) : std::max(curtainBurstSize - 1, 0);
        curtainClock = now;
    }
    // Each freed bubble lowers curtainLive. At zero the system stays idle until another burst.
    curtainBubbles.Update(CurtainMotion, Bubbles(), now, [this](int32_t) { --curtainLive; });
}

void RezirOdoRodSlotGameClass::DrawCurtainBubbles() {
    if (curtainLive > 0) curtainBubbles.Draw(Bubbles(), timeGetTime());
}

// ----- Bubble streams of the blowfish screen: five columns, runs of two to five -----

void RezirOdoRodSlotGameClass::ResetBubbleStreams() {
    // Stream s owns records s * StreamPool up to (s + 1) * StreamPool. Each starts inactive at y
    // 600, and the first run comes after 5000 to 5004 ms.
    const uint32_t now = timeGetTime();
    for (int32_t stream = 0; stream < StreamCount; ++stream) {
        BubbleStream& state = bubbleStreams[stream];
        state = BubbleStream{};
        state.runLength = static_cast<int32_t>(RandomUInt32() % 5 + 1);
        state.clock = now;
        state.wait = StreamRest();
        for (int32_t slot = 0; slot < StreamPool; ++slot) {
            BubbleRecord& record = streamBubbles.records[stream * StreamPool + slot];
            record = BubbleRecord{};
            record.picture = static_cast<int32_t>(RandomUInt32() % BubblePictureCount);
            record.x = static_cast<float>(StreamColumns[stream] - BubbleWidth(Bubbles(), record.picture) / 2);
            record.y = 600.0f;
            record.fadeStart = record.swayStart = record.moveTick = now;
        }
    }
}

void RezirOdoRodSlotGameClass::EmitStreamBubble(int32_t stream) {
    // Searching only the stream's own slice keeps one stream from taking another's records.
    if (stream < 0 || stream >= StreamCount || bubbleStreams[stream].live >= StreamPool) return;
    const int32_t index = streamBubbles.FirstFree(stream * StreamPool, (stream + 1) * StreamPool);
    if (index < 0) return;
    BubbleRecord& record = streamBubbles.Start(index, timeGetTime());
    record.x = static_cast<float>(StreamColumns[stream] - BubbleWidth(Bubbles(), record.picture) / 2);
    record.y = 600.0f;
    ++bubbleStreams[stream].live;
}

void RezirOdoRodSlotGameClass::UpdateBubbleStreams() {
    const uint32_t now = timeGetTime();
    for (int32_t stream = 0; stream < StreamCount; ++stream) {
        BubbleStream& state = bubbleStreams[stream];
        if (!state.running && state.live == 0 && int64_t{now - state.clock} > state.wait) {
            state.running = 1;
            state.clock = now;
            state.wait = RunWait();
            // RandomUInt32() & 3 plus 2 gives runs of 2 to 5 bubbles.
            state.runLength = static_cast<int32_t>((RandomUInt32() & 3) + 2);
        } else if (state.running && int64_t{now - state.clock} > state.wait) {
            if (state.live < state.runLength)
                EmitStreamBubble(stream);
            else
                state.running = 0;
            state.clock = now;
            state.wait = RunWait();
        }
    }
    streamBubbles.Update(StreamMotion, Bubbles(), now, [this, now](int32_t index) {
        // Integer division maps a freed record back to the stream that owns its slice.
        BubbleStream& state = bubbleStreams[index / StreamPool];
        if (--state.live != 0) return;
        state.wait = StreamRest();
        state.clock = now;
    });
}

void RezirOdoRodSlotGameClass::DrawBubbleStreams() {
    streamBubbles.Draw(Bubbles(), timeGetTime());
}

// ----- Burst bubbles: a handful around a blowfish as it pops -----

void RezirOdoRodSlotGameClass::ResetBurstBubbles() {
    const uint32_t now = timeGetTime();
    burstOn = 0;
    burstLimit = 10;
    burstCount = 0;
    burstInterval = 67;
    burstClock = now;
    burstFish = -1;
    burstBubbles.Reset(now, {});
}

void RezirOdoRodSlotGameClass::StartBurstBubbles(int32_t popped) {
    // Allows 5 to 10 bubbles and emits the first at once. The 20 ms interval is replaced by that
    // first emission.
    burstOn = 1;
    burstFish = popped;
    burstLimit = static_cast<int32_t>(RandomUInt32() % 6 + 5);
    burstClock = timeGetTime();
    burstInterval = 20;
    EmitBurstBubble();
}

void RezirOdoRodSlotGameClass::EmitBurstBubble() {
    if (burstFish < 0 || burstFish >= FishCount) return;
    const int32_t index = burstBubbles.FirstFree();
    if (index < 0) return;
    const uint32_t now = timeGetTime();
    ++burstCount;
    BubbleRecord& record = burstBubbles.Start(index, now);
    // Bubbles appear 35 to 109 pixels right of the fish's position and 35 to 119 pixels below it.
    record.x =
        static_cast<float>(fishPositions[burstFish].x + 35 + static_cast<int32_t>(RandomUInt32() % 75));
    record.y =
        static_cast<float>(fishPositions[burstFish].y + 35 + static_cast<int32_t>(RandomUInt32() % 85));
    // The next bubble follows after 50 or 75 ms.
    burstInterval = static_cast<int32_t>(((RandomUInt32() & 1) + 2) * 25);
    burstClock = now;
}

void RezirOdoRodSlotGameClass::UpdateBurstBubbles() {
    const uint32_t now = timeGetTime();
    // Emits only while the count is under the limit. burstCount goes back to zero only in
    // ResetBurstBubbles.
    if (burstOn && int64_t{now - burstClock} > burstInterval && burstCount < burstLimit) EmitBurstBubble();
    burstBubbles.Update(BurstMotion, Bubbles(), now, {});
}

void RezirOdoRodSlotGameClass::DrawBurstBubbles() {
    burstBubbles.Draw(Bubbles(), timeGetTime());
}
