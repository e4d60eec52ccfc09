// How "Vazededov Uridi" shows its wins: light strings instead of pay boxes on the shown line and on
// the stockings of a bonus win, the scatter keeping the engine's boxes, and the frame orders of its
// symbol animations.
#include <algorithm>
#include <string>

#include "platform/Display.h"
#include "tests/machines/VazededovUridi/VazededovUridiFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using VazededovUridiPresentation = VazededovUridiTest;
namespace V = VazededovUridi;

class LightStrings : public VazededovUridiTest {
  protected:
    void SetUp() override {
        VazededovUridiTest::SetUp();
        // Strings of three colours, and white boxes; the shown line's pictures are in place.
        machine.lightStrings[0] = SolidPicture(30, 30, 255, 0, 0);
        machine.lightStrings[1] = SolidPicture(30, 30, 0, 255, 0);
        machine.lightStrings[2] = SolidPicture(30, 30, 0, 0, 255);
        for (Owned<ZandorSurface>& frame : machine.winBoxFrames)
            frame = SolidPicture(4, 4, 255, 255, 255);
        machine.shownPaylinePicture = SolidPicture(1, 1, 0, 0, 0);
        machine.shownLineChanged = 0;
        machine.winAnimStep = 0;
        machine.SetBet(9, 1);
    }
    void Clear() { std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0); }
    // The colour a picture leaves on the back surface.
    uint32_t Colour(ZandorSurface* picture) {
        Clear();
        picture->Draw(0, 0);
        return platform.PixelAt(1, 1);
    }
    // What shows where a light string of the cell would be (it sits 18 left of and 19 above the cell;
    // the top row's are cut by the screen's edge), and where its win box would be.
    uint32_t AtString(int32_t reel, int32_t row) {
        const Point cell = machine.cellPositions[reel * RowCount + row];
        return platform.PixelAt(cell.x - 18 + 28, cell.y - 19 + 28);
    }
    uint32_t AtBox(int32_t reel, int32_t row) {
        const Point cell = machine.cellPositions[reel * RowCount + row];
        return platform.PixelAt(cell.x - 2, cell.y - 10);
    }

    TestVazededovUridi machine{nullptr, 0};
};

TEST_F(LightStrings, TheRunBlinksAndTheRestOfTheLineShowsTheThirdString) {
    // Line 4 (rows 0, 1, 2, 1, 0) pays a run of three.
    machine.shownLine = 3;
    machine.lineSymbol[3] = 5;
    machine.lineRunLength[3] = 3;
    machine.lineWins[3] = 15;
    machine.RestartAnimations();
    const int rows[ReelCount] = {0, 1, 2, 1, 0};
    const uint32_t white = Colour(machine.winBoxFrames[0]);
    const uint32_t strings[3] = {Colour(machine.lightStrings[0]), Colour(machine.lightStrings[1]),
                                 Colour(machine.lightStrings[2])};
    for (const int phase : {0, 1, 0}) {
        SCOPED_TRACE(phase);
        Clear();
        machine.DrawLineWin();
        for (int reel = 0; reel < ReelCount; ++reel) {
            EXPECT_EQ(AtString(reel, rows[reel]), strings[reel < 3 ? phase : 2]) << "reel " << reel + 1;
            EXPECT_NE(AtBox(reel, rows[reel]), white) << "reel " << reel + 1;
        }
        // Other cells show nothing.
        EXPECT_EQ(AtString(0, 1), 0u);
        Frame(400);
    }
    // A new spin's animations start the blink again on the first string.
    machine.RestartAnimations();
    EXPECT_EQ(machine.lightStringPhase, 0);
}

TEST_F(LightStrings, StockingsOfABonusWinBlinkAndScattersKeepTheirBoxes) {
    int32_t columns[ReelCount][RowCount] = {{10, 1, 2}, {3, 10, 4}, {5, 6, 10}, {11, 1, 2}, {3, 11, 11}};
    machine.SetWindow(columns);
    for (auto& reel : machine.winCells)
        std::fill(std::begin(reel), std::end(reel), 0);
    machine.CheckBonusTrigger();
    machine.PayScatters();
    ASSERT_EQ(machine.bonusTriggered, 1);
    ASSERT_EQ(machine.scatterPaid, 1);
    const uint32_t first = Colour(machine.lightStrings[0]);
    const uint32_t white = Colour(machine.winBoxFrames[0]);
    Clear();
    machine.DrawWinBoxesOnSymbol(10);
    EXPECT_EQ(AtString(0, 0), first);
    EXPECT_EQ(AtString(1, 1), first);
    EXPECT_EQ(AtString(2, 2), first);
    EXPECT_EQ(AtString(3, 0), 0u); // a scatter cell is no stocking
    EXPECT_NE(AtBox(0, 0), white); // and a stocking has no box
    Clear();
    machine.DrawWinBoxesOnSymbol(11);
    EXPECT_EQ(AtBox(3, 0), white);
    EXPECT_EQ(AtBox(4, 1), white);
    EXPECT_EQ(AtBox(4, 2), white);
    EXPECT_EQ(AtString(3, 0), 0u);
}

TEST_F(VazededovUridiPresentation, SymbolAnimationsPlayTheirFrameOrders) {
    TestVazededovUridi machine(nullptr, 0);
    while (machine.loadProgress < 50)
        machine.LoadGraphics();
    // Frames, then the length of the order: the frames in turn and a held frame repeated.
    const int lengths[V::SymbolCount] = {11, 19, 11, 9, 16, 15, 11, 11, 16, 23, 26, 27};
    for (int i = 0; i < V::SymbolCount; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(machine.symbolAnimations[i].GetFrameCount(), V::SymbolAnimations[i].frames);
        EXPECT_EQ(machine.symbolAnimations[i].GetSequenceLength(), lengths[i]);
        EXPECT_EQ(machine.symbolAnimations[i].GetFrameDelay(), V::SymbolAnimations[i].delayMs);
    }
    EXPECT_EQ(machine.logoAnimation.GetFrameCount(), 21);
    EXPECT_EQ(machine.logoAnimation.GetFrameDelay(), 83u);
    machine.UnloadGraphics();
}

} // namespace
