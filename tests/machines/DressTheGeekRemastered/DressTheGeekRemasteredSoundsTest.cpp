// The sounds of "Zizir Ore Vevi Remastered": the Logo anticipation on reels 3, 4 and 5, the win sound
// with its drawn Robot and Geek files, the jingles and the count-up loop's stinger.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "media/RandomGenerator.h"
#include "tests/machines/DressTheGeekRemastered/DressTheGeekRemasteredFixture.h"

namespace {

using DressTheGeekSounds = DressTheGeekTest;

// Every sample path the tests compare starts with this folder, except the buzz jingle, which comes
// from a shared folder.
const std::string Folder = "..\\Sounds\\SlotGames\\DressTheGeekRemastered\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // Each file the machine loads is written through the fixture before LoadSounds runs, so the
    // load finds every file on disk.
    explicit LoadedMachine(DressTheGeekTest& test) {
        for (const char* name :
             {"DTGRReelStop.mp3",   "DTGRLeverPull.mp3",   "DTGRStoryboard.mp3", "DTGRBonus.mp3",
              "DTGRWild1.mp3",      "DTGRWild2.mp3",       "DTGRWild3.mp3",      "DTGRWild4.mp3",
              "DTGRBonusTrig1.mp3", "DTGRBonusTrig2.mp3",  "DTGRBonusTrig3.mp3", "DTGRChess.mp3",
              "DTGRLaptop.mp3",     "DTGRRobot1.mp3",      "DTGRRobot2.mp3",     "DTGRRobot3.mp3",
              "DTGRRobot4.mp3",     "DTGRRobot5.mp3",      "DTGRIntro.mp3",      "DTGRSmallJack.mp3",
              "DTGRLargeJack.mp3",  "DTGRCounterLoop.wav", "DTGRStinger.wav"})
            test.WriteSoundFile(name);
        machine.LoadSounds();
    }
    // Unloading here releases the samples when the test ends, however the test ends.
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestDressTheGeek machine{nullptr, 0};
};

// The cases put symbol 10 wherever their names place a Logo.
struct AnticipationCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    // Indexes 0 to 2 of anticipationSamples that must be playing once all five reels have stopped.
    std::vector<int32_t> samplesPlayed; // after reels 1 to 5 stopped in turn
};

// The cases show a chain: sample k plays only when reels 3 up to 3 + k all hold a Logo, so a Logo
// on reel 5 with none on reel 4 adds nothing.
TEST_F(DressTheGeekSounds, AnticipationByReelsThreeFourFive) {
    LoadedMachine loaded(*this);
    TestDressTheGeek& machine = loaded.machine;
    const AnticipationCase cases[] = {
        {"Logos on reels 3 and 4 only", {{1, 2, 3}, {3, 4, 5}, {10, 2, 3}, {4, 10, 6}, {1, 2, 3}}, {0, 1}},
        {"a Logo on reel 5 alone", {{1, 2, 3}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 10}}, {}},
        {"reels 3, 4 and 5", {{1, 2, 3}, {3, 4, 5}, {1, 2, 10}, {10, 5, 6}, {1, 10, 3}}, {0, 1, 2}},
        {"reels 3 and 5 without 4", {{1, 2, 3}, {3, 4, 5}, {1, 2, 10}, {4, 5, 6}, {1, 10, 3}}, {0}},
    };
    for (const AnticipationCase& c : cases) {
        // Samples are stopped between cases so that one left playing by the previous case cannot
        // pass this case's check. The null check skips a slot that holds no sample.
        for (ZandorSample* sample : machine.anticipationSamples)
            if (sample) sample->Stop();
        machine.SetWindow(c.window);
        // The reels are fed in stop order, from 1 to 5, as the game would see them.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.PlayAnticipationSound(reel, c.window[reel]);
        // count > 0 just tests whether this sample index is listed in the case.
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(),
                      std::count(c.samplesPlayed.begin(), c.samplesPlayed.end(), sample) > 0)
                << c.name << " sample " << sample + 1;
    }
}

// The generator's next outputs after a seed, as the game would see them.
std::vector<uint32_t> DrawsAfter(uint32_t seed, int count) {
    // This generator is seeded with the game's seed, so its outputs are the values the game's
    // RandomUInt32 returns from that point.
    RandomGenerator mirror;
    mirror.Seed(seed);
    std::vector<uint32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(mirror.NextUInt32());
    return draws;
}

struct WinSoundCase {
    const char* name;
    int32_t symbol; // on line 1
    int32_t credits;
    int32_t scatter;
    uint8_t wildInWin;
    bool extraAlreadyPlaying;
    int32_t draws;    // generator outputs the win sound takes
    const char* file; // the win sample's file: "%d" takes the first draw's file number
    bool extraPlays;  // the wild sample plays over it
};

