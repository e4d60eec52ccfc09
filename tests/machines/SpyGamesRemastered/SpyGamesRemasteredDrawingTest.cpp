// What the spy run draws: the reel plates fading into the run and back out after it, and the spies
// between two cells mid-step, standing on their cells between steps, and the second one waiting.
#include <algorithm>
#include <memory>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "tests/machines/SpyGamesRemastered/SpyGamesRemasteredFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

namespace Tables = SpyGamesRemastered;

class SpyDrawing : public SpyGamesTest {
  protected:
    void ClearScreen() { std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0); }
    // The pixel drawn whole in one of the pure colours: 0 red, 1 green, 2 blue.
    bool Shows(int x, int y, int colour) const {
        const uint32_t pixel = platform.PixelAt(x, y);
        const int shift = 16 - 8 * colour;
        return ((pixel >> shift) & 0xFF) >= 250 && (pixel & ~(0xFFu << shift) & 0xFFFFFF) == 0;
    }
    static std::shared_ptr<ZandorSurface> Solid(int size, uint8_t r, uint8_t g, uint8_t b) {
        return std::shared_ptr<ZandorSurface>(SolidPicture(size, size, r, g, b).release());
    }
};

constexpr int Red = 0;
constexpr int Green = 1;
constexpr int Blue = 2;

// The plain plate (green) gives way to the bonus plate (red) while the run is announced, the bonus
// plate stands through the run, and the plain plate comes back after it.
TEST_F(SpyDrawing, ReelPlatesFadeIntoTheRunAndBack) {
    TestSpyGames machine(nullptr, 0);
    machine.reelPlatePicture = SolidPicture(10, 10, 0, 255, 0);
    machine.bonusReelPlate = SolidPicture(10, 10, 255, 0, 0);

    machine.inGameBonusTriggered = 1;
    machine.spinState = SpinState::FeaturePending;
    machine.featureStartTime = timeGetTime();
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_TRUE(Shows(5, 5, Green));
    Frame(8 * 255);
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_TRUE(Shows(5, 5, Red));

    machine.spiesRunning = 1;
    machine.spinState = SpinState::ShowWins;
    machine.inGameBonusTriggered = 0;
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_TRUE(Shows(5, 5, Red));

    machine.spiesRunning = 0;
    machine.plateFadingBack = 1;
    machine.plateFadeStart = timeGetTime();
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_TRUE(Shows(5, 5, Red));
    EXPECT_EQ(machine.plateFadingBack, 1);
    Frame(8 * 255);
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_TRUE(Shows(5, 5, Green));
    EXPECT_EQ(machine.plateFadingBack, 0);
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_EQ(platform.PixelAt(5, 5), 0u) << "the engine's plate alone once the fade is over";
}

// Mid-step the entering spy stands halfway between its entry point left of the reels and reel 1's top
// cell; the second spy, waiting its turn, draws nothing; between steps a spy stands on its cell.
TEST_F(SpyDrawing, SpiesRunBetweenCellsAndStandOnThem) {
    TestSpyGames machine(nullptr, 0);
    for (int32_t figure : {Tables::SpyGuyFigure, Tables::SpyGirlFigure}) {
        machine.symbolAnimations[figure].AllocateFrames(1);
        // The frame's sequence as loading makes it, the frame itself a plain picture.
        machine.symbolAnimations[figure].LoadFrames(nullptr, 0, false, Tables::AnimationFrameMs, 0, nullptr,
                                                    false);
        machine.symbolAnimations[figure].SetFrame(0, figure == Tables::SpyGuyFigure ? Solid(20, 0, 0, 255)
                                                                                    : Solid(20, 255, 0, 0));
    }
    const uint32_t start = timeGetTime();
    machine.spiesRunning = 1;
    machine.inGameBonusTriggered = 1;
    machine.spinState = SpinState::InGameBonus + 1;
    machine.spies[0] = {1, Tables::SpyGuyFigure, Tables::SpyEntering, start};
    machine.spies[1] = {1, Tables::SpyGirlFigure, Tables::SpyWaiting, start};
    Frame(Tables::SpyStepMs / 2);
    ClearScreen();
    machine.DrawReelFrame();
    const Point top = machine.cellPositions[0];
    const int halfway = (Tables::SpyEntryX + top.x) / 2;
    EXPECT_TRUE(Shows(halfway + 17, top.y + 1, Blue));
    EXPECT_FALSE(Shows(top.x + 1, top.y + 1, Blue));
    for (int x = 0; x < 800; x += 10)
        EXPECT_FALSE(Shows(x, top.y + 1, Red)) << "the waiting spy shows nowhere, x " << x;
    EXPECT_EQ(machine.spies[0].position, Tables::SpyEntering) << "the step is not over yet";

    // Between steps: spy 1 on position 11, reel 4's middle row.
    machine.inGameBonusTriggered = 0;
    machine.spinState = SpinState::ShowWins;
    machine.spies[0].position = 11;
    ClearScreen();
    machine.DrawReelFrame();
    const Point middle4 = machine.cellPositions[3 * RowCount + 1];
    EXPECT_TRUE(Shows(middle4.x + 1, middle4.y + 1, Blue));
}

} // namespace
