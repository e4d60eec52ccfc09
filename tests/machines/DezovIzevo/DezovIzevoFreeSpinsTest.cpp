// The free spins of "Dezov Izevo": marked stops drawn at the lever's end, the thrown gems on the manual
// clock (kinds, targets, flights, start heights, the gifts) and a spin paid once after its gems.
#include <set>
#include <tuple>
#include <utility>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/DezovIzevo/DezovIzevoFixture.h"

namespace {

using DezovIzevoFreeSpins = DezovIzevoTest;
using M = DezovIzevoSlotGameClass;

// The marks a twin of the game's generator gives, as the machine draws them.
void ExpectMarksFrom(const TestDezovIzevo& machine, RandomGenerator& twin, uint32_t threshold) {
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        int32_t skip = 0;
        for (int32_t position = 0; position < 62; ++position) {
            uint8_t expected = 0;
            if (skip > 0)
                --skip;
            else if ((twin.NextUInt32() & 127) < threshold) {
                expected = 1;
                skip = 2;
            }
            ASSERT_EQ(machine.markedStops[reel][position], expected) << reel << "," << position;
        }
        EXPECT_EQ(machine.markedStops[reel][62], 0);
        EXPECT_EQ(machine.markedStops[reel][63], 0);
    }
}

TEST_F(DezovIzevoFreeSpins, MarksAreDrawnAsTheLeverEndsBeforeTheStops) {
    for (const uint8_t mode : {0, 1}) {
        SCOPED_TRACE(int{mode});
        TestDezovIzevo machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.freeSpinsRunning = 1;
        machine.InitReelStrips();
        machine.spinState = SpinState::LeverPull;
        machine.leverFrame = 8;
        machine.leverStepTime = timeGetTime();
        SeedRandom(77 + mode);
        RandomGenerator twin;
        twin.Seed(77 + mode);
        Frame(21);
        machine.UpdateSpin();
        ASSERT_EQ(machine.spinState, SpinState::StartReels);
        ExpectMarksFrom(machine, twin, mode == 0 ? 10 : 7);
        // The stops come from the draws after the marks.
        machine.UpdateSpin();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], static_cast<int32_t>(twin.NextUInt32() & 63));
    }
    // A base-game lever draws no marks.
    TestDezovIzevo machine(nullptr, 0);
    machine.spinState = SpinState::LeverPull;
    machine.leverFrame = 8;
    SeedRandom(77);
    Frame(21);
    machine.UpdateSpin();
    for (const auto& reel : machine.markedStops)
        for (const uint8_t mark : reel)
            EXPECT_EQ(mark, 0);
}

TEST_F(DezovIzevoFreeSpins, MarkThresholdsAndTheSkipAfterAMark) {
    struct Case {
        uint8_t mode;
        uint32_t first;  // low seven bits of the draw for position 0
        uint32_t second; // for the next position drawn
        bool marked;
    };
    for (const Case& c :
         {Case{0, 9, 10, true}, Case{0, 10, 9, false}, Case{1, 6, 7, true}, Case{1, 7, 6, false}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << int{c.mode} << " draw " << c.first);
        TestDezovIzevo machine(nullptr, 0);
        machine.balanceMode = c.mode;
        SeedSoNextDrawsAre({Modulo(128, c.first), Modulo(128, c.second)});
        machine.DrawMarkedStops();
        EXPECT_EQ(machine.markedStops[0][0], c.marked ? 1 : 0);
        if (c.marked) {
            // The two positions after a mark take no draw; the next one takes the second.
            EXPECT_EQ(machine.markedStops[0][1], 0);
            EXPECT_EQ(machine.markedStops[0][2], 0);
            EXPECT_EQ(machine.markedStops[0][3], 0);
        } else {
            EXPECT_EQ(machine.markedStops[0][1], 1);
            EXPECT_EQ(machine.markedStops[0][2], 0);
            EXPECT_EQ(machine.markedStops[0][3], 0);
        }
    }
}

TEST_F(DezovIzevoFreeSpins, MarkedStopsInViewTriggerTheGemsOnce) {
    TestDezovIzevo machine(nullptr, 0);
    machine.freeSpinsRunning = 1;
    machine.InitReelStrips();
    machine.RestOn({20, 20, 20, 20, 20});
    machine.ClearMarks();
    machine.CheckInGameBonusTrigger();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // A mark just above the window is out of view.
    machine.markedStops[2][17] = 1;
    machine.CheckInGameBonusTrigger();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    machine.markedStops[2][18] = 1;
    EXPECT_TRUE(machine.IsMarkedCell(2, 0));
    machine.CheckInGameBonusTrigger();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusKind, M::ThrownGems);
    machine.inGameBonusTriggered = 0;
    machine.gemsDone = 1;
    machine.CheckInGameBonusTrigger();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // The banner rides on marked stops of the moving reels in free spins only.
    EXPECT_EQ(machine.StripPositionOverlay(2, 18), machine.plusOneWildBanner.get());
    EXPECT_EQ(machine.StripPositionOverlay(2, 19), nullptr);
    machine.freeSpinsRunning = 0;
    EXPECT_EQ(machine.StripPositionOverlay(2, 18), nullptr);
}

