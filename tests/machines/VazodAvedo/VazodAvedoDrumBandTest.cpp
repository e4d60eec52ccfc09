// The drum band of the tiki bonus on the manual clock: the patterns, which hit sounds when, the six
// overlapping streams of a drum, the animations and the band's silence when the tiki shows up.
#include <string>

#include "platform/Clock.h"
#include "tests/machines/VazodAvedo/VazodAvedoFixture.h"

namespace {

using M = VazodAvedoSlotGameClass;
using namespace VazodAvedo;

class VazodAvedoDrumBand : public VazodAvedoTest {
  protected:
    void SetUp() override {
        VazodAvedoTest::SetUp();
        for (const char* name : DrumSampleFiles)
            WriteMachineSoundFile(std::string("Bonus/") + name, 0.1);
        machine.LoadSounds();
        machine.SetBet(25, 1);
        machine.featureTriggerCount = 3;
        machine.lineSymbol[0] = M::Bonus;
        machine.bonusGameRunning = 1;
        machine.StartBonusGame();
        // The band's clock starts with the game.
        machine.UpdateDrumLoop();
    }
    void TearDown() override {
        machine.UnloadSounds();
        VazodAvedoTest::TearDown();
    }

    // One frame of the band after `ms`.
    void BandFrame(uint32_t ms) {
        Frame(ms);
        machine.UpdateDrumLoop();
        machine.UpdateDrumAnimations();
    }
    int PlayingStreams(int32_t instrument) const {
        int playing = 0;
        for (const auto& sample : machine.drumSamples[instrument])
            playing += sample->IsPlaying() ? 1 : 0;
        return playing;
    }
    const std::vector<DrumHit>& Hits(int32_t instrument) const {
        return machine.drumPatterns[machine.drumPattern[instrument]][instrument];
    }
    void StopAllDrums() {
        for (auto& instrument : machine.drumSamples)
            for (auto& sample : instrument)
                sample->Stop();
    }

