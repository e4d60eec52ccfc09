#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/DrawingSkip.h"
#include "tests/engine/ReelTestMachine.h"
#include "tests/support/EngineFixture.h"

namespace {
using SymbolPictureProbe::Seen;

// Strip positions used below: bottom 10, middle 11, top 12 and 13 above the window, showing symbols 1,
// 2, 3 and 4; the window at rest holds other symbols (5, 6, 7 top to bottom), so the probes tell a
// reel drawn from its strip from one drawn from its window.
constexpr int Bottom = 1, Middle = 2, Top = 3, Above = 4;
constexpr int WindowTopRow = 14;
constexpr int WindowBottomRow = 14 + 312; // first row under the window

template <typename Machine> class ReelDrawingTestOf : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SymbolPictureProbe::Install(machine.symbolPictures, 12);
        for (int reel = 0; reel < ReelCount; ++reel) {
            for (int slot = 0; slot < 4; ++slot) {
                machine.reelPositions[reel][slot] = 10 + slot;
                machine.reelStrips[reel][10 + slot] = Bottom + slot;
            }
            machine.reelWindow[reel][0] = 5;
            machine.reelWindow[reel][1] = 6;
            machine.reelWindow[reel][2] = 7;
        }
        Clear();
    }

    static void Clear() { FillScreenRect(0, 0, 800, 600, 0, 0, 0); }
    Seen At(int reel, int y) const {
        return SymbolPictureProbe::Decode(platform.PixelAt(X(reel), y) & 0xFFFFFF);
    }
    static int X(int reel) { return 85 + 129 * reel + 10; }

    // The pixel of a constant-alpha draw of a channel value over another.
    static int Blend(int dst, int src, int alpha) { return dst + ((src - dst) * alpha >> 8); }

    Machine machine;
};
using ReelDrawingTest = ReelDrawingTestOf<ReelTestMachine>;

TEST_F(ReelDrawingTest, AtRestEveryCellShowsItsWindowSymbolAtItsPosition) {
    machine.reelWindow[2][1] = 9;
    for (int reel = 0; reel < ReelCount; ++reel)
        machine.DrawReel(reel);
    for (int reel = 0; reel < ReelCount; ++reel)
        for (int row = 0; row < RowCount; ++row) {
            const int y = 14 + 104 * row;
            const int symbol = machine.reelWindow[reel][row];
            EXPECT_EQ(At(reel, y), (Seen{symbol, 0})) << reel << "," << row;
            EXPECT_EQ(At(reel, y + 103), (Seen{symbol, 103})) << reel << "," << row;
            // The cell's left and right edges.
            EXPECT_EQ(SymbolPictureProbe::Decode(platform.PixelAt(85 + 129 * reel, y + 5) & 0xFFFFFF).symbol,
                      symbol);
            EXPECT_EQ(
                SymbolPictureProbe::Decode(platform.PixelAt(85 + 129 * reel + 115, y + 5) & 0xFFFFFF).symbol,
                symbol);
        }
    EXPECT_EQ(At(0, WindowTopRow - 1), Seen{});
    EXPECT_EQ(At(0, WindowBottomRow), Seen{});
}

TEST_F(ReelDrawingTest, SymbolsWithoutAPictureDrawNothing) {
    machine.reelWindow[0][0] = 0;
    machine.reelWindow[0][1] = 41;
    machine.reelWindow[0][2] = 20;    // a valid id the machine has no picture for
    machine.reelPositions[1][2] = 64; // a position off the strip
    machine.DrawReel(0);
    EXPECT_EQ(At(0, 20), Seen{});
    EXPECT_EQ(At(0, 130), Seen{});
    EXPECT_EQ(At(0, 240), Seen{});
    machine.leverFrame = 9;
    machine.DrawReels();
    EXPECT_EQ(At(1, 20), Seen{});
}

