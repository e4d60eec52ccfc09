// What the machine draws: the reels at rest under their grid, and the bowling lane state by state,
// from pictures of one colour each.
#include <cstdint>
#include <string>
#include <vector>

#include "media/FontClass.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/PixelFormat.h"
#include "tests/machines/DadeDUrirRemastered/DadeDUrirRemasteredFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using DadeDUrirDrawing = DadeDUrirTest;
using M = DadeDUrirRemasteredSlotGameClass;

// The whole back surface, to compare two frames.
std::vector<uint32_t> Screen(HeadlessPlatform& platform) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            pixels.push_back(platform.PixelAt(x, y));
    return pixels;
}

// A cell flagged as a win is left to its animation while the wins show, but a flagged Strike keeps its
// still picture under the trigger animation; the grid goes over the reels after the fifth.
TEST_F(DadeDUrirDrawing, ReelsAtRestLeaveWinningCellsToTheirAnimations) {
    TestDadeDUrir machine(nullptr, 0);
    const PixelFormat format = MakePixelFormat32();
    for (int32_t symbol = 1; symbol <= 8; ++symbol)
        machine.symbolPictures[symbol - 1] = SolidPicture(116, 104, static_cast<uint8_t>(symbol * 20), 0, 0);
    machine.reelGridPicture = SolidPicture(4, 4, 0, 0, 255);
    machine.SetWindow({{1, 7, 2}, {3, 4, 5}, {6, 6, 6}, {1, 1, 1}, {2, 2, 2}});
    machine.winCells[0][1] = 1;
    auto cell = [&](int reel, int row) {
        return platform.PixelAt(85 + 129 * reel + 50, 14 + 104 * row + 50);
    };
    struct Case {
        int32_t state;
        bool middleDrawn;
    };
    for (const Case& c : {Case{SpinState::ShowWins, false}, Case{SpinState::Idle, false},
                          Case{SpinState::WinCollected, false}, Case{SpinState::FeaturePending, true}}) {
        SCOPED_TRACE(c.state);
        FillScreenRect(0, 0, 800, 600, 0, 0, 0);
        machine.spinState = c.state;
        machine.DrawReel(0);
        EXPECT_EQ(cell(0, 0), format.Pack(20, 0, 0));
        EXPECT_EQ(cell(0, 1), c.middleDrawn ? format.Pack(140, 0, 0) : format.Pack(0, 0, 0));
        EXPECT_EQ(cell(0, 2), format.Pack(40, 0, 0));
        EXPECT_EQ(platform.PixelAt(87, 14), format.Pack(20, 0, 0));
        machine.DrawReel(4);
        EXPECT_EQ(cell(4, 1), format.Pack(40, 0, 0));
        EXPECT_EQ(platform.PixelAt(87, 14), format.Pack(0, 0, 255));
    }
}

