// "Riv Iduvu" scatter pick: the values by the number of Scatters, the hover and the click, the sample
// by value, the payment (doubled in free spins), the tags left on the Scatters, and no reveal that
// can stick on a missing movie.
#include <memory>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/RivIduvu/RivIduvuFixture.h"
#include "tests/media/FakeMovieDecoder.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = RivIduvuSlotGameClass;

// Three, four or five Scatters: reels 1, 3 and 5, then reel 2, then reel 4, all in the middle row but
// reel 5's, at the bottom.
constexpr int32_t ThreeScatters[ReelCount][RowCount] = {
    {1, 15, 2}, {3, 4, 5}, {6, 15, 7}, {8, 9, 1}, {2, 3, 15}};
constexpr int32_t FourScatters[ReelCount][RowCount] = {
    {1, 15, 2}, {3, 15, 5}, {6, 15, 7}, {8, 9, 1}, {2, 3, 15}};
constexpr int32_t FiveScatters[ReelCount][RowCount] = {
    {1, 15, 2}, {3, 15, 5}, {6, 15, 7}, {8, 15, 1}, {2, 3, 15}};

class RivIduvuScatterPick : public RivIduvuTest {
  protected:
    RivIduvuScatterPick() {
        for (const char* name :
             {"Bonus\\BHMouseOver.mp3", "BHScatter.mp3", "Bonus\\Scatter\\BHScatterMult1.mp3",
              "Bonus\\Scatter\\BHScatterMult2.mp3", "Bonus\\Scatter\\BHScatterMult3.mp3",
              "Bonus\\Scatter\\BHScatterMult4.mp3", "Bonus\\Scatter\\BHScatterMult5.mp3"}) {
            std::string path = name;
            for (char& c : path)
                if (c == '\\') c = '/';
            WriteMachineSoundFile(path);
        }
        machine = std::make_unique<TestRivIduvu>(nullptr, 0);
        machine->LoadSounds();
        machine->SetBet(15, 1);
    }

    // The pick as the engine starts it from a window.
    void StartPick(const int32_t (&window)[ReelCount][RowCount]) {
        machine->ClearWins();
        machine->SetWindow(window);
        machine->PayScatters();
        ASSERT_EQ(machine->inGameBonusTriggered, 1);
        machine->spinState = SpinState::InGameBonus;
        machine->StartInGameBonus();
    }
    Point Cell(int32_t reel, int32_t row) const { return machine->CellAt(reel, row); }
    void MoveMouse(int x, int y) {
        ScriptedInput::Move(x, y);
        ScriptedInput::PumpAll();
    }
    // Steps the pick to its payment on the manual clock.
    void PlayToPayment() {
        for (int i = 0; i < 200 && machine->inGameBonusTriggered; ++i) {
            Frame(50);
            machine->UpdateBonusGame();
        }
    }

    std::unique_ptr<TestRivIduvu> machine;
};

TEST_F(RivIduvuScatterPick, ValuesByTheNumberOfScatters) {
    struct Case {
        const int32_t (*window)[RowCount];
        int32_t low, high;
    };
    for (const Case& c :
         {Case{ThreeScatters, 1, 4}, Case{FourScatters, 10, 30}, Case{FiveScatters, 50, 150}}) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SeedRandom(seed);
            RandomGenerator twin;
            twin.Seed(seed);
            int32_t window[ReelCount][RowCount];
            std::copy(&c.window[0][0], &c.window[0][0] + ReelCount * RowCount, &window[0][0]);
            StartPick(window);
            EXPECT_EQ(machine->spinState, M::PickWaiting);
            EXPECT_EQ(machine->selection, -1);
            for (int32_t reel = 0; reel < ReelCount; ++reel) {
                const uint32_t draw = twin.NextUInt32();
                const int32_t expected = c.low == 1    ? static_cast<int32_t>(draw & 3) + 1
                                         : c.low == 10 ? static_cast<int32_t>(draw % 21) + 10
                                                       : static_cast<int32_t>(draw % 101) + 50;
                EXPECT_EQ(machine->scatterValues[reel], expected);
                EXPECT_GE(machine->scatterValues[reel], c.low);
                EXPECT_LE(machine->scatterValues[reel], c.high);
            }
            EXPECT_EQ(RandomUInt32(), twin.NextUInt32());
        }
    }
}