// Each reel is pulled up by its lever-table offset d: the top symbol loses its top -d rows, middle and
// bottom move up, and the top -d rows of the symbol above the window fill the gap under the bottom row.
TEST_F(ReelDrawingTest, LeverPullMovesEachReelByItsTableOffset) {
    struct Case {
        int frame, reel, offset;
    };
    for (const Case c : {Case{5, 0, -60}, Case{5, 4, -20}, Case{9, 0, 0}, Case{9, 4, -60}, Case{0, 0, -10},
                         Case{0, 1, 0}, Case{6, 1, -60}, Case{8, 3, -60}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " reel " << c.reel);
        Clear();
        machine.leverFrame = c.frame;
        machine.DrawReels();
        const int d = c.offset;
        EXPECT_EQ(At(c.reel, WindowTopRow), (Seen{Top, -d}));
        EXPECT_EQ(At(c.reel, 118 + d), (Seen{Middle, 0}));
        EXPECT_EQ(At(c.reel, 222 + d), (Seen{Bottom, 0}));
        if (d < 0) {
            EXPECT_EQ(At(c.reel, 326 + d), (Seen{Above, 0}));
            EXPECT_EQ(At(c.reel, WindowBottomRow - 1), (Seen{Above, -d - 1}));
        } else {
            EXPECT_EQ(At(c.reel, WindowBottomRow - 1), (Seen{Bottom, 103}));
        }
        EXPECT_EQ(At(c.reel, WindowTopRow - 1), Seen{});
        EXPECT_EQ(At(c.reel, WindowBottomRow), Seen{});
    }
}

// A bounce up (negative offset) cuts the top symbol and shows the symbol above the window under the
// bottom row; a bounce down moves the reel down, cut at both edges of the window, and draws nothing
// outside it.
TEST_F(ReelDrawingTest, BouncingReelMovesByTheBounceOffsetInsideTheWindow) {
    machine.spinState = SpinState::ReelsSpinning;
    machine.reelMotion.nextReelToStop = 2;
    machine.reelMotion.reelBouncing = 1;
    for (int s : {-13, -4, 13, 4}) {
        SCOPED_TRACE(testing::Message() << "offset " << s);
        Clear();
        machine.reelMotion.bounceOffset = s;
        machine.DrawSpinningReels();
        EXPECT_EQ(At(2, 118 + s), (Seen{Middle, 0}));
        EXPECT_EQ(At(2, 222 + s), (Seen{Bottom, 0}));
        if (s < 0) {
            EXPECT_EQ(At(2, WindowTopRow), (Seen{Top, -s}));
            EXPECT_EQ(At(2, 326 + s), (Seen{Above, 0}));
            EXPECT_EQ(At(2, WindowBottomRow - 1), (Seen{Above, -s - 1}));
        } else {
            EXPECT_EQ(At(2, WindowTopRow), Seen{});
            EXPECT_EQ(At(2, WindowTopRow + s - 1), Seen{});
            EXPECT_EQ(At(2, WindowTopRow + s), (Seen{Top, 0}));
            EXPECT_EQ(At(2, WindowBottomRow - 1), (Seen{Bottom, 103 - s}));
        }
        for (int y = WindowBottomRow; y < WindowBottomRow + 20; ++y)
            ASSERT_EQ(At(2, y), Seen{}) << y;
        EXPECT_EQ(At(2, WindowTopRow - 1), Seen{});
    }
}

TEST_F(ReelDrawingTest, SpinningReelsScrollDownAndStoppedReelsShowTheirWindow) {
    machine.spinState = SpinState::ReelsSpinning;
    machine.reelMotion.nextReelToStop = 2;
    machine.reelMotion.scrollOffset = 52;
    machine.DrawSpinningReels();
    for (int reel : {0, 1}) {
        EXPECT_EQ(At(reel, WindowTopRow), (Seen{5, 0}));
        EXPECT_EQ(At(reel, WindowBottomRow - 1), (Seen{7, 103}));
    }
    for (int reel : {2, 3, 4}) {
        SCOPED_TRACE(reel);
        // Exactly the lower half of the symbol above the window shows at the top of the reel.
        EXPECT_EQ(At(reel, WindowTopRow), (Seen{Above, 52}));
        EXPECT_EQ(At(reel, WindowTopRow + 51), (Seen{Above, 103}));
        EXPECT_EQ(At(reel, WindowTopRow + 52), (Seen{Top, 0}));
        EXPECT_EQ(At(reel, 118 + 52), (Seen{Middle, 0}));
        EXPECT_EQ(At(reel, WindowBottomRow - 1), (Seen{Bottom, 51}));
        EXPECT_EQ(At(reel, WindowBottomRow), Seen{});
    }

    Clear();
    machine.reelMotion.scrollOffset = 0;
    machine.DrawSpinningReels();
    EXPECT_EQ(At(3, WindowTopRow), (Seen{Top, 0}));
    EXPECT_EQ(At(3, WindowBottomRow - 1), (Seen{Bottom, 103}));
}

