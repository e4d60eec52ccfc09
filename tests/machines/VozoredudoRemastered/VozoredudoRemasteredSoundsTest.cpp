// The sounds of "Vozoredudo Remastered": the spoken win sound of the best line, the jingles by kind and
// the count-up loop that ends on its beat with a stinger.
#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/machines/VozoredudoRemastered/VozoredudoRemasteredFixture.h"

namespace {

using VozoredudoSounds = VozoredudoTest;

// This is the path prefix the machine's samples report, so each expected file is compared as
// Folder plus its name.
const std::string Folder = "..\\Sounds\\SlotGames\\VozoredudoRemastered\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // Each listed file is written to the machine's sound folder before LoadSounds runs, so the
    // samples the tests inspect have a file to open.
    explicit LoadedMachine(VozoredudoTest& test) {
        for (const char* name :
             {"SBReelStop.mp3", "SBLeverPull.mp3", "SBStoryboard.mp3", "SBWild.mp3", "SBBonusTrig1.mp3",
              "SBBonusTrig2.mp3", "SBBonusTrig3.mp3", "SBCounterLoop.wav", "SBStinger.wav",
              "SBWildOverlay.mp3", "SBAce.mp3", "SBKing.mp3", "SBCat.mp3", "SBHat.mp3", "SBScatter.mp3",
              "SBIntro.mp3", "SBSmalljack.mp3", "SBLargejack.mp3"})
            test.WriteSoundFile(name);
        machine.LoadSounds();
    }
    // Sounds are unloaded before the machine is destroyed.
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestVozoredudo machine{nullptr, 0};
};

struct WinSoundCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> lines; // (symbol, credits) on lines 1, 2, ...
    // Credits put on the scatter pseudo-line.
    int32_t scatter;
    uint8_t wildInWin;
    const char* file; // null: no win sound
    // Whether extraSample is expected to be playing after the call.
    bool wildSamplePlays;
};

TEST_F(VozoredudoSounds, WinSoundOfTheBestLine) {
    const WinSoundCase cases[] = {
        {"equal best lines: the lower line's symbol", {{0, 0}, {2, 10}, {7, 10}}, 0, 0, "SBKing.mp3", false},
        {"a larger later line", {{2, 10}, {7, 20}}, 0, 0, "SBHat.mp3", false},
        {"a scatter equal to the best line does not take over", {{1, 40}}, 40, 0, "SBAce.mp3", false},
        {"a larger scatter does", {{1, 20}}, 40, 0, "SBScatter.mp3", false},
        {"the BlackCat speaks as the Cat", {{5, 5}}, 0, 0, "SBCat.mp3", false},
        {"Wilds' own line: their sound, no second one", {{11, 50}}, 0, 1, "SBWild.mp3", false},
        {"a Hat won with a Wild: its sound, then the wild sample", {{7, 100}}, 0, 1, "SBHat.mp3", true},
        {"nothing won: silence", {}, 0, 0, nullptr, false},
    };
    LoadedMachine loaded(*this);
    TestVozoredudo& machine = loaded.machine;
    machine.SetBet(20, 1);
    for (const WinSoundCase& c : cases) {
        // Each case starts with winSample stopped and reopened on the intro file. The path check
        // therefore depends on what this case plays, and the silent case can show that nothing
        // started.
        machine.winSample->Stop();
        machine.winSample->OpenStream(Folder + "SBIntro.mp3");
        machine.extraSample->Stop();
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        for (size_t line = 0; line < c.lines.size(); ++line) {
            machine.lineSymbol[line] = c.lines[line].first;
            machine.lineWins[line] = c.lines[line].second;
        }
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        // PlayWinSound sets this to 1 even when nothing was won.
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
        // The wild flag is cleared by every call, whatever sound was chosen.
        EXPECT_EQ(machine.wildInWin, 0) << c.name;
    }
}

TEST_F(VozoredudoSounds, JinglesByKind) {
    LoadedMachine loaded(*this);
    TestVozoredudo& machine = loaded.machine;
    // Volumes run from 0 to 255, so 51 is 20 per cent and 153 is 60 per cent. Kind 1 plays at the
    // music volume; kinds 5 and 6 play at the effects volume.
    Preferences.musicVolume = 51;    // 20 per cent
    Preferences.effectsVolume = 153; // 60 per cent
    const std::tuple<int32_t, std::string, int> cases[] = {
        {1, "SBIntro.mp3", 20},
        {5, "SBSmalljack.mp3", 60},
        {6, "SBLargejack.mp3", 60},
    };
    for (const auto& [kind, file, volume] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.lastJingleKind, kind);
        EXPECT_EQ(machine.jingleSample->Path(), Folder + file) << kind;
        EXPECT_EQ(machine.jingleSample->GetVolume(), volume) << kind;
    }
}

// The loop ends on the 600-ms beat it was in when the count stopped: the stinger, then a 100-ms fade.
TEST_F(VozoredudoSounds, CountUpStingerOnTheBeat) {
    // A stop at 250 ms falls in the beat from 0 to 600, so the stinger comes at 600. A stop at
    // 1300 falls in the beat from 1200 to 1800, so it comes at 1800.
    const std::tuple<uint32_t, uint32_t> cases[] = {{250, 600}, {1300, 1800}};
    for (const auto& [stopAt, stingerAt] : cases) {
        LoadedMachine loaded(*this);
        TestVozoredudo& machine = loaded.machine;
        machine.StartCountUpLoopSound();
        EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
        Frame(stopAt);
        machine.StopCountUpLoopSound();
        // The clock stops one millisecond short of the beat: the loop still plays and the stinger
        // has not started.
        Frame(stingerAt - stopAt - 1);
        machine.UpdateSounds();
        EXPECT_FALSE(machine.countUpStingerSample->IsPlaying()) << stopAt;
        EXPECT_TRUE(machine.countUpLoopSample->IsPlaying()) << stopAt;
        Frame(1);
        machine.UpdateSounds();
        EXPECT_TRUE(machine.countUpStingerSample->IsPlaying()) << stopAt;
        EXPECT_TRUE(machine.countUpLoopFading) << stopAt;
        // The fade lasts 100 ms, so 101 more milliseconds see the loop stopped and the fade flag
        // cleared.
        Frame(101);
        machine.UpdateSounds();
        EXPECT_FALSE(machine.countUpLoopSample->IsPlaying()) << stopAt;
        EXPECT_FALSE(machine.countUpLoopFading) << stopAt;
    }
}

} // namespace
