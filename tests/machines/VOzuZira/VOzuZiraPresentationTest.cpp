// "V'Ozu Zira"'s presentation: the win sound of the best line (a wild line only from two wilds), the
// wild's sound over a line it helped, jingles, the Bonus anticipation on reels 1, 3 and 5, the silent
// reel pick, the free-spin music's fades, and what the reels and the pick draw.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VOzuZira/VOzuZiraFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = VOzuZiraSlotGameClass;

// Gives each test a machine whose sounds are written and loaded, with a bet of 20 lines at 1
// credit. TearDown unloads those sounds before the base teardown runs, which reverses SetUp's
// order.
class LoadedVOzuZira : public VOzuZiraTest {
  protected:
    void SetUp() override {
        VOzuZiraTest::SetUp();
        // WriteAllSounds runs before LoadSounds, so the files the samples open already exist when
        // they are loaded.
        WriteAllSounds();
        machine.LoadSounds();
        machine.SetBet(20, 1);
    }
    void TearDown() override {
        machine.UnloadSounds();
        VOzuZiraTest::TearDown();
    }
    // Builds a full expected path by putting SoundFolder in front of the name, the form that the
    // samples' Path() is compared against.
    std::string Sound(const char* name) const { return std::string(SoundFolder) + name; }
    TestVOzuZira machine{nullptr, 0};
};

TEST_F(LoadedVOzuZira, WinSoundOfTheBestLine) {
    struct Line {
        int32_t symbol;
        int32_t run;
        int32_t credits;
    };
    struct Case {
        const char* name;
        std::vector<Line> lines; // on lines 1, 2, ...
        int32_t scatter;
        uint8_t wildInWin;
        const char* file;
        bool wildSamplePlays;
    };
    for (const Case& c : {
             Case{"two wilds", {{12, 2, 10}}, 0, 0, "GDMWild.mp3", false},
             Case{"a wild line plays the wild once, even with a helped line",
                  {{12, 3, 200}, {7, 3, 10}},
                  0,
                  1,
                  "GDMWild.mp3",
                  false},
             Case{"a Koala line a wild helped", {{7, 4, 60}}, 0, 1, "GDMKoala.mp3", true},
             Case{"a single wild never chooses", {{12, 1, 50}, {1, 2, 5}}, 0, 0, "GDMAborigine.mp3", false},
             Case{"a tie goes to the lower line", {{4, 3, 5}, {8, 3, 5}}, 0, 0, "GDMReef.mp3", false},
             Case{"a larger scatter takes over", {{3, 2, 2}}, 4, 0, "GDMScatter.mp3", false},
             Case{"an equal scatter does not", {{9, 3, 4}}, 4, 0, "GDMPlatypus.mp3", false},
             Case{"nothing won, nothing heard", {}, 0, 0, nullptr, false},
         }) {
        SCOPED_TRACE(c.name);
        machine.ClearWins();
        machine.winSample->Stop();
        machine.extraSample->Stop();
        // The win sample starts on the intro file, so the empty case checks that PlayWinSound
        // leaves it stopped, not that it has no file.
        machine.winSample->OpenStream(Sound("GDMIntro.mp3"));
        // Only the first c.lines.size() lines are written here; the rest keep what ClearWins left
        // in them.
        for (size_t line = 0; line < c.lines.size(); ++line) {
            machine.lineSymbol[line] = c.lines[line].symbol;
            machine.lineRunLength[line] = c.lines[line].run;
            machine.lineWins[line] = c.lines[line].credits;
        }
        machine.lineWins[machine.scatterLineIndex] = c.scatter;
        machine.wildInWin = c.wildInWin;
        // Reset to 0 so the check below proves that this call set the flag, including in the case
        // where nothing was won.
        machine.winSoundChosen = 0;
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSoundChosen, 1);
        if (c.file) {
            EXPECT_EQ(machine.winSample->Path(), Sound(c.file));
        }
        // With nothing won, the win sample stays stopped.
        EXPECT_EQ(machine.winSample->IsPlaying(), c.file != nullptr);
        EXPECT_EQ(machine.extraSample->IsPlaying(), c.wildSamplePlays);
        // The extra sample holds the wild's file in every case, whether or not it plays.
        EXPECT_EQ(machine.extraSample->Path(), Sound("GDMWild.mp3"));
        // PlayWinSound clears the wild flag, so each case starts from the value written above.
        EXPECT_EQ(machine.wildInWin, 0);
    }
}