TEST_F(ReelDrawingTest, BalanceModeCrossFadeBlendsOverSevenHundredSixtyFiveMilliseconds) {
    const int current = 5, saved = 8;
    machine.savedReelWindow[0][0] = saved;
    machine.crossFadeRunning = 1;
    machine.crossFadeStartTime = timeGetTime();
    for (const auto& [ms, alpha] : {std::pair{0, 0}, std::pair{384, 128}, std::pair{600, 200}}) {
        SCOPED_TRACE(ms);
        Clear();
        machine.crossFadeStartTime = timeGetTime() - static_cast<uint32_t>(ms);
        machine.DrawReel(0);
        const uint32_t pixel = platform.PixelAt(X(0), WindowTopRow + 50);
        const int red = Blend(Blend(0, current * 5, alpha), saved * 5, 255 - alpha);
        const int blue = Blend(Blend(0, 77, alpha), 77, 255 - alpha);
        EXPECT_EQ(static_cast<int>((pixel >> 16) & 0xFF), red);
        EXPECT_EQ(static_cast<int>(pixel & 0xFF), blue);
        EXPECT_EQ(machine.crossFadeRunning, 1);
    }

    // First drawn well after the change: the fade ends at once and the reels stand as they are.
    platform.Advance(900);
    machine.crossFadeStartTime = timeGetTime() - 900;
    Clear();
    machine.DrawReel(0);
    EXPECT_EQ(machine.crossFadeRunning, 0);
    machine.DrawReel(1);
    EXPECT_EQ(At(1, WindowTopRow), (Seen{current, 0}));
}

TEST_F(ReelDrawingTest, FadedReelBringsTheSavedWindowInOverTwoAndAHalfSeconds) {
    machine.savedReelWindow[3][1] = 9;
    for (const auto& [ms, alpha] : {std::pair{0, 0}, std::pair{1280, 128}, std::pair{2550, 255},
                                    std::pair{9000, 255}, std::pair{-50, 0}}) {
        SCOPED_TRACE(ms);
        Clear();
        machine.DrawReelFaded(3, ms);
        const uint32_t pixel = platform.PixelAt(X(3), 118 + 40);
        EXPECT_EQ(static_cast<int>((pixel >> 16) & 0xFF), Blend(0, 9 * 5, alpha));
        EXPECT_EQ(static_cast<int>((pixel >> 8) & 0xFF), Blend(0, 40, alpha));
    }
}

// Machines that animate their winning symbols leave those cells to the animation.
using SharedReelBodyTest = ReelDrawingTestOf<SharedBodiesMachine>;

TEST_F(SharedReelBodyTest, WinningCellsAreLeftToTheMachinesAnimation) {
    machine.reelWindow[1][0] = 5;
    machine.reelWindow[1][1] = 10; // the bonus symbol
    machine.reelWindow[1][2] = 6;
    machine.winCells[1][1] = 1;
    machine.winCells[1][2] = 1;
    struct Case {
        int state;
        bool top, middle, bottom; // drawn
    };
    for (const Case c :
         {Case{SpinState::ShowWins, true, false, false}, Case{SpinState::WinCollected, true, false, false},
          Case{SpinState::FeaturePending, true, false, true}, Case{SpinState::Idle, true, true, true},
          Case{SpinState::HandPay, true, true, true}}) {
        SCOPED_TRACE(c.state);
        Clear();
        machine.spinState = c.state;
        machine.DrawReel(1);
        EXPECT_EQ(At(1, 20).symbol, c.top ? 5 : 0);
        EXPECT_EQ(At(1, 130).symbol, c.middle ? 10 : 0);
        EXPECT_EQ(At(1, 240).symbol, c.bottom ? 6 : 0);
    }

    // During the cross-fade the whole reel fades, and the body does not come back to itself.
    machine.spinState = SpinState::ShowWins;
    machine.crossFadeRunning = 1;
    machine.crossFadeStartTime = timeGetTime() - 2000;
    Clear();
    machine.DrawReel(1);
    EXPECT_EQ(machine.crossFadeRunning, 0);
    EXPECT_NE(platform.PixelAt(X(1), 130) & 0xFFFFFF, 0u);
}

