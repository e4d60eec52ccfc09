// The sounds of "Doruve": the count-up loop and its stinger, the reel-stop sample drawn before every
// stop, the win sound of the best line and the anticipation of the Bonus on reels 1, 3 and 5.
#include <string>

#include "tests/machines/Mirage/MirageFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

const std::string Folder = "..\\Sounds\\SlotGames\\Doruve\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    explicit LoadedMachine(MirageTest& test) {
        for (const char* name : {"MCounterLoop.wav", "MStinger.wav", "MBonusTrig1.mp3", "MBonusTrig2.mp3",
                                 "MBonusTrig3.mp3", "MWild.mp3", "MReelStop1.mp3", "MReelStop2.mp3",
                                 "MReelStop3.mp3", "MBongos.mp3", "MScatter.mp3", "MDolphin.mp3"})
            test.WriteMachineSoundFile(name);
        machine.LoadSounds();
    }
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestMirage machine{nullptr, 0};
};

using MirageSounds = MirageTest;

TEST_F(MirageSounds, CountUpLoopStoppedAtOneSecondGivesTheStingerAtThreeWholeLoops) {
    LoadedMachine loaded(*this);
    TestMirage& machine = loaded.machine;
    ASSERT_NE(machine.countUpLoopSample, nullptr);
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1000);
    machine.StopCountUpLoopSound();
    machine.UpdateSounds();
    Frame(160); // 1160 ms
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1); // 1161 ms: 3 x 387
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    // Then the loop fades out over 100 ms.
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
    // No loop during free spins: the engine ticks instead.
    machine.freeSpinsRunning = 1;
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
}

TEST_F(MirageSounds, ReelStopSampleIsDrawnAnewBeforeEveryStop) {
    LoadedMachine loaded(*this);
    for (uint32_t number : {1u, 2u, 3u}) {
        SeedSoNextDrawsAre({[number](uint32_t draw) { return draw % 3 + 1 == number; }});
        loaded.machine.SelectReelStopSound();
        EXPECT_EQ(loaded.machine.reelStopSample->Path(),
                  Folder + "MReelStop" + std::to_string(number) + ".mp3");
    }
}

TEST_F(MirageSounds, WinSoundOfTheBestLineOrTheScatter) {
    LoadedMachine loaded(*this);
    TestMirage& machine = loaded.machine;
    struct Case {
        const char* name;
        int32_t bongos;  // line 1's pay (Bongos)
        int32_t drinks;  // line 2's pay (Coconut drink)
        int32_t wild;    // line 3's pay (Wild)
        int32_t scatter; // the scatter pseudo-line
        const char* file;
    };
    for (const Case& c : {
             Case{"bongos", 20, 0, 0, 0, "MBongos.mp3"},
             Case{"the drinks have no sound", 0, 500, 0, 0, nullptr},
             Case{"a larger wild line", 20, 0, 30, 0, "MWild.mp3"},
             Case{"the scatter only when strictly more", 20, 0, 0, 20, "MBongos.mp3"},
             Case{"the scatter", 20, 0, 0, 21, "MScatter.mp3"},
         }) {
        SCOPED_TRACE(c.name);
        machine.ClearWins();
        machine.SetBet(9, 1);
        machine.winSample->OpenStream(Folder + "MDolphin.mp3");
        machine.winSample->Stop();
        machine.lineWins[0] = c.bongos;
        machine.lineSymbol[0] = c.bongos ? 1 : 0;
        machine.lineWins[1] = c.drinks;
        machine.lineSymbol[1] = c.drinks ? 6 : 0;
        machine.lineWins[2] = c.wild;
        machine.lineSymbol[2] = c.wild ? 10 : 0;
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1);
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file);
            EXPECT_TRUE(machine.winSample->IsPlaying());
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying());
        }
    }
    // A line a wild helped also plays the wild sample, once.
    machine.ClearWins();
    machine.extraSample->Stop();
    machine.lineWins[0] = 20;
    machine.lineSymbol[0] = 1;
    machine.wildInWin = 1;
    machine.PlayWinSound();
    EXPECT_TRUE(machine.extraSample->IsPlaying());
    EXPECT_EQ(machine.wildInWin, 0);
}

TEST_F(MirageSounds, AnticipationOfTheBonusOnReelsOneThreeAndFive) {
    LoadedMachine loaded(*this);
    TestMirage& machine = loaded.machine;
    machine.SetWindow({{9, 1, 2}, {9, 4, 5}, {6, 9, 7}, {1, 2, 3}, {4, 5, 9}});
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
    for (int32_t sample = 0; sample < 3; ++sample)
        EXPECT_TRUE(machine.anticipationSamples[sample]->IsPlaying()) << sample;

    // Without the Bonus on reel 1 nothing plays further on.
    for (auto& sample : loaded.machine.anticipationSamples)
        if (sample) sample->Stop();
    machine.SetWindow({{1, 1, 2}, {9, 4, 5}, {6, 9, 7}, {1, 2, 3}, {4, 5, 9}});
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
    for (int32_t sample = 0; sample < 3; ++sample)
        EXPECT_FALSE(machine.anticipationSamples[sample]->IsPlaying()) << sample;
}

} // namespace
