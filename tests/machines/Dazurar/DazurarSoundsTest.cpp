// The sounds of "Dazurar": the win sound by the best line (Bat never), the feature-trigger file, the
// anticipation of the Bonus and the bite, and the count-up loop ending on its beat.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/machines/Dazurar/DazurarFixture.h"

namespace {

using DazurarSounds = DazurarTest;
using Machine = DazurarSlotGameClass;

const std::string Folder = "..\\Sounds\\SlotGames\\Dazurar\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // Writing every file before LoadSounds matters, because loading looks the samples up on disk.
    // The member below is already constructed when this body runs, since members are initialised
    // before the constructor body.
    explicit LoadedMachine(DazurarTest& test) {
        for (const char* name : {"DRReelStop.mp3", "DRLeverPull.mp3", "DRStoryboard.mp3", "DRBonus.mp3",
                                 "DRInGameBonus.mp3", "DRWild.mp3", "DRCounterLoop.wav", "DRStinger.wav",
                                 "DRBonusTrig1.mp3", "DRBonusTrig2.mp3", "DRBonusTrig3.mp3",
                                 "DRInGameBonusTrig.mp3", "DRCastle.mp3", "DRHypnotize.mp3", "DRScatter.mp3"})
            test.WriteSoundFile(name);
        machine.LoadSounds();
    }
    // Unloading in the destructor releases the samples when the test ends, even when an ASSERT
    // leaves the test early.
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestDazurar machine{nullptr, 0};
};

struct WinSoundCase {
    const char* name;
    int32_t symbols[2]; // lines 1 and 2
    int32_t credits[2];
    int32_t scatter;
    uint8_t wildInWin;
    const char* file; // the win sample's file, null for none
    bool extraPlays;
};

TEST_F(DazurarSounds, WinSoundByTheBestLine) {
    const WinSoundCase cases[] = {
        {"a chosen Wild line plays the wild sound once", {13, 1}, {50, 10}, 0, 1, "DRWild.mp3", false},
        {"a Wild that helped a Castle adds the wild sound", {1, 0}, {100, 0}, 0, 1, "DRCastle.mp3", true},
        {"Bat lines alone play none", {8, 8}, {50, 15}, 0, 0, nullptr, false},
        {"Bat never chosen over a smaller line", {8, 9}, {50, 5}, 0, 0, "DRHypnotize.mp3", false},
        {"equal pays keep the first line", {9, 1}, {20, 20}, 0, 0, "DRHypnotize.mp3", false},
        {"a larger scatter wins the choice", {1, 0}, {10, 0}, 45, 0, "DRScatter.mp3", false},
    };
    LoadedMachine loaded(*this);
    TestDazurar& machine = loaded.machine;
    machine.SetBet(15, 1);
    for (const WinSoundCase& c : cases) {
        // The win sample is stopped and pointed at a file that no row expects. A path or play left
        // over from the previous case therefore cannot pass the checks. In the no-file case the
        // sample must stay silent even though a stream is open.
        machine.winSample->Stop();
        machine.winSample->OpenStream(Folder + "DRBonus.mp3");
        machine.extraSample->Stop();
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        for (int32_t line = 0; line < 2; ++line) {
            machine.lineSymbol[line] = c.symbols[line];
            // Each of the two lines is given a run of three symbols.
            machine.lineRunLength[line] = 3;
            machine.lineWins[line] = c.credits[line];
        }
        machine.lineWins[15] = c.scatter;
        machine.wildInWin = c.wildInWin;
        // Resetting the flag proves this call set it. It is expected to be 1 even in the Bat case,
        // where no sample plays.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        // Only the Castle row, where a Wild helped, expects the extra sample to play alongside the
        // win sample.
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.extraPlays) << c.name;
        EXPECT_EQ(machine.wildInWin, 0) << c.name;
    }
}

TEST_F(DazurarSounds, FeatureTriggerFileByTheTrigger) {
    LoadedMachine loaded(*this);
    TestDazurar& machine = loaded.machine;
    machine.inGameBonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), Folder + "DRInGameBonus.mp3");
    // The first flag is cleared first, so the second call sees only bonusTriggered set.
    machine.inGameBonusTriggered = 0;
    machine.bonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), Folder + "DRBonus.mp3");
}