// The reel of machines that animate every marked cell, also at rest and with the round-end fade.
class AnimatedCellsMachine : public ReelTestMachine {
  public:
    using ReelTestMachine::ReelTestMachine;

    void DrawReel(int32_t reel) override { DrawReelWithoutAnimatedWinCells(reel, rule); }
    bool AllButSix(int32_t symbol) { return symbol != 6; }

    AnimatedCellsRule rule;
};
using AnimatedCellsTest = ReelDrawingTestOf<AnimatedCellsMachine>;

TEST_F(AnimatedCellsTest, MarkedCellsAreLeftOutAtRestWhileWinsShowAndTheTriggerCellsWhilePending) {
    machine.bonusSymbol = 10;
    machine.reelWindow[1][0] = 5;
    machine.reelWindow[1][1] = 10;
    machine.reelWindow[1][2] = 6;
    machine.winCells[1][1] = 1;
    machine.winCells[1][2] = 1;
    const int32_t freeSpinTrigger[] = {6};
    const auto allButSix =
        static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&AnimatedCellsMachine::AllButSix);
    struct Case {
        const char* rule;
        int state;
        bool top, middle, bottom; // drawn
    };
    for (const Case c : {Case{"default", SpinState::Idle, true, false, false},
                         Case{"default", SpinState::ShowWins, true, false, false},
                         Case{"default", SpinState::WinCollected, true, false, false},
                         Case{"default", SpinState::FeaturePending, true, false, true},
                         Case{"default", SpinState::HandPay, true, true, true},
                         Case{"default", SpinState::ReelsSpinning, true, true, true},
                         Case{"trigger 6", SpinState::FeaturePending, true, true, false},
                         Case{"all but 6", SpinState::ShowWins, true, false, true},
                         Case{"all but 6", SpinState::FeaturePending, true, false, true}}) {
        SCOPED_TRACE(std::string(c.rule) + " " + std::to_string(c.state));
        machine.rule = {};
        if (std::string(c.rule) == "trigger 6") machine.rule.triggerSymbols = freeSpinTrigger;
        if (std::string(c.rule) == "all but 6") machine.rule.mayAnimate = allButSix;
        Clear();
        machine.spinState = c.state;
        machine.DrawReel(1);
        EXPECT_EQ(At(1, 20).symbol, c.top ? 5 : 0);
        EXPECT_EQ(At(1, 130).symbol, c.middle ? 10 : 0);
        EXPECT_EQ(At(1, 240).symbol, c.bottom ? 6 : 0);
    }
}

TEST_F(AnimatedCellsTest, LastFreeSpinsSymbolsFadeOutTwoSecondsAfterItsWinsWereShown) {
    machine.spinState = SpinState::ShowWins;
    machine.winCells[2][0] = 1; // faded like the others, not left to its animation
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 0;
    machine.winCycleDone = 1;
    const uint32_t now = timeGetTime();
    struct Case {
        uint32_t sinceShown, sinceFade;
        int alpha; // -1: drawn plainly but for the marked cell
    };
    for (const Case c : {Case{2000, 0, -1}, Case{2001, 0, 255}, Case{2001, 1280, 127}, Case{9000, 5000, 0}}) {
        SCOPED_TRACE(c.sinceShown);
        machine.winCycleDoneTime = now - c.sinceShown;
        machine.freeSpinFadeStart = now - c.sinceFade;
        Clear();
        machine.DrawReel(2);
        const uint32_t top = platform.PixelAt(X(2), WindowTopRow + 40);
        const uint32_t middle = platform.PixelAt(X(2), WindowTopRow + 104 + 40);
        if (c.alpha < 0) {
            EXPECT_EQ(top & 0xFFFFFF, 0u);
            EXPECT_EQ(At(2, WindowTopRow + 104).symbol, 6);
            continue;
        }
        EXPECT_EQ(static_cast<int>((top >> 16) & 0xFF), Blend(0, 5 * 5, c.alpha));
        EXPECT_EQ(static_cast<int>((middle >> 16) & 0xFF), Blend(0, 6 * 5, c.alpha));
    }

    // Another rule keeps the plain drawing.
    machine.rule.fadesAtRoundEnd = false;
    machine.winCycleDoneTime = now - 3000;
    Clear();
    machine.DrawReel(2);
    EXPECT_EQ(At(2, WindowTopRow + 104).symbol, 6);
}

