// Bodies of machines whose bonus starts on a payline: the line that pays or triggers, and the trigger
// animation, stepped with the clock and drawn on the marked cells of its symbol only.
#include <memory>
#include <tuple>
#include <vector>

#include "media/FrameAnimation.h"
#include "media/ZandorSurface.h"
#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using BonusLineBodies = EngineTest;

TEST_F(BonusLineBodies, ABonusRunFromReelOneTriggersWhenTheLinePaysNothing) {
    TestMachine machine;
    machine.betPerLine = 1;
    constexpr PaylineRule rule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({9}));
    for (const auto& [symbols, result, triggers, symbol] : {
             std::tuple{PaylineSymbols{10, 10, 10, 1, 1}, 3, true, 10},
             std::tuple{PaylineSymbols{10, 10, 10, 10, 10}, 5, true, 10},
             std::tuple{PaylineSymbols{10, 10, 1, 10, 10}, 0, false, 0},
             std::tuple{PaylineSymbols{1, 10, 10, 10, 10}, 0, false, 0},
             // A leading wild ends at the bonus symbol and pays as itself.
             std::tuple{PaylineSymbols{11, 10, 10, 10, 1}, 1, false, 11},
         }) {
        SCOPED_TRACE(::testing::PrintToString(symbols));
        machine.bonusTriggered = 0;
        machine.lineSymbol[2] = 0;
        machine.payTable[10][0] = 2; // a single wild pays 2
        EXPECT_EQ(machine.EvaluatePaylineOrBonusLine(symbols, 2, rule, 10), result);
        EXPECT_EQ(machine.bonusTriggered != 0, triggers);
        EXPECT_EQ(machine.lineSymbol[2], symbol);
    }
}

TEST_F(BonusLineBodies, TriggerAnimationDrawsOnMarkedCellsOfItsSymbolAndStepsOnce) {
    TestMachine machine;
    // Two frames, yellow and cyan, with no frame delay: a step whenever the clock has moved.
    FrameAnimation animation;
    animation.AllocateFrames(2);
    for (int i = 0; i < 2; ++i) {
        // Blue, green, red, alpha.
        std::vector<uint8_t> bgra(20 * 20 * 4, 255);
        for (size_t p = 0; p < bgra.size(); p += 4)
            bgra[p + (i == 0 ? 0 : 2)] = 0;
        auto frame = std::make_shared<ZandorSurface>();
        frame->CreateFromPixels(20, 20, false, 4, bgra.data());
        animation.SetFrame(i, frame);
    }
    const int cycle[] = {0, 1};
    animation.SetSequenceTable(1, 2, cycle);
    for (auto& reel : machine.reelWindow)
        for (int32_t& cell : reel)
            cell = 1;
    machine.reelWindow[0][0] = 9; // marked: drawn
    machine.reelWindow[2][1] = 9; // marked: drawn
    machine.reelWindow[4][2] = 9; // not marked
    machine.reelWindow[1][1] = 2; // marked, another symbol
    machine.winCells[0][0] = machine.winCells[2][1] = machine.winCells[1][1] = 1;

    auto colourAt = [&](int reel, int row) {
        const Point cell = machine.cellPositions[reel * RowCount + row];
        return platform.PixelAt(cell.x + 5, cell.y + 5) & 0xFFFFFF;
    };
    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    machine.DrawBonusSymbolAnimation(animation, 9);
    const uint32_t first = colourAt(0, 0);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(colourAt(2, 1), first);
    EXPECT_EQ(colourAt(4, 2), 0u);
    EXPECT_EQ(colourAt(1, 1), 0u);

    // Without time passing it stays on its frame; once the clock moves the next call steps it.
    const int position = animation.GetPosition();
    machine.DrawBonusSymbolAnimation(animation, 9);
    EXPECT_EQ(animation.GetPosition(), position);
    platform.Advance(1);
    machine.DrawBonusSymbolAnimation(animation, 9);
    EXPECT_EQ(animation.GetPosition(), (position + 1) % 2);
}

TEST_F(BonusLineBodies, WinCellAnimationsDrawEachMarkedCellsSymbolMovedByTheOffset) {
    TestMachine machine;
    // Symbol 1 red, symbol 2 green; symbol 3 has no animation.
    FrameAnimation animations[2];
    for (int i = 0; i < 2; ++i) {
        animations[i].AllocateFrames(1);
        animations[i].SetFrame(0, std::shared_ptr<ZandorSurface>(
                                      SolidPicture(20, 20, i == 0 ? 255 : 0, i == 1 ? 255 : 0, 0).release()));
    }
    for (auto& reel : machine.reelWindow)
        for (int32_t& cell : reel)
            cell = 1;
    machine.reelWindow[0][0] = 1; // marked
    machine.reelWindow[1][1] = 2; // marked
    machine.reelWindow[2][2] = 3; // marked, no animation
    machine.reelWindow[3][0] = 1; // not marked
    machine.winCells[0][0] = machine.winCells[1][1] = machine.winCells[2][2] = 1;

    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    machine.DrawWinCellAnimations(animations, {-10, -10});
    auto colourAt = [&](int reel, int row, int dx, int dy) {
        const Point cell = machine.cellPositions[reel * RowCount + row];
        return platform.PixelAt(cell.x + dx, cell.y + dy) & 0xFFFFFF;
    };
    EXPECT_NE(colourAt(0, 0, -5, -5), 0u);
    EXPECT_NE(colourAt(1, 1, -5, -5), 0u);
    EXPECT_NE(colourAt(0, 0, -5, -5), colourAt(1, 1, -5, -5));
    EXPECT_EQ(colourAt(0, 0, 15, 15), 0u); // past the moved frame
    EXPECT_EQ(colourAt(2, 2, -5, -5), 0u);
    EXPECT_EQ(colourAt(3, 0, -5, -5), 0u);

    // Through a lookup of the machine's own: only symbol 2 has one here, drawn at the cell.
    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    machine.DrawWinCellAnimations([&](int32_t symbol) { return symbol == 2 ? &animations[0] : nullptr; });
    EXPECT_EQ(colourAt(0, 0, 5, 5), 0u);
    EXPECT_EQ(colourAt(1, 1, 5, 5), colourAt(1, 1, 15, 15));
    EXPECT_NE(colourAt(1, 1, 5, 5), 0u);
    EXPECT_EQ(colourAt(1, 1, -5, -5), 0u);
}

} // namespace
