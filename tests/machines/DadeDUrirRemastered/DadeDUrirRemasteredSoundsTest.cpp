// The sounds of "Dade-D-Urir Remastered": the win sound of the best line with the wild's own sample, the
// jingles by kind, the count-up loop that ends on its 566 ms bar with a stinger, and the hit of each roll.
#include <string>
#include <tuple>
#include <vector>

#include "media/RandomGenerator.h"
#include "tests/machines/DadeDUrirRemastered/DadeDUrirRemasteredFixture.h"

namespace {

using DadeDUrirSounds = DadeDUrirTest;
using M = DadeDUrirRemasteredSlotGameClass;

// The machine's sample paths use this relative, backslash-separated form. Files are written with
// forward slashes through the fixture.
const std::string Folder = "..\\Sounds\\SlotGames\\DadedurirRemastered\\";

// Writes the named sound files, then loads the machine's sounds. The member machine is built
// before the constructor body runs, so LoadSounds can be called there. The destructor unloads the
// sounds.
class LoadedMachine {
  public:
    LoadedMachine(DadeDUrirTest& test, const std::vector<std::string>& files) {
        for (const std::string& name : files)
            test.WriteMachineSoundFile(name);
        machine.LoadSounds();
    }
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestDadeDUrir machine{nullptr, 0};
};

TEST_F(DadeDUrirSounds, WinSoundOfTheBestLineWithTheWildBesideIt) {
    struct Case {
        const char* name;
        std::vector<std::tuple<int32_t, int32_t>> lines; // (symbol, credits) on lines 1, 2, ...
        uint8_t wildInWin;
        const char* file;
        bool wildSamplePlays;
    };
    // The Balls' 500 beats the Strike's 20. Five wilds at 4000 play BRWild through the win sample,
    // and the extra sample stays silent. Of two lines paying 100, the first one wins.
    const Case cases[] = {
        {"a wild helped the Balls: both sound", {{1, 500}, {7, 20}}, 1, "BRBall.mp3", true},
        {"five wilds sound once, through the win sample", {{3, 10}, {8, 4000}}, 1, "BRWild.mp3", false},
        {"the first of two equal lines", {{6, 100}, {7, 100}}, 0, "BRSpare.mp3", false},
        {"a Strike line", {{2, 2}, {7, 20}}, 0, "BRStrike.mp3", false},
    };
    LoadedMachine loaded(*this, {"BRBall.mp3", "BRBeer.mp3", "BRCherries.mp3", "BRSpare.mp3", "BRStrike.mp3",
                                 "BRWild.mp3", "BRIntro.mp3"});
    TestDadeDUrir& machine = loaded.machine;
    machine.SetBet(25, 1);
    // The extra sample holds the wild's own sample from loading onward.
    EXPECT_EQ(machine.extraSample->Path(), Folder + "BRWild.mp3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The win sample is reset to the intro each time, so its path shows which file the call
        // picked.
        machine.winSample->Stop();
        machine.winSample->OpenStream(Folder + "BRIntro.mp3");
        machine.extraSample->Stop();
        machine.ClearWins();
        for (size_t line = 0; line < c.lines.size(); ++line) {
            machine.lineSymbol[line] = std::get<0>(c.lines[line]);
            machine.lineWins[line] = std::get<1>(c.lines[line]);
        }
        machine.wildInWin = c.wildInWin;
        // PlayWinSound must set this flag and clear wildInWin, as the checks below require.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1);
        EXPECT_EQ(machine.winSample->Path(), Folder + c.file);
        EXPECT_TRUE(machine.winSample->IsPlaying());
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays);
        EXPECT_EQ(machine.wildInWin, 0);
    }
}

TEST_F(DadeDUrirSounds, JinglesByKind) {
    LoadedMachine loaded(*this, {"BRIntro.mp3", "BRSmallJack.mp3", "BRLargeJack.mp3"});
    TestDadeDUrir& machine = loaded.machine;
    for (const auto& [kind, file] : {
             std::tuple{1, Folder + "BRIntro.mp3"},
             std::tuple{5, Folder + "BRSmallJack.mp3"},
             std::tuple{6, Folder + "BRLargeJack.mp3"},
             std::tuple{7, std::string("..\\sounds\\Slots\\elecbuzz.wav")},
         }) {
        // Kind 7 plays a shared file from outside the machine's folder.
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), file) << kind;
        EXPECT_EQ(machine.lastJingleKind, kind);
    }
}

// The loop plays on to the end of its 566 ms bar, the stinger sounds and the loop fades out in 100 ms.
TEST_F(DadeDUrirSounds, CountUpLoopEndsOnItsBarWithTheStinger) {
    LoadedMachine loaded(*this, {"BRCounterLoop.wav", "BRStinger.wav"});
    TestDadeDUrir& machine = loaded.machine;
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    // A stop at 700 ms falls in the second 566 ms bar, so the loop must play on until 1132 ms.
    Frame(700);
    machine.StopCountUpLoopSound();
    // One bar had been completed when the stop came.
    EXPECT_EQ(machine.countUpLoopPeriods, 1);
    Frame(431); // 1131 ms: still in the second bar
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    Frame(1);
    machine.UpdateSounds();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    // At 1233 ms the 100 ms fade has run out.
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
    // No loop during free spins.
    machine.freeSpinsRunning = 1;
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
}

// Each roll sounds the hit of its pins.
TEST_F(DadeDUrirSounds, RollPlaysTheHitOfItsPins) {
    std::vector<std::string> files;
    for (int pins = 0; pins <= 10; ++pins)
        files.push_back("Bonus/BRHit" + std::to_string(pins) + ".mp3");
    LoadedMachine loaded(*this, files);
    TestDadeDUrir& machine = loaded.machine;
    // A run is set before StartBonusGame, as a trigger would leave it.
    machine.triggerRun = 3;
    machine.spinState = M::Aiming;
    machine.StartBonusGame();
    // Seeded alike, a separate generator gives the machine's draw: the roll is the first
    // NextUInt32 modulo 11, so 0 to 10 pins.
    RandomGenerator mirror;
    for (uint32_t seed : {3u, 4u, 5u}) {
        SeedRandom(seed);
        mirror.Seed(seed);
        const uint32_t pins = mirror.NextUInt32() % 11;
        machine.spinState = M::Aiming;
        machine.HandleBonusGameClick(400, 500);
        EXPECT_EQ(machine.roll, static_cast<int32_t>(pins));
        // The hit files sit in a Bonus subfolder, and the loaded paths use backslashes.
        EXPECT_EQ(machine.hitSounds[pins]->Path(), Folder + "Bonus\\BRHit" + std::to_string(pins) + ".mp3");
        EXPECT_TRUE(machine.hitSounds[pins]->IsPlaying()) << pins;
    }
}

} // namespace