// Order matters here. Kind 3 comes right after kind 5, so its expected path is the small-jackpot
// file that kind 5 left loaded. Kind 7's path lies outside SoundFolder and is compared as written.
TEST_F(LoadedVOzuZira, JinglesByKind) {
    for (const auto& [kind, file] :
         {std::pair{1, Sound("GDMIntro.mp3")}, std::pair{7, std::string("..\\sounds\\Slots\\elecbuzz.wav")},
          std::pair{6, Sound("GDMLargeJack.mp3")}, std::pair{5, Sound("GDMSmallJack.mp3")},
          // Another kind keeps the file it had.
          std::pair{3, Sound("GDMSmallJack.mp3")}}) {
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.jingleSample->Path(), file) << kind;
        // lastJingleKind records even a kind that loads no file of its own.
        EXPECT_EQ(machine.lastJingleKind, kind);
        EXPECT_TRUE(machine.jingleSample->IsPlaying());
    }
}

// The Bonus is symbol 10. These windows put it on the bottom row of reels 1 and 3 and on the
// middle row of reel 5, so the row on reel 5 does not matter. notFirst and notThird replace one of
// those Bonus symbols with a 1. The expected plays form a chain: a bonus reel plays only while
// every earlier bonus reel showed a Bonus, and reels 2 and 4 never play.
TEST_F(LoadedVOzuZira, BonusAnticipationOnReelsOneThreeAndFive) {
    const int32_t all[ReelCount][RowCount] = {{4, 7, 10}, {4, 7, 12}, {4, 7, 10}, {4, 7, 5}, {4, 10, 7}};
    const int32_t notFirst[ReelCount][RowCount] = {{4, 7, 1}, {4, 7, 12}, {4, 7, 10}, {4, 7, 5}, {4, 10, 7}};
    const int32_t notThird[ReelCount][RowCount] = {{4, 7, 10}, {4, 7, 12}, {4, 7, 1}, {4, 7, 5}, {4, 10, 7}};
    // All three anticipation steps share one file.
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(machine.anticipationSamples[step]->Path(), Sound("GDMBonusTrig1.mp3"));
    struct Case {
        const char* name;
        const int32_t (*window)[ReelCount][RowCount];
        bool plays[ReelCount]; // as each reel stops
    };
    for (const Case& c : {Case{"all three", &all, {true, false, true, false, true}},
                          Case{"not on reel 1", &notFirst, {false, false, false, false, false}},
                          Case{"not on reel 3", &notThird, {true, false, false, false, false}}}) {
        SCOPED_TRACE(c.name);
        machine.SetWindow(*c.window);
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // Every sample is stopped before each reel, so the check sees only what this reel's
            // call started. Null entries are skipped.
            for (auto& sample : machine.anticipationSamples)
                if (sample) sample->Stop();
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            const bool playing =
                std::any_of(std::begin(machine.anticipationSamples), std::end(machine.anticipationSamples),
                            [](const Owned<ZandorSample>& s) { return s && s->IsPlaying(); });
            EXPECT_EQ(playing, c.plays[reel]) << reel;
        }
    }
}

TEST_F(LoadedVOzuZira, TheReelPickIsSilentAndLeavesNoSampleBehind) {
    // Many picks, with a base-game trigger between some of them: the pick's sample stays empty and
    // silent, and every sample it replaces is freed (the sanitizers would see one left behind).
    for (int spin = 0; spin < 40; ++spin) {
        // With the pick flag set, PlayFeatureTriggerSound leaves the sample with an empty path. On
        // every tenth pass a base-game trigger loads the Bonus file, so the next pick has a loaded
        // sample to replace.
        machine.inGameBonusTriggered = 1;
        machine.PlayFeatureTriggerSound();
        EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
        PlayOnceIfAudible(machine.featureTriggerSample, 100);
        // Even when asked to play, the empty sample stays silent.
        EXPECT_FALSE(machine.featureTriggerSample->IsPlaying());
        if (spin % 10 == 9) {
            machine.inGameBonusTriggered = 0;
            machine.PlayFeatureTriggerSound();
            EXPECT_EQ(machine.featureTriggerSample->Path(), Sound("GDMBonus.mp3"));
        }
    }
    // Picks in a row keep the one empty sample.
    machine.inGameBonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    // The raw pointer is kept only to compare identity: a second pick in a row must not replace
    // the sample.
    ZandorSample* empty = machine.featureTriggerSample;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample.get(), empty);
}