// The trigger's display: the kept line's long payline art for its run and the win boxes over its first
// triggerRun cells, whatever the line pays as a symbol line, which is left as it was.
TEST_F(DadeDUrirDrawing, BonusTriggerShowsTheKeptLineAndItsRun) {
    const std::string folder = "Gfx/SlotGames/PaylinesLong/Payline3/";
    root.WriteFile(folder + "Payline3.4.psd", PsdFixture::Solid(4, 4, 0, 255, 0, 255).Build());
    for (int frame = 0; frame < 5; ++frame)
        root.WriteFile(folder + "PayBoxAnim/PayBox" + std::to_string(frame) + ".psd",
                       PsdFixture::Solid(4, 4, 255, 0, 0, 255).Build());
    TestDadeDUrir machine(nullptr, 0);
    const PixelFormat format = MakePixelFormat32();
    machine.SetBet(25, 1);
    machine.SetWindow({{1, 3, 7}, {1, 3, 7}, {1, 3, 7}, {1, 3, 7}, {5, 6, 2}});
    machine.ClearWins();
    machine.RestartAnimations();
    machine.EvaluateWins();
    ASSERT_EQ(machine.triggerLine, 2);
    machine.lineSymbol[2] = 7;
    machine.lineRunLength[2] = 2;
    for (int32_t state : {SpinState::FeaturePending, SpinState::ShowWins}) {
        SCOPED_TRACE(state);
        FillScreenRect(0, 0, 800, 600, 0, 0, 0);
        machine.spinState = state;
        machine.shownLineChanged = 1;
        machine.winAnimStep = 0;
        machine.DrawBonusGameWin();
        EXPECT_EQ(platform.PixelAt(70, 5), format.Pack(0, 255, 0));
        // Line 3 is the bottom row.
        for (int reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(platform.PixelAt(85 + 129 * reel - 2, 222 - 10), reel < 4 ? format.Pack(255, 0, 0) : 0u)
                << "reel " << reel;
        EXPECT_EQ(machine.lineSymbol[2], 7);
        EXPECT_EQ(machine.lineRunLength[2], 2);
    }
}

class DadeDUrirBowlingScreen : public DadeDUrirDrawing {
  protected:
    DadeDUrirBowlingScreen() : machine(nullptr, 0) {
        machine.SetBet(25, 1);
        machine.triggerRun = 4;
        machine.spinState = M::Aiming;
        machine.StartBonusGame();
        machine.starActive[0] = 0;
        machine.alleyStartPicture = SolidPicture(4, 4, 255, 0, 0);
        machine.ballStartPicture = SolidPicture(4, 4, 0, 255, 0);
        for (auto& frame : machine.alleyFrames)
            frame = SolidPicture(4, 4, 0, 0, 255);
        for (auto& frame : machine.ballFrames)
            frame = SolidPicture(40, 40, 255, 255, 0);
        machine.pinHitFrames[7][1][6] = SolidPicture(4, 4, 0, 255, 255);
        machine.pinHitFrames[7][1][0] = SolidPicture(4, 4, 255, 0, 255);
        machine.rollButtonPicture = SolidPicture(4, 4, 100, 0, 0);
        machine.rollButtonBlinkPicture = SolidPicture(4, 4, 0, 100, 0);
        machine.multiplierBallPicture = SolidPicture(4, 4, 0, 0, 100);
        machine.endBoxPicture = SolidPicture(4, 4, 100, 100, 0);
        machine.clickToContinuePicture = SolidPicture(4, 4, 0, 100, 100);
        for (auto& frame : machine.starFrames)
            frame = SolidPicture(4, 4, 250, 250, 250);
        for (int i = 0; i < 3; ++i)
            machine.rollsPictures[i] = SolidPicture(4, 4, static_cast<uint8_t>(60 + i), 0, 0);
    }

    uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) const { return format.Pack(r, g, b); }
    uint32_t At(int x, int y) { return platform.PixelAt(x, y); }
    void Draw() {
        FillScreenRect(0, 0, 800, 600, 0, 0, 0);
        machine.DrawBonusGame();
    }

    TestDadeDUrir machine;
    const PixelFormat format = MakePixelFormat32();
};

