// The sounds of "Rozudev": the Bonus anticipation on reels 1, 3 and 5 and the win sound of the best
// line or the Scatter, with the Wild's own sample.
#include <string>

#include "tests/machines/Rozudev/RozudevFixture.h"

namespace {

using RozudevSounds = RozudevTest;

// Every sample path is expected to start with this folder.
const std::string Folder = "..\\Sounds\\SlotGames\\Rozudev\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // The member machine is built before this body runs, so LoadSounds only sees the files once
    // all of them are written.
    explicit LoadedMachine(RozudevTest& test) {
        for (const char* name :
             {"SwReelStop.mp3", "SwStoryboard.mp3", "SwBonus.mp3", "SwWild.mp3", "SwBonusLand.mp3",
              "SwCatfish.mp3", "SwCrayfish.mp3", "SwScatter.mp3", "SwIntro.mp3"})
            test.WriteSoundFile(name);
        machine.LoadSounds();
    }
    // Sounds are unloaded before the machine itself is destroyed.
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestRozudev machine{nullptr, 0};
};

// Reel 1 plays sample 1 when it shows a Bonus. Reel 3 plays sample 2 only if reel 1 also shows
// one, and reel 5 plays sample 3 only if reels 1 and 3 both do. Reel 4 never plays, and all three
// samples load the same file.
TEST_F(RozudevSounds, AnticipationOfBonusByReelsOneThreeFive) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t reel;   // the reel that stopped
        int32_t sample; // the sample that plays, -1 none
    };
    const Case cases[] = {
        {"reel 1 shows Bonus", {{1, 10, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 0, 0},
        {"reels 1 and 3", {{10, 4, 2}, {3, 4, 5}, {1, 2, 10}, {4, 5, 6}, {1, 2, 3}}, 2, 1},
        {"reel 3 without reel 1", {{1, 4, 2}, {3, 4, 5}, {1, 2, 10}, {4, 5, 6}, {1, 2, 3}}, 2, -1},
        {"reels 1, 3 and 5", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 4, 2},
        {"reels 1 and 5 without reel 3", {{10, 4, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 10}}, 4, -1},
        {"reel 4 never", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {10, 5, 6}, {1, 2, 3}}, 3, -1},
    };
    LoadedMachine loaded(*this);
    TestRozudev& machine = loaded.machine;
    for (int32_t sample = 0; sample < 3; ++sample)
        EXPECT_EQ(machine.anticipationSamples[sample]->Path(), Folder + "SwBonusLand.mp3");
    for (const Case& c : cases) {
        for (int32_t sample = 0; sample < 3; ++sample)
            machine.anticipationSamples[sample]->Stop();
        machine.SetWindow(c.window);
        // Only the stopped reel's own column is passed, along with its index.
        machine.PlayAnticipationSound(c.reel, c.window[c.reel]);
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), sample == c.sample)
                << c.name << " sample " << sample + 1;
    }
}

// Only the middle row is played. A lone Wild pays 2 and plays its own file with no extra sample. A
// Wild that completes three Crawdads plays the Crawdads file and also the extra sample.
TEST_F(RozudevSounds, WinSoundOfTheBestLine) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount]; // only the middle row (line 1) is played
        const char* file;                    // null: no win sound
        bool wildSamplePlays;
    };
    const Case cases[] = {
        {"a lone Wild plays its own sound, not the wild sample",
         {{1, 11, 1}, {1, 8, 1}, {1, 2, 1}, {1, 3, 1}, {1, 3, 1}},
         "SwWild.mp3",
         false},
        {"three Catfish", {{2, 1, 2}, {2, 1, 2}, {2, 1, 2}, {1, 3, 1}, {1, 3, 1}}, "SwCatfish.mp3", false},
        {"Crawdads the Wild helped bring the wild sample too",
         {{1, 2, 1}, {1, 11, 1}, {1, 2, 1}, {1, 3, 1}, {1, 3, 1}},
         "SwCrayfish.mp3",
         true},
        {"three Scatters and no line",
         {{9, 2, 1}, {9, 3, 1}, {9, 4, 1}, {1, 3, 1}, {1, 3, 1}},
         "SwScatter.mp3",
         false},
        {"no win, no sound", {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 3, 1}, {1, 3, 1}}, nullptr, false},
    };
    LoadedMachine loaded(*this);
    TestRozudev& machine = loaded.machine;
    machine.SetBet(1, 1);
    for (const Case& c : cases) {
        machine.winSample->Stop();
        // The win sample is left holding another file, so a case that plays nothing cannot pass by
        // chance.
        machine.winSample->OpenStream(Folder + "SwIntro.mp3");
        machine.extraSample->Stop();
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
        // winSoundChosen is reset before each case and must be 1 afterwards, even when no sound
        // plays.
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
    }
}

} // namespace
