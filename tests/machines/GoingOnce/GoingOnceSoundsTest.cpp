// The sounds of "Vudoz Arer": the win sound by symbol, the notes of landing bonus symbols and scatters,
// the silent trigger, the jingles and the count-up loop's stinger.
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/machines/GoingOnce/GoingOnceFixture.h"

namespace {

using GoingOnceSounds = GoingOnceTest;
using M = GoingOnceSlotGameClass;

// Aliases so the windows in the cases read as symbol grids.
constexpr int32_t B = M::Bonus;
constexpr int32_t S = M::Scatter;

// The size check comes first so the compare's start offset can never underflow when text is
// shorter than end.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Writes a steady two-second file under each listed name before loading, so each of these samples
// has a real file behind it.
class GoingOnceSoundsTest : public GoingOnceTest {
  protected:
    void WriteAllSounds() {
        for (const char* name : {"GOReelStop.mp3",
                                 "GOLeverPull.mp3",
                                 "GOStoryboard.mp3",
                                 "GOBonus.mp3",
                                 "GOWild.mp3",
                                 "GOTrigCresc.mp3",
                                 "GOBonusGavelPound.mp3",
                                 "GOCounterLoop.wav",
                                 "GOStinger.wav",
                                 "GOBonusTrig1.mp3",
                                 "GOBonusTrig2.mp3",
                                 "GOBonusTrig3.mp3",
                                 "GOScatterTrig1.mp3",
                                 "GOScatterTrig2.mp3",
                                 "GOScatterTrig3.mp3",
                                 "GOScatterTrig4.mp3",
                                 "GOScatterTrig5.mp3",
                                 "GOCabinet.mp3",
                                 "GOLamp.mp3",
                                 "GOStatue.mp3",
                                 "GOIntro.mp3",
                                 "GOSmallJack.mp3",
                                 "GOLargeJack.mp3"})
            WriteSound(name, 2.0);
    }
};

// PlayWinSound must set winSoundChosen in every case. Books and a bonus line play no win file, and
// of two equal wins the first line's symbol decides. A win completed by a wild also starts
// extraSample, while a line of wilds plays the wild file alone.
TEST_F(GoingOnceSoundsTest, TheWinSoundFollowsTheBestLine) {
    WriteAllSounds();
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> lines; // (symbol, win) of lines 1, 2, ...
        uint8_t wildInWin;
        const char* winFile; // null: no win sound
        bool wildSample;
    };
    const Case cases[] = {
        {"books", {{M::Book, 30}}, 0, nullptr, false},
        {"owl statues over a smaller lamp win", {{M::OwlStatue, 75}, {M::Lamp, 6}}, 0, "GOLamp.mp3", false},
        {"lamps completed by a wild", {{M::Lamp, 50}}, 1, "GOLamp.mp3", true},
        {"a line of wilds", {{M::Wild, 200}}, 1, "GOWild.mp3", false},
        {"the first of two equal wins", {{M::Statue, 50}, {M::Cabinet, 50}}, 0, "GOStatue.mp3", false},
        {"a bonus line chooses nothing", {{B, 0}}, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGoingOnce machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready();
        machine.ClearWins();
        // Only the listed lines are set; ClearWins left every other line's symbol and win at 0.
        for (size_t line = 0; line < c.lines.size(); ++line) {
            machine.lineSymbol[line] = c.lines[line].first;
            machine.lineWins[line] = c.lines[line].second;
        }
        machine.wildInWin = c.wildInWin;
        // Zeroed so that the check after the call shows PlayWinSound set it itself.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1);
        EXPECT_EQ(machine.winSample->IsPlaying(), c.winFile != nullptr);
        if (c.winFile) {
            EXPECT_TRUE(EndsWith(machine.winSample->Path(), c.winFile)) << machine.winSample->Path();
        }
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSample);
        machine.UnloadSounds();
    }
}

