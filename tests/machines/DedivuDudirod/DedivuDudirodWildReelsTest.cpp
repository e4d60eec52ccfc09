// The expanding wild reels: when a Special starts the feature and which reels it covers, the frame
// steps of the unrolling, the spin read again with the wild, and what is left after it.
#include <algorithm>

#include "media/ZandorSample.h"
#include "tests/machines/DedivuDudirod/DedivuDudirodFixture.h"

namespace {

using DedivuDudirodWildReels = DedivuDudirodTest;
using Machine = DedivuDudirodSlotGameClass;

// One row of the trigger table: the window by reel then row, the lines played, the expected
// inGameBonusTriggered, and the rows where the reel 2 and reel 4 Specials are expected to expand.
// A row of -1 means that reel does not expand, even when it shows a Special, as in "reel 4 without
// a run of three".
struct TriggerCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    int32_t lines;
    uint8_t triggered;
    int32_t reel2Row;
    int32_t reel4Row;
};

// As the table reads, a reel 2 Special expands on its own. A reel 4 Special expands only with a
// run of three on a played line, or alongside a reel 2 Special. Scatter and Bonus runs never count
// toward it.
TEST_F(DedivuDudirodWildReels, WhichSpecialsExpand) {
    const TriggerCase cases[] = {
        {"reel 2 alone expands, with no win to make",
         {{2, 5, 6}, {4, 12, 3}, {8, 9, 7}, {5, 6, 2}, {3, 4, 9}},
         15,
         1,
         1,
         -1},
        {"both Specials expand whatever the wins",
         {{2, 5, 6}, {12, 4, 3}, {8, 9, 7}, {5, 6, 12}, {3, 4, 9}},
         15,
         1,
         0,
         2},
        {"reel 4 with three Captains on a played line",
         {{1, 5, 6}, {1, 4, 3}, {1, 9, 7}, {5, 12, 2}, {3, 4, 9}},
         15,
         1,
         -1,
         1},
        {"reel 4 without a run of three",
         {{1, 5, 6}, {1, 4, 3}, {2, 9, 7}, {5, 12, 2}, {3, 4, 9}},
         15,
         0,
         -1,
         -1},
        {"three scatters are no run",
         {{10, 5, 6}, {10, 4, 3}, {10, 9, 7}, {5, 12, 2}, {3, 4, 9}},
         15,
         0,
         -1,
         -1},
        {"three Bonus symbols are no run",
         {{11, 5, 6}, {3, 4, 3}, {11, 9, 7}, {11, 12, 2}, {3, 4, 9}},
         15,
         0,
         -1,
         -1},
        {"the run sits on the top line, which one played line does not cover",
         {{1, 5, 6}, {1, 4, 3}, {1, 9, 7}, {5, 12, 2}, {3, 4, 9}},
         1,
         0,
         -1,
         -1},
        {"with one line played its own run counts",
         {{5, 1, 6}, {4, 1, 3}, {8, 1, 7}, {5, 2, 12}, {3, 4, 9}},
         1,
         1,
         -1,
         2},
    };
    for (const TriggerCase& c : cases) {
        // Each case builds a fresh machine, so no trigger or row is carried over from the case
        // before.
        TestDedivuDudirod machine(nullptr, 0);
        machine.SetBet(c.lines, 1);
        machine.SetWindow(c.window);
        machine.RestartAnimations();
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered, c.triggered) << c.name;
        EXPECT_EQ(machine.reel2SpecialRow, c.reel2Row) << c.name;
        EXPECT_EQ(machine.reel4SpecialRow, c.reel4Row) << c.name;
    }
}

