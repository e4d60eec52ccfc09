// What "Rudi Re Varided Remastered" plays and draws around its rules: the Logo anticipation on reels 1,
// 3 and 5, the win sounds (none for the Globe), the reel-stop files, and the HistoryBook's own
// animation with its holds.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/machines/RariZoRezeruzAdurovivir/RariZoRezeruzAdurovivirFixture.h"

namespace {

using RariZoPresentation = RariZoTest;
using Machine = RariZoRezeruzAdurovivirSlotGameClass;

// A sample's Path is compared with this prefix joined to the bare file name.
const std::string Folder = "..\\Sounds\\SlotGames\\RariZoRezeruzAdurovivir\\";

// A machine with its sounds loaded from files the test wrote.
class LoadedMachine {
  public:
    // Every file is written first, the bonus ones in the Bonus subfolder, so LoadSounds finds real
    // data for each sample.
    explicit LoadedMachine(RariZoTest& test) {
        for (const char* name : {"FOFReelStop1.mp3",
                                 "FOFReelStop2.mp3",
                                 "FOFReelStop3.mp3",
                                 "FOFReelStop4.mp3",
                                 "FOFReelStop5.mp3",
                                 "FOFLeverPull.mp3",
                                 "FOFStoryboard.mp3",
                                 "FOFBonus.mp3",
                                 "FOFCounterLoop.wav",
                                 "FOFStinger.wav",
                                 "FOFBonusTrig1.mp3",
                                 "FOFBonusTrig2.mp3",
                                 "FOFBonusTrig3.mp3",
                                 "FOFBonusTrig4.mp3",
                                 "FOFBonusTrig5.mp3",
                                 "FOFSpinMusic.mp3",
                                 "FOFKing.mp3",
                                 "FOFCash.mp3",
                                 "FOFScatter.mp3",
                                 "Bonus/FOFBonusMusic.mp3",
                                 "Bonus/FOFQuestionAppear.mp3",
                                 "Bonus/FOFWrong.mp3",
                                 "Bonus/FOFRight.mp3"})
            test.WriteSoundFile(name);
        machine.LoadSounds();
    }
    // Sounds are unloaded while the member machine still exists, because members are destroyed
    // after the destructor body runs.
    ~LoadedMachine() { machine.UnloadSounds(); }
    // The member is built before the constructor body runs, so LoadSounds there acts on a ready
    // machine.
    TestRariZo machine{nullptr, 0};
};

struct AnticipationCase {
    const char* name;
    // The window is indexed by reel, then row: five columns of three symbols.
    int32_t window[ReelCount][RowCount];
    // These are indices into anticipationSamples, and a sample not listed must be silent.
    std::vector<int32_t> samplesPlayed; // after reels 1 to 5 stopped in turn
};

TEST_F(RariZoPresentation, AnticipationByReelsOneThreeFive) {
    LoadedMachine loaded(*this);
    TestRariZo& machine = loaded.machine;
    // Symbol 10 is the Logo. A Logo on reel 5 sounds only after Logos on reels 1 and 3, and reel 1
    // without reel 3 gives only the first sample.
    const AnticipationCase cases[] = {
        {"Logos on reels 1 and 3 only", {{10, 2, 3}, {3, 4, 5}, {1, 10, 3}, {4, 5, 6}, {1, 2, 3}}, {0, 1}},
        {"a Logo on reel 5 alone", {{1, 2, 3}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 2, 10}}, {}},
        {"reels 1, 3 and 5", {{1, 2, 10}, {3, 4, 5}, {1, 2, 10}, {4, 5, 6}, {1, 10, 3}}, {0, 1, 2}},
        {"reels 1 and 5 without 3", {{1, 2, 10}, {3, 4, 5}, {1, 2, 3}, {4, 5, 6}, {1, 10, 3}}, {0}},
    };
    for (const AnticipationCase& c : cases) {
        // Samples from the previous case are stopped, so IsPlaying reflects this case alone.
        for (ZandorSample* sample : machine.anticipationSamples)
            if (sample) sample->Stop();
        machine.SetWindow(c.window);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.PlayAnticipationSound(reel, c.window[reel]);
        for (int32_t sample = 0; sample < ReelCount; ++sample)
            EXPECT_EQ(machine.anticipationSamples[sample]->IsPlaying(),
                      std::count(c.samplesPlayed.begin(), c.samplesPlayed.end(), sample) > 0)
                << c.name << " sample " << sample + 1;
        // Two Logos start no quiz.
        machine.SetBet(20, 1);
        // Evaluate clears earlier results, so bonusTriggered reflects this window only.
        machine.Evaluate();
        // Only the case with all three samples, a Logo on reels 1, 3 and 5, may start the quiz.
        EXPECT_EQ(machine.bonusTriggered != 0, c.samplesPlayed.size() == 3) << c.name;
    }
}

