// The sounds of "Dad Edovoz Remastered": the win sound of the best line (never the Scroll's), the Wild's
// own sound, the jingles and the count-up loop that ends on its 429-ms beat.
#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/machines/TheOrientRemastered/TheOrientRemasteredFixture.h"

namespace {

using TheOrientSounds = TheOrientTest;

// This is the relative folder the machine loads its sounds from. winSample->Path() is compared
// against Folder + file name.
const std::string Folder = "..\\Sounds\\SlotGames\\TheOrientRemastered\\";

// The constructor writes every file the machine loads, plus the shared buzz sound, before calling
// LoadSounds. The destructor unloads them however the test ends.
class LoadedMachine {
  public:
    explicit LoadedMachine(TheOrientTest& test) {
        for (const char* name : {"TORReelStop.mp3", "TORLeverPull.mp3", "TORStoryboard.mp3", "TORWild.mp3",
                                 "TORCounterLoop.wav", "TORStinger.wav", "TORWild1.mp3", "TORWild2.mp3",
                                 "TORWild3.mp3", "TORCaligraphy.mp3", "TORDragon.mp3", "TORWoman.mp3",
                                 "TORScatter.mp3", "TORIntro.mp3", "TORSmallJack.mp3", "TORLargeJack.mp3"})
            test.WriteSoundFile(name);
        // The buzz sound lies outside the machine's folder. Jingle kind 7 opens it through its own
        // "..\\sounds\\Slots\\" path.
        test.WriteSoundFileAt("Sounds/Slots/elecbuzz.wav");
        machine.LoadSounds();
    }
    ~LoadedMachine() { machine.UnloadSounds(); }
    // Members are built before the constructor body runs, so this machine exists when the body
    // calls LoadSounds.
    TestTheOrient machine{nullptr, 0};
};

struct WinSoundCase {
    const char* name;
    // Entry i is placed in lineSymbol[i] and lineWins[i], that is, on line i + 1.
    std::vector<std::pair<int32_t, int32_t>> lines; // (symbol, credits) on lines 1, 2, ...
    int32_t scatter;
    uint8_t wildInWin;
    const char* file; // null: no win sound
    bool wildSoundPlays;
};

// PlayWinSound plays the sound of the line with the most credits, skipping the Scroll (symbol 4).
// On equal credits the first line wins, and the scatter takes over only when strictly larger.
// After a non-Wild line won through Wilds, the Wild sound also plays on extraSample.
TEST_F(TheOrientSounds, WinSoundOfTheBestLine) {
    const WinSoundCase cases[] = {
        {"the Scroll never speaks, the next best does",
         {{4, 200}, {1, 10}},
         0,
         0,
         "TORCaligraphy.mp3",
         false},
        {"a Scroll alone: silence", {{4, 200}}, 0, 0, nullptr, false},
        {"equal lines: the first", {{8, 20}, {2, 20}}, 0, 0, "TORWoman.mp3", false},
        {"a scatter equal to the best line does not take over", {{2, 50}}, 50, 0, "TORDragon.mp3", false},
        {"a larger scatter does", {{2, 50}}, 51, 0, "TORScatter.mp3", false},
        {"a Wild line: its own sound, the flag cleared", {{10, 60}}, 0, 1, "TORWild.mp3", false},
        {"a Woman through Wilds: hers, then the Wild's", {{8, 300}}, 0, 1, "TORWoman.mp3", true},
    };
    LoadedMachine loaded(*this);
    TestTheOrient& machine = loaded.machine;
    machine.SetBet(25, 1);
    for (const WinSoundCase& c : cases) {
        machine.winSample->Stop();
        // Reopening the intro gives each case a known path, so an earlier case's file cannot pass
        // the Path check.
        machine.winSample->OpenStream(Folder + "TORIntro.mp3");
        machine.extraSample->Stop();
        // Both arrays are cleared each round so lines from the previous case do not linger.
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        for (size_t line = 0; line < c.lines.size(); ++line) {
            machine.lineSymbol[line] = c.lines[line].first;
            machine.lineWins[line] = c.lines[line].second;
        }
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        machine.winSoundChosen = 0;

        machine.PlayWinSound();
        // winSoundChosen becomes 1 even when nothing plays, and every case leaves wildInWin at 0.
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSoundPlays) << c.name;
        EXPECT_EQ(machine.wildInWin, 0) << c.name;
    }
}

// Kind 1 plays at the music volume and the others at the effects volume, scaled from 0–255 to per
// cent: 51 gives 20 and 153 gives 60.
TEST_F(TheOrientSounds, JinglesByKind) {
    LoadedMachine loaded(*this);
    TestTheOrient& machine = loaded.machine;
    Preferences.musicVolume = 51;    // 20 per cent
    Preferences.effectsVolume = 153; // 60 per cent
    const std::tuple<int32_t, std::string, int> cases[] = {
        {1, Folder + "TORIntro.mp3", 20},
        {5, Folder + "TORSmallJack.mp3", 60},
        {6, Folder + "TORLargeJack.mp3", 60},
        {7, "..\\sounds\\Slots\\elecbuzz.wav", 60},
    };
    for (const auto& [kind, file, volume] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), file) << kind;
        EXPECT_EQ(machine.jingleSample->GetVolume(), volume) << kind;
    }
}

// Stopping the loop after 200 ms counts no full 429-ms period. The stinger then waits for the
// beat: at 428 ms it has not played, at 429 ms it has, and by 530 ms the loop sample is silent.
TEST_F(TheOrientSounds, CountUpStingerOnThe429MsBeat) {
    LoadedMachine loaded(*this);
    TestTheOrient& machine = loaded.machine;
    machine.StartCountUpLoopSound();
    Frame(200);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 0);
    Frame(228);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    Frame(1);
    machine.UpdateSounds();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
}

} // namespace
