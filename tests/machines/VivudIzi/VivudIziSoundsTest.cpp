// The sounds of "Divev Ozi": the count-up loop and its stinger, the jingles by kind, the win sound of
// the best line and the anticipation of FreeSpins on reels 1, 3 and 5.
#include <string>
#include <vector>

#include "tests/machines/VivudIzi/VivudIziFixture.h"

namespace {

using Sounds = VivudIziTest;

// Line symbol given to the "a Sun line" case, so that a winning line is made of the Sun itself
// rather than being doubled by it.
constexpr int32_t Sun = VivudIziSlotGameClass::Sun;

// Prefix of every path this machine opens for its own sounds; the tests compare it against the
// sample's Path() to tell which file was opened.
const std::string Folder = "..\\Sounds\\SlotGames\\VivudIzi\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // Each listed file is written before LoadSounds runs, because the samples are opened from
    // those files while loading.
    explicit LoadedMachine(VivudIziTest& test) {
        for (const char* name : {"ASCounterLoop.wav", "ASStinger.wav", "ASBonusTrig1.mp3", "ASBonusTrig2.mp3",
                                 "ASBonusTrig3.mp3", "ASWild.mp3", "ASIntro.mp3", "ASSmalljack.mp3",
                                 "ASLargejack.mp3", "ASScatter.mp3", "ASLion.mp3", "ASJewels.mp3"})
            test.WriteMachineSoundFile(name);
        machine.LoadSounds();
    }
    // Unloading in the destructor lets the looped tests build a fresh machine for each case
    // without samples carried over from the previous one.
    ~LoadedMachine() { machine.UnloadSounds(); }
    // Member initialisers run before the constructor body, so this machine already exists when the
    // body calls LoadSounds on it.
    TestVivudIzi machine{nullptr, 0};
};

TEST_F(Sounds, CountUpLoopEndsOnItsPeriodWithTheStingerThenFades) {
    LoadedMachine loaded(*this);
    TestVivudIzi& machine = loaded.machine;
    ASSERT_NE(machine.countUpLoopSample, nullptr);
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;

    machine.StartCountUpLoopSound();
    EXPECT_TRUE(loop.IsPlaying());
    // 1234 ms into the loop; the stop call below does not end the loop at once, so it still plays
    // after UpdateSounds.
    Frame(1234);
    machine.StopCountUpLoopSound();
    machine.UpdateSounds();
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_FALSE(stinger.IsPlaying());

    // The loop plays to the end of its third 500 ms period.
    Frame(265); // 1499 ms
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    Frame(1); // 1500 ms
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());

    // Then it fades out over 100 ms.
    Frame(50);
    machine.UpdateSounds();
    EXPECT_EQ(loop.GetVolume(), 50);
    Frame(50);
    machine.UpdateSounds();
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
    // After the fade the volume is back at 100, so the next start of the loop is at full level.
    EXPECT_EQ(loop.GetVolume(), 100);

    // Stopping a loop that does not run changes nothing.
    machine.StopCountUpLoopSound();
    Frame(2000);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(Sounds, JinglesByKindKeepTheLastFile) {
    LoadedMachine loaded(*this);
    TestVivudIzi& machine = loaded.machine;
    ASSERT_NE(machine.jingleSample, nullptr);
    // Preferences run from 0 to 255, so 51 is 20 per cent and 153 is 60 per cent.
    Preferences.musicVolume = 51;    // 20 per cent
    Preferences.effectsVolume = 153; // 60 per cent
    struct Case {
        int32_t kind;
        int32_t looped;
        std::string file;
        int volume;
    };
    // Kind 1 follows the music volume and the other kinds follow the effects volume; kind 3 has no
    // file, so the sample keeps the path of the kind 7 case before it.
    const Case cases[] = {
        {1, 0, Folder + "ASIntro.mp3", 20},
        {5, 0, Folder + "ASSmalljack.mp3", 60},
        {6, 1, Folder + "ASLargejack.mp3", 60},
        {7, 0, "..\\sounds\\Slots\\elecbuzz.wav", 60},
        {3, 0, "..\\sounds\\Slots\\elecbuzz.wav", 60}, // no file of its own: the last one stays
        {1, 0, Folder + "ASIntro.mp3", 20},
    };
    for (const Case& c : cases) {
        machine.PlayJingle(c.kind, c.looped);
        EXPECT_EQ(machine.lastJingleKind, c.kind);
        EXPECT_EQ(machine.jingleSample->Path(), c.file) << c.kind;
    }
    // A kind played again is not reopened: it plays on from its file.
    machine.PlayJingle(1, 0);
    EXPECT_TRUE(machine.jingleSample->IsPlaying());
    EXPECT_EQ(machine.jingleSample->GetVolume(), 20);
    machine.PlayJingle(5, 0);
    EXPECT_EQ(machine.jingleSample->GetVolume(), 60);
    // A volume of 0 plays nothing.
    machine.jingleSample->Stop();
    Preferences.musicVolume = 0;
    machine.PlayJingle(1, 0);
    EXPECT_FALSE(machine.jingleSample->IsPlaying());
}

struct WinSoundCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> lines; // (symbol, credits) on lines 1, 2, ...
    int32_t scatter;
    uint8_t wildInWin;
    const char* file; // null: no win sound
    bool sunSamplePlays;
};