TEST_F(LoadedVOzuZira, FreeSpinMusicFadesInAndOut) {
    // The target scales the 0–255 preference to 0–100, so 255 gives 100 and 128 gives 50. The
    // assert keeps the fade checks from passing trivially at 0.
    const int32_t musicVolume = Preferences.musicVolume * 100 / 255;
    ASSERT_GT(musicVolume, 0);
    machine.StartFreeSpinMusic();
    EXPECT_TRUE(machine.freeSpinMusic->IsPlaying());
    EXPECT_LT(machine.freeSpinMusic->GetVolume(), musicVolume);
    // After the first Frame call of 500 the fade-in is still partway; after 600 more it has
    // reached the full volume.
    Frame(500);
    EXPECT_GT(machine.freeSpinMusic->GetVolume(), 0);
    EXPECT_LT(machine.freeSpinMusic->GetVolume(), musicVolume);
    Frame(600);
    EXPECT_EQ(machine.freeSpinMusic->GetVolume(), musicVolume);
    Frame(5000); // looped: still playing
    EXPECT_TRUE(machine.freeSpinMusic->IsPlaying());
    // The fade-out follows the same timing: still audible but quieter after 500, and stopped after
    // 600 more.
    machine.StopFreeSpinMusic();
    Frame(500);
    EXPECT_TRUE(machine.freeSpinMusic->IsPlaying());
    EXPECT_LT(machine.freeSpinMusic->GetVolume(), musicVolume);
    Frame(600);
    EXPECT_FALSE(machine.freeSpinMusic->IsPlaying());
}

// Every picture is a single solid colour, so one pixel tells what was drawn in a cell. The screen
// starts cleared, so 0 means nothing was drawn there.
class VOzuZiraDrawing : public VOzuZiraTest {
  protected:
    void SetUp() override {
        VOzuZiraTest::SetUp();
        // Balance mode 0 selects the real-world strips before InitReelStrips builds them.
        machine.balanceMode = 0;
        machine.InitReelStrips();
        // Symbol n is red 10 x n; every animation of symbol n is green 10 x n, the idle wild blue.
        for (int32_t symbol = 1; symbol <= 12; ++symbol)
            machine.symbolPictures[symbol - 1] =
                SolidPicture(116, 104, static_cast<uint8_t>(10 * symbol), 0, 0);
        // Each animation gets one frame. release hands the picture from SolidPicture's owner to
        // the shared_ptr, so the picture has a single owner.
        for (int i = 0; i < VOzuZira::AnimationCount; ++i) {
            const int32_t symbol = VOzuZira::AnimationFiles[i].symbol;
            const bool idle = i == VOzuZira::NoWildAnimation;
            machine.symbolAnimations[i].AllocateFrames(1);
            machine.symbolAnimations[i].SetFrame(
                0, std::shared_ptr<ZandorSurface>(
                       SolidPicture(116, 104, 0, idle ? 0 : static_cast<uint8_t>(10 * symbol), idle ? 200 : 0)
                           .release()));
        }
        // The pick highlight is solid blue 100 and measures 138 by 334.
        machine.reelHighlightPicture = SolidPicture(138, 334, 0, 0, 100);
        ClearScreen();
    }
    static void ClearScreen() {
        // Zeroes the back surface so that any pixel still at 0 afterwards was not drawn.
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    // Packs the colour with the 32-bit pixel format, so expected colours compare directly with
    // PixelAt.
    uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) const { return MakePixelFormat32().Pack(r, g, b); }
    // Inside cell (reel, row), away from its edges.
    uint32_t CellPixel(int32_t reel, int32_t row) const {
        // Reels start at x 85 and repeat every 129 pixels; rows start at y 14 and repeat every
        // 104. The +50 probe lands inside the 116 by 104 picture; for example, reel 1, row 2 reads
        // (264, 272).
        return platform.PixelAt(85 + 129 * reel + 50, 14 + 104 * row + 50);
    }

    TestVOzuZira machine{nullptr, 0};
};

// Row 0 of reels 1–3 holds symbol 7 and is marked as won, and reel 1's middle wild (12) is also in
// the win. The wilds at the bottom of reel 2 and the middle of reel 5 are not in the win.
TEST_F(VOzuZiraDrawing, WinCellsAnimateAndWildsOutsideTheWinIdle) {
    const int32_t window[ReelCount][RowCount] = {{7, 12, 1}, {7, 2, 12}, {7, 3, 4}, {5, 6, 8}, {9, 12, 3}};
    machine.SetWindow(window);
    machine.winCells[0][0] = machine.winCells[1][0] = machine.winCells[2][0] = 1;
    machine.winCells[0][1] = 1; // a wild in the win
    machine.spinState = SpinState::ShowWins;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        machine.DrawReel(reel);
    // The reel leaves the win's cells to the animations.
    EXPECT_EQ(CellPixel(0, 0), 0u);
    EXPECT_EQ(CellPixel(0, 1), 0u);
    EXPECT_EQ(CellPixel(0, 2), Colour(10, 0, 0));
    // Under DrawReel a wild outside the win still shows its plain picture, red 120.
    EXPECT_EQ(CellPixel(1, 2), Colour(120, 0, 0));
    // DrawWinningSymbols paints won cells with their symbol's animation: symbol 7 gives green 70
    // and the wild gives green 120. It also draws the idle animation over wilds outside the win.
    machine.DrawWinningSymbols();
    EXPECT_EQ(CellPixel(0, 0), Colour(0, 70, 0));
    EXPECT_EQ(CellPixel(2, 0), Colour(0, 70, 0));
    EXPECT_EQ(CellPixel(0, 1), Colour(0, 120, 0));
    // Wilds outside the win keep their idle animation; other cells keep their pictures.
    EXPECT_EQ(CellPixel(1, 2), Colour(0, 0, 200));
    EXPECT_EQ(CellPixel(4, 1), Colour(0, 0, 200));
    EXPECT_EQ(CellPixel(3, 1), Colour(60, 0, 0));
}

