// The bubble systems on the manual clock: the common rise and fade, a full curtain that stops its
// bursts, streams of at most five, the burst of a pop, and the ambient runs with their long rests.
#include <algorithm>
#include <cstdlib>

#include "platform/Clock.h"
#include "tests/machines/RezirOdoRod/RezirOdoRodFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = RezirOdoRodSlotGameClass;

// Each test gets a fresh machine whose bubble pictures are all set to one solid 20 by 20 picture,
// so every bubble system has an image to work with.
class RezirOdoRodBubbles : public RezirOdoRodTest {
  protected:
    RezirOdoRodBubbles() {
        for (auto& picture : machine.bubblePictures)
            picture = SolidPicture(20, 20, 200, 200, 255);
    }
    TestRezirOdoRod machine{nullptr, 0};
};

// One curtain bubble is followed from emission to release. The 5000 ms cap on the loop keeps a
// bubble that never fades from hanging the test.
TEST_F(RezirOdoRodBubbles, ABubbleRisesFadesAndIsFreed) {
    machine.ResetCurtainBubbles();
    machine.spinState = M::Paying;
    machine.curtainBurstSize = 1;
    machine.EmitCurtainBurst();
    ASSERT_EQ(machine.curtainLive, 1);
    const auto& bubble = machine.curtainBubbles.records[0];
    EXPECT_TRUE(bubble.active);
    EXPECT_TRUE(bubble.fadingIn);
    // A new bubble starts fading in, somewhere between x 185 and 579.
    EXPECT_GE(bubble.x, 185.0f);
    EXPECT_LE(bubble.x, 579.0f);
    const float startY = bubble.y;
    // After 100 ms at 325 pixels a second the bubble has climbed 32.5 pixels, and y falls as it
    // climbs.
    Frame(100);
    machine.UpdateCurtainBubbles();
    // 325 pixels a second.
    EXPECT_NEAR(bubble.y, startY - 32.5f, 0.01f);
    EXPECT_LE(std::abs(bubble.Sway()), 6);
    uint32_t elapsed = 0;
    while (machine.curtainLive > 0 && elapsed < 5000) {
        Frame(16);
        elapsed += 16;
        machine.UpdateCurtainBubbles();
        // Fading out starts only once the bubble has climbed to y 15 or above, so no fading frame
        // may show it lower.
        if (bubble.fadingOut) {
            EXPECT_LE(static_cast<int32_t>(bubble.y), 15);
        }
    }
    EXPECT_EQ(machine.curtainLive, 0);
    EXPECT_FALSE(bubble.active);
}

// Every record is filled by hand and curtainLive is set to match, so the curtain is full while the
// reels spin.
TEST_F(RezirOdoRodBubbles, AFullCurtainStopsItsBursts) {
    machine.spinState = M::Spinning;
    machine.ResetCurtainBubbles();
    for (auto& record : machine.curtainBubbles.records) {
        record.active = 1;
        record.fadingIn = 1;
        // From y 300 the records are still far from the fade-out height after 100 ms of rise
        // (267.5), so none is freed during the test.
        record.y = 300.0f;
        record.moveTick = record.fadeStart = timeGetTime();
    }
    machine.curtainLive = 420;
    machine.curtainBurstSize = 7;
    Frame(100);
    machine.UpdateCurtainBubbles();
    // With no free record the update emits nothing: the count stays 420 and the burst size does
    // not grow.
    EXPECT_EQ(machine.curtainLive, 420);
    EXPECT_EQ(machine.curtainBurstSize, 7);
    // One record freed: the next burst fills it and no more.
    machine.curtainBubbles.records[100].active = 0;
    machine.curtainLive = 419;
    Frame(100);
    machine.UpdateCurtainBubbles();
    EXPECT_EQ(machine.curtainLive, 420);
    EXPECT_EQ(machine.curtainBubbles.ActiveCount(), 420);
    // The burst size steps from 7 to 8 even though only one bubble of the burst found room.
    EXPECT_EQ(machine.curtainBurstSize, 8);
}

