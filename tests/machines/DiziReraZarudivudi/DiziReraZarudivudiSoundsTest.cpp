// The sounds and the logo of "Dizi Rera Zarudivudi" on the manual clock: the count-up loop ending on a
// whole 422 ms loop under its stinger, the intro's screen shake, the jingles, the win sound by symbol
// (one of seven CB lines), the bonus anticipation of each spin and the logo's movie and pictures.
#include <set>
#include <string>

#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "tests/machines/DiziReraZarudivudi/DiziReraZarudivudiFixture.h"
#include "tests/media/FakeMovieDecoder.h"

namespace {

using M = DiziReraZarudivudiSlotGameClass;

// The expected sample paths are built from this folder.
const std::string Folder = "..\\Sounds\\SlotGames\\VuvoDuvu\\";

class DiziReraZarudivudiSounds : public DiziReraZarudivudiTest {
  protected:
    // The sound files are written before LoadSounds, so that each sample finds its file when it
    // loads.
    void SetUp() override {
        DiziReraZarudivudiTest::SetUp();
        for (const char* name : {"LHCounterLoop.wav", "LHStinger.wav", "LHIntro.mp3", "LHSmallJack.mp3",
                                 "LHLargeJack.mp3", "LHScatter.mp3", "LHShifter.mp3", "LHTruckerCab.mp3",
                                 "LHWild.mp3", "LHBonusTrig1.mp3", "LHBonusTrig2.mp3", "LHBonusTrig3.mp3"})
            WriteMachineSoundFile(name);
        for (int32_t n = 1; n <= 7; ++n)
            WriteMachineSoundFile("LHCB" + std::to_string(n) + ".mp3");
        machine.LoadSounds();
    }
    // The intro shake moves the global draw offset, so it is reset to keep later tests drawing at
    // 0,0.
    void TearDown() override {
        machine.UnloadSounds();
        SetDrawOffset(0, 0);
        DiziReraZarudivudiTest::TearDown();
    }
    TestDiziReraZarudivudi machine{nullptr, 0};
};

// Stopped at 1000 ms, two whole 422 ms loops have passed; the loop plays on to the end of the
// third, at 1266 ms, where the stinger starts. The loop then fades over 100 ms: at 1316 ms it is
// still playing below full volume, and at 1367 ms it has stopped with its volume restored to 100.
TEST_F(DiziReraZarudivudiSounds, CountUpStoppedAtOneSecondEndsOnTheThirdWholeLoop) {
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    machine.StartCountUpLoopSound();
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1000);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    Frame(265);
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    Frame(1); // 1266 ms: three whole loops
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    Frame(50);
    machine.UpdateSounds();
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_LT(loop.GetVolume(), 100);
    Frame(51);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_EQ(loop.GetVolume(), 100);
}

TEST_F(DiziReraZarudivudiSounds, IntroShakesTheScreenForOneAndAHalfSeconds) {
    SeedRandom(31);
    // A twin generator seeded alike replays the same draws, predicting each shake offset.
    RandomGenerator twin;
    twin.Seed(31);
    Frame(100);
    machine.PlayJingle(1, 0);
    EXPECT_EQ(machine.jingleSample->Path(), Folder + "LHIntro.mp3");
    ASSERT_EQ(machine.shakeOn, 1);
    const uint32_t start = timeGetTime();
    int32_t steps = 0;
    bool movedX = false;
    bool movedY = false;
    // With 10 ms frames and a step only after more than 33 ms, steps land about every 40 ms, near
    // 37 steps in 1500 ms.
    while (timeGetTime() - start <= 1500) {
        const uint32_t lastStep = machine.shakeStepTime;
        machine.UpdateSounds();
        const Point offset = GetDrawOffset();
        if (machine.shakeStepTime != lastStep) {
            ++steps;
            // The vertical shift is drawn before the horizontal one.
            const int32_t y = static_cast<int32_t>(twin.NextUInt32() & 1);
            const int32_t x = static_cast<int32_t>(twin.NextUInt32() % 3);
            EXPECT_EQ(offset.x, x);
            EXPECT_EQ(offset.y, y);
        }
        EXPECT_GE(offset.x, 0);
        EXPECT_LE(offset.x, 2);
        EXPECT_GE(offset.y, 0);
        EXPECT_LE(offset.y, 1);
        movedX = movedX || offset.x != 0;
        movedY = movedY || offset.y != 0;
        Frame(10);
    }
    // A step every 34 ms or so: more than 33 ms must have passed.
    EXPECT_GE(steps, 35);
    EXPECT_LE(steps, 45);
    EXPECT_TRUE(movedX);
    EXPECT_TRUE(movedY);
    // Past 1500 ms the shake ends and the draw offset returns to zero.
    machine.UpdateSounds();
    EXPECT_EQ(machine.shakeOn, 0);
    EXPECT_EQ(GetDrawOffset().x, 0);
    EXPECT_EQ(GetDrawOffset().y, 0);
}

