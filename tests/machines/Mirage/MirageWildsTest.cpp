// The mirage wilds of "Doruve"'s free spins: the mask and who draws it, the cells of a spin, their
// reveal one after another, the reels held until every marked cell has turned, the lines reading them
// as wilds, and their drawing.
#include <algorithm>
#include <memory>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "tests/machines/Mirage/MirageFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using MirageWilds = MirageTest;
using M = MirageSlotGameClass;

bool FeatureSymbol(int32_t symbol) {
    return symbol == 8 || symbol == 9 || symbol == 10;
}

// What a draw over `strips` gives from a generator seeded with `seed`, starting from `before`.
void ExpectMaskDrawnFrom(uint32_t seed, const int32_t (&strips)[ReelCount][StripLength],
                         const uint8_t (&before)[ReelCount][StripLength]) {
    RandomGenerator mirror;
    mirror.Seed(seed);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop) {
            const uint8_t expected = FeatureSymbol(strips[reel][stop])
                                         ? before[reel][stop]
                                         : (mirror.NextUInt32() % 11 == 0 ? 1 : 0);
            ASSERT_EQ(M::MirageMask[reel][stop], expected) << "reel " << reel << " stop " << stop;
        }
}

TEST_F(MirageWilds, MaskIsDrawnStopByStopSkippingTheFeatureSymbols) {
    TestMirage machine(nullptr, 0);
    // Marks everywhere first: the stops holding 8, 9 or 10 must keep theirs.
    uint8_t before[ReelCount][StripLength];
    std::fill(&before[0][0], &before[0][0] + ReelCount * StripLength, 1);
    std::copy(&before[0][0], &before[0][0] + ReelCount * StripLength, &M::MirageMask[0][0]);
    SeedRandom(4242);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    ExpectMaskDrawnFrom(4242, Mirage::RealWorldStrips, before);

    // Over the other mode's strips a stop that now holds a Wild keeps the mark the real draw gave it.
    std::copy(&M::MirageMask[0][0], &M::MirageMask[0][0] + ReelCount * StripLength, &before[0][0]);
    M::MirageMask[0][7] = 1; // a Sunglasses in RealWorld, a Wild in DreamWorld
    before[0][7] = 1;
    SeedRandom(99);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    ExpectMaskDrawnFrom(99, Mirage::DreamWorldStrips, before);
    EXPECT_EQ(M::MirageMask[0][7], 1);
}

TEST_F(MirageWilds, NewTriggerDrawsTheMaskButARetriggerDoesNot) {
    const int32_t trigger[ReelCount][RowCount] = {{9, 1, 2}, {3, 4, 5}, {6, 9, 7}, {1, 2, 3}, {4, 5, 9}};
    for (const uint8_t running : {0, 1}) {
        SCOPED_TRACE(running ? "retrigger" : "new trigger");
        TestMirage machine(nullptr, 0);
        machine.balanceMode = 0;
        machine.InitReelStrips();
        M::ClearMirageMask();
        machine.freeSpinsRunning = running;
        machine.SetWindow(trigger);
        machine.SetBet(9, 1);
        machine.ClearWins();
        SeedRandom(31);
        machine.CheckBonusTrigger();
        uint8_t cleared[ReelCount][StripLength] = {};
        if (running) {
            EXPECT_TRUE(std::equal(&M::MirageMask[0][0], &M::MirageMask[0][0] + ReelCount * StripLength,
                                   &cleared[0][0]));
        } else {
            ExpectMaskDrawnFrom(31, Mirage::RealWorldStrips, cleared);
        }
    }
}