// One stop sequence. `window` holds each reel's three rows. `samplesPlayed` lists the 0-based
// indices of the anticipation samples expected to be playing. `bite` says whether the bite sample
// should be playing.
struct AnticipationCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    std::vector<int32_t> samplesPlayed; // Bonus samples after reels 1 to 5 stopped in turn
    bool bite;
};

TEST_F(DazurarSounds, AnticipationOnReelsTwoThreeFour) {
    // In these windows 12 marks the Bonus and 11 the bite, as the case names show. Bonus on reels
    // 2, 3 and 4 plays samples 0, 1 and 2, and Bonus on reels 2 and 4 plays only 0. Bonus on reels
    // 3 and 4 plays none, so anticipation needs a Bonus on reel 2.
    const AnticipationCase cases[] = {
        {"Bonus on reels 2, 3 and 4",
         {{1, 2, 3}, {12, 4, 5}, {1, 12, 3}, {4, 5, 12}, {1, 2, 3}},
         {0, 1, 2},
         false},
        {"Bonus on reels 2 and 4 only",
         {{1, 2, 3}, {12, 4, 5}, {1, 2, 3}, {4, 5, 12}, {1, 2, 3}},
         {0},
         false},
        {"Bonus on reels 3 and 4 only", {{1, 2, 3}, {3, 4, 5}, {1, 12, 3}, {4, 5, 12}, {1, 2, 3}}, {}, false},
        {"the bite on reel 3", {{1, 2, 3}, {3, 4, 5}, {11, 2, 3}, {4, 5, 6}, {1, 2, 3}}, {}, true},
        {"the bite after a Bonus pair", {{1, 2, 3}, {12, 4, 5}, {11, 2, 3}, {4, 5, 6}, {1, 2, 3}}, {0}, true},
    };
    LoadedMachine loaded(*this);
    TestDazurar& machine = loaded.machine;
    for (const AnticipationCase& c : cases) {
        // Null entries in anticipationSamples are skipped. The Stop calls clear the previous case,
        // so each case starts silent.
        for (ZandorSample* sample : machine.anticipationSamples)
            if (sample) sample->Stop();
        machine.biteAnticipationSample->Stop();
        // The whole window is set before any reel is reported, while each call is also passed that
        // reel's own column.
        machine.SetWindow(c.window);
        // Reels are reported in stopping order, 0 to 4, as they stop during a spin.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.PlayAnticipationSound(reel, c.window[reel]);
        // Each of the three samples must be playing exactly when its index is listed in
        // samplesPlayed.
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(),
                      std::count(c.samplesPlayed.begin(), c.samplesPlayed.end(), sample) > 0)
                << c.name << " sample " << sample + 1;
        EXPECT_EQ(machine.biteAnticipationSample->IsPlaying(), c.bite) << c.name;
    }
}

TEST_F(DazurarSounds, CountUpLoopEndsOnItsBeat) {
    LoadedMachine loaded(*this);
    TestDazurar& machine = loaded.machine;
    machine.StartCountUpLoopSound();
    // The start time is taken once the loop has started, so the elapsed time below is measured
    // from the loop's beginning.
    const uint32_t start = timeGetTime();
    // Stopping at 1230 ms falls inside the third beat. The test expects two whole periods counted,
    // and the loop to run on to that beat's end.
    Frame(1230);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    // The clock advances in 10 ms steps until fading begins, and stops advancing on the frame
    // where it does. From 1230 ms, 27 steps land exactly on 1500 ms. The 5000 ms cap ends the loop
    // if fading never starts.
    while (!machine.countUpLoopFading && timeGetTime() - start < 5000) {
        machine.UpdateSounds();
        if (!machine.countUpLoopFading) Frame(10);
    }
    EXPECT_EQ(timeGetTime() - start, 1500u); // the third beat's end
    // The stinger is expected to be playing once the loop has faded on its beat.
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
}

} // namespace
