// The bonus over adjacent reels: its trigger on the window, the look-ahead anticipation read from the
// stop targets, the scatter of symbol 8 and the restart of a machine's animations.
#include <string>

#include "media/ZandorSample.h"
#include "platform/AudioDevice.h"
#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {

// The symbol every test here treats as the bonus; the fixture gives it to the machine, and the
// filler value 1 never equals it, so only cells set on purpose can match.
constexpr int32_t Bonus = 9;

// The engine frees the anticipation samples the machine opened.
using AdjacentMachine = TestMachine;

class AdjacentReels : public EngineTest {
  protected:
    // Each test gets a fresh machine whose bonusSymbol is set before any check runs.
    void SetUp() override {
        EngineTest::SetUp();
        machine.bonusSymbol = Bonus;
    }
    // Reels listed by number (1 to 5) show the bonus symbol in the given row; the others none.
    void ShowBonusOn(std::initializer_list<int> reels, int row = 0) {
        // Every cell is refilled with 1 first, so placements from an earlier loop case never leak
        // into the next one.
        for (auto& reel : machine.reelWindow)
            for (int32_t& cell : reel)
                cell = 1;
        for (int reel : reels)
            machine.reelWindow[reel - 1][row] = Bonus;
    }
    AdjacentMachine machine;
};

TEST_F(AdjacentReels, ThreeOrMoreAdjacentReelsTriggerAndMarkOnlyTheRunsBonusCells) {
    struct Case {
        std::initializer_list<int> reels;
        int count;        // 0: no trigger
        int firstRunReel; // 1 to 5
        int lastRunReel;
    };
    for (const Case& c :
         {Case{{1, 2, 4}, 0, 0, 0}, Case{{1, 3, 5}, 0, 0, 0}, Case{{4, 5}, 0, 0, 0}, Case{{2, 3, 4}, 3, 2, 4},
          Case{{1, 2, 3, 5}, 3, 1, 3}, Case{{1, 3, 4, 5}, 3, 3, 5}, Case{{1, 2, 3, 4}, 4, 1, 4},
          Case{{2, 3, 4, 5}, 4, 2, 5}, Case{{1, 2, 3, 4, 5}, 5, 1, 5}}) {
        std::string name;
        for (int reel : c.reels)
            name += std::to_string(reel);
        SCOPED_TRACE(name);
        // The same machine serves every case, so the trigger, its count and the marks are cleared
        // before each check.
        machine.bonusTriggered = 0;
        machine.featureTriggerCount = 0;
        for (auto& reel : machine.winCells)
            for (int32_t& cell : reel)
                cell = 0;
        ShowBonusOn(c.reels, 2);
        // Another symbol on reel 1, outside row 2, shows that even a run reel marks only its bonus
        // cells: for {1, 2, 3, 4} the cell at reel 1, row 1 stays unmarked.
        machine.reelWindow[0][1] = 8; // never marked
        machine.CheckBonusOnAdjacentReels();
        EXPECT_EQ(machine.bonusTriggered, c.count ? 1 : 0);
        EXPECT_EQ(machine.featureTriggerCount, c.count);
        for (int reel = 1; reel <= ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row) {
                // Cells outside the run stay clear even when they hold the bonus: in {1, 2, 3, 5}
                // reel 5's bonus is not marked, since the run is reels 1 to 3.
                const bool inRun = c.count && reel >= c.firstRunReel && reel <= c.lastRunReel;
                const bool marked = inRun && row == 2 && machine.reelWindow[reel - 1][row] == Bonus;
                EXPECT_EQ(machine.winCells[reel - 1][row], marked ? 1 : 0) << reel << "," << row;
            }
    }
}

