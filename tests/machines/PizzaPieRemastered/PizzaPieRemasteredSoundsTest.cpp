// The sounds of "Divaz Evi Remastered": the two anticipation samples of the trigger, the win sound that
// the Slice leaves to other wins, the jingles and the count-up loop's stinger.
#include <string>
#include <tuple>
#include <vector>

#include "tests/machines/PizzaPieRemastered/PizzaPieRemasteredFixture.h"

namespace {

using PizzaPieSounds = PizzaPieTest;
using Machine = PizzaPieRemasteredSlotGameClass;

const std::string Folder = "..\\Sounds\\SlotGames\\PizzaPieRemastered\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // The machine member is constructed before this body runs. The sound files are therefore
    // written after it exists but before LoadSounds reads them.
    explicit LoadedMachine(PizzaPieTest& test) {
        for (const char* name :
             {"PPRReelStop.mp3", "PPRLeverPull.mp3", "PPRStoryboard.mp3", "PPRWild.mp3", "PPRBonusTrig1.mp3",
              "PPRBonusTrig2.mp3", "PPRCounterLoop.wav", "PPRStinger.wav", "PPRIntro.mp3", "PPRSmallJack.mp3",
              "PPRLargeJack.mp3", "PPRShakers.mp3", "PPRScatter.mp3", "PPRTomato.mp3"})
            test.WriteSoundFile(name);
        machine.LoadSounds();
    }
    // Sounds are unloaded when the helper goes out of scope at the end of each test.
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestPizzaPie machine{nullptr, 0};
};

struct AnticipationCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    // Sample 1 plays as reel 1 stops. The bonus symbol alone starts neither sample.
    bool first;  // sample 1 as reel 1 stops
    bool second; // sample 2 as reel 5 stops
};

TEST_F(PizzaPieSounds, AnticipationOfTheWildAndTheBonusSymbol) {
    LoadedMachine loaded(*this);
    TestPizzaPie& machine = loaded.machine;
    const AnticipationCase cases[] = {
        {"wild and bonus", {{1, 12, 3}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {11, 2, 3}}, true, true},
        {"the wild alone", {{12, 2, 3}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, true, false},
        {"the bonus symbol alone", {{1, 2, 3}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 11}}, false, false},
        {"neither", {{1, 2, 3}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, false, false},
    };
    for (const AnticipationCase& c : cases) {
        // Every sample is stopped before each case, so a sample left playing by the last case
        // cannot pass this one.
        for (ZandorSample* sample : machine.anticipationSamples)
            if (sample) sample->Stop();
        machine.SetWindow(c.window);
        // Reels are reported in stopping order, each with its own column of the window. Sample 2
        // depends on the wild already seen on reel 1.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.PlayAnticipationSound(reel, c.window[reel]);
        EXPECT_EQ(machine.anticipationSamples[0]->IsPlaying(), c.first) << c.name;
        EXPECT_EQ(machine.anticipationSamples[1]->IsPlaying(), c.second) << c.name;
    }
}

struct WinSoundCase {
    const char* name;
    int32_t lineSymbols[2]; // lines 1 and 2
    int32_t lineCredits[2];
    int32_t scatter;
    const char* file; // null: no win sound
};

// Slice wins never choose a win sound, however large. The other wins compete by size: a 150
// scatter beats a 75 Tomato, while a 30 scatter does not.
TEST_F(PizzaPieSounds, SlicesChooseNoWinSound) {
    const WinSoundCase cases[] = {
        {"a Slice alone is silent", {8, 0}, {100, 0}, 0, nullptr},
        {"a smaller Shakers win beside a larger Slice win sounds", {8, 7}, {100, 25}, 0, "PPRShakers.mp3"},
        {"a larger scatter replaces the Tomato", {9, 0}, {75, 0}, 150, "PPRScatter.mp3"},
        {"the Tomato beats a smaller scatter", {9, 0}, {75, 0}, 30, "PPRTomato.mp3"},
    };
    LoadedMachine loaded(*this);
    TestPizzaPie& machine = loaded.machine;
    machine.SetBet(15, 1);
    for (const WinSoundCase& c : cases) {
        machine.winSample->Stop();
        // The Intro stream is opened without playing, so a case that chooses nothing leaves the
        // sample stopped, and a stale path cannot match an expected file.
        machine.winSample->OpenStream(Folder + "PPRIntro.mp3");
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        for (int line = 0; line < 2; ++line) {
            machine.lineSymbol[line] = c.lineSymbols[line];
            // Both lines get a run of three. Only the symbol and credits differ from case to case.
            machine.lineRunLength[line] = 3;
            machine.lineWins[line] = c.lineCredits[line];
        }
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = 0;
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        // winSoundChosen becomes 1 even when no sound is picked, as in the silent Slice case.
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        EXPECT_EQ(machine.winSample->IsPlaying(), c.file != nullptr) << c.name;
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
        }
    }
}

TEST_F(PizzaPieSounds, JinglesByKind) {
    LoadedMachine loaded(*this);
    TestPizzaPie& machine = loaded.machine;
    // Kinds 1, 5 and 6 use this machine's folder. Kind 7 uses a shared sound from another folder.
    const std::tuple<int32_t, std::string> cases[] = {
        {1, Folder + "PPRIntro.mp3"},
        {5, Folder + "PPRSmallJack.mp3"},
        {6, Folder + "PPRLargeJack.mp3"},
        {7, "..\\sounds\\Slots\\elecbuzz.wav"},
    };
    for (const auto& [kind, file] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), file) << kind;
    }
}

// Stopped 1000 ms after it started (two whole periods of 429 ms), the loop plays to the end of its third
// period: the stinger sounds at 1287 ms, then the loop fades out over 100 ms.
TEST_F(PizzaPieSounds, CountUpStingerAtTheEndOfThePeriod) {
    LoadedMachine loaded(*this);
    TestPizzaPie& machine = loaded.machine;
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    Frame(1000);
    machine.StopCountUpLoopSound();
    // 1000 ms holds two whole 429 ms periods: 858 ms, with 142 ms left over.
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    // At 1286 ms the third period has not yet ended. One more millisecond reaches 3 × 429 = 1287.
    Frame(286);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    Frame(1);
    machine.UpdateSounds();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    EXPECT_TRUE(machine.countUpLoopFading);
    // The fade lasts 100 ms, so one millisecond past it the loop has stopped and the fade flag is
    // cleared.
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
    EXPECT_FALSE(machine.countUpLoopFading);
}

} // namespace