TEST_F(DadeDUrirBowlingScreen, EachStateDrawsItsLane) {
    // Aiming: the lane at rest, the ball where the aim is, the button blinking.
    machine.aimOffset = 50.7f;
    machine.rollButtonBlink = 0;
    Draw();
    EXPECT_EQ(At(241, 165), Colour(255, 0, 0));
    EXPECT_EQ(At(192, 165), Colour(0, 255, 0));
    EXPECT_EQ(At(190, 165), Colour(0, 0, 0));
    EXPECT_EQ(At(354, 448), Colour(100, 0, 0));
    EXPECT_EQ(At(350, 445), Colour(0, 0, 0));
    machine.rollButtonBlink = 1;
    Draw();
    EXPECT_EQ(At(350, 445), Colour(0, 100, 0));
    // Two multiplier balls left: their picture; the ball of the multiplier once the frames are done.
    EXPECT_EQ(At(661, 86), Colour(61, 0, 0));
    EXPECT_EQ(At(248, 175), Colour(0, 0, 0));
    machine.framesLeft = 0;
    Draw();
    EXPECT_EQ(At(248, 175), Colour(0, 0, 100));

    // Rolling: the ball is cut where the lane ends.
    machine.spinState = M::BallRolling;
    machine.ballFrame = 3;
    machine.ballX = 550;
    Draw();
    EXPECT_EQ(At(241, 165), Colour(0, 0, 255));
    EXPECT_EQ(At(572, 180), Colour(255, 255, 0));
    EXPECT_EQ(At(573, 180), Colour(0, 0, 0));
    EXPECT_EQ(At(560, 164 + 39), Colour(255, 255, 0));
    EXPECT_EQ(At(354, 448), Colour(100, 0, 0));

    // The pins of 7 in their second layout fall in seven pictures, the last held.
    machine.spinState = M::PinsFalling;
    machine.roll = 7;
    machine.rollVariant = 1;
    machine.pinsFrame = 20;
    Draw();
    EXPECT_EQ(At(241, 165), Colour(0, 255, 255));

    // The result: the pins' first picture, the box and the click prompt.
    machine.spinState = M::Result;
    Draw();
    EXPECT_EQ(At(241, 165), Colour(255, 0, 255));
    EXPECT_EQ(At(197, 127), Colour(100, 100, 0));
    EXPECT_EQ(At(186, 484), Colour(0, 100, 100));
}

// A star sits over its pin; when its pin falls it flies to the frame's score, or during the multiplier
// balls to the multiplier.
TEST_F(DadeDUrirBowlingScreen, HitStarFliesToTheScore) {
    machine.starActive[0] = 1;
    machine.starPin[0] = 0; // the head pin, at (126, 365)
    Draw();
    EXPECT_EQ(At(114, 357), Colour(250, 250, 250));

    struct Case {
        int32_t frameIndex;
        uint32_t elapsed;
        int x, y;
    };
    for (const Case& c : {Case{3, 0, 114, 357}, Case{3, 375, 164, 231}, Case{3, 800, 214, 105},
                          Case{10, 0, 114, 357}, Case{10, 375, 397, 234}, Case{10, 800, 680, 105}}) {
        SCOPED_TRACE(::testing::PrintToString(std::pair{c.frameIndex, c.elapsed}));
        machine.frameIndex = c.frameIndex;
        machine.framesLeft = 10 - c.frameIndex;
        machine.spinState = M::StarHit;
        machine.starHit[0] = 1;
        machine.leverStepTime = timeGetTime();
        platform.Advance(c.elapsed);
        Draw();
        EXPECT_EQ(At(c.x, c.y), Colour(250, 250, 250));
        EXPECT_EQ(At(c.x - 1, c.y - 1), Colour(0, 0, 0));
    }
}

// During the multiplier balls all ten frames are bowled: a star hit then shows no frame score, where
// during the frames it shows the score of the frame it doubles.
TEST_F(DadeDUrirBowlingScreen, StarDuringMultiplierBallsDrawsNoEleventhFrameScore) {
    root.WriteFile("Gfx/BottomFont.psd", PsdFixture::Solid(230, 33, 255, 0, 0, 255).Build());
    machine.bottomFont.reset(new FontClass);
    machine.bottomFont->Init(23, 33, "..\\Gfx\\BottomFont.psd", 10, DadeDUrirRemastered::BottomFontWidths, 10,
                             '0');
    machine.pinHitFrames[7][1][6].reset();
    machine.roll = 7;
    machine.rollVariant = 1;
    for (int32_t frameIndex : {3, 10}) {
        SCOPED_TRACE(frameIndex);
        machine.frameIndex = frameIndex;
        machine.framesLeft = 10 - frameIndex;
        for (int32_t frame = 0; frame < 10; ++frame)
            machine.frameScores[frame] = frame < frameIndex ? 4 : 0;
        machine.spinState = M::CountBall;
        Draw();
        const std::vector<uint32_t> counting = Screen(platform);
        machine.spinState = M::StarHit;
        Draw();
        EXPECT_EQ(Screen(platform) == counting, frameIndex == 10);
    }
}

} // namespace