TEST_F(AdjacentReels, TheRuleTakesAnySymbolAndTheTriggerItSets) {
    // Symbol 2 on reels 1, 2, 3 and 5, the bonus symbol on 1 to 5: only the 2s of reels 1 to 3 count.
    ShowBonusOn({1, 2, 3, 4, 5}, 0);
    for (int reel : {1, 2, 3, 5})
        machine.reelWindow[reel - 1][1] = 2;
    int32_t inGame = 0;
    // The reference argument receives the trigger, so this call sets inGameBonusTriggered and
    // leaves bonusTriggered and featureTriggerCount untouched. The result is the run length: reels
    // 1 to 3 give 3.
    EXPECT_EQ(machine.CheckSymbolOnAdjacentReels(2, machine.inGameBonusTriggered), 3);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.featureTriggerCount, 0);
    for (int reel = 1; reel <= ReelCount; ++reel)
        for (int row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.winCells[reel - 1][row], reel <= 3 && row == 1 ? 1 : 0) << reel << "," << row;
    // No run: the trigger is left as it was.
    ShowBonusOn({1, 2, 4, 5}, 1);
    // Reels 1, 2, 4 and 5 form runs of two at most, which is below three, so the result is 0.
    EXPECT_EQ(machine.CheckSymbolOnAdjacentReels(Bonus, inGame), 0);
    EXPECT_EQ(inGame, 0);
}

class AdjacentAnticipation : public AdjacentReels {
  protected:
    // The null audio device opens before the sound system starts. Both happen in the constructor,
    // ahead of SetUp, and shut down only in the destructor.
    AdjacentAnticipation() {
        AudioDevice::Open(AudioDeviceKind::Null);
        ZandorSample::InitSoundSystem();
    }
    ~AdjacentAnticipation() override { ShutdownSoundSystem(); }

    void SetUp() override {
        AdjacentReels::SetUp();
        // A two-second sound is written under the test root, and each anticipation sample streams
        // it through the relative path.
        root.WriteFile("Sounds/trig.wav", SoundFixtures::SteadyWav(2.0));
        for (Owned<ZandorSample>& sample : machine.anticipationSamples) {
            sample.reset(new ZandorSample);
            sample->OpenStream("..\\Sounds\\trig.wav");
        }
        // Strips of all 1s mean the bonus appears only where a case places it.
        for (auto& strip : machine.reelStrips)
            for (int32_t& symbol : strip)
                symbol = 1;
    }
    // Stops every reel on 20 and puts the bonus symbol into the windows of the reels listed.
    void LandBonusOn(std::initializer_list<int> reels) {
        // For a stop target t the window shows positions t-2, t-1 and t, so with targets of 20,
        // position 19 is the middle row. The reset clears the previous case's bonuses.
        for (auto& strip : machine.reelStrips)
            strip[19] = 1;
        for (int32_t& target : machine.stopTargets)
            target = 20;
        for (int reel : reels)
            machine.reelStrips[reel - 1][19] = Bonus;
    }
    // The sample (1 to 5) that plays as `reel` (0 to 4) stops, 0 for none.
    int SampleAsReelStops(int reel) {
        // All samples stop first, so IsPlaying afterwards reflects only this call.
        for (ZandorSample* sample : machine.anticipationSamples)
            sample->Stop();
        const bool played = machine.PlayAdjacentBonusAnticipation(reel, Bonus);
        int playing = 0;
        // Reports the highest-numbered sample that is playing. Each expected value assumes at most
        // one plays.
        for (int k = 0; k < ReelCount; ++k)
            if (machine.anticipationSamples[k]->IsPlaying()) playing = k + 1;
        // The returned flag must agree with whether any sample started.
        EXPECT_EQ(played, playing != 0);
        return playing;
    }
};