// Wilds stand in for the first symbol, so {1, 13, 1, 13, 3} counts 4 and {13, 13, 2, 2, 5} counts
// 4. A scatter or a Bonus run gives 0. In {13, 10, 1, 1, 1} the scatter right after the Wild ends
// the run at 1.
TEST_F(DedivuDudirodWildReels, CountLineRunFollowsTheLineRule) {
    const struct {
        PaylineSymbols symbols;
        int32_t run;
    } cases[] = {
        {{1, 1, 1, 2, 3}, 3},    {{1, 13, 1, 13, 3}, 4}, {{10, 10, 10, 10, 10}, 0},
        {{11, 11, 11, 1, 1}, 0}, {{13, 13, 2, 2, 5}, 4}, {{13, 10, 1, 1, 1}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Machine::CountLineRun(c.symbols), c.run);
}

// Runs the unrolling frame by frame, as the engine hands it over.
void StartExpansion(TestDedivuDudirod& machine) {
    // Clears what an earlier spin left, so the trigger comes only from the window set below.
    machine.ClearSpinResults();
    machine.SetBet(15, 1);
    // Puts Specials on reel 2 row 1 and reel 4 row 2. Captains sit on the top row of reels 1 and
    // 3, for the second reading to pay.
    machine.SetWindow({{1, 5, 6}, {4, 12, 3}, {1, 9, 7}, {5, 6, 12}, {3, 4, 9}});
    machine.Evaluate();
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    machine.EndSpin();
    // A zero start delay lets the next UpdateSpin begin the feature without waiting any frames.
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    ASSERT_EQ(machine.featureStartDelay, 0);
    machine.UpdateSpin();
}

// Each step needs 68 ms. After 67 ms specialFrame has not moved, and one more ms advances it, so
// 35 steps reach frame 35. A 36th interval of 68 ms then sets specialExpanded and reads the spin
// again.
TEST_F(DedivuDudirodWildReels, UnrollsInThirtySixStepsThenReadsTheSpinAgain) {
    TestDedivuDudirod machine(nullptr, 0);
    StartExpansion(machine);
    Frame(1);
    machine.UpdateSpin();
    ASSERT_EQ(machine.spinState, Machine::ExpansionState);
    for (int32_t step = 1; step <= 35; ++step) {
        Frame(67);
        machine.UpdateSpin();
        EXPECT_EQ(machine.specialFrame, step - 1) << "not before 68 ms, step " << step;
        Frame(1);
        machine.UpdateSpin();
        EXPECT_EQ(machine.specialFrame, step);
    }
    EXPECT_EQ(machine.specialExpanded, 0);
    EXPECT_EQ(machine.spinState, Machine::ExpansionState);
    // Clicks wait for the wild reels.
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    // The last interval leaves the frame at 35 and sets specialExpanded.
    Frame(68);
    machine.UpdateSpin();
    EXPECT_EQ(machine.specialFrame, 35);
    EXPECT_EQ(machine.specialExpanded, 1);
    for (int32_t row = 0; row < RowCount; ++row) {
        EXPECT_EQ(machine.wildCover[1 * RowCount + row], 1);
        EXPECT_EQ(machine.wildCover[3 * RowCount + row], 1);
        // Reel 1 has no Special, so its column stays uncovered.
        EXPECT_EQ(machine.wildCover[0 * RowCount + row], 0);
    }
    // The top line now reads Captain, wild, Captain, wild, Pelican: four Captains.
    EXPECT_EQ(machine.lineWins[1], 1000);
    // The trigger is cleared by the second reading, which sends the spin to ShowWins rather than
    // into another expansion.
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);

    // No second expansion from the same window, and the next spin's reset clears everything.
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    machine.ClearSpinResults();
    EXPECT_EQ(machine.specialExpanded, 0);
    EXPECT_EQ(machine.specialFrame, 0);
    EXPECT_EQ(machine.reel2SpecialRow, -1);
    EXPECT_EQ(machine.reel4SpecialRow, -1);
    // Every cell of wildCover must be back to zero, not only the columns of reels 2 and 4.
    EXPECT_TRUE(std::none_of(std::begin(machine.wildCover), std::end(machine.wildCover),
                             [](uint8_t cover) { return cover != 0; }));
}

TEST_F(DedivuDudirodWildReels, ForcedOutcomeTwoExpandsThenStartsTheBoatBonus) {
    // Both balance modes must take the same path from the forced outcome into the bonus.
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        TestDedivuDudirod machine(nullptr, 0);
        machine.SwitchBalanceMode(mode);
        machine.SetBet(15, 1);
        machine.creditMeter = 1000;
        machine.spinState = SpinState::Idle;
        machine.forcedOutcome = 2;
        machine.forceFeature = 1;
        machine.Spin();
        bool sawExpansion = false;
        // sawExpansion is latched on any frame spent in ExpansionState before the run reaches the
        // rules screen with the bonus running.
        ASSERT_TRUE(machine.RunUntil(*this, [&] {
            sawExpansion = sawExpansion || machine.spinState == Machine::ExpansionState;
            return machine.spinState == Machine::RulesState && machine.bonusGameRunning;
        })) << int(mode);
        EXPECT_TRUE(sawExpansion);
        EXPECT_EQ(machine.specialExpanded, 1);
        EXPECT_EQ(machine.reel2SpecialRow, 2);
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.wildCover[1 * RowCount + row], 1);
        // The Bonus symbols on reels 1, 3 and 4 started the bonus from the reading again.
        EXPECT_EQ(machine.bonusTriggered, 1);
    }
}

// FFBonus.mp3 is written so the boat bonus sound has a file to open.
TEST_F(DedivuDudirodWildReels, SilentTriggerLeavesNoSampleBehind) {
    WriteSoundFile("FFBonus.mp3");
    TestDedivuDudirod machine(nullptr, 0);
    machine.inGameBonusTriggered = 1;
    // The first call runs before the count is taken, so the count already includes whatever the
    // first trigger creates.
    machine.PlayFeatureTriggerSound();
    const size_t samples = SampleRegistry().size();
    // Fifty more expansion triggers must reuse one silent sample and never grow the registry.
    for (int32_t expansion = 0; expansion < 50; ++expansion) {
        machine.inGameBonusTriggered = 1;
        machine.PlayFeatureTriggerSound();
        ASSERT_NE(machine.featureTriggerSample.get(), nullptr);
        EXPECT_FALSE(machine.featureTriggerSample->IsPlaying());
        EXPECT_EQ(SampleRegistry().size(), samples);
    }
    // The boat bonus's trigger opens its own sound again.
    machine.inGameBonusTriggered = 0;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(SampleRegistry().size(), samples);
}

} // namespace