TEST_F(DiziReraZarudivudiSounds, JinglesByKind) {
    // Kinds 1, 5 and 6 play this machine's own files; kind 7 plays a shared buzz from another
    // folder.
    for (const auto& [kind, file] :
         {std::pair{1, Folder + "LHIntro.mp3"}, std::pair{5, Folder + "LHSmallJack.mp3"},
          std::pair{6, Folder + "LHLargeJack.mp3"},
          std::pair{7, std::string("..\\sounds\\Slots\\elecbuzz.wav")}}) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.lastJingleKind, kind);
        EXPECT_EQ(machine.jingleSample->Path(), file);
    }
    // Only the intro shakes.
    machine.shakeOn = 0;
    machine.PlayJingle(5, 0);
    EXPECT_EQ(machine.shakeOn, 0);
}

// The sound follows the symbol of the largest line win, and the first line wins a tie. Coffee,
// Tires, Patrol and Interstate have no sound. The scatter wins only with a strictly larger pay: 51
// beats a 50 Shifter line, 50 does not.
TEST_F(DiziReraZarudivudiSounds, WinSoundBySymbol) {
    struct Case {
        const char* name;
        int32_t lineSymbol[3]; // lines 1 to 3
        int32_t lineWin[3];
        int32_t scatterWin;
        const char* file; // null: no win sound
    };
    const Case cases[] = {
        {"Coffee only", {3, 3, 0}, {10, 40, 0}, 0, nullptr},
        {"Tires, Patrol and Interstate only", {8, 5, 4}, {100, 100, 100}, 0, nullptr},
        {"Shifter beats Coffee", {3, 7, 0}, {400, 50, 0}, 0, "LHShifter.mp3"},
        {"Trucker cab, the larger", {7, 9, 0}, {50, 100, 0}, 0, "LHTruckerCab.mp3"},
        {"the first of a tie", {9, 10, 0}, {100, 100, 0}, 0, "LHTruckerCab.mp3"},
        {"Wild", {10, 2, 0}, {500, 10, 0}, 0, "LHWild.mp3"},
        {"the scatter only when strictly more", {7, 0, 0}, {50, 0, 0}, 50, "LHShifter.mp3"},
        {"the scatter", {7, 0, 0}, {50, 0, 0}, 51, "LHScatter.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.SetBet(25, 1);
        machine.ClearWins();
        // A fresh sample keeps an empty path when nothing is played.
        machine.winSample.reset(new ZandorSample);
        for (int32_t line = 0; line < 3; ++line) {
            machine.lineSymbol[line] = c.lineSymbol[line];
            machine.lineWins[line] = c.lineWin[line];
        }
        machine.lineWins[25] = c.scatterWin;
        // Reset before each case, so that the expected value of 1 comes from this call.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        // The big-win jingles are allowed whatever sounded.
        EXPECT_EQ(machine.winSoundChosen, 1);
        EXPECT_EQ(machine.winSample->Path(), c.file ? Folder + c.file : std::string());
        EXPECT_EQ(machine.winSample->IsPlaying(), c.file != nullptr);
    }
}

// Each CB win takes one draw modulo 7 to pick one of LHCB1 to LHCB7; forty seeds reach all seven.
TEST_F(DiziReraZarudivudiSounds, EveryCbWinDrawsOneOfSevenLines) {
    machine.SetBet(25, 1);
    std::set<std::string> heard;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        machine.ClearWins();
        machine.lineSymbol[4] = M::CB;
        machine.lineWins[4] = 5;
        SeedRandom(seed);
        RandomGenerator twin;
        twin.Seed(seed);
        machine.PlayWinSound();
        const std::string expected = Folder + "LHCB" + std::to_string(twin.NextUInt32() % 7 + 1) + ".mp3";
        EXPECT_EQ(machine.winSample->Path(), expected);
        EXPECT_TRUE(machine.winSample->IsPlaying());
        heard.insert(machine.winSample->Path());
    }
    EXPECT_EQ(heard.size(), 7u);
}