// The reel of machines whose symbol 4 has no animation: it stays on the reel when marked.
class LeavingAnimatedCellsMachine : public ReelTestMachine {
  public:
    using ReelTestMachine::ReelTestMachine;
    void DrawReel(int32_t reel) override { DrawReelLeavingAnimatedCells(reel); }
};
using LeavingAnimatedCellsTest = ReelDrawingTestOf<LeavingAnimatedCellsMachine>;

TEST_F(LeavingAnimatedCellsTest, MarkedCellsButSymbolFourAreLeftToTheAnimations) {
    machine.bonusSymbol = 10;
    machine.reelWindow[3][0] = 4;
    machine.reelWindow[3][1] = 10;
    machine.reelWindow[3][2] = 6;
    for (int row = 0; row < RowCount; ++row)
        machine.winCells[3][row] = 1;
    struct Case {
        int state;
        bool top, middle, bottom; // drawn
    };
    for (const Case c :
         {Case{SpinState::Idle, true, false, false}, Case{SpinState::ShowWins, true, false, false},
          Case{SpinState::WinCollected, true, false, false},
          Case{SpinState::FeaturePending, true, false, true},
          Case{SpinState::ReelsSpinning, true, true, true}}) {
        SCOPED_TRACE(c.state);
        Clear();
        machine.spinState = c.state;
        machine.DrawReel(3);
        EXPECT_EQ(At(3, 20).symbol, c.top ? 4 : 0);
        EXPECT_EQ(At(3, 130).symbol, c.middle ? 10 : 0);
        EXPECT_EQ(At(3, 240).symbol, c.bottom ? 6 : 0);
    }
    EXPECT_FALSE(machine.CanAnimateSymbolExcept4(4));
    EXPECT_TRUE(machine.CanAnimateSymbolExcept4(11));
}

} // namespace

namespace {
// A machine whose strip positions 11 (the middle row) and 13 (above the window) carry a second
// picture: the probe of "symbol 20", the size of a symbol.
class OverlayMachine : public ReelTestMachine {
  public:
    OverlayMachine() {
        Owned<ZandorSurface> probes[MaxSymbols];
        SymbolPictureProbe::Install(probes, 20);
        overlay.reset(probes[19].release());
    }
    ZandorSurface* StripPositionOverlay(int32_t, int32_t position) override {
        return position == 11 || position == 13 ? overlay.get() : nullptr;
    }
    Owned<ZandorSurface> overlay;
};
using StripOverlayTest = ReelDrawingTestOf<OverlayMachine>;
constexpr int Overlay = 20;

TEST_F(StripOverlayTest, OverlaysRideWithTheirPositionsThroughLeverScrollAndBounce) {
    // Lever frame 5: reel 1 up by 60, reel 5 by 20; the position above the window shows under the
    // bottom row, cut at the window.
    machine.leverFrame = 5;
    machine.DrawReels();
    for (const auto& [reel, d] : {std::pair{0, -60}, std::pair{4, -20}}) {
        EXPECT_EQ(At(reel, 118 + d), (Seen{Overlay, 0}));
        EXPECT_EQ(At(reel, 222 + d - 1), (Seen{Overlay, 103}));
        EXPECT_EQ(At(reel, 222 + d), (Seen{Bottom, 0}));
        EXPECT_EQ(At(reel, 326 + d), (Seen{Overlay, 0}));
        EXPECT_EQ(At(reel, WindowBottomRow - 1), (Seen{Overlay, -d - 1}));
        EXPECT_EQ(At(reel, WindowBottomRow), Seen{});
    }
    // Scrolling by 30: the position above the window shows its last 30 rows at the top.
    Clear();
    machine.spinState = SpinState::ReelsSpinning;
    machine.reelMotion.nextReelToStop = 0;
    machine.reelMotion.scrollOffset = 30;
    machine.DrawSpinningReels();
    EXPECT_EQ(At(1, WindowTopRow), (Seen{Overlay, 74}));
    EXPECT_EQ(At(1, WindowTopRow + 29), (Seen{Overlay, 103}));
    EXPECT_EQ(At(1, WindowTopRow + 30), (Seen{Top, 0}));
    EXPECT_EQ(At(1, 118 + 30), (Seen{Overlay, 0}));
    // Bouncing down by 8.
    Clear();
    machine.reelMotion.reelBouncing = 1;
    machine.reelMotion.bounceOffset = 8;
    machine.DrawSpinningReels();
    EXPECT_EQ(At(0, 118 + 8), (Seen{Overlay, 0}));
    EXPECT_EQ(At(0, 222 + 8), (Seen{Bottom, 0}));
}

// A machine whose reel 2 prints symbol 6 with the picture of symbol 9, at rest only.
class CellPictureMachine : public ReelTestMachine {
  public:
    ZandorSurface* ReelCellPicture(int32_t reel, int32_t symbol) override {
        return reel == 1 && symbol == 6 ? symbolPictures[8].get()
                                        : ReelTestMachine::ReelCellPicture(reel, symbol);
    }
};
using CellPictureTest = ReelDrawingTestOf<CellPictureMachine>;

TEST_F(CellPictureTest, ReelsAtRestTakeTheMachinesCellPicture) {
    for (int reel = 0; reel < ReelCount; ++reel)
        machine.DrawReel(reel);
    EXPECT_EQ(At(1, 118), (Seen{9, 0}));
    EXPECT_EQ(At(0, 118), (Seen{6, 0}));
    EXPECT_EQ(At(1, 14), (Seen{5, 0}));
    // Moving reels keep the symbols' own pictures.
    Clear();
    machine.leverFrame = 0;
    machine.DrawReels();
    EXPECT_EQ(At(1, 118), (Seen{Middle, 0}));
}

} // namespace

