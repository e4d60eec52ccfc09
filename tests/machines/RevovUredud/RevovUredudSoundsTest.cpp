// The sounds of "Revov Uredud": the feature sound of each trigger, the landing sounds of both
// features, and the win sound of the best line among the sweets that have one.
#include <string>
#include <utility>
#include <vector>

#include "tests/machines/RevovUredud/RevovUredudFixture.h"

namespace {

using RevovUredudSounds = RevovUredudTest;
using M = RevovUredudSlotGameClass;

// Sample paths are compared as this folder plus the file name.
const std::string Folder = "..\\Sounds\\SlotGames\\RevovUredud\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // The files are written before LoadSounds so each sample can open. The machine member is
    // already built when this body runs.
    explicit LoadedMachine(RevovUredudTest& test) {
        for (const char* name :
             {"STReelStop.mp3", "STLeverPull.mp3", "STStoryboard.mp3", "STFreeSpinBonus.mp3",
              "STHyperspinBonus.mp3", "STWild.mp3", "STFreeSpinTrig1.mp3", "STFreeSpinTrig2.mp3",
              "STFreeSpinTrig3.mp3", "STFreeSpinTrig4.mp3", "STFreeSpinTrig5.mp3", "STHyperSpinTrig1.mp3",
              "STHyperSpinTrig2.mp3", "STCandyCorn.mp3", "STGumdrops.mp3", "STHearts.mp3", "STMint.mp3"})
            test.WriteMachineSoundFile(name);
        machine.LoadSounds();
    }
    // The sounds are unloaded when the test's machine goes out of scope.
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestRevovUredud machine{nullptr, 0};
};

TEST_F(RevovUredudSounds, TheFeatureSoundFollowsTheTrigger) {
    LoadedMachine loaded(*this);
    TestRevovUredud& machine = loaded.machine;
    struct Case {
        const char* name;
        int32_t inGame;
        uint8_t freeSpins;
        int32_t kind;
        const char* file; // null: an empty sample
    };
    // The trigger sound needs both the flag and the matching featureKind. An in-game trigger with
    // the free-spin kind, or no trigger at all, still leaves a sample, but one whose path is
    // empty.
    const Case cases[] = {
        {"hyper spin", 1, 0, M::HyperSpinKind, "STHyperspinBonus.mp3"},
        {"free spins", 0, 1, M::FreeSpinsKind, "STFreeSpinBonus.mp3"},
        {"a trigger of the other kind", 1, 0, M::FreeSpinsKind, nullptr},
        {"neither", 0, 0, M::HyperSpinKind, nullptr},
    };
    for (const Case& c : cases) {
        machine.inGameBonusTriggered = c.inGame;
        machine.freeSpinsTriggered = c.freeSpins;
        machine.featureKind = c.kind;
        machine.PlayFeatureTriggerSound();
        ASSERT_NE(machine.featureTriggerSample, nullptr) << c.name;
        EXPECT_EQ(machine.featureTriggerSample->Path(), c.file ? Folder + c.file : std::string()) << c.name;
    }
}