TEST_F(RivIduvuScatterPick, MultiplierSampleByValue) {
    struct Case {
        int32_t scatters, value, sample;
    };
    for (const Case& c :
         {Case{3, 1, 0}, Case{3, 2, 1}, Case{3, 3, 2}, Case{3, 4, 3}, Case{4, 10, 0}, Case{4, 14, 0},
          Case{4, 15, 1}, Case{4, 19, 1}, Case{4, 24, 2}, Case{4, 29, 3}, Case{4, 30, 4}, Case{5, 50, 0},
          Case{5, 69, 0}, Case{5, 70, 1}, Case{5, 109, 2}, Case{5, 129, 3}, Case{5, 130, 4}, Case{5, 150, 4}})
        EXPECT_EQ(M::ScatterSampleIndex(c.scatters, c.value), c.sample) << c.scatters << " " << c.value;
}

TEST_F(RivIduvuScatterPick, ClicksBesideTheScattersDoNothingAndAClickOnOnePicksItsReel) {
    StartPick(ThreeScatters);
    // Every non-Scatter cell, and a point just outside the Scatter of reel 3.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (ThreeScatters[reel][row] == 15) continue;
            machine->HandleBonusGameClick(Cell(reel, row).x + 58, Cell(reel, row).y + 52);
        }
    machine->HandleBonusGameClick(Cell(2, 1).x + 117, Cell(2, 1).y + 52);
    EXPECT_EQ(machine->spinState, M::PickWaiting);
    EXPECT_EQ(machine->selection, -1);
    EXPECT_FALSE(machine->scatterSample->IsPlaying());

    // The cell's edges count.
    machine->HandleBonusGameClick(Cell(2, 1).x + 116, Cell(2, 1).y + 104);
    EXPECT_EQ(machine->spinState, M::PickReveal);
    EXPECT_EQ(machine->selection, 2);
    EXPECT_TRUE(machine->scatterSample->IsPlaying());
}

TEST_F(RivIduvuScatterPick, TheMouseOverSoundPlaysOncePerChangeOfReel) {
    StartPick(ThreeScatters);
    const auto hover = [&](int x, int y) {
        machine->mouseOverSample->Stop();
        MoveMouse(x, y);
        machine->UpdateBonusGame();
        return machine->mouseOverSample->IsPlaying();
    };
    EXPECT_TRUE(hover(Cell(0, 1).x + 10, Cell(0, 1).y + 10));
    EXPECT_EQ(machine->selection, 0);
    EXPECT_FALSE(hover(Cell(0, 1).x + 50, Cell(0, 1).y + 50));
    EXPECT_TRUE(hover(Cell(4, 2).x + 10, Cell(4, 2).y + 10));
    EXPECT_EQ(machine->selection, 4);
    // Off the Scatters: no reel, and no sound.
    EXPECT_FALSE(hover(Cell(1, 1).x + 10, Cell(1, 1).y + 10));
    EXPECT_EQ(machine->selection, -1);
    EXPECT_TRUE(hover(Cell(4, 2).x + 10, Cell(4, 2).y + 10));
}

TEST_F(RivIduvuScatterPick, PaysTheValueTimesTheTotalBetDoubledInFreeSpins) {
    for (bool freeSpins : {false, true}) {
        SCOPED_TRACE(freeSpins);
        machine->freeSpinsRunning = freeSpins;
        machine->prisonerInPlace = 0;
        StartPick(FourScatters);
        const int32_t value = machine->scatterValues[1];
        machine->HandleBonusGameClick(Cell(1, 1).x + 5, Cell(1, 1).y + 5);
        // Without a Scatter movie the reveal does not wait for one.
        machine->UpdateBonusGame();
        EXPECT_EQ(machine->spinState, M::PickValueShown);
        EXPECT_TRUE(machine->scatterMultSamples[M::ScatterSampleIndex(4, value)]->IsPlaying());
        PlayToPayment();
        const int32_t award = value * 15 * (freeSpins ? 2 : 1);
        EXPECT_EQ(machine->lineWins[machine->scatterLineIndex], award);
        EXPECT_EQ(freeSpins ? machine->freeSpinWin : machine->spinWin, award);
        EXPECT_EQ(machine->lastWin, award);
        EXPECT_EQ(machine->scatterValuesShown, 1);
        EXPECT_EQ(machine->spinState, SpinState::ShowWins);
        // Only the chosen reel's Scatter stays lit.
        EXPECT_EQ(machine->winCells[1][1], 1);
        EXPECT_EQ(machine->winCells[0][1], 0);
        EXPECT_EQ(machine->winCells[4][2], 0);
        const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
        EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB], freeSpins ? 2u : 1u);
    }
}

