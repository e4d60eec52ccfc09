// The sounds of "David Avuva Remastered": the anticipation of the Bonus on reels 1, 3 and 5, the win
// sound of the best line (Flamingos and the other still symbols have none), the jingles by kind, and
// the count-up loop's stinger on the next 428-ms beat.
#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "media/ZandorSample.h"
#include "tests/machines/ShadyAcresRemastered/ShadyAcresRemasteredFixture.h"

namespace {

using ShadyAcresSounds = ShadyAcresTest;

const std::string Folder = "..\\Sounds\\SlotGames\\ShadyAcres\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    explicit LoadedMachine(ShadyAcresTest& test) {
        test.WriteAllSounds();
        machine.LoadSounds();
    }
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestShadyAcres machine{nullptr, 0};
};

struct AnticipationCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    int32_t reel;   // the reel that stopped
    int32_t sample; // the anticipation sample that plays, -1 none
};

TEST_F(ShadyAcresSounds, AnticipationWhileReelsOneThreeFiveKeepShowingTheBonus) {
    LoadedMachine loaded(*this);
    TestShadyAcres& machine = loaded.machine;
    const AnticipationCase cases[] = {
        {"reel 1 shows it", {{1, 10, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 0, 0},
        {"reel 1 without it", {{1, 4, 2}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 0, -1},
        {"reels 1 and 3", {{10, 4, 2}, {3, 4, 5}, {1, 2, 10}, {4, 5, 6}, {1, 2, 3}}, 2, 1},
        {"reel 3 alone stays silent", {{1, 4, 2}, {3, 4, 5}, {1, 2, 10}, {4, 5, 6}, {1, 2, 3}}, 2, -1},
        {"reels 1, 3 and 5", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 4, 2},
        {"reels 1 and 5 without reel 3", {{10, 4, 2}, {3, 4, 5}, {1, 4, 3}, {4, 5, 6}, {1, 2, 10}}, 4, -1},
        {"reel 2 never", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 1, -1},
        {"reel 4 never", {{10, 4, 2}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 10}}, 3, -1},
    };
    for (const AnticipationCase& c : cases) {
        for (ZandorSample* sample : machine.anticipationSamples)
            if (sample) sample->Stop();
        machine.SetWindow(c.window);
        machine.PlayAnticipationSound(c.reel, c.window[c.reel]);
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(), sample == c.sample)
                << c.name << " sample " << sample + 1;
    }
}

struct WinSoundCase {
    const char* name;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> lines; // (symbol, run, credits) on lines 1, 2, ...
    int32_t scatter;
    const char* file; // null: no win sound
};

TEST_F(ShadyAcresSounds, WinSoundOfTheBestLine) {
    const WinSoundCase cases[] = {
        {"Flamingo lines alone play nothing", {{3, 3, 20}, {3, 4, 50}}, 0, nullptr},
        {"Gnomes and Trailers play nothing", {{8, 3, 5}, {6, 3, 10}}, 0, nullptr},
        {"a Bubba line beside a larger Flamingo line", {{3, 4, 50}, {1, 3, 20}}, 0, "SABubba.mp3"},
        {"the Dog over the Bubba", {{1, 3, 20}, {2, 4, 50}}, 0, "SADog.mp3"},
        {"the first of equal pays", {{7, 3, 50}, {2, 4, 50}}, 0, "SAWoman.mp3"},
        {"leading wilds", {{11, 3, 50}}, 0, "SAWild.mp3"},
        {"a larger scatter", {{1, 3, 20}}, 60, "SAScatter.mp3"},
        {"the scatter alone", {}, 20, "SAScatter.mp3"},
    };
    LoadedMachine loaded(*this);
    TestShadyAcres& machine = loaded.machine;
    machine.SetBet(20, 1);
    for (const WinSoundCase& c : cases) {
        machine.winSample->Stop();
        machine.winSample->OpenStream(Folder + "SAIntro.mp3");
        machine.extraSample->Stop();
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
        machine.wildInWin = 1;
        machine.winSoundChosen = 0;

        machine.PlayWinSound();
        // The big-win jingles apply to every win.
        EXPECT_EQ(machine.winSoundChosen, 1) << c.name;
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
        EXPECT_FALSE(machine.extraSample->IsPlaying()) << c.name;
    }
}

TEST_F(ShadyAcresSounds, JinglesByKind) {
    LoadedMachine loaded(*this);
    TestShadyAcres& machine = loaded.machine;
    Preferences.musicVolume = 51;    // 20 per cent
    Preferences.effectsVolume = 153; // 60 per cent
    const std::tuple<int32_t, std::string, int> cases[] = {
        {1, Folder + "SAIntro.mp3", 20},
        {5, Folder + "SASmallJack.mp3", 60},
        {6, Folder + "SALargeJack.mp3", 60},
        {7, "..\\sounds\\Slots\\elecbuzz.wav", 60},
    };
    for (const auto& [kind, file, volume] : cases) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.lastJingleKind, kind);
        EXPECT_EQ(machine.jingleSample->Path(), file) << kind;
        EXPECT_EQ(machine.jingleSample->GetVolume(), volume) << kind;
    }
}

// The loop stopped 1000 ms in has played two whole beats: the stinger waits for the end of the third,
// 1284 ms from the loop's start, then the loop fades out over 100 ms.
TEST_F(ShadyAcresSounds, StingerOnTheNextBeat) {
    LoadedMachine loaded(*this);
    TestShadyAcres& machine = loaded.machine;
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    Frame(1000);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    Frame(283);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    Frame(1);
    machine.UpdateSounds();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    EXPECT_TRUE(machine.countUpLoopFading);
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
    EXPECT_FALSE(machine.countUpLoopFading);
}

} // namespace