TEST_F(DiziReraZarudivudiSounds, BonusAnticipationRunsAFreshSeriesEverySpin) {
    machine.SetBet(25, 1);
    // The Bonus symbol on the middle row of reels 1 and 2 (line 1), none on reel 3.
    machine.SetWindow({{3, 1, 4}, {5, 1, 8}, {2, 3, 4}, {1, 2, 3}, {4, 5, 7}});
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        // The counter is reset each spin, and the sounds run from reel 1 only while consecutive
        // reels show the Bonus symbol.
        machine.ResetAnticipation();
        EXPECT_EQ(machine.anticipationCounter, 0);
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // Each reel is made the next to stop before it reports its window, as it would while
            // the reels stop.
            machine.reelMotion.nextReelToStop = reel;
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
        }
        // Reels 1 and 2 sounded; reel 3 showed none, so reel 4's Bonus symbol stays silent.
        EXPECT_EQ(machine.anticipationCounter, 2);
        EXPECT_TRUE(machine.anticipationSamples[0]->IsPlaying());
        EXPECT_TRUE(machine.anticipationSamples[1]->IsPlaying());
        EXPECT_FALSE(machine.anticipationSamples[2]->IsPlaying());
        // The samples play out and fade before the next spin, so its IsPlaying checks see only
        // that spin's series.
        Frame(5000);
        UpdateSampleFades();
    }
}

class DiziReraZarudivudiLogo : public DiziReraZarudivudiTest {
  protected:
    void Open(bool withMovie) {
        if (withMovie) {
            FakeMovie clip;
            clip.frames = 5;
            clip.framesPerSecond = 10;
            // A clip of 5 frames at 10 fps lasts 500 ms.
            movies.Add(DiziReraZarudivudi::LogoMovieFile, clip);
        }
        machine.logoMovie.reset(new ZandorBinkMovie);
        machine.logoMovie->Open(DiziReraZarudivudi::LogoMovieFile, false);
        // One frame for each of the three logo pictures.
        machine.logoAnimation.AllocateFrames(3);
    }
    // Frames of 20 ms for the time given.
    void Run(uint32_t ms) {
        // Each 20 ms frame advances the clock and then draws the logo once.
        for (uint32_t passed = 0; passed < ms; passed += 20) {
            Frame(20);
            machine.DrawLogo();
        }
    }
    FakeMovieLibrary movies;
    TestDiziReraZarudivudi machine{nullptr, 0};
};

TEST_F(DiziReraZarudivudiLogo, TheMovieOnceThenThreePicturesForTwelveSecondsEach) {
    Open(true);
    ASSERT_EQ(machine.logoMovieMode, 1);
    // At 300 ms the 500 ms clip is still playing.
    Run(300);
    EXPECT_EQ(machine.logoMovieMode, 1);
    EXPECT_TRUE(machine.logoMovie->IsPlaying());
    // Bounded at 100 passes of 20 ms, so a movie that never ends fails the assert instead of
    // hanging.
    for (int passes = 0; passes < 100 && machine.logoMovieMode; ++passes)
        Run(20);
    ASSERT_EQ(machine.logoMovieMode, 0);
    EXPECT_EQ(machine.logoPicture, 0);
    for (int32_t picture = 1; picture <= 3; ++picture) {
        SCOPED_TRACE(picture);
        // Each picture stays for more than 12000 ms.
        Run(11980);
        EXPECT_EQ(machine.logoPicture, picture - 1);
        EXPECT_EQ(machine.logoMovieMode, 0);
        Run(40);
        if (picture < 3) {
            EXPECT_EQ(machine.logoPicture, picture);
        }
    }
    // After the third picture the movie plays again from its start, the third picture kept.
    EXPECT_EQ(machine.logoMovieMode, 1);
    EXPECT_EQ(machine.logoPicture, 2);
    EXPECT_TRUE(machine.logoMovie->IsPlaying());
}

TEST_F(DiziReraZarudivudiLogo, AMissingMovieLeavesMovieModeAtOnce) {
    Open(false);
    // With no clip registered, the open fails and the first draw leaves movie mode at picture 0.
    machine.DrawLogo();
    EXPECT_EQ(machine.logoMovieMode, 0);
    EXPECT_EQ(machine.logoPicture, 0);
}

} // namespace
