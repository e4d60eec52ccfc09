// "Zadode Vizuv"'s presentation: the moon art, multiplier picture and sound chosen by the spin's moon
// multiplier (1 to 5, each at its own entry), the win sound of the best line with the wild's sound
// over it, and the Bonus anticipation of reels 1 and 5.
#include <string>
#include <tuple>
#include <vector>

#include "platform/Clock.h"
#include "tests/machines/RirozaDovez/RirozaDovezFixture.h"

namespace {

using ZadodePresentation = ZadodeTest;
using M = RirozaDovezSlotGameClass;

// Each sample's Path() is expected to match this relative, backslash-separated prefix plus the
// file name.
const std::string Folder = "..\\Sounds\\SlotGames\\RirozaDovez\\";

// Frames without pictures, played in their plain order.
void GiveFrames(FrameAnimation& animation, int frames) {
    // The sequence plays every allocated frame once, in order; for example, 3 frames give the
    // order {0, 1, 2}.
    animation.AllocateFrames(frames);
    std::vector<int> order(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        order[static_cast<size_t>(i)] = i;
    animation.SetSequenceTable(1, frames, order.data());
}

// A Moon lit on reel 3's middle row, every multiplier picture on show and due to turn.
void ShowLitMoon(TestZadode& machine) {
    // Symbol 6, the Moon, sits only on reel 3's middle row, and marking that cell in winCells
    // makes it a winning cell for DrawWinningSymbols.
    const int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {1, 2, 3}, {1, 6, 3}, {1, 2, 3}, {1, 2, 3}};
    machine.SetWindow(window);
    machine.winCells[2][1] = 1;
    for (int32_t k = 0; k < 5; ++k) {
        GiveFrames(machine.moonAnimations[k], RirozaDovez::MoonArts[k].frames);
        machine.moonMultiplierShown[k] = 1;
        machine.moonMultiplierFadingIn[k] = 1;
        // Stamping the fade start 3600 ms in the past means that a start equal to the current time
        // proves the draw restarted that fade.
        machine.moonMultiplierFadeStart[k] = timeGetTime() - 3600;
    }
}

TEST_F(ZadodePresentation, EachMultiplierTurnsOnlyItsOwnMoonPicture) {
    for (int32_t multiplier = 1; multiplier <= 5; ++multiplier) {
        SCOPED_TRACE(multiplier);
        TestZadode machine(nullptr, 0);
        // The 10 s advance keeps timeGetTime() - 3600 from wrapping below zero.
        platform.Advance(10000);
        ShowLitMoon(machine);
        machine.moonMultiplier = multiplier;
        machine.DrawWinningSymbols();
        for (int32_t k = 0; k < 5; ++k) {
            // Only picture multiplier - 1 may change; for multiplier 3 that is index 2. Its
            // fade-in flag clears and its fade start is restamped, while the other four keep the
            // values ShowLitMoon gave them.
            const bool own = k == multiplier - 1;
            EXPECT_EQ(machine.moonMultiplierFadingIn[k], own ? 0 : 1) << k;
            EXPECT_EQ(machine.moonMultiplierFadeStart[k] == timeGetTime(), own) << k;
        }
    }
}

TEST_F(ZadodePresentation, MultiplierPictureComesInAtTheLastFrameOfItsMoon) {
    TestZadode machine(nullptr, 0);
    platform.Advance(10000);
    const int lastFrames[5] = {46, 44, 44, 59, 59};
    for (int32_t k = 0; k < 5; ++k) {
        GiveFrames(machine.moonAnimations[k], RirozaDovez::MoonArts[k].frames);
        // Even moons sit on the frame the test expects to bring the picture in, and odd moons one
        // frame before it. Only the even ones should show after the draw.
        machine.moonAnimations[k].SetPosition(k % 2 == 0 ? lastFrames[k] : lastFrames[k] - 1);
    }
    machine.DrawWinningSymbols();
    for (int32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(machine.moonMultiplierShown[k], k % 2 == 0 ? 1 : 0) << k;
        if (k % 2 == 0) {
            EXPECT_EQ(machine.moonMultiplierFadeStart[k], timeGetTime()) << k;
        }
    }
    // A new spin hides them again and asks for a new answer to the offer.
    machine.RestartAnimations();
    for (int32_t k = 0; k < 5; ++k)
        EXPECT_EQ(machine.moonMultiplierShown[k], 0);
    EXPECT_EQ(machine.respinDecided, 0);
    EXPECT_EQ(machine.respinReel, -1);
}

class LoadedZadode : public ZadodeTest {
  protected:
    void SetUp() override {
        ZadodeTest::SetUp();
        // The sound files must exist before LoadSounds opens them. TearDown unloads them before
        // the base fixture's own teardown.
        WriteAllSounds();
        machine.LoadSounds();
        machine.SetBet(20, 1);
    }
    void TearDown() override {
        machine.UnloadSounds();
        ZadodeTest::TearDown();
    }
    TestZadode machine{nullptr, 0};
};

TEST_F(LoadedZadode, MoonSoundByMultiplier) {
    // The moon sounds do not follow the multiplier's order; multiplier 1 plays BBMoon4 and
    // multiplier 5 plays BBMoon1.
    for (const auto& [multiplier, file] :
         {std::pair{1, "BBMoon4.mp3"}, std::pair{2, "BBMoon2.mp3"}, std::pair{3, "BBMoon3.mp3"},
          std::pair{4, "BBMoon5.mp3"}, std::pair{5, "BBMoon1.mp3"}}) {
        machine.ClearWins();
        machine.moonMultiplier = multiplier;
        // A single 40-credit Moon win sits on line index 3, so that line alone decides the sound.
        machine.lineSymbol[3] = M::Moon;
        machine.lineWins[3] = 40;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSample->Path(), Folder + file) << multiplier;
        EXPECT_TRUE(machine.winSample->IsPlaying());
    }
}