// Stream 2 owns records 10 to 14, five per stream counted from record 0. Seven emissions fill
// those five, drop the last two and touch no other stream's records.
TEST_F(RezirOdoRodBubbles, AStreamHoldsAtMostFive) {
    machine.ResetBubbleStreams();
    for (int emission = 0; emission < 7; ++emission)
        machine.EmitStreamBubble(2);
    EXPECT_EQ(machine.bubbleStreams[2].live, 5);
    for (int32_t index = 0; index < 25; ++index)
        EXPECT_EQ(machine.streamBubbles.records[index].active != 0, index >= 10 && index < 15) << index;
    EXPECT_EQ(machine.streamBubbles.records[10].x, 400.0f - 10.0f);
    EXPECT_EQ(machine.streamBubbles.records[10].y, 600.0f);

    // Over a minute of runs no stream holds more than five, and each rests about five seconds between runs.
    machine.ResetBubbleStreams();
    int32_t most = 0;
    // 4000 frames of 16 ms make 64 seconds of runs and rests.
    for (int frame = 0; frame < 4000; ++frame) {
        Frame(16);
        machine.UpdateBubbleStreams();
        for (const auto& stream : machine.bubbleStreams) {
            most = std::max(most, stream.live);
            ASSERT_LE(stream.live, 5);
            if (!stream.running && stream.live == 0) {
                ASSERT_GE(stream.wait, 5000);
                ASSERT_LE(stream.wait, 5004);
            }
        }
    }
    // At least one stream had two bubbles live together, so the cap of five is really tested by
    // overlapping bubbles.
    EXPECT_GE(most, 2);
}

// A pop on 3 starts its burst with one bubble and draws a limit of 5 to 10. The first bubble lands
// 35 to 109 to the right of 451.
TEST_F(RezirOdoRodBubbles, APopBurstsAtMostItsLimit) {
    machine.ResetBurstBubbles();
    machine.StartBurstBubbles(3);
    EXPECT_EQ(machine.burstCount, 1);
    EXPECT_GE(machine.burstLimit, 5);
    EXPECT_LE(machine.burstLimit, 10);
    const auto& first = machine.burstBubbles.records[0];
    EXPECT_GE(first.x, 451.0f + 35.0f);
    EXPECT_LE(first.x, 451.0f + 109.0f);
    // 300 frames of 16 ms, 4.8 seconds, let the burst reach its limit, and the count must end
    // exactly on it.
    for (int frame = 0; frame < 300; ++frame) {
        Frame(16);
        machine.UpdateBurstBubbles();
    }
    EXPECT_EQ(machine.burstCount, machine.burstLimit);
}

// The first rest is a multiple of 5000 ms from 10000 to 30000, so it is one of 10, 15, 20, 25 or
// 30 seconds. Even three of the longest rests, 90 seconds, leave room in 120 seconds for at least
// three runs to start.
TEST_F(RezirOdoRodBubbles, AmbientRunsRestTenToThirtySeconds) {
    machine.ResetAmbientBubbles();
    const int32_t firstRest = machine.ambientWait;
    EXPECT_EQ(firstRest % 5000, 0);
    EXPECT_GE(firstRest, 10000);
    EXPECT_LE(firstRest, 30000);
    uint32_t elapsed = 0;
    uint32_t firstBubbleAt = 0;
    int32_t runs = 0;
    bool wasRunning = false;
    while (elapsed < 120000) {
        Frame(16);
        elapsed += 16;
        machine.UpdateAmbientBubbles();
        ASSERT_LE(machine.ambientLive, 10);
        // Live ambient bubbles never exceed ten, nor the target drawn for the current run.
        ASSERT_LE(machine.ambientLive, machine.ambientRunTarget);
        // A firstBubbleAt of 0 means no bubble has been seen yet. This works because elapsed is at
        // least 16 by the first check.
        if (machine.ambientLive > 0 && firstBubbleAt == 0) firstBubbleAt = elapsed;
        // A run is counted on each change of ambientRunning from false to true.
        if (machine.ambientRunning && !wasRunning) ++runs;
        wasRunning = machine.ambientRunning;
        if (!machine.ambientRunning && machine.ambientLive == 0) {
            ASSERT_EQ(machine.ambientWait % 5000, 0);
            ASSERT_GE(machine.ambientWait, 10000);
        }
    }
    EXPECT_GT(firstBubbleAt, static_cast<uint32_t>(firstRest));
    EXPECT_GE(runs, 3);
}

} // namespace
