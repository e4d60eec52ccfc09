// What "Dazurar" draws of its features: the bitten cells alone moving in the respin, the boxes on the
// bitten cells afterwards, and the weapons of the coffin game.
#include <algorithm>
#include <memory>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/Dazurar/DazurarFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using Machine = DazurarSlotGameClass;

class DazurarDrawing : public DazurarTest {
  protected:
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
};

// While the bitten cells spin, every other cell stands still with its symbol.
TEST_F(DazurarDrawing, OnlyBittenCellsMoveInTheRespin) {
    TestDazurar machine(nullptr, 0);
    for (int32_t symbol = 1; symbol <= 13; ++symbol)
        machine.symbolPictures[symbol - 1] = SolidPicture(116, 104, static_cast<uint8_t>(symbol * 10), 0, 0);
    machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {7, 9, 1}, {2, 3, 4}, {5, 6, 7}});
    machine.inGameBonusTriggered = 1;
    machine.bittenCells[1 * 3 + 1] = 1; // reel 2, middle row
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        machine.respinPositions[reel][0] = 20;
        machine.respinPositions[reel][1] = 19;
        machine.respinPositions[reel][2] = 18;
        machine.respinPositions[reel][3] = 17;
    }
    machine.respinReel = 1;
    machine.reelMotion.scrollOffset = 52;
    machine.spinState = Machine::RespinState;
    ClearScreen();
    machine.DrawBonusGame();
    const Point still = machine.cellPositions[1 * 3 + 0];
    EXPECT_EQ(platform.PixelAt(still.x + 10, still.y + 10), Colour(40, 0, 0)); // Mina stays
    const Point below = machine.cellPositions[1 * 3 + 2];
    EXPECT_EQ(platform.PixelAt(below.x + 10, below.y + 10), Colour(60, 0, 0)); // VanHelsing stays
    // The bitten cell shows the respin strip scrolling, not its own Renfield.
    const Point bitten = machine.cellPositions[1 * 3 + 1];
    EXPECT_NE(platform.PixelAt(bitten.x + 10, bitten.y + 10), Colour(50, 0, 0));
}

// After the respin the bite pay is shown with boxes on the bitten cells, 10 pixels above them.
TEST_F(DazurarDrawing, BitePaidBoxesGoOnTheBittenCells) {
    TestDazurar machine(nullptr, 0);
    machine.SetBet(15, 1);
    machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {7, 9, 1}, {2, 3, 4}, {5, 6, 7}});
    machine.biteRespinActive = 1;
    machine.bittenCells[3 * 3 + 2] = 1;
    machine.lineWins[17] = 30;
    machine.spinState = SpinState::ShowWins;
    machine.shownLine = 17;
    machine.shownLineChanged = 0;
    machine.winAnimStep = 2;
    machine.winBoxFrames[2] = SolidPicture(8, 8, 0, 0, 200);
    ClearScreen();
    machine.DrawInGameBonusWin();
    const Point cell = machine.cellPositions[3 * 3 + 2];
    EXPECT_EQ(platform.PixelAt(cell.x - 3, cell.y - 10), Colour(0, 0, 200));
    EXPECT_NE(platform.PixelAt(cell.x - 3, cell.y - 11), Colour(0, 0, 200));
    const Point other = machine.cellPositions[0];
    EXPECT_NE(platform.PixelAt(other.x - 3, other.y - 10), Colour(0, 0, 200));
}

// Unused weapons hang at their places; a placed one is drawn at half size centred on its coffin.
TEST_F(DazurarDrawing, WeaponsHangThenLieOnTheirCoffins) {
    TestDazurar machine(nullptr, 0);
    machine.SetBet(15, 1);
    machine.StartBonusGame();
    for (int32_t weapon = 0; weapon < Dazurar::WeaponCount; ++weapon)
        machine.weaponPictures[weapon] = SolidPicture(40, 40, 0, static_cast<uint8_t>(100 + weapon * 30), 0);
    machine.weaponUsed[4] = 1;
    machine.weaponOnCoffin[2] = 4;
    machine.spinState = Machine::ChooseWeaponState;
    ClearScreen();
    machine.DrawBonusGame();
    const Point cross = Dazurar::Weapons[3].at;
    EXPECT_EQ(platform.PixelAt(cross.x + 5, std::max(cross.y, 0) + 5), Colour(0, 190, 0));
    // The stake, half size (20 x 20) round (386, 514).
    const Point on = Dazurar::Coffins[2].weapon;
    EXPECT_EQ(platform.PixelAt(on.x - 10, on.y - 10), Colour(0, 220, 0));
    EXPECT_EQ(platform.PixelAt(on.x + 9, on.y + 9), Colour(0, 220, 0));
    EXPECT_NE(platform.PixelAt(on.x + 11, on.y + 11), Colour(0, 220, 0));
}

} // namespace