TEST_F(AdjacentAnticipation, EachReelPlaysTheSampleItsRunGivesIt) {
    struct Case {
        std::initializer_list<int> reels;
        int samples[ReelCount];
    };
    for (const Case& c : {
             Case{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
             Case{{1, 2, 3, 4}, {1, 2, 3, 5, 0}},
             Case{{2, 3, 4, 5}, {0, 1, 2, 4, 5}},
             Case{{1, 2, 3}, {1, 3, 5, 0, 0}},
             Case{{1, 2, 3, 5}, {1, 3, 5, 0, 0}},
             Case{{2, 3, 4}, {0, 1, 3, 5, 0}},
             Case{{3, 4, 5}, {0, 0, 1, 3, 5}},
             Case{{1, 3, 4, 5}, {1, 0, 1, 3, 5}},
             // No run: the reels' own fallbacks.
             Case{{1}, {1, 0, 0, 0, 0}},
             Case{{1, 3, 5}, {1, 0, 1, 0, 0}},
             Case{{3, 4}, {0, 0, 1, 3, 0}},
             Case{{1, 2, 4, 5}, {1, 1, 0, 0, 0}},
             Case{{}, {0, 0, 0, 0, 0}},
         }) {
        std::string name;
        for (int reel : c.reels)
            name += std::to_string(reel);
        SCOPED_TRACE(name);
        // Each reel is asked in stop order, 0 to 4. For {1, 2, 3} the reels play samples 1, 3 and
        // 5, and reels 4 and 5 play none.
        LandBonusOn(c.reels);
        for (int reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(SampleAsReelStops(reel), c.samples[reel]) << "reel " << reel + 1;
    }
}

TEST_F(AdjacentAnticipation, StopTargetsZeroAndOneLookRoundTheStrip) {
    // Reel 1 stops on 0: positions 62, 63 and 0; reel 2 on 1: positions 63, 0 and 1.
    struct Case {
        int target;
        int bonusAt;
        bool seen;
    };
    for (const Case c :
         {Case{0, 62, true}, Case{0, 63, true}, Case{0, 0, true}, Case{0, 1, false}, Case{0, 61, false},
          Case{1, 63, true}, Case{1, 0, true}, Case{1, 1, true}, Case{1, 62, false}, Case{1, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.target) + " " + std::to_string(c.bonusAt));
        // Strips are reset every case so an earlier bonus position cannot still be seen.
        for (auto& strip : machine.reelStrips)
            for (int32_t& symbol : strip)
                symbol = 1;
        // Only reel 1's target changes, and only reel 1's stop is checked.
        machine.stopTargets[0] = c.target;
        machine.reelStrips[0][c.bonusAt] = Bonus;
        EXPECT_EQ(SampleAsReelStops(0), c.seen ? 1 : 0);
    }
}

TEST_F(AdjacentReels, ScatterEightPaysOnTheTotalBetWithTheCountCapped) {
    machine.scatterSymbol = 8;
    // 25 lines at 2 credits make a total bet of 50. The scatter pays its table entry times that
    // total.
    machine.SetBet(25, 2);
    // Row 7 holds symbol 8, and column count-1 holds the pay, so column 2 is three on view and
    // column 4 is five.
    machine.payTable[7][2] = 2;
    machine.payTable[7][4] = 100;
    ShowBonusOn({});
    machine.reelWindow[0][0] = machine.reelWindow[2][1] = machine.reelWindow[4][2] = 8;
    // spinWin is zeroed before each call, so the check sees only that call's pay.
    machine.spinWin = 0;
    machine.PayScattersSymbol8();
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 2 * 50);
    EXPECT_EQ(machine.spinWin, 100);
    // Each scatter cell on view is marked in winCells.
    EXPECT_EQ(machine.winCells[2][1], 1);

    // Six on view pay as five.
    machine.reelWindow[1][0] = machine.reelWindow[1][1] = machine.reelWindow[3][0] = 8;
    machine.spinWin = 0;
    machine.PayScattersSymbol8();
    // Six 8s use the five-symbol entry: 100 × 50 = 5000.
    EXPECT_EQ(machine.spinWin, 100 * 50);
}

TEST_F(AdjacentReels, RestartingTheMachinesAnimationsSendsEachBackToItsFirstFrame) {
    FrameAnimation animations[3];
    const int cycle[] = {0, 1, 2, 3};
    // Every animation starts at position 2 of a four-step cycle, so a return to 0 is visible.
    for (FrameAnimation& animation : animations) {
        animation.SetSequenceTable(1, 4, cycle);
        animation.SetPosition(2);
    }
    // The span covers only the first two animations. The third shows that nothing outside the list
    // is touched.
    machine.RestartAllSymbolAnimations(std::span<FrameAnimation>(animations, 2));
    EXPECT_EQ(animations[0].GetPosition(), 0);
    EXPECT_EQ(animations[1].GetPosition(), 0);
    EXPECT_EQ(animations[2].GetPosition(), 2); // not in the machine's list
}

} // namespace
