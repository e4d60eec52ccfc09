/*
 * Exercises FrameAnimation's loading, stepping, timed updates and drawing against six 2 x 2 PSD
 * frames written into a temporary game root as Frame01 to Frame06, each a different red. The
 * fixture's Load allocates the frames and then fills them from a numbered pattern starting at 1,
 * so frame n comes from file n + 1. Shown clears a corner and draws the current frame, reading the
 * red channel back to name the frame. Run advances the headless clock in fixed steps, calls an
 * update and records each change of position with its time. The destructor resets the draw offset
 * so no test sees another's.
 */
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "media/FrameAnimation.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "tests/media/JpegFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

// Frame n of a test animation is a 2 x 2 picture of red 40 x (n + 1), so the screen shows which frame
// was drawn.
int FrameRed(int n) {
    // Shown reverses this as red / 40 - 1, so red 120 reads as frame 2 and red 0 as -1.
    return 40 * (n + 1);
}

class AnimationTest : public ::testing::Test {
  protected:
    AnimationTest() {
        for (int n = 0; n < 6; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, "Gfx/Anim/Frame%02d.psd", n + 1);
            // The file number is n + 1 because Load starts the pattern at 1.
            root.WriteFile(name, PsdFixture::Solid(2, 2, static_cast<uint8_t>(FrameRed(n)), 0, 0).Build());
        }
    }
    ~AnimationTest() override { SetDrawOffset(0, 0); } // no draw offset leaks into the next test

    void Load(FrameAnimation& animation, int frames, uint32_t delay, int sequenceLength = 0,
              const int* sequence = nullptr) {
        animation.AllocateFrames(frames);
        animation.LoadFrames("..\\Gfx\\Anim\\Frame%02d.psd", 1, false, delay, sequenceLength, sequence,
                             false);
    }

    uint8_t Red(int x, int y) const {
        const PixelFormat& f = Display::Format();
        // The red bits are masked, shifted down and then shifted up by the format's loss, putting
        // them back on the 0 to 255 scale of FrameRed.
        return static_cast<uint8_t>((platform.PixelAt(x, y) & f.redMask) >> f.redShift << f.redLoss);
    }

    // The frame the animation draws now: its number, or -1 when it draws nothing.
    int Shown(FrameAnimation& animation) {
        // The corner is cleared first, so a frame that draws nothing reads as red 0 and so as -1.
        FillScreenRect(0, 0, 10, 10, 0, 0, 0);
        animation.DrawCurrentFrame(0, 0);
        int red = Red(0, 0);
        return red == 0 ? -1 : red / 40 - 1;
    }

    // Calls update every stepMs for totalMs and lists (time, position) at every change of position.
    std::vector<std::pair<uint32_t, int>> Run(FrameAnimation& animation, const std::function<void()>& update,
                                              uint32_t stepMs, uint32_t totalMs) {
        std::vector<std::pair<uint32_t, int>> changes;
        int last = animation.GetPosition();
        // The first update falls at stepMs rather than at 0, so the recorded times are the clock
        // values after each advance.
        for (uint32_t t = stepMs; t <= totalMs; t += stepMs) {
            platform.Advance(stepMs);
            update();
            // Only real changes are listed, so a hold across many steps leaves no entries.
            if (animation.GetPosition() != last) {
                last = animation.GetPosition();
                changes.emplace_back(t, last);
            }
        }
        return changes;
    }

    using Changes = std::vector<std::pair<uint32_t, int>>;

    TempGameRoot root;
    HeadlessPlatform platform;
};

TEST_F(AnimationTest, LoadsFramesFromAPattern) {
    FrameAnimation animation;
    Load(animation, 3, 100);
    EXPECT_EQ(animation.GetFrameCount(), 3);
    EXPECT_EQ(animation.GetWidth(), 2);
    EXPECT_EQ(animation.GetHeight(), 2);
    EXPECT_TRUE(platform.messageBoxes.empty());
    for (int position = 0; position < 3; ++position) {
        animation.SetPosition(position);
        EXPECT_EQ(Shown(animation), position);
    }

    const int sequence[] = {2, 0, 1, 0};
    FrameAnimation ordered;
    Load(ordered, 3, 100, 4, sequence);
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(Shown(ordered));
        ordered.Step();
    }
    // The fifth entry shows that stepping past the end of the four-entry sequence returns to its
    // first entry, frame 2.
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 1, 0, 2}));

    // Seven frames from six files: the missing one shows the load box and draws nothing.
    FrameAnimation longer;
    // Seven frames from six files gives exactly one failed load, for Frame07, and that slot stays
    // empty.
    Load(longer, 7, 100);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].second, "Load of file: '..\\Gfx\\Anim\\Frame07.psd' failed!");
    longer.SetPosition(6);
    EXPECT_EQ(Shown(longer), -1);
}