TEST_F(MirageWilds, SpinStartMakesTheShownMarkedStopsPendingAndStartsTheFirst) {
    TestMirage machine(nullptr, 0);
    const int32_t stops[ReelCount] = {0, 1, 33, 40, 63};
    // Outside free spins nothing happens.
    std::copy(std::begin(stops), std::end(stops), machine.stopTargets);
    TestMirage::MarkShownStops(0, 0, {0, 2}); // stops 62 and 0: the wrap
    machine.OnSpinStart();
    EXPECT_EQ(machine.markedCellCount, 0);

    machine.EnterFreeSpins(5);
    TestMirage::MarkShownStops(0, 0, {0, 2});
    TestMirage::MarkShownStops(2, 33, {1});
    TestMirage::MarkShownStops(4, 63, {0, 1, 2});
    M::MirageMask[1][2] = 1; // just below reel 2's window: not shown
    machine.OnSpinStart();
    EXPECT_EQ(machine.markedCellCount, 6);
    EXPECT_EQ(machine.allRevealed, 0);
    EXPECT_EQ(machine.mirageSampleIndex, 1);
    const bool revealing[M::CellCount] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const bool pending[M::CellCount] = {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1};
    for (int32_t cell = 0; cell < M::CellCount; ++cell) {
        EXPECT_EQ(machine.mirageCells[cell].revealing != 0, revealing[cell]) << cell;
        EXPECT_EQ(machine.mirageCells[cell].pending != 0, pending[cell]) << cell;
        EXPECT_EQ(machine.mirageCells[cell].wild, 0) << cell;
    }
}

TEST_F(MirageWilds, ThreeMarkedCellsHoldEveryReelUntilTheThirdIsWild) {
    TestMirage machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.EnterFreeSpins(3);
    const std::array<int32_t, ReelCount> stops = {20, 30, 40, 50, 60};
    machine.scriptedStops.push_back(stops);
    TestMirage::MarkShownStops(0, stops[0], {0});
    TestMirage::MarkShownStops(2, stops[2], {1});
    TestMirage::MarkShownStops(4, stops[4], {2});
    uint32_t spinning = 0;
    uint32_t secondStarted = 0;
    uint32_t thirdWild = 0;
    const auto stopTimes = PlaySpin(machine, 16, [&](uint32_t elapsed) {
        if (!spinning && machine.spinState == SpinState::ReelsSpinning) spinning = elapsed;
        if (!secondStarted && machine.mirageCells[7].revealing) secondStarted = elapsed;
        if (!thirdWild && machine.WildCells() == 3) thirdWild = elapsed;
    });
    ASSERT_EQ(stopTimes.size(), 5u);
    ASSERT_GT(thirdWild, 0u);
    // The next cell starts on the eleventh frame step of the one before (a step every 80 ms at 16-ms
    // frames), and each takes two phases of 1350 ms (1360 at these frames): about 2 x 0.75 s + 2.7 s.
    EXPECT_EQ(secondStarted - spinning, 11u * 80);
    EXPECT_EQ(thirdWild - spinning, 2u * 11 * 80 + 2 * 1360);
    EXPECT_GT(stopTimes[0], thirdWild);
    // Afterwards the reels stop 500 to 1300 ms apart, in steps of 200.
    ASSERT_EQ(machine.reelGaps.size(), 4u);
    for (const int32_t gap : machine.reelGaps) {
        EXPECT_TRUE(gap >= 500 && gap <= 1300 && (gap - 500) % 200 == 0) << gap;
    }
    EXPECT_EQ(machine.WildCells(), 3);
    EXPECT_EQ(machine.mirageSampleIndex, 3);
}

TEST_F(MirageWilds, WithoutMarkedCellsTheReelsKeepTheEnginesGaps) {
    TestMirage machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.EnterFreeSpins(3);
    machine.scriptedStops.push_back({20, 30, 40, 50, 60});
    int32_t framesInStateFour = 0;
    uint8_t revealedInFirstFrame = 0;
    PlaySpin(machine, 16, [&](uint32_t) {
        if (machine.spinState == SpinState::ReelsSpinning && ++framesInStateFour == 2)
            revealedInFirstFrame = machine.allRevealed;
    });
    EXPECT_EQ(revealedInFirstFrame, 1);
    ASSERT_EQ(machine.reelGaps.size(), 4u);
    for (int32_t gap : machine.reelGaps)
        EXPECT_LT(gap, 150);
    EXPECT_EQ(machine.mirageSampleIndex, 0);
}

