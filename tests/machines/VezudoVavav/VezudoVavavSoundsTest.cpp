// The sounds of "Vezudo Vavav" as the reels stop and the count-up ends: the free-spin and scatter
// anticipation chains of the base game, the special's and the new wild's sounds in the rounds, and the
// stinger on the end of the loop's cycle.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/machines/VezudoVavav/VezudoVavavFixture.h"

namespace {

using namespace VezudoVavav;
using Machine = VezudoVavavSlotGameClass;

// One-letter names for the four special symbols, so each case's window reads as a grid; the plain
// numbers 1 to 8 in the windows stand for other symbols.
constexpr int32_t F = FreeSpinSymbol;
constexpr int32_t C = ScatterSymbol;
constexpr int32_t S = SpecialSymbol;
constexpr int32_t W = WildSymbol;

// Fixture that owns its own machine, built with nullptr and 0, and gives it every sound it loads
// as a steady 4-second WAV, so each sample pointer the tests read is filled.
class VezudoVavavSounds : public VezudoVavavTest {
  protected:
    // The base SetUp runs first; each file must be written under Sounds/SlotGames/VezudoVavav/
    // before LoadSounds, or that sample would be left empty.
    void SetUp() override {
        VezudoVavavTest::SetUp();
        for (const char* name : {"FPCounterLoop.wav", "FPStinger.wav", "FPBonusTrig1.mp3", "FPBonusTrig2.mp3",
                                 "FPBonusTrig3.mp3", "FPBonusTrig4.mp3", "FPBonusTrig5.mp3",
                                 "FPScatterBonusTrig1.mp3", "FPScatterBonusTrig2.mp3",
                                 "FPScatterBonusTrig3.mp3", "FPFreeSpinSpecialTrig.mp3", "FPWildTrig.mp3"})
            root.WriteFile(std::string("Sounds/SlotGames/VezudoVavav/") + name,
                           SoundFixtures::SteadyWav(4.0));
        machine.LoadSounds();
    }
    // Samples are unloaded while the base fixture's files and platform still exist, so the order
    // of these two calls matters.
    void TearDown() override {
        machine.UnloadSounds();
        VezudoVavavTest::TearDown();
    }
    TestVezudoVavav machine{nullptr, 0};
};

// Each reel's stop is played in turn, and after each one every sample is polled; a playing sample
// is recorded and then stopped, so a name shows up once for each reel whose stop started it.
TEST_F(VezudoVavavSounds, AnticipationSoundsFollowTheReelsAsTheyStop) {
    struct Case {
        const char* name;
        int32_t kind; // -1: the base game
        // Indexed by reel, then row: {F, 1, 2} puts the free-spin symbol in the top row of reel 1.
        int32_t window[ReelCount][RowCount];
        std::vector<std::string> played; // in the order the reels stop
    } const cases[] = {
        {"free-spin symbol on reels 1, 2, 3",
         -1,
         {{F, 1, 2}, {3, F, 4}, {5, 6, F}, {1, 2, 3}, {4, 5, 6}},
         {"bonus1", "bonus2", "bonus3"}},
        {"reel 4 needs reels 2, 3 and 4",
         -1,
         {{F, 1, 2}, {3, F, 4}, {5, 6, 7}, {F, 2, 3}, {4, 5, 6}},
         {"bonus1", "bonus2"}},
        {"on every reel",
         -1,
         {{F, 1, 2}, {3, F, 4}, {5, 6, F}, {F, 2, 3}, {4, F, 6}},
         {"bonus1", "bonus2", "bonus3", "bonus4", "bonus5"}},
        {"reels 3, 4, 5: reel 4 still needs reel 2",
         -1,
         {{1, 1, 2}, {3, 2, 4}, {5, 6, F}, {F, 2, 3}, {4, F, 6}},
         {"bonus1", "bonus2"}},
        {"scatters on reels 1, 3, 5",
         -1,
         {{C, 1, 2}, {3, 4, 5}, {6, C, 7}, {1, 2, 3}, {4, 5, C}},
         {"scatter1", "scatter2", "scatter3"}},
        {"scatters on reels 1 and 5 only",
         -1,
         {{C, 1, 2}, {3, 4, 5}, {6, 7, 8}, {1, 2, 3}, {4, 5, C}},
         {"scatter1"}},
        {"a free-spin step takes the reel from the scatter chain",
         -1,
         {{C, F, 2}, {3, 4, 5}, {6, C, 7}, {1, 2, 3}, {4, 5, C}},
         {"bonus1", "scatter2", "scatter3"}},
        {"specials on the outer reels of a free-spin round",
         Machine::FreeSpins,
         {{S, 1, 2}, {3, 4, 5}, {6, S, 7}, {1, 2, 3}, {4, 5, S}},
         {"special", "special"}},
        {"the base game's chains are silent in a free-spin round",
         Machine::FreeSpins,
         {{F, C, 2}, {F, 4, 5}, {F, C, 7}, {1, 2, 3}, {4, 5, C}},
         {}},
        {"a new wild in a ScatterSpin round",
         Machine::ScatterSpin,
         {{1, W, 2}, {3, 4, 5}, {W, 6, 7}, {1, 2, 3}, {C, 5, 6}},
         {"wild"}},
    };
    // The order of this table fixes the order of names recorded for one reel when several samples
    // start on the same stop.
    const std::pair<const char*, ZandorSample*> samples[] = {
        {"bonus1", machine.freeSpinAnticipationSamples[0].get()},
        {"bonus2", machine.freeSpinAnticipationSamples[1].get()},
        {"bonus3", machine.freeSpinAnticipationSamples[2].get()},
        {"bonus4", machine.freeSpinAnticipationSamples[3].get()},
        {"bonus5", machine.freeSpinAnticipationSamples[4].get()},
        {"scatter1", machine.scatterAnticipationSamples[0].get()},
        {"scatter2", machine.scatterAnticipationSamples[1].get()},
        {"scatter3", machine.scatterAnticipationSamples[2].get()},
        {"special", machine.specialTriggerSample.get()},
        {"wild", machine.wildTriggerSample.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A kind of -1 means the base game: no round runs, and freeSpinKind is still given a valid
        // value.
        machine.freeSpinsRunning = c.kind >= 0 ? 1 : 0;
        machine.freeSpinKind = c.kind >= 0 ? c.kind : Machine::FreeSpins;
        // Sticky wilds from the previous case are cleared so they cannot change this case's "new
        // wild" result.
        for (auto& reel : machine.stickyWild)
            std::fill(std::begin(reel), std::end(reel), uint8_t{0});
        // The wild on reel 3 stuck on an earlier spin of the round: only the one on reel 1 is new.
        machine.stickyWild[2][0] = 1;
        machine.SetWindow(c.window);
        // Clears the chain state left by the previous case, so every case starts its chains from
        // reel 1.
        machine.ResetAnticipation();
        std::vector<std::string> played;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            for (const auto& [name, sample] : samples) {
                ASSERT_NE(sample, nullptr) << name;
                // Stopping the sample right away means a sound still playing from an earlier reel
                // is not counted again at the next one.
                if (!sample->IsPlaying()) continue;
                played.push_back(name);
                sample->Stop();
            }
        }
        EXPECT_EQ(played, c.played);
    }
}

// Once the count-up loop is stopped, the stinger waits for the end of the loop's current 333 ms
// cycle: ending at 998 ms falls inside the third cycle (666 to 999), so the stinger comes at 999.
TEST_F(VezudoVavavSounds, StingerFallsOnTheEndOfTheLoopsCycle) {
    struct Case {
        uint32_t countUpEnds; // ms after the loop started
        uint32_t stinger;     // ms after the loop started
    } const cases[] = {
        {0, 333},    // no whole cycle: the first one plays out
        {998, 999},  // inside the third cycle
        {999, 1332}, // three whole cycles of 333 ms
        {1000, 1332},
    };
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countUpEnds);
        // Checked on every pass, since the stinger timing holds only while the loop sound is in
        // use.
        ASSERT_TRUE(machine.UsesCountUpLoopSound());
        machine.StartCountUpLoopSound();
        ASSERT_TRUE(loop.IsPlaying());
        Frame(c.countUpEnds);
        machine.StopCountUpLoopSound();
        // Advances to 1 ms before the expected stinger, for example 332 ms for the {0, 333} case
        // and 0 ms for {998, 999}, so the next 1 ms step pins the exact moment it starts.
        Frame(c.stinger - c.countUpEnds - 1);
        machine.UpdateSounds();
        EXPECT_FALSE(stinger.IsPlaying());
        Frame(1);
        machine.UpdateSounds();
        EXPECT_TRUE(stinger.IsPlaying());
        // The loop fades out over the next 100 ms, then stops.
        Frame(50);
        machine.UpdateSounds();
        EXPECT_TRUE(loop.IsPlaying());
        // 50 + 51 = 101 ms after the stinger, just past the 100 ms fade.
        Frame(51);
        machine.UpdateSounds();
        EXPECT_FALSE(loop.IsPlaying());
        // The loop is already stopped, so stopping the stinger returns both samples to silence
        // before the next case.
        stinger.Stop();
    }
}

} // namespace