TEST_F(DressTheGeekSounds, WinSoundDrawsOnlyWhatPlays) {
    const WinSoundCase cases[] = {
        {"Chess draws nothing", 2, 25, 0, 0, false, 0, "DTGRChess.mp3", false},
        {"the Robot draws one of five", 7, 25, 0, 0, false, 1, "DTGRRobot%d.mp3", false},
        {"a larger Laptop beats the Robot without its draw", 7, 25, 100, 0, false, 0, "DTGRLaptop.mp3",
         false},
        {"the Geek draws one of four and clears the wild flag", 11, 10, 0, 1, false, 1, "DTGRWild%d.mp3",
         false},
        {"a Geek that helped Chess adds a drawn wild sound", 2, 250, 0, 1, false, 1, "DTGRChess.mp3", true},
        {"no wild draw while the wild sample still plays", 2, 250, 0, 1, true, 0, "DTGRChess.mp3", true},
    };
    LoadedMachine loaded(*this);
    TestDressTheGeek& machine = loaded.machine;
    machine.SetBet(20, 1);
    const uint32_t seed = 77;
    for (const WinSoundCase& c : cases) {
        // The extra sample gets a stream so that PlayOnce has something to play when a case needs
        // it already running.
        machine.winSample->Stop();
        machine.extraSample->Stop();
        machine.extraSample->OpenStream(Folder + "DTGRIntro.mp3");
        if (c.extraAlreadyPlaying) machine.extraSample->PlayOnce(50);
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        machine.lineSymbol[0] = c.symbol;
        machine.lineRunLength[0] = 3;
        machine.lineWins[0] = c.credits;
        // The scatter amount decides the Laptop case: a scatter of 100 outweighs the Robot's 25
        // line credits.
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        // Resetting the flag shows that this PlayWinSound call is the one that sets it.
        machine.winSoundChosen = 0;
        SeedRandom(seed);
        const std::vector<uint32_t> draws = DrawsAfter(seed, 2);

        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        // The next game draw shows how many draws the win sound used. Chess uses none, so the next
        // draw equals draws[0]. The Robot uses one, so it equals draws[1].
        EXPECT_EQ(RandomUInt32(), draws[c.draws]) << c.name << ": draws taken";
        char file[64];
        // For example, draws[0] = 13 gives Robot 13 % 5 + 1 = 4 or Wild (13 & 3) + 1 = 2. When the
        // pattern has no %d, snprintf ignores the number.
        const int number = static_cast<int>(c.symbol == 7 ? draws[0] % 5 + 1 : (draws[0] & 3) + 1);
        std::snprintf(file, sizeof file, c.file, number);
        EXPECT_EQ(machine.winSample->Path(), Folder + file) << c.name;
        EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.extraPlays) << c.name;
        // An extra sample that was already playing keeps its Intro path, so the drawn wild file is
        // checked only when it was just started.
        if (c.extraPlays && !c.extraAlreadyPlaying) {
            std::snprintf(file, sizeof file, "DTGRWild%d.mp3", static_cast<int>(draws[0] & 3) + 1);
            EXPECT_EQ(machine.extraSample->Path(), Folder + file) << c.name;
        }
        // Only the Geek case, symbol 11, expects the wild flag cleared.
        if (c.symbol == 11) {
            EXPECT_EQ(machine.wildInWin, 0) << c.name;
        }
    }
}

TEST_F(DressTheGeekSounds, JinglesByKind) {
    LoadedMachine loaded(*this);
    TestDressTheGeek& machine = loaded.machine;
    const std::tuple<int32_t, std::string> cases[] = {
        {1, Folder + "DTGRIntro.mp3"},
        {5, Folder + "DTGRSmallJack.mp3"},
        {6, Folder + "DTGRLargeJack.mp3"},
        {7, "..\\sounds\\Slots\\elecbuzz.wav"},
    };
    for (const auto& [kind, file] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), file) << kind;
    }
}

// Stopped 1000 ms after it started (two whole beats of 405 ms), the loop plays on to the end of its
// third beat, then the stinger sounds and the loop fades out over 100 ms.
TEST_F(DressTheGeekSounds, CountUpStingerAtTheEndOfTheBeat) {
    LoadedMachine loaded(*this);
    TestDressTheGeek& machine = loaded.machine;
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    Frame(1000);
    machine.StopCountUpLoopSound();
    // 1000 ms holds two whole beats of 405 ms: 1000 / 405 = 2.
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    // The third beat ends at 3 × 405 = 1215 ms. At 1000 + 214 = 1214 the stinger must still wait,
    // and the single extra millisecond below reaches the end of the beat.
    Frame(214);
    // Frame only moves the clock forward. UpdateSounds is the call that acts on the new time.
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    Frame(1);
    machine.UpdateSounds();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    EXPECT_TRUE(machine.countUpLoopFading);
    // 101 ms is just past the 100 ms fade, so the loop has stopped and the fading flag is cleared.
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
    EXPECT_FALSE(machine.countUpLoopFading);
}

} // namespace
