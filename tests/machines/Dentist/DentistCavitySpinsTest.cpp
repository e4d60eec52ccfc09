// The free spins with cavity stops on scripted stops and the manual clock: the round's length, its
// cavity stops by mode, the reveal's timing, the spin paid once with its cavities as Wilds, a click that
// hurries the reveal, the retrigger, and the round's close.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "tests/machines/Dentist/DentistFixture.h"

namespace {

using M = DentistSlotGameClass;
// The words of the two feature groups in a session block.
constexpr int BonusGroup = StatisticsWord::FeatureGroupA;
constexpr int FreeSpinGroup = StatisticsWord::FeatureGroupB;
using Stops = std::array<int32_t, ReelCount>;

// Base strips: Cavity on reels 1 and 5 (the developer's stops); Patient x5 and Mouthwash x4 pay 125
// (200 in DreamWorld).
constexpr Stops Trigger = {8, 8, 8, 8, 8};
// Free-spin strips: no cavity stop on view in either mode and nothing paid.
constexpr Stops Quiet = {63, 29, 44, 29, 28};
// One cavity stop (60, a Patient) on reel 2's middle row: line 4 reads Mouthwash, Wild, Mouthwash, Drill.
constexpr Stops OneCavity = {44, 61, 49, 49, 25};
// Two cavity stops (1 and 12) on reel 1's bottom and reel 2's top row: line 8 reads Drill, Wild, Drill.
constexpr Stops TwoCavities = {12, 62, 22, 46, 52};
// Cavity on reels 1 and 5 again.
constexpr Stops Retrigger = {8, 29, 44, 29, 8};

class DentistCavitySpins : public DentistTest {
  protected:
    void SetUp() override {
        for (const char* name : {"DDSpinMusic.mp3", "DDChompLoop.wav", "DDBonus.mp3"})
            WriteMachineSound(name, 30.0);
        for (int laugh = 1; laugh <= 9; ++laugh)
            WriteMachineSound("DDCavityLaugh" + std::to_string(laugh) + ".mp3", 0.3);
    }

    // Spins the trigger and waits until the round runs.
    void StartRound(TestDentist& machine) {
        machine.scriptedStops.insert(machine.scriptedStops.begin(), Trigger);
        machine.Spin();
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.freeSpinsRunning != 0; }, 5000));
    }
    // Runs to the next reveal and answers how long it took from its start to the spin's wins.
    uint32_t RevealTime(TestDentist& machine) {
        EXPECT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == M::CavityReveal; }, 30000));
        const uint32_t start = timeGetTime();
        EXPECT_TRUE(RunFrames(
            machine, [&] { return machine.spinState != M::CavityReveal; }, 30000, 10));
        return timeGetTime() - start;
    }
};

TEST_F(DentistCavitySpins, RoundLengthStopsAndStripsByMode) {
    struct Case {
        const char* name;
        uint8_t mode;
        int32_t spins;
        std::vector<int32_t> stops;
    };
    for (const Case& c :
         {Case{"RealWorld", 0, 7, {1, 12, 57, 60}}, Case{"DreamWorld", 1, 21, {1, 12, 17, 24, 48, 57, 60}}}) {
        SCOPED_TRACE(c.name);
        TestDentist machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready(1000, 15, 1, c.mode);
        for (int spin = 0; spin < c.spins + 3; ++spin)
            machine.scriptedStops.push_back(Quiet);
        StartRound(machine);
        EXPECT_EQ(machine.freeSpinsLeft, c.spins);
        EXPECT_TRUE(machine.freeSpinMusic->IsPlaying());
        EXPECT_EQ(machine.spinMusicOn, 1);
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            std::vector<int32_t> stops;
            for (int32_t position = 0; position < StripLength; ++position)
                if (machine.cavityStopTable[reel][position]) stops.push_back(position);
            EXPECT_EQ(stops, c.stops) << reel;
        }
        int32_t spins = 0;
        int32_t previous = machine.spinState;
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                if (machine.spinState != previous) {
                    if (machine.spinState == SpinState::LeverPull) {
                        ++spins;
                        // Every spin of the round plays on the free-spin set.
                        EXPECT_EQ(machine.reelStrips[0][3], M::Wild);
                        EXPECT_EQ(machine.reelStrips[4][7], M::Mouthwash);
                    }
                    previous = machine.spinState;
                }
                return machine.freeSpinsRunning == 0;
            },
            900000, 50));
        EXPECT_EQ(spins, c.spins);
        EXPECT_EQ(machine.scriptedStops.size(), 3u);
        // The close: the set of the mode again, the trigger's window paid with the round's total of 0.
        EXPECT_EQ(machine.reelStrips[4][7], c.mode ? M::Mouthwash : M::Bill);
        EXPECT_EQ(machine.reelStrips[0][3], c.mode ? M::Wild : M::Patient);
        // DreamWorld's reel 5 shows Mouthwash for Bill at 7: Mouthwash x5 on the middle line.
        EXPECT_EQ(machine.lastWin, c.mode ? 200 : 125);
        EXPECT_FALSE(machine.freeSpinMusic->IsPlaying());
        EXPECT_EQ(machine.spinMusicOn, 0);
        const SlotStatisticsBlock& block = machine.sessionStats[c.mode ? 0 : 1];
        EXPECT_EQ(block.words[FreeSpinGroup + FeatureGroupWord::Rounds], 1u);
        EXPECT_EQ(block.words[BonusGroup + FeatureGroupWord::Rounds], 0u);
        machine.UnloadSounds();
    }
}

