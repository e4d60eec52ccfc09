// The sounds of "Doruvaz Eredi": the bonus anticipation of reels 1 to k and the win sound of the best
// line or the scatter, with the wild's own sample.
#include <string>

#include "tests/machines/DoruvazEredi/DoruvazErediFixture.h"

namespace {

using DoruvazErediSounds = DoruvazErediTest;

// Paths are compared as whole strings, so the prefix and its separators must match what the
// machine builds.
const std::string Folder = "..\\Sounds\\SlotGames\\DoruvazEredi\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // The files are written before LoadSounds so that the load finds every sample, including
    // PPBonusTrig1 to PPBonusTrig5.
    explicit LoadedMachine(DoruvazErediTest& test) {
        for (const char* name : {"PPReelStop.mp3", "PPLeverPull.mp3", "PPStoryboard.mp3", "PPBonus.mp3",
                                 "PPWild.mp3", "PPFish.mp3", "PPScatter.mp3", "PPIntro.mp3"})
            test.WriteSoundFile(name);
        for (int32_t k = 1; k <= 5; ++k)
            test.WriteSoundFile("PPBonusTrig" + std::to_string(k) + ".mp3");
        machine.LoadSounds();
    }
    // The sounds are unloaded when the holder goes out of scope, at the end of each test.
    ~LoadedMachine() { machine.UnloadSounds(); }
    // The member is built before the constructor body runs, so the machine exists when LoadSounds
    // is called.
    TestDoruvazEredi machine{nullptr, 0};
};

// Sample k plays when reel k has stopped and every reel from 1 to k shows a 9; any gap in that
// run, as with reel 2 or reel 1 missing, plays nothing.
TEST_F(DoruvazErediSounds, AnticipationWhenEveryReelSoFarShowsTheBonus) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t reel;   // the reel that stopped
        int32_t sample; // the sample that plays, -1 none
    };
    const Case cases[] = {
        {"reel 1", {{1, 9, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 0, 0},
        {"reels 1 to 3", {{9, 4, 2}, {3, 4, 9}, {1, 9, 3}, {4, 5, 6}, {1, 2, 3}}, 2, 2},
        {"reel 3 without reel 2", {{9, 4, 2}, {3, 4, 5}, {1, 2, 9}, {4, 5, 6}, {1, 2, 3}}, 2, -1},
        {"all five", {{9, 4, 2}, {3, 9, 5}, {1, 9, 3}, {9, 5, 6}, {1, 2, 9}}, 4, 4},
        {"reel 4 without reel 1", {{1, 4, 2}, {3, 9, 5}, {1, 9, 3}, {9, 5, 6}, {1, 2, 3}}, 3, -1},
    };
    LoadedMachine loaded(*this);
    TestDoruvazEredi& machine = loaded.machine;
    for (int32_t sample = 0; sample < ReelCount; ++sample)
        EXPECT_EQ(machine.anticipationSamples[sample]->Path(),
                  Folder + "PPBonusTrig" + std::to_string(sample + 1) + ".mp3");
    for (const Case& c : cases) {
        // All samples are stopped first, so IsPlaying shows only what this case started.
        for (int32_t sample = 0; sample < ReelCount; ++sample)
            machine.anticipationSamples[sample]->Stop();
        machine.SetWindow(c.window);
        // Only the column of the reel that stopped is passed in.
        machine.PlayAnticipationSound(c.reel, c.window[c.reel]);
        for (int32_t sample = 0; sample < ReelCount; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), sample == c.sample)
                << c.name << " sample " << sample + 1;
    }
}

TEST_F(DoruvazErediSounds, WinSoundOfTheBestLineOrAStrictlyLargerScatter) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount]; // only the middle row (line 1) is played
        const char* file;                    // null: no win sound
        bool wildSamplePlays;
    };
    const Case cases[] = {
        {"a lone wild pays but chooses no sound",
         {{1, 11, 1}, {1, 8, 1}, {1, 2, 1}, {1, 3, 1}, {1, 3, 1}},
         nullptr,
         false},
        {"two wilds play the wild's own sound",
         {{1, 11, 1}, {1, 11, 1}, {1, 9, 1}, {1, 3, 1}, {1, 3, 1}},
         "PPWild.mp3",
         false},
        {"fish the wild helped bring the wild sample too",
         {{2, 1, 2}, {2, 11, 2}, {2, 1, 2}, {1, 3, 1}, {1, 3, 1}},
         "PPFish.mp3",
         true},
        {"a scatter win equal to the line keeps the line's sound",
         {{2, 1, 3}, {3, 1, 4}, {10, 2, 5}, {10, 3, 6}, {5, 4, 6}},
         "PPFish.mp3",
         false},
        {"a larger scatter win takes its place",
         {{2, 1, 3}, {3, 1, 4}, {10, 2, 5}, {10, 3, 6}, {10, 4, 6}},
         "PPScatter.mp3",
         false},
        {"no win, no sound", {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 3, 1}, {1, 3, 1}}, nullptr, false},
    };
    LoadedMachine loaded(*this);
    TestDoruvazEredi& machine = loaded.machine;
    machine.SetBet(1, 1);
    for (const Case& c : cases) {
        machine.winSample->Stop();
        // Each case starts on the intro stream, so a path left over from the previous case cannot
        // pass the check.
        machine.winSample->OpenStream(Folder + "PPIntro.mp3");
        machine.extraSample->Stop();
        // Every case, the silent ones included, must set this flag to 1.
        machine.winSoundChosen = 0;
        machine.SetWindow(c.window);
        machine.Evaluate();
        machine.PlayWinSound();
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays) << c.name;
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
    }
}

} // namespace
