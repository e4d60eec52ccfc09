// The decorations of "Vozoredudo Remastered": the magic dust that crosses the screen at each spin, the
// logo that takes turns with its still picture, and what the reels show of the wild cells.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VozoredudoRemastered/VozoredudoRemasteredFixture.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = VozoredudoRemasteredSlotGameClass;
namespace Tables = VozoredudoRemastered;

class VozoredudoDecorations : public VozoredudoTest {
  protected:
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }

    // Dust frames 8 x 4 in white, opaque on their left half and clear on the right.
    static void InstallDustFrames(TestVozoredudo& machine) {
        std::vector<uint8_t> bgra;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                bgra.insert(bgra.end(), {255, 255, 255, static_cast<uint8_t>(x < 4 ? 255 : 0)});
        for (auto& set : machine.dustFrames)
            for (Owned<ZandorSurface>& frame : set) {
                frame.reset(new ZandorSurface);
                frame->CreateFromPixels(8, 4, true, 4, bgra.data());
            }
    }

    // The next draws of the generator: five reel stops, then the dust's row and colour.
    static void ScriptDust(uint32_t row, uint32_t colour) {
        auto any = [](uint32_t) { return true; };
        SeedSoNextDrawsAre({any, any, any, any, any, [row](uint32_t v) { return v % 320 == row; },
                            [colour](uint32_t v) { return v % 5 == colour; }});
    }
};

TEST_F(VozoredudoDecorations, DustPassesDrawRowThenColourAndTakeTheSetsInTurn) {
    TestVozoredudo machine(nullptr, 0);
    InstallDustFrames(machine);
    struct Pass {
        uint32_t row, colour;
        float y;
        int32_t set;
    };
    // The first pass after opening uses the second set; the rows run from 16 to 335.
    const Pass passes[] = {{0, 3, 16.0f, 1}, {319, 0, 335.0f, 0}, {100, 4, 116.0f, 1}};
    for (const Pass& pass : passes) {
        ScriptDust(pass.row, pass.colour);
        machine.ChooseReelStops();
        ASSERT_EQ(machine.dustRunning, 1);
        EXPECT_EQ(machine.dustY, pass.y);
        EXPECT_EQ(machine.dustColour, static_cast<int32_t>(pass.colour));
        EXPECT_EQ(machine.dustSet, pass.set);
        EXPECT_EQ(machine.dustFrame, 0);

        // While it crosses the screen no other pass starts.
        ClearScreen();
        Frame(68);
        machine.DrawOverlay();
        EXPECT_EQ(machine.dustFrame, 1);
        ScriptDust((pass.row + 7) % 320, (pass.colour + 1) % 5);
        machine.ChooseReelStops();
        EXPECT_EQ(machine.dustY, pass.y);
        EXPECT_EQ(machine.dustColour, static_cast<int32_t>(pass.colour));
        EXPECT_EQ(machine.dustSet, pass.set);
        EXPECT_EQ(machine.dustFrame, 1);

        // The frame is tinted in the pass's colour where its mask lets it through.
        const Tables::DustColour& c = Tables::DustColours[pass.colour];
        const int y = static_cast<int>(pass.y);
        EXPECT_EQ(platform.PixelAt(1, y + 1) & 0xFFFFFF, Colour(c.red, c.green, c.blue) & 0xFFFFFF);
        EXPECT_EQ(platform.PixelAt(6, y + 1) & 0xFFFFFF, 0u);
        EXPECT_EQ(platform.PixelAt(1, y - 1) & 0xFFFFFF, 0u);

        // 33 frames of 67 ms: on the step past the last one the pass ends, drawing nothing.
        for (int32_t frame = 2; frame <= 32; ++frame) {
            Frame(67);
            machine.DrawOverlay();
            ASSERT_EQ(machine.dustFrame, frame - 1);
            Frame(1);
            machine.DrawOverlay();
            ASSERT_EQ(machine.dustFrame, frame);
        }
        ClearScreen();
        Frame(68);
        machine.DrawOverlay();
        EXPECT_EQ(machine.dustRunning, 0);
        EXPECT_EQ(machine.dustFrame, 0);
        EXPECT_EQ(platform.PixelAt(1, y + 1) & 0xFFFFFF, 0u);
    }
}

TEST_F(VozoredudoDecorations, LogoTakesTurnsWithTheStillPictureEveryTwelveSeconds) {
    TestVozoredudo machine(nullptr, 0);
    machine.logoFrames.AllocateFrames(30);
    machine.logoFrames.LoadFrames(nullptr, 0, false, 67, 0, nullptr, false);
    EXPECT_EQ(machine.logoMode, 0);
    Frame(12000);
    machine.DrawLogo();
    EXPECT_EQ(machine.logoMode, 0);
    Frame(1);
    machine.DrawLogo();
    EXPECT_EQ(machine.logoMode, 1);
    const int32_t shown = machine.logoFrames.GetPosition();
    EXPECT_GT(shown, 0);
    // The still logo: the animation stands where it was.
    Frame(6000);
    machine.DrawLogo();
    EXPECT_EQ(machine.logoFrames.GetPosition(), shown);
    Frame(6001);
    machine.DrawLogo();
    EXPECT_EQ(machine.logoMode, 0);
    EXPECT_EQ(machine.logoFrames.GetPosition(), 0);
}

TEST_F(VozoredudoDecorations, CoveredCellsStayDrawnUnderTheOverlayWhileWinsShow) {
    TestVozoredudo machine(nullptr, 0);
    for (int32_t symbol = 1; symbol <= Tables::SymbolCount; ++symbol)
        machine.symbolPictures[symbol - 1] = SolidPicture(116, 104, static_cast<uint8_t>(symbol * 20), 0, 0);
    machine.SetWindow({{7, 1, 2}, {3, 11, 4}, {5, 6, 8}, {11, 2, 3}, {7, 4, 1}});
    machine.spinState = SpinState::ShowWins;
    // Reel 2: its top cell won and is covered, its middle cell won without being covered.
    machine.winCells[1][0] = 1;
    machine.winCells[1][1] = 1;
    machine.wildCells[3] = 1;
    ClearScreen();
    machine.DrawReel(1);
    const Point top = machine.cellPositions[3];
    const Point middle = machine.cellPositions[4];
    EXPECT_EQ(platform.PixelAt(top.x + 5, top.y + 5) & 0xFFFFFF, Colour(60, 0, 0) & 0xFFFFFF);
    EXPECT_EQ(platform.PixelAt(middle.x + 5, middle.y + 5) & 0xFFFFFF, 0u);
    // Outside the win display every cell is drawn.
    machine.spinState = SpinState::FeaturePending;
    ClearScreen();
    machine.DrawReel(1);
    EXPECT_EQ(platform.PixelAt(middle.x + 5, middle.y + 5) & 0xFFFFFF, Colour(220, 0, 0) & 0xFFFFFF);
}

} // namespace
