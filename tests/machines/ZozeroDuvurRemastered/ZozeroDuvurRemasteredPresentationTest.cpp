// What "Zozero Duvur Remastered" draws: arrows from winning wilds, the heart and its box, the free-spin
// plate's fades, the banner's phases and the cupid's flights.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/ZozeroDuvurRemastered/ZozeroDuvurRemasteredFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = ZozeroDuvurRemasteredSlotGameClass;

class ZozeroDuvurDrawing : public ZozeroDuvurTest {
  protected:
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
    // The animation of a symbol with `frames` frames, each a small solid square.
    static void SolidAnimation(FrameAnimation& animation, int frames, uint8_t r, uint8_t g, uint8_t b) {
        animation.AllocateFrames(frames);
        for (int i = 0; i < frames; ++i)
            animation.SetFrame(i, std::shared_ptr<ZandorSurface>(SolidPicture(4, 4, r, g, b).release()));
        animation.LoadFrames(nullptr, 0, true, 50, 0, nullptr, false);
    }
};

TEST_F(ZozeroDuvurDrawing, ArrowsFlyFromWinningWildsToTheRightEdgeRisingTenPixelsPerReel) {
    TestZozeroDuvur machine(nullptr, 0);
    machine.wildArrowPicture = SolidPicture(2, 2, 255, 0, 0);
    SolidAnimation(machine.symbolAnimations[M::FreeSpinWild - 1], 52, 0, 0, 255);
    machine.SetWindow({{1, 13, 2}, {4, 5, 7}, {8, 9, 1}, {2, 4, 5}, {13, 8, 9}});
    machine.winCells[0][1] = 1; // reel 1, cell at (85, 118)
    machine.winCells[4][0] = 1; // reel 5, cell at (601, 14)
    const uint32_t red = Colour(255, 0, 0);

    // No arrow until the wild's animation reaches its eighth position.
    machine.RestartAnimations();
    machine.DrawWinningSymbols();
    EXPECT_EQ(machine.arrowFlying[1], 0);
    machine.symbolAnimations[M::FreeSpinWild - 1].SetPosition(8);
    machine.DrawWinningSymbols();
    EXPECT_EQ(machine.arrowFlying[1], 1);
    EXPECT_EQ(machine.arrowFlying[12], 1);
    const uint32_t shot = timeGetTime();

    // Reel 5: one reel to cross in 175 ms, 10 px up; at 70 ms 40 % of the way, near (736, 43).
    Frame(70);
    ClearScreen();
    machine.DrawWinningSymbols();
    const double t5 = 70.0 / 175.0;
    const int x5 = static_cast<int>((1 - t5) * (601 + 93) + t5 * 800);
    const int y5 = static_cast<int>((1 - t5) * 47 + t5 * 37);
    EXPECT_EQ(x5, 736);
    EXPECT_NEAR(y5, 43, 1);
    EXPECT_EQ(platform.PixelAt(x5, y5), red);
    EXPECT_NE(platform.PixelAt(x5 - 1, y5), red);
    // Reel 1: five reels, 875 ms and 50 px; halfway at 437.5 ms.
    Frame(367);
    ClearScreen();
    machine.DrawWinningSymbols();
    EXPECT_EQ(machine.arrowFlying[12], 0); // the reel-5 arrow has arrived
    const double t = 437.0 / 875.0;
    const int x = static_cast<int>((1 - t) * (85 + 93) + t * 800);
    const int y = static_cast<int>((1 - t) * 151 + t * 101);
    EXPECT_EQ(platform.PixelAt(x, y), red);
    EXPECT_NE(platform.PixelAt(x - 1, y), red);
    EXPECT_NE(platform.PixelAt(x, y - 1), red);
    // Just before 875 ms it nears (800, 101); at 875 ms it is gone.
    Frame(874 - (timeGetTime() - shot));
    ClearScreen();
    machine.DrawWinningSymbols();
    EXPECT_EQ(platform.PixelAt(799, 101), red);
    Frame(1);
    machine.DrawWinningSymbols();
    EXPECT_EQ(machine.arrowFlying[1], 0);

    // A restart grounds every arrow.
    machine.arrowFlying[4] = 1;
    machine.RestartAnimations();
    EXPECT_EQ(std::count(std::begin(machine.arrowFlying), std::end(machine.arrowFlying), 1), 0);
}