    TestVazodAvedo machine{nullptr, 0};
};

TEST_F(VazodAvedoDrumBand, PatternsAreTheTwentyFourSortedLists) {
    for (int32_t set = 0; set < PatternSets; ++set) {
        for (int32_t instrument = 0; instrument < Instruments; ++instrument) {
            const auto& hits = machine.drumPatterns[set][instrument];
            ASSERT_EQ(static_cast<int32_t>(hits.size()), DrumPatternTable[set][instrument].count);
            for (size_t i = 0; i < hits.size(); ++i) {
                EXPECT_EQ(hits[i].played, 0);
                EXPECT_LT(hits[i].timeMs, LoopLengthMs);
                EXPECT_EQ(hits[i].timeMs % 125, 0);
                if (i > 0) {
                    EXPECT_LT(hits[i - 1].timeMs, hits[i].timeMs);
                }
            }
        }
    }
    EXPECT_EQ(machine.drumPatterns[0][BassDrum].back().timeMs, 3375);
    EXPECT_EQ(machine.drumPatterns[3][WoodBlock].size(), 13u);
}

TEST_F(VazodAvedoDrumBand, NothingSoundsAndTheLoopStandsBeforeTheFirstPick) {
    for (int frame = 0; frame < 40; ++frame)
        BandFrame(50);
    EXPECT_EQ(machine.loopPositionMs, 0);
    for (int32_t instrument = 0; instrument < Instruments; ++instrument)
        EXPECT_EQ(PlayingStreams(instrument), 0);
}

TEST_F(VazodAvedoDrumBand, PicksAddTheRoundsInstrumentsWithThePickedBoxsSet) {
    // Round 3 gives both congas the picked box's set.
    machine.round = 2;
    machine.spinState = M::PickBox;
    machine.boxesReady = 1;
    machine.boxPattern[2][1] = 3;
    machine.HandleBonusGameClick(BoxPositions[2][1].x + 5, BoxPositions[2][1].y + 5);
    EXPECT_EQ(machine.drumPattern[HighConga], 3);
    EXPECT_EQ(machine.drumPattern[LowConga], 3);
    EXPECT_EQ(machine.drumPattern[BassDrum], -1);

    // Within the 500 ms before the round's instruments join, their due hits pass silently.
    machine.topDrum = 1;
    machine.loopPositionMs = 240;
    BandFrame(16); // 256: the high conga's hit at 250 is due
    EXPECT_EQ(Hits(HighConga)[0].played, 1);
    EXPECT_EQ(PlayingStreams(HighConga), 0);
    machine.topDrum = 3;
    BandFrame(125); // 381: the high conga's 375
    EXPECT_EQ(Hits(HighConga)[1].played, 1);
    EXPECT_EQ(PlayingStreams(HighConga), 1);
    EXPECT_EQ(machine.drumAnimating[HighConga], 1);
    EXPECT_EQ(machine.drumAnimating[LowConga], 0);
}

TEST_F(VazodAvedoDrumBand, ALateFramePlaysOnlyTheLatestHitDue) {
    machine.drumPattern[HighConga] = 0; // 0, 125, 500, 625, ...
    machine.topDrum = 3;
    BandFrame(1); // the hit at 0
    ASSERT_EQ(Hits(HighConga)[0].played, 1);
    StopAllDrums();
    BandFrame(600); // 601: 500 is the latest due
    EXPECT_EQ(Hits(HighConga)[1].played, 0);
    EXPECT_EQ(Hits(HighConga)[2].played, 1);
    EXPECT_EQ(PlayingStreams(HighConga), 1);
    BandFrame(16);
    EXPECT_EQ(Hits(HighConga)[1].played, 0); // waits for the next pass
    EXPECT_EQ(Hits(HighConga)[3].played, 0);
    BandFrame(16); // 633: 625
    EXPECT_EQ(Hits(HighConga)[3].played, 1);

    // The loop restarts at 4000 (the overshoot dropped) with every hit unplayed again.
    BandFrame(3380); // 4013
    EXPECT_EQ(machine.loopPositionMs, 0);
    EXPECT_EQ(Hits(HighConga)[1].played, 0);
    EXPECT_EQ(Hits(HighConga)[0].played, 1);
}

TEST_F(VazodAvedoDrumBand, EachHitTakesAFreeStreamAndTheFirstWhenAllPlay) {
    machine.drumPattern[HighConga] = 0;
    EXPECT_EQ(machine.FreeDrumSample(HighConga), 0);
    for (int i = 0; i < 3; ++i)
        machine.drumSamples[HighConga][i]->PlayOnce(100);
    EXPECT_EQ(machine.FreeDrumSample(HighConga), 3);
    for (int i = 3; i < SamplesPerInstrument; ++i)
        machine.drumSamples[HighConga][i]->PlayOnce(100);
    EXPECT_EQ(machine.FreeDrumSample(HighConga), 0);
}

TEST_F(VazodAvedoDrumBand, HitsAnimateTheirInstrumentAndTheWoodBlockStick) {
    machine.drumPattern[WoodBlock] = 3; // 0, 375, ...
    machine.drumPattern[BassDrum] = 3;  // 0, 750, ...
    machine.topDrum = 4;
    BandFrame(1);
    EXPECT_EQ(machine.drumAnimating[BassDrum], 1);
    EXPECT_EQ(machine.stickActive, 1);
    EXPECT_EQ(machine.stickFrame, 1);
    BandFrame(51);
    EXPECT_EQ(machine.drumFrame[BassDrum], 1);
    EXPECT_EQ(machine.drumAnimating[WoodBlock], 0); // its last frame is 0
    BandFrame(17);                                  // 69 ms after the stick's hit
    EXPECT_EQ(machine.stickActive, 0);
    EXPECT_EQ(machine.stickFrame, 0);
    for (int step = 0; step < 8; ++step)
        BandFrame(51);
    EXPECT_EQ(machine.drumAnimating[BassDrum], 0);
    EXPECT_EQ(machine.drumFrame[BassDrum], 0);
}

TEST_F(VazodAvedoDrumBand, TheTikiSilencesTheBandAndRewindsTheLoop) {
    for (int32_t instrument = 0; instrument < Instruments; ++instrument)
        machine.drumPattern[instrument] = 1;
    machine.topDrum = 5;
    BandFrame(1000);
    ASSERT_GT(machine.loopPositionMs, 0);
    machine.round = Rounds;
    machine.spinState = M::Pause;
    machine.endDelayMs = 0;
    machine.phaseTime = timeGetTime();
    // An even draw brings the tiki.
    for (uint32_t seed = 1;; ++seed) {
        RandomGenerator twin;
        twin.Seed(seed);
        if ((twin.NextUInt32() & 1) == 0) {
            SeedRandom(seed);
            break;
        }
    }
    Frame(16);
    machine.UpdateBonusGame();
    ASSERT_EQ(machine.spinState, M::TikiArrives);
    EXPECT_EQ(machine.topDrum, -1);
    EXPECT_EQ(machine.loopPositionMs, 0);
    StopAllDrums();
    for (int frame = 0; frame < 100; ++frame)
        BandFrame(16);
    EXPECT_EQ(machine.loopPositionMs, 0);
    for (int32_t instrument = 0; instrument < Instruments; ++instrument)
        EXPECT_EQ(PlayingStreams(instrument), 0);
}

// A game that ends with the band playing leaves hits marked in the middle of a pass; the next game's
// band starts its first pass with all of them.
TEST_F(VazodAvedoDrumBand, ANewGameStartsWithEveryHitUnplayed) {
    machine.drumPattern[BassDrum] = 0;
    machine.topDrum = 0;
    BandFrame(1);
    BandFrame(1100);
    ASSERT_EQ(Hits(BassDrum)[3].played, 1);
    machine.StartBonusGame();
    for (const auto& set : machine.drumPatterns)
        for (const auto& hits : set)
            for (const DrumHit& hit : hits)
                EXPECT_EQ(hit.played, 0);
}

} // namespace