// A free spin at rest on the free-spin strips, one marked cell, ready to throw.
void ReadyOneGem(TestDezovIzevo& machine, int32_t reel, int32_t row) {
    machine.freeSpinsRunning = 1;
    machine.InitReelStrips();
    machine.RestOn({30, 30, 30, 30, 30}); // no scatter in view
    machine.ClearMarks();
    machine.Mark(reel, row);
}

TEST_F(DezovIzevoFreeSpins, GemKindsAtTheirBoundaries) {
    for (const auto& [draw, kind] : {std::pair{49u, M::DoubleWildGem}, std::pair{50u, M::ExtraSpinGem},
                                     std::pair{74u, M::ExtraSpinGem}, std::pair{75u, M::MultiplierUpGem}}) {
        SCOPED_TRACE(draw);
        TestDezovIzevo machine(nullptr, 0);
        ReadyOneGem(machine, 0, 1);
        // Two draws go unused before the kind.
        SeedSoNextDrawsAre({Any(), Any(), Modulo(100, draw)});
        machine.StartThrownGems();
        EXPECT_EQ(machine.spinState, M::ThrownGemsState);
        EXPECT_EQ(machine.gemCount, 1);
        EXPECT_EQ(machine.gems[1].state, M::Waiting);
        EXPECT_EQ(machine.gems[1].kind, kind);
        EXPECT_EQ(machine.gems[1].startX, -116.0f);
    }
}

TEST_F(DezovIzevoFreeSpins, GemsLandOnlyOnFreeCellsAndNeverShareOne) {
    TestDezovIzevo machine(nullptr, 0);
    machine.freeSpinsRunning = 1;
    machine.InitReelStrips();
    // Five scatters across the middle row and a mark on every top row: only the bottom row is free.
    machine.RestOn({9, 9, 9, 9, 9});
    for (int32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        machine.ClearMarks();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.Mark(reel, 0);
        SeedRandom(seed);
        machine.StartThrownGems();
        ASSERT_EQ(machine.gemCount, 5);
        std::set<int32_t> targets;
        int32_t previousWait = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const M::GemRecord& gem = machine.gems[reel * RowCount];
            EXPECT_EQ(gem.targetRow, 2);
            targets.insert(gem.targetReel);
            // Each gem leaves 500 to 1500 ms after the one before.
            EXPECT_GE(gem.waitMs - previousWait, 500);
            EXPECT_LE(gem.waitMs - previousWait, 1500);
            previousWait = gem.waitMs;
            if (reel != 2) {
                EXPECT_EQ(gem.startX, reel < 2 ? -116.0f : 800.0f);
            }
        }
        EXPECT_EQ(targets.size(), 5u);
    }
}

TEST_F(DezovIzevoFreeSpins, GemFlightTimes) {
    TestDezovIzevo machine(nullptr, 0);
    struct Case {
        float startX, startY, targetX, targetY;
        int32_t ms;
    };
    for (const Case& c :
         {Case{0, 0, 349, 0, 500}, Case{0, 0, 0, 349.9f, 500}, Case{0, 0, 1050, 0, 1500},
          Case{0, 1050, 0, 0, 1500}, Case{-116, 600, 28, -37, 910}, Case{800, 0, 100, 700, 1000}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.startX << "," << c.startY << " to " << c.targetX << "," << c.targetY);
        EXPECT_EQ(machine.GemFlightMs(c.startX, c.startY, c.targetX, c.targetY), c.ms);
    }
}

class DezovIzevoGemFlights : public DezovIzevoTest {
  public:
    bool RunUntil(TestDezovIzevo& machine, int32_t index, int32_t state) {
        for (int step = 0; step < 1250; ++step) {
            if (machine.gems[index].state == state) return true;
            Frame(16);
            machine.UpdateGems();
        }
        return machine.gems[index].state == state;
    }
};