TEST_F(ZozeroDuvurDrawing, HeartAnimatesUpAndLeftOfItsCellAndGetsItsBox) {
    TestZozeroDuvur machine(nullptr, 0);
    SolidAnimation(machine.symbolAnimations[M::FreeSpinHeart - 1], 16, 0, 255, 0);
    machine.SetWindow({{1, 2, 3}, {4, 5, 7}, {8, 12, 1}, {2, 4, 5}, {7, 8, 9}});
    machine.winCells[2][1] = 1; // the cell at (343, 118)
    ClearScreen();
    machine.DrawWinningSymbols();
    EXPECT_EQ(platform.PixelAt(343 - 37, 118 - 4), Colour(0, 255, 0));
    EXPECT_EQ(platform.PixelAt(343 - 38, 118 - 4), 0u);
    EXPECT_EQ(platform.PixelAt(343 - 37, 118 - 5), 0u);

    // The box of the shown frame, 3 left of and 11 above the cell.
    machine.shownLineChanged = 0;
    machine.winAnimStep = 2;
    machine.winBoxFrames[2] = SolidPicture(4, 4, 255, 255, 0);
    machine.spinState = SpinState::ShowWins;
    machine.lineWins[machine.bonusLineIndex] = 1;
    ClearScreen();
    machine.DrawBonusGameWin();
    EXPECT_EQ(platform.PixelAt(340, 107), Colour(255, 255, 0));
    EXPECT_EQ(platform.PixelAt(339, 107), 0u);
}