TEST_F(MirageWilds, SlowFramesStillTurnEveryMarkedCellWild) {
    // A cell that finishes before its tenth frame step never started the next one; the reels must
    // still wait for every marked cell.
    for (const uint32_t stepMs : {250u, 700u, 1500u}) {
        SCOPED_TRACE(stepMs);
        TestMirage machine(nullptr, 0);
        machine.SetBet(9, 1);
        machine.EnterFreeSpins(3);
        const std::array<int32_t, ReelCount> stops = {20, 30, 40, 50, 60};
        machine.scriptedStops.push_back(stops);
        TestMirage::MarkShownStops(0, stops[0], {0});
        TestMirage::MarkShownStops(2, stops[2], {1});
        TestMirage::MarkShownStops(4, stops[4], {2});
        bool revealedTooEarly = false;
        PlaySpin(machine, stepMs, [&](uint32_t) {
            const bool pending = std::any_of(std::begin(machine.mirageCells), std::end(machine.mirageCells),
                                             [](const M::MirageCell& c) { return c.pending || c.revealing; });
            if (machine.allRevealed && pending) revealedTooEarly = true;
        });
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_FALSE(revealedTooEarly);
        EXPECT_EQ(machine.WildCells(), 3);
        EXPECT_EQ(machine.mirageSampleIndex, 3);
    }
}

TEST_F(MirageWilds, FifteenMarkedCellsPlayEachSampleOnce) {
    WriteMachineSoundFile("MMirageWild.mp3");
    TestMirage machine(nullptr, 0);
    machine.LoadSounds();
    machine.EnterFreeSpins(3);
    std::fill(&M::MirageMask[0][0], &M::MirageMask[0][0] + ReelCount * StripLength, 1);
    machine.OnSpinStart();
    EXPECT_EQ(machine.markedCellCount, 15);
    int32_t started = 1;
    for (int frame = 0; frame < 2000 && !machine.allRevealed; ++frame) {
        Frame(20);
        machine.StepMirageReveals();
        const int32_t now =
            static_cast<int32_t>(std::count_if(std::begin(machine.mirageCells), std::end(machine.mirageCells),
                                               [](const M::MirageCell& c) { return c.revealing || c.wild; }));
        // One new sample with every cell that starts, and none of the later ones before it.
        EXPECT_EQ(machine.mirageSampleIndex, now);
        for (int32_t i = started; i < now; ++i)
            EXPECT_TRUE(machine.mirageSamples[i]->IsPlaying()) << i;
        for (int32_t i = now; i < M::MirageSampleCount; ++i)
            EXPECT_FALSE(machine.mirageSamples[i]->IsPlaying()) << i;
        started = now;
    }
    EXPECT_EQ(machine.allRevealed, 1);
    EXPECT_EQ(machine.WildCells(), 15);
    EXPECT_EQ(machine.mirageSampleIndex, 15);
    machine.UnloadSounds();
}

TEST_F(MirageWilds, AMirageWildDoublesALineButIsNoScatterNorTrigger) {
    TestMirage machine(nullptr, 0);
    machine.EnterFreeSpins(3);
    machine.SetBet(9, 1);
    // Top row: two Scatters and a mirage over a Starfish; middle row: Dolphin, a mirage over
    // Sunglasses, Dolphin; the Bonus on reels 1 and 3, a mirage over reel 5.
    machine.SetWindow({{8, 2, 9}, {8, 5, 1}, {4, 2, 9}, {3, 3, 1}, {6, 1, 4}});
    machine.mirageCells[1 * RowCount + 1].wild = 1; // reel 2, middle
    machine.mirageCells[2 * RowCount + 0].wild = 1; // reel 3, top
    machine.mirageCells[4 * RowCount + 2].wild = 1; // reel 5, bottom
    machine.ClearWins();
    machine.EvaluateWins();
    EXPECT_EQ(machine.LineCellSymbol(1, 1), 10);
    EXPECT_EQ(machine.reelWindow[1][1], 5);
    // Line 1: Dolphin, mirage, Dolphin: the dolphin for three, doubled.
    EXPECT_EQ(machine.lineWins[0], 40);
    EXPECT_EQ(machine.lineSymbol[0], 2);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
    EXPECT_EQ(machine.freeSpinsLeft, 3);
    EXPECT_EQ(machine.freeSpinWin, 40);

    // A mark the other strip set left on a Scatter: a wild on the lines, still a Scatter for the pay.
    machine.SetWindow({{8, 2, 9}, {8, 5, 1}, {8, 2, 9}, {3, 3, 1}, {6, 1, 4}});
    machine.ClearWins();
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 3 * 9);
    EXPECT_EQ(machine.lineWins[1], 0); // Scatter, Scatter, mirage: a run of Scatters pays nothing

    // Outside free spins the cells are never read.
    machine.freeSpinsRunning = 0;
    EXPECT_EQ(machine.LineCellSymbol(1, 1), 5);
}

