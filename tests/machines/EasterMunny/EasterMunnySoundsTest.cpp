// The sounds of "Dozaru Vizez": the Bonus anticipation on reels 1, 3 and 5 and the win sound of the best
// line (EasterBasket and a lone Wild choose none; a Wild that helped still brings its own sample).
#include <string>

#include "tests/machines/EasterMunny/EasterMunnyFixture.h"

namespace {

using EasterMunnySounds = EasterMunnyTest;

// Prefix that the win sample's Path() is compared against, so an expected file reads as Folder
// plus its name, e.g. Folder + "EMEggs.mp3".
const std::string Folder = "..\\Sounds\\SlotGames\\EasterMunny\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // Every listed file is written through the fixture before LoadSounds runs, so loading finds
    // each sample; EMIntro.mp3 is included so the win-sound test can open it as a known starting
    // stream.
    explicit LoadedMachine(EasterMunnyTest& test) {
        for (const char* name : {"EMReelStop.mp3", "EMLeverPull.mp3", "EMStoryboard.mp3", "EMBonus.mp3",
                                 "EMWild.mp3", "EMBonusTrig1.mp3", "EMBonusTrig3.mp3", "EMBonusTrig5.mp3",
                                 "EMEggs.mp3", "EMScatter.mp3", "EMChick.mp3", "EMIntro.mp3"})
            test.WriteSoundFile(name);
        machine.LoadSounds();
    }
    // The samples are unloaded when the wrapper leaves scope, however the test body ends.
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestEasterMunny machine{nullptr, 0};
};

TEST_F(EasterMunnySounds, AnticipationOfBonusByReelsOneThreeFive) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t reel;   // the reel that stopped
        int32_t sample; // the sample that plays, -1 none
    };
    const Case cases[] = {
        {"reel 1 shows Bonus", {{1, 9, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 0, 0},
        {"reels 1 and 3", {{9, 4, 2}, {3, 4, 5}, {1, 2, 9}, {4, 5, 6}, {1, 2, 3}}, 2, 1},
        {"reel 3 without reel 1", {{1, 4, 2}, {3, 4, 5}, {1, 2, 9}, {4, 5, 6}, {1, 2, 3}}, 2, -1},
        {"reels 1, 3 and 5", {{9, 4, 2}, {3, 4, 5}, {1, 9, 3}, {4, 5, 6}, {1, 2, 9}}, 4, 2},
        {"reels 3 and 5 without reel 1", {{1, 4, 2}, {3, 4, 5}, {1, 9, 3}, {4, 5, 6}, {1, 2, 9}}, 4, -1},
        {"reel 2 never", {{9, 4, 2}, {9, 4, 5}, {1, 9, 3}, {4, 5, 6}, {1, 2, 9}}, 1, -1},
    };
    LoadedMachine loaded(*this);
    TestEasterMunny& machine = loaded.machine;
    for (const Case& c : cases) {
        // All three anticipation samples are stopped first, so a sample left playing by an earlier
        // case cannot pass or fail this one.
        for (int32_t sample = 0; sample < 3; ++sample)
            machine.anticipationSamples[sample]->Stop();
        // The whole window is set, not just the stopped reel, because earlier reels decide the
        // sample: "reels 1 and 3" and "reel 3 without reel 1" share reel 3's column yet expect 1
        // and -1.
        machine.SetWindow(c.window);
        machine.PlayAnticipationSound(c.reel, c.window[c.reel]);
        // At most one sample may play, and none when the case's sample is -1; the failure message
        // counts samples from 1.
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), sample == c.sample)
                << c.name << " sample " << sample + 1;
    }
}

TEST_F(EasterMunnySounds, WinSoundOfTheBestLine) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount]; // only the middle row (line 1) is played
        const char* file;                    // null: no win sound
        bool wildSamplePlays;
    };
    const Case cases[] = {
        {"a lone Wild pays 2 and chooses no sound",
         {{1, 11, 1}, {1, 4, 1}, {1, 8, 1}, {1, 3, 1}, {1, 3, 1}},
         nullptr,
         false},
        {"EasterBasket chooses none, its Wild still plays",
         {{1, 6, 1}, {1, 11, 1}, {1, 6, 1}, {1, 3, 1}, {1, 3, 1}},
         nullptr,
         true},
        {"three Eggs", {{1, 8, 1}, {1, 8, 1}, {1, 8, 1}, {1, 3, 1}, {1, 3, 1}}, "EMEggs.mp3", false},
        {"a mixed run the Wild helped",
         {{1, 2, 1}, {1, 11, 1}, {1, 5, 1}, {1, 3, 1}, {1, 3, 1}},
         "EMChick.mp3",
         true},
        {"three Scatters beat the line",
         {{10, 8, 1}, {10, 8, 1}, {10, 8, 1}, {1, 3, 1}, {1, 3, 1}},
         "EMScatter.mp3",
         false},
    };
    LoadedMachine loaded(*this);
    TestEasterMunny& machine = loaded.machine;
    machine.SetBet(1, 1);
    for (const Case& c : cases) {
        machine.winSample->Stop();
        // The win sample starts stopped on the intro stream, so a case with a file must change its
        // path and start it, and a case without one must leave it silent.
        machine.winSample->OpenStream(Folder + "EMIntro.mp3");
        // Stopped here so the Wild check reflects only this case.
        machine.extraSample->Stop();
        machine.SetWindow(c.window);
        // The window is evaluated before PlayWinSound, and the cases expect the sound to follow
        // that result, e.g. three Scatters give EMScatter.mp3 rather than the line's own sound.
        machine.Evaluate();
        machine.PlayWinSound();
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            // With no file only silence is checked, since the path may still name the intro
            // stream.
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        // Checked apart from the win sound: the EasterBasket case plays no win sound yet expects
        // the Wild sample.
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays) << c.name;
    }
}

} // namespace