TEST_F(ZozeroDuvurDrawing, FreeSpinPlateFadesInAtTheTriggerAndOutWithTheReelsAtTheEnd) {
    TestZozeroDuvur machine(nullptr, 0);
    EXPECT_EQ(machine.FreeSpinPlateAlpha(), -1);
    machine.spinState = SpinState::FeaturePending;
    machine.freeSpinsTriggered = 1;
    machine.featureStartTime = timeGetTime();
    EXPECT_EQ(machine.FreeSpinPlateAlpha(), 0);
    Frame(1016);
    EXPECT_EQ(machine.FreeSpinPlateAlpha(), 127);
    Frame(1024);
    EXPECT_EQ(machine.FreeSpinPlateAlpha(), 255);

    machine.freeSpinsTriggered = 0;
    machine.freeSpinsRunning = 1;
    machine.spinState = SpinState::Idle;
    machine.freeSpinsLeft = 0;
    EXPECT_EQ(machine.FreeSpinPlateAlpha(), 255);
    // The last spin's wins have been on show for 2000 ms: plate and reels fade over 2.55 s.
    machine.winCycleDone = 1;
    machine.winCycleDoneTime = timeGetTime();
    machine.freeSpinFadeStart = timeGetTime();
    Frame(2000);
    EXPECT_FALSE(machine.RoundClosing());
    Frame(1);
    machine.freeSpinFadeStart = timeGetTime();
    EXPECT_TRUE(machine.RoundClosing());
    EXPECT_EQ(machine.FreeSpinPlateAlpha(), 255);
    Frame(1280);
    EXPECT_EQ(machine.FreeSpinPlateAlpha(), 127);
    Frame(1270);
    EXPECT_EQ(machine.FreeSpinPlateAlpha(), 0);

    // The reels fade with the plate: an unmarked cell's picture drawn at the same alpha.
    machine.symbolPictures[0] = SolidPicture(116, 104, 200, 200, 200);
    machine.SetWindow({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    machine.freeSpinFadeStart = timeGetTime() - 1280;
    ClearScreen();
    machine.DrawReel(0);
    EXPECT_NE(platform.PixelAt(100, 50), 0u);
    EXPECT_NE(platform.PixelAt(100, 50), Colour(200, 200, 200));
}

TEST_F(ZozeroDuvurDrawing, BannerSlidesInHoldsAndRisesThroughTheTriggerDelay) {
    TestZozeroDuvur machine(nullptr, 0);
    machine.SetWindow({{11, 2, 3}, {4, 11, 7}, {8, 9, 11}, {2, 4, 5}, {7, 8, 9}});
    machine.SetBet(25, 1);
    machine.EvaluateWins();
    ASSERT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.UpdateBannerPosition(), 600);
    Frame(500);
    EXPECT_EQ(machine.UpdateBannerPosition(), 300);
    Frame(500);
    EXPECT_EQ(machine.UpdateBannerPosition(), 0);
    EXPECT_EQ(machine.bannerHolding, 1);
    Frame(2000);
    EXPECT_EQ(machine.UpdateBannerPosition(), 0);
    EXPECT_EQ(machine.bannerHolding, 1);
    Frame(1);
    EXPECT_EQ(machine.UpdateBannerPosition(), 0);
    EXPECT_EQ(machine.bannerSlidingOut, 1);
    Frame(1499);
    EXPECT_EQ(machine.UpdateBannerPosition(), -524);
    Frame(1);
    EXPECT_EQ(machine.UpdateBannerPosition(), -525);

    // Drawn only in state 9 while the trigger stands, its frame stepping every 50 ms and more.
    for (Owned<ZandorSurface>& picture : machine.bannerPictures)
        picture = SolidPicture(4, 4, 0, 0, 255);
    machine.spinState = SpinState::ShowWins;
    ClearScreen();
    machine.DrawOverlay();
    EXPECT_EQ(platform.PixelAt(129, 0), 0u);
    machine.spinState = SpinState::FeaturePending;
    machine.bannerSlidingOut = 0;
    machine.bannerHolding = 1;
    machine.bannerPhaseStart = timeGetTime();
    ClearScreen();
    machine.DrawOverlay();
    EXPECT_EQ(platform.PixelAt(129, 0), Colour(0, 0, 255));
    const int frame = machine.bannerFrame;
    Frame(51);
    machine.DrawOverlay();
    EXPECT_EQ(machine.bannerFrame, (frame + 1) % M::BannerFrames);
}

TEST_F(ZozeroDuvurDrawing, CupidFliesAfterItsRandomWaitAndAfterEveryRound) {
    TestZozeroDuvur machine(nullptr, 0);
    const uint32_t entered = timeGetTime();
    EXPECT_EQ(machine.cupidFlying, 0);
    EXPECT_GE(machine.cupidDelayMs, 60000u);
    EXPECT_LE(machine.cupidDelayMs, 210000u);
    EXPECT_EQ(machine.cupidDelayMs % 30000, 0u);
    EXPECT_LT(machine.cupidX, 628.0f);
    for (Owned<ZandorSurface>& picture : machine.cupidPictures)
        picture = SolidPicture(4, 4, 255, 0, 255);

    Frame(machine.cupidDelayMs);
    machine.UpdateCupidFlight();
    EXPECT_EQ(machine.cupidFlying, 0);
    Frame(1);
    machine.UpdateCupidFlight();
    ASSERT_EQ(machine.cupidFlying, 1);
    EXPECT_EQ(machine.cupidFlightStart, timeGetTime());
    const int x = static_cast<int>(machine.cupidX);
    Frame(875);
    ClearScreen();
    machine.DrawCupid();
    EXPECT_EQ(platform.PixelAt(x, 205), Colour(255, 0, 255)); // halfway from 600 to -190

    // The frames cycle on each step past 50 ms; the flight ends after 2000 ms.
    int steps = 0;
    for (uint32_t ms = 875; ms <= 2000; ms += 17) {
        Frame(17);
        const int before = machine.cupidFrame;
        machine.UpdateCupidFlight();
        steps += machine.cupidFrame != before;
    }
    EXPECT_GE(steps, 15);
    EXPECT_EQ(machine.cupidFlying, 0);
    EXPECT_EQ(machine.cupidLastFlightEnd, timeGetTime());
    EXPECT_GT(timeGetTime() - entered, 60000u);

    // A closing round sends it up at once, keeping the wait timed from the last flight.
    const uint32_t delay = machine.cupidDelayMs;
    const uint32_t lastEnd = machine.cupidLastFlightEnd;
    Frame(5000);
    machine.RecordFreeSpinStatistics();
    EXPECT_EQ(machine.cupidFlying, 1);
    EXPECT_EQ(machine.cupidFrame, 0);
    EXPECT_EQ(machine.cupidDelayMs, delay);
    EXPECT_EQ(machine.cupidLastFlightEnd, lastEnd);
}

} // namespace