TEST_F(DezovIzevoGemFlights, StartHeightsAreSignedAndFlightsEnd) {
    // The lowest and highest draws of both heights: -104 and 600 for the throw, -400 and 800 for the
    // strike. Taken unsigned they would start billions of pixels away and never land.
    for (const auto& [flyDraw, flyY, strikeDraw, strikeY] :
         {std::tuple{0u, -104.0f, 0u, -400.0f}, std::tuple{704u, 600.0f, 1200u, 800.0f}}) {
        SCOPED_TRACE(flyDraw);
        TestDezovIzevo machine(nullptr, 0);
        ReadyOneGem(machine, 0, 1);
        // Unused, unused, kind, target reel 3, top row, start height.
        SeedSoNextDrawsAre({Any(), Any(), Any(), Modulo(5, 2), Modulo(3, 0), Modulo(705, flyDraw)});
        machine.StartThrownGems();
        M::GemRecord& gem = machine.gems[1];
        EXPECT_EQ(gem.targetReel, 2);
        EXPECT_EQ(gem.targetRow, 0);
        EXPECT_EQ(gem.startY, flyY);
        EXPECT_EQ(gem.targetX, 286.0f);
        EXPECT_EQ(gem.targetY, -37.0f);
        EXPECT_EQ(gem.flightMs, machine.GemFlightMs(-116.0f, flyY, 286.0f, -37.0f));
        ASSERT_TRUE(RunUntil(machine, 1, M::Resting));
        // The strike's height is drawn as the rest ends.
        SeedSoNextDrawsAre({Modulo(1201, strikeDraw)});
        ASSERT_TRUE(RunUntil(machine, 1, M::Striking));
        EXPECT_EQ(gem.startY, strikeY);
        EXPECT_EQ(gem.startX, -232.0f);
        EXPECT_EQ(gem.flightMs, 396);
        const uint32_t struck = timeGetTime();
        ASSERT_TRUE(RunUntil(machine, 1, M::Shattering));
        EXPECT_LE(timeGetTime() - struck, 396u + 2 * 16u);
        ASSERT_TRUE(RunUntil(machine, 1, M::Revealed));
        EXPECT_EQ(machine.wildCells[2][0], 1);
    }
}

TEST_F(DezovIzevoGemFlights, RevealedGemsGiveTheirGifts) {
    struct Case {
        uint32_t kindDraw;
        int32_t cellSymbol;
        int32_t freeSpinsLeft;
        int32_t multiplier;
    };
    for (const Case& c : {Case{0, 15, 2, 1}, Case{50, 14, 3, 1}, Case{99, 14, 2, 2}}) {
        SCOPED_TRACE(c.kindDraw);
        TestDezovIzevo machine(nullptr, 0);
        ReadyOneGem(machine, 4, 2);
        machine.freeSpinsLeft = 2;
        SeedSoNextDrawsAre({Any(), Any(), Modulo(100, c.kindDraw), Modulo(5, 1), Modulo(3, 1)});
        machine.StartThrownGems();
        EXPECT_EQ(machine.gems[14].startX, 800.0f);
        ASSERT_TRUE(RunUntil(machine, 14, M::Revealed));
        EXPECT_EQ(machine.LineCellSymbol(1, 1), c.cellSymbol);
        EXPECT_EQ(machine.freeSpinsLeft, c.freeSpinsLeft);
        EXPECT_EQ(machine.multiplier, c.multiplier);
        // The wild cells last for the spin; the multiplier and the spins for the round.
        machine.RestartAnimations();
        EXPECT_EQ(machine.LineCellSymbol(1, 1), machine.reelWindow[1][1]);
        EXPECT_EQ(machine.multiplier, c.multiplier);
        machine.freeSpinsRunning = 0;
        machine.RestartAnimations();
        EXPECT_EQ(machine.multiplier, 1);
    }
}

TEST_F(DezovIzevoFreeSpins, ASpinPaidBeforeItsGemsIsPaidOnce) {
    WriteAllSounds();
    // Lines 5, 15 and 21 pay 8 + 2 + 2 on the free-spin strips at these stops.
    const int32_t stops[ReelCount] = {5, 10, 15, 20, 25};
    for (const uint32_t kindDraw : {0u, 99u}) {
        SCOPED_TRACE(kindDraw);
        TestDezovIzevo machine(nullptr, 0);
        machine.LoadSounds();
        machine.freeSpinsRunning = 1;
        machine.freeSpinsLeft = 2;
        machine.multiplier = 2;
        machine.InitReelStrips();
        machine.SetBet(25, 1);
        machine.RestOn(stops);
        machine.ClearMarks();
        machine.Mark(3, 2);
        machine.EvaluateWins();
        EXPECT_EQ(machine.freeSpinWin, 12 * 2);
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        machine.lastWin = machine.freeSpinWin;
        // The gem lands on reel 2's bottom cell, making lines through it richer.
        SeedSoNextDrawsAre({Any(), Any(), Modulo(100, kindDraw), Modulo(5, 1), Modulo(3, 2)});
        machine.EndSpin();
        EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
        EXPECT_EQ(machine.featureStartDelay, 0);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == SpinState::ShowWins; }, 20000));
        EXPECT_EQ(machine.gemsDone, 1);
        EXPECT_EQ(machine.wildCells[1][2], 1);

        // What the window pays with that wild, evaluated once on a twin.
        TestDezovIzevo twin(nullptr, 0);
        twin.freeSpinsRunning = 1;
        twin.multiplier = machine.multiplier;
        twin.InitReelStrips();
        twin.SetBet(25, 1);
        twin.RestOn(stops);
        twin.ClearMarks();
        twin.gemsDone = 1;
        twin.wildCells[1][2] = 1;
        twin.doubleWildCells[1][2] = machine.doubleWildCells[1][2];
        twin.EvaluateWins();
        EXPECT_GT(twin.freeSpinWin, 12 * 2);
        EXPECT_EQ(machine.freeSpinWin, twin.freeSpinWin);
        EXPECT_EQ(machine.lastWin, twin.freeSpinWin);
        machine.UnloadSounds();
    }
}

} // namespace