class MirageDrawing : public MirageTest {
  protected:
    // Red drawn whole, opaque or blended at full strength.
    bool IsRed(int x, int y) const {
        const uint32_t pixel = platform.PixelAt(x, y);
        return (pixel & 0xFFFF) == 0 && ((pixel >> 16) & 0xFF) >= 250;
    }
    void ClearScreen() { std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0); }
    static std::shared_ptr<ZandorSurface> Solid(uint8_t r, uint8_t g, uint8_t b) {
        return std::shared_ptr<ZandorSurface>(SolidPicture(10, 10, r, g, b).release());
    }
};

TEST_F(MirageDrawing, WildsAndRevealsAreDrawnOffsetFromTheirCells) {
    TestMirage machine(nullptr, 0);
    for (FrameAnimation& pictures : machine.miragePictures) {
        pictures.AllocateFrames(Mirage::MirageFrames);
        for (int frame = 0; frame < Mirage::MirageFrames; ++frame)
            pictures.SetFrame(frame, Solid(255, 0, 0));
    }
    machine.EnterFreeSpins(3);
    const Point cell = machine.cellPositions[2 * RowCount + 1];
    machine.mirageCells[2 * RowCount + 1].wild = 1;
    ClearScreen();
    machine.DrawOverlay();
    EXPECT_TRUE(IsRed(cell.x - 33, cell.y - 6));
    EXPECT_FALSE(IsRed(cell.x - 34, cell.y - 6));
    EXPECT_FALSE(IsRed(cell.x, cell.y));

    // Outside free spins, or with the pay table up, no wild shows.
    machine.freeSpinsRunning = 0;
    ClearScreen();
    machine.DrawOverlay();
    EXPECT_FALSE(IsRed(cell.x - 33, cell.y - 6));
    machine.freeSpinsRunning = 1;
    machine.payTablePage = 0;
    ClearScreen();
    machine.DrawMirageWilds(2);
    EXPECT_FALSE(IsRed(cell.x - 33, cell.y - 6));
    machine.payTablePage = -1;

    // A revealing cell fades in: nothing at its start, full after 255 x 5 ms.
    machine.mirageCells[2 * RowCount + 1] = {};
    machine.mirageCells[2 * RowCount + 1].revealing = 1;
    machine.mirageCells[2 * RowCount + 1].phaseTwo = 0;
    machine.mirageCells[2 * RowCount + 1].phaseStart = timeGetTime();
    ClearScreen();
    machine.DrawOverlay();
    EXPECT_EQ(platform.PixelAt(cell.x - 33, cell.y - 6), 0u);
    Frame(1275);
    ClearScreen();
    machine.DrawOverlay();
    EXPECT_TRUE(IsRed(cell.x - 33, cell.y - 6));
}

TEST_F(MirageDrawing, FreeSpinPlateFadesInOverTheDelayAndShowsThroughTheRound) {
    TestMirage machine(nullptr, 0);
    machine.freeSpinReelPlate = SolidPicture(10, 10, 255, 0, 0);
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_FALSE(IsRed(48, 0));

    machine.freeSpinsTriggered = 1;
    machine.spinState = SpinState::FeaturePending;
    machine.featureStartTime = timeGetTime();
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_EQ(platform.PixelAt(48, 0), 0u);
    Frame(8 * 255);
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_TRUE(IsRed(48, 0));
    EXPECT_FALSE(IsRed(47, 0));

    machine.freeSpinsTriggered = 0;
    machine.spinState = SpinState::Idle;
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 2;
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_TRUE(IsRed(48, 0));

    // The round's close fades it out with the reels.
    machine.freeSpinsLeft = 0;
    machine.freeSpinWin = 0;
    machine.winCycleDone = 1;
    machine.winCycleDoneTime = timeGetTime();
    machine.freeSpinFadeStart = timeGetTime();
    Frame(2001);
    EXPECT_EQ(machine.ClosingFadeAlpha(), 255 - 200);
    Frame(2550);
    EXPECT_EQ(machine.ClosingFadeAlpha(), 0);
    ClearScreen();
    machine.DrawReelPlateOverlay();
    EXPECT_EQ(platform.PixelAt(48, 0), 0u);
}

} // namespace