// Each reel's stop is played in turn with nextReelToStop set to it. A rise in bonusNoteCount or
// scatterNoteCount marks a note, and the sample at the old count must be the one now playing.
TEST_F(GoingOnceSoundsTest, NotesOfLandingBonusSymbolsAndScatters) {
    WriteAllSounds();
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        std::vector<int32_t> bonusNotes;   // reels whose stop plays the next bonus note
        std::vector<int32_t> scatterNotes; // reels whose stop plays the next scatter note
        int32_t lines = 25;
    };
    const Case cases[] = {
        {"a bonus line to reel 3",
         {{1, B, 2}, {3, B, 4}, {5, M::SellerSymbol, 6}, {1, 2, 3}, {4, 5, 6}},
         {0, 1, 2},
         {}},
        {"bonus symbols on no common played line",
         {{1, B, 2}, {B, 3, 4}, {5, 6, 7}, {1, 2, 3}, {4, 5, 6}},
         {0},
         {},
         1},
        {"scatters on reels 1, 2 and 5",
         {{S, 1, 2}, {3, S, 4}, {5, 6, 7}, {1, 2, 3}, {4, 5, S}},
         {},
         {0, 1, 4}},
        {"a scatter on reel 4 alone", {{1, 2, 3}, {3, 4, 5}, {5, 6, 7}, {S, 2, 3}, {4, 5, 6}}, {}, {}},
        {"one scatter before reel 5", {{S, 2, 3}, {3, 4, 5}, {5, 6, 7}, {1, 2, 3}, {4, S, 6}}, {}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGoingOnce machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready(c.lines);
        machine.SetWindow(c.window);
        // The note counts start from their reset value for each window, so notes from an earlier
        // case never shift the samples checked.
        machine.ResetAnticipation();
        std::vector<int32_t> bonusNotes;
        std::vector<int32_t> scatterNotes;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const int32_t bonusBefore = machine.bonusNoteCount;
            const int32_t scatterBefore = machine.scatterNoteCount;
            machine.reelMotion.nextReelToStop = reel;
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            if (machine.bonusNoteCount != bonusBefore) {
                bonusNotes.push_back(reel);
                EXPECT_TRUE(machine.bonusNoteSamples[bonusBefore]->IsPlaying());
            }
            if (machine.scatterNoteCount != scatterBefore) {
                scatterNotes.push_back(reel);
                EXPECT_TRUE(machine.scatterNoteSamples[scatterBefore]->IsPlaying());
            }
        }
        EXPECT_EQ(bonusNotes, c.bonusNotes);
        EXPECT_EQ(scatterNotes, c.scatterNotes);
        machine.UnloadSounds();
    }
}

// Whether a bonus line or three scatters end the spin, EndSpin reaches FeaturePending.
// featureTriggerSample exists but was never opened: its path is empty and it is not playing.
TEST_F(GoingOnceSoundsTest, NoFeatureSoundsTheEnginesTrigger) {
    WriteAllSounds();
    for (bool sale : {false, true}) {
        SCOPED_TRACE(sale);
        TestGoingOnce machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready();
        if (sale)
            machine.SetWindow({{S, 1, 2}, {3, S, 4}, {5, 6, S}, {1, 2, 3}, {4, 5, 6}});
        else
            machine.SetWindow({{1, B, 2}, {3, B, 4}, {5, M::AuctioneerSymbol, 6}, {1, 2, 3}, {4, 5, 6}});
        machine.ClearWins();
        machine.EvaluateWins();
        machine.EndSpin();
        EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
        ASSERT_NE(machine.featureTriggerSample.get(), nullptr);
        EXPECT_FALSE(machine.featureTriggerSample->IsPlaying());
        EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
        machine.UnloadSounds();
    }
}

// Kind 5 plays the small jack file and kind 6 the large one.
TEST_F(GoingOnceSoundsTest, JinglesByKind) {
    WriteAllSounds();
    TestGoingOnce machine(nullptr, 0);
    machine.LoadSounds();
    machine.PlayJingle(5, 0);
    EXPECT_TRUE(EndsWith(machine.jingleSample->Path(), "GOSmallJack.mp3"));
    // A kind without a file plays the file last opened.
    machine.PlayJingle(2, 0);
    EXPECT_TRUE(EndsWith(machine.jingleSample->Path(), "GOSmallJack.mp3"));
    EXPECT_TRUE(machine.jingleSample->IsPlaying());
    machine.PlayJingle(6, 0);
    EXPECT_TRUE(EndsWith(machine.jingleSample->Path(), "GOLargeJack.mp3"));
    machine.UnloadSounds();
}

// The loop runs 1230 ms, and the stop request records two periods. The stinger must then start 270
// to 280 ms after the stop, and the loop must fall silent within 390 ms of it.
TEST_F(GoingOnceSoundsTest, TheStingerEndsTheCountUpLoopOnItsCycle) {
    WriteAllSounds();
    TestGoingOnce machine(nullptr, 0);
    machine.LoadSounds();
    machine.StartCountUpLoopSound();
    Frame(1230);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    const uint32_t stopped = timeGetTime();
    // Frames of 5 ms keep the measured delay within one step of the moment the stinger starts.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.countUpStingerSample->IsPlaying(); }, 1000, 5));
    EXPECT_GE(timeGetTime() - stopped, 270u);
    EXPECT_LE(timeGetTime() - stopped, 280u);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return !machine.countUpLoopSample->IsPlaying(); }, 200, 5));
    EXPECT_LE(timeGetTime() - stopped, 390u);
    machine.UnloadSounds();
}

} // namespace