TEST_F(Sounds, WinSoundOfTheBestLine) {
    // The best line is chosen by credits, with ties going to the earlier line, and the scatter
    // beats it only when strictly larger. Whether a sound plays, and which one, is taken from each
    // case.
    const WinSoundCase cases[] = {
        {"only a scatter win", {}, 40, 0, "ASScatter.mp3", false},
        {"only Masks and Potteries: no sound", {{5, 10}, {7, 20}}, 0, 0, nullptr, false},
        {"the largest line wins", {{3, 10}, {2, 40}, {5, 100}}, 0, 0, "ASJewels.mp3", false},
        {"the first of equal lines wins", {{3, 40}, {2, 40}}, 0, 0, "ASLion.mp3", false},
        {"a scatter larger than the best line", {{3, 40}}, 60, 0, "ASScatter.mp3", false},
        {"a scatter equal to the best line does not", {{3, 60}}, 60, 0, "ASLion.mp3", false},
        {"a doubled line adds the Sun sample", {{3, 40}}, 0, 1, "ASLion.mp3", true},
        {"a Sun line plays the Sun's own sound once", {{Sun, 40}}, 0, 1, "ASWild.mp3", false},
        {"a doubled Mask line: only the Sun sample", {{5, 40}}, 0, 1, nullptr, true},
        {"nothing won", {}, 0, 0, nullptr, false},
    };
    for (const WinSoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedMachine loaded(*this);
        TestVivudIzi& machine = loaded.machine;
        ASSERT_NE(machine.winSample, nullptr);
        ASSERT_NE(machine.extraSample, nullptr);
        // The bet, 20 lines at 1 credit, is set before the wins are written.
        machine.SetBet(20, 1);
        for (size_t line = 0; line < c.lines.size(); ++line) {
            machine.lineSymbol[line] = c.lines[line].first;
            machine.lineWins[line] = c.lines[line].second;
        }
        // The scatter win lives in the lineWins slot at scatterLineIndex, not on a numbered line.
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        // Recorded so the silent cases can prove that no file was opened.
        const std::string before = machine.winSample->Path();
        machine.PlayWinSound();
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file);
            EXPECT_TRUE(machine.winSample->IsPlaying());
        } else {
            EXPECT_EQ(machine.winSample->Path(), before);
            EXPECT_FALSE(machine.winSample->IsPlaying());
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.sunSamplePlays);
        EXPECT_EQ(machine.extraSample->Path(), Folder + "ASWild.mp3");
        // Each call clears wildInWin and sets winSoundChosen, whether or not any sound played.
        EXPECT_EQ(machine.wildInWin, 0);
        EXPECT_EQ(machine.winSoundChosen, 1);
    }
}

TEST_F(Sounds, TheSunSampleDoesNotRestartWhilePlaying) {
    LoadedMachine loaded(*this);
    TestVivudIzi& machine = loaded.machine;
    ASSERT_NE(machine.extraSample, nullptr);
    machine.SetBet(20, 1);
    // With the Sun sample already playing, PlayWinSound leaves wildInWin set rather than
    // restarting it.
    machine.extraSample->PlayOnce(100);
    machine.lineSymbol[0] = 3;
    machine.lineWins[0] = 40;
    machine.wildInWin = 1;
    machine.PlayWinSound();
    EXPECT_EQ(machine.wildInWin, 1); // left for a later spin
}

TEST_F(Sounds, AnticipationOfFreeSpinsOnReels135) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        bool plays[ReelCount];
    };
    // Each anticipation sound needs symbol 10 on its own reel and on every earlier reel of 1, 3
    // and 5. In "reels 1 and 5 only", reel 5 stays quiet because reel 3 lacks it. Short plays
    // lists fill the rest with false.
    const Case cases[] = {
        {"all three",
         {{10, 1, 2}, {3, 4, 5}, {1, 2, 10}, {3, 4, 5}, {1, 10, 2}},
         {true, false, true, false, true}},
        {"not on reel 1: nothing", {{1, 1, 2}, {3, 4, 5}, {1, 2, 10}, {3, 4, 5}, {1, 10, 2}}, {}},
        {"reels 1 and 5 only", {{1, 10, 2}, {3, 4, 5}, {1, 2, 3}, {3, 4, 5}, {1, 10, 2}}, {true}},
        {"reels 1 and 3 only",
         {{1, 10, 2}, {3, 4, 5}, {10, 2, 3}, {3, 4, 5}, {1, 1, 2}},
         {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedMachine loaded(*this);
        TestVivudIzi& machine = loaded.machine;
        machine.SetWindow(c.window);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
        // The three anticipation samples belong to reels 1, 3 and 5, that is, indices 0, 2 and 4
        // of plays.
        EXPECT_EQ(machine.anticipationSamples[0]->IsPlaying(), c.plays[0]);
        EXPECT_EQ(machine.anticipationSamples[1]->IsPlaying(), c.plays[2]);
        EXPECT_EQ(machine.anticipationSamples[2]->IsPlaying(), c.plays[4]);
        EXPECT_EQ(machine.anticipationSamples[2]->Path(), Folder + "ASBonusTrig3.mp3");
    }
}

} // namespace