namespace {
// A machine that shows other pictures at strip positions: position 11 (the middle row) shows the probe
// of "symbol 20" while the reels move and nothing at rest; position 13 (above the window) shows "symbol
// 21" while bouncing only. It keeps what it was asked.
class StripPictureMachine : public ReelTestMachine {
  public:
    StripPictureMachine() {
        Owned<ZandorSurface> probes[MaxSymbols];
        SymbolPictureProbe::Install(probes, 21);
        moving.reset(probes[19].release());
        bouncing.reset(probes[20].release());
    }
    std::optional<ZandorSurface*> StripPositionPicture(const ReelStripView& view) override {
        if (view.reel == 1) asked.push_back(view);
        if (view.position == 11) return view.phase == ReelPhase::AtRest ? nullptr : moving.get();
        if (view.position == 13 && view.phase == ReelPhase::Bouncing) return bouncing.get();
        return std::nullopt;
    }
    Owned<ZandorSurface> moving, bouncing;
    std::vector<ReelStripView> asked;
};
using StripPictureTest = ReelDrawingTestOf<StripPictureMachine>;
constexpr int Moving = 20, Bouncing = 21;

TEST_F(StripPictureTest, TheMachineChoosesThePictureOfAPositionInEveryPhase) {
    // At rest: the window's symbol of each row is offered with its slot; the middle row shows nothing.
    machine.DrawReel(1);
    ASSERT_EQ(machine.asked.size(), 3u);
    for (int row = 0; row < RowCount; ++row) {
        const auto& view = machine.asked[static_cast<size_t>(row)];
        EXPECT_EQ(view.slot, 2 - row);
        EXPECT_EQ(view.position, 12 - row);
        EXPECT_EQ(view.symbol, machine.reelWindow[1][row]);
        EXPECT_EQ(view.phase, ReelPhase::AtRest);
    }
    EXPECT_EQ(At(1, WindowTopRow), (Seen{5, 0}));
    EXPECT_EQ(At(1, 118 + 10), Seen{});
    EXPECT_EQ(At(1, 222), (Seen{7, 0}));

    // Pulled back: the strip's symbols, the middle replaced.
    Clear();
    machine.asked.clear();
    machine.leverFrame = 5;
    machine.DrawReels();
    ASSERT_EQ(machine.asked.size(), 4u);
    EXPECT_EQ(machine.asked[0].phase, ReelPhase::PulledBack);
    EXPECT_EQ(machine.asked[1].symbol, Middle);
    EXPECT_EQ(At(1, 118 - 50), (Seen{Moving, 0}));

    // Scrolling, then bouncing: the position above the window changes only while bouncing.
    Clear();
    machine.asked.clear();
    machine.spinState = SpinState::ReelsSpinning;
    machine.reelMotion.nextReelToStop = 0;
    machine.reelMotion.scrollOffset = 30;
    machine.DrawSpinningReels();
    EXPECT_EQ(machine.asked[0].phase, ReelPhase::Scrolling);
    EXPECT_EQ(At(1, 118 + 30), (Seen{Moving, 0}));
    EXPECT_EQ(At(1, WindowTopRow), (Seen{Above, 74}));
    Clear();
    machine.reelMotion.nextReelToStop = 1;
    machine.reelMotion.reelBouncing = 1;
    machine.reelMotion.bounceOffset = -8;
    machine.DrawSpinningReels();
    EXPECT_EQ(machine.asked.back().phase, ReelPhase::Bouncing);
    EXPECT_EQ(At(1, 118 - 8), (Seen{Moving, 0}));
    EXPECT_EQ(At(1, 326 - 8), (Seen{Bouncing, 0}));
}

} // namespace

