// The sounds of "Zozu Vadeduru": the anticipation of Zozu Vadeduru on reels 1, 3 and 5, the win sound
// of the best line (a lone leading Snare drum chooses none) and the jingles by kind.
#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "tests/machines/BandDirector/BandDirectorFixture.h"

namespace {

using BandDirectorSounds = BandDirectorTest;

// Expected sample paths are built by joining this folder with a file name and compared as strings.
const std::string Folder = "..\\Sounds\\SlotGames\\BandDirector\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // Writes every file before LoadSounds, so that each sample finds its file when it loads.
    // elecbuzz.wav goes to a separate folder and lasts 4 seconds.
    explicit LoadedMachine(BandDirectorTest& test) {
        for (const char* name :
             {"BDReelStop.mp3", "BDLeverPull.mp3", "BDStoryboard.mp3", "BDBandDirector.mp3",
              "BDSnareDrum.mp3", "BDBonus1.mp3", "BDBonus2.mp3", "BDBonus3.mp3", "BDCymbals.mp3",
              "BDTrumpet.mp3", "BDIntro.mp3", "BDSmallJack.mp3", "BDLargeJack.mp3"})
            test.WriteSoundFile(name);
        test.WriteFile("Sounds/Slots/elecbuzz.wav", 4.0);
        machine.LoadSounds();
    }
    // Unloads the samples when the test's scope ends.
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestBandDirector machine{nullptr, 0};
};

struct AnticipationCase {
    const char* name;
    // Symbols by reel and row. In the cases, symbol 10 is the one whose presence decides.
    int32_t window[ReelCount][RowCount];
    int32_t reel;   // the reel that stopped
    // Index 0 to 2 of anticipationSamples.
    int32_t sample; // the anticipation sample that plays, -1 none
};

// Reels are 0-based. Stopping reel 0, 2 or 4 plays sample 0, 1 or 2, but only when every earlier
// reel of 0, 2 and 4 also shows the symbol. Reels 1 and 3 never play one. For example, "reels 3
// and 5 without reel 1" stays silent.
TEST_F(BandDirectorSounds, AnticipationByReelsOneThreeFive) {
    LoadedMachine loaded(*this);
    TestBandDirector& machine = loaded.machine;
    const AnticipationCase cases[] = {
        {"reel 1 shows it", {{1, 10, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 0, 0},
        {"reel 1 without it", {{1, 4, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 0, -1},
        {"reels 1 and 3", {{10, 4, 2}, {3, 4, 5}, {1, 2, 10}, {4, 5, 6}, {1, 2, 3}}, 2, 1},
        {"reel 3 alone stays silent", {{1, 4, 2}, {3, 4, 5}, {1, 2, 10}, {4, 5, 6}, {1, 2, 3}}, 2, -1},
        {"reels 1, 3 and 5", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 4, 2},
        {"reels 3 and 5 without reel 1", {{1, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 4, -1},
        {"reel 2 never", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 1, -1},
        {"reel 4 never", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 3, -1},
    };
    for (const AnticipationCase& c : cases) {
        // Stops all samples first, so that only this case's call can leave one playing.
        for (ZandorSample* sample : machine.anticipationSamples)
            if (sample) sample->Stop();
        machine.SetWindow(c.window);
        machine.PlayAnticipationSound(c.reel, c.window[c.reel]);
        // Checks all three samples, so any extra sample playing also fails the case.
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), sample == c.sample)
                << c.name << " sample " << sample + 1;
    }
}

struct WinSoundCase {
    const char* name;
    // Run is the count of matching symbols on the line.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> lines; // (symbol, run, credits) on lines 1, 2, ...
    int32_t scatter;
    uint8_t wildInWin;
    const char* file; // null: no win sound
    // Whether extraSample is expected to play.
    bool snareDrumSamplePlays;
};

// PlayWinSound picks the sound of the largest win. The scatter's 18 credits beat a line's 5, so
// the Cymbals play. A single Snare drum chooses nothing on its own but leaves room for a Trumpet
// line.
TEST_F(BandDirectorSounds, WinSoundOfTheBestLine) {
    const WinSoundCase cases[] = {
        {"a lone leading Snare drum chooses no sound", {{11, 1, 2}}, 0, 0, nullptr, false},
        {"two Snare drums choose their own", {{11, 2, 10}}, 0, 0, "BDSnareDrum.mp3", false},
        {"the Snare drum's own sound stands for the wild",
         {{11, 3, 75}, {7, 3, 50}},
         0,
         1,
         "BDSnareDrum.mp3",
         false},
        {"a lone Snare drum beside a Trumpet", {{11, 1, 2}, {7, 2, 5}}, 0, 0, "BDTrumpet.mp3", false},
        {"scatter alone plays the Cymbals", {}, 18, 0, "BDCymbals.mp3", false},
        {"the larger scatter wins over a line", {{7, 2, 5}}, 18, 0, "BDCymbals.mp3", false},
        {"Clefs have no sound, their wild plays", {{2, 3, 10}}, 0, 1, nullptr, true},
    };
    LoadedMachine loaded(*this);
    TestBandDirector& machine = loaded.machine;
    machine.SetBet(9, 1);
    for (const WinSoundCase& c : cases) {
        // Reopens winSample on the intro file before each case, so the path and playing checks
        // reflect only this case's choice.
        machine.winSample->Stop();
        machine.winSample->OpenStream(Folder + "BDIntro.mp3");
        machine.extraSample->Stop();
        // Clears the line arrays, so no win left over from the previous case reaches this one.
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        std::fill(std::begin(machine.lineRunLength), std::end(machine.lineRunLength), 0);
        for (size_t line = 0; line < c.lines.size(); ++line) {
            const auto& [symbol, run, credits] = c.lines[line];
            machine.lineSymbol[line] = symbol;
            machine.lineRunLength[line] = run;
            machine.lineWins[line] = credits;
        }
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        // Reset here so the check below shows that PlayWinSound sets it, even when no sound is
        // chosen.
        machine.winSoundChosen = 0;

        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.snareDrumSamplePlays) << c.name;
        // PlayWinSound is expected to clear the wild flag after use.
        EXPECT_EQ(machine.wildInWin, 0) << c.name;
    }
}

// Kind 1 plays at the music volume (20) and the other kinds at the effects volume (60). Kind 2
// leaves the path of kind 7 in place.
TEST_F(BandDirectorSounds, JinglesByKind) {
    LoadedMachine loaded(*this);
    TestBandDirector& machine = loaded.machine;
    Preferences.musicVolume = 51;    // 20 per cent
    Preferences.effectsVolume = 153; // 60 per cent
    const std::tuple<int32_t, std::string, int> cases[] = {
        {1, Folder + "BDIntro.mp3", 20},
        {5, Folder + "BDSmallJack.mp3", 60},
        {6, Folder + "BDLargeJack.mp3", 60},
        {7, "..\\sounds\\Slots\\elecbuzz.wav", 60},
        {2, "..\\sounds\\Slots\\elecbuzz.wav", 60}, // no file of its own: the last one stays
    };
    for (const auto& [kind, file, volume] : cases) {
        machine.PlayJingle(kind, 0);
        // lastJingleKind records the kind even when the kind has no file of its own.
        EXPECT_EQ(machine.lastJingleKind, kind);
        EXPECT_EQ(machine.jingleSample->Path(), file) << kind;
        EXPECT_EQ(machine.jingleSample->GetVolume(), volume) << kind;
    }
}

} // namespace