struct WinSoundCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    const char* file; // null: nothing plays
};

TEST_F(RariZoPresentation, WinSoundOfTheBestLinePassingOverTheGlobe) {
    LoadedMachine loaded(*this);
    TestRariZo& machine = loaded.machine;
    const WinSoundCase cases[] = {
        // Five Globes along the top pay 250, yet the King of line 1 is what sounds.
        {"Globes and Kings", {{5, 2, 1}, {5, 2, 3}, {5, 2, 1}, {5, 4, 3}, {5, 6, 7}}, "FOFKing.mp3"},
        {"Globes alone", {{5, 1, 2}, {5, 3, 1}, {5, 6, 7}, {5, 7, 6}, {5, 1, 2}}, nullptr},
        {"the Scatter pays more than one Cash",
         {{9, 3, 1}, {9, 4, 2}, {9, 6, 7}, {1, 7, 6}, {6, 1, 2}},
         "FOFScatter.mp3"},
    };
    for (const WinSoundCase& c : cases) {
        machine.winSample->Stop();
        // A stream unrelated to any win sound is opened first, so a matching Path can only come
        // from PlayWinSound.
        machine.winSample->OpenStream(Folder + "FOFBonus.mp3");
        machine.SetBet(20, 1);
        machine.SetWindow(c.window);
        machine.Evaluate();
        // Clearing this flag lets PlayWinSound choose again for each case.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file) << c.name;
            EXPECT_TRUE(machine.winSample->IsPlaying()) << c.name;
        } else {
            EXPECT_FALSE(machine.winSample->IsPlaying()) << c.name;
        }
    }
}

TEST_F(RariZoPresentation, EachReelStopDrawsOneOfFiveFiles) {
    LoadedMachine loaded(*this);
    TestRariZo& machine = loaded.machine;
    for (int32_t file = 1; file <= 5; ++file) {
        // The next draw is scripted so that draw % 5 + 1 equals the file. For example, a draw of 7
        // gives 7 % 5 + 1 = 3, which is FOFReelStop3.
        SeedSoNextDrawsAre({[file](uint32_t draw) { return static_cast<int32_t>(draw % 5) + 1 == file; }});
        machine.SelectReelStopSound();
        EXPECT_EQ(machine.reelStopSample->Path(), Folder + "FOFReelStop" + std::to_string(file) + ".mp3");
    }
}

// The HistoryBook steps every 67 ms or more, holds pictures 6, 8 and 11 for another 500 ms, shows picture
// 19 from counter 19 to 40 and starts again.
TEST_F(RariZoPresentation, HistoryBookCounterWithItsHolds) {
    TestRariZo machine(nullptr, 0);
    machine.RestartAnimations();
    std::vector<int32_t> pictures;
    uint32_t picture6Ms = 0;
    // 46 counter changes cover 1 to 40, the wrap to 0 and then 1 to 5 of the second pass.
    for (int frame = 0; frame < 1000 && pictures.size() < 46; ++frame) {
        Frame(10);
        const int32_t before = machine.historyBookCounter;
        machine.AdvanceHistoryBook();
        // Every 10 ms frame spent on picture 6, its step and its hold, is summed.
        if (machine.HistoryBookPicture() == 6) picture6Ms += 10;
        if (machine.historyBookCounter != before) pictures.push_back(machine.historyBookCounter);
    }
    std::vector<int32_t> expected;
    for (int32_t counter = 1; counter <= 40; ++counter)
        expected.push_back(counter);
    expected.push_back(0);
    for (int32_t counter = 1; counter <= 5; ++counter)
        expected.push_back(counter);
    ASSERT_EQ(pictures.size(), expected.size());
    EXPECT_EQ(pictures, expected);
    // Steps come every 70 ms at frames of 10 ms; the hold adds 510.
    EXPECT_EQ(picture6Ms, 580u);
    // Counters 19 to 40 all show picture 19, while those below 19 show their own picture.
    machine.historyBookCounter = 27;
    EXPECT_EQ(machine.HistoryBookPicture(), 19);
    machine.historyBookCounter = 19;
    EXPECT_EQ(machine.HistoryBookPicture(), 19);
    machine.historyBookCounter = 18;
    EXPECT_EQ(machine.HistoryBookPicture(), 18);
    // A new spin starts the book over with no hold.
    machine.historyBookPaused = 1;
    // Restarting clears both the counter and the hold flag.
    machine.RestartAnimations();
    EXPECT_EQ(machine.historyBookCounter, 0);
    EXPECT_EQ(machine.historyBookPaused, 0);
}

} // namespace