TEST_F(AnimationTest, JpegFramesAndBadPatterns) {
    root.WriteFile("Gfx/Anim/Still1.jpg", MakeJpeg(8, 8, 3, 200, 0, 0));
    root.WriteFile("Gfx/Anim/Still2.jpg", MakeJpeg(8, 8, 3, 80, 0, 0));
    FrameAnimation stills;
    stills.AllocateFrames(2);
    stills.LoadFrames("..\\Gfx\\Anim\\Still%d.jpg", 1, false, 100, 0, nullptr, true);
    EXPECT_EQ(stills.GetWidth(), 8);
    stills.DrawCurrentFrame(0, 0);
    // JPEG coding is lossy, so the decoded red is compared with a tolerance of 3.
    EXPECT_NEAR(Red(0, 0), 200, 3);
    stills.DrawFrame(0, 0, 1);
    EXPECT_NEAR(Red(0, 0), 80, 3);

    // A pattern that is not one integer conversion loads nothing (and shows nothing).
    for (const char* pattern :
         {"..\\Gfx\\Anim\\Frame%s.psd", "..\\Gfx\\Anim\\%d%d.psd", "..\\Gfx\\Anim\\%"}) {
        FrameAnimation bad;
        bad.AllocateFrames(2);
        bad.LoadFrames(pattern, 1, false, 100, 0, nullptr, false);
        EXPECT_EQ(bad.GetWidth(), 0) << pattern;
        EXPECT_EQ(Shown(bad), -1) << pattern;
    }
    // None of the bad patterns reached a file load, so no load box was raised.
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(AnimationTest, UpdateMovesOnAfterTheDelayAndWraps) {
    FrameAnimation animation;
    Load(animation, 4, 100);
    Changes changes = Run(
        animation, [&] { animation.Update(); }, 16, 16 * 28);
    // 112 ms is the first update more than 100 ms after the last step.
    Changes expected = {{112, 1}, {224, 2}, {336, 3}, {448, 0}};
    // The later steps come every seven updates, at 224, 336 and 448, and the fourth step wraps
    // from frame 3 to 0.
    EXPECT_EQ(changes, expected);
}

TEST_F(AnimationTest, HoldLastAndHoldEnds) {
    FrameAnimation animation;
    Load(animation, 3, 100);
    Changes holdLast = Run(
        animation, [&] { animation.UpdateHoldLast(500); }, 10, 900);
    // Frame 2 is held for the 500 ms hold rather than the 100 ms delay, so the wrap to 0 lands at
    // 730, which is 510 ms after 220.
    EXPECT_EQ(holdLast, (Changes{{110, 1}, {220, 2}, {730, 0}, {840, 1}}));

    animation.Restart();
    // The last frame stays 2 s, then frame 0 stays 1 s more, then it runs again.
    Changes holdEnds = Run(
        animation, [&] { animation.UpdateHoldEnds(2000, 1000); }, 10, 3400);
    EXPECT_EQ(holdEnds, (Changes{{110, 1}, {220, 2}, {2230, 0}, {3250, 1}, {3360, 2}}));

    animation.Restart();
    Changes holdFrom = Run(
        animation, [&] { animation.UpdateHoldEndsFrom(1, 500, 300); }, 10, 1600);
    // Here the cycle wraps back to frame 1 instead of 0, and the two ends alternate between the
    // 500 ms and 300 ms holds.
    EXPECT_EQ(holdFrom, (Changes{{110, 1}, {220, 2}, {730, 1}, {1050, 2}, {1560, 1}}));
}

TEST_F(AnimationTest, PingPongRestsAtBothEnds) {
    FrameAnimation animation;
    Load(animation, 3, 100);
    Changes changes = Run(
        animation, [&] { animation.UpdatePingPong(500, 300); }, 10, 1400);
    // 0 -> 2, rest, back to 0, rest, and forward again.
    EXPECT_EQ(changes, (Changes{{110, 1}, {220, 2}, {740, 1}, {850, 0}, {1270, 1}, {1380, 2}}));
}

TEST_F(AnimationTest, SequenceTableRows) {
    FrameAnimation animation;
    Load(animation, 6, 100);
    const int table[] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1};
    // Two rows of five columns, so row 1 is {5, 4, 3, 2, 1} and row 0 is never used here.
    animation.SetSequenceTable(2, 5, table);
    animation.SetTableRow(1);
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        shown.push_back(Shown(animation));
        animation.Step();
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1, 5})); // the cycle is the row's five columns

    animation.SetPosition(5); // the cycle length: kept, and the row's first entry shows
    EXPECT_EQ(animation.GetPosition(), 5);
    EXPECT_EQ(Shown(animation), 5);
    animation.SetPosition(6);
    EXPECT_EQ(animation.GetPosition(), 0);

    // Row 2 is past the table's two rows and -1 is before them, so neither names a frame.
    for (int row : {2, -1}) {
        animation.SetTableRow(row);
        EXPECT_EQ(Shown(animation), -1) << row;
    }
}