TEST_F(LoadedZadode, WinSoundOfTheBestLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> lines; // (symbol, credits) on lines 1, 2, ...
        int32_t scatter;
        uint8_t wildInWin;
        const char* file;
        bool wildSamplePlays;
    };
    for (const Case& c : {
             Case{"a Cow tail line a wild helped", {{3, 100}}, 0, 1, "BBCowTail.mp3", true},
             Case{"a line paid as wilds plays the wild once", {{10, 50}}, 0, 1, "BBWild.mp3", false},
             Case{"a tie goes to the lower line", {{4, 30}, {7, 30}}, 0, 0, "BBMadCow.mp3", false},
             Case{"an equal scatter does not take over", {{1, 20}}, 20, 0, "BBBeefCuts.mp3", false},
             Case{"a larger scatter does", {{1, 20}}, 21, 0, "BBScatter.mp3", false},
             Case{"nothing won, nothing heard", {}, 0, 0, nullptr, false},
         }) {
        SCOPED_TRACE(c.name);
        machine.ClearWins();
        // Starting from stopped samples, with BBIntro open on winSample, shows that a case
        // choosing no sound leaves winSample silent.
        machine.winSample->Stop();
        machine.extraSample->Stop();
        machine.winSample->OpenStream(Folder + "BBIntro.mp3");
        for (size_t line = 0; line < c.lines.size(); ++line) {
            machine.lineSymbol[line] = c.lines[line].first;
            machine.lineWins[line] = c.lines[line].second;
        }
        // The scatter pay has its own slot in lineWins. It takes over only when it is strictly
        // larger: 20 against a 20-credit line keeps the line's sound, and 21 plays the scatter's.
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        // winSoundChosen is set even when nothing was won.
        EXPECT_EQ(machine.winSoundChosen, 1);
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Folder + c.file);
        }
        EXPECT_EQ(machine.winSample->IsPlaying(), c.file != nullptr);
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays);
        // extraSample keeps the wild's path whether or not it plays.
        EXPECT_EQ(machine.extraSample->Path(), Folder + "BBWild.mp3");
    }
}

TEST_F(LoadedZadode, BonusAnticipationOnReelsOneAndFive) {
    // Symbol 8, the Bonus, is on reels 1 and 5 in "both", only on reel 1 in "first", and only on
    // reel 5 in "none".
    const int32_t both[ReelCount][RowCount] = {{3, 7, 8}, {4, 7, 2}, {1, 7, 2}, {4, 7, 2}, {8, 7, 1}};
    const int32_t first[ReelCount][RowCount] = {{3, 7, 8}, {4, 7, 2}, {1, 7, 2}, {4, 7, 2}, {3, 7, 1}};
    const int32_t none[ReelCount][RowCount] = {{3, 7, 1}, {4, 7, 2}, {1, 7, 2}, {4, 7, 2}, {8, 7, 1}};
    ZandorSample* trig1 = machine.anticipationSamples[0];
    ZandorSample* trig2 = machine.anticipationSamples[1];
    EXPECT_EQ(trig1->Path(), Folder + "BBBonusTrig1.mp3");
    EXPECT_EQ(trig2->Path(), Folder + "BBBonusTrig2.mp3");
    struct Step {
        const int32_t (*window)[ReelCount][RowCount];
        int32_t reel;
        bool first;
        bool second;
    };
    // Each step stops one reel and states which sample must then be playing. In "both",
    // BBBonusTrig1 runs from reel 1 through reel 3, and at reel 5 it gives way to BBBonusTrig2. A
    // Bonus on reel 5 alone plays neither sample.
    for (const auto& [name, steps] : std::vector<std::pair<const char*, std::vector<Step>>>{
             {"both", {{&both, 0, true, false}, {&both, 2, true, false}, {&both, 4, false, true}}},
             {"reel 1 only: cut when reel 5 stops", {{&first, 0, true, false}, {&first, 4, false, false}}},
             {"reel 5 alone", {{&none, 0, false, false}, {&none, 4, false, false}}},
         }) {
        SCOPED_TRACE(name);
        trig1->Stop();
        trig2->Stop();
        for (const Step& step : steps) {
            machine.SetWindow(*step.window);
            machine.PlayAnticipationSound(step.reel, machine.reelWindow[step.reel]);
            EXPECT_EQ(trig1->IsPlaying(), step.first) << step.reel;
            EXPECT_EQ(trig2->IsPlaying(), step.second) << step.reel;
        }
    }
}

} // namespace
