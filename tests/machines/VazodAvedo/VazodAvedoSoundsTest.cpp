// The sounds of "Vazod Avedo": the count-up loop on its 375 ms bar, the jingles by kind and the win
// sound of the best line with the wild's own sample.
#include <string>

#include "tests/machines/VazodAvedo/VazodAvedoFixture.h"

namespace {

using M = VazodAvedoSlotGameClass;

// Path prefix for the machine's own samples; each expected path joins it with a plain file name.
const std::string Folder = "..\\Sounds\\SlotGames\\VazodAvedo\\";

class VazodAvedoSounds : public VazodAvedoTest {
  protected:
    void SetUp() override {
        VazodAvedoTest::SetUp();
        // All nine sample files are written before LoadSounds runs, so each sample the tests
        // inspect loads from an existing file.
        for (const char* name :
             {"BBCounterLoop.wav", "BBStinger.wav", "BBWild.mp3", "BBIntro.mp3", "BBSmallJack.mp3",
              "BBLargeJack.mp3", "BBKing.mp3", "BBScatter.mp3", "BBQueen.mp3"})
            WriteMachineSoundFile(name);
        machine.LoadSounds();
    }
    void TearDown() override {
        // Sounds are unloaded before the base fixture tears down, which reverses the order SetUp
        // used.
        machine.UnloadSounds();
        VazodAvedoTest::TearDown();
    }
    TestVazodAvedo machine{nullptr, 0};
};

TEST_F(VazodAvedoSounds, CountUpEndingTenMillisecondsIntoABarPlaysOnToItsEnd) {
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    machine.StartCountUpLoopSound();
    Frame(385); // 10 ms into the second bar
    machine.StopCountUpLoopSound();
    // 385 + 364 = 749 ms is one short of the second bar's end at 2 x 375 = 750, so the stop must
    // not bring in the stinger yet.
    Frame(364);
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    Frame(1); // 750 ms: the bar is over
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    // The loop is expected to be silent 101 ms after the stinger began.
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(VazodAvedoSounds, JinglesByKind) {
    for (const auto& [kind, file] :
         {std::pair{1, Folder + "BBIntro.mp3"}, std::pair{5, Folder + "BBSmallJack.mp3"},
          std::pair{6, Folder + "BBLargeJack.mp3"},
          std::pair{7, std::string("..\\sounds\\Slots\\elecbuzz.wav")}}) {
        // Kinds 1, 5 and 6 map to files in Folder, while kind 7 comes from a separate shared
        // folder spelled with its own casing.
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.lastJingleKind, kind);
        EXPECT_EQ(machine.jingleSample->Path(), file);
    }
}

TEST_F(VazodAvedoSounds, WinSoundOfTheBestLineAndTheWildsOwnSample) {
    struct Case {
        const char* name;
        int32_t kingLine, queenLine, wildLine, scatter;
        bool wildInWin;
        std::string file; // empty: no win sound
        bool wildSamplePlays;
    };
    for (const Case& c : {
             Case{"first of the equal best", 30, 30, 0, 0, false, "BBKing.mp3", false},
             Case{"a later line must pay more", 30, 31, 0, 0, false, "BBQueen.mp3", false},
             Case{"the scatter pays more", 30, 0, 0, 40, false, "BBScatter.mp3", false},
             Case{"a wild helped the King", 30, 0, 0, 0, true, "BBKing.mp3", true},
             Case{"wilds alone: their own sound", 0, 0, 50, 0, true, "BBWild.mp3", false},
             Case{"nothing paid", 0, 0, 0, 0, false, "", false},
         }) {
        SCOPED_TRACE(c.name);
        // Each case resets the wins, both samples and the chosen flag, so nothing from the
        // previous case carries over.
        machine.SetBet(25, 1);
        machine.ClearWins();
        machine.winSample->Stop();
        machine.extraSample->Stop();
        machine.winSoundChosen = 0;
        machine.lineWins[2] = c.kingLine;
        machine.lineSymbol[2] = c.kingLine ? M::King : 0;
        machine.lineWins[5] = c.queenLine;
        machine.lineSymbol[5] = c.queenLine ? M::Queen : 0;
        machine.lineWins[7] = c.wildLine;
        machine.lineSymbol[7] = c.wildLine ? M::Wild : 0;
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin ? 1 : 0;
        machine.PlayWinSound();
        // The flag is set even when nothing paid, and PlayWinSound clears wildInWin, as the last
        // check expects.
        EXPECT_EQ(machine.winSoundChosen, 1);
        EXPECT_EQ(machine.winSample->IsPlaying(), !c.file.empty());
        if (!c.file.empty()) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file);
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays);
        EXPECT_EQ(machine.wildInWin, 0);
    }
}

} // namespace