TEST_F(AnimationTest, PositionsThatNameNoFrameDrawNothing) {
    FrameAnimation animation;
    Load(animation, 4, 100);
    animation.SetPosition(4); // the cycle length: kept, frame 0 shows
    EXPECT_EQ(animation.GetPosition(), 4);
    EXPECT_EQ(Shown(animation), 0);
    animation.SetPosition(5);
    EXPECT_EQ(animation.GetPosition(), 0);
    animation.SetPosition(-1);
    // Position -1 is not wrapped like 5 was; it is kept and draws nothing.
    EXPECT_EQ(Shown(animation), -1);
    // Frame 4 and frame -1 lie outside the four loaded frames, so neither draw touches the screen.
    animation.DrawFrame(0, 0, 4);
    animation.DrawFrameBlended(0, 0, -1, 255);
    EXPECT_EQ(Red(0, 0), 0);

    const int sequence[] = {0, 9, -2, 3};
    FrameAnimation odd;
    Load(odd, 4, 100, 4, sequence);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        shown.push_back(Shown(odd));
        odd.Step();
    }
    // Entries 9 and -2 name no frame of four, so those steps draw nothing, but stepping still goes
    // on to entry 3.
    EXPECT_EQ(shown, (std::vector<int>{0, -1, -1, 3}));

    FrameAnimation empty;
    // Zero frames: every update and draw below must do nothing, however much time passes.
    Load(empty, 0, 100);
    EXPECT_EQ(empty.GetFrameCount(), 0);
    EXPECT_EQ(empty.GetWidth(), 0);
    EXPECT_EQ(empty.GetHeight(), 0);
    for (int i = 0; i < 5; ++i) {
        platform.Advance(200);
        empty.Update();
        empty.UpdateHoldEnds(10, 10);
        empty.UpdatePingPong(10, 10);
        EXPECT_EQ(Shown(empty), -1);
    }
    FrameAnimation never;
    // An animation that was never allocated or loaded also draws nothing.
    EXPECT_EQ(Shown(never), -1);
    never.DrawCurrentFrameBlended(0, 0, 128);
    EXPECT_EQ(Red(0, 0), 0);
}

TEST_F(AnimationTest, DrawOffsetOnlyForThePlainDraw) {
    FrameAnimation animation;
    Load(animation, 2, 100);
    SetDrawOffset(2, 1);
    animation.DrawCurrentFrame(0, 0);
    EXPECT_EQ(Red(2, 1), FrameRed(0));
    EXPECT_EQ(Red(0, 0), 0);

    FillScreenRect(0, 0, 10, 10, 0, 0, 0);
    animation.DrawCurrentFrameBlended(0, 0, 255);
    // The blended draw scales red by the alpha, 40 x 255 >> 8 = 39, and is placed at (0, 0)
    // despite the offset.
    EXPECT_EQ(Red(0, 0), FrameRed(0) * 255 >> 8);
    EXPECT_EQ(Red(2, 1), 0);
}

TEST_F(AnimationTest, SharedFrames) {
    FrameAnimation owner;
    Load(owner, 2, 100);
    FrameAnimation sharer;
    sharer.AllocateFrames(2);
    for (int i = 0; i < 2; ++i)
        sharer.SetFrame(i, owner.GetFrame(i));
    sharer.LoadFrames(nullptr, 0, false, 50, 0, nullptr, false); // sequence and delay only
    sharer.SetPosition(1);
    EXPECT_EQ(Shown(sharer), 1);

    // The owner letting go leaves the pictures with the sharer, and the other way round.
    owner.ForgetFrames();
    // After ForgetFrames the owner draws nothing, yet the sharer still draws frame 1, so
    // forgetting did not free the shared pictures.
    EXPECT_EQ(Shown(owner), -1);
    EXPECT_EQ(Shown(sharer), 1);
    sharer.ForgetFrames();
    // ForgetFrames keeps the frame count and only drops the pictures; Free is what brings the
    // count to 0.
    EXPECT_EQ(sharer.GetFrameCount(), 2);
    EXPECT_EQ(Shown(sharer), -1);
    sharer.Free();
    EXPECT_EQ(sharer.GetFrameCount(), 0);
}

} // namespace
