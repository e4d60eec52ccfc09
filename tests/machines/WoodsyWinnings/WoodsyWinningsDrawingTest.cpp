// What the machine draws, from pictures of one colour each: the bee on the trigger cells and the hive
// left behind once the bees have gone, the swatted hive and the turns left in the hive game, and the
// end picture of the sleeping-bear bonus.
#include <memory>

#include "media/ZandorSurface.h"
#include "tests/machines/WoodsyWinnings/WoodsyWinningsFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = WoodsyWinningsSlotGameClass;
using namespace WoodsyWinnings;

class ZevaduRoridovuDrawing : public ZevaduRoridovuTest {
  protected:
    int Red(int x, int y) { return static_cast<int>((platform.PixelAt(x, y) >> 16) & 0xFF); }
    void Clear() { FillScreenRect(0, 0, 800, 600, 0, 0, 0); }
    TestZevaduRoridovu machine{nullptr, 0};
};

TEST_F(ZevaduRoridovuDrawing, TriggerCellsShowTheBeeThenTheHiveItLeft) {
    FrameAnimation& bee = machine.animations[BonusBee];
    bee.AllocateFrames(21);
    for (int frame = 0; frame < 21; ++frame)
        bee.SetFrame(frame, std::shared_ptr<ZandorSurface>(SolidPicture(116, 104, 70, 0, 0).release()));
    bee.LoadFrames(nullptr, 0, true, 100, 0, nullptr, false);
    machine.bonusNoBeePicture = SolidPicture(116, 104, 90, 0, 0);
    const int32_t window[ReelCount][RowCount] = {{9, 1, 2}, {1, 9, 2}, {1, 2, 9}, {1, 2, 3}, {1, 2, 3}};
    machine.SetWindow(window);
    machine.CheckBonusTrigger();
    const Point cell = machine.cellPositions[0];
    Clear();
    machine.DrawBonusTrigger();
    EXPECT_EQ(Red(cell.x + 50, cell.y + 50), 70);
    bee.SetPosition(20);
    Clear();
    machine.DrawBonusTrigger();
    EXPECT_EQ(machine.triggerBeesLeaving, 1);
    EXPECT_EQ(Red(cell.x + 50, cell.y + 50), 90);
    // An unmarked bonus cell is left to the reels.
    EXPECT_EQ(Red(machine.cellPositions[3 * RowCount].x + 50, machine.cellPositions[3 * RowCount].y + 50), 0);
}

TEST_F(ZevaduRoridovuDrawing, TheSwattedHiveAndTheTurnsLeft) {
    machine.beehivePicture = SolidPicture(80, 100, 10, 0, 0);
    machine.hiveSwats[0][2] = SolidPicture(110, 126, 20, 0, 0);
    machine.hiveSwats[1][2] = SolidPicture(110, 126, 30, 0, 0);
    machine.turnsLeftPicture = SolidPicture(40, 40, 40, 0, 0);
    machine.bonusKind = M::BeeHiveBonus;
    machine.SetUpHiveGame();
    machine.spinState = HiveSwat;
    machine.pickedHive = 2;
    machine.hiveSwatFrame = 2;
    machine.turnsLeft = 2;
    for (int side : {0, 1}) {
        machine.bearSide = side;
        Clear();
        machine.DrawBonusGame();
        // The swat picture of the side the bear faces, 15 left of and 13 above the hive.
        EXPECT_EQ(Red(241 - 15 + 2, 78 - 13 + 2), side ? 30 : 20);
        EXPECT_EQ(Red(134 + 5, 69 + 5), 10);
        EXPECT_EQ(Red(144 + 40 + 5, 3 + 5), 40);
        EXPECT_EQ(Red(144 + 80 + 5, 3 + 5), 0);
    }
}

TEST_F(ZevaduRoridovuDrawing, TheEndOfTheSleepingBearBonus) {
    machine.congratulationsPicture = SolidPicture(300, 100, 50, 0, 0);
    machine.gameOverPicture = SolidPicture(300, 100, 60, 0, 0);
    machine.bonusKind = M::SleepingBearBonus;
    machine.SetBet(9, 1);
    machine.SetUpBearGame();
    machine.spinState = BearEnd;
    for (int32_t wakeKind : {0, 2}) {
        machine.wakeKind = wakeKind;
        Clear();
        machine.DrawBonusGame();
        EXPECT_EQ(Red(57 + 10, 327 + 10), wakeKind ? 0 : 50);
        EXPECT_EQ(Red(119 + 250, 331 + 90), wakeKind ? 60 : 0);
    }
}

} // namespace