TEST_F(DentistCavitySpins, RevealTakesEightSecondsAndFourHundredMsMorePerCavity) {
    TestDentist machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready(1000, 15, 1, 0);
    machine.scriptedStops = {Quiet, OneCavity, TwoCavities, Trigger};
    for (int spin = 0; spin < 6; ++spin)
        machine.scriptedStops.push_back(Quiet);
    StartRound(machine);
    struct Expected {
        uint32_t ms;
        int32_t cavities;
        int32_t line; // from 1, 0 for none
        int32_t credits;
    };
    // The last spin pays 200 before its reveal finds nothing: paid once, not twice.
    for (const Expected& e : {Expected{8000, 0, 0, 0}, Expected{8400, 1, 4, 10}, Expected{8800, 2, 8, 20},
                              Expected{8000, 0, 0, 200}}) {
        SCOPED_TRACE(e.cavities);
        const int32_t totalBefore = machine.lineWins[machine.freeSpinLineIndex] + machine.freeSpinWin;
        const uint32_t took = RevealTime(machine);
        EXPECT_GE(took, e.ms);
        EXPECT_LE(took, e.ms + 30);
        int32_t cavities = 0;
        for (uint8_t cell : machine.cavityCells)
            cavities += cell;
        EXPECT_EQ(cavities, e.cavities);
        EXPECT_EQ(machine.cavitiesRevealed, 1);
        EXPECT_EQ(machine.chompLoop->IsPlaying(), false);
        // The spin is paid once: the first evaluation was dropped.
        int32_t lines = 0;
        for (int32_t line = 0; line < 15; ++line)
            lines += machine.lineWins[line];
        EXPECT_EQ(lines, e.credits);
        if (e.line) {
            EXPECT_EQ(machine.lineWins[e.line - 1], e.credits);
        }
        EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex] + machine.freeSpinWin, totalBefore + e.credits);
    }
    machine.UnloadSounds();
}

// The two cavity lines worked out by hand, on a window set directly.
TEST_F(DentistCavitySpins, CavityCellsReadAsWildOnTheLines) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        std::vector<int32_t> cavities; // cells 3 x reel + row
        int32_t credits;               // middle line, 1 credit
        int32_t symbol;
        int32_t run;
    };
    for (const Case& c : {
             Case{
                 "a cavity on reel 1 starts every line through it with Wild",
                 {{1, M::Mouthwash, 1}, {1, M::Drill, 1}, {1, M::Drill, 1}, {2, M::Bill, 2}, {2, M::Bill, 2}},
                 {1},
                 20,
                 M::Drill,
                 3},
             Case{"Wild, cavity, cavity, Bill, Bill: Bill x5 over three Wilds",
                  {{1, M::Wild, 1}, {1, M::Teeth, 1}, {1, M::Patient, 1}, {2, M::Bill, 2}, {2, M::Bill, 2}},
                  {4, 7},
                  200,
                  M::Bill,
                  5},
         }) {
        SCOPED_TRACE(c.name);
        TestDentist machine(nullptr, 0);
        machine.Ready(1000, 15, 1, 0);
        machine.freeSpinsRunning = 1;
        machine.cavitiesRevealed = 1;
        machine.SetWindow(c.window);
        for (int32_t cell : c.cavities)
            machine.cavityCells[cell] = 1;
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[0], c.credits);
        EXPECT_EQ(machine.lineSymbol[0], c.symbol);
        EXPECT_EQ(machine.lineRunLength[0], c.run);
        // Outside free spins the same cells read as what they show.
        machine.freeSpinsRunning = 0;
        EXPECT_EQ(machine.LineCellSymbol(c.cavities[0] / RowCount, c.cavities[0] % RowCount),
                  c.window[c.cavities[0] / RowCount][c.cavities[0] % RowCount]);
    }
}