TEST_F(VOzuZiraDrawing, TheTriggerAnimatesTheBonusCells) {
    // The Bonus (10) sits on the bottom row of reels 1, 3 and 5, and EvaluateWins marks those
    // cells before drawing.
    const int32_t window[ReelCount][RowCount] = {{4, 7, 10}, {4, 7, 12}, {4, 7, 10}, {4, 7, 5}, {4, 7, 10}};
    machine.SetWindow(window);
    machine.EvaluateWins();
    machine.spinState = SpinState::FeaturePending;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        machine.DrawReel(reel);
    // In FeaturePending the reels leave the Bonus cells empty for DrawBonusTrigger, while other
    // cells, such as symbol 7, show red 70.
    EXPECT_EQ(CellPixel(0, 2), 0u);
    EXPECT_EQ(CellPixel(0, 1), Colour(70, 0, 0));
    // The trigger draws the Bonus animation, which is green 100 for symbol 10.
    machine.DrawBonusTrigger();
    for (int32_t reel : {0, 2, 4})
        EXPECT_EQ(CellPixel(reel, 2), Colour(0, 100, 0)) << reel;
}

TEST_F(VOzuZiraDrawing, ThePickHighlightsTheReelUnderThePointer) {
    machine.spinState = M::PickingReel;
    // x 480 falls in the range 472–600 that ReelUnder maps to index 3.
    GetInputRecord().mouseX = 480; // reel 4
    GetInputRecord().mouseY = 500;
    machine.inGameBonusTriggered = 0;
    machine.DrawBonusGame();
    // With the pick flag clear, nothing is highlighted.
    EXPECT_EQ(platform.PixelAt(461, 3), 0u);
    machine.inGameBonusTriggered = 1;
    machine.DrawBonusGame();
    // 11 left of and above the top cell of reel 4 at (472, 14).
    EXPECT_EQ(platform.PixelAt(461, 3), Colour(0, 0, 100));
    EXPECT_EQ(platform.PixelAt(460, 3), 0u);
    EXPECT_EQ(platform.PixelAt(461, 2), 0u);
    // While the picked reel spins there is no highlight.
    ClearScreen();
    // The pointer is still over reel index 3, yet a spinning pick draws no highlight.
    machine.spinState = M::PickedReelSpinning;
    machine.pickedReel = 0;
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(461, 3), 0u);
}

TEST_F(VOzuZiraDrawing, ThePickedReelScrollsWhileTheOthersHold) {
    // The slots are filled with 10, 9, 8 and 7. Adding StripLength keeps the index non-negative
    // when a stop is near 0.
    machine.ShowStops({10, 10, 10, 10, 10});
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t slot = 0; slot < 4; ++slot)
            machine.reelPositions[reel][slot] = (10 - slot + StripLength) % StripLength;
    machine.inGameBonusTriggered = 1;
    machine.spinState = M::PickedReelSpinning;
    machine.pickedReel = 1;
    // 52 is half of a 104-pixel cell.
    machine.reelMotion.scrollOffset = 52;
    machine.DrawBonusGame();
    const int32_t* strip = machine.reelStrips[1];
    auto symbolColour = [this](int32_t symbol) { return Colour(static_cast<uint8_t>(10 * symbol), 0, 0); };
    // Reel 2's cells moved down by 52: the symbol above the window shows its lower half at the top.
    EXPECT_EQ(platform.PixelAt(220, 14 + 10), symbolColour(strip[7]));
    // With a stop of 10 the window shows strip positions 8, 9 and 10. Shifting down by 52 puts
    // position 8 at y 66 and shows the lower half of position 7 above it.
    EXPECT_EQ(platform.PixelAt(220, 14 + 52 + 10), symbolColour(strip[8]));
    EXPECT_EQ(platform.PixelAt(220, 14 + 52 + 104 + 10), symbolColour(strip[9]));
    // Reel 1 holds its window.
    EXPECT_EQ(platform.PixelAt(90, 14 + 10), symbolColour(machine.reelWindow[0][0]));
    // Reel 1 is drawn from reelWindow, not from the scrolled strip.
    EXPECT_EQ(platform.PixelAt(90, 14 + 104 + 10), symbolColour(machine.reelWindow[0][1]));
}

} // namespace
