// "Zozero Duvur Remastered" sounds: the look-ahead anticipation on the machine's own strips, the heart
// and best-line sounds, the jingles by win size and the count-up loop with its stinger.
#include <string>

#include "media/LoopingMusicClass.h"
#include "tests/machines/ZozeroDuvurRemastered/ZozeroDuvurRemasteredFixture.h"

namespace {

class ZozeroDuvurSounds : public ZozeroDuvurTest {
  protected:
    void SetUp() override {
        ZozeroDuvurTest::SetUp();
        WriteAllSounds();
        machine.LoadSounds();
    }
    void TearDown() override {
        machine.UnloadSounds();
        ZozeroDuvurTest::TearDown();
    }

    // The anticipation sample (1 to 5) playing, 0 for none.
    int AnticipationPlaying() {
        int sample = 0;
        for (int k = 0; k < ReelCount; ++k)
            if (machine.anticipationSamples[k]->IsPlaying()) sample = k + 1;
        return sample;
    }
    void StopAnticipation() {
        for (ZandorSample* sample : machine.anticipationSamples)
            sample->Stop();
    }

    TestZozeroDuvur machine{nullptr, 0};
};

TEST_F(ZozeroDuvurSounds, AnticipationFollowsTheBonusSymbolsTheStopsWillShow) {
    struct Case {
        const char* name;
        bool freeSpins;
        int32_t stops[ReelCount];
        int samples[ReelCount];
    };
    for (const Case& c : {
             // The forced stops show a Bonus symbol on every reel.
             Case{"five", false, {3, 3, 5, 4, 3}, {1, 2, 3, 4, 5}},
             // Reels 1 to 3 (stops 4, 3, 4), then nothing on reels 4 and 5.
             Case{"reels 1 to 3", false, {4, 3, 4, 52, 46}, {1, 3, 5, 0, 0}},
             // Stop 0 and 1 look round the strip: reel 1 at 1 shows 63, 0 and 1; no Bonus there.
             Case{"reels 2 and 3 only", false, {1, 3, 4, 52, 46}, {0, 1, 1, 0, 0}},
             // Bonus on reels 1, 4 and 5 without a run: reel 1 only, by its fallback.
             Case{"reels 1, 4 and 5", false, {55, 54, 47, 28, 56}, {1, 0, 0, 0, 0}},
             Case{"free spins", true, {3, 3, 5, 4, 3}, {0, 0, 0, 0, 0}},
         }) {
        SCOPED_TRACE(c.name);
        machine.freeSpinsRunning = c.freeSpins;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.stopTargets[reel] = c.stops[reel];
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            StopAnticipation();
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            EXPECT_EQ(AnticipationPlaying(), c.samples[reel]) << "reel " << reel + 1;
        }
    }
}

TEST_F(ZozeroDuvurSounds, HeartSoundThenTheBestLinesSound) {
    machine.SetBet(25, 1);
    machine.freeSpinsRunning = 1;
    machine.SetWindow({{1, 2, 4}, {4, 5, 7}, {8, 12, 1}, {2, 4, 5}, {7, 8, 9}});
    machine.winCells[2][1] = 1;
    machine.lineWins[3] = 40;
    machine.lineSymbol[3] = 5;
    machine.lineWins[7] = 40; // a tie: the first line's symbol
    machine.lineSymbol[7] = 3;
    machine.PlayWinSound();
    EXPECT_TRUE(machine.heartSample->IsPlaying());
    EXPECT_TRUE(machine.winSample->IsPlaying());
    EXPECT_EQ(machine.winSample->Path().find("CAKing.mp3") != std::string::npos, true)
        << machine.winSample->Path();
    EXPECT_EQ(machine.winSoundChosen, 1);

    // Outside free spins a heart never sounds; a wild line plays the wild's own sound and clears the flag,
    // so the wild sample stays silent.
    machine.heartSample->Stop();
    machine.winSample->Stop();
    machine.freeSpinsRunning = 0;
    machine.lineWins[9] = 1500;
    machine.lineSymbol[9] = 14;
    machine.wildInWin = 1;
    machine.PlayWinSound();
    EXPECT_FALSE(machine.heartSample->IsPlaying());
    EXPECT_NE(machine.winSample->Path().find("CAWild.mp3"), std::string::npos);
    EXPECT_EQ(machine.wildInWin, 0);
    EXPECT_FALSE(machine.extraSample->IsPlaying());

    // A symbol win a wild helped: the symbol's sound, then the wild sample.
    machine.lineWins[9] = 0;
    machine.wildInWin = 1;
    machine.PlayWinSound();
    EXPECT_NE(machine.winSample->Path().find("CAKing.mp3"), std::string::npos);
    EXPECT_TRUE(machine.extraSample->IsPlaying());
    EXPECT_EQ(machine.wildInWin, 0);
}

TEST_F(ZozeroDuvurSounds, JinglesByWinSizeOtherwiseTheCountUpLoop) {
    struct Case {
        int32_t timesTotalBet;
        int32_t kind; // 0: none
        bool loop;
    };
    for (const Case& c :
         {Case{24, 0, true}, Case{25, 5, false}, Case{99, 5, false}, Case{100, 6, false}, Case{1, 0, true}}) {
        SCOPED_TRACE(c.timesTotalBet);
        machine.SetBet(25, 2);
        machine.lastJingleKind = 0;
        machine.countUpLoopRunning = 0;
        machine.jingleSample->Stop();
        machine.spinWin = c.timesTotalBet * 50;
        machine.spinState = SpinState::ReelsSpinning;
        machine.EndSpin();
        EXPECT_EQ(machine.lastJingleKind, c.kind);
        EXPECT_EQ(machine.jingleSample->IsPlaying(), c.kind != 0);
        EXPECT_EQ(machine.countUpLoopRunning != 0, c.loop);
        EXPECT_EQ(machine.countUpLoopSample->IsPlaying(), c.loop);
        machine.countUpLoopSample->Stop();
    }
    // In free spins no loop plays.
    machine.freeSpinsRunning = 1;
    machine.countUpLoopRunning = 0;
    machine.spinWin = 50;
    machine.EndSpin();
    EXPECT_EQ(machine.countUpLoopRunning, 0);
}

TEST_F(ZozeroDuvurSounds, StingerAtTheEndOfTheBarThenAShortFade) {
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    Frame(1200);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    Frame(299);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    Frame(1);
    machine.UpdateSounds();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    EXPECT_EQ(machine.countUpLoopFading, 1);
    Frame(50);
    machine.UpdateSounds();
    const int full = 100 * Preferences.effectsVolume / 255;
    EXPECT_NEAR(machine.countUpLoopSample->GetVolume(), full / 2, 1);
    Frame(51);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
    EXPECT_EQ(machine.countUpLoopSample->GetVolume(), full);
    EXPECT_EQ(machine.countUpLoopFading, 0);
}

TEST_F(ZozeroDuvurSounds, FreeSpinMusicLoopsOnlyDuringTheRound) {
    EXPECT_EQ(machine.freeSpinMusic->RelayPoint(), 59235u);
    machine.StartFreeSpinMusic();
    EXPECT_TRUE(machine.freeSpinMusic->IsPlaying());
    machine.StopFreeSpinMusic();
    EXPECT_FALSE(machine.freeSpinMusic->IsPlaying());
}

} // namespace