TEST_F(DentistCavitySpins, AClickCompletesTheRevealAtOnce) {
    TestDentist machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready(1000, 15, 1, 0);
    machine.scriptedStops = {TwoCavities};
    for (int spin = 0; spin < 8; ++spin)
        machine.scriptedStops.push_back(Quiet);
    StartRound(machine);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::CavityReveal; }, 30000));
    RunFrames(
        machine, [] { return false; }, 600);
    // Clicks on the reels before the reveal have no say; one now finds every cavity.
    EXPECT_TRUE(machine.chompLoop->IsPlaying());
    machine.HandleMouseDown(400, 150, nullptr, nullptr);
    EXPECT_NE(machine.spinState, M::CavityReveal);
    EXPECT_EQ(machine.cavityCells[0 * RowCount + 2], 1);
    EXPECT_EQ(machine.cavityCells[1 * RowCount + 0], 1);
    EXPECT_EQ(machine.cavitiesRevealed, 1);
    EXPECT_FALSE(machine.chompLoop->IsPlaying());
    EXPECT_EQ(machine.lineWins[7], 20);
    machine.UnloadSounds();
}

TEST_F(DentistCavitySpins, RetriggerAddsSevenInBothModesWithoutRefillingTheStops) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        TestDentist machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready(1000, 15, 1, mode);
        machine.scriptedStops = {Retrigger};
        for (int spin = 0; spin < 40; ++spin)
            machine.scriptedStops.push_back(Quiet);
        StartRound(machine);
        const int32_t awarded = mode ? 21 : 7;
        // A stop the table does not hold: a refill would clear it.
        machine.cavityStopTable[2][30] = 1;
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == M::CavityReveal; }, 30000));
        // The first evaluation of the spin has added nothing.
        EXPECT_EQ(machine.freeSpinsLeft, awarded - 1);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == SpinState::ShowWins; }, 30000));
        EXPECT_EQ(machine.freeSpinsLeft, awarded - 1 + 7);
        EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 7);
        EXPECT_EQ(machine.cavityStopTable[2][30], 1);
        EXPECT_EQ(machine.freeSpinsTriggered, 0);
        machine.UnloadSounds();
    }
}

// While the round's music plays and no reveal is due, the creature waits beside the reels.
TEST_F(DentistCavitySpins, IdleCreatureOnlyWhileTheMusicPlays) {
    TestDentist machine(nullptr, 0);
    auto frame = std::make_shared<ZandorSurface>();
    std::vector<uint8_t> pixels(4 * 4 * 3, 255);
    frame->CreateFromPixels(4, 4, false, 3, pixels.data());
    machine.cavityCreature.AllocateFrames(1);
    machine.cavityCreature.SetFrame(0, frame);
    struct Case {
        uint8_t running;
        uint8_t triggered;
        uint8_t music;
        bool drawn;
    };
    for (const Case& c :
         {Case{1, 0, 1, true}, Case{1, 1, 1, false}, Case{1, 0, 0, false}, Case{0, 0, 1, false}}) {
        machine.freeSpinsRunning = c.running;
        machine.inGameBonusTriggered = c.triggered;
        machine.spinMusicOn = c.music;
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.UpdateSounds();
        EXPECT_EQ((platform.PixelAt(351, 371) & 0xFFFFFF) == 0xFFFFFF, c.drawn)
            << int(c.running) << int(c.triggered) << int(c.music);
    }
}

} // namespace
