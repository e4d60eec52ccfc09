// What "Zezur Ozed Ededeverid" draws over its reels in free spins: the darkener rides with every symbol
// but the picked fruit and the bonus symbol, at rest, pulled back and scrolling; and nothing is read
// for a fruit while none is picked.
#include <algorithm>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/ZezurOzedEdedeverid/ZezurOzedEdedeveridFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using namespace ZezurOzedEdedeverid;
using M = ZezurOzedEdedeveridSlotGameClass;

class ZezurOzedEdedeveridDrawing : public ZezurOzedEdedeveridTest {
  protected:
    void SetUp() override {
        ZezurOzedEdedeveridTest::SetUp();
        for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol)
            machine.symbolPictures[symbol - 1] =
                SolidPicture(116, 104, static_cast<uint8_t>(10 * symbol), 0, 0);
        machine.symbolDarkener = SolidPicture(116, 104, 0, 0, 200);
        machine.freeSpinsRunning = 1;
        machine.InitReelStrips();
        machine.chosenFruit = 0; // apples, 11
        // Every reel: apples on top, bananas in the middle, oranges at the bottom, grapes above.
        for (auto& positions : machine.reelPositions) {
            positions[0] = 2;
            positions[1] = 1;
            positions[2] = 0;
            positions[3] = 63;
        }
        machine.SetWindow({{11, 12, 14}, {11, 12, 14}, {11, 12, 14}, {11, 12, 14}, {11, 12, 14}});
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    uint32_t Blue() const { return MakePixelFormat32().Pack(0, 0, 200); }
    // The darkener over reel 1's middle cell moved down by `shift`, and none over the apples above it.
    void ExpectDarkenedMiddle(int32_t shift, const char* phase) {
        const Point middle = machine.cellPositions[1];
        EXPECT_EQ(platform.PixelAt(middle.x + 2, middle.y + shift + 2), Blue()) << phase;
        EXPECT_EQ(platform.PixelAt(middle.x + 113, middle.y + shift + 101), Blue()) << phase;
        EXPECT_NE(platform.PixelAt(middle.x + 2, middle.y + shift - 3), Blue()) << phase;
    }
    TestZezurOzedEdedeverid machine{nullptr, 0};
};

TEST_F(ZezurOzedEdedeveridDrawing, TheDarkenerRidesWithItsSymbolInEveryPhase) {
    machine.DrawReel(0);
    ExpectDarkenedMiddle(0, "rest");

    machine.leverFrame = 5; // reel 1 pulled up by 60
    machine.DrawReels();
    ExpectDarkenedMiddle(-60, "lever");

    machine.reelMotion.nextReelToStop = 0;
    machine.reelMotion.reelBouncing = 0;
    machine.reelMotion.scrollOffset = 30;
    machine.DrawSpinningReels();
    ExpectDarkenedMiddle(30, "scroll");
}

TEST_F(ZezurOzedEdedeveridDrawing, OnlyOtherFruitsAreDarkenedAndOnlyInFreeSpins) {
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol) {
        const bool darkened = symbol != FirstFruitSymbol && symbol != BonusSymbol;
        EXPECT_EQ(machine.IsDarkened(symbol), darkened) << symbol;
    }
    // The picked fruit's strip positions carry nothing; another fruit's carry the darkener.
    EXPECT_EQ(machine.StripPositionOverlay(0, 0), nullptr);
    EXPECT_EQ(machine.StripPositionOverlay(0, 1), machine.symbolDarkener.get());
    EXPECT_EQ(machine.StripPositionOverlay(0, 64), nullptr);
    machine.freeSpinsRunning = 0;
    EXPECT_EQ(machine.StripPositionOverlay(0, 1), nullptr);
}

TEST_F(ZezurOzedEdedeveridDrawing, NoFruitIsReadWhileNoneIsPicked) {
    for (Owned<ZandorSurface>& logo : machine.fruitLogos)
        logo = SolidPicture(400, 80, 0, 200, 0);
    machine.chosenFruit = -1;
    for (int32_t state : {int32_t{SpinState::Idle}, int32_t{SpinState::ShowWins}, int32_t{M::FruitPicked}}) {
        machine.spinState = state;
        machine.inGameBonusTriggered = state == M::FruitPicked;
        machine.DrawLogo();
        machine.DrawInGameBonusWin();
        machine.DrawReel(0);
        EXPECT_NE(platform.PixelAt(machine.dashboardLayout.logoPosition.x + 2,
                                   machine.dashboardLayout.logoPosition.y + 2),
                  MakePixelFormat32().Pack(0, 200, 0))
            << state;
    }
    // With a fruit picked, free spins show its logo.
    machine.chosenFruit = 2;
    machine.spinState = SpinState::Idle;
    machine.inGameBonusTriggered = 0;
    machine.DrawLogo();
    EXPECT_EQ(platform.PixelAt(machine.dashboardLayout.logoPosition.x + 2,
                               machine.dashboardLayout.logoPosition.y + 2),
              MakePixelFormat32().Pack(0, 200, 0));
}

} // namespace