// Leaving during a free spin's pick keeps the spin's win, and once the chosen value shows, the doubled
// award: exactly what the payment then adds.
TEST_F(RivIduvuScatterPick, LeavingMidPickInFreeSpinsPaysTheSpinsWinAndTheAwardShown) {
    machine->freeSpinsRunning = 1;
    machine->prisonerInPlace = 0;
    StartPick(FourScatters);
    machine->inGameBonusRunning = 1; // as the engine starts it
    machine->freeSpinWin = 40;
    EXPECT_EQ(PendingWinOwed(*machine), 40);
    const int32_t value = machine->scatterValues[1];
    machine->HandleBonusGameClick(Cell(1, 1).x + 5, Cell(1, 1).y + 5);
    EXPECT_EQ(PendingWinOwed(*machine), 40);
    machine->UpdateBonusGame();
    ASSERT_EQ(machine->spinState, M::PickValueShown);
    EXPECT_EQ(PendingWinOwed(*machine), 40 + value * 15 * 2);
    PlayToPayment();
    EXPECT_EQ(machine->freeSpinWin, 40 + value * 15 * 2);
    EXPECT_EQ(PendingWinOwed(*machine), 40 + value * 15 * 2);
}

TEST_F(RivIduvuScatterPick, TheRevealWaitsForOnePassOfTheScatterMovie) {
    FakeMovieLibrary library;
    FakeMovie clip;
    clip.frames = 6;
    clip.framesPerSecond = 10;
    library.Add("..\\gfx\\SlotGames\\RivIduvu\\Symbols\\Scatter.bik", clip);
    machine->symbolMovies[M::Scatter].reset(new ZandorBinkMovie);
    machine->symbolMovies[M::Scatter]->Open("..\\gfx\\SlotGames\\RivIduvu\\Symbols\\Scatter.bik", false);
    machine->symbolMovies[M::Scatter]->SetLoopDelay(1500);
    machine->symbolMovies[M::Scatter]->SetPauseFrame(6);
    StartPick(ThreeScatters);
    machine->HandleBonusGameClick(Cell(0, 1).x + 5, Cell(0, 1).y + 5);
    int frames = 0;
    while (machine->spinState == M::PickReveal && frames < 100) {
        Frame(20);
        machine->UpdateBonusGame();
        ++frames;
    }
    EXPECT_EQ(machine->spinState, M::PickValueShown);
    // Six frames at ten a second: about half a second, not the first update.
    EXPECT_GT(frames * 20, 400);
    EXPECT_LT(frames * 20, 1000);
}

TEST_F(RivIduvuScatterPick, TagsAfterThePick) {
    machine->tagPicture = SolidPicture(116, 104, 255, 0, 0);
    machine->symbolPictures[M::Scatter - 1] = SolidPicture(116, 104, 0, 0, 255);
    const uint32_t tag = MakePixelFormat32().Pack(255, 0, 0);
    const uint32_t scatter = MakePixelFormat32().Pack(0, 0, 255);
    // A loaded machine has a Scatter movie, here one without a file, which draws nothing.
    machine->symbolMovies[M::Scatter].reset(new ZandorBinkMovie);
    // The chosen reel 3 and reel 1 are lit; reel 5's Scatter is not.
    machine->SetWindow(ThreeScatters);
    machine->ClearWins();
    machine->winCells[0][1] = machine->winCells[2][1] = 1;
    machine->selection = 2;
    machine->prisonerReel = -1;
    const auto pixelAt = [&](int32_t reel, int32_t row) {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine->DrawWinningSymbols();
        return platform.PixelAt(Cell(reel, row).x + 3, Cell(reel, row).y + 3);
    };
    machine->scatterValuesShown = 1;
    EXPECT_EQ(pixelAt(2, 1), tag); // chosen and lit
    EXPECT_EQ(pixelAt(0, 1), 0u);  // lit on another reel: its movie only
    EXPECT_EQ(pixelAt(4, 2), tag); // not lit: the grey tag
    machine->scatterValuesShown = 0;
    EXPECT_EQ(pixelAt(2, 1), 0u);
    EXPECT_EQ(pixelAt(4, 2), 0u);
    // Without tags the Scatter under the standing prisoner keeps its picture.
    machine->prisonerReel = 4;
    machine->prisonerRow = 2;
    EXPECT_EQ(pixelAt(4, 2), scatter);
    // RestartAnimations hides the tags again.
    machine->scatterValuesShown = 1;
    machine->RestartAnimations();
    EXPECT_EQ(machine->scatterValuesShown, 0);
}

} // namespace