namespace {
// A machine that counts what the reels ask of it for their pictures.
class AskCountingMachine : public ReelTestMachine {
  public:
    std::optional<ZandorSurface*> StripPositionPicture(const ReelStripView& view) override {
        ++asked;
        return ReelTestMachine::StripPositionPicture(view);
    }
    ZandorSurface* ReelSymbolPicture(int32_t reel, int32_t symbol) override {
        ++asked;
        return ReelTestMachine::ReelSymbolPicture(reel, symbol);
    }
    ZandorSurface* ReelCellPicture(int32_t reel, int32_t symbol) override {
        ++asked;
        return ReelTestMachine::ReelCellPicture(reel, symbol);
    }
    ZandorSurface* StripPositionOverlay(int32_t reel, int32_t position) override {
        ++asked;
        return ReelTestMachine::StripPositionOverlay(reel, position);
    }
    int asked = 0;
};
using WithheldDrawingTest = ReelDrawingTestOf<AskCountingMachine>;

// Headless runs that withhold the screen play the rules alone: the reels ask for no pictures then, and
// a balance-mode cross-fade still ends on time.
TEST_F(WithheldDrawingTest, ReelsAskForNoPicturesAndTheCrossFadeStillEnds) {
    const std::pair<const char*, std::function<void()>> draws[] = {
        {"at rest", [&] { machine.DrawReel(2); }},
        {"pulled back",
         [&] {
             machine.leverFrame = 5;
             machine.DrawReels();
         }},
        {"scrolling",
         [&] {
             machine.reelMotion.nextReelToStop = 0;
             machine.reelMotion.reelBouncing = 0;
             machine.reelMotion.scrollOffset = 30;
             machine.DrawSpinningReels();
         }},
        {"bouncing",
         [&] {
             machine.reelMotion.nextReelToStop = 2;
             machine.reelMotion.reelBouncing = 1;
             machine.reelMotion.bounceOffset = 8;
             machine.DrawSpinningReels();
         }},
    };
    for (const auto& [name, draw] : draws) {
        SCOPED_TRACE(name);
        Clear();
        machine.asked = 0;
        draw();
        EXPECT_GT(machine.asked, 0);
        EXPECT_NE(At(2, 118 + 30), Seen{});

        Clear();
        machine.asked = 0;
        SetDrawingSkipped(true);
        draw();
        SetDrawingSkipped(false);
        EXPECT_EQ(machine.asked, 0);
        EXPECT_EQ(At(2, 118 + 30), Seen{});
    }

    machine.crossFadeRunning = 1;
    machine.crossFadeStartTime = timeGetTime() - 900;
    SetDrawingSkipped(true);
    machine.DrawReel(0);
    SetDrawingSkipped(false);
    EXPECT_EQ(machine.crossFadeRunning, 0);
    EXPECT_EQ(machine.asked, 0);
}

} // namespace
