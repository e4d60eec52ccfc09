// The sounds of "Dad Areraz": the win sound of the best line with the wild's own sample, the reel-stop
// sound drawn before each stop, and the jingles by kind.
#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "media/RandomGenerator.h"
#include "tests/machines/DirivEdov/DirivEdovFixture.h"

namespace {

using DadArerazSounds = DadArerazTest;

// Every expected path is this prefix plus a file name, compared as a plain string with the
// sample's Path(), so separators and letter case must match exactly.
const std::string Folder = "..\\Sounds\\SlotGames\\DirivEdov\\";

// Writes each named sound file through the fixture before LoadSounds runs, and unloads in the
// destructor, so each test releases its samples when it returns, a failed ASSERT included.
class LoadedMachine {
  public:
    explicit LoadedMachine(DadArerazTest& test, const std::vector<std::string>& files) {
        for (const std::string& name : files)
            test.WriteMachineSoundFile(name);
        machine.LoadSounds();
    }
    ~LoadedMachine() { machine.UnloadSounds(); }
    TestDadAreraz machine{nullptr, 0};
};

struct WinSoundCase {
    const char* name;
    std::vector<std::tuple<int32_t, int32_t>> lines; // (symbol, credits) on lines 1, 2, ...
    int32_t scatter;
    uint8_t wildInWin;
    const char* file; // null: no win sound
    bool wildSamplePlays;
};

TEST_F(DadArerazSounds, WinSoundOfTheBestLineWithTheWildBesideIt) {
    const WinSoundCase cases[] = {
        {"a wild helped the OilDericks: both sound", {{5, 500}}, 0, 1, "BGOilDerrick.mp3", true},
        {"a win taken as Wild sounds once, through the win sample", {{11, 400}}, 0, 1, "BGWild.mp3", false},
        {"the first of two equal lines", {{1, 20}, {2, 20}}, 0, 0, "BGOilCans.mp3", false},
        {"a larger scatter", {{8, 20}}, 36, 0, "BGScatter.mp3", false},
        {"a Bonus line has no sound", {{9, 0}}, 0, 0, nullptr, false},
    };
    LoadedMachine loaded(*this, {"BGOilCans.mp3", "BGCash.mp3", "BGOilDerrick.mp3", "BGTrucker.mp3",
                                 "BGScatter.mp3", "BGWild.mp3", "BGIntro.mp3"});
    TestDadAreraz& machine = loaded.machine;
    machine.SetBet(9, 1);
    for (const WinSoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The win sample is reopened on BGIntro before each case, a file no case expects, so a
        // path check cannot pass on the previous case's stream.
        machine.winSample->Stop();
        machine.winSample->OpenStream(Folder + "BGIntro.mp3");
        machine.extraSample->Stop();
        machine.ClearWins();
        for (size_t line = 0; line < c.lines.size(); ++line) {
            machine.lineSymbol[line] = std::get<0>(c.lines[line]);
            machine.lineWins[line] = std::get<1>(c.lines[line]);
        }
        // The scatter win goes into its own slot after the line wins; 36 against 20 makes the
        // scatter the larger win in its case.
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        // Cleared here and expected as 1 afterwards, so every case, the silent Bonus line
        // included, checks that PlayWinSound marked its choice as made.
        machine.winSoundChosen = 0;

        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1);
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file);
            EXPECT_TRUE(machine.winSample->IsPlaying());
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying());
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays);
        // PlayWinSound is expected to clear wildInWin whether or not the wild sample played.
        EXPECT_EQ(machine.wildInWin, 0);
    }
}

TEST_F(DadArerazSounds, ReelStopSoundIsDrawnBeforeEachStop) {
    LoadedMachine loaded(*this, {"BGReelStop1.mp3", "BGReelStop2.mp3", "BGReelStop3.mp3", "BGReelStop4.mp3",
                                 "BGReelStop5.mp3"});
    TestDadAreraz& machine = loaded.machine;
    // The machine's generator and a twin get the same seed; each SelectReelStopSound is expected
    // to take exactly one draw, mapped by % 5 + 1 to files 1 to 5, so twelve calls stay in step
    // with the twin.
    SeedRandom(21);
    RandomGenerator replay;
    replay.Seed(21);
    for (int stop = 0; stop < 12; ++stop) {
        machine.SelectReelStopSound();
        EXPECT_EQ(machine.reelStopSample->Path(),
                  Folder + "BGReelStop" + std::to_string(replay.NextUInt32() % 5 + 1) + ".mp3");
    }
}

TEST_F(DadArerazSounds, JinglesByKind) {
    LoadedMachine loaded(*this, {"BGIntro.mp3", "BGSmalljack.mp3", "BGLargejack.mp3"});
    TestDadAreraz& machine = loaded.machine;
    // Kind 7 is expected outside the machine's folder, at a fixed path with a lowercase folder
    // name.
    for (const auto& [kind, file] : {
             std::tuple{1, Folder + "BGIntro.mp3"},
             std::tuple{5, Folder + "BGSmalljack.mp3"},
             std::tuple{6, Folder + "BGLargejack.mp3"},
             std::tuple{7, std::string("..\\sounds\\Slots\\elecbuzz.wav")},
         }) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), file) << kind;
    }
}

} // namespace