TEST_F(RevovUredudSounds, LandingSoundsFollowTheStoppedReels) {
    LoadedMachine loaded(*this);
    TestRevovUredud& machine = loaded.machine;
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t reel;
        int32_t hyperSample;    // -1 none
        int32_t freeSpinSample; // -1 none
    };
    // From these cases: a hyperspin on reel 1 plays hyper sample 0, and reel 5 then plays sample
    // 1, but reel 5 alone plays nothing. Bonus sweets on an unbroken run of reels 1 to n play
    // free-spin sample n - 1 on reel n, and a gap silences the later reels.
    const Case cases[] = {
        {"hyperspin on reel 1", {{1, 12, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 0, 0, -1},
        {"hyperspin on reels 1 and 5", {{1, 12, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {12, 2, 3}}, 4, 1, -1},
        {"hyperspin on reel 5 alone", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {12, 2, 3}}, 4, -1, -1},
        {"bonus sweets on reels 1 to 3", {{9, 2, 3}, {1, 10, 3}, {1, 2, 11}, {1, 2, 3}, {1, 2, 3}}, 2, -1, 2},
        {"bonus sweets on reels 1, 3 and 5: reel 3",
         {{9, 2, 3}, {1, 2, 3}, {1, 2, 11}, {1, 2, 3}, {1, 2, 9}},
         2,
         -1,
         -1},
        {"bonus sweets on reels 1, 3 and 5: reel 5",
         {{9, 2, 3}, {1, 2, 3}, {1, 2, 11}, {1, 2, 3}, {1, 2, 9}},
         4,
         -1,
         -1},
        {"bonus sweet on reel 1", {{1, 2, 10}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 0, -1, 0},
    };
    for (const Case& c : cases) {
        // Every sample is stopped first, so only this call's sound can be playing.
        for (auto& sample : machine.hyperTriggerSamples)
            sample->Stop();
        for (auto& sample : machine.freeSpinTriggerSamples)
            sample->Stop();
        machine.SetWindow(c.window);
        // The stopped reel's own window column is passed in.
        machine.PlayAnticipationSound(c.reel, machine.reelWindow[c.reel]);
        for (int32_t i = 0; i < 2; ++i)
            EXPECT_EQ(machine.hyperTriggerSamples[i]->IsPlaying(), i == c.hyperSample) << c.name << " " << i;
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(machine.freeSpinTriggerSamples[i]->IsPlaying(), i == c.freeSpinSample)
                << c.name << " " << i;
    }
    // During free spins neither plays.
    machine.freeSpinsRunning = 1;
    machine.featureKind = M::FreeSpinsKind;
    for (auto& sample : machine.hyperTriggerSamples)
        sample->Stop();
    for (auto& sample : machine.freeSpinTriggerSamples)
        sample->Stop();
    // Outside the free spins, the 12 and 9 on reel 1 would play sample 0 of each kind.
    machine.SetWindow({{1, 12, 9}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
    machine.PlayAnticipationSound(0, machine.reelWindow[0]);
    EXPECT_FALSE(machine.hyperTriggerSamples[0]->IsPlaying());
    EXPECT_FALSE(machine.freeSpinTriggerSamples[0]->IsPlaying());
}

TEST_F(RevovUredudSounds, WinSoundOfTheBestSoundingLine) {
    LoadedMachine loaded(*this);
    TestRevovUredud& machine = loaded.machine;
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> lines; // (symbol, credits) on lines 1, 2, ...
        uint8_t wildInWin;
        const char* file; // null: no win sound
        bool wildSamplePlays;
    };
    // The line with the most credits among sweets that have a sound is chosen, the first one on a
    // tie. The gumball's 50 is passed over for Hearts' 5. A win with a wild adds the wild sample,
    // except when the wild's own line is chosen.
    const Case cases[] = {
        {"a gumball line has no sound of its own", {{2, 50}, {5, 5}}, 0, "STHearts.mp3", false},
        {"equal lines: the first", {{3, 25}, {7, 25}}, 0, "STGumdrops.mp3", false},
        {"only silent sweets", {{4, 10}, {8, 15}, {9, 5}}, 0, nullptr, false},
        {"a line won with a wild: its sound and the wild's", {{1, 50}}, 1, "STCandyCorn.mp3", true},
        {"the wild's own line", {{13, 100}, {7, 15}}, 1, "STWild.mp3", false},
    };
    machine.SetBet(20, 1);
    for (const Case& c : cases) {
        machine.winSample->Stop();
        machine.extraSample->Stop();
        // The machine is reused, so the last case's lines are cleared.
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        for (size_t line = 0; line < c.lines.size(); ++line) {
            machine.lineSymbol[line] = c.lines[line].first;
            machine.lineWins[line] = c.lines[line].second;
        }
        machine.wildInWin = c.wildInWin;
        // winSoundChosen goes to 1 in every case, even when no sample plays.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays) << c.name;
    }
}

} // namespace
